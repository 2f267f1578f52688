/*
 * Draws small diagrams across a map, each showing how several elements share the total at that
 * spot. The constructor reads the options of a command, Initialize_Element fills the element
 * slots, and Process_Grids, once grids are attached to the slots, samples them and calls
 * Plot_Diagram for each centre with a positive total. The slots are the shared state: sampling
 * leaves each share in Percent, Plot_Diagram derives angles and radii for the wedge types, and the
 * plotting methods read them back. Process_Grids releases the grids however it ends, so another
 * run needs them attached again.
 */
#include "compilers/common/MultiMap_Compiler.h"

#include "compilers/common/Peri2D_Compiler.h"
#include "core/Conversions.h"
#include "core/Geometry.h"
#include "gridding/VN_Grid.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Shares and lengths below this count as zero, which also protects the divisions by a total or a
// largest length.
constexpr double Tiny = 1e-7;
constexpr TColor White = 16777215, Black = 0, No_Color = 536870911;

// Starts from Default_LType so that fields not set here keep their defaults.
LType Solid_Line(TColor Color, std::int32_t Width)
{
    LType line = Default_LType;
    line.Style = psSolid;
    line.Width = Width;
    line.Color = Color;
    line.WavAmp = 0;
    return line;
}

LType Pattern_Line(const Pattern_Rec& Pattern) { return Solid_Line(Pattern.Foreground, Pattern.Thickness); }

// Takes one byte out of a colour: shift 0 is red, 8 green and 16 blue, so 0x0080FF with shift 8
// gives 128.
int Channel(TColor Color, int Shift) { return static_cast<int>((static_cast<std::uint32_t>(Color) >> Shift) & 0xFF); }

}  // namespace

// An unknown command has no section, and the options then keep the values they were declared with.
// For a known one, a missing DIAGRAM_RADII reads as 0, which Process_Grids refuses, so that option
// has to be present.
TMultiMap_Compiler::TMultiMap_Compiler(std::uint32_t aCommand) : Command(aCommand)
{
    const std::string S = Section_Of(aCommand);
    if (S.empty()) return;
    Diagram_Type = Read_Opt_Int(S, "DIAGRAM_TYPE", 0);
    Diagram_Radii = Read_Opt_Int(S, "DIAGRAM_RADII", 0);
    Normalize = Read_Opt_Bool(S, "NORMALIZE", false);
    Patterns = Read_Opt_Bool(S, "PATTERNS", false);
    Borders = Read_Opt_Bool(S, "BORDERS", false);
    Label_Wedges = Read_Opt_Bool(S, "LABEL_WEDGES", false);
    Include_ID = Read_Opt_Bool(S, "INCLUDE_ID", false);
    Include_Thickness = Read_Opt_Bool(S, "INCLUDE_THICKNESS", false);
    Include_Volume = Read_Opt_Bool(S, "INCLUDE_VOLUME", false);
    Font_Scaler = Read_Opt_Float(S, "FONT_SIZE", 0);
    Thickness_Decimals = Read_Opt_Int(S, "THICKNESS_DECIMALS", 0);
    Thickness_Suffix = Read_Opt_String(S, "THICKNESS_SUFFIX", "");
    Volume_Multiplier = Read_Opt_Float(S, "MULTIPLIER", 0);
    Volume_Decimals = Read_Opt_Int(S, "VOLUME_DECIMALS", 0);
    Volume_Suffix = Read_Opt_String(S, "VOLUME_SUFFIX", "");
}

TMultiMap_Compiler::~TMultiMap_Compiler() = default;

std::string TMultiMap_Compiler::Section_Of(std::uint32_t aCommand)
{
    switch (aCommand) {
    case 443: return "LITH_MULTIMAP";
    case 972: return "GRID_MULTIMAP";
    case 1009: return "SOLID_MULTIMAP";
    default: return "";
    }
}

// Slots count from 1 and Elements is the next free one, so the number in use is one less. The
// clamp keeps the answer at 0 or more and leaves out the spare slot at index Max_Elements.
int TMultiMap_Compiler::In_Use() const { return std::clamp(Elements - 1, 0, Max_Elements - 1); }

