/*
 * Lays a raster image over an elevation grid and draws, reads, writes and converts the result. The
 * pixels end up in BmpData, either decoded from PNG text in the scene or loaded from the file
 * BitmapName. XMLRead itself decodes just the embedded kind, so a file image needs LoadBitmapData
 * before it can be drawn. Draw then picks nodes as points or the textured surface, and
 * DrawTextured takes its range of nodes and its texture steps from Drape_Texture_Map.
 */
#include "Zembra3D/Zb3D_Drape_Grid.h"

#include "Zembra3D/DrawGL.h"
#include "Zembra3D/GL_Capabilities.h"
#include "Zembra3D/World_Dim.h"

#include "core/Conversions.h"
#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "platform/Exceptions.h"
#include "settings/ProjectData.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>

namespace {

// The nearest whole number, halves to the even one.
int Nearest(double v) { return static_cast<int>(std::nearbyint(v)); }

std::string Fixed9(double v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.9f", v);
    return buf;
}

// Throws on text that does not parse, and XMLRead does not catch it, so a bad rectangle ends the
// read of the grid.
double Rect_Value(pugi::xml_node r, const char* name)
{
    const std::string text = r.attribute(name).value();
    double v = 0;
    if (!Try_Text_To_Float_Fmt(text, v, Fixed_Format))
        throw EConvertError("'" + text + "' is not a valid floating point value");
    return v;
}

}  // namespace

TDrape_Map Drape_Texture_Map(int XNodes, int YNodes, double XMin, double YMin, double XMax, double YMax,
                             double XSpacing, double YSpacing, bool DrapeToRect, const Rectangle_Type& Rect)
{
    TDrape_Map m;
    // Without a rectangle the range is the whole grid and the image runs from edge to edge.
    m.I1 = XNodes, m.J1 = YNodes;
    if (DrapeToRect) {
        const double width = Rect.X_Max - Rect.X_Min, height = Rect.Y_Max - Rect.Y_Min;
        // I0 is the first column and I1 is one past the last, both held inside the grid. With XMin
        // 0, spacing 10, 11 columns and a rectangle from 20 to 60, I0 is 2 and I1 is 7, so columns
        // 2 to 6 take the image.
        m.I0 = std::max(0, Nearest((Rect.X_Min - XMin) / XSpacing));
        m.I1 = std::min(XNodes, Nearest((Rect.X_Max - XMin) / XSpacing) + 1);
        m.J0 = std::max(0, Nearest((Rect.Y_Min - YMin) / YSpacing));
        m.J1 = std::min(YNodes, Nearest((Rect.Y_Max - YMin) / YSpacing) + 1);
        // Where the rectangle reaches past the grid, the grid starts part of the way into the
        // image. For a grid that begins at 0 and a rectangle from -25 to 75, S_First is 25 / 100 =
        // 0.25.
        m.S_First = XMin > Rect.X_Min ? (XMin - Rect.X_Min) / width : 0;
        m.S_Last = Rect.X_Max > XMax ? 1 - (Rect.X_Max - XMax) / width : 1;
        // T runs the other way from S: 1 at the south edge, falling to 0 at the north.
        m.T_First = YMin > Rect.Y_Min ? 1 - (YMin - Rect.Y_Min) / height : 1;
        m.T_Last = Rect.Y_Max > YMax ? (Rect.Y_Max - YMax) / height : 0;
    }
    // Five columns have four steps between them, so a full width gives DS = 1 / (5 - 1) = 0.25 and
    // the last column lands on 1. On a partial width the divisor is larger and the last column
    // stops short: from 0.25 to 1, DS is 0.75 / 4.25, about 0.176, and the fifth column gets about
    // 0.956.
    const double cx = std::fabs(m.S_First) < 1e-27 && std::fabs(m.S_Last - 1) < 1e-27 ? -1 : -0.75;
    const double cy = std::fabs(m.T_First - 1) < 1e-27 ? -1 : -0.25;
    // A range of one column can make this divisor 0, but DrawTextured then has no cell to draw and
    // the step goes unused.
    m.DS = (m.S_Last - m.S_First) / ((m.I1 - m.I0) + cx);
    m.DT = (m.T_First - m.T_Last) / ((m.J1 - m.J0) + cy);
    return m;
}

