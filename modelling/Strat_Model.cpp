// The stratigraphic block model: a solid whose voxels hold the GValue of the unit they lie in,
// filled from the units' top and base grids from the lowest unit to the uppermost (so the
// upper unit wins where two overlap); the stratigraphy solid builder; and the completion of
// missing contact depths in an interval dataset.
//
// The model file is written once, when the fill has run to its end: an abort, a missing or
// misregistered grid or a failed step leaves the previous model as it was.
#include "modelling/Engine2.h"

#include "core/Cancellation.h"
#include "core/File_Paths.h"
#include "core/Geometry.h"
#include "datasheet/Borehole_Particles.h"
#include "gridding/VN_Grid.h"
#include "modelling/Model_Checks.h"
#include "modelling/Solid_Core.h"
#include "modelling/Solid_Dimensions.h"
#include "modelling/Solid_Ghost.h"
#include "platform/FDQuery.h"
#include "settings/Devavu.h"
#include "settings/Settings.h"

#include <filesystem>

// Finds the extent of the contacts, sizes the solid, makes the grids if asked to, then fills and
// saves the solid if asked to. With neither flag set there is nothing to do and the call succeeds.
// With create_grids alone it stops once the grids are written, and the solid made for the sizing
// is discarded.
bool E2_Object::Strat_Mod(std::uint32_t Command, bool create_grids, bool save_model, const std::string& ModelName,
                          bool Model_All_StrataTypes, bool Add_Fault_Nodes)
{
    if (!create_grids && !save_model) return true;
    if (!StratUnitData) return false;

    double x_lo, x_hi, y_lo, y_hi, z_lo, z_hi;
    Init_Real_Range(x_lo, x_hi);
    Init_Real_Range(y_lo, y_hi);
    Init_Real_Range(z_lo, z_hi);
    Devavu_Say("Scanning stratigraphy intercepts ...");
    for (StratUnitData->First(); !StratUnitData->Eof(); StratUnitData->Next()) {
        if (!Model_All_StrataTypes && !StratUnitData->FieldByName("ShowInLegend").AsBoolean()) continue;
        const std::string unit = StratUnitData->FieldByName("Name").AsString();
        const int row = StratUnitData->RecNo();
        Devavu_Say("Scanning " + unit + " ...");
        TParticles points;
        if (Stratigraphy_To_Particles(LayerType, false, unit, 1, 0, false, points) && points.Population > 0) {
            for (const TReal_Particles* c : {&points.X3, &points.Y3, &points.Z3}) {
                double& lo = c == &points.X3 ? x_lo : c == &points.Y3 ? y_lo : z_lo;
                double& hi = c == &points.X3 ? x_hi : c == &points.Y3 ? y_hi : z_hi;
                // The ranges gather over the units, so the solid is sized from the joint extent of
                // the points found. A unit without points adds nothing.
                Update_Real_Range(lo, hi, c->Min);
                Update_Real_Range(lo, hi, c->Max);
            }
        }
        // The cursor is put back in case loading the contacts moved it, so that Next goes on from
        // this unit.
        StratUnitData->SetRecNo(row);
    }

    std::string model_name = Do_Not_Save_Marker;
    if (save_model) {
        model_name = ModelName;
        // A name without an existing folder is moved to the project folder and keeps only its file
        // name, so "old/strat.mod" becomes "strat.mod" there when "old" does not exist.
        const std::filesystem::path folder = std::filesystem::path(ModelName).parent_path();
        if (folder.empty() || !std::filesystem::is_directory(folder))
            model_name = Add_Project_Folder(std::filesystem::path(ModelName).filename().string());
    }

    // Sized (and the dimensions confirmed) now, written only after the fill.
    std::unique_ptr<TSolid> solid = Create_Solid_With_Dimensions(x_lo, x_hi, y_lo, y_hi, z_lo, z_hi, No_Data_Value);
    if (!solid) return false;

    // The grids are made after the dimensions are settled and before the fill, which reads them
    // back from their files. The true allows the baseplate options to take effect.
    if (create_grids && !Strat_Grids(Command, true, Model_All_StrataTypes)) return false;
    if (!save_model) return true;
    Devavu_Say("Creating stratigraphic model ...");

    // With the polygon filter on, a node holding the replacement value counts as having no
    // surface, just as a null does. Otherwise the replacement is the null value itself and adds no
    // further test.
    const double replacement =
        Read_Opt_Bool("MOD", "POLYGON_FILTER", false) ? Read_Opt_Float("MOD", "POLYCLIP_REPLACEMENT", 0.0) : No_Data_Value;
    for (int row = StratUnitData->RecordCount(); row >= 1; --row) {
        StratUnitData->SetRecNo(row);
        // The legend flag alone decides here, whatever Model_All_StrataTypes says: a unit outside
        // the legend can have grids and still put no voxels into the model.
        if (StratUnitData->FieldByName("ShowInLegend").AsBoolean()) {
            const std::string unit = StratUnitData->FieldByName("Name").AsString();
            const float code = static_cast<float>(StratUnitData->FieldByName("GValue").AsFloat());
            Devavu_Say("Adding " + unit + " ...");
            const std::string top_file = Top_File(unit), base_file = Base_File(unit);
            // A unit without both files is passed over with a message and the fill goes on. This
            // is how units whose grids Strat_Grids deleted after a failure drop out of the model.
            if (!File_Exists(top_file) || !File_Exists(base_file)) {
                Devavu_Say(unit + " does not exist in this project.");
            } else {
                TVN_Grid top, base;
                if (!Load_Grid_Logged(&top, top_file, "strat-model top grid", nullptr, true) ||
                    !Load_Grid_Logged(&base, base_file, "strat-model base grid", nullptr, true))
                    return false;
                // A grid on another lattice would put every unit in the wrong place.
                if (top.X_Nodes != solid->X_Nodes || base.X_Nodes != solid->X_Nodes) {
                    Devavu_Say("Node failure 1");
                    Devavu_Say("Error: The grids of " + unit + " do not have the model's columns; the model was not saved.");
                    return false;
                }
                if (top.Y_Nodes != solid->Y_Nodes || base.Y_Nodes != solid->Y_Nodes) {
                    Devavu_Say("Node failure 2");
                    Devavu_Say("Error: The grids of " + unit + " do not have the model's rows; the model was not saved.");
                    return false;
                }
                for (int i = 0; i < solid->X_Nodes; ++i) {
                    for (int j = 0; j < solid->Y_Nodes; ++j) {
                        const double t = top.Node(i, j), b = base.Node(i, j);
                        // Skipping the column keeps what lower units have already written there,
                        // or the null the solid was created with.
                        if (TVN_Grid::Is_Null(t) || TVN_Grid::Is_Null(b) || t == replacement || b == replacement) continue;
                        for (int k = 0; k < solid->Z_Nodes; ++k) {
                            const double z = solid->Z_Global(k);
                            // Both limits are included: with base 10 and top 20, voxels at 10, 15
                            // and 20 take the code, and those at 5 and 25 do not. A voxel exactly
                            // on a shared contact fits both units, and the upper one, written
                            // later, keeps it. Where the base lies above the top nothing is
                            // filled.
                            if (b <= z && z <= t) solid->Save_Node(i, j, k, code);
                        }
                    }
                    if (Devavu) Devavu->Percent(i, solid->X_Nodes);
                    // The abort is polled once for each X index, and leaving here skips the save
                    // below.
                    if (Poll_Global_Abort()) {
                        Devavu_Say("Stratigraphic model creation cancelled by user.");
                        return false;
                    }
                }
            }
        }
    }

    // This comes after the fill because the unit codes would otherwise overwrite the values given
    // to the fault nodes.
    if (Add_Fault_Nodes) {
        // The fault triangles are read by the assignment itself.
        Assign_G_Values_To_Fault_Nodes(*solid, false, Read_Opt_Int("MOD", "FAULT_NODE_VALUE_TYPE", 0),
                                       Read_Opt_Float("MOD", "FAULT_NODE_OTHER_VALUE", 0.0));
    }
    return Save_Solid_Logged(solid.get(), model_name, "strat model", nullptr);
}

