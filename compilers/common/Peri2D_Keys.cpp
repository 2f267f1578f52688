// The larger peripherals: the title block, the colour key and the pattern legends. Their width
// settings are percents of their own height, and each Y setting is the item's top.

#include "compilers/common/Peri2D_Compiler.h"

#include "commands/Command_Features.h"
#include "core/File_Paths.h"
#include "database/VnDmF.h"
#include "gridding/VN_Grid.h"
#include "modelling/Model_Checks.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "plot2d/ZbTextMetrics.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

constexpr TColor Black = 0, White = 0xFFFFFF;

bool Is_One_Of(int Command, std::initializer_list<int> Commands)
{
    return std::find(Commands.begin(), Commands.end(), Command) != Commands.end();
}

}  // namespace

// Lays the block out from the bottom up in three bands: revision comments, the project line, and
// the logo beside the company lines. The box is filled and drawn first, so the rules, logo and
// texts added afterwards lie on top of it.
void TPeri2D_Compiler::Title_Block()
{
    const double x0 = X_Position(Real("BLOCK_X"));
    // The height is a percent of the diagram's height and the width a percent of that block
    // height: with H 200, a BLOCK_H of 20 gives 40, and a BLOCK_W of 150 then gives 60. The width
    // comes from the height before the exaggeration is divided out, so VE does not change it.
    const double full = Real("BLOCK_H") / 100 * H;
    const double width = full * Real("BLOCK_W") / 100;
    const double x1 = x0 + width;
    // The height subtracted in percent is added back in diagram units, so the top lands exactly at
    // BLOCK_Y.
    const double top = Y_Position(Real("BLOCK_Y") - Real("BLOCK_H")) + full;
    // The exaggeration stretches the block back to its height on the page: it hangs from its top.
    const double h = full / VE;
    // With a full height of 40 and an exaggeration of 4, the block reaches only 10 units down from
    // its top.
    const double bottom = top - h;
    const std::int64_t layer = Zb2D->LayerNumber("Title Block");

    Rectangle_Type box{};
    box.X_Min = x0, box.Y_Min = bottom, box.X_Max = x1, box.Y_Max = top;
    TZbObjectFactory::Save_Rectangle(Zb2D, layer, LType{psSolid, 1, Black, 0}, box, {.Fill = true, .Pattern_Size = 1});

    std::vector<std::string> revisions;
    bool any_revision = false;
    // All eight lines are kept, empty ones included, because a revision's position in the list is
    // its row. The flag records whether there is anything to show at all.
    for (int i = 1; i <= 8; ++i) {
        revisions.push_back(Read_Opt_String(Primary, "BLOCK_REVISION_" + std::to_string(i), ""));
        any_revision = any_revision || !revisions.back().empty();
    }
    // Without the switch, or with every revision empty, the comment band gets no height. Then y1
    // equals the bottom and the lower rule falls on the box's edge.
    const bool comments = On("BLOCK_PLOT_COMMENTS") && any_revision;
    const double comment_height = comments ? Read_Opt_Int(Primary, "BLOCK_COMMENT_HEIGHT", 0) : 0;
    const bool logo = On("BLOCK_PLOT_LOGO");
    // The logo's width is a percent of the block's width. Without a logo the divider moves to the
    // left edge, which gives the company lines the whole width.
    const double divider = logo ? x0 + width * Read_Opt_Int(Primary, "BLOCK_LOGO_WIDTH", 0) / 100 : x0;
    // Both heights are percents of the block, stacked from the bottom. With h 100, a comment
    // height of 20 and a title height of 30, y1 is 20 and y2 is 50 above the bottom, and the upper
    // 50 remain for logo and company.
    const double y1 = bottom + h * comment_height / 100;
    const double y2 = y1 + h * Read_Opt_Int(Primary, "BLOCK_TITLE_HEIGHT", 0) / 100;

    // The divider runs only through the top band; the other two rules cross the full width.
    TZbObjectFactory::Save_Line(Zb2D, layer, Default_LType, divider, y2, divider, top, true);
    TZbObjectFactory::Save_Line(Zb2D, layer, Default_LType, x0, y2, x1, y2, true);
    TZbObjectFactory::Save_Line(Zb2D, layer, Default_LType, x0, y1, x1, y1, true);

    if (logo) {
        const std::string file = Project_File(Read_Opt_Filename(Primary, "BLOCK_LOGO_FILE", ""));
        if (File_Exists(file)) {
            // Leaves 5 percent of the cell free on each side. The picture takes the cell's
            // proportions, not its own.
            const double mx = 0.05 * (divider - x0), my = 0.05 * (top - y2);
            TZbObjectFactory::Save_Raster(Zb2D, layer, file, x0 + mx, y2 + my, divider - mx, top - my);
        } else {
            // A missing logo is only a warning: its cell stays empty and the rest of the block is
            // still drawn.
            Current_Logger->Add("Warning: Peripheral logo file does not exist: " + file);
        }
    }

    std::vector<std::string> company;
    // These lines are passed on as read, without the blanks that the revisions get in place of
    // empty lines.
    for (int i = 1; i <= 6; ++i) company.push_back(Read_Opt_String(Primary, "BLOCK_COMPANY_" + std::to_string(i), ""));
    Save_Text_Lines_In_Box(Zb2D, layer, divider, y2, x1, top, company, true, 1, 1);

    std::vector<std::string> project{Read_Opt_String(Primary, "BLOCK_PROJECT", "")};
    // An empty project line draws no text, but its band and rules are already in place.
    if (!project.front().empty()) Save_Text_Lines_In_Box(Zb2D, layer, x0, y1, x1, y2, project, true, 1, 1);

    // The band's height already depends on the same flag, so the text is drawn only where room was
    // set aside for it.
    if (comments) {
        // A blank keeps an empty line's row, so each revision stays in its place.
        for (std::string& line : revisions)
            if (line.empty()) line = " ";
        Save_Text_Lines_In_Box(Zb2D, layer, x0, bottom, x1, y1, revisions, false, 0, 1);
    }
}

