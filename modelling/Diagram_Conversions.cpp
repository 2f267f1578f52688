/*
 * Turns a stored 2D diagram into pixels or into a list of polygons. The raster path first works
 * out scales and image size by plain arithmetic, rejects unusable results, then lets the document
 * draw itself through a temporary surface, which has to be detached before it is destroyed. The
 * polygon path draws nothing: it filters the document's items and copies their vertices,
 * converting them where the units differ.
 */
#include "modelling/Diagram_Conversions.h"

#include "coords/MapConverters.h"
#include "core/EnRasterTools.h"
#include "modelling/Model_Checks.h"
#include "plot2d/Diagram.h"
#include "plot2d/GPrime.h"
#include "plot2d/VNSurface.h"
#include "plot2d/ZbBase.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"

#include <QColor>
#include <QImage>

#include <algorithm>
#include <cmath>

namespace {

int Round_Int(double v) { return static_cast<int>(std::lround(v)); }

// NaN, infinity, zero and negative values fail, which catches a scale divided by a zero pixel
// count.
bool Usable(double v) { return std::isfinite(v) && v > 0; }

}  // namespace

TDiagram_Raster_Geometry Diagram_Raster_Geometry(const TDiagram_Raster_Options& o, double Width, double Height)
{
    TDiagram_Raster_Geometry g;
    g.Dpi = o.Resolution;
    if (o.Resolution_Units == 1) g.Dpi = Round_Int(o.Resolution * 0.393700788);
    const double dpi = g.Dpi;
    if (o.Sizing_Method == 3) {
        g.X_Scale = Width * dpi / o.WH_Width;
        g.Y_Scale = Height * dpi / o.WH_Height;
        g.VertExag = std::max(1.0, g.Y_Scale / g.X_Scale);
        g.Width_Pixels = o.WH_Width;
        g.Height_Pixels = o.WH_Height;
    } else {
        // At 192 dpi, a 1000 by 200 diagram with 960 pixels of width and an exaggeration of 2 gets
        // X_Scale 1000 * 192 / 960 = 200 and Y_Scale 100, hence 960 by 384 pixels.
        g.X_Scale = Width * dpi / o.Width_In_Pixels;
        g.Y_Scale = g.X_Scale / o.Vertical_Exaggeration;
        g.VertExag = o.Vertical_Exaggeration;
        g.Width_Pixels = Round_Int(Width * dpi / g.X_Scale);
        g.Height_Pixels = Round_Int(Height * dpi / g.Y_Scale);
    }
    // The surface works at 96 dots per inch, so the scales are converted, but only after the pixel
    // counts that need the output dpi. At 192 dpi a scale of 200 becomes 100.
    g.X_Scale *= 96 / dpi;
    g.Y_Scale *= 96 / dpi;
    // The margin is a percent added on both sides: 5 turns 960 pixels into 1056 columns.
    const double m = o.Margin / 100.0;
    g.Columns = Round_Int(g.Width_Pixels * (1 + 2 * m));
    g.Rows = Round_Int(g.Height_Pixels * (1 + 2 * m));
    return g;
}

