/*
 * Wraps loading and saving of grids and solids with uniform checks and outcome lines, copies
 * lattice geometry between models, and compares the lattices of two models. The typed load and
 * save wrappers pass a null test and a lambda to Run_Logged_Load or Run_Logged_Save, which call
 * the lambda only once their checks have passed. The comparisons of files load both models through
 * these wrappers and then compare them in memory, mostly through the matching in-memory check.
 * Differences are reported to the user, and a grid that differs from a solid can still be accepted
 * for resampling.
 */
#include "modelling/Model_Checks.h"

#include "core/Conversions.h"
#include "core/File_Paths.h"
#include "core/Geometry.h"
#include "gridding/Model_Reports.h"
#include "gridding/VN_Grid.h"
#include "modelling/Solid_Core.h"
#include "platform/Dialogs.h"
#include "settings/Logger.h"
#include "settings/VnDNA.h"

#include <cmath>
#include <memory>

namespace {

// One number format for the minima and spacings in the difference lists; node counts go through
// std::to_string instead.
std::string Number(double v) { return Float_To_Text(v, 6); }

// A null DNA counts as interactive, so Grid_Solid_Same_XY then asks the user.
bool Batch_Or_Playlist() { return DNA && DNA->Batch_Or_Playlist_Mode(); }

}  // namespace

namespace {

std::string Described(const std::string& what) { return what.empty() ? std::string("file") : what; }

// Used for the checks that fail before the operation starts. Without a result record the text is
// dropped and the caller learns of the failure from the returned false alone.
void Add_Error(TZap_Conversion_Result* result, const std::string& text)
{
    if (!result) return;
    result->Add_Error(text);
    result->SetSuccess(false);
}

}  // namespace

// The operation is called at most once, and only when the object is assigned and the name is not
// blank, so a lambda may use its pointer without a test of its own. An exception from the
// operation passes through before an outcome line or flag has been set.
bool Run_Logged_Save(bool assigned, const std::string& file_name, const std::string& what,
                     TZap_Conversion_Result* result, const std::function<bool()>& operation)
{
    const std::string w = Described(what);
    if (!assigned) {
        Add_Error(result, "Unable to save " + w + ": object is not assigned.");
        return false;
    }
    if (file_name.empty()) {
        Add_Error(result, "Unable to save " + w + ": output file is blank.");
        return false;
    }
    // The returned bool and the flag in the record come from the same value, so a caller may test
    // either one. With what = "top grid" and file "a.grd", success adds "Saved top grid to
    // a.grd.".
    const bool ok = operation();
    if (result) {
        if (ok)
            result->Add_Info("Saved " + w + " to " + file_name + ".");
        else
            result->Add_Error("Unable to save " + w + " to " + file_name + ".");
        result->SetSuccess(ok);
    }
    return ok;
}

// Follows the same order as the save, with the existence test last so that a blank name gets its
// own message and not the one about a missing file.
bool Run_Logged_Load(bool assigned, const std::string& file_name, const std::string& what,
                     TZap_Conversion_Result* result, const std::function<bool()>& operation)
{
    const std::string w = Described(what);
    if (!assigned) {
        Add_Error(result, "Unable to load " + w + ": object is not assigned.");
        return false;
    }
    if (file_name.empty()) {
        Add_Error(result, "Unable to load " + w + ": input file is blank.");
        return false;
    }
    // Stops before the operation, so the loader is not called for a missing file and the object
    // keeps the content it had.
    if (!File_Exists(file_name)) {
        Add_Error(result, "Unable to load " + w + ": input file does not exist (" + file_name + ").");
        return false;
    }
    const bool ok = operation();
    if (result) {
        if (ok)
            result->Add_Info("Loaded " + w + " from " + file_name + ".");
        else
            result->Add_Error("Unable to load " + w + " from " + file_name + ".");
        result->SetSuccess(ok);
    }
    return ok;
}

// The runner knows nothing of model types, so it gets the null test as a bool and the work as a
// lambda. Capturing by reference is enough, because the runner calls the lambda before it returns.
bool Save_Grid_Logged(TVN_Grid* Grid, const std::string& File_Name, const std::string& What,
                      TZap_Conversion_Result* Result, bool Report_Progress)
{
    return Run_Logged_Save(Grid != nullptr, File_Name, What, Result, [&] { return Grid->Save(File_Name, Report_Progress); });
}

