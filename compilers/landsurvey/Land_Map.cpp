/*
 * Draws the land survey grid, section by section and township by township, either into the 2D plot
 * in project coordinates or, for command 402, into a KML map in degrees. Process reads the
 * options, prepares the converter, sets the extent and clip rectangle, opens the survey files and
 * starts the walk. During the walk a visitor picks the records and hands each one back to the map
 * through the shared Quill pointer, from which the plotting methods take outline and names. The
 * degree window ll_rect selects records, while the Clipper trims outlines in the units of the
 * output. Those members are set up anew for each run, so the plotting methods work only while a
 * walk is in progress.
 */
#include "compilers/landsurvey/Land_Map.h"

#include "coords/ConverterTransforms.h"
#include "coords/QuillGrid.h"
#include "compilers/common/KmlWriter.h"
#include "compilers/common/Infrastructure_Compiler.h"
#include "core/Conversions.h"
#include "plot2d/Clip_VNZ.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <cmath>
#include <cstdio>

namespace {

const char* const Map_Section = "LAND_MAP";
// Both box limits are in square degrees and apply to the bounding box of an outline, not to the
// outline itself. This one equals a box of about 0.0258 by 0.0258 degrees, the next about 1.215 by
// 1.215.
constexpr double Section_Box_Limit = 6.672e-4;
constexpr double Township_Box_Limit = 1.4753113044;
constexpr double Label_Area_Ratio = 0.6;
constexpr double Acres_Per_Square_Metre = 2.47e-4;
constexpr int Program_UTM_Datum = 22;

// Sums the cross products round the ring, with the last point joined back to the first, so callers
// pass open outlines. The absolute value makes the direction of travel irrelevant, and fewer than
// three points give 0. The square (0,0), (2,0), (2,2), (0,2) sums to 8 and returns 4. A first of 1
// skips the unused leading slot of a TPoints array.
double Shoelace(const TXYArray& p, std::size_t first = 0)
{
    double s = 0;
    const std::size_t n = p.size();
    for (std::size_t i = first; i < n; ++i) {
        const xy_type& a = p[i];
        const xy_type& b = p[i + 1 < n ? i + 1 : first];
        s += a.X * b.Y - b.X * a.Y;
    }
    return std::fabs(s) / 2;
}

// Copies the outline out of the current record's stream, in degrees, so Load_Section_Stream must
// have run for that record.
TXYArray Outline_Points(TQuillObj& Quill)
{
    TXYArray points;
    const std::int32_t n = Quill.SectionStream.Population();
    // A negative count would turn into a huge size when cast, so it is raised to 0; the loop then
    // adds nothing.
    points.reserve(static_cast<std::size_t>(std::max(n, 0)));
    for (std::int32_t i = 0; i < n; ++i) points.push_back(Quill.SectionStream.Load(i));
    return points;
}

// Selects by place: a meridian by its stored box, a section by the box of its outline, each tested
// against ll_rect. The township step only counts progress and looks for an abort.
class TLandMapVisitor : public TQuillVisitor {
public:
    explicit TLandMapVisitor(TLand_Map& Map) : map(Map) {}
    bool CorrectMeridian(TQuillObj& Quill) override
    {
        if (Current_Logger) Current_Logger->Add("Meridian = " + std::to_string(Quill.meridian_rec.meridian));
        const meridian_type& m = Quill.meridian_rec;
        return Boxes_Overlap({{{m.x_min, m.y_min, m.x_max, m.y_max}}}, map.ll_rect);
    }
    bool CorrectTownship(TQuillObj& Quill) override
    {
        TestAborted();
        const meridian_type& m = Quill.meridian_rec;
        // The total is the inclusive span from start to stop, held to at least 1 so that an empty
        // span gives no zero or negative total.
        if (Current_Logger) Current_Logger->Percent(map.township_counter, std::max(1, m.stop - m.start + 1));
        ++map.township_counter;
        return true;
    }
    bool CorrectSection(TQuillObj& Quill) override
    {
        TestAborted();
        // Section number 0 marks the outline of a whole township. In the section pass number 12
        // goes on and 0 is refused; in the township pass it is the other way round.
        if ((Quill.section_rec.section != 0) != map.PlottingSections) return false;
        // The stream has to be loaded before the box test below, and ProcessSection relies on it
        // still being loaded.
        Quill.Load_Section_Stream();
        return Quill.SectionStream.Population() > 0 && Boxes_Overlap(Outline_Box(Quill), map.ll_rect);
    }
    bool ProcessSection(TQuillObj& Quill) override
    {
        if (map.PlottingSections) {
            // Plot_Section takes the acreage from the map rather than as an argument, so it must
            // be set before that call.
            if (map.include_section_acreages) map.acreage = map.Outline_Acreage();
            map.Plot_Section(Quill.section_rec.section);
        } else {
            map.Plot_Township();
        }
        return false;
    }
    std::string ClassName() const override { return "TLandMapVisitor"; }

