#include "compilers/grid/Grid_Morph.h"

#include "commands/Animation_Frames.h"
#include "commands/Command_Registry.h"
#include "commands/Launch_Command.h"
#include "commands/Output_Services.h"
#include "compilers/common/Contour_Intervals.h"
#include "compilers/grid/Grid_Map.h"
#include "core/Cancellation.h"
#include "core/File_Paths.h"
#include "core/Geometry.h"
#include "core/Private_Temp_Folder.h"
#include "gridding/VN_Grid.h"
#include "modelling/ModPlot.h"
#include "modelling/Model_Checks.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"

#include <cmath>

namespace {

constexpr const char* Section = "GRID_MORPH";
constexpr double No_Data = -1e27;

TMorph_Frame_Launcher& Frame_Launcher()
{
    static TMorph_Frame_Launcher launcher;
    return launcher;
}

void Say(const std::string& Line) { Current_Logger->Add(Line); }

std::string In_Project_Folder(const std::string& File)
{
    if (!Extract_File_Path(File).empty() || !Project) return File;
    return Project->Folder() + File;
}

}  // namespace

TMorph_Frame_Launcher Set_Morph_Frame_Launcher(TMorph_Frame_Launcher Launcher)
{
    TMorph_Frame_Launcher old = std::move(Frame_Launcher());
    Frame_Launcher() = std::move(Launcher);
    return old;
}

bool Launch_Morph_Frame(unsigned Command, TSuperGrid* Grid)
{
    return Launch_Command(Command, Grid, true, nullptr, true, {}, true, "");
}

std::string Morph_Frame_Grid_File() { return Program_Temp_Folder() + "Temp.VnGrd"; }

bool Scan_Grid_Z_Range(const std::string& File, double& Min, double& Max)
{
    const std::string file = In_Project_Folder(File);
    Say("Scanning " + file + " to determine z range ...");
    TVN_Grid grid;
    if (!Load_Grid_Logged(&grid, file, "morph end-member grid", nullptr, false)) return false;
    Min = grid.Z_Min;
    Max = grid.Z_Max;
    if (Min <= Max) Say("Z range: " + Float_To_General_Text(Min, User_Format) + " to " +
                        Float_To_General_Text(Max, User_Format));
    return true;
}

TMorph_Frame_Flags::TMorph_Frame_Flags()
{
    Contour_Range_Locked = true;
    Fixed_Z_Range = true;
    Run_Animation_Compiler = true;
}

TMorph_Frame_Flags::~TMorph_Frame_Flags() { Clear_Morph_Frame_Flags(); }

void Clear_Morph_Frame_Flags()
{
    Contour_Range_Locked = false;
    Fixed_Z_Range = false;
    Run_Animation_Compiler = false;
}

TGrid_Morph_Compiler::TGrid_Morph_Compiler(TSuperGrid* A_SuperGrid, bool A_Morph_2D)
    : SuperGrid(A_SuperGrid), Morph_2D(A_Morph_2D)
{
    Input_Type = Read_Opt_Int(Section, "INPUT_TYPE", 0);
    Transitions = Read_Opt_Int(Section, "TRANSITIONS", 0);
    Morph_List.Create_Stream();
}

TGrid_Morph_Compiler::~TGrid_Morph_Compiler() = default;

