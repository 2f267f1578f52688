/*
 * Paints the picker images on first use and keeps them in function-local statics, so later calls
 * return the same pictures. Longitudes and latitudes pass through a Frame, which maps them
 * linearly to a rectangle; the meridian map and the button positions share one designed space
 * through Designed_Point, so numbers and buttons stay aligned. The State Plane map also takes zone
 * parameters from the nad83 init file. The maps have to be asked for after the QGuiApplication
 * exists, because drawing text needs Qt's fonts.
 */
#include "coords/PickerArt.h"

#include "coords/ProjDefinitions.h"
#include "coords/ProjInitFiles.h"
#include "coords/ZoneTables.h"
#include "core/CoordServices.h"
#include "core/TextHelpers.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <cmath>
#include <map>

namespace {

// The initial points of the principal meridians (approximate longitude and latitude).
struct Initial_Point {
    int Number;
    double Lon, Lat;
};
// The numbers have gaps, so an entry is found by its Number and not by index. An array sized by
// Meridian_Button_Count accepts fewer rows without an error and fills the rest with zeros, so the
// count has to change together with this table.
const Initial_Point Initial_Points[Meridian_Button_Count] = {
    {1, -84.81, 40.99},  {2, -86.46, 38.47},  {3, -89.15, 38.47},  {4, -90.45, 40.0},   {5, -91.06, 34.64},
    {6, -97.37, 40.0},   {7, -104.05, 43.99}, {8, -116.39, 43.38}, {9, -89.25, 35.0},   {10, -90.24, 31.88},
    {11, -103.0, 36.5},  {12, -145.31, 61.83}, {13, -147.64, 64.86}, {14, -112.30, 33.38}, {15, -124.12, 40.42},
    {16, -86.58, 35.0},  {17, -97.25, 34.5},  {18, -92.41, 31.0},  {19, -84.37, 42.43}, {20, -111.65, 45.79},
    {21, -121.91, 37.88}, {22, -108.53, 35.75}, {23, -106.89, 34.26}, {24, -91.16, 30.99}, {25, -88.02, 31.0},
    {26, -111.89, 40.77}, {27, -116.93, 34.12}, {28, -149.36, 60.12}, {29, -84.28, 30.44}, {30, -109.94, 40.43},
    {31, -108.53, 39.1}, {32, -91.35, 31.5},  {33, -122.74, 45.52}, {34, -108.81, 43.01}, {36, -84.3, 39.55},
    {37, -81.6, 39.45},  {38, -82.1, 38.75},  {42, -84.8, 39.1},   {43, -83.6, 41.55},  {44, -158.8, 65.4},
    {45, -152.0, 69.4},  {46, -90.42, 42.5},  {47, -84.8, 39.75},  {91, -81.0, 41.3},   {92, -81.9, 39.3},
    {93, -83.3, 39.1},
};
// Repeats the Number column of Initial_Points in the same order; a meridian added to one table has
// to be added to the other, or its button gets no position.
const int Button_Numbers[Meridian_Button_Count] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                                                   17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32,
                                                   33, 34, 36, 37, 38, 42, 43, 44, 45, 46, 47, 91, 92, 93};

// A rectangle of the map and the longitudes and latitudes it shows.
struct Frame {
    double X0, Y0, X1, Y1;
    double West, East, North, South;
    // Interpolates without clamping, so a point outside the frame lands outside the rectangle. In
    // Conus, longitude -95.5 is halfway from -125 to -66 and gives x = 300 + 0.5 * 1070 = 835;
    // latitude 37 gives y = 30 + 0.5 * 660 = 360.
    QPointF At(double lon, double lat) const
    {
        return {X0 + (lon - West) / (East - West) * (X1 - X0), Y0 + (North - lat) / (North - South) * (Y1 - Y0)};
    }
    bool Holds(double lon, double lat) const { return lon >= West && lon <= East && lat <= North && lat >= South; }
};

// Frames of the meridian map in its designed 1382 x 860 space: the 48 states, Alaska, and the
// crowded surveys of Ohio enlarged.
const Frame Conus = {300, 30, 1370, 690, -125, -66, 50, 24};
const Frame Alaska = {20, 560, 290, 840, -170, -130, 72, 52};
const Frame Ohio = {1110, 560, 1370, 840, -85.3, -80.3, 42.2, 38.3};

bool Is_Ohio_Survey(int n) { return n == 1 || n == 36 || n == 37 || n == 38 || n == 42 || n == 43 || n == 47 || n >= 91; }

