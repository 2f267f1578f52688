/*
 * Turns strings into OpenGL output in two ways. Extruded text goes from font outline to triangle
 * mesh to one display list per code, and drawing replays those lists through the drawer. Raster
 * text is painted into a bitmap filled with a key colour, converted to RGBA bytes where the key
 * becomes alpha 0, and copied with glDrawPixels under an alpha test. The raster classes render
 * first, which needs no context, and then draw from BMP and Pixels, so these two hold the last
 * text rendered. Matrices and pixel zoom are shared context state that later drawing relies on,
 * hence the paired push, pop and reset calls.
 */
#include "Zembra3D/Zb3D_Fonts.h"

#include "Zembra3D/DrawGL.h"

#include <QFont>
#include <QFontMetrics>
#include <QOpenGLContext>
#include <QPainter>
#include <QPainterPath>

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>

namespace {

// Outlines are taken at this pixel size and scaled down to one em.
constexpr double Outline_Pixels = 1024;

// Red sits in the lowest byte and blue in the third, so 0x0000FF is pure red, the reverse of
// QRgb's order.
QColor To_QColor(TColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// Channels are clamped before scaling, so a value outside 0..1 cannot spill into its neighbour's
// byte; 0.5 gives 127.5, rounded to 128.
TColor Color_Number(const T3DColor& c)
{
    auto ch = [](float v) { return static_cast<TColor>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return ch(c.Red) | (ch(c.Green) << 8) | (ch(c.Blue) << 16);
}

// Anti-aliasing must stay off: keying compares colours exactly, and a blended edge pixel would
// match neither ink nor key and show as a fringe. Sizes below one point are raised to 1.
QFont Raster_Font(const std::string& name, int size)
{
    QFont font(QString::fromStdString(name));
    font.setPointSize(std::max(1, size));
    font.setBold(true);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// The state GLU hands back to the callbacks. Vertices made by Tess_Combine live in extra until
// tessellation ends; each has its own allocation, so its address holds when the vector grows.
struct TTess {
    std::vector<TVector3>* out;
    std::vector<std::unique_ptr<GLdouble[]>> extra;
};

void GLAPIENTRY Tess_Begin(GLenum) {}
void GLAPIENTRY Tess_End() {}
// Empty, but its registration matters: with an edge flag callback GLU emits only separate
// triangles, no fans or strips, so the vertices can be read in threes.
void GLAPIENTRY Tess_Edge(GLboolean) {}
void GLAPIENTRY Tess_Vertex(void* vertex, void* data)
{
    const auto* v = static_cast<const GLdouble*>(vertex);
    static_cast<TTess*>(data)->out->push_back({v[0], v[1], 0});
}
// Called where contours cross or touch and a new vertex is needed. The pointer stored in result
// comes back later as the vertex argument of Tess_Vertex, so it must outlive this call.
void GLAPIENTRY Tess_Combine(GLdouble coords[3], void*[4], GLfloat[4], void** result, void* data)
{
    auto* t = static_cast<TTess*>(data);
    t->extra.emplace_back(new GLdouble[3]{coords[0], coords[1], coords[2]});
    *result = t->extra.back().get();
}

// Filled triangles of the outline polygons at z = 0, counter-clockwise seen from +Z.
std::vector<TVector3> Tessellate(const QList<QPolygonF>& polygons, bool odd_even)
{
    std::vector<TVector3> triangles;
    GLUtesselator* tess = gluNewTess();
    if (!tess) return triangles;
    TTess data{&triangles, {}};
    gluTessCallback(tess, GLU_TESS_BEGIN, reinterpret_cast<_GLUfuncptr>(&Tess_Begin));
    gluTessCallback(tess, GLU_TESS_END, reinterpret_cast<_GLUfuncptr>(&Tess_End));
    gluTessCallback(tess, GLU_TESS_EDGE_FLAG, reinterpret_cast<_GLUfuncptr>(&Tess_Edge));
    gluTessCallback(tess, GLU_TESS_VERTEX_DATA, reinterpret_cast<_GLUfuncptr>(&Tess_Vertex));
    gluTessCallback(tess, GLU_TESS_COMBINE_DATA, reinterpret_cast<_GLUfuncptr>(&Tess_Combine));
    gluTessProperty(tess, GLU_TESS_WINDING_RULE, odd_even ? GLU_TESS_WINDING_ODD : GLU_TESS_WINDING_NONZERO);
    // The polygons are flat in z = 0, so the plane normal is given rather than left for GLU to
    // work out; it also fixes the orientation of the triangles.
    gluTessNormal(tess, 0, 0, 1);
    // All coordinates are stored before the first gluTessVertex, because GLU keeps pointers into
    // these arrays and a later reallocation would leave them dangling.
    std::vector<std::vector<GLdouble>> coords;
    for (const QPolygonF& p : polygons) {
        coords.emplace_back();
        for (const QPointF& q : p) coords.back().insert(coords.back().end(), {q.x(), q.y(), 0});
    }
    gluTessBeginPolygon(tess, &data);
    for (std::vector<GLdouble>& c : coords) {
        gluTessBeginContour(tess);
        // The same pointer serves as position and as vertex data, which is why Tess_Vertex can
        // read its argument as three doubles.
        for (std::size_t k = 0; k + 2 < c.size(); k += 3) gluTessVertex(tess, &c[k], &c[k]);
        gluTessEndContour(tess);
    }
    // The output is produced by the end of this call, so data and coords must still be alive here.
    gluTessEndPolygon(tess);
    gluDeleteTess(tess);
    return triangles;
}

}  // namespace

std::vector<std::uint8_t> Keyed_RGBA_Pixels(const QImage& Image, TColor Key, std::uint8_t Alpha)
{
    // This format gives one QRgb per pixel with an unused top byte, which is masked off on both
    // sides of the key comparison.
    const QImage image = Image.convertToFormat(QImage::Format_RGB32);
    const int w = image.width(), h = image.height();
    const QRgb key = To_QColor(Key).rgb() & 0xFFFFFFu;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * 4, 0);
    std::size_t k = 0;
    // QImage stores the top row first, so rows are read from the last one up.
    for (int y = h - 1; y >= 0; --y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb p = line[x];
            pixels[k++] = static_cast<std::uint8_t>(qRed(p));
            pixels[k++] = static_cast<std::uint8_t>(qGreen(p));
            pixels[k++] = static_cast<std::uint8_t>(qBlue(p));
            pixels[k++] = (p & 0xFFFFFFu) == key ? 0 : Alpha;
        }
    }
    return pixels;
}

// With both matrices at identity the view spans -1..1 on each axis; a position outside it is
// clipped and the whole image is dropped. On return the matrix mode is modelview and the alpha
// test is off, whatever they were before.
void Draw_Overlay_Pixels(double x, double y, double z, float Zoom, int w, int h, const std::uint8_t* Pixels)
{
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glRasterPos3d(x, y, z);
    glPixelZoom(Zoom, Zoom);
    glDrawPixels(w, h, GL_RGBA, GL_UNSIGNED_BYTE, Pixels);
    glPixelZoom(1, 1);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glDisable(GL_ALPHA_TEST);
}

TScreen_Rect Ink_Rect(int w, int h, const std::uint8_t* Pixels, float Zoom)
{
    // The bounds start inverted, so x1 still at -1 after the scan means that no pixel had ink.
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (Pixels[(static_cast<std::size_t>(y) * w + x) * 4 + 3] != 0) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    if (x1 < 0) return {};
    // Lower edges round down and upper edges round up, so scaling never cuts ink off. Ink in
    // columns 3..9 at Zoom 0.25 gives floor(0.75) = 0 and ceil(2.5) = 3, a width of 3.
    const auto at = [Zoom](int v) { return static_cast<int>(std::floor(v * Zoom)); };
    const auto to = [Zoom](int v) { return static_cast<int>(std::ceil(v * Zoom)); };
    return {at(x0), at(y0), to(x1 + 1) - at(x0), to(y1 + 1) - at(y0)};
}

TColor Raster_Text_Key(TColor TextColor) { return (TextColor & 0xFFFFFF) == 0xFFFFFF ? 0 : 0xFFFFFF; }

// Negative values count as 0. A result of 0 makes the whole text invisible, since the alpha test
// passes only values above 0.
std::uint8_t Raster_Text_Alpha(float Alpha)
{
    return Alpha >= 1 ? 255 : static_cast<std::uint8_t>(std::lround(std::max(0.0f, Alpha) * 255));
}

// ---------------------------------------------------------------- outline glyphs

TGlyph_Mesh Build_Glyph_Mesh(const std::string& FontName, char16_t Code, double Thickness)
{
    TGlyph_Mesh mesh;
    QFont font(QString::fromStdString(FontName));
    font.setPixelSize(static_cast<int>(Outline_Pixels));
    font.setBold(true);
    const QString text(QChar(static_cast<char16_t>(Code)));
    // Set before the early returns, so a code without an outline, such as a space, still moves the
    // text on by its width.
    mesh.Advance = QFontMetricsF(font).horizontalAdvance(text) / Outline_Pixels;
    // Control codes get no triangles, only the advance.
    if (Code < 32) return mesh;
    QPainterPath path;
    path.addText(0, 0, font, text);
    // Em units with Y up.
    QTransform to_em;
    // Qt's Y axis points down, so the negative factor turns the glyph upright; a point 512 pixels
    // above the baseline lands at Y = 0.5.
    to_em.scale(1 / Outline_Pixels, -1 / Outline_Pixels);
    const QList<QPolygonF> outlines = to_em.map(path).toSubpathPolygons();
    if (outlines.isEmpty()) return mesh;
    // The path's own fill rule is passed on, so that holes such as the inside of an O stay open.
    const std::vector<TVector3> face = Tessellate(outlines, path.fillRule() == Qt::OddEvenFill);
    for (std::size_t k = 0; k + 2 < face.size(); k += 3) {
        TVector3 a = face[k], b = face[k + 1], c = face[k + 2];
        // Counter-clockwise from +Z for the front.
        if ((b.X - a.X) * (c.Y - a.Y) - (b.Y - a.Y) * (c.X - a.X) < 0) std::swap(b, c);
        mesh.Corners.insert(mesh.Corners.end(), {a, b, c});
        mesh.Normals.push_back({0, 0, 1});
        // The back repeats the triangle with b and c exchanged, which makes it counter-clockwise
        // when seen from -Z.
        mesh.Corners.insert(mesh.Corners.end(), {{a.X, a.Y, -Thickness}, {c.X, c.Y, -Thickness},
                                                 {b.X, b.Y, -Thickness}});
        mesh.Normals.push_back({0, 0, -1});
    }
    if (Thickness > 0) {
        for (const QPolygonF& p : outlines) {
            // Walls join consecutive points only; the closing wall comes from the contour
            // repeating its first point at the end.
            for (int k = 0; k + 1 < p.size(); ++k) {
                const QPointF a = p[k], b = p[k + 1];
                const double dx = b.x() - a.x(), dy = b.y() - a.y(), len = std::hypot(dx, dy);
                // Repeated points have no direction, and the division by len below would fail on
                // them.
                if (len <= 0) continue;
                // The normal points to the right of the edge's direction: an edge from (0, 0) to
                // (1, 0) gets (0, -1, 0).
                const TVector3 n{dy / len, -dx / len, 0};
                const TVector3 a0{a.x(), a.y(), 0}, b0{b.x(), b.y(), 0}, a1{a.x(), a.y(), -Thickness},
                    b1{b.x(), b.y(), -Thickness};
                // Two triangles form the wall, wound so that their geometric normal agrees with n;
                // both share it, keeping one normal per three corners.
                mesh.Corners.insert(mesh.Corners.end(), {a0, a1, b1, a0, b1, b0});
                mesh.Normals.insert(mesh.Normals.end(), {n, n});
            }
        }
    }
    return mesh;
}

// Works on UTF-16 units, so a character outside the basic plane becomes two question marks. Every
// code stays within the 256 lists built.
std::vector<std::uint16_t> Glyph_List_Codes(const std::string& Text)
{
    const QString s = QString::fromStdString(Text);
    std::vector<std::uint16_t> codes;
    codes.reserve(static_cast<std::size_t>(s.size()));
    for (QChar c : s) codes.push_back(c.unicode() > 255 ? std::uint16_t('?') : c.unicode());
    return codes;
}

TGLFont::TGLFont(TScene_Frame* AnOwner, const std::string& AFontName, float AThickness)
    : Owner(AnOwner), FontName(AFontName), Thickness(AThickness)
{
    // Without a current context nothing is built here; DrawGLText then builds the lists at first
    // use, when it finds a context other than CurrContext.
    if (Scene_GL_Current()) Build_Lists();
}

TGLFont::~TGLFont()
{
    // The lists belong to the context they were built in; another context's names are not ours.
    if (Base != 0 && CurrContext && QOpenGLContext::currentContext() == CurrContext) glDeleteLists(Base, 256);
}

void TGLFont::Build_Lists()
{
    QOpenGLContext* current = QOpenGLContext::currentContext();
    if (!current) return;
    // List names are valid only in their own context, so old ones are deleted only when that
    // context is current.
    if (Base != 0 && CurrContext == current) glDeleteLists(Base, 256);
    Base = glGenLists(256);
    // Recorded even if glGenLists gave 0, so DrawGLText does not repeat a failed build for every
    // text in this context.
    CurrContext = current;
    ++builds_;
    if (Base == 0) return;
    for (int c = 0; c < 256; ++c) {
        const TGlyph_Mesh mesh = Build_Glyph_Mesh(FontName, static_cast<char16_t>(c), Thickness);
        glNewList(Base + c, GL_COMPILE);
        glBegin(GL_TRIANGLES);
        for (std::size_t k = 0; k < mesh.Corners.size(); ++k) {
            // Normals are stored per triangle: corners 0..2 use normal 0, corners 3..5 use normal
            // 1.
            if (k % 3 == 0) {
                const TVector3& n = mesh.Normals[k / 3];
                glNormal3d(n.X, n.Y, n.Z);
            }
            glVertex3d(mesh.Corners[k].X, mesh.Corners[k].Y, mesh.Corners[k].Z);
        }
        glEnd();
        // The translation is part of the list and accumulates as lists are called: after advances
        // of 0.6 and 0.5 the third glyph starts at 1.1. The caller must save and restore the
        // matrix around the text.
        glTranslated(mesh.Advance, 0, 0);
        glEndList();
    }
}

void TGLFont::DrawGLText(TDrawBase* dObj, const std::string& st, double x, double y, double z, float AScale,
                         float Angle, float Azimuth, const T3DColor& Color)
{
    if (st.empty()) return;
    const bool gl = Scene_GL_Current();
    if (gl && QOpenGLContext::currentContext() != CurrContext) Build_Lists();
    const float rgba[4] = {Color.Red, Color.Green, Color.Blue, Color.Alpha};
    dObj->Color4fv(rgba, 0.0);
    const std::vector<std::uint16_t> codes = Glyph_List_Codes(st);
    if (gl) {
        glPushMatrix();
        xyz_type o{0, 0, 0};
        // The matrix is changed directly here, not through the drawer, so the drawer's offset has
        // to be subtracted by hand. It stays 0 for a drawer that is not a TDrawGL.
        if (auto* g = dynamic_cast<TDrawGL*>(dObj)) o = g->offset;
        glTranslated(x - o.X, y - o.Y, z - o.Z);
    } else {
        dObj->RasterPos3d(x, y, z);
    }
    dObj->ScaleF(AScale, AScale, AScale);
    if (gl) {
        // OpenGL applies the last transformation first: the glyphs turn by Azimuth about Y, then
        // by Angle about Z, and are then scaled and moved.
        if (std::fabs(Angle) > 1e-300) glRotatef(Angle, 0, 0, 1);
        if (std::fabs(Azimuth) > 1e-300) glRotatef(Azimuth, 0, 1, 0);
        // Saves the list base, so that other users of display lists in this context find theirs
        // unchanged.
        glPushAttrib(GL_LIST_BIT);
        glListBase(Base);
    }
    // The type constant must match the 16-bit elements of codes. This call runs without a context
    // too, so other back ends still receive the text.
    dObj->CallLists(static_cast<std::int32_t>(codes.size()), GL_UNSIGNED_SHORT, codes.data());
    if (gl) {
        glPopAttrib();
        glPopMatrix();
    }
}

// ---------------------------------------------------------------- raster text

TGLRasterFont::TGLRasterFont(TScene_Frame* AnOwner, const std::string& AFontName, std::int32_t ASize)
    : Owner(AnOwner), FFontName(AFontName)
{
    const double scaler = Owner ? Owner->TextScaler() : 1.0;
    // Half the scaled size plus one: ASize 12 at a scaler of 1 gives 7, and ASize 0 still gives 1.
    FSize = static_cast<std::int32_t>(std::lround(ASize * scaler * 0.5)) + 1;
    BMP = QImage(8, 8, QImage::Format_RGB32);
    BMP.fill(Qt::white);
}

bool TGLRasterFont::Render_GL_Text(const std::string& st, const T3DColor& Color)
{
    if (st.empty()) return false;
    double scale = Owner ? Owner->Zoom() * Owner->TextScaler() : 1.0;
    PixelZoom = 1;
    // Printing renders four times larger and draws at a quarter of the zoom, giving the same size
    // with finer steps. With FSize 7 and a scale of 2 the font is 7 points, or 28 when printing.
    if (Owner && Owner->Printing()) scale *= 4, PixelZoom = 0.25f;
    const TColor ink = Color_Number(Color);
    const QFont font = Raster_Font(FFontName, static_cast<int>(std::max(1L, std::lround(scale * FSize / 2))));
    const QString text = QString::fromStdString(st);
    const QFontMetrics metrics(font);
    const int cx = std::max(1, metrics.horizontalAdvance(text)), cy = std::max(1, metrics.height());
    Key = Raster_Text_Key(ink);
    int w = 0, h = 0;
    // FAngle is a selector, not degrees: 0 is level, 1 rises at 45 degrees, and any other value
    // runs straight up, which swaps width and height.
    if (FAngle == 0) w = Next_Power_Of_Two(cx), h = Next_Power_Of_Two(cy);
    else if (FAngle == 1) {
        // 0.707 approximates the cosine of 45 degrees, so a text 100 pixels long needs 71 across.
        const int a = static_cast<int>(std::ceil(cx * 0.707));
        w = h = Next_Power_Of_Two(a);
    } else w = Next_Power_Of_Two(cy), h = Next_Power_Of_Two(cx);
    BMP = QImage(w, h, QImage::Format_RGB32);
    BMP.fill(To_QColor(Key));
    {
        // The painter lives in its own block because it must finish with BMP before the pixels are
        // read below.
        QPainter painter(&BMP);
        painter.setFont(font);
        painter.setPen(To_QColor(ink));
        // The line is set on the bottom edge, since the bitmap's lower-left corner lands on the
        // raster position. With h 32, cy 20 and ascent 16 the baseline is at 28.
        if (FAngle == 0) painter.drawText(0, h - cy + metrics.ascent(), text);
        else if (FAngle == 1) {
            // Once turned, the line's lower-left corner lies cy x 0.707 below the origin, so the
            // origin is raised by that much to keep the start of the text inside.
            const int b = static_cast<int>(std::ceil(cy * 0.707));
            painter.translate(0, h - b - 1);
            painter.rotate(-45);
            painter.drawText(0, metrics.ascent(), text);
        } else {
            painter.translate(0, h);
            painter.rotate(-90);
            painter.drawText(0, metrics.ascent(), text);
        }
    }
    Pixels = Keyed_RGBA_Pixels(BMP, Key, Raster_Text_Alpha(Color.Alpha));
    return true;
}

void TGLRasterFont::DrawGLText(TDrawBase* dObj, const std::string& st, double x, double y, double z,
                               const T3DColor& Color)
{
    if (!Render_GL_Text(st, Color)) return;
    const int height = Owner ? Owner->GL_Height() : 0;
    // FSize pixels converted to scene units, twice: FSize 7 in a view 700 pixels high showing a
    // scene height of 100 gives 2. A height of 0 means no shift.
    const double u = height > 0 ? 2.0 * FSize / height * Owner->SceneHeight() : 0;
    const bool gl = Scene_GL_Current();
    if (gl) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glEnable(GL_ALPHA_TEST);
        glAlphaFunc(GL_GREATER, 0);
    }
    dObj->RasterPos3d(x, y - u, z);
    // Without a context the back end has received the anchor, and BMP and Pixels are already
    // filled.
    if (!gl) return;
    // Clear of the legends and the captions drawn before it, and inside the view; a caption
    // with no such place is left out.
    if (TScreen_Layout* layout = Owner ? Owner->Screen_Layout() : nullptr; layout && layout->Active()) {
        GLboolean valid = GL_FALSE;
        glGetBooleanv(GL_CURRENT_RASTER_POSITION_VALID, &valid);
        // With an invalid raster position glDrawPixels draws nothing, so the layout is not asked
        // for a place.
        if (valid) {
            GLfloat at[4] = {0, 0, 0, 0};
            glGetFloatv(GL_CURRENT_RASTER_POSITION, at);
            // Only inked pixels count, so the padding of the bitmap does not push captions apart.
            const TScreen_Rect ink = Ink_Rect(BMP.width(), BMP.height(), Pixels.data(), PixelZoom);
            int dx = 0, dy = 0;
            if (!layout->Place(static_cast<int>(std::lround(at[0])), static_cast<int>(std::lround(at[1])), ink, dx, dy)) {
                glDisable(GL_ALPHA_TEST);
                return;
            }
            // An empty glBitmap only moves the raster position, in window pixels. Unlike a new
            // glRasterPos, this cannot make it invalid by leaving the view.
            if (dx != 0 || dy != 0) glBitmap(0, 0, 0, 0, static_cast<GLfloat>(dx), static_cast<GLfloat>(dy), nullptr);
        }
    }
    glPixelZoom(PixelZoom, PixelZoom);
    glDrawPixels(BMP.width(), BMP.height(), GL_RGBA, GL_UNSIGNED_BYTE, Pixels.data());
    // DrawText sets no zoom of its own, so one left behind here would resize the scale bar.
    glPixelZoom(1, 1);
    glDisable(GL_ALPHA_TEST);
}

