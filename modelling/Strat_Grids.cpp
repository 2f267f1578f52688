// The top and base grids of every stratigraphic unit: interpolation of the picked contacts
// (Create_Strata) and the fixed order of passes that make the finished surfaces consistent
// (Strat_Grids). The passes other than the base-to-top truncation are in Strat_Constraints.
#include "modelling/Engine2.h"

#include "core/File_Paths.h"
#include "core/Logged_File_Ops.h"
#include "core/VNFiles_OS.h"
#include "datasheet/Borehole_Particles.h"
#include "core/TextHelpers.h"
#include "datasheet/LoadPoly.h"
#include "gridding/Model_Project.h"
#include "gridding/VN_Grid.h"
#include "modelling/Convex_Hull.h"
#include "modelling/Grid_Maker.h"
#include "modelling/Model_Checks.h"
#include "platform/FDQuery.h"
#include "settings/Devavu.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

namespace {

// Raises nodes that lie lower than the plate: with elevation -50, a node at -80 becomes -50 and
// one at 10 is kept. The grid is changed in memory, so the caller has to save it afterwards.
void Truncate_Below_Baseplate(TVN_Grid& grid, double elevation)
{
    Devavu_Say("...Truncating below the baseplate... ");
    for (int x = 0; x < grid.X_Nodes; ++x)
        for (int y = 0; y < grid.Y_Nodes; ++y)
            if (grid.Node(x, y) < elevation) grid.Save_Node(x, y, elevation);
}

// Top contacts are mode 1, base contacts mode 2.
bool Unit_Contacts(TLayerTrackType kind, const std::string& unit, bool top, TParticles& points)
{
    return Stratigraphy_To_Particles(kind, false, unit, top ? 1 : 2, 3, false, points);
}

}  // namespace

