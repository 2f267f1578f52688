#pragma once
// The quick map: a plan view of the project's enabled boreholes (collar circles, path tracks,
// total-depth squares, name labels) over an optional geo-referenced background image and inside
// an optional project border, drawn into a 24-bit raster 3000 pixels wide whose height keeps
// the aspect of the mapped extent. Every option is read from the settings at each build
// (QUICKMAP BACKGROUND, MARGIN, PLOT_RASTER, PLOT_BORDER, BORDER_COLOR, BORDER_THICKNESS,
// PLOT_COLLAR_SYMBOLS, COLLAR_SYMBOL_SIZE, PLOT_TRACKS, TRACK_THICKNESS, PLOT_TD_SYMBOLS,
// TD_SYMBOL_SIZE, LABEL_BOREHOLES, BOREHOLE_LABEL_SIZE, LABEL_LENGTH; PROJECT_IMAGE
// LOCATION_METHOD, X_MIN, X_MAX, Y_MIN, Y_MAX, WORLD_FILE; the project's image file), and the
// raster is rebuilt only when one changed or a build is forced. Boreholes come from the
// database module (dmf), the extent from the project (Project). Row 0 of the raster is the
// north edge. A raster shown at another size is resampled with a cubic filter (B = C = 1/3).
// Main thread only.

#include "core/TypeDefs.h"

#include <QImage>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QPainter;
class QRect;

struct TWell {
    std::string Name;
    std::int32_t X = 0;
    std::int32_t Y = 0;
};

class TBmap {
public:
    TBmap();
    ~TBmap();

    // Reads the settings; rebuilds when ForcePaint or an option changed. Empty, or "Scaling
    // overflow - check for bad coordinates." when the raster of the computed size could not be
    // made (a 3000 x 3000 raster takes its place).
    std::string Process(bool ForcePaint);
    // Paints the raster at the canvas origin, resampled when Out_Rect has another size.
    void Draw(QPainter& Canvas, const QRect& Out_Rect) const;

    void Line(int X1, int Y1, int X2, int Y2, TColor Color, int Thickness);
    void Rectangle(int X_Min, int Y_Min, int X_Max, int Y_Max, bool Fill_Interior, TColor Interior_Color,
                   bool Include_Perimeter, TColor Perimeter_Color, int Perimeter_Thickness);
    void Rectangle(double X_Min, double Y_Min, double X_Max, double Y_Max, bool Fill_Interior, TColor Interior_Color,
                   bool Include_Perimeter, TColor Perimeter_Color, int Perimeter_Thickness);
    void Set_Scale();
    std::int32_t X_Local(double X_Global) const;
    std::int32_t Y_Local(double Y_Global) const;
    double X_Global(double X_Local) const;
    double Y_Global(double Y_Local) const;

    // ---- properties
    int WellCount() const { return static_cast<int>(Well.size()); }
    void Set_Background(TColor v);
    void Set_Margin_Size(double v);
    void Set_Display_Raster(bool v);
    void Set_Raster_File(const std::string& v);
    void Set_GeoReferencing(int v);
    void Set_World_File(const std::string& v);
    void Set_Plot_Border(bool v);
    void Set_Border_Color(TColor v);
    void Set_Border_Thickness(int v);
    void Set_Include_Borehole_Data(bool v);
    void Set_Plot_Collar_Symbols(bool v);
    void Set_Collar_Symbol_Size(int v);
    void Set_Plot_Tracks(bool v);
    void Set_Track_Thickness(int v);
    void Set_Plot_TD_Symbols(bool v);
    void Set_TD_Symbol_Size(int v);
    void Set_Include_Borehole_Titles(bool v);
    void Set_Borehole_Label_Size(int v);
    void Set_Max_Title_Length(int v);
    bool Display_Raster() const { return fDisplay_Raster; }
    const std::string& Raster_File() const { return fRaster_File; }
    int Collar_Symbol_Size() const { return fCollar_Symbol_Size; }

    double X_Min_Image = 0, Y_Min_Image = 0, X_Max_Image = 0, Y_Max_Image = 0;

    // The raster, null before the first build.
    const QImage* DIB() const { return fDIB.get(); }
    Rectangle_Type Inner_Rect{};
    Rectangle_Type Outer_Rect{};
    double Scale = 0;
    std::vector<TWell> Well;
    int X_Decimals = 0, Y_Decimals = 0;
    bool Changed = false;
    bool Processing = false;
    int Bitmap_Width = 0, Bitmap_Height = 0;
    bool Background_Image_OK = true;
    // The screen's pixels per inch: the primary screen's logical value, 96 without a screen.
    double Pixels_Per_Inch = 96;

private:
    bool Build_Extent(Rectangle_Type& Project_Extent, bool& Border_Allowed);
    bool Draw_Background_Image();
    void Draw_Borehole_Layer();

    bool fInclude_Borehole_Titles = false;
    int fTrack_Thickness = 0;
    double fMargin_Size = 0;
    bool fPlot_Border = false;
    int fTD_Symbol_Size = 0;
    bool fPlot_TD_Symbols = false;
    TColor fBackground = 0;
    std::string fRaster_File;
    int fBorehole_Label_size = 0;
    bool fDisplay_Raster = false;
    bool fPlot_Tracks = false;
    int fBorder_Thickness = 0;
    TColor fBorder_Color = 0;
    int fCollar_Symbol_Size = 0;
    bool fPlot_Collar_Symbols = false;
    int fMax_Title_Length = 0;
    bool fInclude_Borehole_Data = false;
    std::string fWorld_File;
    int fGeoReferencing = 0;
    std::unique_ptr<QImage> fDIB;
};

// A copy of a picture at Width x Height, resampled with the cubic filter of B = C = 1/3 in each
// direction (the filter widened by the reduction when shrinking); 24-bit. Null for an empty
// picture or size.
QImage Resample_Cubic(const QImage& Source, int Width, int Height);
// The label of a borehole name: "..." followed by its first Max_Length characters when it is
// longer than that.
std::string Quick_Map_Label(const std::string& Name, int Max_Length);
// The colour value 00BBGGRR as a colour.
QColor Quick_Map_Color(TColor Color);
