#include "compilers/fences/Fence_Compiler.h"

#include "Zembra3D/Color_Scheme.h"
#include "Zembra3D/Zb3D_Object.h"
#include "commands/Command_Features.h"
#include "commands/dmCommand.h"
#include "compilers/common/Grids_To_List.h"
#include "compilers/common/Contour_Intervals.h"
#include "compilers/common/Projected_Strata.h"
#include "core/Conversions.h"
#include "core/Geometry.h"
#include "core/Logged_File_Ops.h"
#include "core/Node_Arithmetic.h"
#include "core/TextHelpers.h"
#include "core/VnUnits.h"
#include "core/Text_Files.h"
#include "core/File_Paths.h"
#include "database/DbDataDefs.h"
#include "database/VnDmF.h"
#include "database/WellPick.h"
#include "datasheet/Particle_Core.h"
#include "datasheet/Time_Filter.h"
#include "gridding/VN_Grid.h"
#include "modelling/Grid_Profile.h"
#include "modelling/Aquifer_Types.h"
#include "modelling/Model_Checks.h"
#include "modelling/Solid_Core.h"
#include "modelling/Solid_Slices.h"
#include "platform/DataSet.h"
#include "platform/Field.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace {

void Say(const std::string& Text)
{
    if (Current_Logger) Current_Logger->Add(Text);
}

TFDConnection& Connection()
{
    if (!dmf) throw std::logic_error("Assertion failure");
    return dmf->dmConnection;
}

double Project_Z_Min() { return Project ? Project->Z.Min : 0; }
double Project_Z_Max() { return Project ? Project->Z.Max : 0; }

std::string Panel_Caption(const TFence_Panel& p, int Decimals, const std::string& Mid, const std::string& Sep)
{
    return Float_To_Text(p.X1, Decimals) + Mid + Float_To_Text(p.Y1, Decimals) + Sep + Float_To_Text(p.X2, Decimals) + Mid +
           Float_To_Text(p.Y2, Decimals);
}

struct TCommand_Group {
    std::uint32_t Command;
    const char* Section;
};
constexpr TCommand_Group Command_Groups[] = {
    {76, "AQFENCE"},      {149, "COLORFENCE"},  {232, "FRACFENCE"},  {289, "GRIDFENCE"},
    {312, "GRIDS2FENCE"}, {339, "IDATAFENCE"},  {440, "LITHFENCE"},  {505, "PDATAFENCE"},
    {698, "SOLIDFENCE"},  {755, "STRATFENCE"},  {767, "STRATFENCE2"}, {784, "TDATAFENCE"},
};

}  // namespace

std::vector<TFence_Panel> Parse_Fence_List(const std::string& Text)
{
    std::vector<TFence_Panel> panels;
    std::string rest = Trim(Text);
    while (!rest.empty()) {
        double v[4];
        bool ok = true;
        for (double& d : v) {
            // Runs of blanks give empty tokens; they do not count as numbers.
            std::string token;
            do token = Pop_Token(rest, ' '); while (token.empty() && !Trim(rest).empty());
            ok = Try_Str_To_Float_Lenient(token, d, Fixed_Format) && ok;
        }
        if (ok) panels.push_back(TFence_Panel{v[0], v[1], v[2], v[3]});
        rest = Trim(rest);
    }
    return panels;
}

void Fill_Fence_Table()
{
    TFDConnection& c = Connection();
    if (dmf->qFence.Active()) dmf->qFence.Close();
    c.ExecSQL("DELETE FROM {id Fence}");
    if (Read_Opt_Bool("FENCE_LOC", "USE_TABLE", false)) {
        c.ExecSQL("INSERT INTO {id Fence} ({id FenceId}, {id X1}, {id Y1}, {id X2}, {id Y2}) SELECT p.{id Id}, p.{id X1}, "
                  "p.{id Y1}, p.{id X2}, p.{id Y2} FROM {id tXYPair} p JOIN {id ProjectTables} t ON t.{id ProjectTablesId} "
                  "= p.{id ProjectTablesId} WHERE t.{id TableName} = :n AND t.{id TableType} = 'XYPair'",
                  {TVariant(Read_Opt_String("FENCE_LOC", "TABLE_NAME", ""))});
        return;
    }
    TTransaction_Guard tx(c);
    for (const TFence_Panel& p : Parse_Fence_List(Read_Opt_String("FENCE_LOC", "XY_LIST", "")))
        c.ExecSQL("INSERT INTO {id Fence} ({id X1}, {id Y1}, {id X2}, {id Y2}) VALUES (:a, :b, :c, :d)",
                  {TVariant(p.X1), TVariant(p.Y1), TVariant(p.X2), TVariant(p.Y2)});
    tx.Commit();
}

