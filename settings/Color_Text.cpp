#include "settings/Color_Text.h"

#include "core/Conversions.h"
#include "core/TextHelpers.h"
#include "platform/DataSet.h"
#include "platform/Field.h"
#include "settings/System_Tables.h"

#include <algorithm>
#include <memory>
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
const std::vector<TNamed_Color> Web_Table = {
    {"Snow", RGB_Color(255, 250, 250)}, {"FloralWhite", RGB_Color(255, 250, 240)}, {"LavenderBlush", RGB_Color(255, 240, 245)}, {"OldLace", RGB_Color(253, 245, 230)},
    {"Ivory", RGB_Color(255, 255, 240)}, {"CornSilk", RGB_Color(255, 248, 220)}, {"Beige", RGB_Color(245, 245, 220)}, {"AntiqueWhite", RGB_Color(250, 235, 215)},
    {"Wheat", RGB_Color(245, 222, 179)}, {"AliceBlue", RGB_Color(240, 248, 255)}, {"GhostWhite", RGB_Color(248, 248, 255)}, {"Lavender", RGB_Color(230, 230, 250)},
    {"Seashell", RGB_Color(255, 245, 238)}, {"LightYellow", RGB_Color(255, 255, 224)}, {"PapayaWhip", RGB_Color(255, 239, 213)}, {"NavajoWhite", RGB_Color(255, 222, 173)},
    {"Moccasin", RGB_Color(255, 228, 181)}, {"Burlywood", RGB_Color(222, 184, 135)}, {"Azure", RGB_Color(240, 255, 255)}, {"Mintcream", RGB_Color(245, 255, 250)},
    {"Honeydew", RGB_Color(240, 255, 240)}, {"Linen", RGB_Color(250, 240, 230)}, {"LemonChiffon", RGB_Color(255, 250, 205)}, {"BlanchedAlmond", RGB_Color(255, 235, 205)},
    {"Bisque", RGB_Color(255, 228, 196)}, {"PeachPuff", RGB_Color(255, 218, 185)}, {"Tan", RGB_Color(210, 180, 140)}, {"Yellow", RGB_Color(255, 255, 0)},
    {"DarkOrange", RGB_Color(255, 140, 0)}, {"Red", RGB_Color(255, 0, 0)}, {"DarkRed", RGB_Color(139, 0, 0)}, {"Maroon", RGB_Color(128, 0, 0)},
    {"IndianRed", RGB_Color(205, 92, 92)}, {"Salmon", RGB_Color(250, 128, 114)}, {"Coral", RGB_Color(255, 127, 80)}, {"Gold", RGB_Color(255, 215, 0)},
    {"Tomato", RGB_Color(255, 99, 71)}, {"Crimson", RGB_Color(220, 20, 60)}, {"Brown", RGB_Color(165, 42, 42)}, {"Chocolate", RGB_Color(210, 105, 30)},
    {"SandyBrown", RGB_Color(244, 164, 96)}, {"LightSalmon", RGB_Color(255, 160, 122)}, {"LightCoral", RGB_Color(240, 128, 128)}, {"Orange", RGB_Color(255, 165, 0)},
    {"OrangeRed", RGB_Color(255, 69, 0)}, {"Firebrick", RGB_Color(178, 34, 34)}, {"SaddleBrown", RGB_Color(139, 69, 19)}, {"Sienna", RGB_Color(160, 82, 45)},
    {"Peru", RGB_Color(205, 133, 63)}, {"DarkSalmon", RGB_Color(233, 150, 122)}, {"RosyBrown", RGB_Color(188, 143, 143)}, {"PaleGoldenrod", RGB_Color(238, 232, 170)},
    {"LightGoldenrodYellow", RGB_Color(250, 250, 210)}, {"Olive", RGB_Color(128, 128, 0)}, {"ForestGreen", RGB_Color(34, 139, 34)}, {"GreenYellow", RGB_Color(173, 255, 47)},
    {"Chartreuse", RGB_Color(127, 255, 0)}, {"LightGreen", RGB_Color(144, 238, 144)}, {"Aquamarine", RGB_Color(127, 255, 212)}, {"SeaGreen", RGB_Color(46, 139, 87)},
    {"GoldenRod", RGB_Color(218, 165, 32)}, {"Khaki", RGB_Color(240, 230, 140)}, {"OliveDrab", RGB_Color(107, 142, 35)}, {"Green", RGB_Color(0, 128, 0)},
    {"YellowGreen", RGB_Color(154, 205, 50)}, {"LawnGreen", RGB_Color(124, 252, 0)}, {"PaleGreen", RGB_Color(152, 251, 152)}, {"MediumAquamarine", RGB_Color(102, 205, 170)},
    {"MediumSeaGreen", RGB_Color(60, 179, 113)}, {"DarkGoldenRod", RGB_Color(184, 134, 11)}, {"DarkKhaki", RGB_Color(189, 183, 107)}, {"DarkOliveGreen", RGB_Color(85, 107, 47)},
    {"Darkgreen", RGB_Color(0, 100, 0)}, {"LimeGreen", RGB_Color(50, 205, 50)}, {"Lime", RGB_Color(0, 255, 0)}, {"SpringGreen", RGB_Color(0, 255, 127)},
    {"MediumSpringGreen", RGB_Color(0, 250, 154)}, {"DarkSeaGreen", RGB_Color(143, 188, 143)}, {"LightSeaGreen", RGB_Color(32, 178, 170)}, {"PaleTurquoise", RGB_Color(175, 238, 238)},
    {"LightCyan", RGB_Color(224, 255, 255)}, {"LightBlue", RGB_Color(173, 216, 230)}, {"LightSkyBlue", RGB_Color(135, 206, 250)}, {"CornFlowerBlue", RGB_Color(100, 149, 237)},
    {"DarkBlue", RGB_Color(0, 0, 139)}, {"Indigo", RGB_Color(75, 0, 130)}, {"MediumTurquoise", RGB_Color(72, 209, 204)}, {"Turquoise", RGB_Color(64, 224, 208)},
    {"Cyan", RGB_Color(0, 255, 255)}, {"PowderBlue", RGB_Color(176, 224, 230)}, {"SkyBlue", RGB_Color(135, 206, 235)}, {"RoyalBlue", RGB_Color(65, 105, 225)},
    {"MediumBlue", RGB_Color(0, 0, 205)}, {"MidnightBlue", RGB_Color(25, 25, 112)}, {"DarkTurquoise", RGB_Color(0, 206, 209)}, {"CadetBlue", RGB_Color(95, 158, 160)},
    {"DarkCyan", RGB_Color(0, 139, 139)}, {"Teal", RGB_Color(0, 128, 128)}, {"DeepskyBlue", RGB_Color(0, 191, 255)}, {"DodgerBlue", RGB_Color(30, 144, 255)},
    {"Blue", RGB_Color(0, 0, 255)}, {"Navy", RGB_Color(0, 0, 128)}, {"DarkViolet", RGB_Color(148, 0, 211)}, {"DarkOrchid", RGB_Color(153, 50, 204)},
    {"Magenta", RGB_Color(255, 0, 255)}, {"DarkMagenta", RGB_Color(139, 0, 139)}, {"MediumVioletRed", RGB_Color(199, 21, 133)}, {"PaleVioletRed", RGB_Color(219, 112, 147)},
    {"BlueViolet", RGB_Color(138, 43, 226)}, {"MediumOrchid", RGB_Color(186, 85, 211)}, {"MediumPurple", RGB_Color(147, 112, 219)}, {"Purple", RGB_Color(128, 0, 128)},
    {"DeepPink", RGB_Color(255, 20, 147)}, {"LightPink", RGB_Color(255, 182, 193)}, {"Violet", RGB_Color(238, 130, 238)}, {"Orchid", RGB_Color(218, 112, 214)},
    {"Plum", RGB_Color(221, 160, 221)}, {"Thistle", RGB_Color(216, 191, 216)}, {"HotPink", RGB_Color(255, 105, 180)}, {"Pink", RGB_Color(255, 192, 203)},
    {"LightSteelBlue", RGB_Color(176, 196, 222)}, {"MediumSlateBlue", RGB_Color(123, 104, 238)}, {"LightSlateGray", RGB_Color(119, 136, 153)}, {"White", RGB_Color(255, 255, 255)},
    {"Lightgrey", RGB_Color(211, 211, 211)}, {"Gray", RGB_Color(128, 128, 128)}, {"SteelBlue", RGB_Color(70, 130, 180)}, {"SlateBlue", RGB_Color(106, 90, 205)},
    {"SlateGray", RGB_Color(112, 128, 144)}, {"WhiteSmoke", RGB_Color(245, 245, 245)}, {"Silver", RGB_Color(192, 192, 192)}, {"DimGray", RGB_Color(105, 105, 105)},
    {"MistyRose", RGB_Color(255, 228, 225)}, {"DarkSlateBlue", RGB_Color(72, 61, 139)}, {"DarkSlategray", RGB_Color(47, 79, 79)}, {"Gainsboro", RGB_Color(220, 220, 220)},
    {"DarkGray", RGB_Color(169, 169, 169)}, {"Black", RGB_Color(0, 0, 0)},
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

// ---- the cached system tables

TSystem_Table_Opener& Opener()
{
    static TSystem_Table_Opener opener;
    return opener;
}

// One slot: the table of a definition, opened by the first call that needs it.
class TSlot {
public:
    explicit TSlot(const char* Definition) : definition_(Definition) {}
    ~TSlot() { Free(); }
    TDataSet& Rows()
    {
        if (!table_) table_ = Open_System_Table(definition_);
        return table_->Rows();
    }
    void Save()
    {
        if (table_) table_->Save();
    }
    void Free() noexcept
    {
        try {
            table_.reset();
        } catch (...) {
        }
    }

private:
    const char* definition_;
    std::unique_ptr<TSystem_Lookup_Table> table_;
};

TSlot Color_Names_Slot("Color Names");
TSlot DLG_Slot("DLG Attributes");
TSlot Land_Grid_Slot("Land Grid");
TSlot Well_Status_Slot("Well Status");

int Squared_Distance(TColor a, TColor b)
{
    const int dr = (a & 0xFF) - (b & 0xFF), dg = ((a >> 8) & 0xFF) - ((b >> 8) & 0xFF),
              db = ((a >> 16) & 0xFF) - ((b >> 16) & 0xFF);
    return dr * dr + dg * dg + db * db;
}

} // namespace