// Finds the range in one of two ways: from the grid the command mapped, or from VMIN and VMAX in a
// settings section. It gives false only when the grid cannot be loaded, and then the caller draws
// no key. Missing VMIN or VMAX settings read as 0 and still give true.
bool TPeri2D_Compiler::Color_Key_Range(int Command, double& Z_Min, double& Z_Max) const
{
    if (Is_One_Of(Command, {930, 255, 257, 286, 430, 842, 1050})) {
        // The listed commands without a section of their own here, 286, 842 and 1050, fall through
        // to GRIDMAP. A command added to the list above does the same unless it gets a branch.
        const char* section = Command == 255   ? "ASPECT_MAP"
                              : Command == 257 ? "SECOND_DERIVATIVE_MAP"
                              : Command == 430 ? "LINGRID"
                              : Command == 930 ? "DEPTH_TO_TARGET"
                                               : "GRIDMAP";
        // Command 286 takes its range from the grid it reads; the others take it from the grid
        // they wrote.
        const std::string file = Read_Opt_Filename(section, Command == 286 ? "INPUT_GRID" : "OUTPUT_GRID", "");
        // The whole grid is loaded only for its two limits and released on return.
        TVN_Grid grid;
        if (!Load_Grid_Logged(&grid, file, "perimeter grid legend grid", nullptr, false)) return false;
        Z_Min = grid.Z_Min, Z_Max = grid.Z_Max;
        return true;
    }
    const char* section = Is_One_Of(Command, {362, 997}) ? "ISOPACH"
                          : Command == 273               ? "STEREO"
                          : Command == 807               ? "TRICON"
                                                         : "LEGEND";
    Z_Min = Read_Opt_Float(section, "VMIN", 0);
    Z_Max = Read_Opt_Float(section, "VMAX", 0);
    return true;
}

