// The feature columns of a borehole's strip log: fractures as oriented discs, aquifer water
// levels, downhole vectors, special symbols and downhole images.
#include "compilers/striplog3d/Striplog3DCompiler.h"

#include "Zembra3D/Zb3D_Object.h"
#include "compilers/striplog3d/Striplog3D_Geometry.h"
#include "core/Conversions.h"
#include "core/EnRasterTools.h"
#include "core/Geometry.h"
#include "core/Logged_File_Ops.h"
#include "database/VnDmF.h"
#include "datasheet/Time_Filter.h"
#include "gridding/VN_Grid.h"
#include "modelling/Model_Checks.h"
#include "settings/Color_Helpers.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>

using namespace Striplog_3D;

namespace {

double Value(TDataSet& d, const char* Field) { return d.FieldByName(Field).AsFloat(); }
TColor Color_Of(TDataSet& d, const char* Field) { return static_cast<TColor>(d.FieldByName(Field).AsInteger()); }

// Straight-line length between the two points in all three axes, so an inclined image interval is
// measured along its slope and not by its drop in elevation.
double Distance(const TWormRec& a, const TWormRec& b)
{
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}

}  // namespace

// Draws one disc per fracture record. Both filter grids are loaded before the scene group is made,
// so a grid that fails to load ends the method with nothing added to the scene. A null grid
// pointer later means that its filter is off.
void TStriplog_3D_Compiler::Plot_Fractures(TScene_Element* Group)
{
    Current_Logger->Add("Plotting fractures ...");
    std::unique_ptr<TVN_Grid> upper, lower;
    if (Fracture_Upper_Grid_Filter) {
        upper = std::make_unique<TVN_Grid>();
        if (!Load_Grid_Logged(upper.get(), Fracture_Upper_Grid_File_Name, "fracture upper-filter grid", nullptr,
                              false)) {
            Current_Logger->Add("Error: Unabled to load superface filter (" + Fracture_Upper_Grid_File_Name + ")");
            return;
        }
    }
    if (Fracture_Lower_Grid_Filter) {
        lower = std::make_unique<TVN_Grid>();
        if (!Load_Grid_Logged(lower.get(), Fracture_Lower_Grid_File_Name, "fracture lower-filter grid", nullptr,
                              false)) {
            Current_Logger->Add("Unabled to load subface filter (" + Fracture_Lower_Grid_File_Name + ")");
            return;
        }
    }
    TScene_Element* group = Zb3D->group(Group, "Fractures");
    Plot_Column_Decorations(group, fractures, true, false);
    TFDQuery& q = dmf->qFractureValues;
    dmf->RefreshDataset(q, worm->BhId(), false);
    // Logged depths are multiplied by F first and then reduced by the shift s, which is therefore
    // in scaled units. The other feature columns here follow the same order.
    const double s = Depth_Shift("Fracture"), F = z_factor;
    // Reads the grid elevation under a path point. The Inside test has to come before Node, and a
    // false result makes the caller drop the fracture, so with a filter on, fractures beyond the
    // grid's extent are not drawn.
    const auto node = [](const TVN_Grid& g, const TWormRec& p, double& z) {
        const int x = g.X_Local(p.x), y = g.Y_Local(p.y);
        if (!g.Inside(x, y)) return false;
        z = g.Node(x, y);
        return true;
    };
    for (q.First(); !q.Eof(); q.Next()) {
        const double depth = Value(q, "Depth");
        // This point is taken at the scaled depth without the shift. It serves the grid filters
        // and the perpendicular orientation, while the disc's centre comes from Offset_Point at
        // the shifted depth.
        const TWormRec path = worm->Depth_To_XYZ(depth * F);
        double z = 0;
        // The fracture must lie at or below the upper grid and at or above the lower one. With an
        // upper node of 100, a fracture at elevation 105 is dropped and one at exactly 100 is
        // kept.
        if (upper && (!node(*upper, path, z) || z < path.z)) continue;
        if (lower && (!node(*lower, path, z) || z > path.z)) continue;
        TWormRec c;
        if (!Offset_Point(fractures, depth * F - s, c)) continue;
        const double r = Fracture_Fixed_Radii ? Fracture_Radii : Value(q, "Radius");
        const double t = Fracture_Fixed_Thickness ? Fracture_Thickness : Value(q, "Aperture");
        const std::string name = Float_To_Text(depth * F - s, 1);
        // Perpendicular discs ignore the logged orientation and derive it from the path's
        // direction at this depth: a path azimuth of 30 and inclination of -90 give 210 and 0.
        // Otherwise the record's own Azimuth and Inclination are passed on unchanged.
        if (perpendicular_fractures)
            Zb3D->disk(group, name, fracture_stretch, To_XYZ(c), path.Azimuth + 180, path.Inclination + 90,
                       Color_Of(q, "Color"), t, r);
        else
            Zb3D->disk(group, name, fracture_stretch, To_XYZ(c), Value(q, "Azimuth"), Value(q, "Inclination"),
                       Color_Of(q, "Color"), t, r);
    }
    q.Close();
}