// Chooses by survey number first, because the Ohio points also lie inside Conus and would crowd
// together there. Meridian 36 at -84.3, 39.55 gives x = 1110 + 1.0 / 5 * 260 = 1162 and y = 560 +
// 2.65 / 3.9 * 280, about 750.3.
QPointF Designed_Point(const Initial_Point& p)
{
    if (Is_Ohio_Survey(p.Number))
        return Ohio.At(p.Lon, p.Lat);
    if (p.Lon < -130)
        return Alaska.At(p.Lon, p.Lat);
    return Conus.At(p.Lon, p.Lat);
}

// Save and restore leave the painter's pen, brush and font as they were. The fill covers whatever
// was drawn earlier in the rectangle, so overlapping frames depend on drawing order.
void Draw_Graticule(QPainter& g, const Frame& f, double step, bool labels)
{
    g.save();
    g.setPen(QPen(QColor(170, 190, 210), 1));
    g.setBrush(QColor(246, 243, 232));
    g.drawRect(QRectF(f.X0, f.Y0, f.X1 - f.X0, f.Y1 - f.Y0));
    QFont font = g.font();
    font.setPixelSize(11);
    g.setFont(font);
    // Starts at the first multiple of step inside the frame: Ohio's west edge -85.3 with step 1
    // gives ceil(-85.3) = -85, so lines fall on round degrees and not on the frame edge.
    for (double lon = std::ceil(f.West / step) * step; lon <= f.East; lon += step) {
        const QPointF a = f.At(lon, f.North), b = f.At(lon, f.South);
        g.setPen(QPen(QColor(200, 210, 225), 1, Qt::DotLine));
        g.drawLine(a, b);
        if (labels) {
            g.setPen(QColor(90, 100, 120));
            g.drawText(QPointF(b.x() + 2, b.y() - 3), QString::number(-lon) + "W");
        }
    }
    for (double lat = std::ceil(f.South / step) * step; lat <= f.North; lat += step) {
        const QPointF a = f.At(f.West, lat), b = f.At(f.East, lat);
        g.setPen(QPen(QColor(200, 210, 225), 1, Qt::DotLine));
        g.drawLine(a, b);
        if (labels) {
            g.setPen(QColor(90, 100, 120));
            g.drawText(QPointF(a.x() + 3, a.y() - 2), QString::number(lat) + "N");
        }
    }
    g.restore();
}

// Changes the painter's font and pen and does not restore them; a caller that draws plain text
// afterwards has to set size and bold again.
void Draw_Title(QPainter& g, const QPointF& at, const QString& text, int size)
{
    QFont font = g.font();
    font.setPixelSize(size);
    font.setBold(true);
    g.setFont(font);
    g.setPen(QColor(40, 50, 80));
    g.drawText(at, text);
}

// A longitude or latitude of an init file ("-105d30", "37d50'30\"N", "30.5").
bool Parse_Angle(const std::string& text, double& value)
{
    std::string t = Trim(text);
    if (t.empty())
        return false;
    double sign = 1;
    if (t[0] == '-' || t[0] == '+') {
        sign = t[0] == '-' ? -1 : 1;
        t.erase(0, 1);
    }
    const char last = t.empty() ? 0 : static_cast<char>(std::toupper(static_cast<unsigned char>(t.back())));
    if (last == 'W' || last == 'S' || last == 'E' || last == 'N') {
        if (last == 'W' || last == 'S')
            sign = -sign;
        t.pop_back();
    }
    double parts[3] = {0, 0, 0};
    int part = 0;
    std::string num;
    // The added 'd' closes a number that has no mark after it. "-105d30" stores 105 at the first
    // 'd' and 30 at the added one, so the value is -(105 + 30 / 60) = -105.5. The slot follows the
    // order of the numbers, not the kind of mark.
    for (char c : t + "d") {
        if ((c >= '0' && c <= '9') || c == '.') {
            num += c;
            continue;
        }
        if (part > 2)
            return false;
        if (!num.empty())
            parts[part] = std::stod(num);
        num.clear();
        ++part;
        if (c != 'd' && c != '\'' && c != '"' && c != 'D')
            return false;
    }
    value = sign * (parts[0] + parts[1] / 60 + parts[2] / 3600);
    return true;
}

