/*
 * Draws one grid's surface profile per datasheet row into a section diagram. Initialize binds the
 * four columns and reads the label and symbol settings once; Process_Row then turns the current
 * row into one TSurface_Profile call. The owner has to fill External_Columns before Initialize,
 * and Zb2D, P1, P2 and X_Start before a row is drawn.
 */
#include "compilers/sections/Grid_Profiles.h"

#include "modelling/Surface_Profile.h"
#include "plot2d/Diagram.h"
#include "settings/Settings.h"

namespace {
constexpr const char* GS = "GRID_SLICE";
}

TGU_Grid_Profiles::TGU_Grid_Profiles(std::uint32_t Command, TSuperGrid* Datasheet)
    : TDataGator(static_cast<int>(Command), Datasheet, false)
{
}

void TGU_Grid_Profiles::Initialize()
{
    // Any size other than four, empty included, falls back to the GRID_SLICE keys. The entries are
    // taken in the order grid, caption, line style, symbol.
    if (External_Columns.size() == 4) {
        DefCol(Grid_Name, External_Columns[0], true);
        DefCol(Profile_Caption, External_Columns[1], false);
        DefCol(Line_Style, External_Columns[2], false);
        DefCol(Symbology, External_Columns[3], false);
    } else {
        DefCol(Grid_Name, GS, "GRID_COLUMN", true);
        DefCol(Profile_Caption, GS, "CAPTION_COLUMN", false);
        DefCol(Line_Style, GS, "STYLE_COLUMN", false);
        DefCol(Symbology, GS, "SYMBOL_COLUMN", false);
    }
    Add_Labels = Read_Opt_Bool(GS, "PLOT_LABELS", false);
    Label_Color = static_cast<TColor>(Read_Opt_Int(GS, "LABEL_COLOR", 0));
    Label_Size = Read_Opt_Float(GS, "LABEL_SIZE", 0);
    Label_Spacing = Read_Opt_Float(GS, "LABEL_SPACING", 0);
    Label_Opaque = Read_Opt_Bool(GS, "LABEL_OPAQUE", false);
    Label_Background = static_cast<TColor>(Read_Opt_Int(GS, "LABEL_BACKGROUND", 0));
    Add_Symbols = Read_Opt_Bool(GS, "ADD_SYMBOLS", false);
}

void TGU_Grid_Profiles::Process_Row(int GatorRow)
{
    TDataGator::Process_Row(GatorRow);
    // Without a diagram or a grid column nothing is drawn; the other three columns may be null,
    // and each then gets a default below.
    if (!Zb2D || !Grid_Name) return;
    const std::string caption = Profile_Caption ? Profile_Caption->Value : std::string();
    LType line = Default_LType;
    if (Line_Style) line.SetLine(Line_Style->Value);
    const Symbol_Rec symbol = Symbology ? Parse_Symbol_Rec(Symbology->Value) : Symbol_Rec{14, 0};
    // Looked up again for every row, unlike the label settings, which Initialize keeps in members.
    const int smoothing = Read_Opt_Int(GS, "SMOOTHING", 0);
    const double symbol_size = Read_Opt_Float(GS, "SYMBOL_SIZE", 0);
    const double symbol_spacing = Read_Opt_Float(GS, "SYMBOL_SPACING", 0);
    TSurface_Profile profile;
    profile.Add(*Zb2D, Grid_Name->Value, line, smoothing, Add_Labels, caption, Label_Color, Label_Size, Label_Spacing,
                Label_Opaque, Label_Background, Add_Symbols, 8, symbol, symbol_size, symbol_spacing, P1.X, P1.Y, P2.X,
                P2.Y, X_Start, false, 9999.0);
}
