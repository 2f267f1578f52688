/*
 * Draws datasheet rows as spheres or cubes in a 3D scene, with optional labels and connectors.
 * ProcessMe drives one run in a fixed order: define the columns, read the options, load the tables
 * and turn percentages into map sizes, open the scene groups, then process the rows. Each stage
 * leaves its results in members that the later ones rely on, so the row code works with ready
 * sizes, ranges and groups and reads no options itself. Add_3D_Points wraps that run for other 3D
 * commands and can replace the command's datasheet with an external source.
 */
#include "compilers/scenecontent/Points_3D.h"

#include "Zembra3D/Zb3D_Object.h"
#include "commands/Command_Data_Source.h"
#include "commands/dmCommand.h"
#include "core/Geometry.h"
#include "database/VnDmF.h"
#include "datasheet/MiscTables.h"
#include "datasheet/Project_Frame.h"
#include "datasheet/SpatialFilter.h"
#include "datasheet/SuperGrid_Core.h"
#include "datasheet/UniStats.h"
#include "gridding/VN_Grid.h"
#include "modelling/Model_Checks.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "settings/Color_Helpers.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <cmath>

namespace {

// Section of the styling options and attribute columns. The group name is read from POINTS3D, a
// different section spelled without the underscore.
const char* const S = "POINTS_3D";
// Fourth argument of the spatial filter call in Process_Row, where a point has only X, Y and Z to
// offer.
constexpr double No_Data = -1e27;

// A null column and one whose Found flag is off both count as absent, so callers can read Value
// straight after a true result.
bool Has(const TGatorBase* d) { return d && d->Found; }

}  // namespace

TGU_Points3D::TGU_Points3D(TSuperGrid* Grid) : TDataGator(0, Grid, false) {}

// Defined here and not in the header because the unique_ptr members need the complete TVN_Grid and
// TSpatial_Filter types to delete them; the header only forward-declares both.
TGU_Points3D::~TGU_Points3D() = default;

// Looks the column up in the external file's map first and falls back to the POINTS_3D option when
// the map is too short. With a map of 5 entries, positions 3 and 4 come from the map and 5 to 9
// from the options.
int TGU_Points3D::Attribute_Column(std::size_t Position, const char* Key) const
{
    return File_Attributes.size() > Position ? File_Attributes[Position] : Read_Opt_Int(S, Key, 0);
}

void TGU_Points3D::Initialize()
{
    // The file's map replaces the three coordinate options together; Add_3D_Points sets
    // Use_File_Columns only when the map has at least three entries.
    const int x = Use_File_Columns ? File_X : Read_Opt_Int("XYZG_INPUT", "X_COLUMN", 0);
    const int y = Use_File_Columns ? File_Y : Read_Opt_Int("XYZG_INPUT", "Y_COLUMN", 0);
    const int z = Use_File_Columns ? File_Z : Read_Opt_Int("XYZG_INPUT", "Z_COLUMN", 0);
    DefCol(XY, x, y, true, true, Project_Out_XY_Units());
    DefCol(Z, z, true, false, Project_Out_Z_Units());
    DefCol(Table_Column, Attribute_Column(3, "LOOKUP_COLUMN"), false, false, Units_Undefined);
    // This column holds real sizes, so it is declared in the project's output Z units. The G
    // columns hold values that are only placed within a range, hence no units.
    DefCol(Size_Column, Attribute_Column(4, "SIZE_COLUMN"), false, false, Project_Out_Z_Units());
    DefCol(Size_G_Column, Attribute_Column(5, "SIZE_G_COLUMN"), false, false, Units_Undefined);
    DefCol(Color_Column, Attribute_Column(6, "COLOR_COLUMN"), false);
    DefCol(Color_G_Column, Attribute_Column(7, "COLOR_G_COLUMN"), false, false, Units_Undefined);
    DefCol(Label_Column, Attribute_Column(8, "LABEL_COLUMN"), false);
    DefCol(Color_Table_Column, Attribute_Column(9, "COLOR_TABLE_COLUMN"), false, false, Units_Undefined);
}

