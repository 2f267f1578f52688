#pragma once
// What items draw on. TCanvas is the pen-and-brush canvas of the platform; TPainterCanvas is its
// QPainter implementation over any paint device (an image, a PDF or SVG writer, a widget).
// TVNBaseSurface is the abstract drawing target in diagram (world) coordinates: every item draws
// through its operations, and the surface decides what a call becomes. TVNSurface maps world
// coordinates to device pixels and draws on a canvas; exporting surfaces derive from it and turn
// the same calls into records of their own.
//
// Angles of texts are compass azimuths of the reading direction (90 reads left to right);
// horizontal alignment 0 starts, 1 centres, 2 ends the text at its origin; vertical alignment 0
// hangs it below the origin (top of the characters there), 1 centres it between the top of the
// characters and the baseline, 2 stands it on the origin. "%%^" and "%%v" mark the next
// character as superscript or subscript. Main thread only.

#include "core/IdValueList.h"
#include "core/Int_Rect.h"
#include "core/Mask_Object.h"
#include "core/TypeDefs.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QPainter;
class QPaintDevice;
class TSymbolFile;
struct symbol_type;
class TZbHeader7;

enum TPenMode : std::uint8_t { pmCopy, pmNotXor };
enum TBrushStyle : std::uint8_t { bsSolid, bsClear };

struct TPen {
    TColor Color = 0;
    std::int32_t Width = 1;
    TPenStyle Style = psSolid;
    TPenMode Mode = pmCopy;
};

struct TBrush {
    TColor Color = 0xFFFFFF;
    TBrushStyle Style = bsSolid;
};

// Font styles as a set of bits.
using TFontStyles = std::uint8_t;
inline constexpr TFontStyles fsBold = 1;
inline constexpr TFontStyles fsItalic = 2;
inline constexpr TFontStyles fsUnderline = 4;
inline constexpr TFontStyles fsStrikeOut = 8;

// Shapes take the pen and brush as they are when drawn. Rectangles and ellipses span
// Left..Right and Top..Bottom in pixels.
class TCanvas {
public:
    virtual ~TCanvas() = default;
    virtual void Rectangle(int Left, int Top, int Right, int Bottom) = 0;
    virtual void Ellipse(int Left, int Top, int Right, int Bottom) = 0;
    virtual void MoveTo(int X, int Y) = 0;
    virtual void LineTo(int X, int Y) = 0;
    // The painter of a canvas that paints with one; null for canvases that only record.
    virtual QPainter* Painter() { return nullptr; }
    // Resolution and size of the device; a canvas without a device answers 96 dpi and 0 x 0.
    virtual int PixelsPerInchX() const { return 96; }
    virtual int PixelsPerInchY() const { return 96; }
    virtual int PixelWidth() const { return 0; }
    virtual int PixelHeight() const { return 0; }

    TPen Pen;
    TBrush Brush;
};

inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clBlack = 0;

// A canvas painting on a device with its own painter, open from construction to destruction.
// Not-xor rubber bands need a raster device (an image or a widget); elsewhere they draw plainly.
class TPainterCanvas : public TCanvas {
public:
    explicit TPainterCanvas(QPaintDevice* Device);
    ~TPainterCanvas() override;
    TPainterCanvas(const TPainterCanvas&) = delete;
    TPainterCanvas& operator=(const TPainterCanvas&) = delete;

    void Rectangle(int Left, int Top, int Right, int Bottom) override;
    void Ellipse(int Left, int Top, int Right, int Bottom) override;
    void MoveTo(int X, int Y) override;
    void LineTo(int X, int Y) override;
    QPainter* Painter() override { return fPainter.get(); }
    int PixelsPerInchX() const override;
    int PixelsPerInchY() const override;
    int PixelWidth() const override;
    int PixelHeight() const override;
    // Ends painting (a PDF or SVG writer finishes its file here); the canvas then draws nothing.
    void Finish();

private:
    void Apply_Pen_And_Brush();
    QPaintDevice* fDevice;
    std::unique_ptr<QPainter> fPainter;
    TPoint fPos;
};