// ---------------------------------------------------------------- system tables

TSystem_Table_Opener Set_System_Table_Opener(TSystem_Table_Opener Opener_)
{
    TSystem_Table_Opener old = std::move(Opener());
    Opener() = std::move(Opener_);
    return old;
}

std::unique_ptr<TSystem_Lookup_Table> Open_System_Table(const std::string& Definition)
{
    if (!Opener()) throw Exception("The project lookup tables are not installed.");
    return Opener()(Definition);
}

TDataSet& Open_Color_Names() { return Color_Names_Slot.Rows(); }
TDataSet& Land_Grid_Table() { return Land_Grid_Slot.Rows(); }
void Free_Color_Names() { Color_Names_Slot.Free(); }
void Free_DLG_Attributes() { DLG_Slot.Free(); }
void Free_Land_Grid_Table() { Land_Grid_Slot.Free(); }
void Save_Land_Grid_Table() { Land_Grid_Slot.Save(); }
void Free_Well_Status_Symbols() { Well_Status_Slot.Free(); }

// ---------------------------------------------------------------- names and colours

const std::vector<TNamed_Color>& Web_Colors() { return Web_Table; }

bool Identifier_To_Color(const std::string& ident, TColor& color)
{
    return Find(std::begin(Identifiers), std::end(Identifiers), ident, color);
}