bool Save_Solid_Logged(TSolid* Solid, const std::string& File_Name, const std::string& What,
                       TZap_Conversion_Result* Result)
{
    return Run_Logged_Save(Solid != nullptr, File_Name, What, Result, [&] { return Solid->Save_Model(File_Name); });
}

bool Load_Grid_Logged(TVN_Grid* Grid, const std::string& File_Name, const std::string& What,
                      TZap_Conversion_Result* Result, bool Report_Progress)
{
    return Run_Logged_Load(Grid != nullptr, File_Name, What, Result, [&] { return Grid->Load(File_Name, "", Report_Progress); });
}

bool Load_Solid_Logged(TSolid* Solid, const std::string& File_Name, const std::string& What,
                       TZap_Conversion_Result* Result, bool silent)
{
    return Run_Logged_Load(Solid != nullptr, File_Name, What, Result, [&] {
        std::string name = File_Name;
        return Solid->Load_Model(name, silent);
    });
}

// The limits are inclusive: with Min_X = 2 a solid of 2 X nodes passes and one of 1 fails. When
// one axis is too small, the message still names the three limits together. On success Message is
// left empty, so text from an earlier check does not linger.
bool Check_Solid_Min_Nodes(const TSolid* Solid, const std::string& What, int Min_X, int Min_Y, int Min_Z,
                           std::string& Message)
{
    const std::string w = What.empty() ? std::string("Solid model") : What;
    Message.clear();
    if (!Solid) {
        Message = "Error: " + w + " is not assigned.";
        return false;
    }
    if (Solid->X_Nodes < Min_X || Solid->Y_Nodes < Min_Y || Solid->Z_Nodes < Min_Z) {
        Message = "Error: " + w + " requires a solid with at least " + std::to_string(Min_X) + " X nodes, " +
                  std::to_string(Min_Y) + " Y nodes, and " + std::to_string(Min_Z) + " Z nodes.";
        return false;
    }
    return true;
}

// Two labels are used: What names the model in the load step, Check names it in the node-count
// message. The solid stays loaded when the count test fails, so the caller must go by the return
// value and not by the content of Solid.
bool Load_Solid_Checked(TSolid& Solid, const std::string& File_Name, const std::string& What,
                        const std::string& Check, int Min_Nodes)
{
    if (!Load_Solid_Logged(&Solid, File_Name, What, nullptr, false)) return false;
    std::string message;
    if (Check_Solid_Min_Nodes(&Solid, Check, Min_Nodes, Min_Nodes, Min_Nodes, message)) return true;
    Current_Logger->Add(message);
    return false;
}

// Z_Min, Z_Max and the metadata of the target are not touched, so they still describe its former
// content until the caller sets them.
void Copy_Grid_Dimensions(const TVN_Grid& Source, TVN_Grid& Target)
{
    Target.X_Min = Source.X_Min;
    Target.X_Max = Source.X_Max;
    Target.Y_Min = Source.Y_Min;
    Target.Y_Max = Source.Y_Max;
    Target.X_Nodes = Source.X_Nodes;
    Target.Y_Nodes = Source.Y_Nodes;
    Target.X_Spacing = Source.X_Spacing;
    Target.Y_Spacing = Source.Y_Spacing;
    Target.Unitz = Source.Unitz;
    Target.Notes.clear();
    // Must follow the copy of the node counts, because the array is sized from the target's own
    // fields.
    Target.Data.Resize(Target.X_Nodes, Target.Y_Nodes);
}