void TGU_Points3D::Read_Options()
{
    // The simple preset returns at once, so the styling options below are ignored. Its 0.25 is a
    // percentage like the configured sizes: Load_Tables turns it into 2.5 for a project size of
    // 1000.
    if (Read_Opt_Bool(S, "SIMPLE", false)) {
        Group_Name = "Control Points";
        Symbol_Type = Sphere_Symbol;
        Table_Based = false;
        Sizing_Method = Fixed_Size;
        Symbol_Size = 0.25;
        Color_Method = Fixed_Color;
        Symbol_Color = 255;
        Vertical_Scaler = 1;
        Include_Labels = false;
        Include_Connectors = false;
        return;
    }
    Group_Name = Read_Opt_String("POINTS3D", "OUTPUT_3D_GROUP", "");
    Symbol_Type = Read_Opt_Int(S, "SYMBOL_TYPE", 0) == 1 ? Cube_Symbol : Sphere_Symbol;
    Table_Based = Read_Opt_Bool(S, "TABLE_BASED", false);
    // Both methods are switched together. Size_And_Color depends on this: it takes size and colour
    // from the same range and has no separate branch for Table_Based_Color.
    if (Table_Based) {
        Table_Name = Read_Opt_String(S, "TABLE_NAME", "");
        Sizing_Method = Table_Based_Size;
        Color_Method = Table_Based_Color;
    } else {
        // Codes other than 1 and 2 mean a fixed size. Only the options of the chosen method are
        // read; the members of the other methods keep their defaults.
        const int sizing = Read_Opt_Int(S, "SIZING_METHOD", 0);
        Sizing_Method = sizing == 1 ? Column_Defined_Size : sizing == 2 ? Variable_Size : Fixed_Size;
        if (Sizing_Method == Fixed_Size) Symbol_Size = Read_Opt_Float(S, "FIXED_SIZE", 0);
        if (Sizing_Method == Variable_Size) {
            Min_Size = Read_Opt_Float(S, "MIN_SIZE", 0);
            Max_Size = Read_Opt_Float(S, "MAX_SIZE", 0);
        }
        const int coloring = Read_Opt_Int(S, "COLOR_METHOD", 0);
        Color_Method = coloring == 1   ? Column_Defined_Color
                       : coloring == 2 ? Variable_Color
                       : coloring == 3 ? Color_Table_Color
                                       : Fixed_Color;
        if (Color_Method == Fixed_Color) Symbol_Color = Read_Opt_Color(S, "FIXED_COLOR", 0);
        if (Color_Method == Variable_Color) {
            Min_Color = Read_Opt_Color(S, "MIN_COLOR", 16711935);
            Max_Color = Read_Opt_Color(S, "MAX_COLOR", 255);
        }
        if (Color_Method == Color_Table_Color) Color_Table_Name = Read_Opt_String(S, "COLOR_TABLE_NAME", "");
    }
    Vertical_Scaler = Read_Opt_Float(S, "VERTICAL_SCALER", 0);
    Include_Labels = Read_Opt_Bool(S, "INCLUDE_LABELS", false);
    if (Include_Labels) {
        Label_Font = Read_Opt_Font3d(S, "LABEL_FONT");
        label_offset = Read_Opt_Float(S, "LABEL_OFFSET", 0);
        include_leaders = Read_Opt_Bool(S, "LEADER_LINES", false);
    }
    Include_Connectors = Read_Opt_Bool(S, "INCLUDE_CONNECTORS", false);
    if (!Include_Connectors) return;
    const int type = Read_Opt_Int(S, "CONNECTOR_TYPE", 0);
    Connector_Type = type == 1 ? Connector_Tube : type == 2 ? Connector_Cone : Connector_Line;
    Connector_Color = Read_Opt_Color(S, "CONNECTOR_COLOR", 0);
    if (Connector_Type == Connector_Tube) connector_radius = Read_Opt_Float(S, "CONNECTOR_RADIUS", 0);
    if (Connector_Type == Connector_Cone) cone_radius = Read_Opt_Float(S, "CONE_RADIUS", 0);
    fixed_connector_elevation = Read_Opt_Bool(S, "FIXED_CONNECTOR_ELEVATION", false);
    if (fixed_connector_elevation) {
        connector_elevation = Read_Opt_Float(S, "CONNECTOR_ELEVATION", 0);
        return;
    }
    // Reached only when the connectors end on a grid and not at a fixed elevation.
    connector_model_name = Read_Opt_Filename(S, "INPUT_GRID", "");
    grid = std::make_unique<TVN_Grid>();
    if (!Load_Grid_Logged(grid.get(), connector_model_name, "3D point connector grid", nullptr, false)) {
        grid.reset();
        // Every connector end would come from the grid.
        Current_Logger->Add("Warning: The 3D point connector grid did not load; no connectors are drawn.");
        // Cleared before Create_Groups runs, so no connector group is opened and Process_Row
        // returns before it would use the null grid.
        Include_Connectors = false;
    }
}

