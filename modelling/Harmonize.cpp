/*
 * Compares the XY geometry of a grid with that of a target and, on a mismatch, resamples the grid
 * if the settings or the user allow it. Both kinds of model are first reduced to TDimensions, so
 * one comparison and one notice serve grids and solids. There are two entry points: one works on a
 * grid in memory and replaces it, the other on a grid file and replaces its name. Both check for
 * equality first, then the automatic setting, and ask only when neither settles the matter.
 */
#include "modelling/Harmonize.h"

#include "core/Conversions.h"
#include "core/File_Paths.h"
#include "gridding/VN_Grid.h"
#include "modelling/Model_Checks.h"
#include "modelling/Solid_Core.h"
#include "platform/Dialogs.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <cmath>
#include <filesystem>
#include <utility>

namespace {

// A function-local static is built on first use, so a window can be installed even while other
// static objects are still being initialized.
THarmonize_Window& Window_Slot()
{
    static THarmonize_Window window;
    return window;
}

bool Within(double a, double b) { return std::fabs(a - b) <= 0.001; }

bool Auto_Resample() { return Read_Opt_Bool("SYS", "AUTO_RESAMPLE", false); }

// The error_code overload makes a failed lookup come back as false instead of throwing.
bool Exists(const std::string& name)
{
    std::error_code ec;
    return !name.empty() && std::filesystem::exists(name, ec);
}

}  // namespace

namespace {

// Works for any model whose geometry members carry these names; the units come in separately
// because the grid and the solid spell that member differently.
template <class TModel>
TDimensions XY_Dimensions_Of(const TModel& m, const TUnitz& units)
{
    TDimensions d;
    d.X_Nodes = m.X_Nodes;
    d.Y_Nodes = m.Y_Nodes;
    d.X_Min = m.X_Min;
    d.X_Max = m.X_Max;
    d.Y_Min = m.Y_Min;
    d.Y_Max = m.Y_Max;
    d.X_Spacing = m.X_Spacing;
    d.Y_Spacing = m.Y_Spacing;
    d.Unitz = units;
    return d;
}

}  // namespace

TDimensions Grid_Dimensions(const TVN_Grid& Grid) { return XY_Dimensions_Of(Grid, Grid.Unitz); }

TDimensions Solid_XY_Dimensions(const TSolid& Solid) { return XY_Dimensions_Of(Solid, Solid.unitz); }

// The tolerance is absolute, in coordinate units: minima of 100 and 100.0005 match, 100 and
// 100.002 do not.
bool Same_XY_Dimensions(const TDimensions& A, const TDimensions& B)
{
    return A.X_Nodes == B.X_Nodes && A.Y_Nodes == B.Y_Nodes && Within(A.X_Min, B.X_Min) && Within(A.Y_Min, B.Y_Min) &&
           Within(A.X_Spacing, B.X_Spacing) && Within(A.Y_Spacing, B.Y_Spacing);
}

std::vector<THarmonize_Row> Harmonize_Rows(const THarmonize_Notice& n)
{
    const auto f = [](double v) { return Float_To_Text(v, 3); };
    const auto i = [](std::int32_t v) { return std::to_string(v); };
    return {{"Model", n.A_Title, n.B_Title},
            {"X Nodes", i(n.A.X_Nodes), i(n.B.X_Nodes)},
            {"Y Nodes", i(n.A.Y_Nodes), i(n.B.Y_Nodes)},
            {"X Minimum", f(n.A.X_Min), f(n.B.X_Min)},
            {"X Maximum", f(n.A.X_Max), f(n.B.X_Max)},
            {"Y Minimum", f(n.A.Y_Min), f(n.B.Y_Min)},
            {"Y Maximum", f(n.A.Y_Max), f(n.B.Y_Max)},
            {"X Spacing", f(n.A.X_Spacing), f(n.B.X_Spacing)},
            {"Y Spacing", f(n.A.Y_Spacing), f(n.B.Y_Spacing)}};
}

// Returns the window installed before, so a caller can put it back later; an empty one sends the
// notice to the dialog service.
THarmonize_Window Set_Harmonize_Window(THarmonize_Window Window)
{
    return std::exchange(Window_Slot(), std::move(Window));
}

bool Ask_Harmonize(const std::string& A_Name, const std::string& B_Name, const TDimensions& A, const TDimensions& B)
{
    THarmonize_Notice n;
    n.A_Title = Extract_File_Name(A_Name);
    n.B_Title = Extract_File_Name(B_Name);
    n.Description = "The " + n.A_Title + " dimensions are not the same as the " + n.B_Title + " dimensions.";
    n.OK_Text = "Click here to temporarily resample " + n.A_Title + " to match the dimensions of " + n.B_Title + ".";
    n.A = A;
    n.B = B;
    const THarmonize_Window& window = Window_Slot();
    // This path returns before the setting is written below, because the window stores its own
    // check box.
    if (window && !Dialog_Batch_Mode() && !Dialog_Responder() && Dialog_Windows_Available())
        return window(n) == mrOk;
    TDialogQuestion q;
    q.Kind = TDialogKind::dkTask;
    q.DlgType = mtError;
    q.Caption = "ERROR";
    q.Title = n.Description;
    for (const THarmonize_Row& r : Harmonize_Rows(n)) q.Text += r.Prompt + ": " + r.A + " | " + r.B + "\n";
    q.CustomButtons = {{mrOk, n.OK_Text, ""}, {mrAbort, "Abort", ""}};
    q.CommandLinks = true;
    q.DefaultResult = mrOk;
    q.VerificationText = Harmonize_Check_Text;
    q.FooterText = Harmonize_Note_Text;
    q.BatchResult = mrOk;
    const TDialogAnswer a = Ask_Dialog(q);
    // Stored whichever button was chosen: Abort with the box checked declines this grid, but later
    // mismatches are resampled without a question.
    if (a.VerificationChecked) Write_Opt_Bool(nullptr, "SYS", "AUTO_RESAMPLE", true);
    return a.ModalResult == mrOk;
}

