#include "database/Bmap.h"

#include "coords/World_Files.h"
#include "core/CoordinateConverter.h"
#include "core/EnRasterTools.h"
#include "core/File_Paths.h"
#include "core/Geometry.h"
#include "core/Vector3.h"
#include "database/VnDmF.h"
#include "platform/FDQuery.h"
#include "platform/Field.h"
#include "settings/Devavu.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <QCursor>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QRect>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

constexpr int Raster_Width = 3000;

// Halves to even, as the raster's sizes and positions are rounded.
std::int32_t Round_Even(double v) { return static_cast<std::int32_t>(std::nearbyint(v)); }

// The Mitchell-Netravali cubic of B = C = 1/3.
double Cubic_Weight(double x)
{
    constexpr double B = 1.0 / 3.0, C = 1.0 / 3.0;
    x = std::fabs(x);
    if (x < 1) return ((12 - 9 * B - 6 * C) * x * x * x + (-18 + 12 * B + 6 * C) * x * x + (6 - 2 * B)) / 6;
    if (x < 2) return ((-B - 6 * C) * x * x * x + (6 * B + 30 * C) * x * x + (-12 * B - 48 * C) * x + (8 * B + 24 * C)) / 6;
    return 0;
}

struct TTap {
    int First = 0;
    std::vector<double> Weights;
};

// The source samples and their weights of every destination position along one axis.
std::vector<TTap> Taps(int Source, int Dest)
{
    std::vector<TTap> taps(static_cast<std::size_t>(Dest));
    const double ratio = static_cast<double>(Source) / Dest;
    const double widen = std::max(1.0, ratio);
    const double support = 2 * widen;
    for (int d = 0; d < Dest; ++d) {
        const double centre = (d + 0.5) * ratio - 0.5;
        const int first = static_cast<int>(std::floor(centre - support)) + 1;
        const int last = static_cast<int>(std::floor(centre + support));
        TTap& t = taps[static_cast<std::size_t>(d)];
        t.First = first;
        double sum = 0;
        for (int s = first; s <= last; ++s) {
            const double w = Cubic_Weight((s - centre) / widen);
            t.Weights.push_back(w);
            sum += w;
        }
        if (sum != 0)
            for (double& w : t.Weights) w /= sum;
    }
    return taps;
}

std::uint8_t Clamp_Byte(double v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

class TWait_Cursor {
public:
    TWait_Cursor()
    {
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
            fOn = true;
        }
    }
    ~TWait_Cursor()
    {
        if (fOn) QGuiApplication::restoreOverrideCursor();
    }

private:
    bool fOn = false;
};

template <typename T>
void Set_Option(T& Field, const T& Value, bool& Changed)
{
    if (Field == Value) return;
    Field = Value;
    Changed = true;
}

}  // namespace

QColor Quick_Map_Color(TColor Color) { return QColor::fromRgb(static_cast<QRgb>(ColorRef_To_RGB(Color_Rgb_Part(Color)))); }

std::string Quick_Map_Label(const std::string& Name, int Max_Length)
{
    if (Max_Length < 0 || static_cast<int>(Name.size()) <= Max_Length) return Name;
    return "..." + Name.substr(0, static_cast<std::size_t>(Max_Length));
}

QImage Resample_Cubic(const QImage& Source, int Width, int Height)
{
    if (Source.isNull() || Width < 1 || Height < 1) return {};
    const QImage src = Source.convertToFormat(QImage::Format_RGB888);
    const int sw = src.width(), sh = src.height();
    // Rows first into a wide buffer of doubles, then the columns.
    const std::vector<TTap> xt = Taps(sw, Width), yt = Taps(sh, Height);
    std::vector<double> rows(static_cast<std::size_t>(sh) * Width * 3);
    for (int y = 0; y < sh; ++y) {
        const uchar* line = src.constScanLine(y);
        for (int x = 0; x < Width; ++x) {
            const TTap& t = xt[static_cast<std::size_t>(x)];
            double c[3] = {0, 0, 0};
            for (std::size_t k = 0; k < t.Weights.size(); ++k) {
                const int s = std::clamp(t.First + static_cast<int>(k), 0, sw - 1);
                for (int ch = 0; ch < 3; ++ch) c[ch] += t.Weights[k] * line[s * 3 + ch];
            }
            double* out = &rows[(static_cast<std::size_t>(y) * Width + x) * 3];
            for (int ch = 0; ch < 3; ++ch) out[ch] = c[ch];
        }
    }
    QImage dest(Width, Height, QImage::Format_RGB888);
    dest.setDotsPerMeterX(src.dotsPerMeterX());
    dest.setDotsPerMeterY(src.dotsPerMeterY());
    for (int y = 0; y < Height; ++y) {
        const TTap& t = yt[static_cast<std::size_t>(y)];
        uchar* line = dest.scanLine(y);
        for (int x = 0; x < Width; ++x) {
            double c[3] = {0, 0, 0};
            for (std::size_t k = 0; k < t.Weights.size(); ++k) {
                const int s = std::clamp(t.First + static_cast<int>(k), 0, sh - 1);
                const double* in = &rows[(static_cast<std::size_t>(s) * Width + x) * 3];
                for (int ch = 0; ch < 3; ++ch) c[ch] += t.Weights[k] * in[ch];
            }
            for (int ch = 0; ch < 3; ++ch) line[x * 3 + ch] = Clamp_Byte(c[ch]);
        }
    }
    return dest;
}