T3DDrapeGrid::T3DDrapeGrid(T3DKey AKey, const std::string& AnID, TScene_Tree_Node* AParent)
    : T3DElevGrid(AKey, AnID, AParent)
{
}

bool T3DDrapeGrid::Load_Image_File_Data()
{
    // A negative Color, the default, turns the mask colour off.
    return BmpData.LoadFromFile(BitmapName, Color >= 0, Color, Tolerance, true, false, false, {});
}

void T3DDrapeGrid::LoadBitmapData()
{
    // An embedded image that is already decoded must not be replaced by a search for a file.
    if (EmbeddedImage && !BmpData.Empty()) {
        MissingFile = false;
        return;
    }
    if (Same_Text(BitmapName, "EMBED") || BitmapName.empty()) return;
    if (!LocateMissingFile(BitmapName, "*" + Extract_File_Ext(BitmapName))) return;
    try {
        MissingFile = !Load_Image_File_Data();
    } catch (const std::exception&) {
        MissingFile = true;
    }
}

void T3DDrapeGrid::DrawPoints(TDrawBase* dObj)
{
    dObj->SetObjName(Grid_Object_Name());
    dObj->ShadeModel(GL_FLAT);
    const TGL_Capabilities& caps = GL_Capabilities();
    // The sum is cut to a whole number and halved as an integer, so limits of 1 and 10 give a size
    // of 5.
    dObj->PointSize(static_cast<float>(static_cast<int>(caps.Point_Size_Low + caps.Point_Size_High) / 2));
    dObj->Color4f(0, 0, 1, static_cast<float>(Transparency()), 0);
    dObj->GBegin(Gl_Mode::Points);
    for (int i = 0; i < XNodes; ++i)
        for (int j = 0; j < YNodes; ++j) dObj->Vertex3d(XMin + i * XSpacing, Value(i, j), YMin + j * YSpacing);
    dObj->GEnd();
}

void T3DDrapeGrid::DrawTextured(TDrawBase* dObj)
{
    Set_Image_Texture_State();
    dObj->TexImage2D(GL_TEXTURE_2D, 0, 4, BmpData.Width, BmpData.Height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr,
                     &BmpData);
    // These calls go straight to OpenGL and not through dObj, so they need a current context. The
    // matching block at the end switches the test off again.
    if (Scene_GL_Current()) {
        glEnable(GL_ALPHA_TEST);
        glAlphaFunc(GL_GREATER, 0);
    }
    dObj->Color4f(1, 1, 1, static_cast<float>(Transparency()), 0);
    const TDrape_Map m =
        Drape_Texture_Map(XNodes, YNodes, XMin, YMin, XMax, YMax, XSpacing, YSpacing, DrapeToRect, DrapeRect);
    // The share of the image that the grid spans, 0.75 when s runs from 0.25 to 1.
    BmpData.TextCoordW = m.S_Last - m.S_First;
    BmpData.TextCoordH = m.T_First - m.T_Last;
    const auto usable = [&](int i, int j) { return !IsNull(Value(i, j)) && !Cutouts.InCutouts(i, j, 0, true); };
    // Normals are indexed as column times YNodes plus row, so a set whose size does not match the
    // grid would be read out of bounds; it is ignored instead.
    const bool normals = NormalsLoaded && Normals.size() == static_cast<std::size_t>(XNodes) * YNodes;
    for (int i = m.I0; i + 1 < m.I1; ++i)
        for (int j = m.J0; j + 1 < m.J1; ++j) {
            // The corners go round the cell in order, so leaving out any one of them still gives a
            // proper triangle.
            const int corners[4][2] = {{i, j}, {i + 1, j}, {i + 1, j + 1}, {i, j + 1}};
            int count = 0;
            for (const auto& c : corners) count += usable(c[0], c[1]);
            if (count < 3) continue;
            dObj->GBegin(Gl_Mode::Polygon);
            for (const auto& [ci, cj] : corners) {
                if (!usable(ci, cj)) continue;
                if (normals) {
                    const TVector3& n = Normals[static_cast<std::size_t>(ci) * YNodes + cj];
                    dObj->Normal3d(n.X, n.Y, n.Z);
                }
                dObj->TexCoord2d(m.S(ci), m.T(cj));
                dObj->Vertex3d(XMin + ci * XSpacing, Value(ci, cj), YMin + cj * YSpacing);
            }
            dObj->GEnd();
        }
    // Otherwise whatever is drawn next would still be textured and alpha tested.
    if (Scene_GL_Current()) {
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_ALPHA_TEST);
    }
}