// Writes the top grid of Superface and the base grid of Subface. Strat_Grids passes one unit for
// both; the isopach builder may pass two. Top_of_Top and Top_of_Base choose whether a surface is
// built from the unit's top contacts or its base contacts. The table cursor is left on Subface, so
// a caller that is walking the table must put it back.
bool E2_Object::Create_Strata(std::uint32_t Command, const std::string& Superface, bool Top_of_Top,
                              const std::string& Subface, bool Top_of_Base, bool Allow_Baseplate)
{
    if (!Locate_Unit(Superface)) return false;
    const bool plate_active = Read_Opt_Bool("BASEPLATE", "ACTIVE", false);
    const std::string plate_unit = Read_Opt_String("BASEPLATE", "STRAT_UNIT", "");
    const double plate_z = Read_Opt_Float("BASEPLATE", "ELEVATION", 0.0);
    const bool plate_truncate = Read_Opt_Bool("BASEPLATE", "TRUNCATE_BELOW_BASEPLATE", false);
    const bool truncate = Allow_Baseplate && plate_active && plate_truncate;
    // The first row has no unit above whose base could serve as its top, so it is interpolated
    // whatever the option says. This depends on Locate_Unit having just set the cursor to
    // Superface.
    const bool interpolate_top = Read_Opt_Bool("STRAT_MODELING", "INTERPOLATE_SUPERFACE", false) || StratUnitData->RecNo() == 1;

    TParticles top_points;
    if (!Top_of_Top) {
        Devavu_Say("Loading control points for lower surface ...");
        // When the superface is neither interpolated nor taken from base contacts, no points are
        // loaded, because the top file is then a copy.
        if (!Unit_Contacts(LayerType, Superface, false, top_points)) return false;
    } else if (interpolate_top) {
        Devavu_Say("Loading control points for upper surface ...");
        if (!Unit_Contacts(LayerType, Superface, true, top_points)) return false;
    }
    Devavu_Say("Control points have been loaded.");

    const std::string top_file = Top_File(Superface);
    const std::string base_file = Base_File(Subface);

    if (interpolate_top) {
        std::unique_ptr<TVN_Grid> top;
        {
            TGrid_Maker maker(Command, SuperGrid);
            top = maker.Create_Grid_Model(top_points, top_file);
        }
        if (!top) {
            Devavu_Say("Failed to interpolate Superface grid.");
            return false;
        }
        // Truncation comes before the save, so the stored top already respects the plate.
        if (truncate) Truncate_Below_Baseplate(*top, plate_z);
        if (!Save_Grid_Logged(top.get(), top_file, "strata superface grid", nullptr, true)) return false;
    } else {
        // Without interpolation the top is a copy of the base of the unit above, which makes the
        // two units meet exactly. That base must already be on disk, which is why Strat_Grids
        // works down the table. If the unit above failed, its base has been deleted and this unit
        // fails too: with units A, B and C, a failure of B also stops C.
        StratUnitData->Prior();
        const std::string above = StratUnitData->FieldByName("Name").AsString();
        StratUnitData->Next();
        const std::string previous = Base_File(above);
        if (File_Exists(previous)) {
            if (!Copy_File_Logged(previous, top_file, "temporary stratigraphic grid file")) {
                Devavu_Say_Fmt("Failed to copy %s ? %s", {previous, top_file});
                return false;
            }
        } else {
            Devavu_Say_Fmt("Cannot skip interp for \"%s\": no file %s", {top_file, previous});
            return false;
        }
    }

    Locate_Unit(Subface);
    // The old base goes first, so a failure further down cannot leave a base from an earlier run
    // beside the new top.
    Delete_File_If_Exists(base_file);
    std::unique_ptr<TVN_Grid> base;
    // The baseplate unit gets a flat base at the plate's elevation over the project's own axes,
    // and its base contacts are not read. Without a project the axes are passed as zeros.
    if (Allow_Baseplate && plate_active && Same_Text(Subface, plate_unit)) {
        const TModel_Axis x{Project ? Project->X.Min : 0, Project ? Project->X.Spacing : 0, Project ? Project->X.Nodes : 0};
        const TModel_Axis y{Project ? Project->Y.Min : 0, Project ? Project->Y.Spacing : 0, Project ? Project->Y.Nodes : 0};
        base = TVN_Grid::Create_To_Project_Dimensions(x, y);
        base->Initialize(plate_z);
    } else {
        TParticles points;
        if (!Unit_Contacts(LayerType, Subface, Top_of_Base, points)) return false;
        {
            TGrid_Maker maker(Command, SuperGrid);
            base = maker.Create_Grid_Model(points, base_file);
        }
        if (!base) {
            Devavu_Say("Failed to interpolate Subface grid.");
            return false;
        }
        // Only an interpolated base needs this; the flat one already lies at the plate's
        // elevation.
        if (truncate) Truncate_Below_Baseplate(*base, plate_z);
    }
    return Save_Grid_Logged(base.get(), base_file, "strata subface grid", nullptr, true);
}

// Removes negative thickness by lowering the base to the top wherever it lies above it: top 100
// and base 104 become 100 and 100. The top is read but not changed, so it must have its final
// ground truncation before this runs.
bool E2_Object::Truncate_Base_To_Top(const std::string& Unit)
{
    if (!Locate_Unit(Unit)) return false;
    const std::string top_file = Top_File(Unit), base_file = Base_File(Unit);
    if (!File_Exists(top_file)) {
        Devavu_Say("Warning: Truncate-strata top grid does not exist: " + top_file);
        return false;
    }
    if (!File_Exists(base_file)) {
        Devavu_Say("Warning: Truncate-strata base grid does not exist: " + base_file);
        return false;
    }
    TVN_Grid top, base;
    if (!Load_Grid_Logged(&top, top_file, "truncate-strata top grid", nullptr, true)) return false;
    if (!Load_Grid_Logged(&base, base_file, "truncate-strata base grid", nullptr, true)) return false;
    Devavu_Say("Truncating " + Unit + " ...");
    for (int x = 0; x < top.X_Nodes; ++x)
        for (int y = 0; y < top.Y_Nodes; ++y)
            if (base.Inside(x, y) && base.Node(x, y) > top.Node(x, y)) base.Save_Node(x, y, top.Node(x, y));
    return Save_Grid_Logged(&base, base_file, "truncated strata base grid", nullptr, true);
}

