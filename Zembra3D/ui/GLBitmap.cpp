// Tiled off-screen renders of the viewer's scene, their savers, printing and the frame-buffer
// capture.

#include "Zembra3D/ui/GLBitmap.h"

#include "Zembra3D/GL_Capabilities.h"
#include "Zembra3D/View_Geometry.h"
#include "Zembra3D/ui/GLPanel.h"
#include "Zembra3D/ui/Zb3D_Frame.h"
#include "core/EnRasterTools.h"
#include "core/Vector3.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "settings/Logger.h"

#include <QApplication>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

std::string GL_Error_Text(GLenum code)
{
    // gluErrorString gives null for a code it does not know, and a std::string must not be built
    // from null.
    const GLubyte* s = gluErrorString(code);
    return s ? reinterpret_cast<const char*>(s) : "unknown error";
}

void Raise_If_GL_Error(const std::string& what)
{
    // glGetError hands out a recorded error and clears it, so an error left by an earlier call is
    // reported under this step's text. The callers end their text with a space because the error
    // name is appended directly.
    const GLenum code = glGetError();
    if (code != GL_NO_ERROR) throw Exception(what + GL_Error_Text(code));
}

void Set_Dpi(QImage& image, int dpi)
{
    // Qt stores the resolution per metre and an inch is 0.0254 m: 300 dpi becomes 11811 dots.
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
}

// The fixed-function state of an off-screen render; the screen's state comes back afterwards.
void Off_Screen_GL_Setup(TColor background)
{
    const T3DColor bk = Int_To_3DColor(background);
    glClearColor(bk.Red, bk.Green, bk.Blue, 1);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LINE_SMOOTH);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    glHint(GL_POLYGON_SMOOTH_HINT, GL_NICEST);
    // Line smoothing writes its coverage into alpha; without blending the softened edges would not
    // mix with the background.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
    // The tracked material properties are chosen before tracking is switched on, so that the
    // current colour does not overwrite others in between.
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    glEnable(GL_COLOR_MATERIAL);
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, GL_FALSE);
    const GLfloat global[4] = {0.5f, 0.5f, 0.5f, 1};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, global);
    // Normals are brought back to unit length after scaling by the modelview matrix, which
    // lighting needs.
    glEnable(GL_NORMALIZE);
}

// The frame's flags and scales of an off-screen render, put back on every path.
class TRender_Scope {
public:
    // Takes the values to be restored, so the scope has to be created before the render changes
    // the printing flag, the mouse flag or the aspect factors.
    explicit TRender_Scope(TZb3DFrm& f) : F(f), Mouse(f.MouseDown), Was_Printing(f.Printing())
    {
        Aspect[0] = f.AspectArray[0], Aspect[1] = f.AspectArray[1];
    }
    ~TRender_Scope()
    {
        // The text scale and the two line settings return to fixed screen values, not to saved
        // ones.
        F.FTextScaler = 1;
        Render_Line_Scale() = 1;
        Render_Line_Width_Adjust() = 0;
        F.AspectArray[0] = Aspect[0], F.AspectArray[1] = Aspect[1];
        // A render can fail before Push_Attribs has run; popping then would underflow the
        // attribute stack.
        if (Attribs_Pushed) {
            glPopAttrib();
            glClearColor(Clear[0], Clear[1], Clear[2], Clear[3]);
        }
        // The attribute stack keeps the matrix mode but not the matrices, so the projection of the
        // last tile has to be replaced separately.
        F.Restore_Projection_Matrix();
        F.SetPrinting(Was_Printing);
        F.MouseDown = Mouse;
    }
    // The switches, hints, lights, viewport and matrix mode; the clear colour by hand (the
    // colour-buffer group would also restore the draw buffer of another framebuffer).
    void Push_Attribs()
    {
        // Needs a current context, and must run before Off_Screen_GL_Setup changes the state it
        // saves.
        glGetFloatv(GL_COLOR_CLEAR_VALUE, Clear);
        glPushAttrib(GL_ENABLE_BIT | GL_HINT_BIT | GL_LIGHTING_BIT | GL_VIEWPORT_BIT | GL_TRANSFORM_BIT);
        Attribs_Pushed = true;
    }

private:
    TZb3DFrm& F;
    bool Mouse, Was_Printing;
    double Aspect[2];
    bool Attribs_Pushed = false;
    GLfloat Clear[4] = {0, 0, 0, 1};
};