// Returns a solid loaded from file, or null on failure. In the first case Strat_Mod builds and
// saves the model; it reports just success and releases its own solid, so the result is read back
// from disk. In the other case an existing solid is loaded.
std::unique_ptr<TSolid> E2_Object::Get_Strat_Solid(std::uint32_t Command)
{
    if (Read_Opt_Bool("STRAT_SOLID", "CREATE_NEW_SOLID", false)) {
        const std::string output = Read_Opt_Filename("STRAT_SOLID", "OUTPUT_SOLID", "");
        if (!Strat_Mod(Command, Read_Opt_Bool("STRATMOD", "INTERPOLATE_SURFACES", false), true, output,
                       Read_Opt_Bool("STRATMOD", "ALL_STRATA_TYPES", false), false))
            return nullptr;
        auto solid = std::make_unique<TSolid>();
        if (!Load_Solid_Logged(solid.get(), output, "generated stratigraphy solid", nullptr, false)) return nullptr;
        return solid;
    }
    auto solid = std::make_unique<TSolid>();
    if (!Load_Solid_Logged(solid.get(), Read_Opt_Filename("STRAT_SOLID", "INPUT_SOLID", ""), "existing stratigraphy solid",
                           nullptr, false))
        return nullptr;
    return solid;
}

// Closes gaps between neighbouring rows of one borehole: a missing top takes the bottom of the row
// before, and a missing bottom takes the top of the row after. The rows must therefore be ordered
// by borehole and depth. With A from 0 to 10 and B from null to 25, B starts at 10. If A's bottom
// and B's top are both null, neither can supply the other and both stay null.
bool E2_Object::fill_gaps(TDataSet& StratData)
{
    if (!Read_Opt_Bool("STRAT_PREF", "INFER_MISSING_CONTACTS", false) || StratData.IsEmpty()) return true;
    // Depth and coordinates are copied together in one edit, so the contact's position always
    // matches its depth.
    const auto copy = [&](const char* const to[4], const TVariant from[4]) {
        StratData.Edit();
        for (int f = 0; f < 4; ++f) StratData.FieldByName(to[f]).SetValue(from[f]);
        StratData.Post();
    };
    static const char* const top[4] = {"Depth1", "X1", "Y1", "Z1"};
    static const char* const bottom[4] = {"Depth2", "X2", "Y2", "Z2"};
    const auto values = [&](const char* const names[4], TVariant out[4]) {
        for (int f = 0; f < 4; ++f) out[f] = StratData.FieldByName(names[f]).Value();
    };
    const int rows = StratData.RecordCount();
    for (int r = 1; r <= rows; ++r) {
        StratData.SetRecNo(r);
        // The borehole is noted before the cursor moves, to be compared with that of the
        // neighbouring row.
        const int bh = StratData.FieldByName("BhId").AsInteger();
        if (r > 1 && StratData.FieldByName("Depth1").IsNull()) {
            StratData.SetRecNo(r - 1);
            const bool same = StratData.FieldByName("BhId").AsInteger() == bh;
            TVariant prev[4];
            values(bottom, prev);
            // Edit works on the current row, so the cursor must be back on the gap before copy
            // runs; otherwise the neighbour would be overwritten.
            StratData.SetRecNo(r);
            if (same && !prev[0].IsNull()) copy(top, prev);
        }
        if (r < rows && StratData.FieldByName("Depth2").IsNull()) {
            StratData.SetRecNo(r + 1);
            const bool same = StratData.FieldByName("BhId").AsInteger() == bh;
            TVariant next[4];
            values(top, next);
            StratData.SetRecNo(r);
            if (same && !next[0].IsNull()) copy(bottom, next);
        }
    }
    return true;
}