QImage Draw_UTM_Map()
{
    QImage img(1782, 912, QImage::Format_RGB32);
    img.fill(QColor(252, 252, 248));
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing, false);
    QFont font = g.font();
    font.setPixelSize(11);
    g.setFont(font);
    const double width = 29.18;
    for (int z = 1; z <= 60; ++z) {
        const double x = 17 + (z - 1) * width;
        const QColor north = z % 2 ? QColor(214, 232, 214) : QColor(232, 244, 226);
        const QColor south = z % 2 ? QColor(210, 224, 240) : QColor(228, 236, 248);
        g.fillRect(QRectF(x, 18, width, 438), north);
        g.fillRect(QRectF(x, 456, width, 438), south);
        g.setPen(QColor(60, 70, 90));
        const QRectF top(x, 2, width, 15), bottom(x, 895, width, 15);
        g.drawText(top, Qt::AlignCenter, QString::number(z));
        g.drawText(bottom, Qt::AlignCenter, QString::number(z));
    }
    // Latitude lines every 8 degrees from 80 S to 84 N, on the rows of their hemisphere.
    g.setPen(QPen(QColor(150, 160, 180), 1, Qt::DotLine));
    for (int lat = -80; lat <= 84; lat += 8) {
        // Each hemisphere has 437 rows but spans 84 degrees in the north and 80 in the south, so
        // the scales differ: 40 N lies at 455.5 - 208.1 = 247.4 and 40 S at 456 + 218.5 = 674.5.
        const double y = lat >= 0 ? 455.5 - lat / 84.0 * 437 : 456 + (-lat) / 80.0 * 437;
        g.drawLine(QPointF(17, y), QPointF(17 + 60 * width, y));
    }
    g.setPen(QPen(QColor(180, 40, 40), 2));
    g.drawLine(QPointF(17, 456), QPointF(17 + 60 * width, 456));
    g.setPen(QPen(QColor(120, 130, 150), 1));
    for (int z = 0; z <= 60; ++z)
        g.drawLine(QPointF(17 + z * width, 18), QPointF(17 + z * width, 893));
    Draw_Title(g, QPointF(24, 40), "Northern Hemisphere", 14);
    Draw_Title(g, QPointF(24, 478), "Southern Hemisphere", 14);
    return img;
}

QImage Draw_Meridians_Map()
{
    const double sx = 784.0 / 1382, sy = 521.0 / 860;
    QImage img(784, 521, QImage::Format_RGB32);
    img.fill(QColor(222, 234, 244));
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing, true);
    // From here on coordinates are in the 1382 x 860 designed space and the painter shrinks them,
    // text included. The two factors differ (about 0.567 and 0.606), so shapes are slightly
    // stretched in height.
    g.scale(sx, sy);
    Draw_Graticule(g, Conus, 5, true);
    Draw_Graticule(g, Alaska, 10, true);
    // Drawn after Conus because the Ohio rectangle overlaps its lower right corner and has to
    // cover it.
    Draw_Graticule(g, Ohio, 1, true);
    Draw_Title(g, QPointF(Conus.X0 + 8, Conus.Y0 + 24), "Principal meridians of the Public Land Survey System", 20);
    Draw_Title(g, QPointF(Alaska.X0 + 6, Alaska.Y0 - 6), "Alaska", 16);
    Draw_Title(g, QPointF(Ohio.X0 + 6, Ohio.Y0 - 6), "Ohio surveys (enlarged)", 16);
    QFont font = g.font();
    font.setPixelSize(15);
    font.setBold(false);
    g.setFont(font);
    for (const Initial_Point& p : Initial_Points) {
        const QPointF at = Designed_Point(p);
        g.setPen(Meridian_Has_Land_Grid(p.Number) ? QColor(20, 20, 20) : QColor(120, 120, 120));
        // The offset starts the number to the right of the radio button, whose corner
        // Meridian_Button_Position puts 7 units up and left of the point.
        g.drawText(QPointF(at.x() + 11, at.y() + 5), QString::number(p.Number));
    }
    return img;
}

