#include "compilers/googleearth/GE_Zb2D.h"

#include "coords/MapConverters.h"
#include "core/File_Paths.h"
#include "datasheet/Particle_Core.h"
#include "modelling/Model_Checks.h"
#include "platform/Exceptions.h"
#include "plot2d/Diagram.h"
#include "plot2d/Raster_Export.h"
#include "plot2d/ZbHeader7.h"
#include "settings/Logger.h"
#include "settings/Settings.h"
#include "symbols/SymbolFile.h"

#include <cmath>

namespace {

constexpr TColor White = 16777215;

TParticles Points(const TXYArray& v, std::size_t n, double z = 0)
{
    TParticles p;
    p.Initialize(XYZ_Particles);
    for (std::size_t i = 0; i < n && i < v.size(); ++i) p.Add_XYZ(-1, v[i].X, v[i].Y, z);
    return p;
}

// The diagram's bounds in its own units.
Rectangle_Type Bounds_Of(const Zb2D_Object& d)
{
    const TZbHeader7& h = d.Header();
    Rectangle_Type r{};
    r.X_Min = h.X_Min;
    r.X_Max = h.X_Max;
    r.Y_Min = h.Y_Min;
    r.Y_Max = h.Y_Max;
    return r;
}

TUnitz Degrees_Like(const TUnitz& from)
{
    TUnitz dd;
    dd.XY_Units = XY_DD;
    // Heights stay as they are.
    dd.Z_Units = from.Z_Units;
    return dd;
}

}  // namespace

// ---------------------------------------------------------------- the KML surface

TGESurface::TGESurface() : TVNSurface(nullptr), dummy(std::make_unique<TBitmap>(16, 16))
{
    SetCanvas(&dummy->Canvas());
}

std::string TGESurface::Layer_Name(std::int64_t Layer_Id) const
{
    if (!Layers || Layers->Count() == 0) return {};
    return Layers->FindLayer(Layer_Id)->Name;
}

void TGESurface::Outline(std::int64_t Alayer, const TXYArray& points, const LType& style)
{
    ge->polyline(Layer_Name(Alayer), Points(points, points.size()), true, style.Color, opacity, style.Width, false,
                 White, opacity, altitude_mode, ge_extrude, true);
}

void TGESurface::Fill_Folder(const std::string& folder, std::int64_t Alayer, TXYArray ring, TColor fill,
                             int line_opacity, int area_opacity, double z)
{
    // The writer closes the ring itself.
    if (ring.size() <= 2) return;
    ge->Say("<Folder>");
    ge->set_name(folder);
    ge->polygon(Layer_Name(Alayer), Points(ring, ring.size(), z), false, 0, line_opacity, 0, true, fill, area_opacity,
                altitude_mode, false, true, "", 1);
    ge->Say("</Folder>");
}

void TGESurface::Plot_Circle(std::int64_t Alayer, const xy_type& origin, double radius, bool filled, TColor fill,
                             bool border, const LType& border_style)
{
    ge->circle(Layer_Name(Alayer), origin.X, origin.Y, 0, radius, filled, fill, border, border_style.Color,
               border_style.Width, altitude_mode, false, White, 1);
}

void TGESurface::Plot_Line(std::int64_t Alayer, std::uint32_t Count, const TXYArray& Vertices, const LType& LineStyle,
                           double)
{
    const std::size_t n = std::min<std::size_t>(Count, Vertices.size());
    if (n < 2) return;
    Outline(Alayer, TXYArray(Vertices.begin(), Vertices.begin() + static_cast<std::ptrdiff_t>(n)), LineStyle);
}

void TGESurface::Plot_Line(std::int64_t Alayer, const xy_type& XY1, const xy_type& XY2, const LType& LineStyle)
{
    ge->line(Layer_Name(Alayer), XY1.X, XY1.Y, 0, XY2.X, XY2.Y, 0, LineStyle.Color, opacity, LineStyle.Width,
             altitude_mode, ge_extrude);
}

void TGESurface::Plot_Polygon(std::int64_t Alayer, std::int32_t Count, const TXYArray& Vertices,
                              const LType& LineStyle)
{
    const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(std::max(Count, 0)), Vertices.size());
    if (n <= 2) return;
    ge->Say("<Folder>");
    ge->set_name("Polygon");
    ge->polygon(Layer_Name(Alayer), Points(Vertices, n), true, LineStyle.Color, opacity, LineStyle.Width, false, White,
                opacity, altitude_mode, ge_extrude, true, "", 1);
    ge->Say("</Folder>");
}