void T3DDrapeGrid::Draw(TDrawBase* dObj, bool Fast, TDrawMode DrawMode)
{
    if (dynamic_cast<TDrawGL*>(dObj) && SkipInPass(DrawMode)) return;
    TGL_Capabilities& caps = GL_Capabilities();
    // The process-wide limit is put back however the drawing ends.
    struct TTexture_Limit {
        T3DDrapeGrid& grid;
        int saved;
        bool changed = false;
        ~TTexture_Limit()
        {
            if (!changed) return;
            // The limit goes back before the reload, so the image is loaded under the usual limit
            // again.
            GL_Capabilities().Max_Texture_Size = saved;
            grid.BmpData.Clear();
            // An exception that left this destructor while another was in flight would end the
            // program, so a failed reload is only marked.
            try {
                grid.Load_Image_File_Data();
            } catch (const std::exception&) {
                grid.MissingFile = true;
            }
        }
    } limit{*this, caps.Max_Texture_Size};
    // An embedded image is left alone because the reload reads from BitmapName. A file image is
    // reloaded when, say, the limit in force is 16384 and the printing context reports 4096.
    if (ParentFrame && ParentFrame->Printing() && !EmbeddedImage && Scene_GL_Current()) {
        GLint driver = 0;
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &driver);
        if (driver > 0 && driver < caps.Max_Texture_Size) {
            caps.Max_Texture_Size = driver;
            // Set before the reload, so the limit is put back even if loading throws.
            limit.changed = true;
            BmpData.Clear();
            Load_Image_File_Data();
        }
    }
    Begin_Draw(dObj, DrawMode);
    // An empty image that is not marked missing draws neither points nor surface.
    if (Fast || MissingFile) DrawPoints(dObj);
    else if (!BmpData.Empty()) DrawTextured(dObj);
    End_Draw(dObj, DrawMode, "Drape Grid");
}

void T3DDrapeGrid::Write(std::ostream& F, int Level, bool Enabled)
{
    Write_Open_Line(F, Level, Enabled, "IMAGE_DRAPE");
    const std::string pad = Tabs(Level) + "\t";
    const auto quoted = [](const std::string& s) { return s.empty() ? std::string() : "\"" + s + "\""; };
    // With no project open the name is written as it stands.
    const auto local = [](const std::string& s) { return Project ? Project->LclFilename(s) : s; };
    // The mask colour, tolerance and drape rectangle are not written here; XMLWrite keeps them.
    F << pad << quoted(local(BitmapName)) << "\n";
    F << pad << quoted(local(ModelName)) << "\n";
    F << pad << Legacy_Float(Transparency()) << "\n";
    F << pad << "</IMAGE_DRAPE>\n";
}

