/*
 * Draws the peripherals onto a finished 2D diagram as further objects of that same diagram.
 * Process is the driver: it measures the extent once into fields the items share, then runs each
 * item that the settings and the command permit. The items turn their percent settings into
 * diagram units through X_Position and Y_Position, which mean nothing until Process has filled
 * those fields. Two-line titles and symbol keys are whole diagrams of their own, so they are
 * loaded, rescaled to a box and merged. A symbol key can be handed over in memory, in which case
 * Snapshot_Diagram has to run before Process.
 */
#include "compilers/common/Peri2D_Compiler.h"

#include "commands/Command_Features.h"
#include "compilers/common/Diagram_Extras.h"
#include "compilers/common/Title_Diagram.h"
#include "core/File_Paths.h"
#include "core/Logged_File_Ops.h"
#include "core/TextHelpers.h"
#include "modelling/Model_Checks.h"
#include "platform/MemoryStream.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "plot2d/ZbTextMetrics.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"

#include <cmath>
#include <cstdio>
#include <memory>

namespace {

constexpr TColor Black = 0, White = 0xFFFFFF, No_Background = 0x1FFFFFFF;

// Holds the one stream behind the snapshot functions. The pointer stays null until the first
// Snapshot_Diagram and becomes null again after Free_Snapshot, so null means that no key is
// waiting.
std::unique_ptr<TMemoryStream>& Snapshot()
{
    static std::unique_ptr<TMemoryStream> stream;
    return stream;
}

}  // namespace

// Only a bare name gets the project folder in front. "logo.png" becomes folder plus "logo.png",
// while "art/logo.png", an empty name, or any name when no project is open comes back unchanged.
std::string TPeri2D_Compiler::Project_File(const std::string& Name)
{
    if (Name.empty() || Name.find('/') != std::string::npos || !Project) return Name;
    return Include_Trailing_Separator(Project->Folder()) + Name;
}

// Each call overwrites the previous snapshot, so only the latest key is kept. A null diagram
// leaves the earlier snapshot as it was.
void Snapshot_Diagram(Zb2D_Object* Diagram)
{
    if (!Diagram) return;
    if (!Snapshot()) Snapshot() = std::make_unique<TMemoryStream>();
    Snapshot()->Clear();
    Diagram->SaveToStream(*Snapshot());
    Snapshot()->Seek(0, TSeekOrigin::soBeginning);
}

// Rewinds before loading, so a snapshot can be restored more than once until it is freed. A
// missing or empty stream gives false, and the caller then turns to the file.
bool Restore_Snapshot(Zb2D_Object* Diagram)
{
    if (!Diagram || !Snapshot() || Snapshot()->Size() == 0) return false;
    Snapshot()->Seek(0, TSeekOrigin::soBeginning);
    return Diagram->LoadFromStream(*Snapshot());
}

void Free_Snapshot() { Snapshot().reset(); }

std::string North_Arrow_File(int N)
{
    char number[16];
    // N counts from 0 but the file names from 1: 0 gives "North_01.png" and 11 gives
    // "North_12.png".
    std::snprintf(number, sizeof number, "%02d", N + 1);
    const std::string tables = DNA ? DNA->Vantrel_Tables_Folder : std::string("tables/");
    return Include_Trailing_Separator(tables) + "ClipArt/North_" + number + ".png";
}

TPeri2D_Compiler::TPeri2D_Compiler() { Check_Peripherals_Version(); }

bool TPeri2D_Compiler::On(const std::string& Key) const { return Read_Opt_Bool(Primary, Key, false); }
// A missing number reads as 0, so an item with no width or height setting gets a box of no size.
double TPeri2D_Compiler::Real(const std::string& Key) const { return Read_Opt_Float(Primary, Key, 0.0); }