// Gathers the key's settings from three places: the range from Color_Key_Range, the colours from
// the chosen scheme section, and the placement, labels and layout from the peripheral section
// itself.
void TPeri2D_Compiler::Color_Key(int Command)
{
    std::string scheme = "MODPLOT";
    // The key's own section, such as "PERI2D_COLORKEY", is used only if the command supports it
    // and a scheme is stored there. The default of -1 makes a missing scheme fail the test, so the
    // colours then come from MODPLOT.
    if (Command_Has_ColorKey_Scheme(Command) && Read_Opt_Int(Primary + "_COLORKEY", "COLOR_SCHEME", -1) >= 0)
        scheme = Primary + "_COLORKEY";
    double z_min = 0, z_max = 0;
    if (!Color_Key_Range(Command, z_min, z_max)) return;
    const double left = X_Position(Real("COLORKEY_X"));
    const double height = Real("COLORKEY_H") / 100 * H;
    // COLORKEY_Y is the top, so the height is subtracted to find the bottom: 90 with a height of
    // 40 starts at 50 percent.
    const double bottom = Y_Position(Real("COLORKEY_Y") - Real("COLORKEY_H"));
    const double width = height * Real("COLORKEY_W") / 100;
    // The interval is read from MODPLOT even when the colours come from the key's own section.
    // Decimation multiplies it: a band of 10 with a decimation of 5 gives steps of 50.
    const double band = Read_Opt_Float("MODPLOT", "BAND_INTERVAL", 0) *
                        (On("COLORKEY_DECIMATE") ? Read_Opt_Int(Primary, "COLORKEY_DECIMATION", 0) : 1);
    // Colours are looked up in the chosen scheme section, whereas the text helper below reads the
    // peripheral section.
    const auto color = [&](const char* key) { return Read_Opt_Color(scheme, key, 0); };
    const auto text = [&](const char* key) { return Read_Opt_String(Primary, key, ""); };
    // The key is saved on layer 0, while the other peripherals ask the diagram for a layer by
    // name. Scientific notation is an inverted setting here: switching it on turns Float_Format
    // off.
    TZbObjectFactory::Save_Color_Legend(
        Zb2D, 0, left, bottom, left + width, bottom + height, z_min, z_max,
        {.Contour_Interval = band,
         .Plot_Rectangles = On("COLORKEY_CELLS"),
         .Rectangle_Style = Read_Opt_LType(Primary, "COLORKEY_CELL_LTYPE"),
         .Plot_Ticks = On("COLORKEY_TICKS"),
         .Tick_Style = Read_Opt_LType(Primary, "COLORKEY_TICK_LTYPE"),
         .Manual_Decimals = On("COLORKEY_MANUAL_DECIMALS"),
         .Float_Format = !On("COLORKEY_SCINOT"),
         .Decimals = Read_Opt_Int(Primary, "COLORKEY_DECIMALS", 0),
         .Prefix = text("COLORKEY_PREFIX"),
         .Suffix = text("COLORKEY_SUFFIX"),
         .Manual_Labels = On("COLORKEY_MANUAL_LABS"),
         .Manual_Labels_Min = Real("COLORKEY_MANUAL_LABS_MIN"),
         .Manual_Labels_Max = Real("COLORKEY_MANUAL_LABS_MAX"),
         .Manual_Labels_Interval = Real("COLORKEY_MANUAL_LABEL_INTERVAL"),
         .Title_Bold = On("COLORKEY_BOLD"),
         .Title_Underlined = On("COLORKEY_UNDERLINE"),
         .Fill_Background = On("COLORKEY_FILL_BACKGROUND"),
         .Background_Fill_Color = Read_Opt_Color(Primary, "COLORKEY_BACKGROUND_COLOR", 0),
         .Descending = On("COLORKEY_DESCENDING"),
         .Font_Name = text("COLORKEY_FONT"),
         .Layout = {.Plot_Border = On("COLORKEY_BORDER"),
                    .Border_Style = Read_Opt_LType(Primary, "COLORKEY_BORDER_LTYPE"),
                    .Plot_Title = On("COLORKEY_PLOT_TITLE"),
                    .Title = text("COLORKEY_TITLE"),
                    .Title_Height = Real("COLORKEY_TITLE_HEIGHT"),
                    .Cell_Width = Real("COLORKEY_CELL_WIDTH"),
                    .Cell_Spacing = Real("COLORKEY_CELL_SPACING"),
                    .Left_Margin = Real("COLORKEY_LEFT_MARGIN"),
                    .Center_Margin = Real("COLORKEY_CENTER_MARGIN"),
                    .Right_Margin = Real("COLORKEY_RIGHT_MARGIN")},
         .Palette = {.Color_Scheme = Read_Opt_Int(scheme, "COLOR_SCHEME", 0),
                     .Min_Color = color("MIN_COLOR"),
                     .Max_Color = color("MAX_COLOR"),
                     .MMM_Min_Color = color("MMM_MIN_COLOR"),
                     .MMM_Mid_Color = color("MMM_MID_COLOR"),
                     .MMM_Max_Color = color("MMM_MAX_COLOR"),
                     .True_Color = color("TRUE_COLOR"),
                     .False_Color = color("FALSE_COLOR"),
                     .Cycles = Read_Opt_Int(scheme, "CYCLES", 0),
                     .Table_Name = Read_Opt_String(scheme, "COLOR_TABLE", "")}});
}