std::vector<TFence_Panel> Fence_Panels()
{
    std::vector<TFence_Panel> panels;
    TFDQuery& q = dmf->qFence;
    if (q.Active()) q.Refresh(); else q.Open();
    for (q.First(); !q.Eof(); q.Next())
        panels.push_back(TFence_Panel{q.FieldByName("X1").AsFloat(), q.FieldByName("Y1").AsFloat(),
                                      q.FieldByName("X2").AsFloat(), q.FieldByName("Y2").AsFloat()});
    q.Close();
    return panels;
}

bool Fence_Profile_Step(double x1, double y1, double x2, double y2, double dx, double dy, double& Step, double& Step_X,
                        double& Step_Y, int& Columns)
{
    double length = 0;
    if (!Profile_Step(dx, dy, x1, y1, x2, y2, length, Step, Step_X, Step_Y)) return false;
    Columns = static_cast<int>(std::nearbyint(length / Step)) + 1;
    return true;
}

TMake_Fence_Object::TMake_Fence_Object(TLayerTrackType aLayerType, Zb3D_Object* AnZb3D, TSuperGrid* ASuperGrid)
    : E2_Object(aLayerType), Zb3D(AnZb3D)
{
    SuperGrid = ASuperGrid;
    Read_Modplot_Color_Scheme(Palette);
}

TMake_Fence_Object::~TMake_Fence_Object() { Remove_Panel_Files(); }

void TMake_Fence_Object::Remove_Panel_Files()
{
    // The scene embeds every panel grid, so the files are not needed once it is written.
    std::error_code ec;
    for (const std::string& f : Panel_Files) std::filesystem::remove(f, ec);
    Panel_Files.clear();
}

bool TMake_Fence_Object::Process(std::uint32_t Command)
{
    Current_Command = Command;
    Fill_Fence_Table();
    if (Fence_Panels().empty()) {
        Say("Error: At least 1 panel must be selected on the Fence Location tab.");
        return false;
    }
    const char* section = nullptr;
    for (const TCommand_Group& g : Command_Groups)
        if (g.Command == Command) section = g.Section;
    if (!section) {
        Say("Error: Command not recognized by FenceCompiler: " + Command_Name_Of(static_cast<int>(Command), false));
        return false;
    }
    const std::string group = Read_Opt_String(section, "OUTPUT_3D_GROUP", "");
    switch (Command) {
    case 76: return Aquifer_Fence(group);
    case 149: return Color_Fence(group);
    case 232: return Model_Fence("Get_Frac_Solid", group, "Fractures");
    case 289: return Grid_Fence(group);
    case 312: return Grids_To_Fence(group);
    case 339: return Model_Fence("Get_Idata_Solid", group, "IDATA_0");
    case 440: return Lithology_Fence(group);
    case 505: return Model_Fence("Get_Pdata_Solid", group, "PDATA_0");
    case 698: return Solid_Fence(group);
    case 755: return Strat_Fence(group, Read_Opt_Bool("STRATMOD", "ALL_STRATA_TYPES", false));
    case 767: return Correlated_Strat_Fence(group);
    default: return Model_Fence("Get_Idata_Solid", group, "TDATA_0");
    }
}

// ---- the surface-profile fence

