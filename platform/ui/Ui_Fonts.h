#pragma once
// The program's interface font: the family the settings name when it is installed, else the
// desktop's own font at the desktop's size (a family that is not installed would be replaced
// by a look-alike whose texts clip in windows laid out for the named one).
// Main thread, after the QApplication exists.

#include <QFont>
#include <QString>

// The desktop's default font, as the application had it before the program changed it.
QFont Desktop_Font();
bool Font_Family_Installed(const QString& Family);
// Family at PointSize when installed, else Desktop_Font().
QFont Interface_Font(const QString& Family, int PointSize);
