/*
 * Turns a 2D document into an image file. The sizing functions choose a scale, a resolution and a
 * pixel size; Rasterize_Diagram draws the document into an image through a temporary surface; an
 * exporter then writes that image in its own format. Export_Diagram_Raster joins the last two
 * steps and can add a world file. Problems are reported as messages where they are found and
 * passed up as false, 0 or a null image, so a caller needs to test the result but not report it
 * again.
 */
#include "plot2d/Raster_Export.h"

#include "coords/World_Files.h"
#include "core/EnRasterTools.h"
#include "core/File_Paths.h"
#include "platform/Exceptions.h"
#include "plot2d/Diagram.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>
#include <limits>

namespace {

// Round half to even, as the sizing rules ask.
double Round_Even(double v) { return std::nearbyint(v); }

// False for NaN and infinity as well as for zero and negatives, so values that pass can be used as
// divisors.
bool Positive(double v) { return std::isfinite(v) && v > 0; }

// Count is one past the last valid ordinal, which is why callers pass the last enumerator plus 1.
// A stored number outside 0 to count - 1 gives the fallback instead of an invalid enum value.
template <typename E>
E Enum_Of(int ordinal, int count, E fallback)
{
    return ordinal >= 0 && ordinal < count ? static_cast<E>(ordinal) : fallback;
}

// Runs one saver; the platform's exceptions become the exporter's warning and false.
template <typename F>
bool Save_Reporting(const std::string& failure, const std::string& file, F&& save)
{
    // Catches the platform's Exception type; anything else thrown passes on to the caller. A plain
    // false from the saver is returned without a message from here.
    try {
        return save();
    } catch (const Exception& e) {
        Zb_Message(failure + file + ": " + e.what());
        return false;
    }
}

// The %g format keeps six significant digits, so 1234567 shows as 1.23457e+06. It is meant for
// messages, not for values that are read back.
std::string Number_Text(double v)
{
    char b[64];
    std::snprintf(b, sizeof b, "%g", v);
    return b;
}

void Refuse_Sizing(double Width, double Height, const std::string& why)
{
    Zb_Message("Warning: The diagram cannot be sized for export (extents " + Number_Text(Width) + " x " +
               Number_Text(Height) + "): " + why + ".");
}

// Highest resolution the search may reach; far beyond any output device.
constexpr int Max_Resolution = 1 << 24;

// Restores the document's own surface and hides the gauge however the drawing ends.
struct TSurface_Swap {
    // Both are borrowed: the destructor puts the pointer back and deletes nothing.
    Zb2D_Object& Document;
    TVNSurface* Own;
    ~TSurface_Swap()
    {
        Document.VNSurface = Own;
        Current_Logger->Hides();
    }
};

}  // namespace

// ================================================================== exporters

TBmpExporter::TBmpExporter(const std::string& Root, const std::string& Filename)
{
    // An empty Root means no settings section: the given name is used and the other fields keep
    // their initial values from the class. With a section the Filename argument is ignored. The
    // other exporters follow the same rule.
    if (Root.empty()) {
        fFileName = Filename;
        return;
    }
    fFileName = Read_Opt_Filename(Root, "BMP_FILE_NAME", "");
    fPixelFormat = Enum_Of(Read_Opt_Int(Root, "BMP_PIXEL_FORMAT", pf24bit), pfCustom + 1, pf24bit);
}

bool TBmpExporter::ExportGraphic(const QImage& DIB)
{
    // Tested before saving so that a missing folder gets its own warning rather than a general
    // save failure.
    if (!Check_Output_Folder(fFileName, "bitmap"))
        return false;
    return Save_Reporting("Warning: Unable to save bitmap file ", fFileName,
                          [&] { return Save_Dib_As_Bmp(DIB, fFileName, fPixelFormat); });
}

TJpgExporter::TJpgExporter(const std::string& Root, const std::string& Filename)
{
    if (Root.empty()) {
        fFileName = Filename;
        return;
    }
    fFileName = Read_Opt_Filename(Root, "JPG_FILE_NAME", "");
    fQuality = Read_Opt_Int(Root, "JPG_QUALITY", 0);
    fPixelFormat = Enum_Of(Read_Opt_Int(Root, "BMP_PIXEL_FORMAT", pf24bit), pfCustom + 1, pf24bit);
}