bool TMake_Fence_Object::Surface_Fence(TScene_Element* pElem, double x1, double y1, double x2, double y2)
{
    const std::string grid_name = Read_Opt_Filename("SURFACE_FENCE", "INPUT_GRID", "");
    const TColor color = Read_Opt_Int("SURFACE_FENCE", "COLOR", 0);
    const double radius = Scene_Scaler * Read_Opt_Float("SURFACE_FENCE", "RADIUS", 0) * 0.01;
    const int smoothing = Read_Opt_Int("SURFACE_FENCE", "SMOOTHING", 0);
    const bool sides = Read_Opt_Bool("SURFACE_FENCE", "PLOT_SIDES", false);
    const TColor side_color = Read_Opt_Int("SURFACE_FENCE", "SIDE_COLOR", 0);
    const double side_radius = Scene_Scaler * Read_Opt_Float("SURFACE_FENCE", "SIDE_RADIUS", 0) * 0.01;
    const bool base_tube = Read_Opt_Bool("SURFACE_FENCE", "PLOT_BASE", false);
    const TColor base_color = Read_Opt_Int("SURFACE_FENCE", "BASE_COLOR", 0);
    const double base_radius = Scene_Scaler * Read_Opt_Float("SURFACE_FENCE", "BASE_RADIUS", 0) * 0.01;
    std::vector<TProfile_Point> points;
    {
        auto grid = std::make_unique<TVN_Grid>();
        if (!Load_Grid_Logged(grid.get(), grid_name, "surface-fence grid", nullptr, false)) return false;
        if (!Sample_Grid_Profile(*grid, x1, y1, x2, y2, points, smoothing, true)) return false;
    }
    const double start_z = points.front().Z, end_z = points.back().Z;
    TScene_Element* set = Zb3D->cylinders_start(pElem, "Surface Fence", true, 1.0);
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        if (!points[i].Null && !points[i + 1].Null)
            Zb3D->cylinders_add(set, color, New_XYZ(points[i].X, points[i].Y, points[i].Z),
                                New_XYZ(points[i + 1].X, points[i + 1].Y, points[i + 1].Z), radius);
    const double base = Read_Opt_Bool("SURFACE_FENCE", "BASE_AUTOMATIC", false)
                            ? Project_Z_Min()
                            : Read_Opt_Float("SURFACE_FENCE", "BASE_ELEVATION", 0);
    if (sides) {
        Zb3D->cylinder(pElem, "Side 1", true, side_color, New_XYZ(x1, y1, base), New_XYZ(x1, y1, start_z), side_radius, 1.0);
        Zb3D->cylinder(pElem, "Side 2", true, side_color, New_XYZ(x2, y2, base), New_XYZ(x2, y2, end_z), side_radius, 1.0);
    }
    if (base_tube)
        Zb3D->cylinder(pElem, "Base", true, base_color, New_XYZ(x1, y1, base), New_XYZ(x2, y2, base), base_radius, 1.0);
    return true;
}

void TMake_Fence_Object::Add_Surface_Fence(TScene_Element* pElem, double x1, double y1, double x2, double y2)
{
    if (Command_Allows_Surface_Fence(static_cast<int>(Current_Command)) && Read_Opt_Bool("SURFACE_FENCE", "INCLUDE", false))
        Surface_Fence(pElem, x1, y1, x2, y2);
}

bool TMake_Fence_Object::Grid_Fence(const std::string& Group)
{
    TScene_Element* top = Zb3D->group(Group);
    for (const TFence_Panel& p : Fence_Panels())
        if (!Surface_Fence(top, p.X1, p.Y1, p.X2, p.Y2)) return false;
    return true;
}

// ---- bands between two surfaces

bool TMake_Fence_Object::Two_Surface_Slice(TScene_Element* pElem, const std::string& name, double x1, double y1, double x2,
                                           double y2, const TVN_Grid& upper_grid, const TVN_Grid& lower_grid, TColor color,
                                           int smoothing_passes, bool truncate, double truncation_z_max,
                                           double truncation_z_min, bool report_progress)
{
    std::vector<TProfile_Point> upper, lower;
    if (!Sample_Grid_Profile(upper_grid, x1, y1, x2, y2, upper, smoothing_passes, report_progress)) return false;
    if (!Sample_Grid_Profile(lower_grid, x1, y1, x2, y2, lower, smoothing_passes, report_progress)) return false;
    if (upper.size() < 2) return true;
    // A shorter lower profile would pair upper samples with nothing.
    const std::size_t n = std::min(upper.size(), lower.size());
    if (truncate) {
        double lo = 1e27, hi = -1e27;
        for (std::size_t i = 0; i < n; ++i)
            for (const TProfile_Point* p : {&upper[i], &lower[i]})
                if (!p->Null) lo = std::min(lo, p->Z), hi = std::max(hi, p->Z);
        if (lo > truncation_z_max || truncation_z_min > hi) return true;
    }
    TScene_Element* strip = Zb3D->TriList_Start(pElem, name, color, 1.0);
    auto add = [&](const TProfile_Point& p) {
        if (p.Null) return;
        double z = p.Z;
        if (truncate) z = std::max(std::min(z, truncation_z_max), truncation_z_min);
        Zb3D->vertex(strip, New_XYZ(p.X, p.Y, z));
    };
    for (std::size_t i = 0; i < n; ++i) {
        add(upper[i]);
        add(lower[i]);
    }
    return true;
}

