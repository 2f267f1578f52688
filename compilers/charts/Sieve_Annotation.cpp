#include "compilers/charts/Sieve_Annotation.h"

#include "core/TextHelpers.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "plot2d/ZbTextMetrics.h"
#include "settings/Askii.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>
#include <tuple>
#include <utility>

namespace {

constexpr TColor Black = 0, White = 0xFFFFFF;

std::string Blanks_For_Underscores(std::string s)
{
    std::replace(s.begin(), s.end(), '_', ' ');
    return s;
}

}  // namespace

const std::vector<TSieve_Row_Kind>& Sieve_Annotation_Rows()
{
    static const std::vector<TSieve_Row_Kind> rows = {
        {"SIEVES_USED_UPPER", "SIEVES_USED_LOWER", ""},
        {"MILLIMETER_LABELS_MINOR_UPPER", "MILLIMETER_LABELS_MINOR_LOWER", "MILLIMETER_LABELS_MINOR"},
        {"MILLIMETER_LABELS_MAJOR_UPPER", "MILLIMETER_LABELS_MAJOR_LOWER", "MILLIMETER_LABELS_MAJOR"},
        {"MICRON_LABELS_MINOR_UPPER", "MICRON_LABELS_MINOR_LOWER", "MICRON_LABELS_MINOR"},
        {"MICRON_LABELS_MAJOR_UPPER", "MICRON_LABELS_MAJOR_LOWER", "MICRON_LABELS_MAJOR"},
        {"ASTM_E11_MESH_SIZES_UPPER", "ASTM_E11_MESH_SIZES_LOWER", "ASTM_E11_MESH_SIZES"},
        {"BS_410_MESH_SIZES_UPPER", "BS_410_MESH_SIZES_LOWER", "BS_410_MESH_SIZES"},
        {"TYLER_MESH_SIZES_UPPER", "TYLER_MESH_SIZES_LOWER", "TYLER_MESH_SIZES"},
        {"UDDEN_WENTWORTH_MINOR_UPPER", "UDDEN_WENTWORTH_MINOR_LOWER", "UDDEN_WENTWORTH_MINOR"},
        {"UDDEN_WENTWORTH_MAJOR_UPPER", "UDDEN_WENTWORTH_MAJOR_LOWER", "UDDEN_WENTWORTH_MAJOR"},
        {"UDDEN_WENTWORTH_ROCK_TYPES_UPPER", "UDDEN_WENTWORTH_ROCK_TYPES_LOWER", "UDDEN_WENTWORTH_ROCK_TYPES"},
        {"USCS_CLASSIFICATION_UPPER", "USCS_CLASSIFICATION_LOWER", "USCS_CLASSIFICATION"},
    };
    return rows;
}

TSieve_Annotator::TSieve_Annotator(Zb2D_Object& Document, std::function<double(double)> Size_To_X, double D_Min,
                                   double D_Max, double X_High)
    : Doc(Document), X(std::move(Size_To_X)), Dmin(D_Min), Dmax(D_Max), Xhi(X_High)
{
}

void TSieve_Annotator::Draw_Rows(const std::vector<TSieve_Mark>& Sieves)
{
    const std::string S = "SIEVE";
    for (int side : {3, 1})
        for (const TSieve_Row_Kind& row : Sieve_Annotation_Rows()) {
            if (!Read_Opt_Bool(S, side == 3 ? row.Upper : row.Lower, false)) continue;
            if (*row.Block == 0)
                Sieve_Used_Row(side, Sieves);
            else
                Sieve_Annotation_Row(row.Block, side);
        }
}

void TSieve_Annotator::Open_Row(int Row_Side, double Height)
{
    Side = Row_Side;
    if (Side == 3) {
        Upper_Bottom = Upper_Top;
        Upper_Top += Height;
    } else {
        Lower_Top = Lower_Bottom;
        Lower_Bottom -= Height;
    }
}

void TSieve_Annotator::Sieve_Annotation_Row(const std::string& Block_Name, int Row_Side)
{
    Side = Row_Side;
    if (!std::filesystem::exists(Table_File)) {
        Devavu_Error("The input file [" + Table_File + "] does not exist.", 0);
        return;
    }
    Mask = std::make_unique<Mask_Object_Type>();
    TAskii reader;
    try {
        reader.LoadFromFile(Table_File);
    } catch (const std::exception& e) {
        Current_Logger->Add("Error: Unable to read sieve annotation file [" + Table_File + "]: " + e.what());
        Mask.reset();
        return;
    }
    bool inside = false;
    while (reader.MoveNext()) {
        const std::string command = reader.Command();
        if (!inside) {
            if (command == "BLOCK:" && Same_Text(reader.ToEOL(), Block_Name)) inside = true;
            continue;
        }
        if (command == "END:") break;
        if (command == "HEIGHT:") {
            Open_Row(Side, reader.R("HEIGHT"));
        } else if (command == "FONT_SIZE:") {
            Font_Size = Override_Font ? Annotation_Font_Size : reader.R("FONT_SIZE");
        } else if (command == "BOX:") {
            const double x1 = reader.R("X1"), x2 = reader.R("X2");
            const int n = reader.I("COUNT");
            std::vector<std::string> texts;
            for (int j = 0; j < std::min(n, 3); ++j) texts.push_back(Blanks_For_Underscores(reader.S()));
            Sieve_Box(x1, x2, texts);
        } else if (command == "XLAB:") {
            const double x = reader.R("X");
            Sieve_Tick_Label(x, Blanks_For_Underscores(reader.S()));
        } else if (command == "XTITLE:") {
            Sieve_Row_Title(Blanks_For_Underscores(reader.S()));
        }
    }
    Mask.reset();
}

