/*
 * Picks the named family when it is installed, else the desktop font, which the first Desktop_Font
 * call captures; that call must come before the application font is changed.
 */
#include "platform/ui/Ui_Fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>

QFont Desktop_Font()
{
    // Taken once: later the application's font is the program's.
    static const QFont desktop = QGuiApplication::font();
    return desktop;
}

bool Font_Family_Installed(const QString& Family)
{
    return !Family.isEmpty() && QFontDatabase::hasFamily(Family);
}

QFont Interface_Font(const QString& Family, int PointSize)
{
    const QFont desktop = Desktop_Font();
    if (!Font_Family_Installed(Family)) return desktop;
    QFont f(Family);
    // Zero or less leaves the size Qt gives a new font.
    if (PointSize > 0) f.setPointSize(PointSize);
    return f;
}
