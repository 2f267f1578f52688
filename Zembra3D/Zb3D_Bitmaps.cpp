/*
 * Reads picture items from the scene's XML, draws them as textured quadrilaterals and writes them
 * back. The XML reader fills in corners, mask and file name and decodes an embedded PNG at once,
 * while a referenced file waits for LoadBitmapData, which also sets the normal and the missing
 * flag that Draw tests. The clipped and billboard readers run the bitmap reader first, then walk
 * the same children again for their own elements. Bitmaps draw through the abstract drawing
 * object; the billboard needs the live matrices and calls OpenGL directly.
 */
#include "Zembra3D/Zb3D_Bitmaps.h"

#include "Zembra3D/DrawGL.h"
#include "Zembra3D/GL_Capabilities.h"
#include "core/TextHelpers.h"

#include <GL/gl.h>

#include <cmath>

namespace {

bool Is_Embed(const std::string& name) { return Same_Text(name, "EMBED"); }

void Vertex(TDrawBase* dObj, const TVector3& v) { dObj->Vertex3d(v.X, v.Y, v.Z); }

void Upload(TDrawBase* dObj, const TRaster32& raster)
{
    dObj->TexImage2D(GL_TEXTURE_2D, 0, 4, raster.Width, raster.Height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr, &raster);
    // The drawing object gets the raster in either case; the alpha test is raw OpenGL and needs a
    // current context. It drops fully transparent texels, so keyed-out pixels leave no mark in the
    // depth buffer.
    if (!Scene_GL_Current()) return;
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0);
}

void Clear_Texture_State()
{
    if (!Scene_GL_Current()) return;
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_ALPHA_TEST);
}

}  // namespace

// ---------------------------------------------------------------- T3DBitmap

bool T3DBitmap::Load_File(bool OpenGLFormat, bool Clip, const TClipRect& Rect)
{
    // A negative Color switches keying off, so the -1 for "no mask" never reaches the loader as a
    // colour to match.
    return BmpData.LoadFromFile(Filename, Color >= 0, Color, Tolerance, true, OpenGLFormat, Clip, Rect);
}

void T3DBitmap::LoadBitmapData()
{
    // Set before the early return so that embedded pictures get a normal too. Three corners define
    // it; v3 is taken to lie in their plane. The value is stored, so corners moved later do not
    // change it until this runs again.
    Normal = Plane_Normal_F_Down(v0, v1, v2);
    // XMLRead has already decoded an embedded picture, so there is no file to load. An empty
    // raster then counts as missing, and Draw shows the outline.
    if (EmbeddedImage || Is_Embed(Filename)) {
        MissingFile = BmpData.Empty();
        return;
    }
    if (LocateMissingFile(Filename, File_Mask(Filename))) MissingFile = !Load_File(false, false, {});
}

void T3DBitmap::Draw_Outline(TDrawBase* dObj)
{
    dObj->Color4f(0.2f, 0.2f, 0.8f, 1, 0);
    dObj->GBegin(Gl_Mode::LineLoop);
    for (const TVector3* v : {&v0, &v1, &v2, &v3}) Vertex(dObj, *v);
    dObj->GEnd();
}

void T3DBitmap::Draw(TDrawBase* dObj, bool Fast, TDrawMode DrawMode)
{
    if (SkipInPass(DrawMode)) return;
    TGL_Capabilities& caps = GL_Capabilities();
    const int process_limit = caps.Max_Texture_Size;
    bool reloaded = false;
    // Embedded pictures are left out because the reload below needs a file to read from.
    if (ParentFrame && ParentFrame->Printing() && !EmbeddedImage && !Is_Embed(Filename) && Scene_GL_Current()) {
        GLint limit = 0;
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
        if (limit > 0 && limit < process_limit) {
            // The printing context takes smaller textures: load to fit it.
            caps.Max_Texture_Size = limit;
            BmpData.Clear();
            Load_File(false, false, {});
            reloaded = true;
        }
    }
    Begin_Draw(dObj, DrawMode);
    if (MissingFile || Fast) Draw_Outline(dObj);
    else if (!BmpData.Empty()) {
        Set_Image_Texture_State();
        Upload(dObj, BmpData);
        dObj->Color4f(1, 1, 1, static_cast<float>(Transparency()), 0);
        dObj->GBegin(Gl_Mode::Polygon);
        const float n[3] = {Normal.X, Normal.Y, Normal.Z};
        dObj->Normal3fv(n);
        // The picture fills only the part of the texture from s = 0 to w and from t = 1 - h to 1.
        // With w = 0.75 and h = 0.5, v0 gets (0.75, 0.5) and v2 gets (0, 1).
        const double w = BmpData.TextCoordW, h = BmpData.TextCoordH;
        dObj->TexCoord2d(w, 1 - h);
        Vertex(dObj, v0);
        dObj->TexCoord2d(0, 1 - h);
        Vertex(dObj, v1);
        dObj->TexCoord2d(0, 1);
        Vertex(dObj, v2);
        dObj->TexCoord2d(w, 1);
        Vertex(dObj, v3);
        dObj->GEnd();
        Clear_Texture_State();
    }
    // The shared limit must be restored before the reload, or the screen would keep the raster
    // sized for the printer and later loads would be held to the smaller limit.
    if (reloaded) {
        caps.Max_Texture_Size = process_limit;
        BmpData.Clear();
        Load_File(false, false, {});
    }
    // An image the driver refuses is left out from then on.
    if (End_Draw(dObj, DrawMode, "Bitmap - " + Caption()) && ParentNode()) ParentNode()->SetChecked(false);
}

