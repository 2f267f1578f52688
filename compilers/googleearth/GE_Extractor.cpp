/*
 * Reads placemarks out of KML and writes them as rows of a datasheet. Run_KML_Extract turns the
 * command number into one import flag and calls Process_File, which defines the columns for that
 * flag and then lets the base reader parse the document. The reader calls back the Process_
 * methods, which write at the shared row cursor and move it on with Next_Row. The columns must
 * therefore exist before reading starts, because the callbacks use their numbers directly. A
 * separate file that cannot be written clears Succeeded, which makes the whole run report failure.
 */
#include "compilers/googleearth/GE_Extractor.h"

#include "commands/Output_Files.h"
#include "commands/dmCommand.h"
#include "coords/CoordSettingsKeys.h"
#include "core/CoordServices.h"
#include "core/File_Paths.h"
#include "datasheet/SuperGrid_Core.h"
#include "platform/Exceptions.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <pugixml.hpp>

#include <cstdio>
#include <memory>

// Five digits is a minimum width: "Poly_" with 7 gives "Poly_00007.VnDat", while a counter of
// 123456 keeps all six digits.
std::string KML_Vertex_File_Name(const std::string& Prefix, int Counter)
{
    char digits[16];
    std::snprintf(digits, sizeof digits, "%05d", Counter);
    // The prefix is an option: it names a file, never a folder.
    return Extract_File_Name(Prefix) + digits + ".VnDat";
}

TKLM_Extract::TKLM_Extract() = default;

void TKLM_Extract::Save_XY(int row_num, int x_col, double x, int y_col, double y)
{
    SuperGrid->Add(x_col, row_num, x, xy_decimals);
    SuperGrid->Add(y_col, row_num, y, xy_decimals);
}

void TKLM_Extract::Save_XYZ(int row_num, int x_col, double x, int y_col, double y, int z_col, double z)
{
    Save_XY(row_num, x_col, x, y_col, y);
    SuperGrid->Add(z_col, row_num, z, z_decimals);
}

// Keeps the cursor on a row that exists, so callers may write at it without checking. The cursor
// moves by one, so a single growth of ten rows is enough.
void TKLM_Extract::Next_Row()
{
    ++row;
    if (row >= SuperGrid->RowCount()) SuperGrid->SetRowCount(SuperGrid->RowCount() + 10);
}

// A column number of 0 means the column was not defined for this command, and the text is then
// dropped.
void TKLM_Extract::Save_Names()
{
    if (import_names && name_column) SuperGrid->Add(name_column, row, Placemark.Name);
    if (import_descriptions && description_column) SuperGrid->Add(description_column, row, Placemark.Description);
}

// Writes the index row first, then the separate sheet. A failed save still advances the counter
// and the row, so the index keeps the file's name, later placemarks go on being read, and only
// Succeeded records the failure.
void TKLM_Extract::Save_Vertex_File(const std::string& Prefix)
{
    const std::string file = KML_Vertex_File_Name(Prefix, xyz_file_counter);
    Save_Names();
    SuperGrid->Add(file_column, row, file);
    TSuperGrid sheet;
    // Vertices start below the fixed rows, so the sheet needs more rows than there are vertices.
    sheet.Clear(4, static_cast<int>(Particles.size()) + 10);
    sheet.Unitz = Unitz;
    sheet.Define_Column(2, "X", ctXY, Unitz.XY_Units, 40, taRightJustify);
    sheet.Define_Column(3, "Y", ctXY, Unitz.XY_Units, 40, taRightJustify);
    sheet.Define_Column(4, "Z", ctZVALUE, Unitz.Z_Units, 40, taRightJustify);
    int r = sheet.FixedRows();
    for (const xyz_type& p : Particles) {
        sheet.Add(2, r, p.X, xy_decimals);
        sheet.Add(3, r, p.Y, xy_decimals);
        sheet.Add(4, r, p.Z, z_decimals);
        ++r;
    }
    sheet.Widen_Columns_To_Contents();
    sheet.Update_MetaData(true, true);
    // The two parts are simply joined, so the folder has to end with its own separator.
    const std::string path = Vertex_File_Folder + file;
    if (!sheet.XML_Save(path, false)) {
        Current_Logger->Add("Error: Unable to write " + path);
        Succeeded = false;
    }
    ++xyz_file_counter;
    Next_Row();
}

void TKLM_Extract::Process_Point(const pugi::xml_node& Node)
{
    // Tested before the base class parses, so an unwanted point does not even replace the current
    // Point.
    if (!import_points) return;
    TKLM_Reader::Process_Point(Node);
    Save_Names();
    Save_XYZ(row, x1_column, Point.Tuple.X, y1_column, Point.Tuple.Y, z1_column, Point.Tuple.Z);
    Next_Row();
}