// ======================================================================== TBmap

TBmap::TBmap()
{
    Background_Image_OK = true;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) && QGuiApplication::primaryScreen())
        Pixels_Per_Inch = QGuiApplication::primaryScreen()->logicalDotsPerInch();
}

TBmap::~TBmap() = default;

void TBmap::Set_Background(TColor v) { Set_Option(fBackground, v, Changed); }
void TBmap::Set_Margin_Size(double v) { Set_Option(fMargin_Size, v, Changed); }
void TBmap::Set_Display_Raster(bool v) { Set_Option(fDisplay_Raster, v, Changed); }
void TBmap::Set_Raster_File(const std::string& v)
{
    if (fRaster_File == v) return;
    fRaster_File = v;
    Changed = true;
    Background_Image_OK = true;
}
void TBmap::Set_GeoReferencing(int v) { Set_Option(fGeoReferencing, v, Changed); }
void TBmap::Set_World_File(const std::string& v) { Set_Option(fWorld_File, v, Changed); }
void TBmap::Set_Plot_Border(bool v) { Set_Option(fPlot_Border, v, Changed); }
void TBmap::Set_Border_Color(TColor v) { Set_Option(fBorder_Color, v, Changed); }
void TBmap::Set_Border_Thickness(int v) { Set_Option(fBorder_Thickness, v, Changed); }
void TBmap::Set_Include_Borehole_Data(bool v) { Set_Option(fInclude_Borehole_Data, v, Changed); }
void TBmap::Set_Plot_Collar_Symbols(bool v) { Set_Option(fPlot_Collar_Symbols, v, Changed); }
void TBmap::Set_Collar_Symbol_Size(int v) { Set_Option(fCollar_Symbol_Size, v, Changed); }
void TBmap::Set_Plot_Tracks(bool v) { Set_Option(fPlot_Tracks, v, Changed); }
void TBmap::Set_Track_Thickness(int v) { Set_Option(fTrack_Thickness, v, Changed); }
void TBmap::Set_Plot_TD_Symbols(bool v) { Set_Option(fPlot_TD_Symbols, v, Changed); }
void TBmap::Set_TD_Symbol_Size(int v) { Set_Option(fTD_Symbol_Size, v, Changed); }
void TBmap::Set_Include_Borehole_Titles(bool v) { Set_Option(fInclude_Borehole_Titles, v, Changed); }
void TBmap::Set_Borehole_Label_Size(int v) { Set_Option(fBorehole_Label_size, v, Changed); }
void TBmap::Set_Max_Title_Length(int v) { Set_Option(fMax_Title_Length, v, Changed); }

void TBmap::Set_Scale()
{
    const double ppi = Pixels_Per_Inch;
    Scale = std::max(std::fabs(Outer_Rect.Y_Max - Outer_Rect.Y_Min) / (Bitmap_Height / ppi),
                     std::fabs(Outer_Rect.X_Max - Outer_Rect.X_Min) / (Bitmap_Width / ppi));
}

std::int32_t TBmap::X_Local(double X) const { return Round_Even(Pixels_Per_Inch * (X - Outer_Rect.X_Min) / Scale); }

std::int32_t TBmap::Y_Local(double Y) const
{
    return Round_Even(Bitmap_Height - Pixels_Per_Inch * (Y - Outer_Rect.Y_Min) / Scale);
}

double TBmap::X_Global(double X) const { return Outer_Rect.X_Min + X / Pixels_Per_Inch * Scale; }

