/*
 * Stateless helpers that pick the strings and compute the rectangles of a wizard page header, and
 * the source area of a magnifier; each result depends only on the arguments, so calls need no
 * order.
 */
#include "settings/Wizard_Header_Texts.h"

#include "core/Geometry.h"

#include <algorithm>
#include <cmath>

namespace {

std::string Entry(const std::vector<std::string>& list, int page, const char* none)
{
    // Must come before the clamp, whose upper bound would be -1 for an empty list. Otherwise page
    // 5 of 3 entries reads entry 2.
    if (list.empty()) return none;
    return list[static_cast<std::size_t>(std::clamp(page, 0, static_cast<int>(list.size()) - 1))];
}

}  // namespace

TWizard_Header_Texts Wizard_Header_Texts(const std::vector<std::string>& Captions,
                                         const std::vector<std::string>& Comments, int Page_No)
{
    TWizard_Header_Texts t;
    t.Page_No = Page_No == -1 ? 0 : Page_No;
    t.Caption = Entry(Captions, t.Page_No, "Caption");
    t.Comment = Entry(Comments, t.Page_No, "Some comment text");
    return t;
}

std::string Wizard_Header_Symbol(const std::string& Symbol)
{
    if (Symbol.empty()) return Symbol;
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so a two-byte letter followed by "a"
    // yields two bytes.
    std::size_t n = 1;
    while (n < Symbol.size() && (static_cast<unsigned char>(Symbol[n]) & 0xC0) == 0x80) ++n;
    return Symbol.substr(0, n);
}

TRect Wizard_Header_Text_Rect(int Width, int Height) { return {20, 8, Width - 60, Height - 5}; }

TRect Wizard_Header_Symbol_Box(int Width, int Height) { return {Width - 50, 5, Width - 5, Height - 5}; }

TPoint Wizard_Header_Glyph_At(int Width, int Height, int Glyph_Width, int Glyph_Height)
{
    return {Width - Glyph_Width - 8, (Height - Glyph_Height) / 2};
}

TRect Magnifier_Source_Rect(int Left, int Top, int Width, int Height, int Scroll_X, int Scroll_Y, double Mag)
{
    // Written as a negation so that NaN, too, becomes 1.
    if (!(Mag > 0)) Mag = 1;
    const int w = static_cast<int>(Round_Half_Even(Width / Mag));
    const int h = static_cast<int>(Round_Half_Even(Height / Mag));
    // Half the reduction on each side keeps the centre: Width 200 at Mag 2 gives w 100 and dx 50.
    const int dx = static_cast<int>(Round_Half_Even((Width - Width / Mag) / 2));
    const int dy = static_cast<int>(Round_Half_Even((Height - Height / Mag) / 2));
    const int x = Left + Scroll_X + dx, y = Top + Scroll_Y + dy;
    return {x, y, x + w, y + h};
}
