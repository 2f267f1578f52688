/*
 * Turns a grid into a 2D map by loading the shared ModPlot settings, adjusting them and calling
 * Render_Grid, and arranges such maps as a matrix of cells. For a matrix, each grid file is drawn
 * into a fresh document, given the map extras, then moved to the next cell position and appended
 * to the common document. ModPlot is overwritten by every draw, so the range, target document and
 * 2D/3D switches have to be set after ModPlot.Load and before Render_Grid.
 */
#include "compilers/common/Grid_To_Map.h"

#include "commands/Output_Services.h"
#include "compilers/common/Contour_Intervals.h"
#include "core/Logged_File_Ops.h"
#include "gridding/Faults.h"
#include "gridding/VN_Grid.h"
#include "modelling/ModPlot.h"
#include "modelling/Model_Checks.h"
#include "modelling/Render_Grid.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <cmath>

TGrid_To_Map_Compiler::TGrid_To_Map_Compiler(std::uint32_t A_Command) : Command(A_Command) {}

TGrid_To_Map_Compiler::~TGrid_To_Map_Compiler() = default;

bool TGrid_To_Map_Compiler::Process()
{
    // Draw has several early exits; releasing the loaded grid here covers them all and leaves no
    // stale Grid pointer behind.
    const bool ok = Draw();
    if (Loaded) {
        Loaded.reset();
        Grid = nullptr;
    }
    return ok;
}

bool TGrid_To_Map_Compiler::Draw()
{
    if (!Zb2D) {
        Current_Logger->Add("Error: Zb2D_Object must be created first (programming error).");
        return false;
    }
    if (Load_Grid_From_File) {
        Loaded = std::make_unique<TVN_Grid>();
        Grid = Loaded.get();
        if (!Load_Grid_Logged(Grid, Grid_File_Name, "grid-map input grid", nullptr, true)) return false;
        Zb2D->Header().CoordinateSystem = Grid->Unitz;
    } else if (!Grid) {
        Current_Logger->Add("Error: Unable to render grid map because no in-memory grid object is available.");
        return false;
    }
    if (Read_Opt_Bool("MODPLOT", "USE_FAULTS", false) && !Grid_File_Name.empty() && Faults) {
        // The segments are cleared first so that faults of a previously drawn grid do not stay in
        // the list.
        Faults->Segments.clear();
        Faults->Faults_To_Segments(2, 0.0, Grid_File_Name);
    }
    const bool intervals = Override_Z_Range ? Set_Contour_Intervals(Override_Z_Min, Override_Z_Max)
                                            : Set_Contour_Intervals(Grid->Z_Min, Grid->Z_Max);
    if (!intervals) return false;

    const TModPlot_Targets target;
    if (!ModPlot.Load(Command, Grid, Grid_File_Name, "GridToMapCompiler:108")) return false;
    if (Read_Opt_Bool("ANIMATOR", "MORPH_MODE", false)) {
        ModPlot.Z_Min = Read_Opt_Float("ANIMATOR", "Z_MIN", 0.0);
        ModPlot.Z_Max = Read_Opt_Float("ANIMATOR", "Z_MAX", 0.0);
    }
    if (Override_Z_Range) {
        ModPlot.Z_Min = Override_Z_Min;
        ModPlot.Z_Max = Override_Z_Max;
    }
    ModPlot.Create_2D = true;
    ModPlot.Create_3D = false;
    ModPlot.Zb2D = Zb2D;
    ModPlot.Zb3D = nullptr;
    return Render_Grid();
}