void TSieve_Annotator::Sieve_Box(double x1, double x2, const std::vector<std::string>& Texts)
{
    if ((x1 < Dmin && x2 < Dmin) || (x1 > Dmax && x2 > Dmax)) return;
    x1 = std::max(x1, Dmin);
    x2 = std::min(x2, Dmax);
    const double X1 = X(x1), X2 = X(x2), ya = Row_Low(), yb = Row_High();
    for (const auto& [a, b, c, d] : {std::tuple{X1, ya, X1, yb}, std::tuple{X1, yb, X2, yb},
                                     std::tuple{X2, yb, X2, ya}, std::tuple{X2, ya, X1, ya}})
        TZbObjectFactory::Save_Line(&Doc, 0, Default_LType, a, b, c, d, true);
    const double cx = (X1 + X2) / 2;
    int k = 0;
    for (const std::string& t : Texts) k += !t.empty();
    const double step = std::abs(yb - ya) / (k + 1), top = std::max(ya, yb);
    for (std::size_t j = 0; j < Texts.size() && j < 3; ++j)
        if (!Texts[j].empty())
            TZbObjectFactory::Save_Txt(&Doc, 0, cx, top - static_cast<double>(j + 1) * step, Texts[j],
                                       {.Size = Font_Size, .Horz_Align = 1, .Vert_Align = 1});
}

void TSieve_Annotator::Sieve_Tick_Label(double x, const std::string& Text)
{
    if (x < Dmin || x > Dmax) return;
    const double px = X(x), m = Middle();
    if (Side == 3)
        TZbObjectFactory::Save_Line(&Doc, 0, Default_LType, px, Upper_Bottom + 0.2, px, m - Font_Size / 2 - 0.1, true);
    else
        TZbObjectFactory::Save_Line(&Doc, 0, Default_LType, px, Lower_Top - 0.2, px, m + Font_Size / 2 + 0.1, true);
    const Rectangle_Type r = Text_Bounding_Rectangle(Font_Size, Font_Name, 90, 1, 1, Text, {px, m}, 1.0);
    if (Mask) {
        if (Mask->Overlap(r)) return;
        Mask->Add(r);
    }
    TZbObjectFactory::Save_Txt(&Doc, 0, px, m, Text, {.Size = Font_Size, .Horz_Align = 1, .Vert_Align = 1});
}

void TSieve_Annotator::Sieve_Row_Title(const std::string& Title)
{
    double x = Xhi + Font_Size;
    const double y = Middle();
    // A font size of 0 would never move the title; one step is then enough.
    for (int guard = 0; Mask && guard < 1000; ++guard) {
        const Rectangle_Type r = Text_Bounding_Rectangle(Font_Size, Font_Name, 90, 0, 1, Title, {x, y}, 1.0);
        if (!Mask->Overlap(r) || Font_Size <= 0) break;
        x += Font_Size;
    }
    TZbObjectFactory::Save_Txt(&Doc, 0, x, y, Title, {.Size = Font_Size, .Vert_Align = 1});
}

void TSieve_Annotator::Sieve_Used_Row(int Row_Side, const std::vector<TSieve_Mark>& Sieves)
{
    Mask = std::make_unique<Mask_Object_Type>();
    Open_Row(Row_Side, 3.0);
    Font_Size = Used_Sieves_Font_Size;
    if (Include_Unreferenced_Sieves)
        for (const TSieve_Mark& s : Sieves)
            if (s.References >= 1) Sieve_Tick_Label(s.Size, s.Name);
    Sieve_Row_Title(Used_Sieves_Title);
    if (Used_Sieves_Reference_Lines && Include_Unreferenced_Sieves)
        for (const TSieve_Mark& s : Sieves)
            if (s.References >= 1)
                TZbObjectFactory::Save_Line(&Doc, 0, Used_Sieves_Line_Style, X(s.Size), 0, X(s.Size), 100, true);
    Mask.reset();
}
