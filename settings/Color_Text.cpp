#include "settings/Color_Text.h"

#include "core/Conversions.h"
#include "core/TextHelpers.h"

#include <QColor>

#include <vector>

namespace {

struct Named {
    const char* Name;
    std::uint32_t Value;
};

constexpr std::uint32_t Sys(unsigned index) { return 0xFF000000u + index; }

const Named Identifiers[] = {
    {"clBlack", 0x000000}, {"clMaroon", 0x000080}, {"clGreen", 0x008000}, {"clOlive", 0x008080},
    {"clNavy", 0x800000}, {"clPurple", 0x800080}, {"clTeal", 0x808000}, {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0}, {"clRed", 0x0000FF}, {"clLime", 0x00FF00}, {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000}, {"clFuchsia", 0xFF00FF}, {"clAqua", 0xFFFF00}, {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xF0CAA6}, {"clCream", 0xF0FBFF}, {"clMedGray", 0xA4A0A0},
    {"clActiveBorder", Sys(10)}, {"clActiveCaption", Sys(2)}, {"clAppWorkSpace", Sys(12)},
    {"clBackground", Sys(1)}, {"clBtnFace", Sys(15)}, {"clBtnHighlight", Sys(20)}, {"clBtnShadow", Sys(16)},
    {"clBtnText", Sys(18)}, {"clCaptionText", Sys(9)}, {"clDefault", 0x20000000},
    {"clGradientActiveCaption", Sys(27)}, {"clGradientInactiveCaption", Sys(28)}, {"clGrayText", Sys(17)},
    {"clHighlight", Sys(13)}, {"clHighlightText", Sys(14)}, {"clHotLight", Sys(26)},
    {"clInactiveBorder", Sys(11)}, {"clInactiveCaption", Sys(3)}, {"clInactiveCaptionText", Sys(19)},
    {"clInfoBk", Sys(24)}, {"clInfoText", Sys(23)}, {"clMenu", Sys(4)}, {"clMenuBar", Sys(30)},
    {"clMenuHighlight", Sys(29)}, {"clMenuText", Sys(7)}, {"clNone", 0x1FFFFFFF}, {"clScrollBar", Sys(0)},
    {"cl3DDkShadow", Sys(21)}, {"cl3DLight", Sys(22)}, {"clWindow", Sys(5)}, {"clWindowFrame", Sys(6)},
    {"clWindowText", Sys(8)},
};

const Named Pastels[] = {
    {"Pastel_Aqua", 0xFFFFD9}, {"Pastel_Blue", 0xFFDDDD}, {"Pastel_Brown", 0xCCE6FF}, {"Pastel_Cream", 0xB7FFFF},
    {"Pastel_Green", 0xDDFFDD}, {"Pastel_Marine", 0xFFEBD7}, {"Pastel_Orange", 0xDDEEFF},
    {"Pastel_Purple", 0xFFDDEE}, {"Pastel_Red", 0xDDDDFF}, {"Pastel_Teal", 0xF2F2E6}, {"Pastel_Yellow", 0xD5FFFF},
};

// The web colours in their table order (the order decides ties when colours are named).
const char* const Web_Names[] = {
    "Snow", "FloralWhite", "LavenderBlush", "OldLace", "Ivory", "CornSilk", "Beige", "AntiqueWhite", "Wheat",
    "AliceBlue", "GhostWhite", "Lavender", "Seashell", "LightYellow", "PapayaWhip", "NavajoWhite", "Moccasin",
    "Burlywood", "Azure", "Mintcream", "Honeydew", "Linen", "LemonChiffon", "BlanchedAlmond", "Bisque",
    "PeachPuff", "Tan", "Yellow", "DarkOrange", "Red", "DarkRed", "Maroon", "IndianRed", "Salmon", "Coral",
    "Gold", "Tomato", "Crimson", "Brown", "Chocolate", "SandyBrown", "LightSalmon", "LightCoral", "Orange",
    "OrangeRed", "Firebrick", "SaddleBrown", "Sienna", "Peru", "DarkSalmon", "RosyBrown", "PaleGoldenrod",
    "LightGoldenrodYellow", "Olive", "ForestGreen", "GreenYellow", "Chartreuse", "LightGreen", "Aquamarine",
    "SeaGreen", "GoldenRod", "Khaki", "OliveDrab", "Green", "YellowGreen", "LawnGreen", "PaleGreen",
    "MediumAquamarine", "MediumSeaGreen", "DarkGoldenRod", "DarkKhaki", "DarkOliveGreen", "Darkgreen",
    "LimeGreen", "Lime", "SpringGreen", "MediumSpringGreen", "DarkSeaGreen", "LightSeaGreen", "PaleTurquoise",
    "LightCyan", "LightBlue", "LightSkyBlue", "CornFlowerBlue", "DarkBlue", "Indigo", "MediumTurquoise",
    "Turquoise", "Cyan", "PowderBlue", "SkyBlue", "RoyalBlue", "MediumBlue", "MidnightBlue", "DarkTurquoise",
    "CadetBlue", "DarkCyan", "Teal", "DeepskyBlue", "DodgerBlue", "Blue", "Navy", "DarkViolet", "DarkOrchid",
    "Magenta", "DarkMagenta", "MediumVioletRed", "PaleVioletRed", "BlueViolet", "MediumOrchid", "MediumPurple",
    "Purple", "DeepPink", "LightPink", "Violet", "Orchid", "Plum", "Thistle", "HotPink", "Pink",
    "LightSteelBlue", "MediumSlateBlue", "LightSlateGray", "White", "Lightgrey", "Gray", "SteelBlue",
    "SlateBlue", "SlateGray", "WhiteSmoke", "Silver", "DimGray", "MistyRose", "DarkSlateBlue", "DarkSlategray",
    "Gainsboro", "DarkGray", "Black",
};

bool Find(const Named* begin, const Named* end, const std::string& name, TColor& color)
{
    for (const Named* n = begin; n != end; ++n)
        if (Same_Text(n->Name, name)) {
            color = static_cast<TColor>(n->Value);
            return true;
        }
    return false;
}

bool Parse_Int(const std::string& text, TColor& color)
{
    int v = 0, code = 0;
    Parse_Int_Code(text, v, code);
    if (code != 0) return false;
    color = v;
    return true;
}

} // namespace