double TBmap::Y_Global(double Y) const { return Outer_Rect.Y_Min + (Bitmap_Height - Y) / Pixels_Per_Inch * Scale; }

void TBmap::Line(int X1, int Y1, int X2, int Y2, TColor Color, int Thickness)
{
    if (!fDIB) return;
    QPainter p(fDIB.get());
    p.setPen(QPen(Quick_Map_Color(Color), std::max(1, Thickness), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(X1, Y1, X2, Y2);
}

void TBmap::Rectangle(int X_Min, int Y_Min, int X_Max, int Y_Max, bool Fill_Interior, TColor Interior_Color,
                      bool Include_Perimeter, TColor Perimeter_Color, int Perimeter_Thickness)
{
    if (!fDIB) return;
    if (X_Min > X_Max) std::swap(X_Min, X_Max);
    if (Y_Min > Y_Max) std::swap(Y_Min, Y_Max);
    ++X_Max;
    ++Y_Max;
    QPainter p(fDIB.get());
    if (Fill_Interior) p.fillRect(QRect(QPoint(X_Min, Y_Min), QPoint(X_Max - 1, Y_Max - 1)), Quick_Map_Color(Interior_Color));
    if (Include_Perimeter) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Quick_Map_Color(Perimeter_Color), std::max(1, Perimeter_Thickness), Qt::SolidLine, Qt::SquareCap,
                      Qt::MiterJoin));
        p.drawRect(X_Min, Y_Min, X_Max - X_Min - 1, Y_Max - Y_Min - 1);
    }
}

void TBmap::Rectangle(double X_Min, double Y_Min, double X_Max, double Y_Max, bool Fill_Interior, TColor Interior_Color,
                      bool Include_Perimeter, TColor Perimeter_Color, int Perimeter_Thickness)
{
    Rectangle(X_Local(X_Min), Y_Local(Y_Min), X_Local(X_Max), Y_Local(Y_Max), Fill_Interior, Interior_Color,
              Include_Perimeter, Perimeter_Color, Perimeter_Thickness);
}

bool TBmap::Build_Extent(Rectangle_Type& Project_Extent, bool& Border_Allowed)
{
    Project_Extent = {};
    if (Project) {
        Project_Extent.X_Min = Project->X.Min;
        Project_Extent.X_Max = Project->X.Max;
        Project_Extent.Y_Min = Project->Y.Min;
        Project_Extent.Y_Max = Project->Y.Max;
    }
    Rectangle_Type project_db = Project_Extent;
    const bool differ = Project && !Project->OutAgreeHorz();
    std::string message;
    if (differ) {
        if (!Shared_Convert(Project->OutUnitZ(), Project->UnitZ(), project_db.X_Min, project_db.Y_Min, message)) {
            Devavu_Error("Could not convert min output to project coords for Border\r\n" + message, 0);
            return false;
        }
        if (!Shared_Convert(Project->OutUnitZ(), Project->UnitZ(), project_db.X_Max, project_db.Y_Max, message)) {
            Devavu_Error("Could not convert max output to project coords for Border\r\n" + message, 0);
            return false;
        }
    }
    int count = 0;
    Rectangle_Type holes{};
    if (dmf && dmf->dmConnection.Connected()) {
        TFDQuery q(&dmf->dmConnection);
        q.SetSQL("SELECT Max({id Northing}) AS MaxY, Min({id Northing}) AS MinY, Max({id Easting}) AS MaxX, "
                 "Min({id Easting}) AS MinX, Count(*) AS BHCnt FROM {id LOCATION} WHERE {id Enabled} = {l True}");
        q.Open();
        if (!q.IsEmpty()) {
            count = q.FieldByName("BHCnt").AsInteger();
            if (count > 0) {
                holes.X_Min = q.FieldByName("MinX").AsFloat();
                holes.X_Max = q.FieldByName("MaxX").AsFloat();
                holes.Y_Min = q.FieldByName("MinY").AsFloat();
                holes.Y_Max = q.FieldByName("MaxY").AsFloat();
            }
        }
    }
    Rectangle_Type inner{};
    if (count == 0) {
        inner = project_db;
        Border_Allowed = true;
    } else {
        const double px0 = std::min(project_db.X_Min, project_db.X_Max), px1 = std::max(project_db.X_Min, project_db.X_Max);
        const double py0 = std::min(project_db.Y_Min, project_db.Y_Max), py1 = std::max(project_db.Y_Min, project_db.Y_Max);
        Border_Allowed = holes.X_Min <= px1 && holes.X_Max >= px0 && holes.Y_Min <= py1 && holes.Y_Max >= py0;
        inner = holes;
        if (Border_Allowed) {
            inner.X_Min = std::min(holes.X_Min, px0);
            inner.X_Max = std::max(holes.X_Max, px1);
            inner.Y_Min = std::min(holes.Y_Min, py0);
            inner.Y_Max = std::max(holes.Y_Max, py1);
        }
    }
    if (inner.X_Max - inner.X_Min == 0) {
        inner.X_Min -= 100;
        inner.X_Max += 100;
    }
    if (inner.Y_Max - inner.Y_Min == 0) {
        inner.Y_Min -= 100;
        inner.Y_Max += 100;
    }
    if (differ) {
        if (!Shared_Convert(Project->UnitZ(), Project->OutUnitZ(), inner.X_Min, inner.Y_Min, message)) {
            Devavu_Error("Could not convert project coords to output (Inner Rectangle Min)\r\n" + message, 0);
            return false;
        }
        if (!Shared_Convert(Project->UnitZ(), Project->OutUnitZ(), inner.X_Max, inner.Y_Max, message)) {
            Devavu_Error("Could not convert project coords to output (Inner Rectangle Max)\r\n" + message, 0);
            return false;
        }
    }
    Inner_Rect = inner;
    return true;
}

