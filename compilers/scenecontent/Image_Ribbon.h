#pragma once
// Images hung upright along map polylines in a 3D scene: the image is cut into vertical strips,
// one per polyline segment in proportion to the segment's length, and each strip stands as an
// embedded PNG between two consecutive vertices, from a base up to a top elevation.
//
//   178  TGU_Image_To_Ribbon    the datasheet's first two data columns are the vertices; one image
//   585  TGU_Polyline_Images    per row a polyline (XY lookup table, datasheet file, polyline
//                               shapefile or DXF file, by POLYTYPE) and an image
//   1014 TGU_Raster_Ribbons_1   per row an image, the n-th built row on the n-th polyline of one
//                               shapefile (read again for every row)
//
// Options: section IMAGES_TO_POLYLINES (IMAGE_FILE, TOP_ELEV, BASE_ELEV, TRANSPARENT,
// TRANSPARENT_COLOR, TOLERANCE, POLYTYPE, USE_DATASHEET, TITLE_COL, IMAGE_COL, POLYLINE_COL,
// TOP_ELEV_COL, BASE_ELEV_COL, SHAPE_FILE_NAME) and the group names in CURVEDVERTIMAGE,
// RASTER2PLINES and RASTERRIBBONS1 OUTPUT_3D_GROUP.
//
// A row whose image, polyline file or table is missing is skipped with a warning and the command
// goes on. A missing image is an error in batch runs, where 585 and 1014 then fail, so that an
// unattended run never reports success for a scene that lacks rows. An XY table is opened only
// when the project's catalogue holds it; its name reaches the database only as a bound value.
// Main thread only.

#include "core/TypeDefs.h"
#include "datasheet/DataGator.h"

#include <string>
#include <vector>

class Zb3D_Object;
struct TParticles;
struct TScene_Element;

// The strips of the image along the vertices (X3, Y3 of the set). False with fewer than 2
// vertices (reported by the point-count check) or when the image does not load. An empty title
// names the group "Undefined Title"; the group lies in Title_Group, or at the top without one.
// A transparent colour of -1 writes the strips without a mask colour.
bool Image_Ribbon_Along_Polyline(Zb3D_Object& Zb3D, TParticles& Vertices, const std::string& Image_File_Name,
                                 const std::string& Title, TScene_Element* Title_Group, TColor Transparent_Color,
                                 int Tolerance, double Base_Elevation, double Top_Elevation);

class TGU_Image_To_Ribbon : public TDataGator {
public:
    TGU_Image_To_Ribbon(int Command, TSuperGrid* Grid);
    // Reads the options of command 178.
    void Init();
    bool ProcessMe() override;

    TScene_Element* Title_Group = nullptr;
    std::string Line_Title;
    std::string Image_File_Name;
    TColor Transparent_Color = -1;
    int Tolerance = 0;
    double Top_Elevation = 0, Base_Elevation = 0;
    Zb3D_Object* Zb3D = nullptr;
};

class TGU_Polyline_Images : public TDataGator {
public:
    TGU_Polyline_Images(int Command, TSuperGrid* Grid);
    void Initialize() override;
    void Process_Row(int GatorRow) override;
    bool Finalize() override;

    TGatorFile* Image_File_Name = nullptr;
    int PolyType = 0;
    TGatorString* XY_Table_Name = nullptr;
    TGatorFile* Polyline_File = nullptr;
    TGatorString* Line_Title = nullptr;
    double Top_Elevation = 0, Base_Elevation = 0;
    TGatorReal* gTop = nullptr;
    TGatorReal* gBase = nullptr;
    bool Use_Datasheet_Elevations = false;
    TColor Transparent_Color = -1;
    int Tolerance = 0;
    TScene_Element* Title_Group = nullptr;
    std::vector<int> External_Columns;
    Zb3D_Object* Zb3D = nullptr;
    // A missing image in a batch run: the command fails after its rows.
    bool Missing_Image_Error = false;

private:
    bool Ribbon(TParticles& Vertices);
    bool Polyline_From_XY_Table(const std::string& Name);
    bool Polyline_From_Datasheet_File(const std::string& File_Name);
    bool Polyline_From_Shape_File(const std::string& File_Name);
    bool Polyline_From_DXF_File(const std::string& File_Name);
};

class TGU_Raster_Ribbons_1 : public TDataGator {
public:
    TGU_Raster_Ribbons_1(int Command, TSuperGrid* Grid);
    void Initialize() override;
    bool ProcessMe() override;
    void Process_Row(int GatorRow) override;
    bool Finalize() override;

    TGatorFile* Image_File_Name = nullptr;
    double Top_Elevation = 0, Base_Elevation = 0;
    TColor Transparent_Color = -1;
    int Tolerance = 0;
    TScene_Element* Title_Group = nullptr;
    std::string Shape_File_Name;
    bool Shape_File_Valid = false;
    int Polyline_Index = 1;
    std::vector<int> External_Columns;
    Zb3D_Object* Zb3D = nullptr;
    bool Missing_Image_Error = false;

private:
    // The vertices of shape Polyline_Index; true when it has more than one.
    bool Polyline_Of_Index(TParticles& Vertices);
};

// The vertices of every polyline shape (types 3, 13, 23) of the file, in file order, or of
// shape Shape alone (from 1) when it is positive. A file of another shape type gives none.
// Raises the shape reader's errors.
void Shapefile_Polyline_Vertices(const std::string& File_Name, int Shape, TParticles& Vertices);