// Ignores FAngle and the owner's zoom. The point size is half of FSize, rounded: 7 gives 4.
bool TGLRasterFont::Render_Fixed_Text(const std::string& st, TColor Color)
{
    if (st.empty()) return false;
    const QFont font = Raster_Font(FFontName, std::max(1, static_cast<int>(std::lround(FSize / 2.0))));
    const QString text = QString::fromStdString(st);
    const QFontMetrics metrics(font);
    const int limit = std::abs(2 * metrics.height());
    const int th = metrics.height();
    const int cx = Next_Power_Of_Two(std::max(1, metrics.horizontalAdvance(text)));
    int cy = Next_Power_Of_Two(std::max(1, th));
    // Halves the height until it is at most twice the line height. Reaching 0 gives false, with
    // BMP and Pixels still holding the previous text.
    while (limit < cy) {
        cy /= 2;
        if (cy == 0) return false;
    }
    // A white scale bar on a dark view keys out black instead, so that it stays visible.
    Key = Raster_Text_Key(Color);
    BMP = QImage(cx, cy, QImage::Format_RGB32);
    BMP.fill(To_QColor(Key));
    {
        QPainter painter(&BMP);
        painter.setFont(font);
        painter.setPen(To_QColor(Color));
        painter.drawText(0, cy - th + metrics.ascent(), text);
    }
    Pixels = Keyed_RGBA_Pixels(BMP, Key, 255);
    return true;
}

