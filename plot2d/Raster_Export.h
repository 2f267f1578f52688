#pragma once
// Raster images of 2D documents: the exporters that write a finished image as BMP, JPEG, PNG,
// TIFF or PDF, the rasteriser that draws a document into a new true-colour image at a given
// resolution (optionally with a world file beside the written file), and the sizing functions
// that choose a scale and resolution so that the image comes out 2400 to 4800 pixels wide.
//
// Exporters are shared objects held through IRasterExporter; each keeps its file name and the
// options of its format, read once when it is made: from a settings section (BMP_FILE_NAME,
// BMP_PIXEL_FORMAT; JPG_FILE_NAME, JPG_QUALITY; PNG_FILE_NAME, PNG_PROGRESSIVE, PNG_TRANSPARENT,
// PNG_TRANSPARENT_COLOR, PNG_CHANGE_BACKGROUND, PNG_BACKGROUND_COLOR, PNG_COMPRESSION;
// TIF_FILE_NAME, TIF_COMPRESSION (a choice index: 0 CCITT G3 1-D, 1 G4, 2 none, 3 PackBits,
// 4 LZW; others none), TIF_PIXEL_FORMAT, RESOLUTION; PDF_FILE_NAME), or fixed values without a
// section. Every file goes through the image savers and so through the atomic-replace helper: a
// failed export keeps the old file.
//
// The sizing refuses extents and scales that are not finite and above zero, and a search that
// cannot reach the band, with a warning; an image is never made from them. Main thread only.

#include "core/Raster_Types.h"
#include "core/TypeDefs.h"

#include <QImage>

#include <memory>
#include <optional>
#include <string>

class Zb2D_Object;

// Writes a finished image to its file.
class IRasterExporter {
public:
    virtual ~IRasterExporter() = default;
    // 1 BMP, 4 JPEG, 6 PNG, 8 TIFF, 10 PDF.
    virtual int GetImageType() const = 0;
    virtual std::string GetFileName() const = 0;
    virtual void SetFileName(const std::string& Value) = 0;
    // False (nothing written) when the file's folder is missing or the saver fails; both are
    // reported as warnings.
    virtual bool ExportGraphic(const QImage& DIB) = 0;
};

// The PNG exporter's transparency, which the rasteriser asks for.
class IPngRasterExporter : public IRasterExporter {
public:
    virtual bool GetTransparencyOn() const = 0;
    virtual void SetTransparencyOn(bool Value) = 0;
    virtual TColor GetTransparencyColor() const = 0;
    virtual void SetTransparencyColor(TColor Value) = 0;
};

using TRaster_Exporter_Ref = std::shared_ptr<IRasterExporter>;

class TBmpExporter : public IRasterExporter {
public:
    TBmpExporter(const std::string& Root, const std::string& Filename);
    int GetImageType() const override { return 1; }
    std::string GetFileName() const override { return fFileName; }
    void SetFileName(const std::string& Value) override { fFileName = Value; }
    bool ExportGraphic(const QImage& DIB) override;

    std::string fFileName;
    TPixelFormat fPixelFormat = pf32bit;
};

class TJpgExporter : public IRasterExporter {
public:
    TJpgExporter(const std::string& Root, const std::string& Filename);
    int GetImageType() const override { return 4; }
    std::string GetFileName() const override { return fFileName; }
    void SetFileName(const std::string& Value) override { fFileName = Value; }
    // The image saver picks the format by the file's extension.
    bool ExportGraphic(const QImage& DIB) override;

    std::string fFileName;
    TPixelFormat fPixelFormat = pf32bit;
    int fQuality = 100;
};

class TPngExporter : public IPngRasterExporter {
public:
    TPngExporter(const std::string& Root, const std::string& Filename);
    int GetImageType() const override { return 6; }
    std::string GetFileName() const override { return fFilename; }
    void SetFileName(const std::string& Value) override { fFilename = Value; }
    bool ExportGraphic(const QImage& DIB) override;
    bool GetTransparencyOn() const override { return fTransparent; }
    void SetTransparencyOn(bool Value) override { fTransparent = Value; }
    TColor GetTransparencyColor() const override { return fTransparentColor; }
    void SetTransparencyColor(TColor Value) override { fTransparentColor = Value; }

    std::string fFilename;
    TPngCompressionLevel fCompression = pcHigh;
    bool fSaveProgressive = false;
    bool fTransparent = false;
    TColor fTransparentColor = 0xFFFFFF;
    bool fChangeBackgroundColor = false;
    TColor fBackgroundColor = 0x808080;
};

class TTifExporter : public IRasterExporter {
public:
    TTifExporter(const std::string& Root, const std::string& Filename);
    int GetImageType() const override { return 8; }
    std::string GetFileName() const override { return fFilename; }
    void SetFileName(const std::string& Value) override { fFilename = Value; }
    bool ExportGraphic(const QImage& DIB) override;