// Gives a grid the horizontal lattice of a solid, so that grid node (x, y) lies on the solid's
// column (x, y). The Z lattice is dropped, and the grid's own Z_Min and Z_Max stay as they were.
void Copy_Solid_XY_To_Grid(const TSolid& Source, TVN_Grid& Target)
{
    Target.X_Min = Source.X_Min;
    Target.X_Max = Source.X_Max;
    Target.Y_Min = Source.Y_Min;
    Target.Y_Max = Source.Y_Max;
    Target.X_Nodes = Source.X_Nodes;
    Target.Y_Nodes = Source.Y_Nodes;
    Target.X_Spacing = Source.X_Spacing;
    Target.Y_Spacing = Source.Y_Spacing;
    Target.Unitz = Source.unitz;
    Target.Notes.clear();
    Target.Data.Resize(Target.X_Nodes, Target.Y_Nodes);
}

// Only the descriptive fields change. Until the caller resizes Target.Model, its array can
// disagree with the new node counts, so voxels must not be addressed by those counts before that.
void Copy_Solid_Dimensions(const TSolid& Source, TSolid& Target)
{
    Target.X_Min = Source.X_Min;
    Target.X_Max = Source.X_Max;
    Target.X_Nodes = Source.X_Nodes;
    Target.X_Spacing = Source.X_Spacing;
    Target.Y_Min = Source.Y_Min;
    Target.Y_Max = Source.Y_Max;
    Target.Y_Nodes = Source.Y_Nodes;
    Target.Y_Spacing = Source.Y_Spacing;
    Target.Z_Min = Source.Z_Min;
    Target.Z_Max = Source.Z_Max;
    Target.Z_Nodes = Source.Z_Nodes;
    Target.Z_Spacing = Source.Z_Spacing;
    Target.unitz = Source.unitz;
    Target.Notes.clear();
}

// The maxima are not compared: node counts, minima and spacings decide. Swapping the grids changes
// only the numbering in the report, not the answer.
bool Grids_Same_Dimensions(const TVN_Grid& Grid1, const std::string& Name1, const TVN_Grid& Grid2,
                           const std::string& Name2)
{
    // The outcomes are kept in flags because they serve twice, for the verdict and for choosing
    // the report lines. The report therefore lists exactly the tests that failed.
    const bool nodes_x = Grid1.X_Nodes == Grid2.X_Nodes, nodes_y = Grid1.Y_Nodes == Grid2.Y_Nodes;
    const bool min_x = Near_Zero(Grid1.X_Min - Grid2.X_Min), min_y = Near_Zero(Grid1.Y_Min - Grid2.Y_Min);
    const bool sp_x = Near_Zero(Grid1.X_Spacing - Grid2.X_Spacing), sp_y = Near_Zero(Grid1.Y_Spacing - Grid2.Y_Spacing);
    if (nodes_x && nodes_y && min_x && min_y && sp_x && sp_y) return true;
    std::string t = "The grids must have the same XY dimensions.\r\nGrid #1 Name = " + Extract_File_Name(Name1) +
                    "\r\nGrid #2 Name = " + Extract_File_Name(Name2) + "\r\n";
    // Adds one difference to the report. Counts of 101 and 51 give "Grid #1 X Nodes = 101 , Grid
    // #2 X Nodes = 51".
    const auto line = [&](const std::string& what, const std::string& a, const std::string& b) {
        t += "Grid #1 " + what + " = " + a + " , Grid #2 " + what + " = " + b + "\r\n";
    };
    if (!nodes_x) line("X Nodes", std::to_string(Grid1.X_Nodes), std::to_string(Grid2.X_Nodes));
    if (!nodes_y) line("Y Nodes", std::to_string(Grid1.Y_Nodes), std::to_string(Grid2.Y_Nodes));
    if (!min_x) line("X Min", Number(Grid1.X_Min), Number(Grid2.X_Min));
    if (!min_y) line("Y Min", Number(Grid1.Y_Min), Number(Grid2.Y_Min));
    if (!sp_x) line("X Spacing", Number(Grid1.X_Spacing), Number(Grid2.X_Spacing));
    if (!sp_y) line("Y Spacing", Number(Grid1.Y_Spacing), Number(Grid2.Y_Spacing));
    Model_Error(t);
    return false;
}