bool TZb2D_Matrix_Compiler::Add(std::unique_ptr<Zb2D_Object> Donor, const std::string& Title)
{
    if (!Zb2D || !Donor) return false;
    Donor->Update_Header();
    const TZbHeader7* h = &Donor->Header();
    double width = h->X_Max - h->X_Min, height = h->Y_Max - h->Y_Min;
    if (!(width > 0) || !(height > 0)) return false;
    if (!Title.empty()) {
        const double size = 0.02 * std::hypot(h->X_Max - h->X_Min, h->Y_Max - h->Y_Min);
        const double x_min = h->X_Min, x_max = h->X_Max, y_min = h->Y_Min;
        Rectangle_Type rect{};
        TZbObjectFactory::Save_Text(Donor.get(), 0, (x_min + x_max) / 2, y_min - 1.5 * size, Title, rect,
                                    {.Size = size, .Horz_Align = 1, .Vert_Align = 1, .Halo_Color = 0});
        LType white{};
        white.SetLine(0xFFFFFF, 1, psSolid, 0);
        TZbObjectFactory::Save_Line(Donor.get(), 0, white, x_min, y_min - 2 * size, x_max, y_min - 2 * size, true);
        Donor->Update_Header();
        h = &Donor->Header();
        width = h->X_Max - h->X_Min;
        height = h->Y_Max - h->Y_Min;
    }
    // X_Min and Y_Max are the layout cursor; the cell takes the donor's own width and height, so
    // the map is moved, not stretched. A first donor of 200 by 150 fills x 0 to 200 and y 99850 to
    // 100000.
    Rectangle_Type cell = Cell_Rect;
    cell.X_Max = cell.X_Min + width;
    cell.Y_Min = cell.Y_Max - height;
    Donor->Rescale(cell);
    if (!Zb2D->Append(*Donor)) return false;
    // The layout advances after a successful Append, so a failed one leaves no gap.
    Cell_Rect = cell;
    if (Y_Min > Cell_Rect.Y_Min) Y_Min = Cell_Rect.Y_Min;
    ++Column;
    if (Column > Max_Columns) {
        Column = 1;
        Cell_Rect.X_Min = 0;
        // Y_Min is the lowest bottom so far, so the new row clears the tallest cell above it.
        Cell_Rect.Y_Max = Y_Min;
    } else {
        Cell_Rect.X_Min = Cell_Rect.X_Max;
    }
    return true;
}

void TGrid_Map_Matrix_Compiler::Initialize()
{
    // Zb2D and Max_Columns are copied here, so they must be set before the first Add.
    Zb2D_Matrix_Compiler = std::make_unique<TZb2D_Matrix_Compiler>();
    Zb2D_Matrix_Compiler->Zb2D = Zb2D;
    Zb2D_Matrix_Compiler->Max_Columns = Max_Columns;
}

std::string Grid_Cell_Title(const std::string& Grid_File_Name)
{
    std::string name = Grid_File_Name;
    // The folder goes first, so a dot in a folder name cannot cut the title.
    const std::size_t slash = name.find_last_of("/\\");
    if (slash != std::string::npos) name.erase(0, slash + 1);
    const std::size_t dot = name.find('.');
    if (dot != std::string::npos) name.erase(dot);
    return name;
}

bool TGrid_Map_Matrix_Compiler::Add(const std::string& Grid_File_Name)
{
    if (!Zb2D_Matrix_Compiler) Initialize();
    if (!Locate_Input_File_Logged(Grid_File_Name, "grid-map matrix input grid", nullptr)) return false;
    auto cell = std::make_unique<Zb2D_Object>(zbMap);
    TGrid_To_Map_Compiler map(Command);
    map.Zb2D = cell.get();
    map.Load_Grid_From_File = true;
    map.Grid_File_Name = Grid_File_Name;
    map.Free_Grid_When_Finished = true;
    if (!map.Process()) return false;
    TOutput_Services& s = Output_Services();
    if (!Service_Ready(s.Embellish_Map, "Adding the map extras")) return false;
    // The extras are added before the layout measures the cell.
    s.Embellish_Map(*cell, static_cast<int>(Command), nullptr, -1, -1);
    return Zb2D_Matrix_Compiler->Add(std::move(cell), Grid_Cell_Title(Grid_File_Name));
}