bool TMake_Fence_Object::Grids_To_Fence(const std::string& Group)
{
    TGU_Grids_To_List list(312, External_Grid_List ? External_Grid_List : SuperGrid);
    list.External_Columns = External_Columns;
    if (!list.ProcessMe()) return false;
    const int smoothing = Read_Opt_Int("GRIDS_TO_FENCE", "SMOOTHING", 0);
    Say("Creating fence diagram from grids ...");
    TScene_Element* top = Zb3D->group(Group);
    const bool snip = Read_Opt_Bool("EXTRAS", "SNIP", false);
    const double z_top = Read_Opt_Float("SNIP", "TOP_ELEVATION", 0), z_base = Read_Opt_Float("SNIP", "BASE_ELEVATION", 0);
    for (const TFence_Panel& p : Fence_Panels()) {
        for (int k = 0; k < list.Grid_List_Population; ++k) {
            const TGrid_Item& item = list.Grid_List[static_cast<std::size_t>(k)];
            if (!Locate_Input_File_Logged(item.SuperFace, "grids-to-fence superface grid")) {
                Say("Warning: The \"" + item.SuperFace + "\" superface grid model does not exist in this project folder.");
                return false;
            }
            if (!Locate_Input_File_Logged(item.SubFace, "grids-to-fence subface grid")) {
                Say("Warning: The \"" + item.SubFace + "\" subface grid model does not exist in this project folder.");
                return false;
            }
            TVN_Grid upper, lower;
            if (!Load_Grid_Logged(&upper, item.SuperFace, "grids-to-fence upper grid", nullptr, false) ||
                !Load_Grid_Logged(&lower, item.SubFace, "grids-to-fence lower grid", nullptr, false))
                return false;
            Two_Surface_Slice(top, item.Title, p.X1, p.Y1, p.X2, p.Y2, upper, lower, item.Color, smoothing, snip, z_top,
                              z_base, true);
        }
        Zb3D->save_fence_panel_perimeter(top, p.X1, p.Y1, p.X2, p.Y2, Project_Z_Min(), Project_Z_Max());
    }
    return true;
}

bool TMake_Fence_Object::Aquifer_Fence(const std::string& Group)
{
    Say("Creating aquifer fence diagram ...");
    const std::string caption = Time_Filter_Caption();
    TScene_Element* top = Zb3D->group(Group);
    const std::vector<TFence_Panel> panels = Fence_Panels();
    TScene_Element* perimeters = Zb3D->group(top, "Panel Perimeters");
    for (const TFence_Panel& p : panels)
        Zb3D->save_fence_panel_perimeter(perimeters, p.X1, p.Y1, p.X2, p.Y2, Project_Z_Min(), Project_Z_Max());
    if (Command_Allows_Surface_Fence(static_cast<int>(Current_Command)) && Read_Opt_Bool("SURFACE_FENCE", "INCLUDE", false)) {
        TScene_Element* profiles = Zb3D->group(top, "Surface Profiles");
        for (const TFence_Panel& p : panels)
            if (!Surface_Fence(profiles, p.X1, p.Y1, p.X2, p.Y2)) break;
    }
    const TAquifers aquifers;
    auto one = [&](const aquifer_type& a) {
        TAquifer_Grids_Request request;
        request.Aquifer_Name = a.name;
        request.Remove_Duplicates = Read_Opt_Bool("AQ_UNITS", "REMOVE_DUPLICATES", false);
        request.Duplicate_Solution = Read_Opt_Int("AQ_UNITS", "DUPLICATE_SOLUTION", 0);
        TE2_Build build;
        build.Command = Current_Command;
        build.Arguments = &request;
        if (!Run_Builder("Aquifer_Grids", build)) return;
        TScene_Element* group = Zb3D->group(top, a.name + ": " + caption);
        TVN_Grid upper, lower;
        if (!Load_Grid_Logged(&upper, request.Superface, "aquifer-fence superface grid", nullptr, false) ||
            !Load_Grid_Logged(&lower, request.Subface, "aquifer-fence subface grid", nullptr, false))
            return;
        for (const TFence_Panel& p : panels)
            Two_Surface_Slice(group, Panel_Caption(p, 2, " ", " "), p.X1, p.Y1, p.X2, p.Y2, upper, lower,
                              a.pattern.Background, 1, false, 0, 0, true);
    };
    if (Read_Opt_Bool("AQ_UNITS", "ALL", false)) {
        for (int i = 0; i < aquifers.Count(); ++i)
            if (aquifers.GetAquifer(i).number != -1) one(aquifers.GetAquifer(i));
    } else {
        const int i = aquifers.IndexOf(Read_Opt_String("AQ_UNITS", "TRACK", ""));
        if (i >= 0 && aquifers.GetAquifer(i).number != -1) one(aquifers.GetAquifer(i));
    }
    return true;
}