std::string TBmap::Process(bool ForcePaint)
{
    Processing = true;
    Changed = ForcePaint;
    const auto q_int = [](const char* Key) { return Read_Opt_Int("QUICKMAP", Key, 0); };
    const auto q_bool = [](const char* Key) { return Read_Opt_Bool("QUICKMAP", Key, false); };
    Set_Background(static_cast<TColor>(q_int("BACKGROUND")));
    Set_Margin_Size(q_int("MARGIN") * 0.01);
    Set_Display_Raster(q_bool("PLOT_RASTER"));
    if (Project) Set_Raster_File(Project->ImageFilename());
    Set_GeoReferencing(Read_Opt_Int("PROJECT_IMAGE", "LOCATION_METHOD", 0));
    X_Min_Image = Read_Opt_Float("PROJECT_IMAGE", "X_MIN", 0);
    X_Max_Image = Read_Opt_Float("PROJECT_IMAGE", "X_MAX", 0);
    Y_Min_Image = Read_Opt_Float("PROJECT_IMAGE", "Y_MIN", 0);
    Y_Max_Image = Read_Opt_Float("PROJECT_IMAGE", "Y_MAX", 0);
    Set_World_File(Read_Opt_String("PROJECT_IMAGE", "WORLD_FILE", ""));
    Set_Plot_Border(q_bool("PLOT_BORDER"));
    Set_Border_Color(Read_Opt_Color("QUICKMAP", "BORDER_COLOR", 0));
    Set_Border_Thickness(q_int("BORDER_THICKNESS"));
    Set_Plot_Collar_Symbols(q_bool("PLOT_COLLAR_SYMBOLS"));
    Set_Collar_Symbol_Size(q_int("COLLAR_SYMBOL_SIZE"));
    Set_Plot_Tracks(q_bool("PLOT_TRACKS"));
    Set_Track_Thickness(q_int("TRACK_THICKNESS"));
    Set_Plot_TD_Symbols(q_bool("PLOT_TD_SYMBOLS"));
    Set_TD_Symbol_Size(q_int("TD_SYMBOL_SIZE"));
    Set_Include_Borehole_Titles(q_bool("LABEL_BOREHOLES"));
    Set_Borehole_Label_Size(q_int("BOREHOLE_LABEL_SIZE"));
    Set_Max_Title_Length(q_int("LABEL_LENGTH"));
    if (!Changed) {
        Processing = false;
        return {};
    }
    TWait_Cursor wait;
    std::string result;
    Rectangle_Type project_extent{};
    bool border_allowed = false;
    // A failed conversion keeps the previous raster; Processing and Changed stay set.
    if (!Build_Extent(project_extent, border_allowed)) return {};
    const double w = Inner_Rect.X_Max - Inner_Rect.X_Min, h = Inner_Rect.Y_Max - Inner_Rect.Y_Min;
    const double square = w * w + h * h;
    const double m = (std::fabs(square) <= 1e-7 ? 0 : std::sqrt(square)) * fMargin_Size;
    Outer_Rect.X_Min = Inner_Rect.X_Min - m;
    Outer_Rect.X_Max = Inner_Rect.X_Max + m;
    Outer_Rect.Y_Min = Inner_Rect.Y_Min - m;
    Outer_Rect.Y_Max = Inner_Rect.Y_Max + m;
    X_Decimals = Decimals_For_Range(Outer_Rect.X_Min, Outer_Rect.X_Max);
    Y_Decimals = Decimals_For_Range(Outer_Rect.Y_Min, Outer_Rect.Y_Max);

    Bitmap_Width = Raster_Width;
    const double height = std::nearbyint(Raster_Width * (Outer_Rect.Y_Max - Outer_Rect.Y_Min) / (Outer_Rect.X_Max - Outer_Rect.X_Min));
    // A raster past QImage's limits (or of no rows) is what bad coordinates give.
    const bool fits = std::isfinite(height) && height >= 1 && height <= 32767;
    Bitmap_Height = fits ? static_cast<int>(height) : Raster_Width;
    auto raster = std::make_unique<QImage>(Bitmap_Width, Bitmap_Height, QImage::Format_RGB888);
    if (!fits || raster->isNull()) {
        result = "Scaling overflow - check for bad coordinates.";
        Bitmap_Height = Raster_Width;
        raster = std::make_unique<QImage>(Raster_Width, Raster_Width, QImage::Format_RGB888);
    }
    const int dots_per_metre = static_cast<int>(std::lround(96 / 0.0254));
    raster->setDotsPerMeterX(dots_per_metre);
    raster->setDotsPerMeterY(dots_per_metre);
    fDIB = std::move(raster);
    fDIB->fill(Quick_Map_Color(fBackground));
    Set_Scale();

    if (fDisplay_Raster) {
        if (fRaster_File.empty() || !File_Exists(fRaster_File)) {
            const std::string what = fRaster_File.empty() ? std::string("No Image file specified.")
                                                          : "Cannot locate the Image file \"" + fRaster_File + "\".";
            Devavu_Error(what + "\r\nBackground Image option will be disabled.", 0);
            Background_Image_OK = false;
        } else {
            Background_Image_OK = Draw_Background_Image();
        }
    } else {
        Background_Image_OK = true;
    }
    if (fPlot_Border && border_allowed)
        Rectangle(project_extent.X_Min, project_extent.Y_Min, project_extent.X_Max, project_extent.Y_Max, false, 0, true,
                  fBorder_Color, fBorder_Thickness);
    fInclude_Borehole_Data = true;
    Draw_Borehole_Layer();
    Changed = false;
    Processing = false;
    return result;
}

