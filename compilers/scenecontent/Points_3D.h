#pragma once
// The XYZ points of a datasheet as spheres or cubes of a 3D scene (command 540 and the 3D points
// extra of other 3D commands): sized and coloured by fixed values, by columns, by a value range
// or by a range table of the project (T3DPointMapRange) and a min/max colour table, with
// optional labels and connectors that join each point to a fixed elevation or to a grid.
// Options: section POINTS_3D (its table in the option list below), the point columns in
// XYZG_INPUT X_COLUMN .. Z_COLUMN unless an external file's column map is given. Sizes in
// percent are of the project's 2D size.
//
// A connector grid that does not load is reported and no grid connectors are written: no row
// reads a grid that is not there. Range- and colour-table problems end ProcessMe with false and
// their message. Rows without the column their method needs, outside every range, or removed
// by the spatial filter are skipped silently. Main thread only.

#include "core/TypeDefs.h"
#include "datasheet/DataGator.h"

#include <memory>
#include <string>
#include <vector>

class TSpatial_Filter;
class TVN_Grid;
class Zb3D_Object;
struct TScene_Element;

enum TSymbol_Type { Sphere_Symbol, Cube_Symbol };
enum TSizing_Method { Fixed_Size, Column_Defined_Size, Variable_Size, Table_Based_Size };
enum TColor_Method { Fixed_Color, Column_Defined_Color, Variable_Color, Table_Based_Color, Color_Table_Color };
enum TConnector_Type { Connector_Line, Connector_Tube, Connector_Cone };

struct TRange {
    double min = 0, max = 0;
    double sym_size = 0;
    TColor sym_color = 0;
};
using TRangeArray = std::vector<TRange>;

class TGU_Points3D : public TDataGator {
public:
    explicit TGU_Points3D(TSuperGrid* Grid);
    ~TGU_Points3D() override;

    void Initialize() override;
    bool ProcessMe() override;
    void Process_Row(int GatorRow) override;
    bool Finalize() override;

    // The size and colour of a row by the methods; false skips the row.
    bool Size_And_Color(double& s, TColor& c) const;

    TGatorXY* XY = nullptr;
    TGatorReal* Z = nullptr;
    std::string Group_Name;
    TSymbol_Type Symbol_Type = Sphere_Symbol;
    bool Table_Based = false;
    TGatorReal* Table_Column = nullptr;
    std::string Table_Name;
    TSizing_Method Sizing_Method = Fixed_Size;
    double Symbol_Size = 0;
    TGatorReal* Size_Column = nullptr;
    TGatorReal* Size_G_Column = nullptr;
    double Min_Size = 0, Max_Size = 0;
    TColor_Method Color_Method = Fixed_Color;
    TColor Symbol_Color = 0;
    TGatorInteger* Color_Column = nullptr;
    TGatorReal* Color_G_Column = nullptr;
    TColor Min_Color = 16711935, Max_Color = 255;
    TGatorReal* Color_Table_Column = nullptr;
    std::string Color_Table_Name;
    TColorfill_Array Color_Table;
    double Vertical_Scaler = 0;
    bool Include_Labels = false;
    TGatorString* Label_Column = nullptr;
    Font3d Label_Font{};
    double label_offset = 0;
    bool include_leaders = false;
    bool Include_Connectors = false;
    TConnector_Type Connector_Type = Connector_Line;
    TColor Connector_Color = 0;
    double connector_radius = 0, cone_radius = 0;
    bool fixed_connector_elevation = false;
    double connector_elevation = 0;
    std::string connector_model_name;
    double Size_G_Min = 0, Size_G_Range = 0, Color_G_Min = 0, Color_G_Range = 0;
    TRangeArray RangeTable;
    TScene_Element* Symbol_Group = nullptr;
    TScene_Element* Label_Group = nullptr;
    TScene_Element* Connector_Group = nullptr;
    std::unique_ptr<TVN_Grid> grid;
    std::unique_ptr<TSpatial_Filter> Spatial_Filter;
    bool Use_File_Columns = false;
    std::vector<int> File_Attributes;
    int File_X = -1, File_Y = -1, File_Z = -1;
    Zb3D_Object* Zb3D = nullptr;

private:
    int Attribute_Column(std::size_t Position, const char* Key) const;
    void Read_Options();
    bool Load_Tables();
    void Create_Groups();
};

// The 3D points of the extras: the command's datasheet, or the file its section's DATA_SOURCE
// names; "Warning: Unable to add 3D points." when they cannot be written.
bool Add_3D_Points(Zb3D_Object& Scene, int Command, TSuperGrid* Grid);