// Must run once, after Read_Options and before the first row. It scales the size members in place
// and appends to RangeTable, so a second call on the same options would scale twice and duplicate
// the ranges.
bool TGU_Points3D::Load_Tables()
{
    // Without a project this is 0, and the sizes given in percent come out as 0.
    const double size = Project ? Project->Size(Size_2D) : 0;
    if (Sizing_Method == Table_Based_Size) {
        Current_Logger->Add("Loading range table from " + Table_Name + " ...");
        try {
            T3DPointMapRange table;
            table.LoadTableDefinition(Table_Name, dmf ? &dmf->dmConnection : nullptr);
            table.Open();
            TDataSet& rows = *table.DataSet;
            // DisplaySize is converted here because the scaling at the end of this method does not
            // reach RangeTable. A DisplaySize of 2 with a project size of 5000 is stored as 100.
            for (rows.First(); !rows.Eof(); rows.Next())
                RangeTable.push_back({rows.FieldByName("Minimum").AsFloat(), rows.FieldByName("Maximum").AsFloat(),
                                      rows.FieldByName("DisplaySize").AsFloat() * 0.01 * size,
                                      static_cast<TColor>(rows.FieldByName("Color").AsInteger())});
        } catch (const Exception& e) {
            Message_Dlg(e.what(), mtError, {mbOK});
            return false;
        }
    }
    // The variable methods need the column's minimum and range before the first row. Both passes
    // deliver through Column_Stats, so the figures are copied out before the next pass.
    if (Sizing_Method == Variable_Size && Size_G_Column && Size_G_Column->column >= 0) {
        Compute_Column_Stats(Size_G_Column->column, false, 0, false, 0, nullptr);
        Size_G_Min = Column_Stats->Min;
        Size_G_Range = Column_Stats->Range;
    }
    if (Color_Method == Variable_Color && Color_G_Column && Color_G_Column->column >= 0) {
        Compute_Column_Stats(Color_G_Column->column, false, 0, false, 0, nullptr);
        Color_G_Min = Column_Stats->Min;
        Color_G_Range = Column_Stats->Range;
    }
    if (Color_Method == Color_Table_Color) {
        try {
            Color_Table = Load_MinMaxColor_Table(Color_Table_Name, false);
        } catch (const Exception& e) {
            Current_Logger->Add(std::string("Error: Unable to load the 3D-point color table: ") + e.what());
            return false;
        }
        // An empty table is refused too, because Size_And_Color would otherwise find no interval
        // for any value and draw the points in colour 0.
        if (Color_Table.empty()) {
            Current_Logger->Add("Error: The 3D-point color table is missing or empty: " + Color_Table_Name);
            return false;
        }
    }
    // Percent of the 2D size becomes map units. Sizes from SIZE_COLUMN and connector_elevation are
    // not scaled, as they are used as given.
    Symbol_Size *= 0.01 * size;
    label_offset *= 0.01 * size;
    connector_radius *= 0.01 * size;
    Min_Size *= 0.01 * size;
    Max_Size *= 0.01 * size;
    cone_radius *= 0.01 * size;
    return true;
}

