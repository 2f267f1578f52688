#pragma once
// The 2D diagram document that commands produce: a document container that owns a drawing
// surface on a 96 x 96 stand-by bitmap, on which it measures and draws its items. Commands
// create it (naming its file), fill it through the object factory, add legends, and finish it
// with Close, which saves the file and hands it to the 2D viewer unless batch mode suppresses
// display. It also renders itself into raster images (with world files), PDF and SVG.

#include "core/Mask_Object.h"
#include "plot2d/GPrime.h"
#include "plot2d/VNSurface.h"
#include "symbols/ColorFill.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QPaintDevice;

// "Unknown", "Aquifer", "Bitmap", "Lithology", "Stratigraphy", "ZerezIviriigraphy", "WellConstruction".
std::string Layer_Track_Table_Name(TLayerTrackType t);

class Zb2D_Object;

// A legend builder of the map commands: reads its options when made on a document.
class TLegendBuilder {
public:
    virtual ~TLegendBuilder() = default;
    // Draws the legend into the document inside the rectangle.
    virtual void SaveAt(const Rectangle_Type& position) = 0;
    // Saves the legend at its own position when it is active.
    virtual void Auto_Save()
    {
        if (Active)
            SaveAt(LegendPosition);
    }
    bool Active = false;
    double Width = 0;  // percent of the project's 2D size
    Rectangle_Type LegendPosition{};
};
using TLegend_Builder_Maker = std::function<std::unique_ptr<TLegendBuilder>(Zb2D_Object& Document)>;
// The commands layer registers the builders of aquifer, lithology, stratigraphy, hydro-
// stratigraphy and well-construction legends; the unknown and bitmap kinds have none.
void Register_Legend_Builder(TLayerTrackType Kind, TLegend_Builder_Maker Maker);

// ---- services the windows layer installs ----
// Opens the saved file in a 2D viewer window (0.9 of the work area, vertical exaggeration,
// drawn at once); answers whether a window opened.
using TShow_2D_Viewer = std::function<bool(const std::string& FileName, double VertExag)>;
TShow_2D_Viewer Set_Show_2D_Viewer(TShow_2D_Viewer hook);
// The open project's output coordinate system, which new diagrams take.
using TProject_Output_Coordinates = std::function<TUnitz()>;
TProject_Output_Coordinates Set_Project_Output_Coordinates(TProject_Output_Coordinates query);

// Corners, width, height and diagonal of the document's header bounds; the diagonal is also the
// answer. With a margin (percent) the corners move outwards by width and height times Margin/100.
double Bounds_Size(const TGPrime& Document, xy_type& LowerLeft, xy_type& UpperRight, double& Width, double& Height);
double Bounds_Size_With_Margin(const TGPrime& Document, xy_type& LowerLeft, xy_type& UpperRight, double& Width,
                               double& Height, double Margin);

// Image kind of a file name by its extension: BMP 1, EMF 2, GIF 3, JPG/JPEG 4, PCX 5, PNG 6,
// TGA 7, TIF/TIFF 8, WMF 9, PDF 10; 0 for any other.
int Image_Kind_Of_File(const std::string& FileName);

class Zb2D_Object : public TGPrime {
public:
    // Owns its items; the surface draws on the stand-by bitmap; the header takes the kind and the
    // project's output coordinate system.
    explicit Zb2D_Object(TZbDiagram DiagramType);
    // The commands' constructor: loads file_name (new_file false), or names the new file:
    // file_name itself when it holds a ".", GENERAL OUTPUT_2D in batch mode, else a fresh
    // temporary "VN_<file_name>_<n>.tmp".
    Zb2D_Object(TZbDiagram DiagramType, bool new_file, const std::string& file_name);
    // Draws on a surface of the caller's (not owned).
    Zb2D_Object(TVNSurface* ASurface, bool AOwnsItems);
    ~Zb2D_Object() override;

    TVNSurface* Drawing_Surface() const override { return VNSurface; }

    // Saves (after Update_Header when update) and then shows the file unless batch mode
    // suppresses display. False when the save failed: nothing is shown then.
    bool Close(bool update, bool display, double v_exag);
    // Why Close did not show the file ("" when it did or was not asked to).
    const std::string& Display_Note() const { return fDisplayNote; }

    void DrawObjects(bool ShowProgress);
    void DrawSelectedHandles(bool VertexMode);
    bool IsEmpty();

    bool Rescale(double OriginX, double OriginY, double ScaleX, double ScaleY);
    bool Rescale(const Rectangle_Type& aRect);
    bool Rectangular_Clip(double X_Min, double Y_Min, double X_Max, double Y_Max);
    bool Polygon_Clip(const std::string& Table_Name);

    // A visible raster symbol of radius Size / 2 centred on (x, y); with Masked its square joins
    // Mask.
    void Save_Raster_Symbol_Masked(std::int64_t LayerID, std::int32_t Symbol, double x, double y, double Size,
                                   bool Masked, Mask_Object_Type& Mask);

    // The legend of a type table ("Lithology", ...). A kind with a legend whose builder nobody
    // registered writes "Error: The <kind> legend is not built yet." and answers false; a name
    // of no such kind ("Bitmap") saves nothing and answers true.
    bool Save_Legend(const std::string& TableName, const Rectangle_Type& position);
    bool Save_Legend_Automatic(const std::string& TableName);
    void Save_Legends(double vert_exag);

    // The document as an image file at Scale world units per inch, through the raster exporter
    // of its kind (options of section RASTER_EXPORT); false for an empty document, an unknown
    // extension or a kind without an exporter (all but the first reported).
    bool Create_Bitmap(const std::string& Bitmap_Name, double Scale, int DPI, double Vertical_Exaggeration,
                       bool Billboard_Mode, int Billboard_Width, double Margin);

    TVNSurface* VNSurface = nullptr;

protected:
    void Begin_Surface_Use() override;
    void End_Surface_Use() override;
    void Header_Loaded() override;

private:
    std::unique_ptr<TBitmap> dummy;
    std::string fDisplayNote;
};

// What the vector exports draw: the document over the world rectangle of the corners, at the
// scales (world units per inch) and resolution, on a page of Width x Height pixels.
struct TRaster_Request {
    int Width = 0, Height = 0;
    double X_Scale = 100, Y_Scale = 100;
    int DPI = 96;
    xy_type LowerLeft{}, UpperRight{};
    double VertExag = 1;
    bool Dynamic_Pattern_Scaling = false;
    double Horz_Pattern_Scaler = 0, Vert_Pattern_Scaler = 0;
};

// Draws the document on the device with the request's mapping (the device's own size and
// resolution are used for the page).
void Draw_Diagram_On_Device(TGPrime& Document, QPaintDevice& Device, const TRaster_Request& Request);

// Vector output of the whole document (its header bounds widened by Margin percent) on a page
// of the given size in inches; the PDF goes through the PDF writer, the SVG through the SVG
// generator. Files are replaced atomically.
bool Export_Diagram_PDF(TGPrime& Document, const std::string& FileName, double Scale, int DPI, double Margin);
bool Export_Diagram_SVG(TGPrime& Document, const std::string& FileName, double Scale, int DPI, double Margin);