    static Rectangle_Type Outline_Box(TQuillObj& Quill)
    {
        // Starts inside out, so the first point sets all four sides. An outline without points
        // stays inside out and overlaps no ordinary window.
        Rectangle_Type r{{{1e300, 1e300, -1e300, -1e300}}};
        for (const xy_type& p : Outline_Points(Quill)) {
            r.X_Min = std::min(r.X_Min, p.X), r.X_Max = std::max(r.X_Max, p.X);
            r.Y_Min = std::min(r.Y_Min, p.Y), r.Y_Max = std::max(r.Y_Max, p.Y);
        }
        return r;
    }

protected:
    TLand_Map& map;
};

// Selects by survey name instead of by place: one meridian number and inclusive township and range
// bounds. The window ll_rect plays no part in this choice.
class TLandMapMinMaxVisitor : public TLandMapVisitor {
public:
    using TLandMapVisitor::TLandMapVisitor;
    bool CorrectMeridian(TQuillObj& Quill) override
    {
        if (Current_Logger) Current_Logger->Add("Meridian = " + std::to_string(Quill.meridian_rec.meridian));
        return Quill.meridian_rec.meridian == map.meridian;
    }
    bool CorrectTownship(TQuillObj& Quill) override
    {
        // The base method is called for its progress count and abort check.
        if (!TLandMapVisitor::CorrectTownship(Quill)) return false;
        const double t = Quill.township_rec.township;
        // Records hold township and range in tenths, so a bound of 12.5 is compared as 125.
        // Rounding removes the small floating-point error of the multiplication, which could
        // otherwise shut out a record lying exactly on a bound.
        return t >= std::round(map.min_township * 10) && t <= std::round(map.max_township * 10);
    }
    bool CorrectRange(TQuillObj& Quill) override
    {
        const double r = Quill.range_rec.range;
        return r >= std::round(map.min_range * 10) && r <= std::round(map.max_range * 10);
    }
    bool CorrectSection(TQuillObj& Quill) override
    {
        // Unlike the base method this loads no outline, which leaves that to ProcessSection.
        return (Quill.section_rec.section != 0) == map.PlottingSections;
    }
    bool ProcessSection(TQuillObj& Quill) override
    {
        // The base ProcessSection expects a loaded stream, and no earlier step of this visitor has
        // loaded it.
        Quill.Load_Section_Stream();
        if (Quill.SectionStream.Population() == 0) return false;
        return TLandMapVisitor::ProcessSection(Quill);
    }
    std::string ClassName() const override { return "TLandMapMinMaxVisitor"; }
};

}  // namespace

// Boxes that merely share an edge or a corner count as overlapping, so records on the rim of the
// window are kept.
bool Boxes_Overlap(const Rectangle_Type& A, const Rectangle_Type& B)
{
    return A.X_Min <= B.X_Max && B.X_Min <= A.X_Max && A.Y_Min <= B.Y_Max && B.Y_Min <= A.Y_Max;
}

// The length of one mile in the project's XY units, in degrees, feet or metres. Custom XY units
// carry no length of their own here, so the Z unit decides between metres and feet.
double Label_Mile_Factor(const TUnitz& Unitz)
{
    switch (Unitz.XY_Units) {
    case XY_DD: return 0.014538;
    case XY_LCS_Feet:
    case XY_SPC_Feet:
    case XY_UTM_Feet: return 5280;
    case XY_Custom: return Unitz.Z_Units == Linear_Meters ? 1609.344 : 5280;
    default: return 1609.344;
    }
}

TLand_Map::TLand_Map() = default;