bool TBmap::Draw_Background_Image()
{
    double west = X_Min_Image, south = Y_Min_Image, east = X_Max_Image, north = Y_Max_Image;
    if (fGeoReferencing == 0) {
        bool first_site = true;
        if (dmf && dmf->qProjectDesc.Active() && !dmf->qProjectDesc.IsEmpty()) first_site = dmf->qProjectDesc.RecNo() <= 1;
        if (first_site || !dmf) {
            if (Project) {
                west = Project->X.Min;
                east = Project->X.Max;
                south = Project->Y.Min;
                north = Project->Y.Max;
            }
        } else {
            TFDQuery q(&dmf->dmConnection);
            q.SetSQL("SELECT {id XMin}, {id XMax}, {id YMin}, {id YMax} FROM {id ProjectDesc} WHERE {id ProjName} = :Name");
            q.ParamByName("Name").SetAsString("Full Project");
            q.Open();
            if (!q.IsEmpty()) {
                west = q.Fields()[0].AsFloat();
                east = q.Fields()[1].AsFloat();
                south = q.Fields()[2].AsFloat();
                north = q.Fields()[3].AsFloat();
            }
        }
    } else if (fGeoReferencing == 1) {
        xy_type lower_left{}, upper_right{};
        if (fWorld_File.empty() || !File_Exists(fWorld_File) ||
            !World_Image_Extent(fRaster_File, fWorld_File, lower_left, upper_right)) {
            fDisplay_Raster = false;
            Devavu_Error("Cannot locate or load the world file \"" + fWorld_File + "\" ...", 0);
            return false;
        }
        west = lower_left.X;
        south = lower_left.Y;
        east = upper_right.X;
        north = upper_right.Y;
    }
    std::unique_ptr<QImage> image;
    try {
        image = Load_Image_File(fRaster_File);
    } catch (const std::exception&) {
        return false;
    }
    if (!image || image->isNull()) return false;
    const int left = X_Local(west), right = X_Local(east), top = Y_Local(north), bottom = Y_Local(south);
    if (right - left < 1 || bottom - top < 1) return false;
    QPainter p(fDIB.get());
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect(left, top, right - left, bottom - top), *image);
    return true;
}