// Each record passes the type filter, the date filter and the clipping tests before it gets a
// subgroup named after its sample date. It can then yield an interval cylinder, a water-level
// symbol, or both. Depth1 is the water level and Depth2 an optional base.
void TStriplog_3D_Compiler::Plot_Aquifers(TScene_Element* Group)
{
    std::string wanted;
    const bool one_type = !Read_Opt_Bool("AQ_UNITS", "ALL", false);
    if (one_type) {
        if (dmf->Load_Aquifer_Unit(Read_Opt_String("AQ_UNITS", "TRACK", "")))
            wanted = dmf->qAquiferTypeValues.FieldByName("Name").AsString();
        else
            Current_Logger->Add("Warning: Unable to locate aquifer.");
    }
    TScene_Element* group = Zb3D->group(Group, "Aquifers");
    Plot_Column_Decorations(group, aquifers, true, false);
    TFDQuery& q = dmf->qAquiferValues;
    dmf->RefreshDataset(q, worm->BhId(), false);
    const double s = Depth_Shift("Aquifer"), F = z_factor;
    for (q.First(); !q.Eof(); q.Next()) {
        const int type_id = q.FieldByName("AquiferTypeId").AsInteger();
        TDataSet& type = dmf->qAquiferTypeValues;
        // The filter compares type names, not ids. Load_Aquifer_Unit has to run before the name is
        // read, because the type's fields are taken from qAquiferTypeValues, which it loads.
        if (one_type && (!dmf->Load_Aquifer_Unit(type_id) || type.FieldByName("Name").AsString() != wanted)) continue;
        const TField& date = q.FieldByName("SampleDate");
        if (!Date_Passes_Time_Filter(date.AsFloat())) continue;
        // With all types wanted, the filter above short-circuits and loads nothing, so the type is
        // loaded here for the Name and Background read below.
        dmf->Load_Aquifer_Unit(type_id);
        double o = Value(q, "Depth1") * F - s;
        const bool has_base = !q.FieldByName("Depth2").IsNull();
        // The 0 is only a placeholder for a missing base; the uses of l below all depend on
        // has_base.
        const double l = has_base ? Value(q, "Depth2") * F - s : 0;
        // Negative depths lie above the collar. An interval from -3 to 5 is cut to 0 to 5, one
        // from -3 to -1 is skipped, and a level of -3 without a base is moved to 0.
        if (aquifer_clip && o < 0) {
            if (has_base && l <= 0) continue;
            o = 0;
        }
        if (has_base) {
            // Only the verdict of Clip_Interval is used here. The points a and b are discarded,
            // and Plot_Interval gets the depths o and l.
            TWormRec a = worm->Depth_To_XYZ(o), b = worm->Depth_To_XYZ(l);
            bool clipped = false;
            if (!Clip_Interval(a, b, clipped)) continue;
        }
        const std::string date_text = date.AsString();
        TScene_Element* sub = Zb3D->group(group, date_text);
        std::string caption;
        if (aquifer_show_name) caption = type.FieldByName("Name").AsString();
        // The separator is added only when a name comes first, giving "name: date" with both
        // switches on and the bare date with one.
        if (aquifer_show_date) caption += (aquifer_show_name ? ": " : "") + date_text;
        const TColor background = Color_Of(type, "Background");
        const bool interval = has_base && aquifer_plot_interval;
        if (interval)
            Plot_Interval(aquifers, sub, o, l, background, aquifers.radius, false, plot_aquifer_captions, caption,
                          aquifer_caption_position, true);
        if (!aquifer_plot_symbols) continue;
        // This overwrites the member colours for each record, so after the loop they keep the
        // background of the last type that reached this line.
        if (!aquifer_set_colors) aquifer_cone_color = aquifer_disc_color = background;
        TWormRec u, w;
        // The symbol spans from the water level at depth o to a point aquifer_symbol_height
        // shallower. A symbol whose span fails Clip_Interval is left out together with its disc,
        // but an interval cylinder already drawn stays.
        Offset_Point(aquifers, o - aquifer_symbol_height, u);
        Offset_Point(aquifers, o, w);
        bool clipped = false;
        if (!Clip_Interval(u, w, clipped)) continue;
        // u is the lower point, the water level; the cone stands on it.
        Zb3D->Cone(sub, date_text, aquifers.radius, aquifer_cone_color, To_XYZ(w), To_XYZ(u), 1.0);
        // The caption goes on the disc only if the interval cylinder has not already carried it,
        // so a record is never captioned twice. A record without a date gets no caption on its
        // disc.
        const bool caption_on = plot_aquifer_captions && !date.IsNull() && !(interval && plot_aquifer_captions);
        // The disc is a very short interval starting at the water level, one hundredth of the
        // symbol height thick: a height of 5 gives a thickness of 0.05.
        Plot_Interval(aquifers, sub, o, o + aquifer_symbol_height * 0.01, aquifer_disc_color, aquifers.radius, false,
                      caption_on, caption, aquifer_caption_position, true);
    }
    q.Close();
}