// A 32-bit image with its canvas: the stand-by targets of surfaces and documents.
class TBitmap {
public:
    TBitmap(int Width, int Height);
    ~TBitmap();
    QImage& Image() { return fImage; }
    TCanvas& Canvas() { return *fCanvas; }

private:
    QImage fImage;
    std::unique_ptr<TPainterCanvas> fCanvas;
};

using TDevicePoints = std::vector<TPoint>;

// The surface font: what text items take their default font name from.
struct TSurfaceFont {
    std::string Name = "Arial";
    TFontStyles Style = 0;
};

class TVNBaseSurface {
public:
    // Opens the symbol library (SYS SYMBOL_TABLE), makes the 8 x 8 stand-by bitmap and reads the
    // surface font name (PROJECT 2D_FONT_NAME, "Arial") and the antialiasing choice (SYS ANTI_ALIAS).
    TVNBaseSurface();
    virtual ~TVNBaseSurface();
    TVNBaseSurface(const TVNBaseSurface&) = delete;
    TVNBaseSurface& operator=(const TVNBaseSurface&) = delete;

    // ---- the drawing operations, in slot order ----
    // Diagram coordinate to device pixel.
    virtual std::int32_t x_local(double x) const = 0;
    virtual std::int32_t y_local(double y) const = 0;
    virtual void Plot_Circle(std::int64_t Alayer, const xy_type& origin, double radius, bool filled, TColor fill,
                             bool border, const LType& border_style) = 0;
    // One slot-16 triangle per entry, leaving out triangles of TranspColor (unless -1).
    virtual void Plot_ColorCon_Triangles(std::int64_t Alayer, const TColorTriangles& Triangles, std::uint8_t Opacity,
                                         TColor TranspColor, const Rectangle_Type& r);
    // The same, the triangles given in chunks so that they need not all be held: Produce(Hand)
    // calls Hand(first, count) for every chunk in order, and may be asked more than once (a
    // surface drawing in tiles asks once a tile) for the same chunks. By default the chunks are
    // gathered into one list for Plot_ColorCon_Triangles.
    using TColorCon_Emit = std::function<void(const TTriangle* First, std::size_t Count)>;
    using TColorCon_Producer = std::function<void(const TColorCon_Emit& Hand)>;
    virtual void Plot_ColorCon_Chunks(std::int64_t Alayer, const TColorCon_Producer& Produce, std::uint8_t Opacity,
                                      TColor TranspColor, const Rectangle_Type& r);
    // Open polyline of the first Count vertices.
    virtual void Plot_Line(std::int64_t Alayer, std::uint32_t Count, const TXYArray& Vertices,
                           const LType& LineStyle, double z) = 0;
    virtual void Plot_Line(std::int64_t Alayer, const xy_type& XY1, const xy_type& XY2, const LType& LineStyle) = 0;
    // Closed outline.
    virtual void Plot_Polygon(std::int64_t Alayer, std::int32_t Count, const TXYArray& Vertices,
                              const LType& LineStyle) = 0;
    virtual void Plot_Colorfill(std::int64_t Alayer, std::uint32_t Count, const TXYArray& Vertices, TColor fill,
                                std::int32_t opacity) = 0;
    // The header supplies the document's extent and pattern-scaling switches, Bounds the item's.
    virtual void Plot_Patternfill(std::int64_t Alayer, std::uint32_t Count, const TZbHeader7& Header,
                                  const TXYArray& Vertices, const Pattern_Rec& pattern_style,
                                  const Rectangle_Type& Bounds) = 0;
    // The image into the rectangle of the first two vertices.
    virtual void Plot_Raster(std::int64_t Alayer, const TXYArray& Vertices, const QImage& raster, bool Stretch,
                             std::uint8_t Opacity, TColor TranspColor) = 0;
    virtual void Plot_Raster_Symbol(std::int64_t Alayer, std::int32_t Symbol, double Radius,
                                    const TXYArray& Vertices) = 0;
    // The axis-parallel rectangle of p1 and p2 as a five-point line.
    virtual void Plot_Rectangle(std::int64_t Alayer, const xy_type& p1, const xy_type& p2, const LType& LineStyle);
    // The same filled (opacity 100), then outlined.
    virtual void Plot_Rectangle(std::int64_t Alayer, const xy_type& p1, const xy_type& p2, const LType& LineStyle,
                                TColor FillColor);
    // Vector symbol; angle is a counter-clockwise rotation (0 upright).
    virtual void Plot_Symbol(std::int64_t Alayer, const xy_type& Origin, const LType& LineStyle, std::int32_t Index,
                             double HorzSize, double VertSize, double angle) = 0;
    // Draws a text of character height size (world units) and answers its extent.
    virtual Rectangle_Type Plot_Text(std::int64_t Alayer, const std::string& text, const std::string& FontName,
                                     TFontStyles FontStyle, const xy_type& origin, std::int32_t horz_align,
                                     std::int32_t vert_align, TColor color, double size, std::int32_t angle,
                                     bool opaque, TColor background, bool HaloMode, TColor HaloColor) = 0;
    virtual void Plot_Triangle(std::int64_t Alayer, const TXYArray& Vertices, std::uint8_t opacity, TColor color) = 0;
    virtual void Plot_Triangle(std::int64_t Alayer, const xy_type& p1, const xy_type& p2, const xy_type& p3,
                               std::uint8_t opacity, TColor color, double z) = 0;
    // The four corners of the rectangle of p1 and p2 to slot 18.
    virtual void Plot_Quad(std::int64_t Alayer, const xy_type& p1, const xy_type& p2, std::uint8_t opacity,
                           TColor color);
    virtual void Plot_Quad(std::int64_t Alayer, const TXYArray& Vertices, std::uint8_t opacity, TColor color) = 0;