void TMultiMap_Compiler::Initialize_Element(const std::string& Title, const Pattern_Rec& Pattern,
                                            const std::string& File_Name)
{
    // The lower bound makes the first element land in slot 1 even if Elements is still 0. Index
    // Max_Elements must exist in the array: it takes each element that no longer fits, and In_Use
    // never counts it.
    const int slot = std::clamp(Elements, 1, Max_Elements);
    if (slot == Max_Elements && !fOverflow_Warned) {
        fOverflow_Warned = true;
        Current_Logger->Add("Warning: Maximum multivariate elements (" + std::to_string(Max_Elements - 1) +
                            ") exceeded; \"" + Title + "\" and any later elements are left out.");
    }
    TElement& e = Element[static_cast<std::size_t>(slot)];
    e.Title = Title;
    e.Pattern = Pattern;
    e.File_Name = File_Name;
    // Once the spare slot is reached Elements stops growing, so each further element overwrites
    // the last surplus one, and the flag limits the warning to one.
    if (slot < Max_Elements) Elements = slot + 1;
}

// Answers false for a bad radius or a user abort. Without a grid in slot 1 no diagram is drawn,
// yet the run still counts as completed and may produce the symbol key.
bool TMultiMap_Compiler::Process_Grids()
{
    const int n = In_Use();
    auto free_grids = [this] {
        for (TElement& e : Element) e.Grid.reset();
    };
    // The radius is also the step of both sampling loops, so 0 would keep them from advancing.
    if (Diagram_Radii < 1) {
        Current_Logger->Add("Error: DIAGRAM_RADII must be at least 1 (it is " + std::to_string(Diagram_Radii) + ").");
        free_grids();
        return false;
    }
    Devavu_Say("Generating multivariate map ...");
    if (Zb2D)
        for (int i = 1; i <= n; ++i) {
            TElement& e = Element[static_cast<std::size_t>(i)];
            // Looked up by title before any drawing, because the plotting methods put each element
            // on the layer stored here.
            e.Layer_Number = Zb2D->LayerNumber(e.Title);
        }
    bool completed = true;
    // Command 443 takes no samples here; for it only the layer numbers and the symbol key are
    // handled.
    if (Command != 443 && n > 0 && Element[1].Grid) {
        for (int i = 1; i <= n; ++i)
            if (Normalize && Element[static_cast<std::size_t>(i)].Grid)
                Element[static_cast<std::size_t>(i)].Grid->Normalize(0, 1);
        // The first grid sets the centres and their map coordinates. The others are read at the
        // same node indices, so a centre means the same place in each only if the grids share
        // origin and spacing; differing node counts are handled by the limits below.
        const TVN_Grid& first = *Element[1].Grid;
        const int r = Diagram_Radii;
        // Centres lie r nodes apart and each takes in nodes up to r away, so neighbouring circles
        // overlap. With r = 2 the test keeps 13 of the 25 nodes in the square; near an edge the
        // square is cut to the grid.
        const double r2 = static_cast<double>(r) * r;
        for (int x = 0; x < first.X_Nodes && completed; x += r) {
            for (int y = 0; y < first.Y_Nodes; y += r) {
                double total = 0;
                for (int k = 1; k <= n; ++k) {
                    TElement& e = Element[static_cast<std::size_t>(k)];
                    // Cleared before the grid test, so an element without a grid gets a share of 0
                    // rather than keeping the sum of the previous centre.
                    e.Sum = 0;
                    if (!e.Grid) continue;
                    const TVN_Grid& g = *e.Grid;
                    // Nodes outside the square of side 2r are never within r.
                    for (int i = std::max(0, x - r); i <= std::min(g.X_Nodes - 1, x + r); ++i)
                        for (int j = std::max(0, y - r); j <= std::min(g.Y_Nodes - 1, y + r); ++j) {
                            const double dx = i - x, dy = j - y;
                            if (dx * dx + dy * dy <= r2) e.Sum += g.Node(i, j);
                        }
                    total += e.Sum;
                }
                // Written as a negation so that a NaN total is skipped too, along with zero and
                // negative ones.
                if (!(total > 0)) continue;
                for (int k = 1; k <= n; ++k) {
                    TElement& e = Element[static_cast<std::size_t>(k)];
                    // Percent is a fraction of 1, not of 100: sums of 30 and 10 give 0.75 and
                    // 0.25.
                    e.Percent = std::fabs(total) < Tiny ? 0 : e.Sum / total;
                }
                Plot_Diagram(first.X_Global(x), first.Y_Global(y));
            }
            Devavu_Percent(x, first.X_Nodes);
            // An abort is noticed after a full column of centres. Diagrams already saved stay in
            // the plot, but the symbol key is left out.
            if (Current_Logger->GetAborted()) completed = false;
        }
    }
    // Must follow the sampling block, since first and g refer to these grids.
    free_grids();
    if (!completed) return false;
    if (Read_Opt_Bool("PERI2D", "SYMKEY", false)) Plot_Symbol_Key();
    return true;
}