void T3DBitmap::Write(std::ostream& F, int Level, bool Enabled)
{
    Write_Open_Line(F, Level, Enabled, "BITMAP");
    const std::string in = Tabs(Level) + "\t";
    // The text format stores the bare name: "maps/site.png" becomes "site.png", and a name without
    // a slash is written whole.
    const std::size_t slash = Filename.find_last_of('/');
    F << in << "\"" << (slash == std::string::npos ? Filename : Filename.substr(slash + 1)) << "\"\n";
    F << in << Color << "\n";
    for (const TVector3* v : {&v0, &v1, &v2, &v3}) F << in << Legacy_Point(*v) << "\n";
    Write_Close_Line(F, Level + 1, "BITMAP");
}

bool T3DBitmap::XMLRead(pugi::xml_node PXNode)
{
    EmbeddedImage = false;
    PngText.clear();
    T3DBase::XMLRead(PXNode);
    bool rectangle = false;
    for (pugi::xml_node c : PXNode.children()) {
        if (Read_Common_Child(c)) continue;
        if (XML_Name_Is(c, "TRANSPARENCY")) SetTransparency(XML_Read_Float_Range(c, 0, 1));
        else if (XML_Name_Is(c, "TOLERANCE")) Tolerance = XML_Read_Byte(c);
        else if (XML_Name_Is(c, "MASK_COLOR")) Color = XML_Read_Mask_Color(c);
        else if (XML_Name_Is(c, "BITMAP_NAME")) Filename = ExpandFileRef(c.text().get());
        else if (XML_Name_Is(c, "PNG")) {
            PngText = c.text().get();
            EmbeddedImage = true;
        } else if (XML_Name_Is(c, "RECTANGLE_3D")) {
            TVector3 corners[4];
            // The last RECTANGLE_3D decides the result: if it does not read, the item fails,
            // though corners from an earlier one stay set.
            rectangle = XML_Read_Rectangle(c, corners);
            if (rectangle) v0 = corners[0], v1 = corners[1], v2 = corners[2], v3 = corners[3];
        }
    }
    // Decoding waits until the loop ends because MASK_COLOR and TOLERANCE may follow the PNG
    // element.
    if (EmbeddedImage) BmpData.LoadFromMime64(PngText, Color >= 0, Color, Tolerance);
    if (!rectangle) return false;
    return EmbeddedImage || LocateMissingFile(Filename, File_Mask(Filename));
}

bool T3DBitmap::Writes_Png(bool always_for_embed) const
{
    // A picture named EMBED has no file to refer to, so with the flag set its pixels are written
    // whatever the frame's embedding option says.
    if (always_for_embed && Is_Embed(Filename)) return !BmpData.Empty();
    return ParentFrame && ParentFrame->EmbedReferencedImages() && !BmpData.Empty();
}

void T3DBitmap::Write_Png(pugi::xml_node e) const
{
    pugi::xml_node png = e.append_child("PNG");
    png.append_attribute("Encoded") = "Base64";
    // Encoded afresh from the raster, not copied from PngText, so a picture loaded from a file can
    // be embedded as well.
    png.text() = BmpData.SaveToMime64().c_str();
}

void T3DBitmap::XMLWrite(pugi::xml_node PXNode)
{
    pugi::xml_node e = Write_Common_Element(PXNode, "BITMAP");
    XML_Write_Float(e, "TRANSPARENCY", Transparency());
    XML_Write_Integer(e, "TOLERANCE", Tolerance);
    XML_Write_Mask_Color(e, Color);
    e.append_child("BITMAP_NAME").text() =
        Scene_File_Relative_Name(Scene_Base_Folder(ParentFrame), Filename).c_str();
    if (Writes_Png(true)) Write_Png(e);
    const TVector3 corners[4] = {v0, v1, v2, v3};
    XML_Write_Rectangle(e, corners);
}

