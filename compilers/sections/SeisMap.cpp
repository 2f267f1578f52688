/*
 * Turns files of ground points into lines, symbols and labels on a map diagram.
 * Run_Seismic_Line_Map chooses the grid to walk, passes its column numbers and the diagram to a
 * TGU_SeisMap, and returns the result of ProcessMe. Initialize binds the columns and converts the
 * settings, and Process_Row uses both for each line it draws. The external columns and Zb2D must
 * be set before ProcessMe, because the overrides read them.
 */
#include "compilers/sections/SeisMap.h"

#include "commands/Command_Data_Source.h"
#include "datasheet/Particle_Core.h"
#include "datasheet/SuperGrid_Core.h"
#include "datasheet/SuperGrid_Loaders.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <string>

namespace {
constexpr const char* S = "SEISMAP";
}

TGU_SeisMap::TGU_SeisMap(std::uint32_t Command, TSuperGrid* Datasheet)
    : TDataGator(static_cast<int>(Command), Datasheet, false)
{
}

void TGU_SeisMap::Initialize()
{
    if (External_File_Column <= 0) {
        DefCol(Line_Title, S, "TITLE_COLUMN", true);
        DefCol(File_Name, S, "FILE_COLUMN", true);
    } else {
        // A title column outside the source leaves the lines untitled.
        if (External_Title_Column > 0) DefCol(Line_Title, External_Title_Column, true);
        DefCol(File_Name, External_File_Column, true);
    }
    if (File_Name) File_Name->Validate_Exists = true;
    polyline_ltype = Read_Opt_LType(S, "POLYLINE_LTYPE");
    Start_Symbol = Parse_Symbol_Rec(Read_Opt_String(S, "START_SYMBOL", "14/0"));
    Point_Symbol = Parse_Symbol_Rec(Read_Opt_String(S, "POINT_SYMBOL", "14/0"));
    Label_Start = Read_Opt_Bool(S, "LABEL_START", false);
    Label_Points = Read_Opt_Bool(S, "LABEL_POINTS", false);
    const double size = Project ? Project->Size(Size_2D) : 0;
    // Percent becomes map units: SYMBOL_SIZE 2 with a project size of 5000 gives 2 * 0.01 * 5000 =
    // 100. Without a project both sizes are 0.
    Symbol_Size = Read_Opt_Float(S, "SYMBOL_SIZE", 0) * 0.01 * size;
    Label_Size = Read_Opt_Float(S, "LABEL_SIZE", 0) * 0.01 * size;
}

void TGU_SeisMap::Process_Row(int GatorRow)
{
    TDataGator::Process_Row(GatorRow);
    if (!Zb2D || !File_Name) return;
    TParticles points;
    const TVN_Units z_units = Project ? Project->OutZUnits() : Units_Undefined;
    const TVN_Units xy_units = Project ? Project->OutXYUnits() : Units_Undefined;
    if (!Load_Particles_From_Datasheet(File_Name->Value, points, false, 0, 2, false, false, 0, xy_units, z_units) ||
        points.Population < 2)
        return;
    const int n = points.Population;
    // Save_Polyline gets no points as an argument: the vertices reach it through the diagram's
    // XyList, so they must be added before the call.
    for (int i = 0; i < n; ++i) Zb2D->XyList.Add(New_XY(points.X3.Dat[i], points.Y3.Dat[i]));
    TZbObjectFactory::Save_Polyline(Zb2D, 0, polyline_ltype,
                                    {.Caption_Font_Size = 1.0,
                                     .Caption_Opaque = true,
                                     .Caption_Spacing = 100.0,
                                     .Appendage_Size = 1.0,
                                     .Appendage_Spacing = 10.0,
                                     .Symbol_Number = 14});
    for (int i = 0; i < n; ++i) {
        const double x = points.X3.Dat[i], y = points.Y3.Dat[i];
        const Symbol_Rec& symbol = i == 0 ? Start_Symbol : Point_Symbol;
        LType line{};
        line.SetLine(symbol.Color, 1, psSolid, 0);
        TZbObjectFactory::Save_Symbol(Zb2D, 0, line, x, y, symbol.Number, Symbol_Size, Symbol_Size, 0, true);
        const bool label = i == 0 ? Label_Start : Label_Points;
        if (!label) continue;
        // Index 0 takes the title, or "1" when no title column is bound; index 4 gives "5".
        const std::string text = i > 0 ? std::to_string(i + 1) : Line_Title ? Line_Title->Value : std::string("1");
        // The text is moved right and up by one symbol size to clear the symbol: size 100 at
        // (1000, 2000) puts it at (1100, 2100).
        TZbObjectFactory::Save_Txt(Zb2D, 0, x + Symbol_Size, y + Symbol_Size, text,
                                   {.Size = Label_Size, .Horz_Align = 2, .Vert_Align = 1});
    }
}

bool TGU_SeisMap::Finalize()
{
    TDataGator::Finalize();
    return true;
}

bool Run_Seismic_Line_Map(std::uint32_t Command, TSuperGrid* Datasheet, Zb2D_Object* Map)
{
    const int source = Read_Opt_Int(S, "DATA_SOURCE", 0);
    // Owns the loaded grid. It is declared before map, so it is destroyed after it and the pointer
    // map holds stays valid throughout.
    std::unique_ptr<TSuperGrid> file;
    int file_column = 0, title_column = 0;
    if (source == 1 || source == 2) {
        if (!Load_Value_Column_Source(S, file, file_column, "X_COLUMN", 1) || !file) return false;
        // The setting is one less than the grid column, so the default 2 means column 3. In a grid
        // with ColCount 5, setting 3 gives column 4 and passes, while 4 gives 5 and is reset to 0,
        // which makes Initialize leave Line_Title null.
        title_column = Read_Opt_Int(S, source == 2 ? "EXCEL_Y_COLUMN" : "ASCII_Y_COLUMN", 2) + 1;
        if (title_column < 1 || title_column >= file->ColCount()) {
            if (Current_Logger) Current_Logger->Add("Warning: Title column is outside the source file.");
            title_column = 0;
        }
    }
    TGU_SeisMap map(Command, file ? file.get() : Datasheet);
    map.External_File_Column = file_column;
    map.External_Title_Column = title_column;
    map.Zb2D = Map;
    return map.ProcessMe();
}