// Expects Percent to be set in all slots in use. Leaving early with no elements also protects the
// divisions by n here and in the methods it calls; an unknown Diagram_Type draws nothing.
void TMultiMap_Compiler::Plot_Diagram(double X_Midpoint, double Y_Midpoint)
{
    const int n = In_Use();
    if (n < 1 || !Zb2D) return;
    const double R = Max_Radius;
    switch (Diagram_Type) {
    case 0: {
        // Equal radii with angles in proportion to the share, each wedge starting where the last
        // one ended: 0.75 and 0.25 give 0 to 270 and 270 to 360.
        double azimuth = 0;
        for (int i = 1; i <= n; ++i) {
            TElement& e = Element[static_cast<std::size_t>(i)];
            e.Min_Azimuth = azimuth;
            azimuth += e.Percent * 360;
            e.Max_Azimuth = azimuth;
            e.Radius = R;
        }
        Plot_Wedges(X_Midpoint, Y_Midpoint);
        break;
    }
    case 1: {
        // Equal angles, with the share shown by the radius.
        const double sector = 360.0 / n;
        double largest = 0;
        for (int i = 1; i <= n; ++i) {
            TElement& e = Element[static_cast<std::size_t>(i)];
            e.Min_Azimuth = (i - 1) * sector;
            e.Max_Azimuth = i * sector;
            e.Radius = R * e.Percent;
            largest = std::max(largest, e.Radius);
        }
        if (largest < Tiny) return;
        // Stretches the wedges so that the largest reaches full size: with R = 100, shares of 0.5
        // and 0.25 first give 50 and 25, then 100 and 50. Diagrams therefore compare elements
        // within one spot, not amounts between spots.
        for (int i = 1; i <= n; ++i) Element[static_cast<std::size_t>(i)].Radius *= R / largest;
        Plot_Wedges(X_Midpoint, Y_Midpoint);
        break;
    }
    case 2: Plot_Bars(X_Midpoint, Y_Midpoint); break;
    case 3: Plot_Spider(X_Midpoint, Y_Midpoint); break;
    case 4: Plot_Blend(X_Midpoint, Y_Midpoint); break;
    default: break;
    }
}

void TMultiMap_Compiler::Plot_Wedges(double x, double y)
{
    // Label_Wedges alone prints nothing; at least one of the three contents must be chosen as
    // well.
    const bool labels = Label_Wedges && (Include_ID || Include_Thickness || Include_Volume);
    for (int i = 1; i <= In_Use(); ++i) {
        const TElement& e = Element[static_cast<std::size_t>(i)];
        TZbObjectFactory::Save_Wedge(Zb2D, e.Layer_Number, x, y, 0, e.Radius, e.Min_Azimuth, e.Max_Azimuth,
                                     {.Fill = true,
                                      .Fill_Color = e.Pattern.Background,
                                      .Border = Borders,
                                      .Pattern = Patterns,
                                      .Pattern_Number = static_cast<std::int16_t>(e.Pattern.Number),
                                      .Pattern_Style = Pattern_Line(e.Pattern),
                                      .Pattern_Size = e.Pattern.Size});
        // Wedges of one degree or less get no text. They are still drawn, because the wedge is
        // saved before this test.
        if (!labels || !(e.Max_Azimuth - e.Min_Azimuth > 1)) continue;
        std::vector<std::string> lines;
        if (Include_ID) lines.push_back(e.Title);
        if (Include_Thickness) lines.push_back(Float_To_Text(e.Thickness, Thickness_Decimals) + Thickness_Suffix);
        if (Include_Volume)
            lines.push_back(Float_To_Text(e.Volume * Volume_Multiplier, Volume_Decimals) + Volume_Suffix);
        // Font_Scaler is a fraction of the wedge radius, so text shrinks with its wedge; the
        // anchor lies halfway out along the middle azimuth.
        const double h = e.Radius * Font_Scaler;
        double ax = 0, ay = 0;
        Offset_By_Azimuth(x, y, (e.Min_Azimuth + e.Max_Azimuth) / 2, e.Radius / 2, ax, ay);
        // Lines centred on the anchor, one text height apart, the first on top.
        const double top = ay + h * (static_cast<double>(lines.size()) - 1) / 2;
        for (std::size_t k = 0; k < lines.size(); ++k) {
            Rectangle_Type rect{};
            TZbObjectFactory::Save_Text(Zb2D, e.Layer_Number, ax, top - h * static_cast<double>(k), lines[k], rect,
                                        {.Size = h, .Horz_Align = 1, .Vert_Align = 1, .Halo_Color = 0});
        }
    }
}