bool TJpgExporter::ExportGraphic(const QImage& DIB)
{
    if (!Check_Output_Folder(fFileName, "JPEG"))
        return false;
    return Save_Reporting("Warning: Unable to save JPEG file ", fFileName, [&] {
        return Save_Dib_To_File(fFileName, DIB, fQuality, ifTrueColor, tcNone, ifTrueColor, fPixelFormat);
    });
}

TPngExporter::TPngExporter(const std::string& Root, const std::string& Filename)
{
    if (Root.empty()) {
        fFilename = Filename;
        return;
    }
    fFilename = Read_Opt_Filename(Root, "PNG_FILE_NAME", "");
    fSaveProgressive = Read_Opt_Bool(Root, "PNG_PROGRESSIVE", false);
    fTransparent = Read_Opt_Bool(Root, "PNG_TRANSPARENT", false);
    fTransparentColor = Read_Opt_Color(Root, "PNG_TRANSPARENT_COLOR", 0);
    fChangeBackgroundColor = Read_Opt_Bool(Root, "PNG_CHANGE_BACKGROUND", false);
    fBackgroundColor = Read_Opt_Color(Root, "PNG_BACKGROUND_COLOR", 0);
    fCompression = Enum_Of(Read_Opt_Int(Root, "PNG_COMPRESSION", 0), pcHigh + 1, pcLow);
}

bool TPngExporter::ExportGraphic(const QImage& DIB)
{
    if (!Check_Output_Folder(fFilename, "PNG"))
        return false;
    return Save_Reporting("Warning: Unable to save PNG file ", fFilename, [&] {
        return Save_Dib_As_Png(DIB, fFilename, fCompression, fSaveProgressive, fTransparent, fTransparentColor,
                               fChangeBackgroundColor, fBackgroundColor);
    });
}

TTiffCompression Tif_Compression_Of_Choice(int Index)
{
    switch (Index) {
    case 0: return tcGroup3_1d;
    case 1: return tcGroup4;
    case 3: return tcPackbits;
    case 4: return tcLZW;
    default: return tcNone;
    }
}

TTifExporter::TTifExporter(const std::string& Root, const std::string& Filename)
{
    if (Root.empty()) {
        fFilename = Filename;
        return;
    }
    fFilename = Read_Opt_Filename(Root, "TIF_FILE_NAME", "");
    // A missing key reads as choice 0, which is Group 3. The Group 3 and Group 4 codings are for
    // two-level images, which agrees with the black and white default of the next line.
    fCompression = Tif_Compression_Of_Choice(Read_Opt_Int(Root, "TIF_COMPRESSION", 0));
    fPixelFormat = Enum_Of(Read_Opt_Int(Root, "TIF_PIXEL_FORMAT", ifBlackWhite), ifTrueColor + 1, ifBlackWhite);
    fResolution = Read_Opt_Int(Root, "RESOLUTION", 0);
}

bool TTifExporter::ExportGraphic(const QImage& DIB)
{
    if (!Check_Output_Folder(fFilename, "TIFF"))
        return false;
    return Save_Reporting("Warning: Unable to save TIFF file ", fFilename,
                          [&] { return Save_Dib_As_Tiff(DIB, fFilename, fCompression, fPixelFormat, fResolution); });
}

// The name is the sole option here, so the choice between section and argument fits in the
// initialiser.
TPdfExporter::TPdfExporter(const std::string& Root, const std::string& Filename)
    : fFilename(Root.empty() ? Filename : Read_Opt_Filename(Root, "PDF_FILE_NAME", ""))
{
}

bool TPdfExporter::ExportGraphic(const QImage& DIB)
{
    if (!Check_Output_Folder(fFilename, "PDF"))
        return false;
    return Save_Reporting("Warning: Unable to save PDF file ", fFilename,
                          [&] { return Save_Dib_As_Pdf(DIB, fFilename); });
}

// The codes are the ones each class returns from GetImageType, so both places must change
// together. Export_Diagram_Raster accepts the null result for an unknown code and returns false
// without a message.
TRaster_Exporter_Ref Create_Raster_Exporter(int ImageType, const std::string& Root, const std::string& Filename)
{
    switch (ImageType) {
    case 1: return std::make_shared<TBmpExporter>(Root, Filename);
    case 4: return std::make_shared<TJpgExporter>(Root, Filename);
    case 6: return std::make_shared<TPngExporter>(Root, Filename);
    case 8: return std::make_shared<TTifExporter>(Root, Filename);
    case 10: return std::make_shared<TPdfExporter>(Root, Filename);
    default: return nullptr;
    }
}