bool Diagram_To_DIB(const TDiagram_Raster_Options& o, TDiagram_Raster_Result& Result)
{
    Current_Logger->Add("Converting " + o.Input_File_Name + " to DIB (Device Independent Bitmap)");
    Zb2D_Object doc(static_cast<TVNSurface*>(nullptr), true);
    if (!Load_Diagram_Logged(&doc, o.Input_File_Name, "Zembra2D raster-conversion source diagram", nullptr))
        return false;
    Rectangle_Type bounds = doc.Header().GetBounds();
    const double width = bounds.X_Max - bounds.X_Min, height = bounds.Y_Max - bounds.Y_Min;
    const TDiagram_Raster_Geometry g = Diagram_Raster_Geometry(o, width, height);
    // Checked before the image is allocated, so a bad option ends in a message and not in a huge
    // request.
    if (g.Dpi < 1 || !Usable(g.X_Scale) || !Usable(g.Y_Scale) || g.Columns < 1 || g.Rows < 1 || g.Columns > 100000 ||
        g.Rows > 100000) {
        Current_Logger->Add("Error: The diagram " + o.Input_File_Name +
                            " cannot be drawn at the size and resolution asked for.");
        return false;
    }
    const double m = o.Margin / 100.0;
    // The bounds grow by the same fraction as the columns and rows, which keeps the scales valid.
    // The width and height taken earlier stay without the margin and go into the result that way.
    bounds.X_Min -= width * m;
    bounds.X_Max += width * m;
    bounds.Y_Min -= height * m;
    bounds.Y_Max += height * m;

    QImage img(g.Columns, g.Rows, QImage::Format_ARGB32);
    // A size within the limit may still not fit in memory; QImage then comes back null.
    if (img.isNull()) {
        Current_Logger->Add("Error: An image of " + std::to_string(g.Columns) + " x " + std::to_string(g.Rows) +
                            " pixels could not be made.");
        return false;
    }
    // The background is opaque even with Transparent set: it takes the chosen colour, and a QColor
    // made from three parts has full alpha.
    const int fill = o.Transparent ? ColorRef_To_RGB(o.Transparent_Color) : 0xFFFFFF;
    img.fill(QColor((fill >> 16) & 0xFF, (fill >> 8) & 0xFF, fill & 0xFF));
    {
        // The block ends the canvas and the surface before the image they draw on is moved into
        // the result.
        TPainterCanvas canvas(&img);
        TVNSurface surface(&canvas);
        surface.PageWidth = img.width();
        surface.PageHeight = img.height();
        surface.SetX_Scale(g.X_Scale);
        surface.SetY_Scale(g.Y_Scale);
        surface.HDpi = surface.VDpi = 96;
        surface.OutDpi = surface.RealDpi = g.Dpi;
        surface.LandScape = bounds.X_Max - bounds.X_Min >= bounds.Y_Max - bounds.Y_Min;
        surface.LineWidthAdj = o.Line_Width_Adjustment;
        surface.VertExag = g.VertExag;
        surface.CurrView = bounds;
        surface.Direct_Image = &img;
        // Method 1 keeps the surface's own scalers and flags manual scaling only when their
        // product differs from 1. The other methods scale the options by the dpi: a scaler of 1 at
        // 288 dpi becomes 2.
        if (o.Pattern_Scaling_Method == 1) {
            doc.Header().Manual_Pattern_Scaling =
                std::fabs(surface.Horz_Pattern_Scaler * surface.Vert_Pattern_Scaler - 1) > 1e-7;
        } else {
            doc.Header().Manual_Pattern_Scaling = true;
            surface.Horz_Pattern_Scaler = o.Pattern_Horizontal_Scaler * g.Dpi / 144;
            surface.Vert_Pattern_Scaler = o.Pattern_Vertical_Scaler * g.Dpi / 144;
        }
        // The document outlives this local surface, so the pointer is cleared on both ways out,
        // after a normal draw and before an exception is passed on.
        doc.VNSurface = &surface;
        try {
            doc.DrawObjects(true);
        } catch (...) {
            doc.VNSurface = nullptr;
            Current_Logger->Hides();
            throw;
        }
        doc.VNSurface = nullptr;
        Current_Logger->Hides();
        canvas.Finish();
    }
    Result.Image = std::move(img);
    Result.Bounds = bounds;
    Result.Width = width;
    Result.Height = height;
    return true;
}

// An empty list means the file loaded but held no matching polygon; nullopt means the load failed.
std::optional<TPolyStream_List> Load_Diagram_Polygons(const std::string& FileName)
{
    TGPrime doc;
    if (!Load_Diagram_Logged(&doc, FileName, "polygon-list Zembra2D source diagram", nullptr)) return std::nullopt;
    std::unique_ptr<TMapCoordConverter> converter;
    if (Project) {
        const TUnitz out = Project->OutUnitZ();
        if (out.XY_Units != doc.Header().CoordinateSystem.XY_Units) {
            converter = std::make_unique<TMapCoordConverter>();
            converter->Initialize(doc.Header().CoordinateSystem, out, doc.Header().GetBounds());
        }
    }
    TPolyStream_List list;
    for (int i = 0; i < doc.Count(); ++i) {
        const TZbBase* item = doc.Items(i);
        // The null test stands first because the later ones call through the item. A triangle is
        // the smallest shape kept.
        if (!item || !item->Visible() || !doc.LayerVisible(item->LayerID()) || !item->InheritsFrom("TZbPolyfill") ||
            item->Count() <= 2)
            continue;
        TXYArray vertices;
        for (int v = 0; v < item->Count(); ++v) vertices.push_back(item->GetVertex(v));
        if (converter) converter->ConvertXYArray(vertices);
        auto poly = std::make_unique<PolyStream_Object>();
        for (const xy_type& p : vertices) poly->Add_Point(p);
        list.push_back(std::move(poly));
    }
    return list;
}