bool Make_Panel_Current(TZb3DFrm& f)
{
    // False when the panel or its context does not exist yet. makeCurrent returns no result, so
    // success is read from the current context afterwards.
    if (!f.OpenGL() || !f.OpenGL()->context()) return false;
    f.OpenGL()->makeCurrent();
    return QOpenGLContext::currentContext() != nullptr;
}

// A limit not set (0) becomes the driver's.
void Tile_Limits(TZb3DFrm& f, int& max_w, int& max_h)
{
    // The limits are filled one by one: with max_w = 2048 and max_h = 0 the width stays 2048 and
    // just the height comes from the driver. If no context can be made current, 4096 is used.
    if (max_w > 0 && max_h > 0) return;
    int driver_w = 4096, driver_h = 4096;
    if (Make_Panel_Current(f)) Max_Tile_Size(driver_w, driver_h);
    if (max_w <= 0) max_w = driver_w;
    if (max_h <= 0) max_h = driver_h;
}

void Warn_Refusal(const std::string& message)
{
    Current_Logger->Add("Warning: " + message);
    Message_Dlg(message, mtWarning, TMsgDlgButtons{mbOK});
}

}  // namespace

void Max_Tile_Size(int& width, int& height)
{
    // Expects a current context. The zeros remain if the driver rejects a query, and the fallbacks
    // below then apply.
    GLint dims[2] = {0, 0}, buffer = 0;
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, dims);
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &buffer);
    // Empties the error queue, so a rejected query is not blamed on a later step by
    // Raise_If_GL_Error.
    while (glGetError() != GL_NO_ERROR) {
    }
    width = dims[0], height = dims[1];
    // A tile must fit both the viewport and the renderbuffer: a viewport limit of 16384 with a
    // renderbuffer limit of 8192 gives 8192.
    if (buffer > 0) width = std::min(width, int(buffer)), height = std::min(height, int(buffer));
    if (width <= 0) width = 4096;
    if (height <= 0) height = 4096;
}

