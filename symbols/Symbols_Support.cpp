/*
 * Gives the symbol and pattern modules their rounding, colour conversion and message output.
 * Colours travel as integers with red in the lowest byte, and the two directions here must keep
 * that same order. Each report function tests Devavu at the call and uses Current_Logger only when
 * it is null, so the logger must exist by then.
 */
#include "symbols/Symbols_Support.h"

#include "settings/Devavu.h"
#include "settings/Logger.h"

#include <QGuiApplication>
#include <QPalette>

#include <cstdlib>
#include <limits>

std::int32_t Sym_MulDiv(std::int32_t a, std::int32_t b, std::int32_t c)
{
    if (c == 0) return -1;
    const std::int64_t p = static_cast<std::int64_t>(a) * b;
    std::int64_t q = p / c;
    const std::int64_t r = p % c;
    // The division truncates toward zero, so a remainder of at least half of c moves q one step
    // outward. The sign comes from p and c because q may be 0: -1 × 1 / 2 has q = 0 and r = -1,
    // giving -1.
    if (2 * std::llabs(r) >= std::llabs(static_cast<std::int64_t>(c))) q += ((p < 0) != (c < 0)) ? -1 : 1;
    if (q > std::numeric_limits<std::int32_t>::max() || q < std::numeric_limits<std::int32_t>::min()) return -1;
    return static_cast<std::int32_t>(q);
}

QColor Sym_QColor(TColor color)
{
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

namespace {

TColor From_QColor(const QColor& c)
{
    return static_cast<TColor>(c.red() | (c.green() << 8) | (c.blue() << 16));
}

QPalette Application_Palette()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return QGuiApplication::palette();
    return QPalette();
}

} // namespace

TColor Sym_Window_Color() { return From_QColor(Application_Palette().color(QPalette::Base)); }

TColor Sym_Button_Face_Color() { return From_QColor(Application_Palette().color(QPalette::Button)); }

void Sym_Info(const std::string& text)
{
    if (Devavu)
        Devavu_Info(text, 0);
    else
        Current_Logger->Add("Info: " + text);
}

void Sym_Warning(const std::string& text)
{
    if (Devavu)
        Devavu_Warning(text, 0);
    else
        Current_Logger->Add("Warning: " + text);
}

void Sym_Error(const std::string& text)
{
    if (Devavu)
        Devavu_Error(text, 0);
    else
        Current_Logger->Add("Error: " + text);
}

void Sym_Log(const std::string& text)
{
    if (Devavu)
        Devavu_Log(text);
    else
        Current_Logger->Add(text);
}