// Fills the same fields as Read_Options, but from the KML group, where borders have a colour and
// width instead of a line style and the verbose keys lack the PLOT_ prefix. Label backgrounds are
// set outright, so values from an earlier plot run cannot linger.
void TLand_Map::Read_KML_Options()
{
    const char* s = "GE_PLS_MAP";
    plot_township_borders = Read_Opt_Bool(s, "PLOT_TOWNSHIP_BORDERS", false);
    township_border_ge_color = Read_Opt_Color(s, "TOWNSHIP_BORDER_COLOR", 0);
    township_border_ge_width = Read_Opt_Float(s, "TOWNSHIP_BORDER_THICKNESS", 0);
    township_fill = Read_Opt_Bool(s, "FILL_TOWNSHIPS", false);
    township_fixed_color = Read_Opt_Bool(s, "TOWNSHIP_FIXED_COLOR", false);
    township_fill_color = Read_Opt_Color(s, "TOWNSHIP_FILL_COLOR", 0);
    township_fill_opacity = Read_Opt_Int(s, "TOWNSHIP_FILL_OPACITY", 0);
    plot_township_labels = Read_Opt_Bool(s, "PLOT_TOWNSHIP_LABELS", false);
    decimal_fractions = Read_Opt_Bool(s, "DECIMAL_FRACTIONS", false);
    verbose_township_labels = Read_Opt_Bool(s, "VERBOSE_TOWNSHIP_LABELS", false);
    township_label_color = Read_Opt_Color(s, "TOWNSHIP_LABEL_COLOR", 0);
    township_label_size = Read_Opt_Float(s, "TOWNSHIP_LABEL_SIZE", 0);
    township_label_bg = false;
    township_label_bg_color = 0xFFFFFF;
    plot_section_borders = Read_Opt_Bool(s, "PLOT_SECTION_BORDERS", false);
    section_border_ge_color = Read_Opt_Color(s, "SECTION_BORDER_COLOR", 0);
    section_border_ge_width = Read_Opt_Float(s, "SECTION_BORDER_THICKNESS", 0);
    section_fill = Read_Opt_Bool(s, "FILL_SECTIONS", false);
    section_fixed_color = Read_Opt_Bool(s, "SECTION_FIXED_COLOR", false);
    section_fill_color = Read_Opt_Color(s, "SECTION_FILL_COLOR", 0);
    section_fill_opacity = Read_Opt_Int(s, "SECTION_FILL_OPACITY", 0);
    plot_section_labels = Read_Opt_Bool(s, "PLOT_SECTION_LABELS", false);
    verbose_section_labels = Read_Opt_Bool(s, "VERBOSE_SECTION_LABELS", false);
    include_section_acreages = Read_Opt_Bool(s, "PLOT_ACREAGES", false);
    section_label_color = Read_Opt_Color(s, "SECTION_LABEL_COLOR", 0);
    section_label_size = Read_Opt_Float(s, "SECTION_LABEL_SIZE", 0);
    section_label_bg = false;
    section_label_bg_color = 0xFFFFFF;
    wyoming_style_labels = Read_Opt_Bool(s, "WYOMING_STYLE_LABELS", false);
}
TLand_Map::~TLand_Map() = default;