void Render_Scene_Tiles(TZb3DFrm& f, const TTile_Layout& layout, bool silent, std::string& step,
                        const std::function<void(const QImage&, const TTile&)>& place)
{
    // step is shared with the caller, whose error message can then name the stage that was under
    // way when an exception left this function.
    step = "activating off-screen context";
    // One framebuffer serves all tiles in turn, so place has to use up each picture before the
    // next tile is drawn over it. The panel's context must already be current and its state set
    // up.
    QOpenGLFramebufferObject fbo(layout.TileWd, layout.TileHt, QOpenGLFramebufferObject::Depth);
    if (!fbo.isValid()) throw Exception("Create context failed: the framebuffer object is not complete.");
    if (!fbo.bind()) throw Exception("MakeCurrent rendering context failed ");
    // Unbinds the framebuffer on exceptions too. Being declared after fbo, it is destroyed first,
    // while the framebuffer still exists.
    struct TRelease {
        QOpenGLFramebufferObject& Fbo;
        ~TRelease() { Fbo.release(); }
    } release{fbo};
    glViewport(0, 0, layout.TileWd, layout.TileHt);
    const int count = layout.TilesX * layout.TilesY;
    for (int i = 1; i <= layout.TilesX; ++i)
        for (int j = 1; j <= layout.TilesY; ++j) {
            const TTile tile = Tile_At(layout, i, j);
            step = "drawing tile " + std::to_string(i) + "," + std::to_string(j);
            if (!silent)
                Current_Logger->Add("Rendering tile " + std::to_string(tile.Number) + " of " + std::to_string(count));
            // The screen's one volume cut to this tile, near and far as on the screen.
            auto at = [](double lo, double hi, double t) { return lo + (hi - lo) * (t + 1) / 2; };
            double m[16];
            // at maps a tile edge from -1 .. 1 onto the view volume. With FLeft = -10, FRight = 10
            // and two columns, the left tile spans -1 .. 0 and therefore sees -10 .. 0, so
            // neighbouring tiles meet without gap or overlap.
            Viewer_Orthographic_Matrix(at(f.FLeft, f.FRight, tile.Left), at(f.FLeft, f.FRight, tile.Right),
                                       at(f.FBottom, f.FTop, tile.Bottom), at(f.FBottom, f.FTop, tile.Top), f.FNear,
                                       f.FFar, m);
            glMatrixMode(GL_PROJECTION);
            glLoadMatrixd(m);
            // Later matrix calls would otherwise alter the tile projection just loaded.
            glMatrixMode(GL_MODELVIEW);
            Raise_If_GL_Error("glOrtho failed ");
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            Raise_If_GL_Error("glClear failed ");
            f.Draw();
            // Checked for each tile so that the message can name it. The code is printed with at
            // least four hex digits, for example $0502 for an invalid operation.
            if (const GLenum code = glGetError(); code != GL_NO_ERROR) {
                char text[160];
                std::snprintf(text, sizeof text, "Drawing to tile %d,%d failed: OpenGL error $%.4x (%s)", i, j, code,
                              GL_Error_Text(code).c_str());
                throw Exception(text);
            }
            step = "copying tile " + std::to_string(i) + "," + std::to_string(j);
            if (!silent)
                Current_Logger->Add("Copying tile " + std::to_string(tile.Number) + " of " + std::to_string(count));
            // Opaque like the window: the alpha that smooth lines leave in the buffer is not
            // coverage of anything behind it, so the colour values stay as they are.
            QImage picture = fbo.toImage(true);
            // Reinterpreting changes the format label and leaves the bytes alone. Converting a
            // premultiplied picture instead could divide the colours by their alpha and brighten
            // smooth lines.
            if (picture.format() == QImage::Format_ARGB32_Premultiplied || picture.format() == QImage::Format_ARGB32)
                picture.reinterpretAsFormat(QImage::Format_RGB32);
            else if (picture.format() == QImage::Format_RGBA8888_Premultiplied ||
                     picture.format() == QImage::Format_RGBA8888)
                picture.reinterpretAsFormat(QImage::Format_RGBX8888);
            place(picture, tile);
        }
}

// ---------------------------------------------------------------- TXBitmap

TXBitmap::TXBitmap(TZb3DFrm* AOwner) : Owner(AOwner) {}

void TXBitmap::Log(const std::string& line) const
{
    // Silent mutes these progress lines only; warnings go to the logger directly.
    if (!Silent) Current_Logger->Add(line);
}

bool TXBitmap::CalculateTileSize()
{
    Log("Calculating tile size...");
    if (FWidth <= 0 || FHeight <= 0) return false;
    int max_w = Max_Tile_Width, max_h = Max_Tile_Height;
    Tile_Limits(*Owner, max_w, max_h);
    // Text keeps its share of the picture: an output 2400 pixels high from a panel 800 high draws
    // text at scale 3. Render takes the line scale from this value as well.
    if (Owner->GL_Height() > 0) Owner->FTextScaler = static_cast<float>(FHeight) / Owner->GL_Height();
    return Calculate_Tile_Layout(FWidth, FHeight, max_w, max_h, Layout);
}