void TGESurface::Plot_Colorfill(std::int64_t Alayer, std::uint32_t Count, const TXYArray& Vertices, TColor fill,
                                std::int32_t fill_opacity)
{
    const std::size_t n = std::min<std::size_t>(Count, Vertices.size());
    if (n <= 2) return;
    Fill_Folder("Polyfill", Alayer, TXYArray(Vertices.begin(), Vertices.begin() + static_cast<std::ptrdiff_t>(n)),
                fill, fill_opacity, fill_opacity, 0);
}

void TGESurface::Plot_Raster_Symbol(std::int64_t, std::int32_t Symbol, double Radius, const TXYArray& Vertices)
{
    if (Vertices.empty()) return;
    ge->icon("Symbol", altitude_mode, 0, Vertices[0].X, Vertices[0].Y, false, 0, 100, Radius < 0.001 ? 0.5 : Radius, 0,
             Symbol);
}

void TGESurface::Plot_Rectangle(std::int64_t Alayer, const xy_type& p1, const xy_type& p2, const LType& LineStyle)
{
    Outline(Alayer, {{p1.X, p1.Y}, {p1.X, p2.Y}, {p2.X, p2.Y}, {p2.X, p1.Y}, {p1.X, p1.Y}}, LineStyle);
}

void TGESurface::Plot_Symbol(std::int64_t, const xy_type& Origin, const LType& LineStyle, std::int32_t Index,
                             double HorzSize, double VertSize, double)
{
    if (replace_symbols) {
        ge->icon("Symbol", altitude_mode, 0, Origin.X, Origin.Y, false, 0, 100, symbol_scaler, 0, symbol_number);
        return;
    }
    symbol_type sym{};
    Load_Symbol(Index, sym);
    const int total = std::min<int>(sym.total_segments, Symbol_Record_Segments);
    for (int k = 0; k < total; ++k) {
        const symbol_segment& g = sym.segment[k];
        ge->line("Symbol " + std::to_string(Index), Origin.X + HorzSize * g.x1 / 10.0, Origin.Y + VertSize * g.y1 / 10.0,
                 0, Origin.X + HorzSize * g.x2 / 10.0, Origin.Y + VertSize * g.y2 / 10.0, 0, LineStyle.Color, opacity,
                 1, altitude_mode, ge_extrude);
    }
}

Rectangle_Type TGESurface::Plot_Text(std::int64_t, const std::string& text, const std::string&, TFontStyles,
                                     const xy_type& origin, std::int32_t, std::int32_t, TColor, double, std::int32_t,
                                     bool, TColor, bool, TColor)
{
    ge->Say("<Placemark>");
    ge->set_name(text);
    ge->Say("<Style>");
    ge->Say("<IconStyle>");
    ge->Say("<Icon></Icon>");
    ge->Say("</IconStyle>");
    ge->Say("</Style>");
    ge->set_point(ge_extrude, altitude_mode, origin.X, origin.Y, ge_altitude);
    ge->Say("</Placemark>");
    Rectangle_Type r{};
    r.X_Min = r.X_Max = origin.X;
    r.Y_Min = r.Y_Max = origin.Y;
    return r;
}

void TGESurface::Plot_Triangle(std::int64_t Alayer, const TXYArray& Vertices, std::uint8_t tri_opacity, TColor color)
{
    if (Vertices.size() < 3) return;
    TXYArray v(Vertices.begin(), Vertices.begin() + 3);
    // Counter-clockwise: keep a left turn from the first over the second to the third.
    const double turn = (v[1].X - v[0].X) * (v[2].Y - v[0].Y) - (v[1].Y - v[0].Y) * (v[2].X - v[0].X);
    if (turn < 0) std::swap(v[1], v[2]);
    Fill_Folder("Polyfill", Alayer, v, color, tri_opacity, opacity, 0);
}

void TGESurface::Plot_Triangle(std::int64_t Alayer, const xy_type& p1, const xy_type& p2, const xy_type& p3,
                               std::uint8_t tri_opacity, TColor color, double z)
{
    Fill_Folder("Triangle", Alayer, {p1, p2, p3}, color, tri_opacity, opacity, z);
}