    // ---- what the document and items ask of a surface ----
    // The vertical exaggeration the document is drawn with.
    virtual double Vert_Exag() const { return 1.0; }
    // The DXF export surface answers true (the scale bar does not draw itself through it).
    virtual bool Is_Dxf_Surface() const { return false; }

    // ---- shared services ----
    void UpdatePatterns() {}
    // Device points of the first Count vertices, dropping a point equal to the last one kept;
    // Count becomes the number of points answered. Count must be at least 1.
    TDevicePoints GlobalToLocal(const TXYArray& Vertices, std::uint32_t& Count) const;
    // Moving average of three, SmoothingFactor passes; ends stay unless Polygon.
    static TXYArray SmoothPolyline(std::int32_t PtCount, const TXYArray& XY, std::int32_t SmoothingFactor,
                                   bool Polygon);
    // Cuts segments longer than the polyline's length / Divisor into pieces of that step.
    static TXYArray ResamplePolyline(const TXYArray& XY, double Divisor);
    static double PolyLineLength(const TXYArray& XY);
    // Marks along XY between vertex indices Start and Stop; a masked symbol is retried at the
    // next vertex. Mask may be null.
    void Plot_Appendages(std::int64_t Alayer, const TXYArray& XY, std::int32_t Start, std::int32_t Stop,
                         const LType& line_type, TPLAppendage AppType, double AppSize, double AppSpacing,
                         std::int32_t AppSymbol, TColor AppSymbol_Color, Mask_Object_Type* Mask);