bool TXBitmap::Render()
{
    std::string step = "initialization";
    std::string message;
    // A width or height of zero or less skips the size check, so message stays empty and the call
    // fails without a warning box. A size that the check refuses is reported with its text.
    if (FWidth <= 0 || FHeight <= 0 || !Check_Image_Size(FWidth, FHeight, 4, "Zembra3D output bitmap", message)) {
        // The text scale of the tile calculation is the screen's again.
        Owner->FTextScaler = 1;
        if (!message.empty()) Warn_Refusal(message);
        return false;
    }
    // A layout calculated beforehand is used as it stands; otherwise it is worked out now.
    if (Layout.TileWd <= 0 && !CalculateTileSize()) return false;
    try {
        // Lives inside the try block, so an exception puts the screen's state back before the
        // handler opens its message box.
        TRender_Scope scope(*Owner);
        DIB = QImage(FWidth, FHeight, QImage::Format_RGB888);
        if (DIB.isNull()) throw Exception("Out of memory");
        Set_Dpi(DIB, FDpi);
        // Lines grow by the same factor as the text, so both keep their proportion to the picture.
        Render_Line_Scale() = Owner->FTextScaler;
        Render_Line_Width_Adjust() = static_cast<float>(FLineWidthAdjustment);
        if (!Check_Image_Size(Layout.TileWd, Layout.TileHt, 4, "Zembra3D render tile", message)) {
            // A null DIB is the mark for "no picture", which Save_As tests; the white or
            // unfinished image must not remain.
            DIB = QImage();
            Warn_Refusal(message);
            return false;
        }
        Owner->MouseDown = false;
        Owner->SetPrinting(true);
        Log("Preparing to render...");
        step = "activating off-screen context";
        // The order matters from here: the context first, then saving its attributes, then
        // changing them.
        if (!Make_Panel_Current(*Owner)) throw Exception("MakeCurrent rendering context failed ");
        step = "OpenGL setup";
        scope.Push_Attribs();
        Off_Screen_GL_Setup(FBkColor);
        Raise_If_GL_Error("GL setup failed: ");
        // The output's own shape: a picture wider than the panel is not squeezed.
        Aspect_Factors(FWidth, FHeight, Owner->AspectArray);
        // The painter also lives inside the try block, so it has let go of DIB before the handler
        // replaces the image.
        QPainter painter(&DIB);
        // Each tile is copied to its pixel position unscaled; what reaches beyond the picture is
        // clipped by the painter.
        Render_Scene_Tiles(*Owner, Layout, Silent, step,
                           [&](const QImage& tile, const TTile& at) { painter.drawImage(at.ImageX, at.ImageY, tile); });
        painter.end();
        step = "restoring display context";
    } catch (const std::exception& e) {
        DIB = QImage();
        Message_Dlg(Exception_Class_Name(e) + " during " + step + ": " + e.what() + " - unable to create output bitmap.",
                    mtError, TMsgDlgButtons{mbOK});
        return false;
    }
    return true;
}

bool TXBitmap::Save_As(const char* line, const std::string& kind, const char* warning, void (*write)(TXBitmap&))
{
    Log(line);
    std::string reason;
    // Runs before the picture is tested or written; on refusal the reason goes to the log and no
    // writer is called.
    if (!Prepare_Output_File(FFileName, kind, reason)) {
        Current_Logger->Add("Warning: " + reason);
        return false;
    }
    try {
        // Thrown so that a missing picture, as after a failed Render, ends in the same logged
        // warning as a failed write. No exception derived from std::exception leaves this
        // function.
        if (DIB.isNull()) throw Exception("There is no picture to write.");
        write(*this);
        return true;
    } catch (const std::exception& e) {
        Current_Logger->Add(std::string(warning) + FFileName + ": " + e.what());
        return false;
    }
}

bool TXBitmap::Save()
{
    // write is a plain function pointer, so the lambda captures nothing and receives the object as
    // its argument.
    return Save_As("Saving bitmap to disk...", "bitmap", "Warning: Unable to save bitmap file ",
                   [](TXBitmap& b) { Save_Dib_As_Bmp(b.DIB, b.FFileName, b.FPixelFormat); });
}

bool TXJPEG::Save()
{
    return Save_As("Saving Jpg to disk...", "JPEG", "Warning: Unable to save JPEG file ", [](TXBitmap& b) {
        // The downcast holds because Save_As passes on the very object whose Save was called, here
        // a TXJPEG. The PNG and TIFF savers rely on the same rule.
        Save_Dib_As_Jpeg(b.DIB, b.FFileName, static_cast<TXJPEG&>(b).FQuality, ifTrueColor);
    });
}

bool TXPNG::Save()
{
    return Save_As("Saving Png to disk...", "PNG", "Warning: Unable to save PNG file ", [](TXBitmap& b) {
        const auto& p = static_cast<TXPNG&>(b);
        Save_Dib_As_Png(p.DIB, p.FFileName, p.FCompression, p.FProgressiveSave, p.FTransparent, p.FTransparentColor,
                        true, 0xFFFFFF);
    });
}