// Inside the extent the percent runs along the width. Beyond it the overshoot is scaled by H / W,
// which makes it a percent of the height. With X_Min 0, W 200 and H 100, 110 percent first gives
// 220, and the overshoot of 20 shrinks to 10, so the result is 210. W must not be zero, which
// Process checks before any item runs.
double TPeri2D_Compiler::X_Position(double Percent) const
{
    double x = X_Min + Percent / 100 * W;
    if (x > X_Max) x = X_Max + (x - X_Max) * H / W;
    else if (x < X_Min) x = X_Min + (x - X_Min) * H / W;
    return x;
}

// Needs no such correction, since percents beyond 0..100 are already measured in the height.
double TPeri2D_Compiler::Y_Position(double Percent) const { return Y_Min + Percent / 100 * H; }

// Returns false only for a missing diagram or a bad exaggeration. A diagram without extent is
// skipped with a warning and still counts as success.
bool TPeri2D_Compiler::Process(int Command)
{
    if (!Zb2D) return false;
    const bool locmap = Same_Text(Primary, "PERI2D_LOCMAP");
    const bool keys = !locmap;
    // Commands without vertical exaggeration get 1, which leaves the division in Title_Block
    // without effect. For the others a missing setting reads as 0 and is refused just below.
    VE = Command_Uses_Vertical_Exaggeration(Command) ? Read_Opt_Float("PROFILE_OPTIONS", "VERTICAL_EXAGGERATION", 0.0)
                                                     : 1;
    // Written as a negated comparison so that a NaN is refused as well as zero and negative
    // values.
    if (!(VE > 0)) {
        Current_Logger->Add("Error: The peripherals need a vertical exaggeration above zero.");
        return false;
    }
    Zb2D->Update_Header();
    // Taken once, before anything is added, so a legend placed outside the map does not shift the
    // items that follow it.
    Zb2D->GetExtents(X_Min, Y_Min, X_Max, Y_Max);
    W = X_Max - X_Min, H = Y_Max - Y_Min;
    if (!(W >= 1e-6) || !(H >= 1e-6)) {
        Current_Logger->Add("Warning: Annotation skipped - Width or Height of diagram to be annotated is zero.");
        return true;
    }
    if (keys && On("AQUAKEY") && Command_Allows_Aquifer_Key(Command))
        Pattern_Legend("AQUAKEY", lttAquifer, "Aquifer Legend");
    if (On("BLOCK")) Title_Block();
    if (keys && On("COLORKEY") && Command_Allows_Color_Key(Command)) Color_Key(Command);
    if (keys && On("CONSTKEY") && Command_Allows_Constant_Key(Command))
        Pattern_Legend("CONSTKEY", lttWellConst, "Well Construction Legend");
    if (On("IMAGE")) Image();
    if (keys && On("LITHKEY") && Command_Allows_Lith_Key(Command)) Pattern_Legend("LITHKEY", lttLith, "Lithology Legend");
    // For a location map both the switch and the command check are bypassed, here and for the
    // scale bar.
    if ((On("NORTH") && Command_Allows_North_Arrow(Command)) || locmap) North_Arrow();
    if ((On("SCALEBAR") && Command_Allows_Scale_Bar(Command)) || locmap) Scale_Bar();
    if (keys && On("HYDROKEY") && Command_Allows_Strat_Keys(Command))
        Pattern_Legend("HYDROKEY", lttZerezIviri, "ZerezIviriigraphy Legend");
    if (keys && On("STRATKEY") && Command_Allows_Strat_Keys(Command))
        Pattern_Legend("STRATKEY", lttStrat, "Stratigraphy Legend");
    if (keys && On("SYMKEY") && Command_Allows_Symbol_Key(Command)) Symbol_Key();
    if (On("TITLE")) Title();
    // Has to stay last, because it measures the extent again in order to enclose the items drawn
    // above.
    if (On("PERIMETER")) Perimeter();
    return true;
}