// Reads the records twice. The first pass finds the lowest and highest value, which the automatic
// colours need before any arrow can be drawn; the second pass draws.
void TStriplog_3D_Compiler::Plot_Vectors(TScene_Element* Group)
{
    Current_Logger->Add("Plotting vectors ...");
    TFDQuery& q = dmf->qVectorValues;
    dmf->RefreshDataset(q, worm->BhId(), false);
    const double s = Depth_Shift("Vector"), F = z_factor;
    double low = 0, high = 0;
    Init_Real_Range(low, high);
    for (q.First(); !q.Eof(); q.Next())
        if (!q.FieldByName("Value").IsNull()) Update_Real_Range(low, high, Value(q, "Value"));
    const double span = std::fabs(high - low);
    TScene_Element* group = Zb3D->group(Group, "Vectors");
    Plot_Column_Decorations(group, vectors, true, false);
    for (q.First(); !q.Eof(); q.Next()) {
        const double value = Value(q, "Value");
        // A value within 1e-7 of zero gets no arrow, even when the fixed length would have given
        // it one.
        if (std::fabs(value) <= 1e-7) continue;
        const double depth = Value(q, "Depth") * F - s;
        TWormRec a;
        Offset_Point(vectors, depth, a);
        // The length is the column radius, a percentage of it, or the value itself. With a radius
        // of 2 and a value of 50 these give 2, 1 and 50.
        const double L = vector_fixed_length       ? vectors.radius
                         : vector_percentage_based ? vectors.radius * value * 0.01
                                                   : value;
        // The arrow's own start, beside the path, must lie in the box.
        if (clip && !Inside_Clip_Box(a)) continue;
        // The direction must be set before b and tip are copied from a, since Polar_To_Cartesian
        // is given no angles of its own and works from the point it receives.
        a.Azimuth = Value(q, "Azimuth");
        a.Inclination = Value(q, "Inclination");
        TWormRec b = a, tip = a;
        // The shaft stops short by the cone's height so that the tip ends at length L: with L 10
        // and a cone height of 2, the shaft takes 8 and the cone the last 2.
        TWorm::Polar_To_Cartesian(a, L - vector_cone_height, b);
        TWorm::Polar_To_Cartesian(b, vector_cone_height, tip);
        // Unless the colour is fixed, the member vector_color is replaced for each record, either
        // from the value's place between low and high or from the record's own Color.
        if (!vector_fixed_color)
            vector_color = vector_automatic_color ? Spectrum_Color(value, low, span, true) : Color_Of(q, "Color");
        const std::string name = Float_To_Text(depth, 2);
        if (vector_variable_inclination) {
            Zb3D->cylinder(group, name, true, vector_color, To_XYZ(a), To_XYZ(b), vector_tube_radius / 2, 1.0);
            Zb3D->Cone(group, name, vector_cone_radius / 2, vector_color, To_XYZ(b), To_XYZ(tip), 1.0);
        } else {
            Zb3D->save_arrow(group, name, To_XYZ(a), a.Azimuth, a.Inclination, L, vector_tube_radius, vector_color);
        }
    }
    q.Close();
}