bool TMake_Fence_Object::Strat_Fence(const std::string& Group, bool All_Strata_Types)
{
    Say("Creating stratigraphic fence diagram ...");
    const int smoothing = Read_Opt_Int("STRAT_FENCE", "SMOOTHING", 0);
    if (Read_Opt_Bool("STRATMOD", "INTERPOLATE_SURFACES", false) &&
        (!Set_Dimensions_For_All_Grids() || !Strat_Grids(Current_Command, true, All_Strata_Types)))
        return false;
    TScene_Element* top = Zb3D->group(Group);
    const bool snip = Read_Opt_Bool("EXTRAS", "SNIP", false);
    const double z_top = Read_Opt_Float("SNIP", "TOP_ELEVATION", 0), z_base = Read_Opt_Float("SNIP", "BASE_ELEVATION", 0);
    const std::vector<TFence_Panel> panels = Fence_Panels();
    for (const TFence_Panel& p : panels) {
        TScene_Element* panel = Zb3D->group(top, "Panel " + Panel_Caption(p, 2, " ", " "));
        if (Near_Zero(std::hypot(p.X2 - p.X1, p.Y2 - p.Y1))) continue;
        if (StratUnitData) {
            TFDQuery& units = *StratUnitData;
            for (units.First(); !units.Eof(); units.Next()) {
                if (!All_Strata_Types && !units.FieldByName("ShowInLegend").AsBoolean()) continue;
                const std::string name = units.FieldByName("Name").AsString();
                const TColor color = units.FieldByName("Background").AsInteger();
                std::unique_ptr<TVN_Grid> upper, lower;
                // Load_Contacts may move the table's cursor: come back to the unit afterwards.
                const int bookmark = units.RecNo();
                const int loaded = Load_Contacts(name, upper, lower);
                units.SetRecNo(bookmark);
                if (loaded == 1) continue;
                if (loaded == 2) return false;
                Two_Surface_Slice(panel, name, p.X1, p.Y1, p.X2, p.Y2, *upper, *lower, color, smoothing, snip, z_top, z_base,
                                  false);
            }
        }
        Zb3D->save_fence_panel_perimeter(panel, p.X1, p.Y1, p.X2, p.Y2, Project_Z_Min(), Project_Z_Max());
    }
    if (Command_Allows_Surface_Fence(static_cast<int>(Current_Command)) && Read_Opt_Bool("SURFACE_FENCE", "INCLUDE", false)) {
        TScene_Element* profiles = Zb3D->group(top, "Surface Profiles");
        for (const TFence_Panel& p : panels) Surface_Fence(profiles, p.X1, p.Y1, p.X2, p.Y2);
    }
    return true;
}