bool Identifier_To_Color(const std::string& ident, TColor& color)
{
    return Find(std::begin(Identifiers), std::end(Identifiers), ident, color);
}

bool Find_Web_Color(const std::string& name, TColor& color)
{
    if (!Starts_With_Text(name, "clWeb")) return false;
    const std::string suffix = name.substr(5);
    for (const char* web : Web_Names)
        if (Same_Text(web, suffix)) {
            const QColor c(QString::fromLatin1(web).toLower());
            if (!c.isValid()) return false;
            color = c.red() | (c.green() << 8) | (c.blue() << 16);
            return true;
        }
    return false;
}

bool Parse_Color_Text(const std::string& Text, TColor& Color, TColor Default)
{
    Color = Default;
    std::string text = Trim(Replace_All(Text, User_Format.ThousandSeparator, ""));
    if (text.empty()) return false;
    TColor c = 0;
    if (Parse_Int(text, c)) return Color = c, true;
    const std::string bare = Starts_With_Text(text, "cl") ? text.substr(2) : text;
    if (Identifier_To_Color("cl" + bare, c)) return Color = c, true;
    if (Starts_With_Text(bare, "PASTEL")) {
        if (Find(std::begin(Pastels), std::end(Pastels), bare, c)) return Color = c, true;
        return false;
    }
    // "AliceBlue" and "clWebAliceBlue" both name the web colour.
    if (Find_Web_Color("clWeb" + bare, c) || Find_Web_Color("cl" + bare, c)) return Color = c, true;
    return false;
}