QImage Draw_SPC_Map()
{
    const double sx = 1012.0 / 1382, sy = 675.0 / 860;
    QImage img(1012, 675, QImage::Format_RGB32);
    img.fill(QColor(222, 234, 244));
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing, true);
    g.scale(sx, sy);
    const Frame conus = {20, 40, 1362, 840, -125, -66, 50, 24};
    Draw_Graticule(g, conus, 5, true);
    Draw_Title(g, QPointF(conus.X0 + 8, conus.Y0 - 10), "NAD83 State Plane zones of the 48 states (codes at their central meridians)", 20);

    // Each zone's code near its origin, as the nad83 init file defines it.
    const std::string nad83 = Find_Init_File("nad83");
    // Without the file the graticule and title are returned; since SPC_Zone_Map keeps its image,
    // the codes then stay absent for the rest of the run.
    if (nad83.empty())
        return img;
    std::map<std::string, std::string> params;
    {
        std::string header, metadata;
        TInitEntryList list;
        try {
            Read_Init_File(nad83, header, metadata, &list);
        } catch (const std::exception&) {
            return img;
        }
        for (const TInitEntry& e : list)
            params[e.Ident] = e.Params;
    }
    QFont font = g.font();
    font.setPixelSize(13);
    font.setBold(false);
    g.setFont(font);
    g.setPen(QColor(30, 40, 70));
    for (const TSPC_Zone_Row& z : SPC_Zones) {
        const auto it = params.find(std::to_string(z.Code));
        if (it == params.end())
            continue;
        std::string v, lat1, lat2;
        double lon = 0, lat = 0;
        if (!Get_Proj_Param(it->second, "lon_0", v) || !Parse_Angle(v, lon))
            continue;
        double a = 0, b = 0;
        // The label latitude is the middle of two standard parallels when both parse (40 and 41
        // give 40.5); otherwise it is 2 degrees north of lat_0, which moves the code up from the
        // origin. A zone with neither gets no label.
        if (Get_Proj_Param(it->second, "lat_1", lat1) && Get_Proj_Param(it->second, "lat_2", lat2) && Parse_Angle(lat1, a) &&
            Parse_Angle(lat2, b))
            lat = (a + b) / 2;
        else if (Get_Proj_Param(it->second, "lat_0", v) && Parse_Angle(v, lat))
            lat += 2;
        else
            continue;
        // A zone centred elsewhere, such as at longitude -150, would be drawn off the frame, as At
        // does not clamp.
        if (!conus.Holds(lon, lat))
            continue;
        const QPointF at = conus.At(lon, lat);
        g.drawText(QRectF(at.x() - 30, at.y() - 9, 60, 18), Qt::AlignCenter, QString::number(z.Code));
    }
    return img;
}

QImage Draw_Glyph(TPicker_Glyph glyph)
{
    QImage img(16, 16, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing, true);
    const QColor ink(30, 60, 120);
    switch (glyph) {
    case TPicker_Glyph::Meridian:
        g.setPen(QPen(ink, 1.2));
        g.drawLine(QPointF(8, 1), QPointF(8, 15));
        g.drawLine(QPointF(1, 8), QPointF(15, 8));
        g.drawRect(QRectF(3, 3, 10, 10));
        break;
    case TPicker_Glyph::UTM_Zone:
        for (int i = 0; i < 4; ++i)
            g.fillRect(QRectF(1 + i * 3.6, 2, 3, 12), i % 2 ? QColor(150, 190, 150) : QColor(90, 140, 90));
        g.setPen(QPen(QColor(180, 40, 40), 1.2));
        g.drawLine(QPointF(1, 8), QPointF(15, 8));
        break;
    case TPicker_Glyph::Datum:
        g.setPen(QPen(ink, 1.4));
        g.setBrush(QColor(200, 220, 245));
        g.drawEllipse(QRectF(1.5, 4, 13, 8));
        g.drawLine(QPointF(8, 2), QPointF(8, 14));
        break;
    case TPicker_Glyph::SPC_Zone:
        g.setPen(QPen(ink, 1.2));
        g.setBrush(QColor(245, 225, 180));
        g.drawRect(QRectF(2, 3, 12, 10));
        g.drawLine(QPointF(8, 3), QPointF(8, 13));
        g.drawLine(QPointF(2, 8), QPointF(14, 8));
        break;
    }
    return img;
}

} // namespace

const QImage& UTM_Zones_Map()
{
    static const QImage img = Draw_UTM_Map();
    return img;
}

const QImage& Principal_Meridians_Map()
{
    static const QImage img = Draw_Meridians_Map();
    return img;
}

const QImage& SPC_Zone_Map()
{
    static const QImage img = Draw_SPC_Map();
    return img;
}

const QImage& Picker_Glyph(TPicker_Glyph glyph)
{
    // The order has to equal that of the TPicker_Glyph enumerators, since the value is used as the
    // index without a range check.
    static const QImage glyphs[4] = {Draw_Glyph(TPicker_Glyph::Meridian), Draw_Glyph(TPicker_Glyph::UTM_Zone),
                                     Draw_Glyph(TPicker_Glyph::Datum), Draw_Glyph(TPicker_Glyph::SPC_Zone)};
    return glyphs[static_cast<int>(glyph)];
}

bool Meridian_Button_Position(int number, QPoint& position)
{
    for (const Initial_Point& p : Initial_Points)
        if (p.Number == number) {
            const QPointF at = Designed_Point(p);
            // Meridian 36 at (1162, 750.3) gives (1155, 743). These are designed units, so a
            // caller showing the 784 x 521 picture has to scale them. When the number has no
            // entry, position is left untouched.
            position = QPoint(static_cast<int>(std::lround(at.x())) - 7, static_cast<int>(std::lround(at.y())) - 7);
            return true;
        }
    return false;
}

// The array has no end mark; Meridian_Button_Count is its length.
const int* Meridian_Button_Numbers() { return Button_Numbers; }