bool TGrid_Morph_Compiler::Process()
{
    // Whatever the end: the list freed, MORPH_MODE off (the frame flags have their own guard).
    struct TFinish {
        TGrid_Morph_Compiler& C;
        ~TFinish()
        {
            C.Morph_List.Free_Stream();
            Write_Opt_Bool(&C.Script, "ANIMATOR", "MORPH_MODE", false);
        }
    } finish{*this};
    Write_Opt_Bool(&Script, "ANIMATOR", "MORPH_MODE", false);
    if (!Morph_List.Stream) Morph_List.Create_Stream();

    const std::string initial = Read_Opt_Filename(Section, "INITIAL_MODEL", "");
    const std::string final_model = Read_Opt_Filename(Section, "FINAL_MODEL", "");
    const TDateTime initial_date = Read_Opt_Date(Section, "INITIAL_DATE", 0);
    const TDateTime final_date = Read_Opt_Date(Section, "FINAL_DATE", 0);
    Include_Dates = Read_Opt_Bool(Section, "INCLUDE_DATES", false);
    if (!Fill_Morph_List(SuperGrid, Input_Type, initial, final_model, initial_date, final_date,
                         Read_Opt_Int(Section, "FILE_COLUMN", 0), Read_Opt_Int(Section, "STARTING_DATE_COLUMN", 0),
                         Read_Opt_Int(Section, "ENDING_DATE_COLUMN", 0), Morph_List))
        return false;
    const int members = Morph_List.Population();
    if (members < 2) {
        Say("Error: Grid morphing requires at least two grid models.");
        return false;
    }

    Z_Min = 1e27;
    Z_Max = -1e27;
    for (int i = 0; i < members; ++i) {
        Morph_List.Load(i);
        double lo = 0, hi = 0;
        if (!Scan_Grid_Z_Range(Morph_List.Rec.File_Name, lo, hi)) return false;
        if (lo <= hi) {
            Z_Min = std::min(Z_Min, lo);
            Z_Max = std::max(Z_Max, hi);
        }
    }
    // Without any non-missing node there is no range either.
    if (!(Z_Min <= Z_Max) || std::fabs(Z_Max - Z_Min) <= 1e-7) {
        Say("Error: Grid morphing cannot continue because all source grids have the same Z value.");
        return false;
    }
    Write_Opt_Double(&Script, "MODPLOT", "V_MIN", Z_Min);
    Write_Opt_Double(&Script, "MODPLOT", "V_MAX", Z_Max);
    {
        TGridMap map(nullptr, nullptr, nullptr);
        map.z_min = Z_Min;
        map.z_max = Z_Max;
        if (!map.Confirm_Contour_Intervals(Read_Opt_Bool("GENERAL", "CREATE_2D", false))) return false;
    }
    // The locked intervals and colours are worked out from the grid-map record's range.
    ModPlot.Z_Min = Z_Min;
    ModPlot.Z_Max = Z_Max;
    const TMorph_Frame_Flags flags;
    return Run_Frames();
}

bool TGrid_Morph_Compiler::Run_Frames()
{
    const int members = Morph_List.Population();
    Frames = members + (members - 1) * Transitions;
    if (Frames < 1) {
        Say("Error: Grid morph frame count must be greater than zero.");
        return false;
    }
    const std::string s3 = "SETUP_3D";
    Direction = Read_Opt_Float(s3, "DIRECTION_INITIAL", 0);
    Inclination = Read_Opt_Float(s3, "INCLINATION_INITIAL", 0);
    Zoom = Read_Opt_Float(s3, "ZOOM_INITIAL", 0);
    Direction_Step = (Read_Opt_Float(s3, "DIRECTION_FINAL", 0) - Direction) / Frames;
    Inclination_Step = (Read_Opt_Float(s3, "INCLINATION_FINAL", 0) - Inclination) / Frames;
    Zoom_Step = (Read_Opt_Float(s3, "ZOOM_FINAL", 0) - Zoom) / Frames;
    Frame_Number = 1;

    TVN_Grid a, b, c;
    TDateTime date_b = 0;
    for (int j = 0; j + 1 < members; ++j) {
        Morph_List.Load(j);
        const TDateTime date_a = Morph_List.Rec.Min_Date;
        if (!Load_Grid_Logged(&a, In_Project_Folder(Morph_List.Rec.File_Name), "grid-morph frame A grid", nullptr,
                              false))
            return false;
        if (!Render_Morph_Frame(a, date_a)) return false;
        Morph_List.Load(j + 1);
        date_b = Morph_List.Rec.Min_Date;
        if (!Load_Grid_Logged(&b, In_Project_Folder(Morph_List.Rec.File_Name), "grid-morph frame B grid", nullptr,
                              false))
            return false;
        if (j == 0) c.Copy_Attributes(a);
        for (int k = 1; k <= Transitions; ++k) {
            const double u = static_cast<double>(k) / (Transitions + 1), v = 1 - u;
            Init_Real_Range(c.Z_Min, c.Z_Max);
            for (int col = 0; col < a.X_Nodes; ++col)
                for (int row = 0; row < a.Y_Nodes; ++row) {
                    const double za = a.Node(col, row), zb = b.Node(col, row);
                    // A node missing in either member has no blend: zero is no value.
                    c.Save_Node(col, row, TVN_Grid::Is_Null(za) || TVN_Grid::Is_Null(zb) ? No_Data : za * v + zb * u);
                }
            if (!Render_Morph_Frame(c, date_a * v + date_b * u)) return false;
            if (Poll_Global_Abort()) {
                Say("Aborted by user.");
                return false;
            }
        }
    }
    if (!Render_Morph_Frame(b, date_b)) return false;
    Current_Logger->Overall_Percent("Rendering Grids:", 100, 100);
    return true;
}