void TLand_Map::Read_Options()
{
    const char* s = Map_Section;
    plot_township_borders = Read_Opt_Bool(s, "PLOT_TOWNSHIP_BORDERS", false);
    township_border_ltype = Read_Opt_LType(s, "TOWNSHIP_LINE_STYLE");
    township_fill = Read_Opt_Bool(s, "FILL_TOWNSHIPS", false);
    township_fixed_color = Read_Opt_Bool(s, "TOWNSHIP_FIXED_COLOR", false);
    township_fill_color = Read_Opt_Color(s, "TOWNSHIP_FILL_COLOR", 0);
    township_fill_opacity = Read_Opt_Int(s, "TOWNSHIP_FILL_OPACITY", 0);
    plot_township_labels = Read_Opt_Bool(s, "PLOT_TOWNSHIP_LABELS", false);
    decimal_fractions = Read_Opt_Bool(s, "DECIMAL_FRACTIONS", false);
    verbose_township_labels = Read_Opt_Bool(s, "PLOT_VERBOSE_TOWNSHIP_LABELS", false);
    township_label_color = Read_Opt_Color(s, "TOWNSHIP_LABEL_COLOR", 0);
    township_label_size = Read_Opt_Float(s, "TOWNSHIP_LABEL_SIZE", 0);
    township_label_bg = Read_Opt_Bool(s, "TOWNSHIP_LABEL_BG", false);
    township_label_bg_color = Read_Opt_Color(s, "TOWNSHIP_LABEL_BG_COLOR", 0);
    plot_section_borders = Read_Opt_Bool(s, "PLOT_SECTION_BORDERS", false);
    section_border_ltype = Read_Opt_LType(s, "SECTION_LINE_STYLE");
    section_fill = Read_Opt_Bool(s, "FILL_SECTIONS", false);
    section_fixed_color = Read_Opt_Bool(s, "SECTION_FIXED_COLOR", false);
    section_fill_color = Read_Opt_Color(s, "SECTION_FILL_COLOR", 0);
    section_fill_opacity = Read_Opt_Int(s, "SECTION_FILL_OPACITY", 0);
    plot_section_labels = Read_Opt_Bool(s, "PLOT_SECTION_LABELS", false);
    verbose_section_labels = Read_Opt_Bool(s, "PLOT_VERBOSE_SECTION_LABELS", false);
    include_section_acreages = Read_Opt_Bool(s, "PLOT_ACREAGES", false);
    section_label_color = Read_Opt_Color(s, "SECTION_LABEL_COLOR", 0);
    section_label_size = Read_Opt_Float(s, "SECTION_LABEL_SIZE", 0);
    section_label_bg = Read_Opt_Bool(s, "SECTION_LABEL_BG", false);
    section_label_bg_color = Read_Opt_Color(s, "SECTION_LABEL_BG_COLOR", 0);
    wyoming_style_labels = Read_Opt_Bool(s, "WYOMING_STYLE_LABELS", false);
}

// Serves both outputs. The window is read as degrees and Set_Extent may replace it; the meridian,
// township and range bounds come from the SPOT group as texts and are turned into signed or plain
// numbers by the converters.
void TLand_Map::Read_Extent_Options()
{
    const char* s = Map_Section;
    extent_method = Read_Opt_Int(s, "EXTENT_METHOD", 0);
    ll_rect.X_Min = Read_Opt_Float(s, "X_MIN", 0);
    ll_rect.Y_Min = Read_Opt_Float(s, "Y_MIN", 0);
    ll_rect.X_Max = Read_Opt_Float(s, "X_MAX", 0);
    ll_rect.Y_Max = Read_Opt_Float(s, "Y_MAX", 0);
    clip = Read_Opt_Bool(s, "CLIP", false);
    meridian = Read_Opt_Int("SPOT", "MERIDIAN", 0);
    min_range = Range_Text_To_Number(Read_Opt_String("SPOT", "MIN_RANGE", ""));
    max_range = Range_Text_To_Number(Read_Opt_String("SPOT", "MAX_RANGE", ""));
    min_township = Township_Text_To_Number(Read_Opt_String("SPOT", "MIN_TOWNSHIP", ""));
    max_township = Township_Text_To_Number(Read_Opt_String("SPOT", "MAX_TOWNSHIP", ""));
}

// The degrees extent and the clip rectangle in project units (538).
bool TLand_Map::Set_Extent()
{
    const double x0 = Project->X.Min, y0 = Project->Y.Min, x1 = Project->X.Max, y1 = Project->Y.Max;
    // Converts the lower-left and upper-right project corners to degrees, giving the window that
    // the visitors compare with the survey boxes.
    auto project_in_degrees = [&] {
        Rectangle_Type r{};
        MC.Convert_To_DD(x0, y0, r.X_Min, r.Y_Min);
        MC.Convert_To_DD(x1, y1, r.X_Max, r.Y_Max);
        return r;
    };
    auto clip_to = [&](double a, double b, double c, double d) {
        Clipper = std::make_unique<TClipVnz>();
        // Corners may arrive in either order, so each side is sorted to keep the clip rectangle
        // from being inside out.
        Clipper->ClipRect.X_Min = std::min(a, c), Clipper->ClipRect.X_Max = std::max(a, c);
        Clipper->ClipRect.Y_Min = std::min(b, d), Clipper->ClipRect.Y_Max = std::max(b, d);
    };
    // KML outlines stay in degrees, so here the clip rectangle is built from the degree window
    // itself.
    if (vnCommand == 402) {
        switch (extent_method) {
        case Extents_Defined_By_Project: ll_rect = project_in_degrees(); break;
        case Extents_Defined_By_LonLat: break;
        case Extents_Defined_By_RTS:
            // Without clipping no Clipper is made and outlines are drawn whole. The window can
            // stay as read because the survey-name visitor does not use it.
            if (!clip) return true;
            ll_rect = project_in_degrees();
            break;
        // For an unknown method Process stops before the survey files are opened and still returns
        // true.
        default: return false;
        }
        clip_to(ll_rect.X_Min, ll_rect.Y_Min, ll_rect.X_Max, ll_rect.Y_Max);
        return true;
    }
    switch (extent_method) {
    case Extents_Defined_By_Project:
        ll_rect = project_in_degrees();
        // The plot needs two rectangles: ll_rect in degrees to select records, and this one in
        // project units because Draw_Outline_2D converts the points before clipping them.
        clip_to(x0, y0, x1, y1);
        return true;
    case Extents_Defined_By_LonLat: {
        // Works on copies, since ll_rect must remain in degrees for the visitors.
        double ax = ll_rect.X_Min, ay = ll_rect.Y_Min, bx = ll_rect.X_Max, by = ll_rect.Y_Max;
        MC.Convert_From_DD(ax, ay);
        MC.Convert_From_DD(bx, by);
        clip_to(ax, ay, bx, by);
        return true;
    }
    case Extents_Defined_By_RTS:
        if (clip) clip_to(x0, y0, x1, y1);
        return true;
    default: return false;
    }
}

