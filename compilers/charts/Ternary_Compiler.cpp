#include "compilers/charts/Ternary_Compiler.h"

#include "compilers/charts/Ternary_Plot.h"
#include "core/File_Paths.h"
#include "core/Geometry.h"
#include "datasheet/Project_Frame.h"
#include "datasheet/SuperGrid_Core.h"
#include "plot2d/Diagram.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

int Entry(const std::vector<int>& Columns, std::size_t i) { return i < Columns.size() ? Columns[i] : -1; }

}  // namespace

// ---- command 798

TTernary_Compiler::TTernary_Compiler(std::uint32_t A_Command, TSuperGrid* Grid)
    : TDataGator(static_cast<int>(A_Command), Grid, false), Command(A_Command)
{
}

TTernary_Compiler::~TTernary_Compiler() = default;

void TTernary_Compiler::Initialize()
{
    Command = 798;
    if (External_Columns.empty()) {
        DefCol(ID, "RADLAB", "COLUMN_1", false);
        DefCol(Sym, "SYMAP", "COLMSYM_SYMBOL_COLUMN", false);
        DefCol(Upper, "TERNARY", "UPPER_COLUMN", true, false, Units_Undefined);
        DefCol(Left, "TERNARY", "LEFT_COLUMN", true, false, Units_Undefined);
        DefCol(Right, "TERNARY", "RIGHT_COLUMN", true, false, Units_Undefined);
    } else {
        DefCol(ID, Entry(External_Columns, 3), false);
        DefCol(Sym, Entry(External_Columns, 4), false);
        DefCol(Upper, Entry(External_Columns, 0), true, false, Units_Undefined);
        DefCol(Left, Entry(External_Columns, 1), true, false, Units_Undefined);
        DefCol(Right, Entry(External_Columns, 2), true, false, Units_Undefined);
    }
    Particles.Initialize(XYZ_Particles);
}

void TTernary_Compiler::Process_Row(int GatorRow)
{
    if (!Upper || !Left || !Right) return;
    const double u = Upper->Value, l = Left->Value, r = Right->Value;
    if (Near_Zero(u) && Near_Zero(l) && Near_Zero(r)) return;
    const double s = u + l + r;
    if (Near_Zero(s)) return;
    const double upper = u / s, left = l / s;
    Particles.Add_XYZ(GatorRow, (1 - left - upper / 2) * 1000, upper * 866, 1);
}

bool TTernary_Compiler::Finalize()
{
    if (!Particles.Finalize(1, false, true, Minimum_Point_Context)) return false;
    TTernaryPlot plot(Command);
    plot.Particles.Copy_Particles(Particles);
    plot.DataGrid = GatorGrid;
    plot.Create_Diagram();
    if (!Zb2D) {
        Own_Document = std::make_unique<Zb2D_Object>(zbChart);
        Zb2D = Own_Document.get();
    }
    if (!plot.Zb2D || !Zb2D->Append(*plot.Zb2D)) {
        Current_Logger->Add("Error: Unable to append ternary diagram.");
        return false;
    }
    return TDataGator::Finalize();
}

// ---- command 799

TTernary_Map_Compiler::TTernary_Map_Compiler(TSuperGrid* Grid) : TDataGator(799, Grid, false) {}

TTernary_Map_Compiler::~TTernary_Map_Compiler() = default;

void TTernary_Map_Compiler::Initialize()
{
    const std::string S = "TERNARY_MAP";
    if (External_Columns.empty()) {
        DefCol(File_Name, S, "FILE_COLUMN", true);
        DefCol(XY, S, "X_COLUMN", "Y_COLUMN", true, true, Project_Out_XY_Units());
    } else {
        DefCol(File_Name, Entry(External_Columns, 2), true);
        DefCol(XY, Entry(External_Columns, 0), Entry(External_Columns, 1), true, true, Project_Out_XY_Units());
    }
    const double size = Project ? Project->Size(Size_2D) : 0;
    Width = size * Read_Opt_Float(S, "WIDTH", 0) * 0.01;
    Height = size * Read_Opt_Float(S, "HEIGHT", 0) * 0.01;
    Half_Width = Width / 2;
    Half_Height = Height / 2;
}

Rectangle_Type Fitted_Box(TGPrime& Document, double X, double Y, double Width, double Height)
{
    Document.Update_Header();
    const Rectangle_Type b = Document.GetBounds();
    const double w = b.X_Max - b.X_Min, h = b.Y_Max - b.Y_Min;
    // Filling a box of another shape would stretch the triangle: one scale for both axes.
    const double scale = w > 0 && h > 0 ? std::min(Width / w, Height / h) : 0;
    const double half_w = scale > 0 ? w * scale / 2 : 0, half_h = scale > 0 ? h * scale / 2 : 0;
    return New_Rectangle(X - half_w, Y - half_h, X + half_w, Y + half_h);
}

void TTernary_Map_Compiler::Process_Row(int GatorRow)
{
    (void)GatorRow;
    if (!File_Name || !XY) return;
    const std::string name = Extract_File_Name(File_Name->Value);
    TSuperGrid sheet;
    bool loaded = false;
    try {
        loaded = sheet.XML_Load(File_Name->Value);
    } catch (const std::exception&) {
        loaded = false;
    }
    if (!loaded) {
        Current_Logger->Add("Error: Unable to load ternary datasheet \"" + name + "\".");
        return;
    }
    TTernary_Compiler diagram(798, &sheet);
    diagram.Minimum_Point_Context = "Ternary Map";
    if (!diagram.ProcessMe() || !diagram.Zb2D) {
        Current_Logger->Add("Error: " + name + " could not generate a diagram to be added to the map.");
        return;
    }
    const Rectangle_Type box = Fitted_Box(*diagram.Zb2D, XY->X, XY->Y, Width, Height);
    if (!diagram.Zb2D->Rescale(box)) {
        Current_Logger->Add("Error: " + name + " could not be resized for the ternary map.");
        return;
    }
    if (!Zb2D) {
        Current_Logger->Add("Error: No ternary map diagram is available.");
        return;
    }
    if (!Zb2D->Append(*diagram.Zb2D)) Current_Logger->Add("Error: " + name + " could not be added to the ternary map.");
}