// False means either a failed load or a real difference; only the message tells them apart. The
// second file is not opened when the first fails.
bool Grid_Files_Same_XY(const std::string& Name1, const std::string& Name2)
{
    TVN_Grid first, second;
    if (!Load_Grid_Logged(&first, Name1, "first dimension-check grid", nullptr, true)) {
        Model_Say("Error: Unable to compare grid dimensions because the first grid could not be loaded: " + Name1);
        return false;
    }
    if (!Load_Grid_Logged(&second, Name2, "second dimension-check grid", nullptr, true)) {
        Model_Say("Error: Unable to compare grid dimensions because the second grid could not be loaded: " + Name2);
        return false;
    }
    return Grids_Same_Dimensions(first, Name1, second, Name2);
}

// Leaves the verdict to TVN_Grid::Same_Dimensions and adds no list of differences, unlike
// Grid_Files_Same_XY. A failed load also gives false, with no line added here.
bool Grid_Files_Same_Dimensions(const std::string& first, const std::string& second)
{
    TVN_Grid a, b;
    if (!Load_Grid_Logged(&a, first, "first dimension-check grid", nullptr, true)) return false;
    if (!Load_Grid_Logged(&b, second, "second dimension-check grid", nullptr, true)) return false;
    return a.Same_Dimensions(b);
}

// True has two meanings: the lattices agree, or they differ and resampling was accepted. Nothing
// is resampled here, so a caller that goes on after true must not assume that grid and solid share
// node indexes. The Z lattice of the solid plays no part.
bool Grid_Solid_Same_XY(const TVN_Grid& Grid, const std::string& Grid_Name, const TSolid& Solid,
                        const std::string& Solid_Name)
{
    // An absolute tolerance in model units, the same for minima and spacings: spacings of 10 and
    // 10.0005 agree, 10 and 10.002 do not. Node counts must be equal, as indexes would otherwise
    // run apart.
    const auto close = [](double a, double b) { return std::fabs(a - b) <= 0.001; };
    if (Grid.X_Nodes == Solid.X_Nodes && Grid.Y_Nodes == Solid.Y_Nodes && close(Grid.X_Min, Solid.X_Min) &&
        close(Grid.Y_Min, Solid.Y_Min) && close(Grid.X_Spacing, Solid.X_Spacing) &&
        close(Grid.Y_Spacing, Solid.Y_Spacing))
        return true;
    const std::string grid_name = Extract_File_Name(Grid_Name), solid_name = Extract_File_Name(Solid_Name);
    const std::string T = "Solid (" + solid_name + ") and grid (" + grid_name + ") dimensions are not equal.";
    // Tested before the dialog, so an unattended run goes on with a warning and does not wait for
    // an answer.
    if (Batch_Or_Playlist()) {
        Model_Say("Warning: " + T + " Temporarily resampling the grid to match the solid dimensions.");
        return true;
    }
    if (Message_Dlg(T + "\r\nDo you want to temporarily resample the grid to match the solid dimensions?", mtWarning,
                    mbOKCancel) == mrOk)
        return true;
    std::string t = "Error: The grid model and solid model must have the same XY dimensions.\r\nGrid Name = " +
                    grid_name + "\r\nSolid Name = " + solid_name + "\r\n";
    const auto line = [&](const std::string& what, const std::string& g, const std::string& s) {
        t += "Grid " + what + " = " + g + " , Solid " + what + " = " + s + "\r\n";
    };
    // Reached only when the user declines. The minima and spacings are listed by Near_Zero, which
    // is tighter than the 0.001 above, so the list can include a small difference that did not
    // cause the mismatch. With X minima 0.0005 apart and unequal Y counts, both appear.
    if (Grid.X_Nodes != Solid.X_Nodes) line("X Nodes", std::to_string(Grid.X_Nodes), std::to_string(Solid.X_Nodes));
    if (Grid.Y_Nodes != Solid.Y_Nodes) line("Y Nodes", std::to_string(Grid.Y_Nodes), std::to_string(Solid.Y_Nodes));
    if (!Near_Zero(Grid.X_Min - Solid.X_Min)) line("X Min", Number(Grid.X_Min), Number(Solid.X_Min));
    if (!Near_Zero(Grid.Y_Min - Solid.Y_Min)) line("Y Min", Number(Grid.Y_Min), Number(Solid.Y_Min));
    if (!Near_Zero(Grid.X_Spacing - Solid.X_Spacing)) line("X Spacing", Number(Grid.X_Spacing), Number(Solid.X_Spacing));
    if (!Near_Zero(Grid.Y_Spacing - Solid.Y_Spacing)) line("Y Spacing", Number(Grid.Y_Spacing), Number(Solid.Y_Spacing));
    Model_Say(t);
    return false;
}