void TKLM_Extract::Process_LineString(const pugi::xml_node& Node)
{
    // The base class has to run first, because it fills the Particles used by every branch below.
    TKLM_Reader::Process_LineString(Node);
    if (import_polyline) {
        // Vertices of several paths follow one another with no row between them.
        for (const xyz_type& p : Particles) {
            Save_XYZ(row, x1_column, p.X, y1_column, p.Y, z1_column, p.Z);
            Next_Row();
        }
    }
    if (import_polylines) Save_Vertex_File(polyline_xyz_file_prefix);
    if (import_lineations) {
        // Every segment is a row: a vertex at longitude 0 is a coordinate like any other.
        for (std::size_t i = 1; i < Particles.size(); ++i) {
            // Repeated for each segment, so every row carries the placemark's name: four vertices
            // give three named rows.
            Save_Names();
            Save_XY(row, x1_column, Particles[i - 1].X, y1_column, Particles[i - 1].Y);
            Save_XY(row, x2_column, Particles[i].X, y2_column, Particles[i].Y);
            Next_Row();
        }
    }
}

void TKLM_Extract::Process_Polygon(const pugi::xml_node& Node)
{
    TKLM_Reader::Process_Polygon(Node);
    if (import_polygon) {
        if (Read_Opt_Bool("LEDGER", "OUTPUT_POLYGON_TABLE", false)) {
            Current_Logger->Add("Error: Saving polygon tables is not built yet.");
            Succeeded = false;
        } else {
            for (const xyz_type& p : Particles) {
                Save_XYZ(row, x1_column, p.X, y1_column, p.Y, z1_column, p.Z);
                Next_Row();
            }
        }
    }
    if (import_polygon_corners) {
        Save_Names();
        // Corners go out in ring order, one X and Y pair of columns each. Vertices after the
        // fourth are left out, such as the closing one that repeats the first in a KML ring.
        const int xs[4] = {x1_column, x2_column, x3_column, x4_column};
        const int ys[4] = {y1_column, y2_column, y3_column, y4_column};
        // A ring of fewer than four vertices fills the corners it has.
        for (std::size_t i = 0; i < 4 && i < Particles.size(); ++i)
            Save_XY(row, xs[i], Particles[i].X, ys[i], Particles[i].Y);
        Next_Row();
    }
    if (import_polygons) Save_Vertex_File(polygon_xyz_file_prefix);
}

void TKLM_Extract::Process_Schema(const pugi::xml_node& Node)
{
    if (!import_schema_based_fields) return;
    // Remembers where this schema's entries begin, so that fields of an earlier schema keep the
    // columns they already have.
    const std::size_t first = schema_table.size();
    TKLM_Reader::Process_Schema(Node);
    if (!import_points || !schema_column) return;
    for (std::size_t i = first; i < schema_table.size(); ++i) {
        Schema_Field_Entry& e = schema_table[i];
        // The first field takes over the "Schema" column and its title, and later ones follow to
        // the right. With points the columns run from Name at 2 to Z at 6, so the fields get 7, 8
        // and so on.
        const int col = next_schema_column == 0 ? schema_column : next_schema_column;
        // Once the datasheet has reached its widest, the remaining fields get no column.
        if (col >= TSuperGrid::Max_Columns) return;
        next_schema_column = col + 1;
        e.Column = col;
        if (col >= SuperGrid->ColCount()) SuperGrid->SetColCount(col + 1);
        SuperGrid->Set_Cell(col, 0, e.Display_Name);
    }
}

