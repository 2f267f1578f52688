/*
 * Turns the node values of a solid model into a triangle mesh at one level, draws it and saves its
 * settings as XML or as lines of text. Reading fills the scheme, level and interval; ReadModel
 * then supplies the nodes, Lattice hands them out as a view, and BuildIsoTriangles passes that
 * view with the current settings to Surface. Draw_Triangles rebuilds the mesh only while
 * TrisCreated is false, so a new level shows only after that flag is cleared or the mesh is built
 * directly. An extra level holds no node values but asks ModelParent for them, so the parent must
 * outlive it.
 */
#include "Zembra3D/Zb3D_Iso_Surface.h"

#include "Zembra3D/DrawBase.h"
#include "Zembra3D/Scene_Readers.h"
#include "core/File_Paths.h"
#include "core/Geometry.h"
#include "platform/Exceptions.h"
#include "settings/Logger.h"

#include <GL/gl.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <ostream>

namespace {

std::string Lower(std::string s)
{
    // tolower is undefined for negative values other than EOF, and a plain char above 127 may be
    // negative, hence the step through unsigned char.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

T3DIsoSurface::T3DIsoSurface(T3DKey AKey, const std::string& AnID, TScene_Tree_Node* AParent)
    : T3DSolidModel(AKey, AnID, AParent)
{
    FIsoStyle = isContoured;
}

TIso_Lattice T3DIsoSurface::Lattice() const
{
    // The view holds a bare pointer into Model, so it is good only until Model changes. Negative
    // node counts are taken as 0, since a negative int would turn into a huge size_t. A 10 x 10 x
    // 5 model must hold exactly 500 values; with another size the lattice is empty, and callers
    // test for its null Values.
    const std::vector<double>& values = Model;
    if (!ModelLoaded || values.size() != static_cast<std::size_t>(std::max(XNodes, 0)) * std::max(YNodes, 0) *
                                               std::max(ZNodes, 0))
        return {};
    return {XNodes, YNodes, ZNodes, XMin, YMin, ZMin, XSpacing, YSpacing, ZSpacing, values.data()};
}

void T3DIsoSurface::ReadModel()
{
    T3DSolidModel::ReadModel();
    // The default is worked out from GMin and GMax, so the load has to come first. An interval
    // above 0, such as one read from CAP_SCHEME, is kept.
    if (FContourInterval <= 0) FContourInterval = GetDefaultContourInterval();
}

double T3DIsoSurface::GetDefaultContourInterval() const
{
    double minor = 0, major = 0;
    Nice_Tick_Intervals(GMin, GMax, 20, minor, major);
    return minor;
}

void T3DIsoSurface::SetIsoLevel(double x)
{
    // With a range of 0 to 10, 12 becomes 10 and -3 becomes 0. GMin and GMax must therefore be set
    // before the level is.
    FIsoLevel = x < GMin ? GMin : x > GMax ? GMax : x;
    UpdateIsoCaption();
}

void T3DIsoSurface::SetContourInterval(double x)
{
    FContourInterval = x;
    // The scheme's interval is lowered to follow but not raised: with x = 2, an interval of 5
    // becomes 2 and one of 1 stays 1.
    if (Scheme.Interval > x) Scheme.Interval = x;
}

double T3DIsoSurface::GetVolume() const
{
    const TIso_Lattice L = Lattice();
    return L.Values ? Iso_Volume(L, FIsoLevel) : 0;
}

void T3DIsoSurface::LoadColorTable()
{
    // Entries already held for a gcColorTable scheme are kept. In the other cases the table is
    // built on each call from the present range, interval and colours, so the range must be known
    // by then. A build that throws is logged and the item carries on.
    if (Scheme.Type == gcColorTable && Scheme.Table.Count() > 0) return;
    try {
        Scheme.Table.Rebuild = true;
        Scheme.Table.Build(GMin, GMax, Scheme.Type, Scheme.Interval, Scheme.Fill, MinColor, Scheme.Mid, MaxColor,
                           Scheme.Cycles, Scheme.TableName, true);
    } catch (const std::exception& e) {
        Current_Logger->Add(std::string("Error: ") + e.what());
    }
}

void T3DIsoSurface::UpdateGridColors()
{
    LoadColorTable();
    TrisCreated = false;
}

bool T3DIsoSurface::BuildIsoTriangles()
{
    const TIso_Lattice L = Lattice();
    TIso_Builder& b = Surface;
    // The settings are copied afresh for each build; a change to the level, style or interval
    // reaches Surface only here. Table points into this item's own Scheme and is null while that
    // table has no entries.
    b.IsoLevel = FIsoLevel, b.IsoStyle = FIsoStyle, b.CapStyle = FCapStyle, b.ContourInterval = FContourInterval;
    b.GMax = GMax, b.SolidScheme = Scheme.Type == gcSolid, b.Opacity = static_cast<float>(Transparency());
    b.Table = Scheme.Table.Count() > 0 ? &Scheme.Table : nullptr;
    b.Fill = Scheme.Fill;
    if (!L.Values) {
        b.Build(L, {}, nullptr);
        return false;
    }
    const TIso_Walk whole{XStart, XNodes, YStart, YNodes, ZStart, ZNodes};
    const T3DCutout* cut = Cutouts.Count() > 0 ? Cutouts.GetItems(0) : nullptr;
    return b.Build(L, whole, cut && cut->Switched_On() ? &cut->Cutout() : nullptr);
}

void T3DIsoSurface::AdjustCoordinates(TGConvert& Converter)
{
    T3DSolidModel::AdjustCoordinates(Converter);
    // The lattice carries the origin and spacing, so a mesh built before the conversion would stay
    // in the old coordinates.
    TrisCreated = BuildIsoTriangles();
}

void T3DIsoSurface::Draw_Triangles(TDrawBase* dObj, bool Fast, TDrawMode DrawMode, const char* label)
{
    // A fast draw shows no mesh at all. Past this line Begin_Draw and End_Draw stay paired, even
    // for a hidden surface, which skips only what lies between them.
    if (Fast || SkipInPass(DrawMode)) return;
    Begin_Draw(dObj, DrawMode);
    dGL = dObj;
    if (FDrawStyle != dsHidden) {
        // A build that yields no triangles leaves the flag false, so the next draw tries again.
        if (!TrisCreated) TrisCreated = BuildIsoTriangles();
        // These groups hold the polygon mode, shade model and line width set below; PopAttrib puts
        // them back for the next item.
        dObj->PushAttrib(GL_POLYGON_BIT | GL_LIGHTING_BIT | GL_LINE_BIT);
        dObj->ShadeModel(SmoothFill ? GL_SMOOTH : GL_FLAT);
        dObj->PolygonMode(GL_FRONT_AND_BACK, FDrawStyle == dsSolid ? GL_FILL : GL_LINE);
        if (FDrawStyle == dsWireFrame) dObj->LineWidth(LineWidth);
        const TIso_Builder& s = Surface;
        if (s.TriCount > 0) {
            char name[64];
            std::snprintf(name, sizeof name, " - %.5f", FIsoLevel);
            dObj->SetObjName(Caption() + name);
            dObj->GBegin(Gl_Mode::Triangles);
            // The corners with normals of their own come in corner order: one pass finds them.
            std::size_t own = 0;
            // The index own only moves forward, so CornerNormals must be in rising corner order.
            // Triangle 2 starts at corner 6: entries for corners 4 and 5 are passed over and an
            // entry for 6 gives the normal; without one, the normal of the vertex at Indices[6] is
            // used. The normal and colour are set once, before the three vertices, and serve the
            // whole triangle.
            for (int t = 0; t < s.TriCount; ++t) {
                const std::size_t k = 3 * static_cast<std::size_t>(t);
                while (own < s.CornerNormals.size() && s.CornerNormals[own].Corner < k) ++own;
                const TFVector3& m = own < s.CornerNormals.size() && s.CornerNormals[own].Corner == k
                                         ? s.CornerNormals[own].Normal
                                         : s.Normals[s.Indices[k]];
                const float n[3] = {m.X, m.Y, m.Z};
                dObj->Normal3fv(n);
                const double value = s.TriValue[static_cast<std::size_t>(t)];
                const T3DColor c = s.ValueColor(value);
                dObj->Color4f(c.Red, c.Green, c.Blue, c.Alpha, value);
                for (std::size_t v = k; v < k + 3; ++v) {
                    const TVector3& p = s.Corner(v);
                    dObj->Vertex3d(p.X, p.Y, p.Z);
                }
            }
            dObj->GEnd();
        }
        dObj->PopAttrib();
    }
    End_Draw(dObj, DrawMode, label);
}

void T3DIsoSurface::Draw(TDrawBase* dObj, bool Fast, TDrawMode DrawMode)
{
    // Ticked children are drawn first, in tree order and with the same pass, then this item's own
    // mesh.
    if (TScene_Tree_Node* node = ParentNode())
        for (TScene_Tree_Node* c = node->FirstChild(); c; c = c->NextSibling())
            if (c->Checked()) Draw_Scene_Tree_Item(c, dObj, Fast, DrawMode);
    Draw_Triangles(dObj, Fast, DrawMode, "Iso-Surface");
}

bool T3DIsoSurface::Read_Iso_Children(pugi::xml_node PXNode)
{
    for (pugi::xml_node c : PXNode.children()) {
        if (XML_Name_Is(c, "DRAW_TYPE")) {
            double width = LineWidth;
            FDrawStyle = XML_Read_Draw_Type(c, width);
            LineWidth = width;
        } else if (XML_Name_Is(c, "ISOSTYLE")) {
            // Any number other than 1 is read as the solid style.
            FIsoStyle = XML_Read_Integer(c) == 1 ? isContoured : isSolid;
        } else if (XML_Name_Is(c, "COLOR_SCHEME")) {
            std::vector<TColorEntry> table;
            Scheme.Type = XML_Read_Color_Scheme(c, Scheme.TableName, Scheme.Fill, GMin, GMax, MinColor, Scheme.Mid,
                                                MaxColor, Scheme.Interval, Scheme.Cycles, table);
            // Cleared first so that the file's entries do not pile up on earlier ones. For a
            // gcColorTable scheme LoadColorTable later keeps what is stored here.
            Scheme.Table.Clear();
            for (const TColorEntry& e : table) Scheme.Table.Add(e);
        } else if (XML_Name_Is(c, "SMOOTH_FILL")) {
            SmoothFill = XML_Read_Enabled(c);
        } else if (XML_Name_Is(c, "ISOLEVEL")) {
            SetIsoLevel(XML_Read_Float(c));
        } else if (XML_Name_Is(c, "MODEL_NAME")) {
            ModelName = c.text().get();
        } else if (XML_Name_Is(c, "CAP_SCHEME")) {
            double interval = 0;
            FCapStyle = XML_Read_Cap_Scheme(c, interval);
            SetContourInterval(interval);
        }
    }
    return true;
}

bool T3DIsoSurface::XMLReadOwnChild(pugi::xml_node c)
{
    // True means the element has been dealt with, even if its level was dropped; other names are
    // left to the solid model.
    if (!XML_Name_Is(c, "XISOSURFACE")) return T3DSolidModel::XMLReadOwnChild(c);
    // The node comes first because the item is constructed with it as parent and sets its text
    // while reading. If the read throws, the node is removed again, so that no empty entry stays
    // in the tree.
    TScene_Tree_Node* node = ParentNode() ? ParentNode()->Add_Child() : nullptr;
    if (!node) return true;
    node->Show_Check_Box(true);
    auto x = std::make_unique<T3DXIsoSurface>(tdXIsoSurface, "", node);
    T3DXIsoSurface* item = x.get();
    bool ok = false;
    try {
        ok = item->XMLRead(c);
    } catch (const std::exception& e) {
        Current_Logger->Add(std::string("Error: ") + e.what());
    }
    if (!ok) {
        node->Remove();
        return true;
    }
    item->ModelParent = this;
    // The parent may not have its model yet, so the level is marked as unloaded; its first Draw
    // after the parent has loaded takes the model over and builds the mesh.
    item->ModelLoaded = false;
    node->SetChecked(XML_Read_Enabled(c));
    node->Put_Item(std::move(x));
    return true;
}

bool T3DIsoSurface::XMLRead(pugi::xml_node PXNode)
{
    T3DSolidModel::XMLRead(PXNode);
    // The level is clamped to the range of the scheme, so the scheme is read first.
    if (pugi::xml_node s = PXNode.child("COLOR_SCHEME")) {
        std::vector<TColorEntry> table;
        Scheme.Type = XML_Read_Color_Scheme(s, Scheme.TableName, Scheme.Fill, GMin, GMax, MinColor, Scheme.Mid,
                                            MaxColor, Scheme.Interval, Scheme.Cycles, table);
    }
    // COLOR_SCHEME is met a second time here, and only this pass stores its table entries; the
    // local table above is discarded.
    return Read_Iso_Children(PXNode);
}

void T3DIsoSurface::Write_Scheme(pugi::xml_node e) const
{
    // The table is named without its folder, and its entries are passed only for a gcColorTable
    // scheme.
    XML_Write_Color_Scheme(e, Scheme.Type, Extract_File_Name(Scheme.TableName), Scheme.Fill, GMin, GMax, MinColor,
                           Scheme.Mid, MaxColor, Scheme.Interval, 1,
                           Scheme.Type == gcColorTable ? &Scheme.Table.FColorEntrys : nullptr);
}

void T3DIsoSurface::Write_Level(pugi::xml_node e) const
{
    e.append_child("SMOOTH_FILL").append_attribute("Enabled") = Bool_To_XML_Text(SmoothFill);
    XML_Write_Float(e, "ISOLEVEL", FIsoLevel);
    XML_Write_Cap_Scheme(e, FCapStyle, FContourInterval);
    XML_Write_Float(e, "TRANSPARENCY", Transparency());
}

void T3DIsoSurface::Write_Child_Items(pugi::xml_node e) const
{
    // Unlike in Draw, unticked children are included; nodes without an item are passed over.
    if (TScene_Tree_Node* node = ParentNode())
        for (TScene_Tree_Node* c = node->FirstChild(); c; c = c->NextSibling())
            if (c->Item()) c->Item()->XMLWrite(e);
}

void T3DIsoSurface::XMLWrite(pugi::xml_node PXNode)
{
    pugi::xml_node e = Write_Common_Element(PXNode, "ISOSURFACE");
    if (Embedded && ModelLoaded) {
        XML_Write_Model(e, XMin, XNodes, XSpacing, YMin, YNodes, YSpacing, ZMin, ZNodes, ZSpacing, nullptr);
        // MODEL must be fetched while it is still the last child, before the next append.
        // attribute() finds an attribute but does not add one, so XML_Write_Model has to have
        // written Embedded already.
        pugi::xml_node m = e.last_child();
        m.attribute("Embedded") = "true";
        WriteModelData(m);
    } else {
        XML_Write_Model(e, XMin, std::max(XNodes, 0), XSpacing, YMin, YNodes, YSpacing, ZMin, ZNodes, ZSpacing, nullptr);
    }
    // Bare unless full paths are kept: a scene saved away from its models still finds them.
    e.append_child("MODEL_NAME").text() = Scene_File_Reference(ModelName).c_str();
    XML_Write_Draw_Type(e, FDrawStyle, LineWidth);
    e.append_child("ISOSTYLE").text() = std::to_string(static_cast<int>(FIsoStyle)).c_str();
    Write_Scheme(e);
    Write_Level(e);
    Write_Child_Items(e);
}

void T3DIsoSurface::Write(std::ostream& F, int Level, bool Enabled)
{
    const std::string tabs = Tabs(Level) + "\t";
    Write_Open_Line(F, Level, Enabled, "ISOSURFACE");
    const std::string name = Extract_File_Name(ModelName);
    const auto line = [&](const std::string& text) { F << tabs << text << "\n"; };
    // These lines carry no names and can be told apart only by position: an empty model name still
    // takes up its line, and none may be dropped or moved.
    line(name.empty() ? "" : "\"" + name + "\"");
    line(std::to_string(static_cast<int>(FDrawStyle)));
    line(std::to_string(static_cast<int>(FCapStyle)));
    line(std::to_string(static_cast<int>(Scheme.Type)));
    line("\"" + Extract_File_Name(Scheme.TableName) + "\"");
    line(Legacy_Float(GMin));
    line(Legacy_Float(GMax));
    line(SmoothFill ? "-1" : "0");
    line(Legacy_Float(FIsoLevel));
    // The mask keeps the low 24 bits of the colour; the opacity follows on a line of its own.
    line(std::to_string(Scheme.Fill.ToIntColor() & 0xFFFFFF));
    line(Legacy_Float(Transparency()));
    line(Legacy_Float(LineWidth));
    if (TScene_Tree_Node* node = ParentNode())
        for (TScene_Tree_Node* c = node->FirstChild(); c; c = c->NextSibling())
            if (c->Item()) c->Item()->Write(F, c->Level(), c->Checked());
    line("</ISOSURFACE>");
}

void T3DIsoSurface::UpdateIsoCaption()
{
    TScene_Tree_Node* node = ParentNode();
    if (Key != tdXIsoSurface || !node) return;
    // Only a generated caption is replaced, whatever its case. At level 2.5 "X IsoSurface" becomes
    // "IsoSurface = 2.5", whose start matches again at the next change, while a name such as
    // "Plume" is kept.
    const std::string id = Lower(ID);
    if (id != "x isosurface" && id.rfind("isosurface = ", 0) != 0) return;
    char level[64];
    std::snprintf(level, sizeof level, "%g", FIsoLevel);
    ID = std::string("IsoSurface = ") + level;
    node->SetText(ID);
}

TScene_Tree_Node* T3DIsoSurface::AddXIsoSurface()
{
    TScene_Tree_Node* node = ParentNode() ? ParentNode()->Add_Child() : nullptr;
    if (!node) return nullptr;
    node->SetText("X IsoSurface");
    node->Show_Check_Box(true);
    node->SetChecked(true);
    auto x = std::make_unique<T3DXIsoSurface>(tdXIsoSurface, "X IsoSurface", node);
    T3DXIsoSurface& s = *x;
    s.ModelParent = this;
    s.FDrawStyle = FDrawStyle;
    s.FEncloseHighs = FEncloseHighs, s.FCubeAlg = FCubeAlg, s.FContourInterval = FContourInterval;
    s.FCapStyle = FCapStyle;
    s.Scheme.Type = Scheme.Type, s.Scheme.Fill = Scheme.Fill, s.Scheme.Mid = Scheme.Mid;
    s.Scheme.Interval = Scheme.Interval, s.Scheme.Cycles = Scheme.Cycles;
    s.MinColor = MinColor, s.MaxColor = MaxColor;
    // Must come before the colour table and the mesh, which need the copied range and node counts.
    s.Take_Parent_Model();
    // The new level is set apart from this one. With a range of 0 to 10, level 4 gives min(9, 5) =
    // 5 and level 8 gives min(9, 10) = 9; at the top, level 10 gives max(0, 7.5) = 7.5.
    s.FIsoLevel = GMax > FIsoLevel ? std::min(GMax * 0.9, FIsoLevel * 1.25) : std::max(GMin * 1.1, FIsoLevel * 0.75);
    s.UpdateIsoCaption();
    s.LoadColorTable();
    s.TrisCreated = s.BuildIsoTriangles();
    // The item is handed to the node only once it has triangles; until then this method owns it
    // and must take the node out itself.
    if (!s.TrisCreated) {
        node->Remove();
        return nullptr;
    }
    node->Put_Item(std::move(x));
    return node;
}

void T3DXIsoSurface::Take_Parent_Model()
{
    // Only the grid's description is copied; the node values stay with the parent. ModelLoaded
    // comes along too, so copying from an unloaded parent leaves this item unloaded.
    const T3DIsoSurface& p = *ModelParent;
    FEncloseHighs = p.FEncloseHighs, FCubeAlg = p.FCubeAlg;
    GMin = p.GMin, GMax = p.GMax, Abs_GMin = p.Abs_GMin, Abs_GMax = p.Abs_GMax, Abs_GRange = p.Abs_GRange;
    XMin = p.XMin, YMin = p.YMin, ZMin = p.ZMin, XHalf = p.XHalf, YHalf = p.YHalf, ZHalf = p.ZHalf;
    XNodes = p.XNodes, YNodes = p.YNodes, ZNodes = p.ZNodes;
    XSpacing = p.XSpacing, YSpacing = p.YSpacing, ZSpacing = p.ZSpacing;
    ModelLoaded = p.ModelLoaded;
}

TIso_Lattice T3DXIsoSurface::Lattice() const
{
    if (!ModelParent || !ModelLoaded) return {};
    // The parent is asked each time, so its present values, origin and spacing count. If it now
    // has 20 x 20 x 5 nodes against 10 x 10 x 5 copied here, the result is empty and no triangles
    // are built.
    TIso_Lattice L = ModelParent->Lattice();
    if (L.XNodes != XNodes || L.YNodes != YNodes || L.ZNodes != ZNodes) return {};
    return L;
}

void T3DXIsoSurface::Draw(TDrawBase* dObj, bool Fast, TDrawMode DrawMode)
{
    // A level read from a file gets its model here. The range is taken first, since the colour
    // table is built over it and the mesh is then given that table.
    if (!ModelLoaded && ModelParent && ModelParent->ModelLoaded) {
        Take_Parent_Model();
        LoadColorTable();
        TrisCreated = BuildIsoTriangles();
    }
    if (!ModelLoaded) return;
    Draw_Triangles(dObj, Fast, DrawMode, "X Iso-Surface");
}

bool T3DXIsoSurface::XMLRead(pugi::xml_node PXNode)
{
    // The iso-surface's reading, the solid model's first: its opacity survives with the rest.
    T3DIsoSurface::XMLRead(PXNode);
    // The name as read goes to the node first; UpdateIsoCaption then replaces it if it is a
    // generated one.
    if (TScene_Tree_Node* node = ParentNode()) node->SetText(ID);
    UpdateIsoCaption();
    return true;
}

void T3DXIsoSurface::XMLWrite(pugi::xml_node PXNode)
{
    // No MODEL or MODEL_NAME is written: the place inside the parent's element is what ties the
    // level to its model when read back.
    pugi::xml_node e = Write_Common_Element(PXNode, "XISOSURFACE");
    XML_Write_Draw_Type(e, FDrawStyle, LineWidth);
    Write_Scheme(e);
    Write_Level(e);
    Write_Child_Items(e);
}

void T3DXIsoSurface::UpdateGridColors()
{
    // The table is loaded first because the build passes on only a table that has entries. The
    // mesh is made at once here, not left for the next draw.
    LoadColorTable();
    TrisCreated = BuildIsoTriangles();
}