void TBmap::Draw_Borehole_Layer()
{
    Well.clear();
    if (!dmf || !dmf->dmConnection.Connected()) return;
    const int count = dmf->Enabled_Logs();
    Well.reserve(static_cast<std::size_t>(std::max(0, count)));
    std::vector<std::pair<int, std::string>> rows;
    {
        TFDQuery q(&dmf->dmConnection);
        q.SetSQL("SELECT {id BhId}, {id Name} FROM {id Location} WHERE {id Enabled} = {l True}");
        q.Open();
        for (q.First(); !q.Eof(); q.Next()) rows.emplace_back(q.Fields()[0].AsInteger(), q.Fields()[1].AsString());
    }
    QPainter p(fDIB.get());
    QFont font("Segoe UI");
    font.setPixelSize(std::max(1, fBorehole_Label_size));
    for (const auto& [id, name] : rows) {
        double z_conversion = 1;
        std::unique_ptr<TWorm> worm = dmf->GetAnOutputWorm(z_conversion, id, -1);
        if (!worm) continue;
        const TWormRec collar = worm->Depth_To_XYZ(0);
        TWell well{name, X_Local(collar.x), Y_Local(collar.y)};
        Well.push_back(well);
        TColor colour = 0;
        if (dmf->qLocCollar.Active() && !dmf->qLocCollar.IsEmpty()) {
            const TField* c = dmf->qLocCollar.FindField("Color");
            if (c && !c->IsNull()) colour = static_cast<TColor>(c->AsInteger());
        }
        const QColor pen = Quick_Map_Color(colour);
        if ((fPlot_Tracks || fPlot_TD_Symbols) && worm->Orientation() != otVertical) {
            const double td = worm->TD(), inc = worm->Increment();
            QPoint previous(well.X, well.Y);
            p.setPen(QPen(pen, std::max(1, fTrack_Thickness), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            for (double depth = inc; fPlot_Tracks && depth <= td; depth += inc) {
                const TWormRec r = worm->Depth_To_XYZ(depth);
                const QPoint at(X_Local(r.x), Y_Local(r.y));
                p.drawLine(previous, at);
                previous = at;
            }
            const TWormRec bottom = worm->Depth_To_XYZ(td);
            const QPoint at(X_Local(bottom.x), Y_Local(bottom.y));
            if (fPlot_Tracks) p.drawLine(previous, at);
            if (fPlot_TD_Symbols) {
                const int s = fTD_Symbol_Size;
                p.fillRect(QRect(at.x() - s, at.y() - s, 2 * s + 1, 2 * s + 1), pen);
            }
        }
        if (fPlot_Collar_Symbols) {
            p.setPen(pen);
            p.setBrush(pen);
            const int r = fCollar_Symbol_Size;
            p.drawEllipse(QPoint(well.X, well.Y), r, r);
            p.setBrush(Qt::NoBrush);
        }
        if (fInclude_Borehole_Titles) {
            const QString label = QString::fromStdString(Quick_Map_Label(name, fMax_Title_Length));
            p.setFont(font);
            const QFontMetrics fm(font);
            const QSize size(fm.horizontalAdvance(label), fm.height());
            int x = well.X + fCollar_Symbol_Size / 2, y = well.Y + fCollar_Symbol_Size / 2;
            if (x < 0) x = 1;
            else if (x + size.width() > Bitmap_Width) x = Bitmap_Width - size.width();
            if (y < 0) y = 1;
            else if (y + size.height() > Bitmap_Height) y = Bitmap_Height - size.height();
            const QRect box(QPoint(x, y), size);
            if (fDisplay_Raster) p.fillRect(box, Qt::yellow);
            p.setPen(pen);
            p.drawText(box, Qt::AlignLeft | Qt::AlignTop, label);
        }
    }
}

void TBmap::Draw(QPainter& Canvas, const QRect& Out_Rect) const
{
    if (!fDIB) return;
    if (Out_Rect.size() == fDIB->size())
        Canvas.drawImage(QPoint(0, 0), *fDIB);
    else
        Canvas.drawImage(QPoint(0, 0), Resample_Cubic(*fDIB, Out_Rect.width(), Out_Rect.height()));
}