// One routine serves all five legends, because Key is the prefix of every setting it reads:
// "LITHKEY" leads to LITHKEY_X, LITHKEY_TITLE and so on. It first adds the table's units to the
// diagram's pattern list and then saves the legend object.
void TPeri2D_Compiler::Pattern_Legend(const std::string& Key, TLayerTrackType Type, const std::string& Layer)
{
    const std::int64_t layer = Zb2D->LayerNumber(Layer);
    // Without a connected database no units are added, but the legend object is still saved.
    if (dmf && dmf->Connected()) {
        // The rows come in the order the legend's own switch asks for, by name or by Gvalue. The
        // query belongs to this block and is released before the legend is placed.
        const std::unique_ptr<TFDQuery> units = dmf->GetUnits(Type, false, On(Key + "_NAME_SORT") ? "Name" : "Gvalue");
        for (units->First(); !units->Eof(); units->Next())
            Zb2D->PatLegendList.AddItem(static_cast<TColor>(units->FieldByName("Background").AsInteger()),
                                        static_cast<TColor>(units->FieldByName("Foreground").AsInteger()),
                                        units->FieldByName("PatternTypeId").AsInteger(),
                                        units->FieldByName("PatternSize").AsFloat(),
                                        units->FieldByName("PatternThick").AsInteger(),
                                        units->FieldByName("Name").AsString());
    }
    const double left = X_Position(Real(Key + "_X"));
    // Height is a percent of the diagram's height and width a percent of that height, so the
    // legend keeps its shape on maps of any width.
    const double height = Real(Key + "_H") / 100 * H;
    const double bottom = Y_Position(Real(Key + "_Y") - Real(Key + "_H"));
    const double width = height * Real(Key + "_W") / 100;
    const std::string title = Read_Opt_String(Primary, Key + "_TITLE", "");
    // The spacing and margins all derive from the box width: a width of 20 gives a spacing of 1
    // and margins of 2.
    const double cell = Real(Key + "_BOX_WIDTH");
    // An empty title setting switches the title off, so there is no separate switch for it.
    TZbObjectFactory::Save_Pattern_Legend(Zb2D, layer, left, bottom, left + width, bottom + height,
                                          {.Fill_Background = true,
                                           .Plot_Patterns = On(Key + "_SHOW_PATS"),
                                           .Table_Type = Type,
                                           .Layout = {.Plot_Border = true,
                                                      .Plot_Title = !title.empty(),
                                                      .Title = title,
                                                      .Title_Height = Real(Key + "_TITLE_SIZE"),
                                                      .Cell_Width = cell,
                                                      .Cell_Spacing = 0.05 * cell,
                                                      .Left_Margin = 0.1 * cell,
                                                      .Center_Margin = 0.1 * cell,
                                                      .Right_Margin = 0.1 * cell}});
}