// Returns false when there is no project, no plot to draw on, no KML writer or no survey files,
// when the user aborts, or when the KML output fails. Other standard exceptions during the walk
// are logged and leave the result true.
bool TLand_Map::Process(std::int32_t command)
{
    vnCommand = command;
    if ((command != 402 && !Zb2D) || !Project) return false;
    // Set_Extent does not build a clip rectangle on every path, so one left from an earlier run
    // would trim this map.
    Clipper.reset();
    if (command == 402) Read_KML_Options();
    else Read_Options();
    Read_Extent_Options();
    ProjUnitz = Project->OutUnitZ();
    // Must come before Set_Extent, which already converts corners with MC.
    MC.Initialize(ProjUnitz);
    // The fixed seed gives the same random fill colours on each run over the same records with the
    // same options.
    random_colors.seed(1);
    if (command == 402) {
        try {
            GE = std::make_unique<TKML_Writer>(402, nullptr, "PLSS Map");
        } catch (const std::exception& e) {
            if (Current_Logger) Current_Logger->Add(std::string("Error: ") + e.what());
            return false;
        }
    } else {
        const double factor = Label_Mile_Factor(ProjUnitz);
        // Label sizes are given in hundredths of a mile and become project units: 25 in a project
        // in feet is 25 * 5280 / 100 = 1320. KML sizes are left as read.
        township_label_size = township_label_size * factor / 100;
        section_label_size = section_label_size * factor / 100;
        township_border_layer = Zb2D->LayerNumber("RTS Map.Township Borders");
        township_label_layer = Zb2D->LayerNumber("RTS Map.Township Labels");
        section_border_layer = Zb2D->LayerNumber("RTS Map.Section Borders");
        section_label_layer = Zb2D->LayerNumber("RTS Map.Section Labels");
        acreage_label_layer = Zb2D->LayerNumber("RTS Map.Acreage Labels");
    }

    bool result = true;
    try {
        if (!Set_Extent()) return true;
        TQuillObj quill;
        if (!quill.Init(Landgrid_Folder())) throw EPLSSNotFound("Public Land Survey files could not be opened.");
        // Quill points at a local object, so it is cleared both on success and on an exception,
        // before that object goes out of scope. The rethrow lets the handlers below do the
        // logging.
        Quill = &quill;
        try {
            Visit();
        } catch (...) {
            Quill = nullptr;
            throw;
        }
        Quill = nullptr;
    } catch (const EPLSSNotFound& e) {
        if (Current_Logger) Current_Logger->Add(std::string("Error: ") + e.what());
        result = false;
    } catch (const std::exception& e) {
        if (Current_Logger) Current_Logger->Add(e.what());
    }
    Clipper.reset();
    // An aborted run drops the writer before the step that would zip and display a partly written
    // map.
    if (Current_Logger && Current_Logger->Aborted()) {
        GE.reset();
        return false;
    }
    if (GE) {
        if (result) result = GE->Zip_And_Display();
        GE.reset();
    }
    return result;
}