// Each symbol goes into a subgroup named after its comment. The optional caption is placed as a
// label on an interval of zero length, with d as both top and base.
void TStriplog_3D_Compiler::Plot_Symbols(TScene_Element* Group)
{
    TScene_Element* group = Zb3D->group(Group, "Special Symbols");
    Plot_Column_Decorations(group, symbols, false, false);
    TFDQuery& q = dmf->qSymbolValues;
    dmf->RefreshDataset(q, worm->BhId(), false);
    const double s = Depth_Shift("Symbol"), F = z_factor;
    for (q.First(); !q.Eof(); q.Next()) {
        const double d = Value(q, "Depth") * F - s;
        TWormRec p;
        if (!Offset_Point(symbols, d, p)) continue;
        const std::string comment = q.FieldByName("Comment").AsString();
        TScene_Element* sub = Zb3D->group(group, comment);
        Zb3D->symbol(sub, To_XYZ(p), q.FieldByName("SymbolTypeId").AsInteger(), Color_Of(q, "Color"), 1, symbols.radius,
                     false, symbols.offset_direction, 0);
        if (plot_symbol_captions && !comment.empty()) Plot_Interval_Label(symbols, sub, 1, 1, d, d, comment);
    }
    q.Close();
}

void TStriplog_3D_Compiler::Plot_Bitmaps(TScene_Element* Group)
{
    // The value -1 stands for every type. It is also what BitmapTypeValue returns for an unknown
    // name, so that case has to return here or the filter below would let all images through.
    int type = -1;
    if (!bitmaps_show_all) {
        type = dmf->BitmapTypeValue(bitmaps_type);
        if (type == -1) {
            Current_Logger->Add("Warning: The specified type of bitmap (" + bitmaps_type +
                                ") is not defined within the Bitmaps Type table.");
            return;
        }
    }
    TFDQuery& q = dmf->qBitmapValues;
    dmf->RefreshDataset(q, worm->BhId(), false);
    const double s = Depth_Shift("Bitmap"), F = z_factor;
    for (q.First(); !q.Eof(); q.Next()) {
        if (type != -1 && q.FieldByName("BitmapTypeId").AsInteger() != type) continue;
        if (!q.FieldByName("DataOk").AsBoolean()) continue;
        const std::string file = q.FieldByName("Filename").AsString();
        Current_Logger->Add("Plotting " + file + " (bitmap)...");
        TWormRec T = worm->Depth_To_XYZ(Value(q, "Depth1Adj") * F - s);
        TWormRec B = worm->Depth_To_XYZ(Value(q, "Depth2Adj") * F - s);
        // The wrapped form needs only the two path points and the radius. It skips the aspect,
        // clipping and border steps below.
        if (bitmaps_cylinder) {
            Zb3D->Wrap_Bitmap_Around_Cylinder(Zb3D->group(Group, "Bitmap"),
                                              std::filesystem::path(file).filename().string(), file, To_XYZ(T),
                                              To_XYZ(B), bitmaps.radius, bitmap_facets);
            continue;
        }
        // By default the image fills the column from left to right. With the aspect kept, its
        // width follows from the length on the path: 30 units of path and an image 200 wide by 600
        // high give a width of 10.
        double outer = bitmaps.right;
        if (bitmaps_preserve_aspect) {
            const std::unique_ptr<QImage> image =
                Load_Image_File(Qualify_File_Name(file, Project ? Project->Folder() : std::string()));
            // An unreadable image is skipped, and the height test also keeps the division below
            // from dividing by zero.
            if (!image || image->isNull() || image->height() <= 0) continue;
            outer = bitmaps.left + Distance(T, B) * image->width() / image->height();
        }
        // Turns the path's direction into a sideways one, along which the moved helper then steps
        // to the image's edges. An inclination of -90, for example, becomes 0.
        for (TWormRec* p : {&T, &B}) {
            p->Azimuth += bitmaps.offset_direction;
            p->Inclination += 90;
        }
        const auto moved = [](const TWormRec& p, double d) {
            TWormRec r = p;
            TWorm::Polar_To_Cartesian(p, d, r);
            return To_XYZ(r);
        };
        TScene_Element* image_group = nullptr;
        xyz_type li, ui, uo, lo;
        if (clip) {
            // The elevations are saved first because Clip_Interval may change T and B, while the
            // pixel rows must be worked out from the full, uncut image.
            const double zt = T.z, zb = B.z;
            bool clipped = false;
            if (!Clip_Interval(B, T, clipped)) continue;
            image_group = Zb3D->group(Group, "Bitmap");
            const int w = q.FieldByName("BitmapWidth").AsInteger(), h = q.FieldByName("BitmapHeight").AsInteger();
            // Pixel rows per unit of elevation. An interval without any drop in elevation gets 0,
            // which avoids a division by zero and leaves the whole image selected.
            const double p = zt - zb != 0 ? h / (zt - zb) : 0;
            TPixelRect pixels{0, 0, w, h};
            // Rows count from the top. An image 500 pixels high from elevation 100 down to 0 has 5
            // rows per unit; a box from 80 down to 10 then keeps rows 100 to 450.
            if (zt > clip_z_max) pixels.Top = static_cast<int>(std::lround((zt - clip_z_max) * p));
            if (clip_z_min > zb) pixels.Bottom = h - static_cast<int>(std::lround((clip_z_min - zb) * p));
            // The corners are computed after clipping so that they match the cropped rows. They
            // run from lower left to upper left, then upper outer and lower outer, the same order
            // as in the unclipped branch.
            li = moved(B, bitmaps.left), ui = moved(T, bitmaps.left), uo = moved(T, outer), lo = moved(B, outer);
            Zb3D->clip_bitmap(image_group, file, file, li, ui, uo, lo, pixels, {.Transparent_Color = 0xFFFFFF});
        } else {
            li = moved(B, bitmaps.left), ui = moved(T, bitmaps.left), uo = moved(T, outer), lo = moved(B, outer);
            image_group = Zb3D->group(Group, "Bitmap");
            Zb3D->bitmap(image_group, file, file, li, ui, uo, lo, {.Transparent_Color = 0xFFFFFF});
        }
        if (!bitmap_border) continue;
        TScene_Element* border = Zb3D->group(image_group, "Border");
        const TColor c = bitmap_border_tube_color;
        const double r = bitmap_border_tube_radius;
        // The four tubes join the corners of the picture as drawn, so on a clipped image the
        // border follows the cut edges.
        Zb3D->cylinder(border, "Left", true, c, li, ui, r, 1.0);
        Zb3D->cylinder(border, "Top", true, c, ui, uo, r, 1.0);
        Zb3D->cylinder(border, "Right", true, c, uo, lo, r, 1.0);
        Zb3D->cylinder(border, "Base", true, c, lo, li, r, 1.0);
    }
    q.Close();
}