bool TGrid_Morph_Compiler::Launch_Frame()
{
    const TMorph_Frame_Launcher& launch = Frame_Launcher();
    if (!launch) {
        Say("Error: The grid morph frame launcher is not built yet.");
        return false;
    }
    const std::string s3 = "SETUP_3D";
    if (Morph_2D) return launch(899, SuperGrid);
    Write_Opt_Double(&Script, s3, "DIRECTION_INITIAL", Direction);
    Write_Opt_Double(&Script, s3, "INCLINATION_INITIAL", Inclination);
    Write_Opt_Double(&Script, s3, "ZOOM_INITIAL", Zoom);
    Write_Opt_Double(&Script, s3, "VE",
                     Animation_Frames::Frame_Vertical_Exaggeration(Read_Opt_Float(s3, "VE", 0), Frame_Number - 1,
                                                                   Frames));
    if (!launch(901, SuperGrid)) return false;
    Direction += Direction_Step;
    Inclination += Inclination_Step;
    Zoom += Zoom_Step;
    return true;
}

bool TGrid_Morph_Compiler::Render_Morph_Frame(TVN_Grid& Grid, TDateTime Date)
{
    const double ve = Read_Opt_Float("SETUP_3D", "VE", 0);
    struct TRestore_VE {
        TGrid_Morph_Compiler& C;
        double VE;
        ~TRestore_VE() { Write_Opt_Double(&C.Script, "SETUP_3D", "VE", VE); }
    } restore{*this, ve};
    if (On_Frame_Range) On_Frame_Range(static_cast<double>(Frame_Number - 1) / Frames,
                                       static_cast<double>(Frame_Number) / Frames);
    if (!Save_Grid_Logged(&Grid, Morph_Frame_Grid_File(), "grid-morph temporary grid", nullptr, true)) return false;
    if (Include_Dates)
        Animation_Frames::Set_Animation_Date_Caption(Date);
    else
        Animation_Frames::Set_Animation_Caption("");
    Write_Opt_Bool(&Script, "ANIMATOR", "MORPH_MODE", true);
    Write_Opt_Double(&Script, "ANIMATOR", "Z_MIN", Z_Min);
    Write_Opt_Double(&Script, "ANIMATOR", "Z_MAX", Z_Max);
    bool drawn = false;
    if (!Run_Guarded_Step([&] { drawn = Launch_Frame(); }) || !drawn) return false;
    if (On_Frame_Progress) On_Frame_Progress(static_cast<double>(Frame_Number) / Frames);
    Current_Logger->Overall_Percent("Rendering Grids:", Frame_Number, Frames);
    ++Frame_Number;
    return true;
}

bool Run_Grid_Morph(TSuperGrid* Datasheet, int Flag_2D)
{
    Animation_Frames::Clear_Animation_Frames();
    TGrid_Morph_Compiler morph(Datasheet, Flag_2D == 1);
    morph.On_Frame_Range = [](double From, double) { Current_Logger->Percent(5 + 95 * From, 100); };
    morph.On_Frame_Progress = [](double Fraction) {
        Current_Logger->Percent(static_cast<int>(5 + 95 * Fraction), 100);
    };
    const bool ok = morph.Process();
    if (ok) Current_Logger->Percent(100, 100);
    return ok;
}