void TPeri2D_Compiler::North_Arrow()
{
    const std::string file = North_Arrow_File(Read_Opt_Int(Primary, "NORTH_IMAGE", 0));
    if (!File_Exists(file)) {
        Current_Logger->Add("Error: North arrow file (" + file + ") does not exist.");
        return;
    }
    // The X setting is the left edge and the Y setting the top. With Y_Min 0 and H 100, a NORTH_Y
    // of 95 and a NORTH_H of 10 span 85 to 95. The width is added to the converted left edge, not
    // converted as a position, so it stays a percent of W even outside the map.
    const double left = X_Position(Real("NORTH_X"));
    const double right = left + Real("NORTH_W") / 100 * W;
    const double top = Y_Position(Real("NORTH_Y")), bottom = Y_Position(Real("NORTH_Y") - Real("NORTH_H"));
    TZbObjectFactory::Save_Raster(Zb2D, Zb2D->LayerNumber("North Arrow"), file, left, bottom, right, top);
}

void TPeri2D_Compiler::Image()
{
    const std::string file = Project_File(Read_Opt_Filename(Primary, "IMAGE_FILE", ""));
    if (!File_Exists(file)) {
        Current_Logger->Add("Error: Image file (" + file + ") does not exist.");
        return;
    }
    const double left = X_Position(Real("IMAGE_X"));
    const double top = Y_Position(Real("IMAGE_Y")), bottom = Y_Position(Real("IMAGE_Y") - Real("IMAGE_H"));
    double width = Real("IMAGE_W") / 100 * W;
    // Preserving the aspect replaces IMAGE_W by a width worked out from the pixels: a box 20 high
    // with a picture of 300 by 200 pixels becomes 30 wide. A size that cannot be read, or a pixel
    // height of 0, ends the item before the division.
    if (On("IMAGE_PRESERVE_ASPECT")) {
        std::int32_t pw = 0, ph = 0;
        if (!PCX_Image_Size(file, pw, ph) || ph == 0) return;
        width = (top - bottom) * pw / ph;
    }
    TZbObjectFactory::Save_Raster(Zb2D, Zb2D->LayerNumber("Image"), file, left, bottom, left + width, top,
                                  {.Border = On("IMAGE_BORDER")});
}

void TPeri2D_Compiler::Scale_Bar()
{
    double left = X_Position(Real("SCALEBAR_X"));
    double right = left + Real("SCALEBAR_W") / 100 * W;
    double top = Y_Position(Real("SCALEBAR_Y"));
    double bottom = Y_Position(Real("SCALEBAR_Y") - Real("SCALEBAR_H"));
    // Moves all four sides inwards by a fraction of the box's diagonal, so a long low box loses
    // relatively more height than width. A box of 100 by 10 has a diagonal of about 100.5, and
    // 0.025 takes about 2.5 off each side, half of the height.
    const auto shrink = [&](double f) {
        const double d = f * std::hypot(right - left, top - bottom);
        left += d, right -= d, bottom += d, top -= d;
    };
    shrink(0.001);
    shrink(0.025);
    const double size = (top - bottom) / 4;
    const std::string units = Read_Opt_String(Primary, "SCALEBAR_UNITS", "");
    double tw = 0, th = 0;
    // The caption is measured with a leading space so that the automatic bar can stop short of the
    // box's right side and leave room for the units.
    Text_Width_And_Height(" " + units, "Arial", size, tw, th, 1);
    const bool manual = On("SCALEBAR_OVERRIDE");
    // The manual width is in diagram units, not percent, and is not limited by the box.
    const double end = manual ? left + Real("SCALEBAR_MANUAL_WIDTH") : right - tw;
    const double interval = manual ? Real("SCALEBAR_INTERVAL") : 1;
    if (!(end > left)) {
        Current_Logger->Add("Warning: The scale bar has no room in its box.");
        return;
    }
    const double diagonal = std::hypot(end - left, top - bottom);
    // The bar lies along the top of the shrunken box and its scale runs from 0 to its own length,
    // so the labels read as distances in diagram units.
    TZbObjectFactory::Save_Scalebar(Zb2D, Zb2D->LayerNumber("Scalebar"), left, top, end, top, 0, end - left,
                                    {.Host_Diagonal = diagonal,
                                     .Label_Opaque = true,
                                     .Labels_Right = true,
                                     .Endpoint_Caption = units,
                                     .Char_Size = size,
                                     .Labels_Parallel = true,
                                     .Tick_Size = size,
                                     .Manual_Intervals = manual,
                                     .Tick_Interval = interval,
                                     .Label_Interval = interval,
                                     .Title_Char_Size = size,
                                     .Title_Parallel = true,
                                     .Manual_Decimals = true,
                                     .Tick_Style = 4,
                                     .Opaque_Background = true,
                                     .End_Style = 2,
                                     .Font_Name = "Arial"});
}