void TGESurface::Plot_Quad(std::int64_t Alayer, const xy_type& p1, const xy_type& p2, std::uint8_t quad_opacity,
                           TColor color)
{
    Fill_Folder("Polyfill", Alayer, {{p1.X, p1.Y}, {p1.X, p2.Y}, {p2.X, p2.Y}, {p2.X, p1.Y}}, color, quad_opacity,
                quad_opacity, 0);
}

void TGESurface::Plot_Quad(std::int64_t Alayer, const TXYArray& Vertices, std::uint8_t quad_opacity, TColor color)
{
    if (Vertices.size() < 4) return;
    Fill_Folder("Polyfill", Alayer, TXYArray(Vertices.begin(), Vertices.begin() + 4), color, quad_opacity,
                quad_opacity, 0);
}

// ---------------------------------------------------------------- rendering

bool Render_Diagram_Png(TKML_Writer& Writer, Zb2D_Object& Document, const std::string& Diagram_File, int Resolution,
                        bool Transparent, std::string& Png, int& Columns, int& Rows)
{
    const Rectangle_Type b = Bounds_Of(Document);
    const double width = b.X_Max - b.X_Min, height = b.Y_Max - b.Y_Min;
    const double f = Screen_Fit_Factor(width, height);
    if (!(f > 0) || Resolution <= 0) {
        Current_Logger->Add("Error: The diagram has no extent to draw: " + Diagram_File);
        return false;
    }
    Columns = static_cast<int>(std::lround(width * Resolution / f));
    Rows = static_cast<int>(std::lround(height * Resolution / f));
    // In the addenda folder, so that a picture of the user's beside the diagram stays.
    Png = Change_File_Ext(Extract_File_Name(Diagram_File), "");
    if (!Writer.addenda_name(Png, ".png")) return false;
    auto exporter = std::make_shared<TPngExporter>("", Png);
    exporter->fSaveProgressive = false;
    exporter->fCompression = pcMedium;
    exporter->fTransparent = Transparent;
    exporter->fTransparentColor = White;
    TRaster_Job job;
    job.Columns = Columns;
    job.Rows = Rows;
    job.X_Scale = job.Y_Scale = f;
    job.Resolution = Resolution;
    job.Extents = b;
    job.VertExag = 1;
    job.Dynamic_Pattern_Scaling = true;
    job.Horz_Pattern_Scaler = job.Vert_Pattern_Scaler = 1;
    job.Border_Percent = 0;
    job.Line_Width_Adj = 0;
    job.Scale_Pattern_Line_Width = false;
    bool saved = false;
    try {
        saved = Export_Diagram_Raster(Document, exporter, job, false, false);
    } catch (const std::exception& e) {
        Current_Logger->Add("Error: Unable to draw " + Diagram_File + ": " + e.what());
        return false;
    }
    if (!saved) Current_Logger->Add("Error: Unable to write the picture of " + Diagram_File + ": " + Png);
    return saved;
}

// ---------------------------------------------------------------- 564

TGE_Zb2DMap::~TGE_Zb2DMap()
{
    // The document must not free the surface it was lent.
    if (VnzList) VnzList->VNSurface = nullptr;
}

void TGE_Zb2DMap::Initialize()
{
    Aborted = false;
    Current_Logger->Add("Initializing to KMZ...");
    isRaster = Read_Opt_Bool("VNZ2GE", "RASTER", false);
    input_name = Read_Opt_Filename("VNZ2GE", "INPUT_FILE", "");
    opacity = Read_Opt_Int("VNZ2GE", "OPACITY", 0);
    replace_symbols = Read_Opt_Bool("VNZ2GE", "REPLACE_SYMBOLS", false);
    symbol_scaler = Read_Opt_Float("VNZ2GE", "SYMBOL_SCALE", 0);
    symbol_number = Read_Opt_Int("VNZ2GE", "SYMBOL_NUMBER", 0);
    // The vector way draws on the KML surface; the raster way renders on a surface of its own.
    VnzList = isRaster ? std::make_unique<Zb2D_Object>(zbUnknown) : std::make_unique<Zb2D_Object>(&Surface, true);
    try {
        if (!Load_Diagram_Logged(VnzList.get(), input_name, "Google Earth Zembra2D source diagram", nullptr)) {
            Aborted = true;
        } else if (!isRaster && !Convert_To_Lat_Lon()) {
            Current_Logger->Add("Error: Only maps with defined coordinates can be exported to Google Earth.");
            Aborted = true;
        }
    } catch (const std::exception& e) {
        Current_Logger->Add(std::string("Error: ") + e.what() + " - loading or converting [" + Extract_File_Name(input_name) +
                  "]");
        Aborted = true;
    }
}