bool Find_Web_Color(const std::string& name, TColor& color)
{
    if (!Starts_With_Text(name, "clWeb")) return false;
    const std::string_view suffix = std::string_view(name).substr(5);
    for (const TNamed_Color& w : Web_Table)
        if (Same_Text(w.Name, suffix)) {
            color = w.Color;
            return true;
        }
    return false;
}

bool Parse_Color_Text(const std::string& Text, TColor& Color, TColor Default)
{
    Color = Default;
    const std::string text = User_Format.ThousandSeparator.empty()
                                 ? Trim(Text)
                                 : Trim(Replace_All(Text, User_Format.ThousandSeparator, ""));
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
    // A caption is matched as written too: a caption such as "Claret" begins with "cl".
    TDataSet& names = Open_Color_Names();
    for (names.First(); !names.Eof(); names.Next())
        if (const std::string caption = names.FieldByName("Caption").AsString(); Same_Text(caption, text) || Same_Text(caption, bare)) {
            Color = names.FieldByName("Color").AsInteger();
            return true;
        }
    return false;
}

bool Parse_Color_RGB(const std::string& Text, std::uint8_t& R, std::uint8_t& G, std::uint8_t& B)
{
    TColor c = 0;
    if (!Parse_Color_Text(Text, c, RGB_Color(255, 255, 255))) return false;
    R = static_cast<std::uint8_t>(c & 0xFF);
    G = static_cast<std::uint8_t>((c >> 8) & 0xFF);
    B = static_cast<std::uint8_t>((c >> 16) & 0xFF);
    return true;
}