void T3DBitmap::AdjustCoordinates(TGConvert& Converter)
{
    T3DBase::AdjustCoordinates(Converter);
    for (TVector3* v : {&v0, &v1, &v2, &v3}) Converter.ConvertXYZ(*v);
}

void T3DBitmap::UpdateDim(TWorldDim& Dim)
{
    for (const TVector3* v : {&v0, &v1, &v2, &v3}) Extents_Add_Vector(Dim, *v);
}

// ---------------------------------------------------------------- T3DBitmapClipped

void T3DBitmapClipped::LoadBitmapData()
{
    if (LocateMissingFile(Filename, File_Mask(Filename)))
        MissingFile = !Load_File(true, true, {Pixels.Left, Pixels.Top, Pixels.Right, Pixels.Bottom});
    // v0 and v1 are exchanged compared with T3DBitmap, which reverses the winding handed to the
    // normal.
    Normal = Plane_Normal_F_Down(v1, v0, v2);
}

bool T3DBitmapClipped::XMLRead(pugi::xml_node PXNode)
{
    T3DBitmap::XMLRead(PXNode);
    bool png = false;
    // Reset first so that an element without PIXELS fails the final test instead of keeping an
    // earlier rectangle.
    Pixels = {-1, -1, -1, -1};
    for (pugi::xml_node c : PXNode.children()) {
        if (XML_Name_Is(c, "PIXELS")) Pixels = XML_Read_Pixels(c);
        else if (XML_Name_Is(c, "PNG")) png = true;
    }
    // The first pass has read the rest of the children and decoded the PNG.
    if (!png && !LocateMissingFile(Filename, File_Mask(Filename))) return false;
    // Only the signs are tested: zero is a valid bound, and the order of left and right or top and
    // bottom is not checked.
    return Pixels.Left >= 0 && Pixels.Top >= 0 && Pixels.Right >= 0 && Pixels.Bottom >= 0;
}

void T3DBitmapClipped::XMLWrite(pugi::xml_node PXNode)
{
    pugi::xml_node e = Write_Common_Element(PXNode, "CLIP_BITMAP");
    XML_Write_Mask_Color(e, Color);
    XML_Write_Integer(e, "TOLERANCE", Tolerance);
    e.append_child("BITMAP_NAME").text() =
        Scene_File_Relative_Name(Scene_Base_Folder(ParentFrame), Filename).c_str();
    if (Writes_Png(false)) Write_Png(e);
    const TVector3 corners[4] = {v0, v1, v2, v3};
    XML_Write_Rectangle(e, corners);
    XML_Write_Pixels(e, Pixels);
}

// ---------------------------------------------------------------- T3DBillboard