    TSymbolFile* SymF() const { return fSymF.get(); }
    // Sym becomes the symbol of that index from the open symbol file, or an empty symbol when there
    // is no file or the index does not load. Each index is read once per surface and picture.
    void Load_Symbol(std::int32_t Index, symbol_type& Sym) const;
    // Symbols are read again from the file on their next use.
    void Forget_Symbols() const;
    TBitmap& Bmp() { return *fBmp; }
    TSurfaceFont Font;
    // Set by exporters to GIS formats: lines are not broken under their captions.
    bool GISPlot = false;
    // 0 plain, 1 antialiased, 2 ClearType, others ClearType natural (SYS ANTI_ALIAS).
    std::int32_t FontQuality = 1;

private:
    std::unique_ptr<TSymbolFile> fSymF;
    struct TSymbol_Cache;
    mutable std::unique_ptr<TSymbol_Cache> fSymbols;
    std::unique_ptr<TBitmap> fBmp;
};

class TVNSurface : public TVNBaseSurface {
public:
    // Draws on Canvas (may be null: nothing is painted, the mapping still works).
    explicit TVNSurface(TCanvas* Canvas);

    TCanvas* GetCanvas() const { return FCanvas; }
    // Takes the canvas's resolution and size.
    void SetCanvas(TCanvas* Value);
    // The 8 x 8 stand-by canvas while items are measured; back to the creation canvas.
    void SwapInDummyDC();
    void SwapOutDummyDC();
    // A red dot of radius 5 with two yellow strokes at the device point.
    void DrawSnapPoint(const TPoint& xy);

    double X_Scale() const { return fX_Scale; }
    void SetX_Scale(double v) { fX_Scale = v; }
    double Y_Scale() const { return fY_Scale; }
    void SetY_Scale(double v) { fY_Scale = v; }

    std::int32_t x_local(double x) const override;
    std::int32_t y_local(double y) const override;
    // Rounded and kept inside the page (the triangle fill's mapping); inline, since band fills
    // map every corner of their triangles.
    TPoint Clamped_Local(const xy_type& p) const;
    // A line-style width (screen pixels) at the output resolution.
    std::int32_t Scaled_Pen_Width(std::int32_t w) const;

    void Plot_Circle(std::int64_t Alayer, const xy_type& origin, double radius, bool filled, TColor fill, bool border,
                     const LType& border_style) override;
    void Plot_ColorCon_Triangles(std::int64_t Alayer, const TColorTriangles& Triangles, std::uint8_t Opacity,
                                 TColor TranspColor, const Rectangle_Type& r) override;
    // Drawn as they come: one at a time when opaque, else tile by tile onto a transparent image.
    void Plot_ColorCon_Chunks(std::int64_t Alayer, const TColorCon_Producer& Produce, std::uint8_t Opacity,
                              TColor TranspColor, const Rectangle_Type& r) override;
    void Plot_Line(std::int64_t Alayer, std::uint32_t Count, const TXYArray& Vertices, const LType& LineStyle,
                   double z) override;
    void Plot_Line(std::int64_t Alayer, const xy_type& XY1, const xy_type& XY2, const LType& LineStyle) override;
    void Plot_Polygon(std::int64_t Alayer, std::int32_t Count, const TXYArray& Vertices,
                      const LType& LineStyle) override;
    void Plot_Colorfill(std::int64_t Alayer, std::uint32_t Count, const TXYArray& Vertices, TColor fill,
                        std::int32_t opacity) override;
    void Plot_Patternfill(std::int64_t Alayer, std::uint32_t Count, const TZbHeader7& Header, const TXYArray& Vertices,
                          const Pattern_Rec& pattern_style, const Rectangle_Type& Bounds) override;
    void Plot_Raster(std::int64_t Alayer, const TXYArray& Vertices, const QImage& raster, bool Stretch,
                     std::uint8_t Opacity, TColor TranspColor) override;
    void Plot_Raster_Symbol(std::int64_t Alayer, std::int32_t Symbol, double Radius,
                            const TXYArray& Vertices) override;
    void Plot_Symbol(std::int64_t Alayer, const xy_type& Origin, const LType& LineStyle, std::int32_t Index,
                     double HorzSize, double VertSize, double angle) override;
    Rectangle_Type Plot_Text(std::int64_t Alayer, const std::string& text, const std::string& FontName,
                             TFontStyles FontStyle, const xy_type& origin, std::int32_t horz_align,
                             std::int32_t vert_align, TColor color, double size, std::int32_t angle, bool opaque,
                             TColor background, bool HaloMode, TColor HaloColor) override;
    void Plot_Triangle(std::int64_t Alayer, const TXYArray& Vertices, std::uint8_t opacity, TColor color) override;
    void Plot_Triangle(std::int64_t Alayer, const xy_type& p1, const xy_type& p2, const xy_type& p3,
                       std::uint8_t opacity, TColor color, double z) override;
    using TVNBaseSurface::Plot_Quad;
    void Plot_Quad(std::int64_t Alayer, const TXYArray& Vertices, std::uint8_t opacity, TColor color) override;
    double Vert_Exag() const override { return VertExag; }