bool TXTIFF::Save()
{
    return Save_As("Saving Tiff to disk...", "TIFF", "Warning: Unable to save TIFF file ", [](TXBitmap& b) {
        const auto& t = static_cast<TXTIFF&>(b);
        // QImage shares its data until one copy is changed, so setting the resolution below leaves
        // that of DIB alone.
        QImage image = t.DIB;
        // The TIFF carries the screen's resolution rather than FDpi, or 96 when no screen is
        // known.
        const int dpi = t.Owner && t.Owner->screen() ? static_cast<int>(t.Owner->screen()->logicalDotsPerInch()) : 96;
        Set_Dpi(image, dpi);
        Save_Dib_As_Tiff(image, t.FFileName, t.FCompression, t.FFormat, dpi);
    });
}

bool TXPDF::Save()
{
    return Save_As("Saving Pdf to disk...", "PDF", "Warning: Unable to save PDF file ",
                   [](TXBitmap& b) { Save_Dib_As_Pdf(b.DIB, b.FFileName); });
}

// ---------------------------------------------------------------- TXPrint

TXPrint::TXPrint(TZb3DFrm* AOwner, QPrinter* APrinter) : Owner(AOwner), Printer(APrinter) {}

bool TXPrint::CalculateTileSize()
{
    // Printing into a PDF file needs no installed printer, so the printer list matters just for
    // real output.
    const bool to_file =
        Printer && Printer->outputFormat() == QPrinter::PdfFormat && !Printer->outputFileName().isEmpty();
    if (!Printer || (!to_file && QPrinterInfo::availablePrinters().isEmpty())) {
        Message_Dlg("No printers are installed.", mtWarning, TMsgDlgButtons{mbOK});
        return false;
    }
    Current_Logger->Add("Calculating tile size...");
    try {
        PrnWidth = Printer->width();
        PrnHeight = Printer->height();
        const int xres = Printer->logicalDpiX(), yres = Printer->logicalDpiY();
        // These values are divisors or sizes in the steps below; the exception turns a zero into a
        // message instead of a division by zero.
        if (PrnWidth <= 0 || PrnHeight <= 0 || xres <= 0 || yres <= 0 || Owner->GL_Width() <= 0 ||
            Owner->GL_Height() <= 0)
            throw Exception("The printer page has no size.");
        // Fits the panel's shape into the page. With a panel of 1200 x 800, f is 1.5; on a page of
        // 4800 x 6800 the full height would need a width of 10200, so the width stays 4800 and the
        // height becomes 3200.
        const double f = static_cast<double>(Owner->GL_Width()) / Owner->GL_Height();
        if (PrnWidth >= f * PrnHeight)
            PrnWidth = static_cast<int>(std::lround(f * PrnHeight));
        else
            PrnHeight = static_cast<int>(std::lround(PrnWidth / f));
        // Halved until it is within FMaxRes: 1200 dpi with a limit of 360 goes to 600 and then
        // 300. The test against 1 ends the loop even for a limit of zero.
        TileRes = std::max(xres, yres);
        while (TileRes > FMaxRes && TileRes > 1) TileRes /= 2;
        int max_w = Max_Tile_Width, max_h = Max_Tile_Height;
        Tile_Limits(*Owner, max_w, max_h);
        // The picture width in render pixels: 4800 printer dots at 600 dpi, rendered at 300 dpi,
        // are 2400 pixels. A limit of 2048 halves the tile to 1200, TilesX becomes 2, and each
        // tile covers 2400 printer dots.
        TileWd = std::max(1, static_cast<int>(std::lround(double(TileRes) * PrnWidth / xres)));
        while (TileWd > max_w) TileWd /= 2;
        TilesX = std::max(1, static_cast<int>(std::lround(double(PrnWidth) * TileRes / (double(xres) * TileWd))));
        PrnAdjWd = PrnWidth / TilesX;
        // The same steps for the height: 3200 dots give 1600 pixels, which stay a single row under
        // a limit of 2048.
        TileHt = std::max(1, static_cast<int>(std::lround(double(TileRes) * PrnHeight / yres)));
        while (TileHt > max_h) TileHt /= 2;
        TilesY = std::max(1, static_cast<int>(std::lround(double(PrnHeight) * TileRes / (double(yres) * TileHt))));
        PrnAdjHt = PrnHeight / TilesY;
        FWidth = TileWd * TilesX, FHeight = TileHt * TilesY;
    } catch (const std::exception& e) {
        Message_Dlg(std::string(e.what()) + " - unable to calculate the tile size.", mtError, TMsgDlgButtons{mbOK});
        return false;
    }
    const int screen_dpi = Owner->screen() ? static_cast<int>(Owner->screen()->logicalDotsPerInch()) : 96;
    // Text is scaled from screen to render resolution: 300 dpi against 96 gives 3.125. The
    // division is guarded against a screen that reports zero.
    Owner->FTextScaler = static_cast<float>(TileRes) / std::max(1, screen_dpi);
    return true;
}