// Makes up to two full walks, sections first and townships second, because the visitors accept
// only one kind of record per walk. A walk is skipped when its borders, fill and labels are all
// off.
void TLand_Map::Visit()
{
    auto walk = [&] {
        township_counter = 0;
        // The RTS extent chooses by survey name; the other two choose by the degree window.
        if (extent_method == Extents_Defined_By_RTS) {
            TLandMapMinMaxVisitor v(*this);
            Quill->Visit_Sections(v);
        } else {
            TLandMapVisitor v(*this);
            Quill->Visit_Sections(v);
        }
    };
    if (plot_section_borders || section_fill || plot_section_labels) {
        if (Current_Logger) Current_Logger->Add("Plotting sections ...");
        PlottingSections = true;
        walk();
    }
    if (plot_township_borders || township_fill || plot_township_labels) {
        if (Current_Logger) Current_Logger->Add("Plotting townships ...");
        PlottingSections = false;
        walk();
    }
}

Rectangle_Type TLand_Map::Outline_Box() const { return TLandMapVisitor::Outline_Box(*Quill); }

// Each call without a fixed colour takes one number from the seeded generator and keeps its low 24
// bits. The colours depend on the order and number of calls, so an added or dropped call shifts
// the colours that follow.
TColor TLand_Map::Fill_Color(bool Fixed, TColor Fixed_Color)
{
    if (Fixed) return Fixed_Color;
    return static_cast<TColor>(random_colors() % 2147483647u) & 0xFFFFFF;
}

std::string TLand_Map::Township_Label_Text()
{
    std::string description;
    return Quill->Township_Name(decimal_fractions, verbose_township_labels, wyoming_style_labels, description);
}

namespace {

// Clips the outline to the clip rectangle: false when fewer than three points are left; the
// label is kept when more than 0.6 of the area is.
bool Clip_Outline(const TClipVnz& Clipper, TXYArray& points, bool& Suppress_Label)
{
    // Set first so that both early returns also suppress the label of an outline that has
    // vanished.
    Suppress_Label = true;
    if (points.size() < 3) return false;
    TPoints in;
    // TPoints counts from 1: an unused entry fills slot 0, which is why the area is taken from
    // index 1 and the result is copied from begin() + 1.
    in.pts.push_back({});
    for (const xy_type& p : points) in.pts.push_back(p);
    in.cnt = static_cast<std::int32_t>(points.size());
    const double whole = Shoelace(in.pts, 1);
    TPoints out;
    if (Clipper.ClipPolygon(in, out) < 3) return false;
    points.assign(out.pts.begin() + 1, out.pts.begin() + 1 + out.cnt);
    // With 70 of 100 area units left the ratio 0.7 keeps the label; exactly 60 does not. An
    // outline of zero area keeps it suppressed and avoids a division by zero.
    if (whole > 0 && Shoelace(points) / whole > Label_Area_Ratio) Suppress_Label = false;
    return true;
}

}  // namespace

// Converts the outline to project units, clips it and passes it to the factory through the plot's
// shared XyList, which is cleared first so that no points of the previous outline remain. Returns
// false, drawing nothing, when clipping leaves less than a polygon.
bool TLand_Map::Draw_Outline_2D(std::int64_t Layer, const LType& Line, bool Fill, TColor Fill_Color, int Opacity,
                                bool& Suppress_Label)
{
    TXYArray points = Outline_Points(*Quill);
    for (xy_type& p : points) MC.Convert_From_DD(p);
    Suppress_Label = false;
    if (Clipper && !Clip_Outline(*Clipper, points, Suppress_Label)) return false;
    Zb2D->XyList.Clear();
    for (const xy_type& p : points) Zb2D->XyList.Add(p);
    TZbObjectFactory::Save_Polyfill(Zb2D, Layer,
                                    {.Fill = Fill,
                                     .Fill_Color = Fill_Color,
                                     .Border = true,
                                     .Border_Style = Line,
                                     .Pattern_Number = 1,
                                     .Pattern_Size = 1.0,
                                     .Opacity = Opacity});
    return true;
}