void TPeri2D_Compiler::Title()
{
    const double left = X_Position(Real("TITLE_X"));
    const double width = Real("TITLE_W") / 100 * W;
    const double top = Y_Position(Real("TITLE_Y")), bottom = Y_Position(Real("TITLE_Y") - Real("TITLE_H"));
    const double height = top - bottom;
    if (std::fabs(width) < 1e-7 || std::fabs(height) < 1e-7) return;
    const std::string primary = Read_Opt_String(Primary, "TITLE_PRIMARY", "");
    const std::string secondary = Read_Opt_String(Primary, "TITLE_SECONDARY", "");
    const bool border = On("TITLE_BORDER");
    // A second line sends the title through a separate diagram, appended with 10 percent of the
    // box free on each side. The code after this branch handles the single line only.
    if (!secondary.empty()) {
        if (Make_Title_Diagram(width, height, primary, secondary))
            Append_Diagram_In_Box("TEMP_TITLE", "Title", left, bottom, width, height, false, "", 0, border, 0.2, 0.2);
        return;
    }
    const std::int64_t layer = Zb2D->LayerNumber("Title");
    if (border) {
        Rectangle_Type box{};
        box.X_Min = left, box.Y_Min = bottom, box.X_Max = left + width, box.Y_Max = top;
        TZbObjectFactory::Save_Rectangle(Zb2D, layer, LType{psSolid, 1, Black, 0}, box, {.Pattern_Size = 1});
    }
    // The spaces are measured with the text and keep it clear of the box's sides.
    const std::string text = " " + primary + " ";
    double size = height;
    // Starts at the full box height and takes 1 percent off until the text fits both ways. If the
    // measured width follows the size, a text twice too wide needs 69 steps. The limit of 2000
    // ends the search in every case, and the text is then drawn at the last size reached.
    for (int i = 0; i < 2000; ++i) {
        double tw = 0, th = 0;
        Text_Width_And_Height(text, "Arial", size, tw, th, 1);
        if (tw < width && th < height) break;
        size *= 0.99;
    }
    Rectangle_Type r{};
    TZbObjectFactory::Save_Text(Zb2D, layer, left + width / 2, bottom + height / 2, text, r,
                                {.Size = size, .Horz_Align = 1, .Vert_Align = 1, .Background = No_Background});
}

void TPeri2D_Compiler::Symbol_Key()
{
    const double left = X_Position(Real("SYMKEY_X"));
    const double width = Real("SYMKEY_W") / 100 * W;
    const double top = Y_Position(Real("SYMKEY_Y")), bottom = Y_Position(Real("SYMKEY_Y") - Real("SYMKEY_H"));
    Append_Diagram_In_Box("TEMP_SYMBOL_KEY", "Symbol Key", left, bottom, width, top - bottom, true,
                          Read_Opt_String(Primary, "SYMKEY_TITLE", ""), Real("SYMKEY_TITLE_SIZE"), true, 0.1, 0.1);
}