// Interpolates the eligible units from the top of the table down, then runs the passes over those
// that succeeded: ground filter, base to top, underlap or onlap, ground replacement, polygon
// filter. The order matters because each pass reads the files the one before it saved. The results
// of the passes are not tested, since a false is normal for a unit that has no neighbour to be
// pressed against. The function itself fails when there is no unit table, on an abort found after
// a failed unit, or when no unit could be modelled.
bool E2_Object::Strat_Grids(std::uint32_t Command, bool allow_baseplate, bool Model_All_StrataTypes)
{
    const int onlap = Read_Opt_Int("STRAT_MODELING", "ONLAP", 0);
    const bool ground_filter = Read_Opt_Bool("STRAT_MODELING", "GROUND_FILTER", false);
    const std::string ground_grid = Read_Opt_Filename("STRAT_MODELING", "INPUT_GRID", "");
    const bool truncate_above = Read_Opt_Bool("STRAT_MODELING", "GROUND_FILTER_TRUNCATE_ABOVE", false);
    const bool ground_replace = Read_Opt_Bool("STRAT_MODELING", "GROUND_FILTER_REPLACE", false);
    const bool polygon_filter = Read_Opt_Bool("MOD", "POLYGON_FILTER", false);
    const std::string polygon_table = Read_Opt_String("TABLES", "POLYGON_TABLE", "");
    const bool ignore_exterior = Read_Opt_Bool("MOD", "POLYGON_IGNORE_EXTERIOR", false);
    const int polygon_type = Read_Opt_Int("MOD", "POLYGON_TYPE", 0);
    if (!StratUnitData) return false;

    std::vector<TStrat_Status> status;
    int modelled = 0, attempted = 0;
    const auto eligible = [&] { return Model_All_StrataTypes || StratUnitData->FieldByName("ShowInLegend").AsBoolean(); };
    // A name that is not in the list counts as failed, and the first entry decides if a name
    // occurs twice.
    const auto unit_ok = [&](const std::string& name) {
        for (const TStrat_Status& s : status)
            if (s.Name == name) return s.OK;
        return false;
    };
    const int rows = StratUnitData->RecordCount();
    std::vector<std::string> units;  // eligible units in table order
    for (StratUnitData->First(); !StratUnitData->Eof(); StratUnitData->Next()) {
        if (!eligible()) continue;
        const std::string unit = StratUnitData->FieldByName("Name").AsString();
        const bool in_legend = StratUnitData->FieldByName("ShowInLegend").AsBoolean();
        const int row = StratUnitData->RecNo();
        units.push_back(unit);
        status.push_back({unit, false});
        Devavu_Say("Creating " + unit + " grid models (top & base) ...");
        if (Create_Strata(Command, unit, true, unit, false, allow_baseplate)) {
            status.back().OK = true;
            ++modelled;
        } else {
            if (in_legend)
                Devavu_Say("ERROR: Unable to create " + unit + " layer." + " To remove this unit from the modeling process:" +
                           " Uncheck the \"Show in Legend\" option for this unit in the Stratigraphy Types table." +
                           " When creating the model, set \"Stratigraphy Types to be Included\" to \"Only Units Flagged with Show in Legend\".");
            else
                Devavu_Say("Note: Skipping " + unit + " (not in legend; insufficient data).");
            // A failed unit must leave no grids. Otherwise the unit below could copy an old base
            // as its top, and Strat_Mod, which goes by the files, would fill voxels from surfaces
            // of an earlier run.
            Delete_File_If_Exists(Top_File(unit));
            Delete_File_If_Exists(Base_File(unit));
            // The failure may come from the user's abort, in which case the run ends here instead
            // of going on to the next unit.
            if (Devavu && Devavu->GetAborted()) return false;
        }
        // Create_Strata has moved the cursor, so it is set back to this row; otherwise Next could
        // skip or repeat units.
        StratUnitData->SetRecNo(row);
        // Interpolation takes the first half of the overall progress: the last of 10 rows reports
        // 10 out of 20.
        if (Devavu) Devavu->Overall_Percent("Interpolating Grids:", row, 2.0 * rows);
        ++attempted;
    }
    Devavu_Say(std::to_string(modelled) + " stratigraphic units out of " + std::to_string(attempted) +
               " were successfully modeled.");
    if (modelled == 0) {
        Devavu_Say("Error: Unable to model any stratigraphic units.");
        return false;
    }

    // Runs a pass over the modelled units by name, so the pass may move the table cursor freely.
    // Onlap and Underlap do so to reach their neighbour, and the cursor is brought back to the
    // unit after each call.
    const auto each_ok = [&](bool reverse, const std::function<void(const std::string&)>& pass) {
        const int n = static_cast<int>(units.size());
        for (int i = 0; i < n; ++i) {
            const std::string& unit = units[reverse ? n - 1 - i : i];
            if (!unit_ok(unit)) continue;
            pass(unit);
            Locate_Unit(unit);
        }
    };
    if (ground_filter)
        each_ok(false, [&](const std::string& u) {
            Devavu_Say("Truncating " + u + " based on ground surface ...");
            Ground_Surface_Filter(u, ground_grid, truncate_above);
        });
    each_ok(false, [&](const std::string& u) {
        Devavu_Say("Truncating " + u + " subface relative to superface ...");
        Truncate_Base_To_Top(u);
    });
    // Goes from the top down, because Underlap can lower a unit's base and that base is the
    // constraint for the next unit. With units A, B and C, the base of B is settled against A
    // before the top of C is set to it.
    if (onlap == 2)
        each_ok(false, [&](const std::string& u) {
            Devavu_Say("Underlapping " + u + " ...");
            Underlap(u, Model_All_StrataTypes);
        });
    // Goes from the bottom up, because Onlap can raise a unit's top and that top is the limit for
    // the unit above. With A, B and C, B is laid on C before A is laid on B.
    if (onlap == 1)
        each_ok(true, [&](const std::string& u) {
            Devavu_Say("Onlapping " + u + " ...");
            Onlap(u, Model_All_StrataTypes);
        });
    // The uppermost modelled unit gets the ground grid itself as its top, replacing what the
    // earlier passes made; the break keeps the other units as they are.
    if (ground_filter && ground_replace)
        for (const std::string& u : units)
            if (unit_ok(u)) {
                Copy_File_Reporting(ground_grid, Top_File(u));
                break;
            }
    // The polygon pass comes last, so the nulls it sets do not reach the comparisons of the
    // truncation, onlap and underlap passes.
    if (polygon_filter) {
        PolyStream_Object polygon;
        bool have_polygon = false;
        // Type 0 takes the hull around the stratigraphy points and type 1 the polygon table. With
        // another type, or a polygon that cannot be built, have_polygon stays false and the grids
        // are not filtered.
        if (polygon_type == 0) {
            TParticles points;
            if (Stratigraphy_To_Particles(LayerType, true, "", 1, 0, false, points)) {
                if (points.Population < 3)
                    Devavu_Say("Warning: Too few particles to build convex hull for polygon filter.");
                else {
                    TXYArray hull;
                    for (int i = 0; i < points.Population; ++i) hull.push_back(New_XY(points.X3.Dat[i], points.Y3.Dat[i]));
                    if (!Convex_Hull_Buffered(hull, 0))
                        Devavu_Say("Warning: Unable to build convex hull for polygon filter pass.");
                    else if (hull.size() > 2) {
                        TParticles ring;
                        ring.Initialize(XY_Particles);
                        for (const xy_type& p : hull) ring.Add_XY(0, p);
                        polygon.Load_From_Particles(ring);
                        have_polygon = true;
                    }
                }
            }
        } else if (polygon_type == 1) {
            polygon.Load_From_DB(polygon_table);
            // An empty polygon would count every node as outside and null whole surfaces.
            if (polygon.Total_Points < 3)
                Devavu_Say("Error: Unable to load polygon table \"" + polygon_table +
                           "\"; the polygon filter pass was skipped and the grids were left unchanged.");
            else
                have_polygon = true;
        }
        if (have_polygon)
            for (const std::string& u : units)
                if (File_Exists(Top_File(u)) && File_Exists(Base_File(u))) {
                    Polygon_Filter(u, [&](double x, double y) { return polygon.Inside(x, y); }, ignore_exterior);
                    Locate_Unit(u);
                }
    }
    return true;
}
