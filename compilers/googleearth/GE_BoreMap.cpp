/*
 * Writes one KML placemark per borehole, with an HTML description put together from the project
 * database. Command 368 gives a plain form; any other command reads the full options, and may add
 * a log trace and a symbol at total depth for holes that are not vertical. For each hole,
 * ProcessMe applies the spatial filter, gathers the description in a string, writes the placemark
 * and then the trace. The layer queries belong to the shared database module and are refreshed for
 * each hole before they are read.
 */
#include "compilers/googleearth/GE_BoreMap.h"

#include "boreholes/Worm.h"
#include "core/Conversions.h"
#include "datasheet/Particle_Core.h"
#include "platform/Exceptions.h"
#include "settings/Logger.h"
#include "core/VnUnits.h"
#include "database/DictData.h"
#include "database/VnDmF.h"
#include "datasheet/SpatialFilter.h"
#include "platform/FDQuery.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <cmath>
#include <filesystem>
#include <sstream>

namespace {

// These initial values matter for the simple form, which changes only Labels. The full form
// overwrites every field, and an option that is not set then becomes 0 or false, so Symbol_Size
// starts at 1 in one form and at 0 in the other.
struct TBoreMap_Options {
    double Symbol_Size = 1;
    bool Labels = false;
    TColor Label_Color = 0xFFFFFF;
    double Label_Size = 1;
    bool Paths = false;
    TColor Path_Color = 0;
    int Path_Thickness = 0;
    bool TD_Symbol = false;
    int TD_Symbol_Number = 0;
    double TD_Symbol_Scale = 0;
    bool Optionals = false, Lithology = false, Stratigraphy = false, ZerezIviri = false, Aquifers = false,
         Comments = false, Images = false;
    int Image_Width = 0;
};

TBoreMap_Options Read_Options(bool simple)
{
    TBoreMap_Options o;
    if (simple) {
        o.Labels = Read_Opt_Bool("GE_BOREMAP_SIMPLE", "INCLUDE_LABELS", false);
        return o;
    }
    const char* S = "GE_BOREMAP";
    o.Symbol_Size = Read_Opt_Float(S, "SYMBOL_SIZE", 0);
    o.Labels = Read_Opt_Bool(S, "INCLUDE_LABELS", false);
    o.Label_Color = Read_Opt_Color(S, "LABEL_COLOR", 0);
    o.Label_Size = Read_Opt_Float(S, "LABEL_SIZE", 0);
    o.Paths = Read_Opt_Bool(S, "INCLUDE_PATHS", false);
    o.Path_Color = Read_Opt_Color(S, "PATH_COLOR", 0);
    o.Path_Thickness = Read_Opt_Int(S, "PATH_THICKNESS", 0);
    o.TD_Symbol = Read_Opt_Bool(S, "INCLUDE_TD_SYMBOL", false);
    o.TD_Symbol_Number = Read_Opt_Int(S, "TD_SYMBOL", 0);
    o.TD_Symbol_Scale = Read_Opt_Float(S, "TD_SYMBOL_SCALE", 0);
    o.Optionals = Read_Opt_Bool(S, "INCLUDE_OPTIONALS", false);
    o.Lithology = Read_Opt_Bool(S, "INCLUDE_LITHOLOGY", false);
    o.Stratigraphy = Read_Opt_Bool(S, "INCLUDE_STRATIGRAPHY", false);
    o.ZerezIviri = Read_Opt_Bool(S, "INCLUDE_ZEREZIVIRI", false);
    o.Aquifers = Read_Opt_Bool(S, "INCLUDE_AQUIFERS", false);
    o.Comments = Read_Opt_Bool(S, "INCLUDE_COMMENTS", false);
    o.Images = Read_Opt_Bool(S, "INCLUDE_IMAGES", false);
    o.Image_Width = Read_Opt_Int(S, "IMAGE_WIDTH", 0);
    return o;
}

std::string Depth_Text(const TField& f)
{
    // A null depth is shown as a question mark, so it can't be mistaken for a depth of 0.
    return f.IsNull() ? std::string("?") : Float_To_Text(Project->Compute_Z(f.AsFloat()), 1);
}

std::string Thickness_Text(const TField& d1, const TField& d2)
{
    if (d1.IsNull() || d2.IsNull()) return "?";
    // Both depths are converted before they are subtracted, so the thickness is in the same unit
    // as the depths printed beside it. The absolute value makes their order irrelevant: 10 and 25,
    // or 25 and 10, give 15 if Compute_Z leaves them unchanged.
    return Float_To_Text(std::fabs(Project->Compute_Z(d2.AsFloat()) - Project->Compute_Z(d1.AsFloat())), 1);
}

// An image path inside the raw tag: the characters HTML gives meaning to.
std::string Html_Text(const std::string& text)
{
    // Builds a new string in one pass, so the ampersands that it writes are not escaped a second
    // time. The double quote must be replaced because the path stands inside a quoted attribute.
    std::string out;
    for (const char c : text) {
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '"') out += "&quot;";
        else out += c;
    }
    return out;
}

}  // namespace