// The KML counterpart of Draw_Outline_2D: points stay in degrees, as does the clip rectangle, and
// end up in Particles for the polygon call. The X and Y statistics are recomputed once all points
// are in.
bool TLand_Map::Outline_To_Particles(bool& Suppress_Label)
{
    TXYArray points = Outline_Points(*Quill);
    Suppress_Label = false;
    if (Clipper && !Clip_Outline(*Clipper, points, Suppress_Label)) return false;
    Particles.Initialize(XYZ_Particles);
    for (const xy_type& p : points) Particles.Add_XY(-1, p);
    TParticles::RecalcRealStats(Particles.X3);
    TParticles::RecalcRealStats(Particles.Y3);
    return true;
}

void TLand_Map::KML_Item(const std::string& Folder, const std::string& Label, const std::string& Description, double X,
                         double Y, bool Borders, bool Fill, TColor Fill_Color, int Fill_Opacity, TColor& Border_Color,
                         double Border_Width, bool Labels, TColor Label_Color, double Label_Size)
{
    bool suppress = false;
    // Without borders and fill the item is its label alone: no polygon of its own.
    const bool outline = Borders || Fill;
    // Clipping comes before the folder is opened, so an outline that is clipped away leaves no
    // empty folder behind.
    if (outline && !Outline_To_Particles(suppress)) return;
    GE->Start_Folder(Folder);
    if (Labels) {
        GE->Say("<Placemark>");
        GE->set_name(Label);
        GE->set_description(Description);
        GE->Say("<Style>");
        GE->set_balloon_style(0xFFFFFF, 0, 3);
        GE->set_label_style(Label_Color, 100, Label_Size);
        GE->set_icon_style(false, 0xFFFFFF, 100, 0, 0, 0);
        GE->Say("</Style>");
        GE->set_point(false, 0, X, Y, 0);
        GE->Say("</Placemark>");
    }
    // Gives a fill without borders an edge of its own colour. Border_Color refers to the caller's
    // variable, here the map's border colour field, so the field is overwritten until the options
    // are read again.
    if (!Borders) Border_Color = Fill_Color;
    if (outline)
        GE->polygon(Label, Particles, true, Border_Color, 100, Border_Width, Fill, Fill_Color, Fill_Opacity, 0, false, true,
                    Description, 1);
    GE->Close_Folder();
}

void TLand_Map::Plot_Section(std::int32_t Number)
{
    const Rectangle_Type box = Outline_Box();
    // Drops outlines too large to be a section: a box of 0.016 by 0.016 degrees is 2.56e-4 and
    // passes, one of 0.03 by 0.03 is 9e-4 and is left out. No random colour is used up for a
    // dropped outline.
    if ((box.X_Max - box.X_Min) * (box.Y_Max - box.Y_Min) > Section_Box_Limit) return;
    const TColor fill = Fill_Color(section_fixed_color, section_fill_color);
    std::string label, acreage_text;
    if (plot_section_labels) {
        // Section 12 is labelled "12", or in the verbose form the township text followed by
        // ",S12".
        label = (verbose_section_labels ? Township_Label_Text() + ",S" : std::string()) + std::to_string(Number);
        if (include_section_acreages) {
            char text[64];
            // An acreage of 639.73 reads "(639.7 Acres)" in the verbose form and "(639.7)"
            // otherwise.
            std::snprintf(text, sizeof text, verbose_section_labels ? "(%.1f Acres)" : "(%.1f)", acreage);
            acreage_text = text;
        }
    }
    if (GE) {
        std::string description;
        // Called only for the description it fills in; the returned name is not needed here.
        Quill->Township_Name(decimal_fractions, verbose_township_labels, wyoming_style_labels, description);
        description += "\r\n<br/>Section: " + std::to_string(Number);
        if (include_section_acreages) description += "\r\n<br/>Acreage: " + Float_To_Fixed_Invariant(acreage, 2);
        // With labels off the label is empty, and the bare section number names the folder
        // instead.
        const std::string folder = label.empty() ? std::to_string(Number) : label;
        const std::string kml_label = acreage_text.empty() ? folder : folder + " " + acreage_text;
        KML_Item(folder, kml_label, description, (box.X_Min + box.X_Max) / 2, (box.Y_Min + box.Y_Max) / 2,
                 plot_section_borders, section_fill, fill, section_fill_opacity, section_border_ge_color,
                 section_border_ge_width, plot_section_labels, section_label_color, section_label_size);
        return;
    }
    bool suppress = false;
    if (plot_section_borders || section_fill) {
        // The outline is saved with a border in either case, so a fill without borders gets a
        // solid line in the fill colour.
        const LType line = plot_section_borders ? section_border_ltype : Solid_Line_Of(fill, 1);
        Draw_Outline_2D(section_border_layer, line, section_fill, fill, section_fill_opacity, suppress);
    }
    if (!plot_section_labels || suppress) return;
    // The label sits at the centre of the whole outline's box, not of the clipped part. The centre
    // is found in degrees and then converted to project units.
    double x = (box.X_Min + box.X_Max) / 2, y = (box.Y_Min + box.Y_Max) / 2;
    MC.Convert_From_DD(x, y);
    const double size = section_label_size;
    Rectangle_Type r{};
    // With acreages on, the two texts share the centre: at size 1320 the number moves up by 330
    // and the acreage, drawn at 990, moves down by 330.
    TZbObjectFactory::Save_Text(Zb2D, section_label_layer, x, include_section_acreages ? y + 0.25 * size : y, label, r,
                                {.Size = size,
                                 .Horz_Align = 1,
                                 .Vert_Align = 1,
                                 .Foreground = section_label_color,
                                 .Opaque = section_label_bg,
                                 .Background = section_label_bg_color,
                                 .Halo_Color = 0});
    if (include_section_acreages)
        TZbObjectFactory::Save_Text(Zb2D, acreage_label_layer, x, y - 0.25 * size, acreage_text, r,
                                    {.Size = 0.75 * size,
                                     .Horz_Align = 1,
                                     .Foreground = section_label_color,
                                     .Opaque = section_label_bg,
                                     .Background = section_label_bg_color,
                                     .Halo_Color = 0});
}