// The new grid is filled beside the old one, which must stay alive as the source until the final
// move. Grid must not be null here; Harmonize_Grid checks that beforehand.
bool Resample_Grid_To_Dimensions(std::unique_ptr<TVN_Grid>& Grid, const TDimensions& Target)
{
    auto fresh = std::make_unique<TVN_Grid>();
    fresh->Set_Dimensions_And_Allocate_Grid_Memory(Target.X_Min, Target.X_Spacing, Target.X_Nodes, Target.Y_Min,
                                                   Target.Y_Spacing, Target.Y_Nodes);
    fresh->X_Max = Target.X_Max;
    fresh->Y_Max = Target.Y_Max;
    // The node values are copied unconverted, so the old grid's units still apply, not those of
    // the target.
    fresh->Unitz = Grid->Unitz;
    fresh->Data.Fill(No_Data_Value);
    // Each new node goes from index to coordinate and then to the old grid's index. With both
    // minima at 0, an old spacing of 10 and a new one of 4, new node 3 lies at 12 and takes old
    // node 1.
    for (int i = 0; i < fresh->X_Nodes; ++i)
        for (int j = 0; j < fresh->Y_Nodes; ++j)
            fresh->Save_Node(i, j, Grid->Node(Grid->X_Local(fresh->X_Global(i)), Grid->Y_Local(fresh->Y_Global(j))));
    Grid = std::move(fresh);
    return true;
}

bool Harmonize_Grid(const std::string& A_Name, const std::string& B_Name, std::unique_ptr<TVN_Grid>& Grid,
                    const TDimensions& Target)
{
    if (!Grid) return false;
    if (Same_XY_Dimensions(Grid_Dimensions(*Grid), Target)) return true;
    // The automatic setting is tested first, so the question is skipped when it is on.
    if (Auto_Resample() || Ask_Harmonize(A_Name, B_Name, Grid_Dimensions(*Grid), Target)) {
        Current_Logger->Add("Temporarily resampling grid to new dimensions.");
        return Resample_Grid_To_Dimensions(Grid, Target);
    }
    // Releasing the grid keeps the caller from going on with a geometry that was declined.
    Grid.reset();
    return false;
}

// The target geometry comes from the Solid object in memory; Solid_Name serves only for the
// optional existence check and the texts. The grid loaded here is local, so the caller sees the
// outcome through the result and Grid_Name alone.
bool Harmonize_Grid_File_To_Solid(std::string& Grid_Name, bool Check_Solid_File, const std::string& Solid_Name,
                                  const TSolid& Solid)
{
    if (!Exists(Grid_Name)) {
        Devavu_Error_Or_Log("Unable to find (" + Extract_File_Name(Grid_Name) + ") grid file.");
        return false;
    }
    if (Check_Solid_File && !Exists(Solid_Name)) {
        Devavu_Error_Or_Log("Unable to find (" + Extract_File_Name(Solid_Name) + ") solid file.");
        return false;
    }
    auto grid = std::make_unique<TVN_Grid>();
    if (!grid->Load(Grid_Name, "", true)) {
        Devavu_Error_Or_Log("Unable to load (" + Extract_File_Name(Grid_Name) +
                   ") grid file.\r\n\r\nAre you sure this is a grid file?");
        return false;
    }
    const TDimensions target = Solid_XY_Dimensions(Solid);
    if (Same_XY_Dimensions(Grid_Dimensions(*grid), target)) return true;
    // Declining leaves Grid_Name and the file as they were.
    if (!Auto_Resample() && !Ask_Harmonize(Grid_Name, Solid_Name, Grid_Dimensions(*grid), target)) return false;
    Current_Logger->Add("Temporarily resampling grid to solid dimensions.");
    Resample_Grid_To_Dimensions(grid, target);
    // Kept for the log line, since Grid_Name changes next. The new name is already in place when
    // the save runs, so it stays even if the save returns false.
    const std::string old_name = Grid_Name;
    Grid_Name += "_Temp";
    Current_Logger->Add("Substituting resampled " + Extract_File_Name(Grid_Name) + " for " +
                        Extract_File_Name(old_name) + ".");
    return Save_Grid_Logged(grid.get(), Grid_Name, "temporary harmonized grid", nullptr, true);
}