void TGU_Points3D::Create_Groups()
{
    TScene_Element* top = Zb3D->group(Group_Name);
    // Process_Row picks its drawing call by the same Symbol_Type: Spheres_Add goes with the group
    // from Spheres_Start, cubes go into a plain group. A new symbol type has to be added in both
    // places.
    Symbol_Group = Symbol_Type == Sphere_Symbol ? Zb3D->Spheres_Start(top, "Spheres") : Zb3D->group(top, "Cubes");
    if (Include_Labels) Label_Group = Zb3D->group(top, "Labels");
    if (!Include_Connectors) return;
    // Lines get their colour here, once for the whole set; tubes and cones are given
    // Connector_Color with each item in Process_Row.
    if (Connector_Type == Connector_Line)
        Connector_Group = Zb3D->Lines_Start(top, "Connectors", Connector_Color, 1, psSolid);
    else if (Connector_Type == Connector_Tube)
        Connector_Group = Zb3D->cylinders_start(top, "Connectors", true, 1);
    else
        Connector_Group = Zb3D->group(top, "Connectors");
}

bool TGU_Points3D::ProcessMe()
{
    if (!Zb3D) return false;
    Initialize();
    // If Aborting is set once the columns are defined, the run ends before the scene is touched.
    if (Aborting) return false;
    Read_Options();
    Spatial_Filter = std::make_unique<TSpatial_Filter>();
    // Tables come before groups, so a table problem leaves no empty groups in the scene.
    if (!Load_Tables()) return false;
    Create_Groups();
    if (!DoProcessing()) return false;
    return Finalize();
}

// A table range decides size and colour together; otherwise the two are worked out independently,
// size first. On false, s may already be set, so the caller must not use either value.
bool TGU_Points3D::Size_And_Color(double& s, TColor& c) const
{
    if (Sizing_Method == Table_Based_Size) {
        if (!Has(Table_Column)) return false;
        const double v = Table_Column->Value;
        const TRange* hit = nullptr;
        // The loop runs on after a match, so the last matching range wins. With ranges 0 to 10 and
        // 10 to 20, a value of 10 takes the second.
        for (const TRange& r : RangeTable)
            if (r.min <= v && v <= r.max) hit = &r;
        if (!hit) return false;
        s = hit->sym_size;
        c = hit->sym_color;
        return true;
    }
    if (Sizing_Method == Fixed_Size) {
        s = Symbol_Size;
    } else if (Sizing_Method == Column_Defined_Size) {
        if (!Has(Size_Column)) return false;
        s = Size_Column->Value;
    } else {
        if (!Has(Size_G_Column)) return false;
        // Linear between the two sizes: with a minimum of 10, a range of 40 and sizes 1 to 3, a
        // value of 20 gives 1 + 0.25 * 2 = 1.5. A column of equal values has no range to divide by
        // and takes Min_Size.
        s = Near_Zero(Size_G_Range) ? Min_Size
                                    : Min_Size + std::fabs((Size_G_Column->Value - Size_G_Min) / Size_G_Range) *
                                                     (Max_Size - Min_Size);
    }
    if (Color_Method == Fixed_Color) {
        c = Symbol_Color;
    } else if (Color_Method == Column_Defined_Color) {
        // A missing colour falls back to 0 and the point is still drawn, unlike the other
        // column-based methods, which skip the row.
        c = Has(Color_Column) ? static_cast<TColor>(Color_Column->Value) : 0;
    } else if (Color_Method == Variable_Color) {
        if (!Has(Color_G_Column)) return false;
        c = Near_Zero(Color_G_Range) ? Min_Color
                                     : Interpolate_Color(Color_G_Column->Value, Color_G_Min,
                                                         Color_G_Min + Color_G_Range, Min_Color, Max_Color);
    } else {
        if (!Has(Color_Table_Column)) return false;
        const double v = Color_Table_Column->Value;
        c = 0;
        // Here the first matching interval wins, the reverse of the range table above, and a value
        // outside all intervals keeps colour 0 without losing its point.
        for (const TColorfill_interval& e : Color_Table)
            if (e.Min <= v && v <= e.Max) {
                c = e.Color;
                break;
            }
    }
    return true;
}