// Bar heights are the plain shares of the frame height, not stretched to the largest as in the
// wedge and spider types, so a full frame means 100 percent.
void TMultiMap_Compiler::Plot_Bars(double x, double y)
{
    const double R = Max_Radius;
    Rectangle_Type frame{};
    frame.X_Min = x - 0.95 * R;
    frame.Y_Min = y - R;
    frame.X_Max = x + 0.95 * R;
    frame.Y_Max = y + 0.9 * R;
    TZbObjectFactory::Save_Rectangle(Zb2D, 0, Default_LType, frame);
    const int n = In_Use();
    // With R = 100 the frame is 190 wide and 190 high; four elements get 47.5 each, and a share of
    // 0.5 rises 95.
    const double width = (frame.X_Max - frame.X_Min) / n, height = frame.Y_Max - frame.Y_Min;
    for (int i = 1; i <= n; ++i) {
        const TElement& e = Element[static_cast<std::size_t>(i)];
        // A bar without height would still leave its outline as a line on the frame's base. Its
        // place stays empty, since positions follow i.
        if (std::fabs(e.Percent) < Tiny) continue;
        Rectangle_Type bar{};
        bar.X_Min = frame.X_Min + (i - 1) * width;
        bar.X_Max = bar.X_Min + width;
        bar.Y_Min = frame.Y_Min;
        bar.Y_Max = frame.Y_Min + height * e.Percent;
        TZbObjectFactory::Save_Rectangle(Zb2D, e.Layer_Number, Solid_Line(Borders ? Black : White, 1), bar,
                                         {.Fill = true,
                                          .Fill_Color = e.Pattern.Background,
                                          .Pattern = Patterns,
                                          .Pattern_Number = e.Pattern.Number,
                                          .Pattern_Style = Pattern_Line(e.Pattern),
                                          .Pattern_Size = e.Pattern.Size});
    }
}

// Gives each element a spoke at an equal angle and a four-cornered patch around it. The circle is
// saved first and remains even when no share is large enough to draw.
void TMultiMap_Compiler::Plot_Spider(double x, double y)
{
    const double R = Max_Radius;
    const int n = In_Use();
    TZbObjectFactory::Save_Circle(Zb2D, 0, x, y, R, {.Border = true});
    const double sector = 360.0 / n;
    // One entry more than n, so that spokes use the same numbering from 1 as the slots.
    std::vector<double> spoke(static_cast<std::size_t>(n) + 1, 0);
    double largest = 0;
    for (int i = 1; i <= n; ++i) {
        spoke[static_cast<std::size_t>(i)] = R * Element[static_cast<std::size_t>(i)].Percent;
        largest = std::max(largest, spoke[static_cast<std::size_t>(i)]);
    }
    if (largest < Tiny) return;
    // Stretches the longest spoke to the circle, just as the second wedge type does with its
    // radii.
    for (double& s : spoke) s *= R / largest;
    auto tip = [&](int i) {
        const TElement& e = Element[static_cast<std::size_t>(i)];
        // A neighbour without a share has no tip of its own, so half the radius stands in for it.
        // This keeps the patch beside it from collapsing to a thin sliver.
        const double length = std::fabs(e.Percent) < Tiny ? R / 2 : spoke[static_cast<std::size_t>(i)];
        xy_type p{};
        Offset_By_Azimuth(x, y, (i - 1) * sector, length, p.X, p.Y);
        return p;
    };
    auto middle = [](const xy_type& a, const xy_type& b) { return xy_type{(a.X + b.X) / 2, (a.Y + b.Y) / 2}; };
    for (int i = 1; i <= n; ++i) {
        if (!(spoke[static_cast<std::size_t>(i)] > Tiny)) continue;
        const TElement& e = Element[static_cast<std::size_t>(i)];
        xy_type own{};
        Offset_By_Azimuth(x, y, (i - 1) * sector, spoke[static_cast<std::size_t>(i)], own.X, own.Y);
        // Neighbours wrap round, so with four elements the first one lies between the fourth and
        // the second.
        const xy_type previous = tip(i == 1 ? n : i - 1), next = tip(i == n ? 1 : i + 1);
        // The outline runs from the centre over the midpoint towards the previous tip, the own tip
        // and the midpoint towards the next, so adjoining patches with shares meet at a common
        // corner. Save_Polyfill gets no points as arguments; they travel through XyList, so
        // nothing else may be added in between.
        Zb2D->XyList.Add({x, y});
        Zb2D->XyList.Add(middle(previous, own));
        Zb2D->XyList.Add(own);
        Zb2D->XyList.Add(middle(own, next));
        TZbObjectFactory::Save_Polyfill(Zb2D, e.Layer_Number,
                                        {.Fill = true,
                                         .Fill_Color = e.Pattern.Background,
                                         .Border = Borders,
                                         .Pattern = Patterns,
                                         .Pattern_Number = static_cast<std::int16_t>(e.Pattern.Number),
                                         .Pattern_Style = Pattern_Line(e.Pattern),
                                         .Pattern_Size = e.Pattern.Size});
    }
}