bool TXPrint::Print()
{
    // The tile sizes come from CalculateTileSize, so it must have succeeded before.
    if (TileWd <= 0 || TileHt <= 0 || !Printer) return false;
    std::string step = "initialization";
    // Declared outside the try block so that the handler can still end a print job that has begun.
    QPainter painter;
    try {
        TRender_Scope scope(*Owner);
        Owner->SetPrinting(true);
        Render_Line_Scale() = Owner->FTextScaler;
        Render_Line_Width_Adjust() = 0;
        Current_Logger->Add("Preparing to render...");
        if (!Make_Panel_Current(*Owner)) throw Exception("MakeCurrent failed ");
        scope.Push_Attribs();
        // White, the colour of the paper, whatever background the viewer shows.
        Off_Screen_GL_Setup(0xFFFFFF);
        Owner->SetLightPositions();
        Raise_If_GL_Error("Enable failed ");
        Printer->setDocName(QString::fromStdString(Qt_Application_Title()));
        if (!painter.begin(Printer)) throw Exception("The print job could not be started.");
        // The tiles were counted so that they fill the layout exactly, hence the adjusted sizes
        // equal the full ones.
        TTile_Layout layout;
        layout.Width = TileWd * TilesX, layout.Height = TileHt * TilesY;
        layout.TileWd = TileWd, layout.TileHt = TileHt, layout.TilesX = TilesX, layout.TilesY = TilesY;
        layout.AdjWidth = layout.Width, layout.AdjHeight = layout.Height;
        // Centres the picture on the page: 4800 x 3200 on 4800 x 6800 gives x0 = 0 and y0 = 1800.
        const int x0 = (Printer->width() - PrnWidth) / 2, y0 = (Printer->height() - PrnHeight) / 2;
        // The page holds legends and scene objects: the lock is lifted for the draws.
        const bool locked = Owner->Locked;
        Owner->Locked = false;
        // TRender_Scope does not cover Locked, so it is put back here on failure, and the
        // exception travels on to the outer handler.
        try {
            Render_Scene_Tiles(*Owner, layout, false, step, [&](const QImage& tile, const TTile& at) {
                Current_Logger->Add("Printing tile " + std::to_string(at.Number) + " of " +
                                    std::to_string(TilesX * TilesY));
                // Columns and rows count from 1. The painter stretches each tile from render
                // pixels to printer dots, such as 1200 pixels to 2400 dots, and equal steps of
                // PrnAdjWd and PrnAdjHt make the tiles abut.
                painter.drawImage(QRect(x0 + (at.Column - 1) * PrnAdjWd, y0 + (at.Row - 1) * PrnAdjHt, PrnAdjWd,
                                        PrnAdjHt),
                                  tile);
            });
        } catch (...) {
            Owner->Locked = locked;
            throw;
        }
        Owner->Locked = locked;
        painter.end();
    } catch (const std::exception& e) {
        // The job is closed before the message box opens.
        if (painter.isActive()) painter.end();
        Message_Dlg(std::string(e.what()) + " - unable to print.", mtError, TMsgDlgButtons{mbOK});
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- capture

std::unique_ptr<QImage> Capture_Scene_Bitmap(TZb3DFrm& f)
{
    try {
        // The framebuffer is measured in device pixels and the widget in logical ones: 801 logical
        // pixels at a ratio of 1.5 are 1201 device pixels.
        const qreal r = f.OpenGL()->devicePixelRatioF();
        int width = static_cast<int>(f.OpenGL()->width() * r);
        const int height = static_cast<int>(f.OpenGL()->height() * r);
        // Bitmap rows are padded to 4 bytes. A width divisible by 4 makes width * 3 divisible too,
        // so no padding arises and the size below is exact. Up to three columns at the right edge
        // are given up: 1201 becomes 1200.
        width -= width % 4;
        std::string message;
        if (!Check_Image_Size(width, height, 3, "Zembra3D screen capture", message)) {
            Warn_Refusal(message);
            return nullptr;
        }
        if (!Make_Panel_Current(f)) throw Exception("There is no OpenGL context.");
        const std::uint32_t data = static_cast<std::uint32_t>(width) * height * 3;
        // 54 bytes of headers, 14 for the file and 40 for the picture, precede the pixels. The
        // vector starts zeroed, so header fields not set below are 0, which for the compression
        // field means none.
        std::vector<unsigned char> file(54 + std::size_t(data));
        // Pack settings left by other code, such as a row length or skipped rows, would shift the
        // pixels or write past the buffer.
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        glPixelStorei(GL_PACK_ROW_LENGTH, 0);
        glPixelStorei(GL_PACK_SKIP_ROWS, 0);
        glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
        // Blue, green, red is the byte order of a 24-bit bitmap, so the pixels land in the file
        // image without a swap.
        glReadPixels(0, 0, width, height, GL_BGR, GL_UNSIGNED_BYTE, file.data() + 54);
        Raise_If_GL_Error("Unable to read pixels - ");
        // GL's bottom-up rows are a bottom-up Windows bitmap as they stand.
        auto put32 = [&](std::size_t at, std::uint32_t v) {
            // Writes the low byte first, as the format demands, whatever the byte order of the
            // machine: 54 becomes 36 00 00 00 in hex.
            for (int k = 0; k < 4; ++k) file[at + k] = static_cast<unsigned char>(v >> (8 * k));
        };
        file[0] = 'B', file[1] = 'M';
        put32(2, 54 + data);
        put32(10, 54);
        put32(14, 40);
        put32(18, static_cast<std::uint32_t>(width));
        // A positive height declares the rows bottom-up, which is what glReadPixels delivered.
        put32(22, static_cast<std::uint32_t>(height));
        file[26] = 1, file[28] = 24;
        put32(34, data);
        auto image = std::make_unique<QImage>();
        // Decoding the file image makes Qt turn the rows over and yields a picture that owns its
        // pixels, so the buffer may go.
        if (!image->loadFromData(file.data(), static_cast<int>(file.size()), "BMP")) {
            Message_Dlg("The bitmap could not be decoded - error writing bitmap", mtError, TMsgDlgButtons{mbOK});
            return nullptr;
        }
        *image = image->convertToFormat(QImage::Format_RGB888);
        return image;
    } catch (const std::exception& e) {
        Current_Logger->Add(std::string("Warning: Unable to capture Zembra3D screen image: ") + e.what());
        return nullptr;
    }
}

bool Ask_Print_Quality(int& MaxResolution)
{
    TTaskDialog d;
    d.Caption = "Rendering Quality";
    d.Title = "Rendering Quality";
    d.CommandLinks = true;
    // The numbers are the button results that the switch below tests, so the two lists must change
    // together.
    d.Buttons = {{100, "&Draft (slow, 180dpi)", ""}, {101, "&Good (slower, 360dpi)", ""},
                 {102, "&Best (slowest, 720dpi)", ""}};
    d.CommonButtons = TMsgDlgButtons{mbCancel};
    d.DefaultButton = 100;
    d.BatchResult = mrCancel;
    // MaxResolution is written only for one of the three choices; on cancel the caller's value
    // stays.
    if (!d.Execute()) return false;
    switch (d.ModalResult) {
    case 100: MaxResolution = 180; return true;
    case 101: MaxResolution = 360; return true;
    case 102: MaxResolution = 720; return true;
    default: return false;
    }
}
