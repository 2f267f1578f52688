#pragma once
// Saved 2D diagrams in Google Earth. 564 puts a map there either as one picture over its extent
// or item by item: every visible item draws itself on TGESurface, which writes each line,
// polygon, fill, circle, symbol and text as placemarks. 575 lays a chart's picture on the
// ground or floats it, between two corners or centred on a point; 579 stands it upright across
// a point, turned to a bearing. A diagram that does not load, convert or render fails the
// command, and nothing is packed. The pictures are written in the KMZ's addenda folder, never
// beside the diagram.

#include "compilers/common/KmlWriter.h"
#include "plot2d/Diagram.h"
#include "plot2d/VNSurface.h"

#include <memory>
#include <string>

class TLayers;

// The KML surface: draws nothing; writes placemarks through the writer it is lent.
class TGESurface : public TVNSurface {
public:
    TGESurface();

    // Lent for the drawing, never owned.
    TKML_Writer* ge = nullptr;
    TLayers* Layers = nullptr;
    int opacity = 100;
    bool replace_symbols = false;
    double symbol_scaler = 1;
    int symbol_number = 1;
    TVN_Units xy_input_units = XY_DD;
    int altitude_mode = 0;
    double ge_altitude = 0;
    bool ge_extrude = false;

    void Plot_Circle(std::int64_t Alayer, const xy_type& origin, double radius, bool filled, TColor fill, bool border,
                     const LType& border_style) override;
    void Plot_Line(std::int64_t Alayer, std::uint32_t Count, const TXYArray& Vertices, const LType& LineStyle,
                   double z) override;
    void Plot_Line(std::int64_t Alayer, const xy_type& XY1, const xy_type& XY2, const LType& LineStyle) override;
    void Plot_Polygon(std::int64_t Alayer, std::int32_t Count, const TXYArray& Vertices,
                      const LType& LineStyle) override;
    void Plot_Colorfill(std::int64_t Alayer, std::uint32_t Count, const TXYArray& Vertices, TColor fill,
                        std::int32_t opacity) override;
    void Plot_Patternfill(std::int64_t, std::uint32_t, const TZbHeader7&, const TXYArray&, const Pattern_Rec&,
                          const Rectangle_Type&) override
    {
    }
    void Plot_Raster(std::int64_t, const TXYArray&, const QImage&, bool, std::uint8_t, TColor) override {}
    void Plot_Raster_Symbol(std::int64_t Alayer, std::int32_t Symbol, double Radius,
                            const TXYArray& Vertices) override;
    using TVNSurface::Plot_Rectangle;
    void Plot_Rectangle(std::int64_t Alayer, const xy_type& p1, const xy_type& p2, const LType& LineStyle) override;
    void Plot_Symbol(std::int64_t Alayer, const xy_type& Origin, const LType& LineStyle, std::int32_t Index,
                     double HorzSize, double VertSize, double angle) override;
    Rectangle_Type Plot_Text(std::int64_t Alayer, const std::string& text, const std::string& FontName,
                             TFontStyles FontStyle, const xy_type& origin, std::int32_t horz_align,
                             std::int32_t vert_align, TColor color, double size, std::int32_t angle, bool opaque,
                             TColor background, bool HaloMode, TColor HaloColor) override;
    void Plot_Triangle(std::int64_t Alayer, const TXYArray& Vertices, std::uint8_t opacity, TColor color) override;
    void Plot_Triangle(std::int64_t Alayer, const xy_type& p1, const xy_type& p2, const xy_type& p3,
                       std::uint8_t opacity, TColor color, double z) override;
    using TVNSurface::Plot_Quad;
    void Plot_Quad(std::int64_t Alayer, const xy_type& p1, const xy_type& p2, std::uint8_t opacity,
                   TColor color) override;
    void Plot_Quad(std::int64_t Alayer, const TXYArray& Vertices, std::uint8_t opacity, TColor color) override;

private:
    std::string Layer_Name(std::int64_t Layer_Id) const;
    void Outline(std::int64_t Alayer, const TXYArray& points, const LType& style);
    void Fill_Folder(const std::string& folder, std::int64_t Alayer, TXYArray ring, TColor fill, int line_opacity,
                     int area_opacity, double z);
    std::unique_ptr<TBitmap> dummy;
};

class TGE_Zb2DMap : public TKML_Writer {
public:
    using TKML_Writer::TKML_Writer;
    ~TGE_Zb2DMap() override;
    void Initialize() override;
    bool ProcessMe() override;

    std::unique_ptr<Zb2D_Object> VnzList;
    std::string input_name;
    int opacity = 0;
    bool replace_symbols = false;
    double symbol_scaler = 0;
    int symbol_number = 0;
    bool Aborted = false;
    bool isRaster = false;

private:
    bool Convert_To_Lat_Lon();
    bool Write_Raster_Overlay();
    bool Write_Vector_Placemarks();
    TGESurface Surface;
};

class TGE_Chart : public TKML_Writer {
public:
    TGE_Chart(std::uint32_t A_Command, TSuperGrid* A_SuperGrid, const std::string& A_Main_Group_Name);
    ~TGE_Chart() override;
    void Initialize() override;
    bool ProcessMe() override;

    std::unique_ptr<Zb2D_Object> Vnz;
    std::string input_name, png_name, group_name;
    xy_type p1{}, p2{};
    bool Drape = false;
    double elev = 0;
    bool Vertical = false, Transp = false, OnePt = false;
    double bearing = 0, wd = 0, ht = 0;

private:
    void Write_Map_Overlay();
    void Write_Vertical_Overlay();
};

// Renders the document over its bounds at Resolution dots per inch, fitted to the screen, into
// a PNG in the writer's addenda folder; its name comes back in Png. False, reported, when the
// picture cannot be made.
bool Render_Diagram_Png(TKML_Writer& Writer, Zb2D_Object& Document, const std::string& Diagram_File, int Resolution,
                        bool Transparent, std::string& Png, int& Columns, int& Rows);