bool Check_Output_Folder(const std::string& FileName, const std::string& KindWord)
{
    const std::string folder = Extract_File_Path(FileName);
    // A bare file name has no folder to test and passes.
    if (folder.empty() || Directory_Exists(folder))
        return true;
    Zb_Message("Warning: Unable to save " + KindWord + " file because the output folder does not exist: " + FileName);
    return false;
}

// ================================================================== sizing

namespace {
std::optional<TScreen_Metrics> Screen_Override;
}  // namespace

std::optional<TScreen_Metrics> Override_Screen_Metrics(std::optional<TScreen_Metrics> Metrics)
{
    // After the swap the parameter holds the previous override. Passing the returned value back in
    // later restores the earlier state, including none at all.
    std::swap(Screen_Override, Metrics);
    return Metrics;
}

TScreen_Metrics Screen_Metrics()
{
    if (Screen_Override) return *Screen_Override;
    TScreen_Metrics m;
    // Asking for a screen needs a GUI application. With no application object, or a console-only
    // one, the cast gives null and the default metrics are used.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        if (const QScreen* s = QGuiApplication::primaryScreen()) {
            // Qt gives the size in device-independent pixels; the ratio turns it into physical
            // ones. A screen of 1280 x 720 with ratio 1.5 counts as 1920 x 1080.
            const QSize px = s->size() * s->devicePixelRatio();
            const int dpi = static_cast<int>(std::lround(s->logicalDotsPerInch()));
            // All three values are taken together or not at all, so real sizes are never mixed
            // with the default density and the division by Dpi stays valid.
            if (px.width() > 0 && px.height() > 0 && dpi > 0)
                m = {px.width(), px.height(), dpi};
        }
    return m;
}

double Screen_Fit_Factor(double Width, double Height)
{
    if (!Positive(Width) || !Positive(Height))
        return 0;
    const TScreen_Metrics m = Screen_Metrics();
    // A screen smaller than an inch counts as one inch.
    const int w = std::max(1, m.Width / m.Dpi), h = std::max(1, m.Height / m.Dpi);
    // The default screen has 1920 / 96 = 20 and 1080 / 96 = 11 whole inches. Extents of 2000 x 880
    // give 100 and 80, so the result is 80.
    return std::min(Width / w, Height / h);
}

// For extents 2000 x 880 at scale 80 and a start of 72, the widths are 1800 at 72, 1975 at 79,
// 2175 at 87 and 2400 at 96. The search stops there with 96, 2400 columns and 1056 rows.
int Fit_Raster_Dpi(double Width, double Height, double X_Scale, double Y_Scale, int StartResolution, int& Columns,
                   int& Rows)
{
    Columns = Rows = 0;
    if (!Positive(Width) || !Positive(Height)) {
        Refuse_Sizing(Width, Height, "the extents are empty");
        return 0;
    }
    if (!Positive(X_Scale) || !Positive(Y_Scale) || StartResolution < 1) {
        Refuse_Sizing(Width, Height, "the scale or resolution is not above zero");
        return 0;
    }
    int e = StartResolution;
    // The band is twice as wide as a step, so the search passes through it within a few
    // hundred steps from any start; more means the extents cannot be drawn in the band.
    for (int step = 0; step < 2000; ++step) {
        // Kept as doubles until the range tests have passed, because a huge extent or tiny scale
        // could give a count that does not fit an int.
        const double cols = Round_Even(Width * e / X_Scale);
        const double rows = Round_Even(Height * e / Y_Scale);
        if (cols >= 2400 && cols <= 4800) {
            // Once the width is in the band, a height with no rows or too many for an int ends the
            // search with the refusal below.
            if (rows < 1 || rows > std::numeric_limits<int>::max()) break;
            Columns = static_cast<int>(cols);
            Rows = static_cast<int>(rows);
            return e;
        }
        int next = static_cast<int>(Round_Even(e * (cols < 2400 ? 1.1 : 0.9)));
        // At 4 dots or fewer a tenth rounds away: move by one dot.
        if (next == e) next = cols < 2400 ? e + 1 : e - 1;
        // Reaching 0 means the image is too wide even at one dot per inch; passing the upper limit
        // means it stays too narrow.
        if (next < 1 || next > Max_Resolution) break;
        e = next;
    }
    Refuse_Sizing(Width, Height, "no resolution gives an image 2400 to 4800 pixels wide");
    return 0;
}