std::string RGB_To_Color_Text(std::uint8_t R, std::uint8_t G, std::uint8_t B, int ColorSystem, bool Nearest)
{
    const TColor c = RGB_Color(R, G, B);
    if (ColorSystem == 2) {
        TDataSet& names = Open_Color_Names();
        const auto of_system = [&] { return names.FieldByName("ColorSystem").AsInteger() == 2; };
        for (names.First(); !names.Eof(); names.Next())
            if (of_system() && names.FieldByName("Color").AsInteger() == c) return names.FieldByName("Caption").AsString();
        std::string best;
        double best_distance = 1e27;
        for (names.First(); !names.Eof(); names.Next()) {
            if (!of_system()) continue;
            const int d = Squared_Distance(c, names.FieldByName("Color").AsInteger());
            if (d < best_distance) {
                best_distance = d;
                best = names.FieldByName("Caption").AsString();
            }
        }
        return best;
    }
    for (const TNamed_Color& w : Web_Table)
        if (w.Color == c) return w.Name;
    if (!Nearest) return std::to_string(c);
    const TNamed_Color* best = nullptr;
    double best_distance = 1e27;
    for (const TNamed_Color& w : Web_Table) {
        const int d = Squared_Distance(c, w.Color);
        if (d < best_distance) {
            best_distance = d;
            best = &w;
        }
    }
    return best->Name;
}

std::string Color_To_Text(TColor Color, int ColorSystem, bool Nearest)
{
    return RGB_To_Color_Text(static_cast<std::uint8_t>(Color & 0xFF), static_cast<std::uint8_t>((Color >> 8) & 0xFF),
                             static_cast<std::uint8_t>((Color >> 16) & 0xFF), ColorSystem, Nearest);
}

// ---------------------------------------------------------------- look-ups

bool Lookup_Well_Status_Symbol(const std::string& Term, Symbol_Rec& Symbol, int& Icon, std::string& Comments)
{
    Comments.clear();
    TDataSet& rows = Well_Status_Slot.Rows();
    TField& term = rows.FieldByName("Term");
    // The column's size counts characters, not bytes.
    const std::string key = term.Size() > 0 ? Utf8_Head(Term, static_cast<std::size_t>(term.Size())) : Term;
    if (rows.Locate("Term", TVariant(key), loCaseInsensitive)) {
        Symbol.Number = rows.FieldByName("SymbolTypeId").AsInteger();
        Symbol.Color = rows.FieldByName("Color").AsInteger();
        Comments = rows.FieldByName("Comments").AsString();
        Icon = rows.FieldByName("GEIcon").AsInteger();
        return true;
    }
    Symbol.Number = 14;
    Symbol.Color = 0;
    Icon = 0;
    return false;
}

bool Lookup_DLG_Line_Type(double MajorCode, double MinorCode, LType& LineType)
{
    TDataSet& rows = DLG_Slot.Rows();
    for (rows.First(); !rows.Eof(); rows.Next()) {
        if (rows.FieldByName("Major").AsFloat() != MajorCode) continue;
        if (rows.FieldByName("MinorMin").AsFloat() > MinorCode || MinorCode > rows.FieldByName("MinorMax").AsFloat()) continue;
        LineType.Color = rows.FieldByName("LineColor").AsInteger();
        LineType.Width = rows.FieldByName("LineWidth").AsInteger();
        LineType.Style = static_cast<TPenStyle>(rows.FieldByName("LineStyle").AsInteger());
        return true;
    }
    return false;
}

void List_Color_Systems(std::vector<std::pair<std::string, int>>& List)
{
    TDataSet& names = Open_Color_Names();
    const TDataSet::TFilterRecordEvent filter = names.OnFilterRecord();
    names.SetOnFilterRecord(nullptr);
    names.DisableControls();
    struct Restore {
        TDataSet& names;
        const TDataSet::TFilterRecordEvent& filter;
        ~Restore()
        {
            names.SetOnFilterRecord(filter);
            names.EnableControls();
        }
    } restore{names, filter};
    for (names.First(); !names.Eof(); names.Next()) {
        const std::string system = names.FieldByName("ColorSystem").AsString();
        auto it = std::find_if(List.begin(), List.end(), [&](const auto& item) { return item.first == system; });
        if (it == List.end()) it = List.insert(List.end(), {system, 0});
        ++it->second;
    }
}