bool TGE_Zb2DMap::Convert_To_Lat_Lon()
{
    TZbHeader7& h = VnzList->Header();
    if (h.Diagram != zbMap || h.CoordinateSystem.XY_Units == Units_Undefined) return false;
    if (h.CoordinateSystem.XY_Units == XY_DD) return true;
    TMapCoordConverter c;
    c.Initialize(h.CoordinateSystem, Degrees_Like(h.CoordinateSystem), Bounds_Of(*VnzList));
    VnzList->ConvertCoords(c);
    return true;
}

bool TGE_Zb2DMap::Write_Raster_Overlay()
{
    const TZbHeader7& h = VnzList->Header();
    double xs[4] = {h.X_Min, h.X_Max, h.X_Max, h.X_Min}, ys[4] = {h.Y_Min, h.Y_Min, h.Y_Max, h.Y_Max};
    bool converted = h.CoordinateSystem.XY_Units != Units_Undefined;
    if (converted) {
        TMapCoordConverter c;
        try {
            c.Initialize(h.CoordinateSystem, Degrees_Like(h.CoordinateSystem), Bounds_Of(*VnzList));
            for (int i = 0; i < 4 && converted; ++i) {
                xy_type p{xs[i], ys[i]};
                converted = c.ConvertXY(p);
                xs[i] = p.X;
                ys[i] = p.Y;
            }
        } catch (const std::exception&) {
            converted = false;
        }
    }
    if (!converted) {
        Current_Logger->Add("Error: Unable to convert Zembra2D map coordinates to latitude/longitude.");
        return false;
    }
    const double west = std::min({xs[0], xs[1], xs[2], xs[3]}), east = std::max({xs[0], xs[1], xs[2], xs[3]});
    const double south = std::min({ys[0], ys[1], ys[2], ys[3]}), north = std::max({ys[0], ys[1], ys[2], ys[3]});
    std::string png;
    int columns = 0, rows = 0;
    if (!Render_Diagram_Png(*this, *VnzList, input_name, Read_Opt_Int("VNZ2GE", "RESOLUTION", 120),
                            Read_Opt_Bool("GE", "TRANSPARENT", false), png, columns, rows))
        return false;
    if (Read_Opt_Bool("GE", "ALTITUDE_MODE2", false))
        drape_rectilinear_image(png, "Vn2D", west, south, east, north);
    else
        float_image(png, "Vn2D", false, west, south, east, north, 0, 0, Read_Opt_Float("GE", "ALTITUDE", 0), false, 0, 0,
                    100, 1, false, White, 100);
    return true;
}

bool TGE_Zb2DMap::Write_Vector_Placemarks()
{
    Surface.ge = this;
    Surface.Layers = &VnzList->Header().Layers;
    Surface.altitude_mode = 0;
    Surface.ge_altitude = 0;
    Surface.ge_extrude = false;
    Surface.opacity = opacity;
    Surface.replace_symbols = replace_symbols;
    Surface.symbol_scaler = symbol_scaler;
    Surface.symbol_number = symbol_number;
    Surface.xy_input_units = XY_DD;
    VnzList->DrawObjects(false);
    Surface.ge = nullptr;
    Surface.Layers = nullptr;
    return true;
}

bool TGE_Zb2DMap::ProcessMe()
{
    Initialize();
    bool ok = !Aborted;
    if (ok) {
        try {
            ok = isRaster ? Write_Raster_Overlay() : Write_Vector_Placemarks();
        } catch (const std::exception& e) {
            Current_Logger->Add(std::string("Error: ") + e.what());
            ok = false;
        }
    }
    if (VnzList && !isRaster) VnzList->VNSurface = nullptr;
    VnzList.reset();
    // Nothing half-made is packed.
    if (!ok) AbortProcessing();
    return ok && Finalize();
}

// ---------------------------------------------------------------- 575, 579