bool TMake_Fence_Object::Correlated_Strat_Fence(const std::string& Group)
{
    const bool pinch = Read_Opt_Bool("STRAT_PREF", "PINCHOUT", false);
    TScene_Element* top = Zb3D->group(Group);
    const bool offset = dmf->UseDepthOffset("Stratigraphy");
    const std::vector<TFence_Panel> panels = Fence_Panels();
    std::vector<std::pair<int, int>> ends;
    {
        TWellPick picks(Connection());
        picks.clear();
        for (const TFence_Panel& p : panels) {
            const int left = dmf->GetClosestPoint(p.X1, p.Y1), right = dmf->GetClosestPoint(p.X2, p.Y2);
            ends.emplace_back(left, right);
            for (int id : {left, right})
                if (id >= 0 && std::find(picks.begin(), picks.end(), id) == picks.end()) picks.push_back(id);
        }
        picks.Save();
    }
    std::unique_ptr<TClientDataSet> boreholes = dmf->BoreHolePicks();
    TCorrelated_Panels correlated;
    for (const auto& [left, right] : ends) {
        if (!boreholes->Locate("BhId", TVariant(left)) || !boreholes->Locate("BhId", TVariant(right))) continue;
        Get_Projected_Strata(lttStrat, *boreholes, left, 0, right, 0, offset, false, correlated);
    }
    if (StratUnitData) {
        const char* id_field = LayerTrackTypeIdField[LayerType];
        TFDQuery& units = *StratUnitData;
        for (units.First(); !units.Eof(); units.Next()) {
            TScene_Element* group = Zb3D->group(top, units.FieldByName("Name").AsString());
            const int id = units.FieldByName(id_field).AsInteger();
            const TColor color = units.FieldByName("Background").AsInteger();
            for (const TCorrelated_Panel& c : correlated) {
                if (c.Formation != id) continue;
                if (c.Correlation_Type == West_Correlation && pinch) {
                    TScene_Element* t = Zb3D->TriList_Start(group, "Triangle", color, 1.0);
                    for (const xyz_type& v : {c.SW, c.NW, c.Mid}) Zb3D->vertex(t, v);
                } else if (c.Correlation_Type == East_Correlation && pinch) {
                    TScene_Element* t = Zb3D->TriList_Start(group, "Triangle", color, 1.0);
                    for (const xyz_type& v : {c.SE, c.NE, c.Mid}) Zb3D->vertex(t, v);
                } else if (c.Correlation_Type == Full_Correlation) {
                    TScene_Element* t = Zb3D->TriList_Start(group, "Polygon", color, 1.0);
                    for (const xyz_type& v : {c.SW, c.NW, c.SE, c.NE}) Zb3D->vertex(t, v);
                }
            }
        }
    }
    TScene_Element* outlines = Zb3D->group(top, "Panel Outlines");
    const double z_min = Project_Z_Min(), z_max = Project_Z_Max();
    auto shift = [&](int id) {
        if (!boreholes->Locate("BhId", TVariant(id))) return 0.0;
        dmf->SetLocCollar(id);
        const double elevation = dmf->qLocCollar.FieldByName("Elevation").AsFloat();
        const double z = Project ? Convert_Units_Value(elevation, Project->ZUnits(), Project->OutZUnits()) : elevation;
        return z - boreholes->FieldByName("ProjectZ").AsFloat();
    };
    for (std::size_t k = 0; k < panels.size(); ++k) {
        const TFence_Panel& p = panels[k];
        Add_Surface_Fence(outlines, p.X1, p.Y1, p.X2, p.Y2);
        const double dl = shift(ends[k].first), dr = shift(ends[k].second);
        Zb3D->save_fence_panel_perimeter(outlines, p.X1, p.Y1, z_max - dl, p.X2, p.Y2, z_max - dr, p.X2, p.Y2, z_min - dr,
                                         p.X1, p.Y1, z_min - dl);
    }
    return true;
}

// ---- panels cut from solid models

std::string TMake_Fence_Object::Next_Panel_File()
{
    std::string name;
    do name = Add_Project_Folder("Fence_" + std::to_string(++Panel_Counter) + ".VnGrd");
    while (std::filesystem::exists(name));
    return name;
}

namespace {

// The vertical grid under a panel: distance along the panel by elevation, nearest voxels.
bool Cut_Panel(const TSolid& s, double x1, double y1, double x2, double y2, TVN_Grid& grid)
{
    double step = 0, sx = 0, sy = 0;
    int columns = 0;
    if (!Fence_Profile_Step(x1, y1, x2, y2, s.X_Spacing, s.Y_Spacing, step, sx, sy, columns)) return false;
    const int rows = Nodes_From_Spacing(s.Z_Min, s.Z_Max, s.Z_Spacing);
    grid.Set_Dimensions_And_Allocate_Grid_Memory(0, step, columns, s.Z_Min, s.Z_Spacing, rows);
    grid.Initialize(0);
    for (int i = 0; i < columns; ++i) {
        const int xi = s.X_Local(x1 + i * sx), yi = s.Y_Local(y1 + i * sy);
        for (int j = 0; j < rows; ++j) grid.Save_Node(i, j, s.Node(xi, yi, s.Z_Local(grid.Y_Global(j))));
    }
    return true;
}

}  // namespace