bool TGE_BoreMap::ProcessMe()
{
    // Without a database the method throws before anything is written.
    if (!dmf) throw Exception("The project database is not open.");
    Tdmf& dm = *dmf;
    const bool simple = op_type == 368;
    const TBoreMap_Options o = Read_Options(simple);
    const bool feet = Project->ZUnits() == Linear_Feet;
    TSpatial_Filter filter;
    Current_Logger->Add("Scanning logs ...");
    std::unique_ptr<TClientDataSet> holes = dm.BoreholeData_dd(-1);
    const int total = holes->RecordCount();
    int n = 0;
    for (holes->First(); !holes->Eof(); holes->Next()) {
        const int id = holes->FieldByName("BhId").AsInteger();
        const std::string name = holes->FieldByName("Name").AsString();
        int icon_number = holes->FieldByName("GEIcon").AsInteger();
        // An icon number of 0 is replaced by icon 1.
        if (icon_number == 0) icon_number = 1;
        const double z_m = holes->FieldByName("ProjectZ").AsFloat();
        // The filter tests the project's Easting and Northing, while the placemark is placed by
        // ProjectX and ProjectY, which hold longitude and latitude. A filtered hole writes nothing
        // at all.
        if (filter.Is_Spatially_Filtered(holes->FieldByName("Easting").AsFloat(),
                                         holes->FieldByName("Northing").AsFloat(), z_m, -1e27))
            continue;
        const double lon = holes->FieldByName("ProjectX").AsFloat();
        const double lat = holes->FieldByName("ProjectY").AsFloat();
        double z = z_m, td = holes->FieldByName("ProjectTD").AsFloat();
        // Only the printed values change to feet. An elevation of 100 m reads 328.1 in the
        // description, while z_m stays at 100 for the filter and the placemark.
        if (feet) {
            Convert_Units(z_m, Linear_Meters, Linear_Feet, z);
            Convert_Units(holes->FieldByName("ProjectTD").AsFloat(), Linear_Meters, Linear_Feet, td);
        }

        // Starts empty for each hole and stays empty in the simple form.
        std::string d;
        if (!simple) {
            add_to_description(d, "Longitude: " + Float_To_Text(lon, 6));
            add_to_description(d, "Latitude: " + Float_To_Text(lat, 6));
            add_to_description(d, "Elevation: " + Float_To_Text(z, 1));
            add_to_description(d, "Total Depth: " + Float_To_Text(td, 1));
            if (o.Optionals) {
                d += "<hr>";
                std::vector<std::string> names;
                // Without the dictionary the list of names stays empty, and the section shows only
                // its dividing rule.
                if (dmDict) dmDict->ListLocationFields(&names, false);
                if (!dm.qLocData.Active()) dm.qLocData.Open();
                std::unique_ptr<TFDQuery> row = dm.Load_Index(id);
                if (!row->IsEmpty())
                    for (const std::string& f_name : names) {
                        const TField* f = row->FindField(f_name);
                        // Leaves out fields that the row lacks, null values and the Enabled flag,
                        // so the list holds only fields with a value.
                        if (!f || f->IsNull() || f->DisplayName() == "Enabled") continue;
                        std::string v;
                        // Floating and currency types get two decimals and integer types go
                        // through a 64-bit value; everything else, dates included, uses the
                        // field's own text.
                        switch (f->DataType()) {
                        case ftFloat: case ftCurrency: case ftBCD: case ftFMTBcd: case ftExtended: case ftSingle:
                            v = Float_To_Text(f->AsFloat(), 2);
                            break;
                        case ftSmallint: case ftInteger: case ftWord: case ftAutoInc: case ftLargeint:
                        case ftLongWord: case ftShortint: case ftByte:
                            v = Int_To_Text(f->AsLargeInt());
                            break;
                        default:
                            v = f->AsString();
                        }
                        add_to_description(d, f->DisplayName() + ": " + v);
                    }
            }
            if (o.Lithology) {
                d += "<hr>";
                add_to_description(d, "Lithology: Top - Base (Thickness)");
                // The query still holds the previous hole's rows until it is refreshed with this
                // id.
                dm.RefreshDataset(dm.qLithValues, id, false);
                for (dm.qLithValues.First(); !dm.qLithValues.Eof(); dm.qLithValues.Next()) {
                    const double d1 = Project->Compute_Z(dm.qLithValues.FieldByName("Depth1").AsFloat());
                    const double d2 = Project->Compute_Z(dm.qLithValues.FieldByName("Depth2").AsFloat());
                    add_to_description(d, Float_To_Text(d1, 1) + " - " + Float_To_Text(d2, 1) + " (" +
                                              Float_To_Text(std::fabs(d2 - d1), 1) +
                                              "): " + dm.qLithValues.FieldByName("Name").AsString());
                }
            }
            // Shared by the two layer tables, which have the same columns. The heading is written
            // even when the hole has no rows. With only the top known, a line shows the top, then
            // question marks for base and thickness.
            auto layers = [&](TFDQuery& q, const std::string& layer) {
                d += "<hr>";
                add_to_description(d, layer + ": Top - Base (Thickness)");
                dm.RefreshDataset(q, id, false);
                for (q.First(); !q.Eof(); q.Next()) {
                    const TField& d1 = q.FieldByName("Depth1");
                    const TField& d2 = q.FieldByName("Depth2");
                    add_to_description(d, Depth_Text(d1) + " - " + Depth_Text(d2) + " (" + Thickness_Text(d1, d2) +
                                              "): " + q.FieldByName("Name").AsString());
                }
            };
            if (o.Stratigraphy) layers(dm.qStratValues, "Stratigraphy");
            if (o.ZerezIviri) layers(dm.qZerezIviriValues, "ZerezIviriigraphy");
            if (o.Aquifers) {
                d += "<hr>";
                add_to_description(d, "Water Levels: Top - Base (Thickness)");
                TFDQuery& q = dm.qAquiferValues;
                dm.RefreshDataset(q, id, false);
                for (q.First(); !q.Eof(); q.Next()) {
                    const TField& d1 = q.FieldByName("Depth1");
                    const TField& d2 = q.FieldByName("Depth2");
                    // Starts with the sample date in place of a name, since one hole can have
                    // levels from several dates.
                    add_to_description(d, q.FieldByName("SampleDate").AsString() + ": " + Depth_Text(d1) + " - " +
                                              Depth_Text(d2) + " (" + Thickness_Text(d1, d2) + ")");
                }
            }
            if (o.Comments) {
                TFDQuery q(&dm.dmConnection);
                q.SetSQL("SELECT {id Comments} FROM {id Location} WHERE {id BhId} = :BhId");
                q.ParamByName("BhId").SetAsInteger(id);
                q.Open();
                // The text is split at line feeds and a trailing carriage return is dropped, so
                // both kinds of line ending give the same lines. Blank lines inside the text are
                // kept. If there is no text, the list stays empty and not even the dividing rule
                // is written.
                std::vector<std::string> lines;
                if (!q.IsEmpty()) {
                    std::istringstream text(q.FieldByName("Comments").AsString());
                    for (std::string l; std::getline(text, l);) {
                        if (!l.empty() && l.back() == '\r') l.pop_back();
                        lines.push_back(l);
                    }
                }
                if (!lines.empty()) {
                    d += "<hr>";
                    for (const std::string& l : lines) add_to_description(d, l);
                }
            }
            if (o.Images) {
                d += "<hr>";
                add_to_description(d, "Images:");
                TFDQuery& q = dm.qBitmapValues;
                dm.RefreshDataset(q, id, false);
                for (q.First(); !q.Eof(); q.Next()) {
                    const std::string path = Add_Project_Folder(q.FieldByName("Filename").AsString());
                    // The tag holds a path on disk, not the picture, so the picture appears only
                    // where that path can be reached. A missing file leaves a line of text in its
                    // place.
                    if (std::filesystem::exists(path))
                        d += "<img src= \"file:\\\\\\" + Html_Text(path) + "\"Width=" + Int_To_Text(o.Image_Width) + ">";
                    else
                        add_to_description(d, "Unable to locate image: " + path);
                }
                q.Close();
            }
        }

        // Name, description, style and point follow the order of elements that KML lays down for a
        // placemark; keep it when adding calls. Without labels no name is written.
        Say("<Placemark>");
        if (o.Labels) set_name(name);
        set_description(d);
        Say("<Style>");
        set_balloon_style(0xFFFFFF, 255, 3);
        set_label_style(o.Label_Color, 100, o.Label_Size);
        set_icon_style(false, 0xFFFFFF, 100, o.Symbol_Size, 0, icon_number);
        Say("</Style>");
        // Uses the value in metres, which is KML's unit for altitude, whatever unit the
        // description shows.
        set_point(false, 0, lon, lat, z_m);
        Say("</Placemark>");

        if (!simple && o.Paths) {
            double zc = 1;
            std::unique_ptr<TWorm> worm = dm.GetAnOutputWorm(zc, id, -1);
            // A vertical hole would shrink to a single point on the map, so it gets no trace. The
            // test for null must come first.
            if (worm && worm->Orientation() != otVertical) {
                const TVN_Units kind = Project->XYUnits();
                // The position at total depth is worked out once and serves as the end of either
                // kind of trace and as the place of the symbol.
                const TWormRec bottom = worm->Depth_To_XYZ(worm->TD());
                double bx = 0, by = 0;
                Convert_XY_Kind(bottom.x, bottom.y, kind, XY_DD, bx, by);
                // An inclined hole is straight, so two points are enough: its origin and its
                // bottom, both drawn at height 0.
                if (worm->Orientation() == otInclined) {
                    double cx = 0, cy = 0;
                    Convert_XY_Kind(worm->Origin().x, worm->Origin().y, kind, XY_DD, cx, cy);
                    line(name + " Log Trace", cx, cy, 0, bx, by, 0, o.Path_Color, 100, o.Path_Thickness, 0, false);
                } else {
                    // Any other orientation follows every stored record in order, each converted
                    // from project coordinates to degrees.
                    TParticles points;
                    points.Initialize(XYZ_Particles);
                    for (int i = 0; i < worm->WormCount(); ++i) {
                        const TWormRec r = worm->GetWormRec(i);
                        double x = 0, y = 0;
                        Convert_XY_Kind(r.x, r.y, kind, XY_DD, x, y);
                        points.Add_XYZ(-1, x, y, 0);
                    }
                    // Added after the records so that the path ends at total depth, where the
                    // symbol stands, even if the last record lies above it.
                    points.Add_XYZ(-1, bx, by, 0);
                    polyline(name + " Log Trace", points, true, o.Path_Color, 100, o.Path_Thickness, false, 0xFFFFFF,
                             100, 0, false, true);
                }
                // Sits inside the trace branch: the symbol needs paths to be switched on and a
                // hole that is not vertical.
                if (o.TD_Symbol) {
                    Say("<Placemark>");
                    set_name(name + " TD Symbol");
                    Say("<Style>");
                    // A label size of 0 keeps the name in the placemark without drawing it on the
                    // map.
                    set_label_style(o.Label_Color, 100, 0);
                    set_icon_style(true, 0xFFFFFF, 100, o.TD_Symbol_Scale, 0, o.TD_Symbol_Number);
                    Say("</Style>");
                    set_point(false, 0, bx, by, 0);
                    Say("</Placemark>");
                }
            }
        }
        ++n;
        // Progress compares the holes written with all records read; the test keeps a count of 0
        // out of the percentage.
        if (total != 0) Current_Logger->Percent(n, total);
    }
    // Comes after the last hole, and also runs when no hole was written.
    Finalize();
    return true;
}