TGE_Chart::TGE_Chart(std::uint32_t A_Command, TSuperGrid* A_SuperGrid, const std::string& A_Main_Group_Name)
    : TKML_Writer(A_Command, A_SuperGrid, A_Main_Group_Name),
      Vnz(std::make_unique<Zb2D_Object>(zbUnknown)),
      Vertical(A_Command == 579)
{
}

TGE_Chart::~TGE_Chart() = default;

void TGE_Chart::Initialize()
{
    input_name = Read_Opt_Filename("VNZ2GE", "INPUT_FILE", "");
    OnePt = Read_Opt_Bool("ZB2DGRM", "SINGLE_POINT", false);
    if (OnePt || Vertical) {
        p1 = {Read_Opt_Float("ZB2DGRM", "LONGITUDE", 0), Read_Opt_Float("ZB2DGRM", "LATITUDE", 0)};
        bearing = Read_Opt_Float("ZB2DGRM", "BEARING", 0);
        wd = Read_Opt_Float("ZB2DGRM", "WIDTH", 0);
        ht = Read_Opt_Float("ZB2DGRM", "HEIGHT", 0);
    } else {
        p1 = {Read_Opt_Float("ZB2DGRM", "POINT_X1", 0), Read_Opt_Float("ZB2DGRM", "POINT_Y1", 0)};
        p2 = {Read_Opt_Float("ZB2DGRM", "POINT_X2", 0), Read_Opt_Float("ZB2DGRM", "POINT_Y2", 0)};
        if (p1.X > p2.X) std::swap(p1.X, p2.X);
        if (p1.Y > p2.Y) std::swap(p1.Y, p2.Y);
    }
    if (Vertical) return;
    Drape = Read_Opt_Bool("GE", "ALTITUDE_MODE2", false);
    elev = Read_Opt_Float("GE", "ALTITUDE", 0);
    Transp = Read_Opt_Bool("GE", "TRANSPARENT", false);
    group_name = Read_Opt_String("ZB2DVERT2KMZ", "GROUP_NAME", "");
}

void TGE_Chart::Write_Map_Overlay()
{
    if (!Drape)
        float_image(png_name, group_name, OnePt, p1.X, p1.Y, p2.X, p2.Y, wd, ht, elev, false, 0, 0, 100, 0, false, 0, 100);
    else if (OnePt)
        drape_centered_image(png_name, group_name, p1.X, p1.Y, wd, ht);
    else
        drape_rectilinear_image(png_name, group_name, p1.X, p1.Y, p2.X, p2.Y);
}

void TGE_Chart::Write_Vertical_Overlay()
{
    double lon = std::fmod(p1.X + 180, 360);
    if (lon < 0) lon += 360;
    lon -= 180;
    int zone = static_cast<int>(std::floor(lon / 6)) + 31;
    if (p1.Y < 0) zone = -zone;
    TUnitz utm;
    utm.XY_Units = XY_UTM_Meters;
    utm.Z_Units = Linear_Meters;
    utm.UTM_Zone = zone;
    utm.DatumIdx = 22;
    TDDCordConverter c;
    c.Initialize(utm);
    double x = p1.X, y = p1.Y;
    c.Convert_From_DD(x, y);
    const double b = bearing * M_PI / 180, half = wd / 2;
    double x1 = x + half * std::sin(b), y1 = y + half * std::cos(b);
    double x2 = x - half * std::sin(b), y2 = y - half * std::cos(b);
    c.Convert_To_DD(x1, y1);
    c.Convert_To_DD(x2, y2);
    p1 = {x1, y1};
    p2 = {x2, y2};
    Vertical_Image(group_name, png_name, p1.X, p1.Y, p2.X, p2.Y, false, 0, ht);
}

bool TGE_Chart::ProcessMe()
{
    Initialize();
    bool ok = Load_Diagram_Logged(Vnz.get(), input_name, "Google Earth chart Zembra2D input file", nullptr);
    int columns = 0, rows = 0;
    try {
        ok = ok && Render_Diagram_Png(*this, *Vnz, input_name, Read_Opt_Int("VNZ2GE", "RESOLUTION", 120), Transp,
                                      png_name, columns, rows);
        if (ok) Vertical ? Write_Vertical_Overlay() : Write_Map_Overlay();
    } catch (const std::exception& e) {
        Current_Logger->Add(std::string("Error: ") + e.what());
        ok = false;
    }
    if (!ok) AbortProcessing();
    return ok && Finalize();
}