// A load failure returns before the comparison, so no offer to resample is made for a model that
// could not be read. The grid is loaded first, and the solid is not opened when that fails.
bool Grid_Solid_Files_Same_XY(const std::string& Grid_Name, const std::string& Solid_Name)
{
    TVN_Grid grid;
    TSolid solid;
    if (!Load_Grid_Logged(&grid, Grid_Name, "grid/solid dimension-check grid", nullptr, true)) {
        Model_Say("Warning: Unable to compare grid/solid dimensions because the grid could not be loaded: " + Grid_Name);
        return false;
    }
    if (!Load_Solid_Logged(&solid, Solid_Name, "grid/solid dimension-check solid", nullptr, false)) {
        Model_Say("Warning: Unable to compare grid/solid dimensions because the solid could not be loaded: " +
                  Solid_Name);
        return false;
    }
    return Grid_Solid_Same_XY(grid, Grid_Name, solid, Solid_Name);
}

// Differences are collected while comparing, and an empty list is the verdict "equal", so the test
// and the report cannot disagree. Node counts are compared exactly, minima and spacings through
// Near_Zero; the maxima are left out.
bool Solids_Same_Dimensions(const TSolid& Solid1, const std::string& Name1, const TSolid& Solid2,
                            const std::string& Name2)
{
    std::string lines;
    const auto count = [&](const std::string& what, int a, int b) {
        if (a != b)
            lines += "Solid #1 " + what + " = " + std::to_string(a) + " , Solid #2 " + what + " = " + std::to_string(b) +
                     "\r\n";
    };
    // Compares the difference with zero and not the two doubles directly, so that rounding in a
    // stored coordinate does not count as a mismatch.
    const auto value = [&](const std::string& what, double a, double b) {
        if (!Near_Zero(a - b))
            lines += "Solid #1 " + what + " = " + Number(a) + " , Solid #2 " + what + " = " + Number(b) + "\r\n";
    };
    count("X Nodes", Solid1.X_Nodes, Solid2.X_Nodes);
    count("Y Nodes", Solid1.Y_Nodes, Solid2.Y_Nodes);
    count("Z Nodes", Solid1.Z_Nodes, Solid2.Z_Nodes);
    value("X Min", Solid1.X_Min, Solid2.X_Min);
    value("Y Min", Solid1.Y_Min, Solid2.Y_Min);
    value("Z Min", Solid1.Z_Min, Solid2.Z_Min);
    value("X Spacing", Solid1.X_Spacing, Solid2.X_Spacing);
    value("Y Spacing", Solid1.Y_Spacing, Solid2.Y_Spacing);
    value("Z Spacing", Solid1.Z_Spacing, Solid2.Z_Spacing);
    if (lines.empty()) return true;
    Model_Say("Error: The solids must have the same XYZ dimensions.\r\nSolid #1 Name = " + Extract_File_Name(Name1) +
              "\r\nSolid #2 Name = " + Extract_File_Name(Name2) + "\r\n" + lines);
    return false;
}

// Both solids are held in memory at once for the comparison and released on return. As with the
// grids, false covers a failed load as well as a difference.
bool Solid_Files_Same_Dimensions(const std::string& Name1, const std::string& Name2)
{
    TSolid first, second;
    if (!Load_Solid_Logged(&first, Name1, "first dimension-check solid", nullptr, false)) {
        Model_Say("Warning: Unable to compare solid dimensions because the first solid could not be loaded: " + Name1);
        return false;
    }
    if (!Load_Solid_Logged(&second, Name2, "second dimension-check solid", nullptr, false)) {
        Model_Say("Warning: Unable to compare solid dimensions because the second solid could not be loaded: " + Name2);
        return false;
    }
    return Solids_Same_Dimensions(first, Name1, second, Name2);
}