    // The file of raster symbol n: the raster-symbol folder and n with at least four digits.
    static std::string Raster_Symbol_File(std::int32_t Symbol);

    TCanvas* FCanvas = nullptr;
    TCanvas* CurrCanvas = nullptr;
    std::int32_t HDpi = 96;
    std::int32_t VDpi = 96;
    std::int32_t OutDpi = 96;
    std::int32_t RealDpi = 96;
    TRect Margin;
    bool Monochrome = false;
    std::int32_t PageWidth = 0;
    std::int32_t PageHeight = 0;
    double VertExag = 1.0;
    bool LandScape = false;
    double Horz_Pattern_Scaler = 1.0;
    double Vert_Pattern_Scaler = 1.0;
    std::int32_t LineWidthAdj = 0;
    bool ScalePatternLineWidth = true;
    double horz_offset = 0;
    double vert_offset = 0;
    Rectangle_Type CurrView{};
    // The image the canvas paints on, untransformed and unclipped, when colour fills may write
    // their bands into its pixels themselves (the raster export sets it); null otherwise.
    QImage* Direct_Image = nullptr;

protected:
    double fX_Scale = 100.0;
    double fY_Scale = 100.0;

private:
    QPainter* Painter() const { return FCanvas ? FCanvas->Painter() : nullptr; }
    void Smooth_Polyline(const TDevicePoints& pts, bool closed, std::int32_t width, const LType& style);
    void Draw_Plain_Text(QPainter& p, const std::string& text, const std::string& FontName, TFontStyles FontStyle,
                         const xy_type& origin, double pixel_size,
                         std::int32_t angle, std::int32_t horz_align, std::int32_t vert_align, TColor color,
                         bool opaque, TColor background, bool HaloMode, TColor HaloColor, bool coded);
};

inline TPoint TVNSurface::Clamped_Local(const xy_type& p) const
{
    auto clamp32 = [](double v) { return static_cast<std::int32_t>(std::clamp(std::round(v), -2e9, 2e9)); };
    std::int32_t col = clamp32((horz_offset + (p.X - CurrView.X_Min) / fX_Scale) * HDpi);
    if (col >= PageWidth)
        col = PageWidth - 1;
    if (col < 0)
        col = 0;
    std::int32_t row = PageHeight - Margin.Bottom - clamp32((vert_offset + (p.Y - CurrView.Y_Min) / fY_Scale) * VDpi) - 1;
    if (row == -1)
        row = 0;
    if (row >= PageHeight)
        row = PageHeight - 1;
    return {col, row};
}

// "%%^" and "%%v" split into three lines of equal length: main, superscript and subscript
// characters, each with blanks where the others hold theirs. False when the text has no codes.
bool Split_Coded_Text(const std::string& text, std::u32string& main_line, std::u32string& super_line,
                      std::u32string& sub_line, bool& has_super, bool& has_sub);

// ---- services the windows layer installs ----

// The folder of the raster symbol bitmaps, ending with '/'; until installed, "Raster_Symbols/"
// of the tables folder.
std::string Raster_Symbols_Folder();
void Set_Raster_Symbols_Folder(const std::string& Folder);
