#include "core/DXF_Colors.h"

#include "core/Conversions.h"
#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "core/Text_Files.h"
#include "platform/Exceptions.h"

#include <QGuiApplication>
#include <QPalette>

#include <array>
#include <cstdint>
#include <limits>

namespace {

constexpr TColor No_Color = 0x1FFFFFFF;
constexpr int Table_Size = 255;

struct TDXF_Table {
    std::array<std::uint32_t, Table_Size + 1> Rgb{};  // 0x00BBGGRR by index; [0] unused
    bool Loaded = false;
    std::string Folder;
};

TDXF_Table& Table()
{
    static TDXF_Table t;
    return t;
}

TColor From_QColor(const QColor& c) { return c.red() | c.green() << 8 | c.blue() << 16; }

// The system colour indices of the class library, as far as a Qt palette knows them.
TColor System_Color(unsigned index)
{
    const QPalette p = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::palette()
                                                                                     : QPalette();
    switch (index) {
        case 5: return From_QColor(p.color(QPalette::Base));                      // window
        case 6: case 8: return From_QColor(p.color(QPalette::Text));              // frame, window text
        case 7: return From_QColor(p.color(QPalette::WindowText));                // menu text
        case 9: case 19: return From_QColor(p.color(QPalette::WindowText));       // caption texts
        case 13: return From_QColor(p.color(QPalette::Highlight));
        case 14: return From_QColor(p.color(QPalette::HighlightedText));
        case 16: case 21: return From_QColor(p.color(QPalette::Dark));
        case 17: return From_QColor(p.color(QPalette::Disabled, QPalette::Text));
        case 18: return From_QColor(p.color(QPalette::ButtonText));
        case 20: case 22: return From_QColor(p.color(QPalette::Light));
        case 23: return From_QColor(p.color(QPalette::ToolTipText));
        case 24: return From_QColor(p.color(QPalette::ToolTipBase));
        default: return From_QColor(p.color(QPalette::Button));                   // faces and the rest
    }
}

int Exact_Color_Index(TColor Color)
{
    Load_DXF_Colors();
    const std::uint32_t c = static_cast<std::uint32_t>(DXF_Resolve_Color(Color));
    for (int i = 1; i <= Table_Size; ++i)
        if (Table().Rgb[i] == c) return i;
    return -1;
}

int Nearest_Color_Index(TColor Rgb)
{
    Load_DXF_Colors();
    if (!Table().Loaded) return 7;
    const int r = Rgb & 0xFF, g = (Rgb >> 8) & 0xFF, b = (Rgb >> 16) & 0xFF;
    int best = 7;
    long bestDistance = std::numeric_limits<long>::max();
    for (int i = 1; i <= Table_Size; ++i) {
        const std::uint32_t t = Table().Rgb[i];
        const long dr = r - static_cast<int>(t & 0xFF), dg = g - static_cast<int>((t >> 8) & 0xFF),
                   db = b - static_cast<int>((t >> 16) & 0xFF);
        const long d = dr * dr + dg * dg + db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

}  // namespace

void Set_DXF_Colors_Folder(const std::string& Folder)
{
    TDXF_Table& t = Table();
    t.Folder = Folder.empty() || Folder.back() == '/' ? Folder : Folder + "/";
    t.Loaded = false;
}

void Load_DXF_Colors()
{
    TDXF_Table& t = Table();
    if (t.Loaded) return;
    t.Rgb.fill(0);
    const std::string fileName = t.Folder + "DXF_Colors.txt";
    if (!File_Exists(fileName)) throw EFileNotFoundException("The file 'DXF_Colors.txt' does not exist.");
    TText_Lines lines;
    bool read = false;
    try {
        read = Load_Text_List(fileName, &lines);
    } catch (const std::exception&) {
        read = false;
    }
    if (!read) throw EInOutError("Unable to load DXF_Colors.txt.");
    int n = 0;
    for (; n < Table_Size && n < static_cast<int>(lines.size()); ++n) {
        int value = 0;
        if (!Try_Str_To_Int_Lenient(Trim(lines[n]), value)) {
            t.Rgb.fill(0);
            throw EInOutError("Invalid color value in DXF_Colors.txt at index " + std::to_string(n + 1) + ": \"" +
                              lines[n] + "\"");
        }
        t.Rgb[n + 1] = static_cast<std::uint32_t>(value) & 0xFFFFFF;
    }
    if (n < Table_Size)
        throw EInOutError("\"" + fileName + "\" must contain 255 colors; loaded " + std::to_string(n) + ".");
    t.Loaded = true;
}

TColor DXF_Resolve_Color(TColor Color)
{
    const std::uint32_t c = static_cast<std::uint32_t>(Color);
    if ((c & 0xFF000000u) == 0xFF000000u) return System_Color(c & 0xFF);
    return static_cast<TColor>(c & 0xFFFFFF);
}

TColor ACAD_Color_To_RGB(int Index, TColor Default)
{
    Load_DXF_Colors();
    if (Index < 1 || Index > Table_Size) return Default;
    return static_cast<TColor>(Table().Rgb[Index]);
}

int RGB_To_ACAD_Color_Index(TColor Color)
{
    if (Color == No_Color) return 256;
    const int exact = Exact_Color_Index(Color);
    return exact >= 0 ? exact : Nearest_Color_Index(DXF_Resolve_Color(Color));
}

int RGB_To_True_Color(TColor Color)
{
    const TColor c = DXF_Resolve_Color(Color);
    return (c & 0xFF) << 16 | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

TColor True_Color_To_RGB(int Value)
{
    const std::uint32_t v = static_cast<std::uint32_t>(Value) & 0xFFFFFF;
    return static_cast<TColor>((v >> 16) | (v & 0xFF00) | (v & 0xFF) << 16);
}