    std::string fFilename;
    TTiffCompression fCompression = tcNone;
    TImageFormat fPixelFormat = ifTrueColor;
    int fResolution = 300;
};

class TPdfExporter : public IRasterExporter {
public:
    TPdfExporter(const std::string& Root, const std::string& Filename);
    int GetImageType() const override { return 10; }
    std::string GetFileName() const override { return fFilename; }
    void SetFileName(const std::string& Value) override { fFilename = Value; }
    bool ExportGraphic(const QImage& DIB) override;

    std::string fFilename;
};

// The TIFF compression of a TIF_COMPRESSION choice index.
TTiffCompression Tif_Compression_Of_Choice(int Index);

// An exporter for code 1, 4, 6, 8 or 10 made with (Root, Filename); none for any other code.
TRaster_Exporter_Ref Create_Raster_Exporter(int ImageType, const std::string& Root, const std::string& Filename);

// True when the name has no folder part or its folder exists; otherwise the warning "Warning:
// Unable to save <kind> file because the output folder does not exist: <name>". The folder is
// never created.
bool Check_Output_Folder(const std::string& FileName, const std::string& KindWord);

// ---- sizing

// The screen the sizing fits to: its size in pixels and its pixels per inch (1920 x 1080 at 96
// without a screen).
struct TScreen_Metrics {
    int Width = 1920, Height = 1080, Dpi = 96;
};
TScreen_Metrics Screen_Metrics();
// A fixed screen in place of the real one, for runs that must size alike everywhere; nullopt
// goes back to the real screen. Answers the override it replaced.
std::optional<TScreen_Metrics> Override_Screen_Metrics(std::optional<TScreen_Metrics> Metrics);

// World units per inch at which the extents fit the screen: the smaller of width and height
// each divided by the screen's whole inches that way. 0 for extents that are not finite and
// above zero.
double Screen_Fit_Factor(double Width, double Height);

// The resolution from StartResolution on (times 1.1 while the image is narrower than 2400
// pixels, times 0.9 while it is wider than 4800, each rounded half to even, and by one dot at
// least) at which Columns = Round(Width x e / X_Scale) lies in 2400..4800; Rows =
// Round(Height x e / Y_Scale). 0 with a warning for sizes, scales or a start that are not
// finite and above zero, or when the band cannot be reached; the outputs are then 0.
int Fit_Raster_Dpi(double Width, double Height, double X_Scale, double Y_Scale, int StartResolution, int& Columns,
                   int& Rows);
// The same search under the name the command executor uses.
inline int Fit_Export_Resolution(double Width, double Height, double Scale, double VScale, int StartResolution,
                                 int& Columns, int& Rows)
{
    return Fit_Raster_Dpi(Width, Height, Scale, VScale, StartResolution, Columns, Rows);
}
// Scales that, drawn at Resolution, make the extents fill an image 2400 to 4800 pixels wide,
// and that image's size. False (with the sizing's warning) when none can be found.
bool Fit_Raster_Scale(double Width, double Height, double VertExag, int Resolution, double& X_Scale, double& Y_Scale,
                      int& Columns, int& Rows);

// ---- drawing

// What the rasteriser draws: the document's Extents at X_Scale and Y_Scale world units per inch
// of output, Resolution pixels per inch, into Columns x Rows pixels grown by Border_Percent of
// themselves on every side (the view grows alike).
struct TRaster_Job {
    int Columns = 0, Rows = 0;
    double X_Scale = 100, Y_Scale = 100;
    int Resolution = 96;
    Rectangle_Type Extents{};
    double VertExag = 1;
    bool Dynamic_Pattern_Scaling = false;
    double Horz_Pattern_Scaler = 0, Vert_Pattern_Scaler = 0;
    double Border_Percent = 0;
    int Line_Width_Adj = 0;
    bool Scale_Pattern_Line_Width = false;
};

// The extents grown by Border_Percent of their width left and right and of their height below
// and above: the world rectangle the pixels of the image cover.
Rectangle_Type Raster_View(const Rectangle_Type& Extents, double Border_Percent);

// Draws the document into a new image (white, or the PNG exporter's key colour when its
// transparency is on). The document's own surface is put back and the message window's gauge
// hidden also when drawing raises; the header's Manual_Pattern_Scaling keeps what the pattern
// scaling set. A null image (reported) when no image of that size can be made.
QImage Rasterize_Diagram(Zb2D_Object& Document, IRasterExporter* Exporter, const TRaster_Job& Job);

// Rasterises, exports and, with World_File, writes the world file of the exporter's file for
// the rendered view. True when the image (and the world file asked for) was written.
bool Export_Diagram_Raster(Zb2D_Object& Document, const TRaster_Exporter_Ref& Exporter, const TRaster_Job& Job,
                           bool World_File, bool Append_W);