void TLand_Map::Plot_Township()
{
    const Rectangle_Type box = Outline_Box();
    // The same guard as for sections with a wider limit: a box of 0.1 by 0.1 degrees is 0.01 and
    // passes easily.
    if ((box.X_Max - box.X_Min) * (box.Y_Max - box.Y_Min) > Township_Box_Limit) return;
    const TColor fill = Fill_Color(township_fixed_color, township_fill_color);
    if (GE) {
        std::string description;
        const std::string label = Quill->Township_Name(decimal_fractions, verbose_township_labels, wyoming_style_labels,
                                                       description);
        KML_Item(label, label, description, (box.X_Min + box.X_Max) / 2, (box.Y_Min + box.Y_Max) / 2,
                 plot_township_borders, township_fill, fill, township_fill_opacity, township_border_ge_color,
                 township_border_ge_width, plot_township_labels, township_label_color, township_label_size);
        return;
    }
    bool suppress = false;
    // Only drawing the outline can set suppress, through clipping; a label-only map leaves it
    // false.
    if (plot_township_borders || township_fill) {
        const LType line = plot_township_borders ? township_border_ltype : Solid_Line_Of(fill, 1);
        Draw_Outline_2D(township_border_layer, line, township_fill, fill, township_fill_opacity, suppress);
    }
    if (!plot_township_labels || suppress) return;
    double x = (box.X_Min + box.X_Max) / 2, y = (box.Y_Min + box.Y_Max) / 2;
    MC.Convert_From_DD(x, y);
    std::string description;
    const std::string label = Quill->Township_Name(decimal_fractions, false, wyoming_style_labels, description);
    Rectangle_Type r{};
    TZbObjectFactory::Save_Text(Zb2D, township_label_layer, x, y, label, r,
                                {.Size = township_label_size,
                                 .Horz_Align = 1,
                                 .Vert_Align = 1,
                                 .Foreground = township_label_color,
                                 .Opaque = township_label_bg,
                                 .Background = township_label_bg_color,
                                 .Halo_Color = 0});
}

// Takes the area of the full, unclipped outline of the current record, whose stream must be
// loaded. An empty outline gives 0.
double TLand_Map::Outline_Acreage()
{
    const TXYArray points = Outline_Points(*Quill);
    if (points.empty()) return 0;
    // The zone of the first point serves for all points, so an outline lying across a zone
    // boundary is still measured in one coordinate system.
    const int zone = UTM_Zone_From_LonLat(points[0].X, points[0].Y);
    TXYArray metres;
    for (const xy_type& p : points) {
        xy_type m{};
        DD_To_UTM(Program_UTM_Datum, zone, p.X, p.Y, m.X, m.Y);
        metres.push_back(m);
    }
    return Shoelace(metres) * Acres_Per_Square_Metre;
}