// Works in two steps: it finds the resolution e that suits the screen-fit scale, then changes the
// scale so that the requested Resolution gives the same pixel count.
bool Fit_Raster_Scale(double Width, double Height, double VertExag, int Resolution, double& X_Scale, double& Y_Scale,
                      int& Columns, int& Rows)
{
    X_Scale = Y_Scale = 0;
    Columns = Rows = 0;
    if (!Positive(VertExag)) {
        Refuse_Sizing(Width, Height, "the vertical exaggeration is not above zero");
        return false;
    }
    // Unusable extents give 0 here and are not tested separately; Fit_Raster_Dpi refuses them and
    // gives the warning.
    X_Scale = Screen_Fit_Factor(Width, Height);
    Y_Scale = X_Scale / VertExag;
    const int e = Fit_Raster_Dpi(Width, Height, X_Scale, Y_Scale, Resolution, Columns, Rows);
    if (e == 0) {
        X_Scale = Y_Scale = 0;
        return false;
    }
    // Multiplying scale and resolution by the same ratio leaves the pixel count alone. With scale
    // 80, e = 96 and Resolution 72 the new scale is 60, and 2000 x 72 / 60 is still 2400 columns.
    // Y_Scale must be worked out again afterwards from the new X_Scale.
    X_Scale = X_Scale * Resolution / e;
    Y_Scale = X_Scale / VertExag;
    return true;
}

// ================================================================== drawing

Rectangle_Type Raster_View(const Rectangle_Type& Extents, double Border_Percent)
{
    const double f = Border_Percent / 100;
    // The absolute value makes a negative percentage grow the view like a positive one. A border
    // of 5 on extents 200 x 100 adds 10 at the left and right and 5 at the top and bottom.
    const double dx = std::fabs((Extents.X_Max - Extents.X_Min) * f);
    const double dy = std::fabs((Extents.Y_Max - Extents.Y_Min) * f);
    return New_Rectangle(Extents.X_Min - dx, Extents.Y_Min - dy, Extents.X_Max + dx, Extents.Y_Max + dy);
}