void TGU_Points3D::Process_Row(int)
{
    const xyz_type p{XY->X, XY->Y, Z->Value};
    if (Spatial_Filter->Is_Spatially_Filtered(p.X, p.Y, p.Z, No_Data)) return;
    double s = 0;
    TColor c = 0;
    if (!Size_And_Color(s, c)) return;
    // The scaler changes only the height: a cube of size 2 with a scaler of 0.5 is 2 wide and 1
    // high, still centred on the point.
    const double v = s * Vertical_Scaler;
    if (Symbol_Type == Sphere_Symbol)
        Zb3D->Spheres_Add(Symbol_Group, p, c, s, v);
    else
        Zb3D->cube(Symbol_Group, p.X - s / 2, p.X + s / 2, p.Y - s / 2, p.Y + s / 2, p.Z - v / 2, p.Z + v / 2,
                   {.Fill = true, .Fill_Color = c});
    // A label of one blank counts as empty.
    if (Include_Labels && Has(Label_Column) && !Label_Column->Value.empty() && Label_Column->Value != " ") {
        xyz_type offset{};
        Vector_From_Azimuth_Inclination(45, 45, label_offset, offset);
        // The text is placed at this shifted position, while the point itself is passed along as
        // the other end for the leader line.
        const xyz_type at{p.X + offset.X, p.Y + offset.Y, p.Z + offset.Z};
        Zb3D->Lab(Label_Group, p, at, Label_Column->Value, Label_Font, include_leaders, 0);
    }
    if (!Include_Connectors) return;
    double e = connector_elevation;
    // The grid is addressed in its own local coordinates, so the map position is converted first.
    // The node's value becomes the elevation of the connector's far end.
    if (!fixed_connector_elevation) e = grid->Node(grid->X_Local(p.X), grid->Y_Local(p.Y));
    const xyz_type q{p.X, p.Y, e};
    // Lines and tubes run from the point to the far end; the cone takes the same two ends in the
    // opposite order.
    if (Connector_Type == Connector_Line)
        Zb3D->lines_add(Connector_Group, p, q);
    else if (Connector_Type == Connector_Tube)
        Zb3D->cylinders_add(Connector_Group, Connector_Color, p, q, connector_radius);
    else
        Zb3D->Cone(Connector_Group, "", cone_radius, Connector_Color, q, p, 1);
}

bool TGU_Points3D::Finalize()
{
    Spatial_Filter.reset();
    TDataGator::Finalize();
    return true;
}

bool Add_3D_Points(Zb3D_Object& Scene, int Command, TSuperGrid* Grid)
{
    const std::string section = Command_Name_Of(Command, true);
    // Declared outside the block that holds the compiler, so the loaded datasheet outlives the
    // compiler that reads it.
    std::unique_ptr<TSuperGrid> source;
    std::vector<int> columns;
    const int kind = section.empty() ? 0 : Read_Opt_Int(section, "DATA_SOURCE", 0);
    bool ok = true;
    // Other DATA_SOURCE values, or a command without a section, use the datasheet passed in. When
    // loading fails, ProcessMe is not run and only the warning follows.
    if (kind == 1 || kind == 2) ok = Load_Command_Data_Source(Command, section, source, columns);
    if (ok) {
        TGU_Points3D points(source ? source.get() : Grid);
        points.Zb3D = &Scene;
        // With a shorter map, the loaded datasheet is read by the XYZG_INPUT column options.
        if (source && columns.size() >= 3) {
            points.Use_File_Columns = true;
            points.File_X = columns[0];
            points.File_Y = columns[1];
            points.File_Z = columns[2];
            // The whole map is kept, coordinates included, which is why the attribute positions in
            // Initialize start at 3.
            points.File_Attributes = columns;
        }
        ok = points.ProcessMe();
    }
    if (!ok) Current_Logger->Add("Warning: Unable to add 3D points.");
    return ok;
}
