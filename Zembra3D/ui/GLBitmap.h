#pragma once
// Off-screen rendering of the viewer frame's scene at any size: TXBitmap draws the scene in
// tiles into a framebuffer object of the panel's context, with the screen's one orthographic
// volume cut to each tile, and assembles them top row first into one 24-bit image (DIB). Its
// subclasses only change how Save writes the image: TXJPEG, TXPNG, TXTIFF (libtiff, PackBits
// among the compressions) and TXPDF (one page holding the image); every file goes through the
// atomic-replace helper, so a failed save keeps the old file. TXPrint renders the same tiles
// and stretches each onto a printer page. Capture_Scene_Bitmap reads the panel's current
// frame buffer.
//
// During a render the frame's Printing is set and MouseDown cleared, so the screen neither
// paints nor draws in its fast mode; afterwards the panel's context, the projection, the
// text and line scales (1) and the line addend (0) are back in every case. Size refusals come
// before any allocation. Render failures are modal errors; save failures are log lines.
// GUI thread only.

#include "Zembra3D/XBitmap_Image.h"
#include "core/Raster_Types.h"
#include "core/TypeDefs.h"

#include <QImage>

#include <functional>
#include <memory>
#include <string>

class QPrinter;
class TZb3DFrm;

class TXBitmap {
public:
    explicit TXBitmap(TZb3DFrm* AOwner);
    virtual ~TXBitmap() = default;
    TXBitmap(const TXBitmap&) = delete;
    TXBitmap& operator=(const TXBitmap&) = delete;

    // False for a zero width or height. Sets the frame's text scaler to the output height over
    // the panel height.
    bool CalculateTileSize();
    // True when DIB holds the finished image; on failure DIB is empty.
    bool Render();
    // Writes DIB to FFileName in the class's format; false (after a warning line) on failure.
    virtual bool Save();

    TColor FBkColor = 0;
    int FDpi = 96;
    TPixelFormat FPixelFormat = pf24bit;
    int FLineWidthAdjustment = 0;
    int FWidth = 0, FHeight = 0;
    std::string FFileName;
    TTile_Layout Layout;
    QImage DIB;
    bool Silent = false;
    // The largest tile; 0 takes the driver's limits (viewport, render buffer).
    int Max_Tile_Width = 0, Max_Tile_Height = 0;

protected:
    TZb3DFrm* Owner;
    void Log(const std::string& line) const;
    // The save line, the output check naming Kind + " file", the writer, the warning on failure.
    bool Save_As(const char* Line, const std::string& Kind, const char* Warning, void (*Write)(TXBitmap&));
};

class TXJPEG : public TXBitmap {
public:
    using TXBitmap::TXBitmap;
    bool Save() override;
    int FQuality = 90;
};

class TXPNG : public TXBitmap {
public:
    using TXBitmap::TXBitmap;
    bool Save() override;
    TPngCompressionLevel FCompression = pcLow;
    bool FTransparent = false;
    TColor FTransparentColor = 0;
    bool FProgressiveSave = false;
};

class TXTIFF : public TXBitmap {
public:
    using TXBitmap::TXBitmap;
    bool Save() override;
    TTiffCompression FCompression = tcNone;
    TImageFormat FFormat = ifTrueColor;
};

class TXPDF : public TXBitmap {
public:
    using TXBitmap::TXBitmap;
    bool Save() override;
};

class TXPrint {
public:
    // The printer is the caller's (chosen in the print dialog).
    TXPrint(TZb3DFrm* AOwner, QPrinter* APrinter);
    bool CalculateTileSize();
    bool Print();

    int PrnWidth = 0, PrnHeight = 0;
    int TileRes = 0, FMaxRes = 300;
    int PrnAdjHt = 0, PrnAdjWd = 0;
    int FWidth = 0, FHeight = 0;
    int TilesX = 0, TilesY = 0, TileHt = 0, TileWd = 0;
    int Max_Tile_Width = 0, Max_Tile_Height = 0;

private:
    TZb3DFrm* Owner;
    QPrinter* Printer;
};

// The driver's largest tile (viewport and render-buffer limits); the panel's context current.
void Max_Tile_Size(int& width, int& height);

// The tiles of Layout drawn by the frame into a framebuffer object with the frame's
// projection cut to each tile; each tile's picture goes to Place (its image position). The
// frame's context must be current and Printing set. Raises with the failing step in Step.
void Render_Scene_Tiles(TZb3DFrm& Frame, const TTile_Layout& Layout, bool Silent, std::string& Step,
                        const std::function<void(const QImage& Tile, const TTile& Where)>& Place);

// The panel's current frame buffer as a 24-bit image whose width is cut to a multiple of 4;
// null (after a warning) when it cannot be read.
std::unique_ptr<QImage> Capture_Scene_Bitmap(TZb3DFrm& Frame);

// The Rendering Quality question: 180, 360 or 720 dpi on OK; false on Cancel.
bool Ask_Print_Quality(int& MaxResolution);