QImage Rasterize_Diagram(Zb2D_Object& Document, IRasterExporter* Exporter, const TRaster_Job& Job)
{
    bool transparent = false;
    TColor key = 0xFFFFFF;
    // The cast gives null for other exporters and for no exporter at all, which leaves the
    // background white.
    if (auto* png = dynamic_cast<IPngRasterExporter*>(Exporter)) {
        transparent = png->GetTransparencyOn();
        key = png->GetTransparencyColor();
    }
    // The surface works at a logical 96 dots per inch: one inch of output covers Resolution
    // pixels.
    if (!Positive(Job.X_Scale) || !Positive(Job.Y_Scale) || Job.Resolution < 1) {
        Zb_Message("Error: The diagram cannot be drawn at a scale or resolution that is not above zero.");
        return QImage();
    }
    // Converts the scale to the surface's 96 dots. With X_Scale 100 and Resolution 300 it becomes
    // 32, and 32 / 96 equals 100 / 300, the same world distance per pixel.
    const double xs = Job.X_Scale * 96 / Job.Resolution;
    const double ys = Job.Y_Scale * 96 / Job.Resolution;
    const double f = Job.Border_Percent / 100;
    // Grows the pixels in the same proportion as Raster_View grows the world rectangle, so a
    // border does not change the scale. With a border of 5, 2400 columns become 2640.
    const double cols = Round_Even(Job.Columns + std::fabs(Job.Columns * f) * 2);
    const double rows = Round_Even(Job.Rows + std::fabs(Job.Rows * f) * 2);
    QImage img;
    // The limits are tested on the doubles before the casts. A NaN fails the comparisons and
    // leaves the image null, as does a failed allocation, so the one test below covers these
    // cases.
    if (cols >= 1 && rows >= 1 && cols <= 100000 && rows <= 100000)
        img = QImage(static_cast<int>(cols), static_cast<int>(rows), QImage::Format_ARGB32_Premultiplied);
    if (img.isNull()) {
        Zb_Message("Error: An image of " + Number_Text(cols) + " x " + Number_Text(rows) +
                   " pixels could not be made.");
        return img;
    }
    // An inch is 0.0254 metres, so 300 dots per inch are stored as 11811 dots per metre.
    const int dpm = static_cast<int>(std::lround(Job.Resolution / 0.0254));
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    const int fill = transparent ? ColorRef_To_RGB(key) : 0xFFFFFF;
    img.fill(QColor((fill >> 16) & 0xFF, (fill >> 8) & 0xFF, fill & 0xFF));

    const Rectangle_Type view = Raster_View(Job.Extents, Job.Border_Percent);
    {
        // The canvas and the surface live in this inner block so that painting on the image has
        // ended before it is converted below.
        TPainterCanvas canvas(&img);
        TVNSurface surface(&canvas);
        // Our surface counts the page in whole pixels (its mapping keeps the last column and
        // row inside), so the page is the image's own size.
        surface.PageHeight = img.height();
        surface.PageWidth = img.width();
        surface.SetX_Scale(xs);
        surface.SetY_Scale(ys);
        surface.HDpi = surface.VDpi = 96;
        surface.OutDpi = surface.RealDpi = Job.Resolution;
        surface.LandScape = view.X_Max - view.X_Min > view.Y_Max - view.Y_Min;
        surface.VertExag = Job.VertExag;
        surface.LineWidthAdj = Job.Line_Width_Adj;
        surface.ScalePatternLineWidth = Job.Scale_Pattern_Line_Width;
        surface.CurrView = view;
        surface.Direct_Image = &img;
        // With dynamic scaling the scalers are passed on unchanged. Otherwise they grow with the
        // resolution: 0.5 stays 0.5 at 144 and becomes 1 at 288.
        if (Job.Dynamic_Pattern_Scaling) {
            Document.Header().Manual_Pattern_Scaling = false;
            surface.Horz_Pattern_Scaler = Job.Horz_Pattern_Scaler;
            surface.Vert_Pattern_Scaler = Job.Vert_Pattern_Scaler;
        } else {
            Document.Header().Manual_Pattern_Scaling = true;
            surface.Horz_Pattern_Scaler = Job.Horz_Pattern_Scaler * Job.Resolution / 144;
            surface.Vert_Pattern_Scaler = Job.Vert_Pattern_Scaler * Job.Resolution / 144;
        }
        // Declared after the surface, so it is destroyed first: the document gets its own surface
        // back before the temporary one goes, and is not left with a dangling pointer.
        TSurface_Swap swap{Document, Document.VNSurface};
        Document.VNSurface = &surface;
        Document.DrawObjects(true);
        canvas.Finish();
    }
    // This format has no alpha channel, so exporters receive opaque pixels. PNG transparency
    // therefore depends on the key colour used as the fill.
    return img.convertToFormat(QImage::Format_RGB32);
}

bool Export_Diagram_Raster(Zb2D_Object& Document, const TRaster_Exporter_Ref& Exporter, const TRaster_Job& Job,
                           bool World_File, bool Append_W)
{
    if (!Exporter)
        return false;
    // Holds a reference of its own, so the exporter stays alive if the caller's pointer is reset
    // while the document is drawn.
    const TRaster_Exporter_Ref hold = Exporter;
    const QImage img = Rasterize_Diagram(Document, hold.get(), Job);
    if (img.isNull())
        return false;
    if (!hold->ExportGraphic(img))
        return false;
    // Reached after the image has been written. If the world file fails, the result is false
    // although the new image is already in place.
    if (World_File) {
        std::string world;
        // Image size and view both include the border and must match. Extents 200 wide in 2400
        // columns with a border of 5 become 220 in 2640, which is 12 pixels per unit either way.
        if (!Write_World_File_For_Extent(world, hold->GetFileName(), Append_W, img.width(), img.height(),
                                         Raster_View(Job.Extents, Job.Border_Percent))) {
            Zb_Message("Error: The world file [" + Extract_File_Name(world) + "] could not be saved.");
            return false;
        }
    }
    return true;
}