int TMake_Fence_Object::Solid_Fence_Panel(const TSolid& s, TScene_Element* pElem, double x1, double y1, double x2, double y2,
                                          bool color_model, bool color_filter, TColor color_filter_color,
                                          int color_filter_tolerance)
{
    const std::string file = Next_Panel_File();
    Say("Extracting " + file + " for fence panel ...");
    TVN_Grid grid;
    if (!Cut_Panel(s, x1, y1, x2, y2, grid)) {
        Say("Warning: The fence panel " + Panel_Caption({x1, y1, x2, y2}, 3, ", ", " to ") + " has no length; it is skipped.");
        return 0;
    }
    Panel_Files.push_back(file);
    if (!Save_Grid_Logged(&grid, file, "temporary fence grid", nullptr, false)) return -1;
    g_min = s.g_min;
    g_max = s.g_max;
    TScene_Element* panel = Zb3D->group(pElem, Panel_Caption({x1, y1, x2, y2}, 3, "::", "::"));
    Zb3D->save_fence_panel_perimeter(panel, x1, y1, x2, y2, s.Z_Min, s.Z_Max);
    const std::string name = Extract_File_Name(file);
    const xyz_type top = New_XYZ(x1, y1, s.Z_Max), base = New_XYZ(x2, y2, s.Z_Min);
    if (color_model)
        Zb3D->vcGrid(panel, name, grid, top, base, g_min, g_max, color_filter, color_filter_color, color_filter_tolerance);
    else
        Zb3D->vGrid(panel, name, grid, Palette, top, base, g_min, g_max);
    Add_Surface_Fence(panel, x1, y1, x2, y2);
    Zb3D->IncludePointInDimensions(New_XYZ(x1, y1, s.Z_Min));
    Zb3D->IncludePointInDimensions(New_XYZ(x2, y2, s.Z_Max));
    return 1;
}

int TMake_Fence_Object::Lithology_Fence_Panel(const TSolid& s, TScene_Element* pElem, double x1, double y1, double x2,
                                              double y2)
{
    const std::string file = Next_Panel_File();
    Say("Extracting " + file + " grid model from " + Solid_Name + " solid model ...");
    TVN_Grid grid;
    if (!Cut_Panel(s, x1, y1, x2, y2, grid)) {
        Say("Warning: The fence panel " + Panel_Caption({x1, y1, x2, y2}, 3, ", ", " to ") + " has no length; it is skipped.");
        return 0;
    }
    Panel_Files.push_back(file);
    if (!Save_Grid_Logged(&grid, file, "temporary fence grid", nullptr, false)) return -1;
    TScene_Element* panel = Zb3D->group(pElem, Panel_Caption({x1, y1, x2, y2}, 3, "::", " "));
    Zb3D->save_fence_panel_perimeter(panel, x1, y1, x2, y2, s.Z_Min, s.Z_Max);
    // Named relative to the project, so that a moved project keeps its scene.
    TPalette lithology = Palette;
    lithology.Color_Scheme = 5;
    Zb3D->vGrid(panel, Extract_File_Name(file), grid, lithology, New_XYZ(x1, y1, s.Z_Max), New_XYZ(x2, y2, s.Z_Min),
                g_min, g_max);
    Add_Surface_Fence(panel, x1, y1, x2, y2);
    return 1;
}

bool TMake_Fence_Object::Generic_Fence(const TSolid& asolid, TScene_Element* pElem, bool color_model, bool color_filter,
                                       TColor color_filter_color, int color_filter_tolerance, const std::string& Legend_Title)
{
    Read_Modplot_Color_Scheme(Palette);
    Write_Opt_String(nullptr, "LEGEND_3D_GENERIC", "TITLE", Legend_Title);
    Write_Opt_Double(nullptr, "LEGEND_3D_GENERIC", "G_MIN", asolid.g_min);
    Write_Opt_Double(nullptr, "LEGEND_3D_GENERIC", "G_MAX", asolid.g_max);
    if (!Set_Contour_Intervals(g_min, g_max)) return false;
    Say("Creating fence diagram from block model ...");
    Panel_Counter = 0;
    for (const TFence_Panel& p : Fence_Panels())
        if (Solid_Fence_Panel(asolid, pElem, p.X1, p.Y1, p.X2, p.Y2, color_model, color_filter, color_filter_color,
                              color_filter_tolerance) < 0)
            return false;
    return true;
}