void TGLRasterFont::DrawText(const std::string& st, double x, double y, double z, TColor Color)
{
    // Rendering comes first in the condition, so BMP and Pixels are refreshed even when no context
    // is current.
    if (!Render_Fixed_Text(st, Color) || !Scene_GL_Current()) return;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0);
    glRasterPos3d(x, y, z);
    glDrawPixels(BMP.width(), BMP.height(), GL_RGBA, GL_UNSIGNED_BYTE, Pixels.data());
    glDisable(GL_ALPHA_TEST);
}

// ---------------------------------------------------------------- axis labels

TAxisLabels::TAxisLabels(TScene_Frame* AnOwner, const std::string& N, const std::string& S, const std::string& E,
                         const std::string& W, const std::string& T, const std::string& B)
    : Owner(AnOwner), Labels{N, S, E, W, T, B}
{
}

bool TAxisLabels::Render_Label(TAxisPos AxisPos, TColor AColor)
{
    // The enum value is the index, so Labels must keep the order north, south, east, west, top,
    // base used by the constructor.
    const std::string& caption = Labels[AxisPos];
    if (caption.empty()) return false;
    QFont font("Arial");
    font.setPointSize(16);
    font.setWeight(QFont::DemiBold);
    font.setStyleStrategy(QFont::NoAntialias);
    const QString text = QString::fromStdString(caption);
    const QFontMetrics metrics(font);
    const int cx = Next_Power_Of_Two(std::max(1, metrics.horizontalAdvance(text)));
    const int cy = Next_Power_Of_Two(std::max(1, metrics.height()));
    const TColor key = Raster_Text_Key(AColor);
    BMP = QImage(cx, cy, QImage::Format_RGB32);
    BMP.fill(To_QColor(key));
    {
        QPainter painter(&BMP);
        painter.setFont(font);
        painter.setPen(To_QColor(AColor));
        // The caption sits at the top of the bitmap, not at the bottom as in TGLRasterFont, so any
        // padding rows lift it above the anchor.
        painter.drawText(0, metrics.ascent(), text);
    }
    Pixels = Keyed_RGBA_Pixels(BMP, key, 255);
    return true;
}

void TAxisLabels::DrawLabel(TDrawBase* dObj, TAxisPos AxisPos, double x, double y, double z, TColor AColor)
{
    if (!Render_Label(AxisPos, AColor)) return;
    const bool gl = Scene_GL_Current();
    if (gl) {
        // Paired with glPopAttrib at the end; the return in between is taken only when nothing was
        // pushed.
        glPushAttrib(0x6020);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glEnable(GL_ALPHA_TEST);
        glAlphaFunc(GL_GREATER, 0);
    }
    dObj->RasterPos3d(x, y, z);
    if (!gl) return;
    // The font size is fixed, so the owner's text scale is applied by enlarging the pixels.
    const float zoom = Owner ? Owner->TextScaler() : 1.0f;
    glPixelZoom(zoom, zoom);
    glDrawPixels(BMP.width(), BMP.height(), GL_RGBA, GL_UNSIGNED_BYTE, Pixels.data());
    glPopAttrib();
}