// Fills a square with the mean of the background colours, weighted by share, and with Patterns on
// lays the pattern of the largest share over it.
void TMultiMap_Compiler::Plot_Blend(double x, double y)
{
    const double R = Max_Radius;
    double red = 0, green = 0, blue = 0;
    int strongest = 0;
    for (int i = 1; i <= In_Use(); ++i) {
        const TElement& e = Element[static_cast<std::size_t>(i)];
        // The strict comparison keeps the lower slot on a tie, and the test for 0 lets the first
        // element in.
        if (strongest == 0 || e.Percent > Element[static_cast<std::size_t>(strongest)].Percent) strongest = i;
        if (std::fabs(e.Percent) < Tiny) continue;
        red += e.Percent * Channel(e.Pattern.Background, 0);
        green += e.Percent * Channel(e.Pattern.Background, 8);
        blue += e.Percent * Channel(e.Pattern.Background, 16);
    }
    // Rounds and limits a channel to one byte so that it cannot spill into its neighbour. With
    // 0.75 of pure red and 0.25 of pure blue, 191.25 and 63.75 become 191 and 64, and the blend is
    // 0x4000BF.
    auto byte = [](double v) { return static_cast<TColor>(std::clamp(static_cast<int>(std::lround(v)), 0, 255)); };
    const TColor blend = byte(red) | (byte(green) << 8) | (byte(blue) << 16);
    Rectangle_Type square{};
    square.X_Min = x - R;
    square.Y_Min = y - R;
    square.X_Max = x + R;
    square.Y_Max = y + R;
    TZbObjectFactory::Save_Rectangle(Zb2D, 0, Solid_Line(blend, 1), square, {.Fill = true, .Fill_Color = blend});
    if (!Patterns || strongest == 0) return;
    const TElement& e = Element[static_cast<std::size_t>(strongest)];
    LType outline = Default_LType;
    if (Borders) {
        outline.Color = No_Color;
        outline.Style = psClear;
    }
    // Saved after the blend and without a fill, so the mixed colour shows between the pattern's
    // lines.
    TZbObjectFactory::Save_Rectangle(Zb2D, e.Layer_Number, outline, square,
                                     {.Pattern = true,
                                      .Pattern_Number = e.Pattern.Number,
                                      .Pattern_Style = Pattern_Line(e.Pattern),
                                      .Pattern_Size = e.Pattern.Size});
}

// Builds the key in a diagram of its own, so the map in Zb2D is not touched. The object is local
// and ends with this method, after Snapshot_Diagram has been given it.
void TMultiMap_Compiler::Plot_Symbol_Key()
{
    Zb2D_Object key(zbChart);
    key.SetFileName("TEMP_SYMBOL_KEY");
    for (int i = 1; i <= In_Use(); ++i) {
        const TElement& e = Element[static_cast<std::size_t>(i)];
        Rectangle_Type swatch{};
        swatch.X_Min = 0;
        swatch.X_Max = 15;
        // Swatches 10 high go downwards at intervals of 12: the first spans 0 to 10, the second
        // -12 to -2, which leaves a gap of 2. The title is placed 2 to the right of the swatch, at
        // half its height.
        swatch.Y_Min = -12.0 * (i - 1);
        swatch.Y_Max = swatch.Y_Min + 10;
        TZbObjectFactory::Save_Rectangle(&key, 0, Default_LType, swatch,
                                         {.Fill = true,
                                          .Fill_Color = e.Pattern.Background,
                                          .Pattern = Patterns,
                                          .Pattern_Number = e.Pattern.Number,
                                          .Pattern_Style = Pattern_Line(e.Pattern),
                                          .Pattern_Size = e.Pattern.Size});
        Rectangle_Type rect{};
        TZbObjectFactory::Save_Text(&key, 0, 17, swatch.Y_Min + 5, e.Title, rect,
                                    {.Size = 7.5, .Vert_Align = 1, .Halo_Color = 0});
    }
    Snapshot_Diagram(&key);
}