void TPeri2D_Compiler::Perimeter()
{
    Zb2D->Update_Header();
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    Zb2D->GetExtents(x0, y0, x1, y1);
    // The margins are percents of the new extent, added on both sides: a width of 200 with a
    // margin of 5 grows by 10 at each end.
    const double mx = Real("PERIMETER_X_MARGIN") / 100 * (x1 - x0), my = Real("PERIMETER_Y_MARGIN") / 100 * (y1 - y0);
    Rectangle_Type box{};
    box.X_Min = x0 - mx, box.X_Max = x1 + mx, box.Y_Min = y0 - my, box.Y_Max = y1 + my;
    const LType line{psSolid, Read_Opt_Int(Primary, "PERIMETER_THICKNESS", 1),
                     Read_Opt_Color(Primary, "PERIMETER_COLOR", Black), 0};
    TZbObjectFactory::Save_Rectangle(Zb2D, Zb2D->LayerNumber("Perimeter"), line, box, {.Pattern_Size = 1});
}

// Merges a stored diagram into a box of this one. A symbol key is taken from the snapshot first
// and from its file otherwise; other names have only the file.
void TPeri2D_Compiler::Append_Diagram_In_Box(const std::string& Name, const std::string& Layer, double Left,
                                             double Bottom, double Width, double Height, bool Draw_Title,
                                             const std::string& Title_Text, double Title_Size, bool Border,
                                             double X_Margin, double Y_Margin)
{
    const std::string file = Project_File(Name + ".Vn2D");
    const bool symbol_key = Name == "TEMP_SYMBOL_KEY";
    // Both spellings of the extension are tried, since they are different files where the file
    // system is case-sensitive.
    const bool file_there = File_Exists(file) || File_Exists(Project_File(Name + ".Vn2d"));
    const std::string existing = File_Exists(file) ? file : Project_File(Name + ".Vn2d");
    if (!symbol_key && !file_there) {
        Current_Logger->Add("Warning: Peripheral appendage diagram does not exist: " + file);
        return;
    }
    if (symbol_key && !Snapshot() && !file_there) {
        Current_Logger->Add("Warning: Temporary symbol-key appendage diagram does not exist: " + file);
        return;
    }
    const std::int64_t layer = Zb2D->LayerNumber(Layer);
    if (Draw_Title) {
        // The title size is a percent of the box width, and the text goes above the box: a width
        // of 50 and a size of 10 give text 5 high, anchored 2.5 over the top edge.
        const double size = Title_Size * 0.01 * Width;
        Rectangle_Type r{};
        TZbObjectFactory::Save_Text(Zb2D, layer, Left + Width / 2, Bottom + Height + size / 2, Title_Text, r,
                                    {.Size = size, .Horz_Align = 1, .Vert_Align = 2, .Background = No_Background});
    }
    double left = Left, bottom = Bottom, width = Width, height = Height;
    if (Border) {
        Rectangle_Type box{};
        box.X_Min = Left, box.Y_Min = Bottom, box.X_Max = Left + Width, box.Y_Max = Bottom + Height;
        TZbObjectFactory::Save_Rectangle(Zb2D, layer, LType{psSolid, 1, Black, 0}, box,
                                         {.Fill = true, .Pattern_Size = 1});
        // The margins are totals shared by two sides: a width of 100 with 0.2 leaves 80, starting
        // 10 in. They apply only to a bordered box.
        width = Width * (1 - X_Margin), height = Height * (1 - Y_Margin);
        left = Left + (Width - width) / 2, bottom = Bottom + (Height - height) / 2;
    }
    Zb2D_Object temp(zbUnknown);
    bool from_snapshot = false, loaded = false;
    if (symbol_key) from_snapshot = loaded = Restore_Snapshot(&temp);
    // Also reached when a snapshot exists but fails to load.
    if (!loaded) loaded = Load_Diagram_Logged(&temp, existing, "perimeter appendage diagram", nullptr);
    if (loaded) {
        Rectangle_Type box{};
        box.X_Min = left, box.Y_Min = bottom, box.X_Max = left + width, box.Y_Max = bottom + height;
        temp.Rescale(box);
        Zb2D->Append(temp);
    }
    // A restored snapshot is used up here, so it is not appended to a later diagram. Otherwise the
    // temporary file is deleted, even if it could not be loaded.
    if (from_snapshot) Free_Snapshot();
    else if (file_there) Delete_File_If_Present(existing, "temporary appended diagram file");
}