bool TKLM_Extract::Process_File()
{
    int next = 2;
    // Hands out columns from left to right, starting at 2. The modes share fields such as
    // x1_column, so a second flag would move them to the later block; Run_KML_Extract sets just
    // one.
    auto add = [&](int& field, const std::string& title, int type, TVN_Units units, TAlignment align) {
        SuperGrid->Define_Column(next, title, type, units, 40, align);
        field = next++;
    };
    const TVN_Units xy = Unitz.XY_Units, z = Unitz.Z_Units;
    xy_decimals = Default_Decimals_For_Units(xy);
    z_decimals = Default_Decimals_For_Units(z);
    auto names = [&] {
        add(name_column, "Name", ctTEXT, Units_Undefined, taLeftJustify);
        add(description_column, "Description", ctTEXT, Units_Undefined, taLeftJustify);
    };
    if (import_points) {
        names();
        add(x1_column, "X (Easting)", ctXY, xy, taRightJustify);
        add(y1_column, "Y (Northing)", ctXY, xy, taRightJustify);
        add(z1_column, "Z (Altitude)", ctZVALUE, z, taRightJustify);
        add(schema_column, "Schema", ctTEXT, Units_Undefined, taLeftJustify);
    }
    if (import_polygon_corners) {
        names();
        add(x1_column, "X1", ctXY, xy, taRightJustify);
        add(y1_column, "Y1", ctXY, xy, taRightJustify);
        add(x2_column, "X2", ctXY, xy, taRightJustify);
        add(y2_column, "Y2", ctXY, xy, taRightJustify);
        add(x3_column, "X3", ctXY, xy, taRightJustify);
        add(y3_column, "Y3", ctXY, xy, taRightJustify);
        add(x4_column, "X4", ctXY, xy, taRightJustify);
        add(y4_column, "Y4", ctXY, xy, taRightJustify);
    }
    if (import_polygon) {
        add(x1_column, "X (Easting)", ctXY, xy, taRightJustify);
        add(y1_column, "Y (Northing)", ctXY, xy, taRightJustify);
        add(z1_column, "Z (Altitude)", ctZVALUE, z, taRightJustify);
    }
    if (import_polygons) {
        names();
        add(file_column, "Polygon XYZ File", ctVNDAT, Units_Undefined, taLeftJustify);
    }
    if (import_polyline) {
        add(x1_column, "X (Easting)", ctXY, xy, taRightJustify);
        add(y1_column, "Y (Northing)", ctXY, xy, taRightJustify);
        add(z1_column, "Z (Elevation)", ctZVALUE, z, taRightJustify);
    }
    if (import_polylines) {
        names();
        add(file_column, "Polyline XYZ File", ctVNDAT, Units_Undefined, taLeftJustify);
    }
    if (import_lineations) {
        names();
        add(x1_column, "X1", ctXY, xy, taRightJustify);
        add(y1_column, "Y1", ctXY, xy, taRightJustify);
        add(x2_column, "X2", ctXY, xy, taRightJustify);
        add(y2_column, "Y2", ctXY, xy, taRightJustify);
    }
    // Next_Row only secures the rows after this one, so the first data row has to be made here,
    // before any callback writes to it.
    row = SuperGrid->FixedRows();
    while (SuperGrid->RowCount() <= row) SuperGrid->SetRowCount(SuperGrid->RowCount() + 10);
    xyz_file_counter = 1;
    const bool read = TKLM_Reader::Process_File();
    SuperGrid->Update_MetaData(false, true);
    SuperGrid->SetModified(true);
    // The reader's own result is not enough: a vertex file may have failed although the document
    // was read to its end.
    return read && Succeeded;
}

bool Run_KML_Extract(int Command, TSuperGrid& SuperGrid)
{
    // When File_New returns false, nothing is read and the command still counts as successful.
    if (!SuperGrid.File_New()) return true;
    TKLM_Extract x;
    x.SuperGrid = &SuperGrid;
    x.import_from_clipboard = Read_Opt_Bool("KML_EXTRACT", "IMPORT_FROM_CLIPBOARD", false);
    x.input_file_name = Read_Opt_Filename("KML_EXTRACT", "INPUT_FILE", "");
    x.Unitz = Read_Unitz_From_Settings("KML_PROJ", "");
    SuperGrid.Unitz = x.Unitz;
    x.Vertex_File_Folder = Project ? Project->Folder() : std::string();
    x.import_names = x.import_descriptions = x.import_schema_based_fields = true;
    switch (Command) {
    case 207: x.import_polygon_corners = true; break;
    case 208: x.import_lineations = true; break;
    case 209: x.import_polygon = true; break;
    case 210:
        x.import_polygons = true;
        x.polygon_xyz_file_prefix = Read_Opt_String("KML_EXTRACT", "POLYGON_XYZ_FILE_PREFIX", "");
        break;
    case 211: x.import_polyline = true; break;
    case 212:
        x.import_polylines = true;
        x.polyline_xyz_file_prefix = Read_Opt_String("KML_EXTRACT", "POLYLINE_XYZ_FILE_PREFIX", "");
        break;
    case 213: x.import_points = true; break;
    default:
        Current_Logger->Add("Error: Command not recognized by GE_Extractor: " + Command_Name_Of(Command, false));
        return false;
    }
    const bool ok = x.Process_File();
    static const std::string section = "KML_EXTRACT";
    // Runs even when the extraction failed, so rows gathered before the failure still reach the
    // output step.
    Save_Output_Datasheet(Command, SuperGrid, &section);
    return ok;
}
