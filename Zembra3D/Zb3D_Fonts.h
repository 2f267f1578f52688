#pragma once
// The text renderers of the 3D scene. TGLFont draws text as extruded outline glyphs: each
// character's QPainterPath outline is tessellated into front and back faces with side walls,
// one em high, and compiled into one display list per code 0..255 (each list ends by moving one
// advance on); codes past 255 draw the replacement glyph '?'. The lists are rebuilt when the
// text is drawn in another OpenGL context. TGLRasterFont draws screen-aligned text rendered into
// a bitmap without anti-aliasing, anchored at a 3D point (bitmap text items, zoom-dependent) or
// at a fixed size (the scale bar). TAxisLabels draws the six direction captions of the viewer.
//
// Raster text is keyed out on a colour the text can never be: black behind white text, white
// behind every other colour. Everything draws into the current OpenGL context on the GUI thread;
// without one, only the back-end calls happen.

#include "Zembra3D/DrawBase.h"
#include "Zembra3D/Screen_Layout.h"
#include "Zembra3D/Zb3DTypes.h"
#include "core/Vector3.h"

#include <QImage>

#include <cstdint>
#include <string>
#include <vector>

class QOpenGLContext;

// RGBA bytes of the image, bottom row first as OpenGL takes them: alpha 0 where the pixel is
// the key colour, Alpha elsewhere.
std::vector<std::uint8_t> Keyed_RGBA_Pixels(const QImage& Image, TColor Key, std::uint8_t Alpha);
// Copies w x h RGBA pixels onto the view window with their lower-left corner at (x, y, z) in
// normalised view units (identity matrices around the raster position), zoomed, keyed pixels
// left out. Needs a current context.
void Draw_Overlay_Pixels(double x, double y, double z, float Zoom, int w, int h, const std::uint8_t* Pixels);
// The rectangle of the pixels with any alpha among w x h RGBA pixels (bottom row first), scaled
// by Zoom; empty when every pixel is keyed out.
TScreen_Rect Ink_Rect(int w, int h, const std::uint8_t* Pixels, float Zoom = 1);
// Black for pure white text, white for any other.
TColor Raster_Text_Key(TColor TextColor);
// 255 at alpha 1 or more, else Round(Alpha x 255).
std::uint8_t Raster_Text_Alpha(float Alpha);

// One glyph as triangles (three corners each, with the normal of each triangle): the face at
// z = 0 facing +Z, the back at z = -Thickness, and the walls between; X, Y in em units.
struct TGlyph_Mesh {
    std::vector<TVector3> Corners;
    std::vector<TVector3> Normals;
    double Advance = 0;
};
TGlyph_Mesh Build_Glyph_Mesh(const std::string& FontName, char16_t Code, double Thickness);
// The list codes of a text: UTF-16 units, those past 255 replaced by '?'.
std::vector<std::uint16_t> Glyph_List_Codes(const std::string& Text);

class TGLFont {
public:
    TGLFont(TScene_Frame* AnOwner, const std::string& AFontName, float AThickness);
    ~TGLFont();
    TGLFont(const TGLFont&) = delete;
    TGLFont& operator=(const TGLFont&) = delete;

    void DrawGLText(TDrawBase* dObj, const std::string& st, double x, double y, double z, float AScale, float Angle,
                    float Azimuth, const T3DColor& Color);
    // How often the lists were built (once per context the text was drawn in).
    int Builds() const { return builds_; }

    TScene_Frame* Owner;
    std::uint32_t Base = 0;
    QOpenGLContext* CurrContext = nullptr;
    std::string FontName;
    float Thickness;

private:
    void Build_Lists();
    int builds_ = 0;
};

class TGLRasterFont {
public:
    TGLRasterFont(TScene_Frame* AnOwner, const std::string& AFontName, std::int32_t ASize);

    // Zoom-dependent text anchored at (x, y, z), lowered by two font sizes of the view.
    void DrawGLText(TDrawBase* dObj, const std::string& st, double x, double y, double z, const T3DColor& Color);
    // Fixed-size text at (x, y, z), drawn straight into OpenGL (the scale bar).
    void DrawText(const std::string& st, double x, double y, double z, TColor Color);
    // Renders st into BMP and Pixels as DrawGLText does; false for an empty text.
    bool Render_GL_Text(const std::string& st, const T3DColor& Color);
    // Renders st as DrawText does; false for an empty text or one that cannot be sized.
    bool Render_Fixed_Text(const std::string& st, TColor Color);

    const std::string& FontName() const { return FFontName; }
    void SetFontName(const std::string& Name) { FFontName = Name; }
    std::int32_t Size() const { return FSize; }
    std::int32_t Angle() const { return FAngle; }
    void SetAngle(std::int32_t A) { FAngle = A; }

    TScene_Frame* Owner;
    QImage BMP;
    std::vector<std::uint8_t> Pixels;
    TColor Key = 0xFFFFFF;
    float PixelZoom = 1;

private:
    std::string FFontName;
    std::int32_t FSize;
    std::int32_t FAngle = 0;
};

enum TAxisPos { apNorth, apSouth, apEast, apWest, apTop, apBase };

class TAxisLabels {
public:
    TAxisLabels(TScene_Frame* AnOwner, const std::string& N, const std::string& S, const std::string& E,
                const std::string& W, const std::string& T, const std::string& B);
    void SetLabel(TAxisPos AxisPos, const std::string& ALabel) { Labels[AxisPos] = ALabel; }
    // The caption as a bitmap at (x, y, z) of the current model view, placed through the drawer
    // (pixels only into a current context); nothing for an empty caption.
    void DrawLabel(TDrawBase* dObj, TAxisPos AxisPos, double x, double y, double z, TColor AColor);
    // The caption rendered into BMP and Pixels; false for an empty caption.
    bool Render_Label(TAxisPos AxisPos, TColor AColor);

    TScene_Frame* Owner;
    std::string Labels[6];
    QImage BMP;
    std::vector<std::uint8_t> Pixels;
};