void T3DBillboard::Draw(TDrawBase* dObj, bool Fast, TDrawMode DrawMode)
{
    auto* gl = dynamic_cast<TDrawGL*>(dObj);
    if (SkipInPass(DrawMode) || DrawMode == dmObj || !gl || !Scene_GL_Current()) return;
    // Y is the height axis here. Taking the lower point as the anchor keeps the picture upright
    // even when the two vertices are stored the other way round.
    const bool lower_first = VLowerLeft.Y <= VUpperRight.Y;
    const TVector3 anchor = lower_first ? VLowerLeft : VUpperRight, top = lower_first ? VUpperRight : VLowerLeft;
    GLdouble mv[16], pr[16];
    GLint viewport[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, mv);
    glGetDoublev(GL_PROJECTION_MATRIX, pr);
    glGetIntegerv(GL_VIEWPORT, viewport);
    // The length of the first modelview column is the scene's scale along X. At a scale of 2, a
    // Width of 10 gives a half width of 10 eye units.
    const double s = std::sqrt(mv[0] * mv[0] + mv[1] * mv[1] + mv[2] * mv[2]);
    const double hw = std::fabs(Width) * s / 2;
    const TVector3 d = Vector3_Subtract(top, anchor);
    double h = std::sqrt(d.X * d.X + d.Y * d.Y + d.Z * d.Z) * s;
    const int vw = viewport[2], vh = viewport[3];
    // Makes a unit of height cover as many pixels as a unit of width. For an 800 by 400 viewport
    // with pr[0] = 1 and pr[5] = 2 the factor is 0.5 * 2 = 1; with pr[5] = 1 the height doubles.
    if (vw > 0 && vh > 0 && std::fabs(pr[5]) > 1e-20) h *= std::fabs(pr[0] / pr[5]) * (double(vw) / vh);
    if (hw <= 0 || h <= 0) return;
    // glVertex takes coordinates as given, so the offsets are applied by hand, with the item's Z
    // offset going to the vertical Y.
    const double p[3] = {anchor.X + XOffset() - gl->offset.X, anchor.Y + ZOffset() - gl->offset.Y,
                         anchor.Z + YOffset() - gl->offset.Z};
    double a[3];
    // OpenGL matrices are stored by column, hence the steps of four. The result is the anchor in
    // eye space.
    for (int r = 0; r < 3; ++r) a[r] = mv[r] * p[0] + mv[4 + r] * p[1] + mv[8 + r] * p[2] + mv[12 + r];
    glPushAttrib(GL_CURRENT_BIT | GL_LIGHTING_BIT | GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_TEXTURE_BIT);
    glPushMatrix();
    // With an identity modelview the corners are eye coordinates, so the quad stays parallel to
    // the screen however the scene is turned. The matrix had to be read before this.
    glLoadIdentity();
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    // The anchor is the middle of the bottom edge, and the picture rises from it by h.
    const double corners[4][3] = {
        {a[0] - hw, a[1], a[2]}, {a[0] + hw, a[1], a[2]}, {a[0] + hw, a[1] + h, a[2]}, {a[0] - hw, a[1] + h, a[2]}};
    if (Fast || MissingFile) {
        glColor4f(0.2f, 0.2f, 0.8f, 1);
        glBegin(GL_LINE_LOOP);
        for (const auto& c : corners) glVertex3dv(c);
        glEnd();
    } else if (!BmpData.Empty()) {
        Set_Image_Texture_State();
        Upload(dObj, BmpData);
        glColor4f(1, 1, 1, static_cast<float>(Transparency()));
        const double w = BmpData.TextCoordW, th = BmpData.TextCoordH;
        const double st[4][2] = {{0, 1}, {w, 1}, {w, 1 - th}, {0, 1 - th}};
        glBegin(GL_QUADS);
        for (int k = 0; k < 4; ++k) {
            glTexCoord2dv(st[k]);
            glVertex3dv(corners[k]);
        }
        glEnd();
    }
    glPopMatrix();
    glPopAttrib();
    if (ParentFrame) ParentFrame->OpenGLErrorCheck("Billboard");
}

bool T3DBillboard::XMLRead(pugi::xml_node PXNode)
{
    // The result is ignored: the base asks for a rectangle, while a billboard is placed by two
    // vertices.
    T3DBitmap::XMLRead(PXNode);
    int vertices = 0;
    for (pugi::xml_node c : PXNode.children()) {
        if (XML_Name_Is(c, "WIDTH")) Width = XML_Read_Float(c);
        else if (XML_Name_Is(c, "VERTEX_3D") && vertices < 2) {
            // A vertex that does not read still counts, as the origin.
            XML_Read_Vertex(c, vertices == 0 ? VLowerLeft : VUpperRight);
            ++vertices;
        }
    }
    if (vertices < 2) return false;
    return EmbeddedImage || LocateMissingFile(Filename, File_Mask(Filename));
}

void T3DBillboard::XMLWrite(pugi::xml_node PXNode)
{
    pugi::xml_node e = Write_Common_Element(PXNode, "BILLBOARD");
    XML_Write_Mask_Color(e, Color);
    e.append_child("BITMAP_NAME").text() =
        Scene_File_Relative_Name(Scene_Base_Folder(ParentFrame), Filename).c_str();
    if (Writes_Png(false)) Write_Png(e);
    XML_Write_Float(e, "WIDTH", Width);
    // The reader tells the two vertices apart by position alone, so the lower left must come
    // first.
    XML_Write_GL_Vertex(e, VLowerLeft);
    XML_Write_GL_Vertex(e, VUpperRight);
}

void T3DBillboard::AdjustCoordinates(TGConvert& Converter)
{
    T3DBitmap::AdjustCoordinates(Converter);
    Converter.ConvertXYZ(VLowerLeft);
    Converter.ConvertXYZ(VUpperRight);
}

void T3DBillboard::UpdateDim(TWorldDim& Dim)
{
    // Only the two points count; Width does not enlarge the extents.
    Extents_Add_Vector(Dim, VLowerLeft);
    Extents_Add_Vector(Dim, VUpperRight);
}