bool T3DDrapeGrid::XMLRead(pugi::xml_node PXNode)
{
    if (!T3DBaseGrid::XMLRead(PXNode)) return false;
    // Cleared first, so that reading an element without a PNG does not keep the embedded state of
    // an earlier read.
    EmbeddedImage = false;
    PngText.clear();
    for (pugi::xml_node c : PXNode.children()) {
        if (c.type() != pugi::node_element) continue;
        if (XML_Name_Is(c, "BITMAP_NAME")) BitmapName = ExpandFileRef(c.text().get());
        else if (XML_Name_Is(c, "PNG")) PngText = c.text().get(), EmbeddedImage = true;
        else if (XML_Name_Is(c, "MASK_COLOR")) Color = XML_Read_Mask_Color(c);
        else if (XML_Name_Is(c, "TOLERANCE")) Tolerance = XML_Read_Integer(c);
        else if (XML_Name_Is(c, "DRAPE2RECT")) DrapeToRect = Scene_Text_To_Bool(c.text().get());
        else if (XML_Name_Is(c, "DRAPE_RECT")) {
            DrapeRect.X_Min = Rect_Value(c, "x_min");
            DrapeRect.X_Max = Rect_Value(c, "x_max");
            DrapeRect.Y_Min = Rect_Value(c, "y_min");
            DrapeRect.Y_Max = Rect_Value(c, "y_max");
        }
    }
    // Decoding waits for the end of the loop because it needs the mask colour and tolerance, which
    // XMLWrite places after the PNG.
    if (EmbeddedImage) BmpData.LoadFromMime64(PngText, Color >= 0, Color, Tolerance);
    return true;
}

void T3DDrapeGrid::XMLWrite(pugi::xml_node PXNode)
{
    pugi::xml_node e = Write_Common_Element(PXNode, "IMAGE_DRAPE");
    // Relative to the folder the reader expands it from.
    e.append_child("BITMAP_NAME").text() =
        Scene_File_Relative_Name(Scene_Base_Folder(ParentFrame), BitmapName).c_str();
    // An image that lives only in the scene keeps the PNG it came with.
    std::string png = PngText;
    if (!EmbeddedImage) png = ParentFrame && ParentFrame->EmbedReferencedImages() && !BmpData.Empty()
                                  ? BmpData.SaveToMime64()
                                  : std::string();
    // XMLRead takes the mere presence of a PNG element as an embedded image, so an empty one must
    // not be written.
    if (!png.empty()) {
        pugi::xml_node p = e.append_child("PNG");
        p.append_attribute("Encoded") = "Base64";
        p.text() = png.c_str();
    }
    if (Embedded) XMLWriteGrid(e);
    else e.append_child("GRID_NAME").text() = Extract_File_Name(ModelName).c_str();
    XML_Write_Float(e, "TRANSPARENCY", Transparency());
    XML_Write_Mask_Color(e, Color);
    XML_Write_Integer(e, "TOLERANCE", Tolerance);
    e.append_child("DRAPE2RECT").text() = Bool_To_XML_Text(DrapeToRect);
    if (DrapeToRect) {
        pugi::xml_node r = e.append_child("DRAPE_RECT");
        r.append_attribute("x_min") = Fixed9(DrapeRect.X_Min).c_str();
        r.append_attribute("x_max") = Fixed9(DrapeRect.X_Max).c_str();
        r.append_attribute("y_min") = Fixed9(DrapeRect.Y_Min).c_str();
        r.append_attribute("y_max") = Fixed9(DrapeRect.Y_Max).c_str();
    }
    XMLWriteCutouts(e);
}

void T3DDrapeGrid::AdjustCoordinates(TGConvert& Converter)
{
    T3DElevGrid::AdjustCoordinates(Converter);
    // Just two opposite corners are converted; the rectangle stays parallel to the axes between
    // them.
    xy_type lo{DrapeRect.X_Min, DrapeRect.Y_Min}, hi{DrapeRect.X_Max, DrapeRect.Y_Max};
    Converter.ConvertXY(lo);
    Converter.ConvertXY(hi);
    DrapeRect.X_Min = lo.X, DrapeRect.Y_Min = lo.Y, DrapeRect.X_Max = hi.X, DrapeRect.Y_Max = hi.Y;
}

// The box goes in drawing axes: east, elevation, north.
void T3DDrapeGrid::UpdateDim(TWorldDim& Dim) { Extents_Add_Box(Dim, XMin, XMax, Abs_GMin, Abs_GMax, YMin, YMax); }

void T3DDrapeGrid::PrepareReport(std::vector<std::string>& Text, int dec)
{
    T3DElevGrid::PrepareReport(Text, dec);
    Text.push_back("");
    Text.push_back("Image = " + Extract_File_Name(BitmapName));
}