bool TMake_Fence_Object::Simple_Fence(const TSolid& asolid, const std::string& Diagram_Title, const std::string& Legend_Title)
{
    return Generic_Fence(asolid, Zb3D->group(Diagram_Title), false, false, 0xFFFFFF, 0, Legend_Title);
}

bool TMake_Fence_Object::Color_Fence(const std::string& Group)
{
    TE2_Build build;
    build.Command = Current_Command;
    // No vertical panels: the whole model.
    build.Arguments = std::any(false);
    if (!Run_Builder("Get_Color_Solid", build) || !build.Solid) return false;
    return Generic_Fence(*build.Solid, Zb3D->group(Group), true, Read_Opt_Bool("COLOR_FILTER", "OUTPUT_FILTER", false),
                         Read_Opt_Int("COLOR_FILTER", "OUTPUT_FILTER_COLOR", 0),
                         Read_Opt_Int("COLOR_FILTER", "OUTPUT_FILTER_TOLERANCE", 0), "Color");
}

bool TMake_Fence_Object::Model_Fence(const std::string& Builder, const std::string& Group, const std::string& Legend)
{
    TE2_Build build;
    build.Command = Current_Command;
    if (Legend == "IDATA_0") build.Arguments = std::any(IData_Particles);
    if (Legend == "TDATA_0") build.Arguments = std::any(TData_Particles);
    if (!Run_Builder(Builder, build) || !build.Solid) return false;
    if (Legend == "Fractures") return Simple_Fence(*build.Solid, Group, Legend);
    const std::string track = Read_Opt_String(Legend, "TRACK", "");
    std::string title = Group + " (" + track;
    if (Legend == "TDATA_0") title += ": " + Time_Filter_Caption();
    return Simple_Fence(*build.Solid, title + ")", track);
}

bool TMake_Fence_Object::Solid_Fence(const std::string& Group)
{
    if (Palette.Color_Scheme == 12) return Color_Fence(Group);
    Solid_Name = Read_Opt_Filename("SOLID_FENCE", "INPUT_SOLID", "");
    TSolid solid;
    if (!Load_Solid_Logged(&solid, Solid_Name, "solid-fence input solid", nullptr, false)) return false;
    g_min = solid.g_min;
    g_max = solid.g_max;
    return Generic_Fence(solid, Zb3D->group(Group), false, false, 0xFFFFFF, 0, Solid_Name);
}

bool TMake_Fence_Object::Lithology_Fence(const std::string& Group)
{
    std::unique_ptr<TSolid> solid;
    if (!Get_Lithology_Solid(Current_Command, Read_Opt_Bool("LITHOMOD", "CREATE_NEW_SOLID", false), solid, Solid_Name,
                             SuperGrid) ||
        !solid)
        return false;
    g_min = solid->g_min;
    g_max = solid->g_max;
    TScene_Element* top = Zb3D->group(Group);
    Panel_Counter = 0;
    for (const TFence_Panel& p : Fence_Panels())
        if (Lithology_Fence_Panel(*solid, top, p.X1, p.Y1, p.X2, p.Y2) < 0) return false;
    if (Read_Opt_Bool("LITHOMOD", "INCLUDE_VOLUMETRICS", false))
        Zb3D->lithology_volumetrics(Zb3D->DataNode, solid.get(), "Lithology Volumetrics",
                                    Read_Opt_Units("LITH_TABLE", "DENSITY_UNITS"),
                                    Read_Opt_Bool("LITHOMOD", "INCLUDE_ZERO_VOLUME_LITHOLOGIES", false),
                                    Read_Opt_Bool("LITHOMOD", "INCLUDE_VOLUME_DENSITIES", false),
                                    Read_Opt_Bool("LITHOMOD", "INCLUDE_VOLUME_VOLUMETRICS", false),
                                    Read_Opt_Bool("LITHOMOD", "INCLUDE_MASS_VOLUMETRICS", false));
    return true;
}
