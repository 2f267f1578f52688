/*
 * Stands a flat grid model upright between two corner points, draws it, and stores it as XML or as
 * a line-based text block. ReadModel loads the values and derives the node steps and the normal
 * from the corners p0 and p1; UpdateGridColors then colours the nodes and maps the flat grid's
 * triangles onto the panel, and Draw picks one of four drawing methods. PanelValid, set in
 * ReadModel, gates both the mapping and the drawing. The colour variant replaces the colouring
 * step and does no mapping, so it is drawn from its nodes.
 */
#include "Zembra3D/Zb3D_Vertical_Grids.h"

#include "Zembra3D/Item_Scheme.h"
#include "Zembra3D/World_Dim.h"
#include "core/Conversions.h"
#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "platform/Dialogs.h"

#include <algorithm>
#include <cmath>

namespace {

// The first test is a range over the enum, so it depends on the order of TColorType: a value
// inserted between gcColorTable and gcWellConstruction counts as banded too. Draw uses the answer
// to choose between DrawBands and DrawSmooth.
bool Bands_Scheme(TColorType t)
{
    return (t >= gcColorTable && t <= gcWellConstruction) || t == gcContinuous || t == gcMinMax || t == gcMinMidMax;
}

std::string Quoted_File_Name(const std::string& name)
{
    // The folder is dropped before quoting. An empty name comes back empty and without quotes, so
    // Write still puts out a line for it and the lines after it keep their places.
    const std::string bare = Extract_File_Name(name);
    return bare.empty() ? bare : Quote_Text(bare);
}

} // namespace

// ---------------------------------------------------------------- vertical grid

bool T3DVerticalGrid::XMLCorners(pugi::xml_node PXNode)
{
    int read = 0;
    for (pugi::xml_node c : PXNode.children()) {
        if (read == 2) break;
        if (!XML_Name_Is(c, "VERTEX_3D")) continue;
        TVector3 v;
        // The vertex is read into a temporary, so an unreadable one changes no corner and is not
        // counted. The target is chosen by the count before it goes up: 0 fills p0, 1 fills p1.
        // With a single good vertex p0 is already replaced although the result is false.
        if (XML_Read_Vertex(c, v)) (read == 0 ? p0 : p1) = v, ++read;
    }
    return read == 2;
}

bool T3DVerticalGrid::XMLReadOwnChild(pugi::xml_node c)
{
    // True means that the child belongs to this class, not that both corners were read.
    if (!XML_Name_Is(c, "CORNERS")) return false;
    XMLCorners(c);
    return true;
}

void T3DVerticalGrid::XMLWriteAfterOutline(pugi::xml_node e) const { XML_Write_Corners(e, p0, p1); }

void T3DVerticalGrid::ReadModel()
{
    // The base class must load the model first: the node counts and spacings tested below come
    // from it.
    T3DFlatGrid::ReadModel();
    // The steps divide by the node counts less one and the mapping by the grid's width: a
    // panel of one row or column would place every node at NaN.
    PanelValid = XNodes >= 2 && YNodes >= 2 && std::fabs(XSpacing) > 0 && std::fabs(YSpacing) > 0;
    if (!PanelValid) {
        // Zeroed so that no steps or normal of an earlier model outlive a refusal.
        xinc = yinc = zinc = 0;
        Normal = {0, 0, 0};
        if (ModelLoaded)
            Message_Dlg("The vertical grid " + ID + " needs at least two rows and two columns of nodes (it has " +
                            std::to_string(std::max(XNodes, 0)) + " x " + std::to_string(std::max(YNodes, 0)) +
                            "); it is not drawn.",
                        mtWarning, {mbOK});
        return;
    }
    // N nodes span N - 1 steps: 11 columns from X = 100 to X = 200 give xinc = 10. Rows climb from
    // the base p1.Y to the top p0.Y, so 6 rows between 0 and 50 give zinc = 10.
    xinc = (p1.X - p0.X) / (XNodes - 1);
    yinc = (p1.Z - p0.Z) / (XNodes - 1);
    zinc = (p0.Y - p1.Y) / (YNodes - 1);
    // B lies straight above or below p0 at the elevation of p1, so the three points span the
    // upright plane of the panel.
    const TVector3 B{p0.X, p1.Y, p0.Z};
    Normal = Plane_Normal_F(p1, B, p0);
}

// The base class rebuilds TriList in grid coordinates and MapTriList then overwrites it in place.
// The mapping must therefore run once after each rebuild; a second run would take panel
// coordinates for grid ones.
void T3DVerticalGrid::UpdateGridColors()
{
    TriZList.clear();
    T3DFlatGrid::UpdateGridColors();
    if (!PanelValid) {
        TriList.clear();
        TriCount = 0;
        return;
    }
    MapTriList();
}

// After this, x and y of a triangle corner are east and north, and its elevation sits at the same
// index of TriZList. The two lists must keep equal length and order, since DrawBands reads them
// side by side.
void T3DVerticalGrid::MapTriList()
{
    if (TriList.empty() || TriCount == 0) return;
    TriZList.resize(TriList.size());
    const double W = XMax - XMin;
    const double dx = (p1.X - p0.X) / W, dn = (p1.Z - p0.Z) / W;
    for (int k = 0; k < TriCount; ++k) {
        TTriDouble& t = TriList[static_cast<std::size_t>(k)];
        TTriZDouble& z = TriZList[static_cast<std::size_t>(k)];
        double* xs[3] = {&t.x0, &t.x1, &t.x2};
        double* ys[3] = {&t.y0, &t.y1, &t.y2};
        double* zs[3] = {&z.z0, &z.z1, &z.z2};
        for (int n = 0; n < 3; ++n) {
            // Both grid coordinates are copied first because the next lines overwrite them. With
            // XMin = 0, XMax = 100 and p0.X = 500, p1.X = 560, a grid x of 50 lands at 500 + 50 *
            // 0.6 = 530; a y two spacings above YMin lands two zinc above p1.Y.
            const double x = *xs[n] - XMin, y = *ys[n];
            *xs[n] = p0.X + x * dx;
            *ys[n] = p0.Z + x * dn;
            *zs[n] = p1.Y + zinc * (y - YMin) / YSpacing;
        }
    }
}

TVector3 T3DVerticalGrid::Node_Position(int i, int j) const
{
    // Node (0, 0) is the foot of the panel below p0; the last node in both directions is its top
    // above p1.
    return {p0.X + i * xinc, p1.Y + j * zinc, p0.Z + i * yinc};
}

void T3DVerticalGrid::Draw(TDrawBase* dObj, bool Fast, TDrawMode DrawMode)
{
    if (!PanelValid || !ModelLoaded) return;
    Draw_Grid_Frame(dObj, Fast, DrawMode, "Vertical Grid", [&] {
        // The colour fence is kept away from DrawBands because its UpdateGridColors maps no
        // triangles. A fill type other than wire or solid falls through to points.
        if (FillType == ftWire) DrawWire(dObj);
        else if (FillType == ftSolid && Key != tdVertColorGrid && Bands_Scheme(ColorType)) DrawBands(dObj);
        else if (FillType == ftSolid) DrawSmooth(dObj);
        else DrawPoints(dObj);
    });
}

void T3DVerticalGrid::DrawSmooth(TDrawBase* dObj)
{
    dObj->GBegin(Gl_Mode::Triangles);
    // The panel is flat, so one normal serves all its triangles.
    dObj->Normal3fv(&Normal.X);
    const auto corner = [&](int i, int j) {
        const T3DColor c = Colors.GetColor(i, j, 0);
        dObj->Color4fv(&c.Red, Value(i, j));
        const TVector3 p = Node_Position(i, j);
        dObj->Vertex3f(static_cast<float>(p.X), static_cast<float>(p.Y), static_cast<float>(p.Z));
    };
    // A node counts as hidden when its alpha is 0, which is how a filter shows up here.
    const auto visible = [&](int i, int j) { return Colors.GetColor(i, j, 0).Alpha > 0; };
    for (int i = 0; i + 1 < XNodes; ++i)
        for (int j = 0; j + 1 < YNodes; ++j) {
            // Corners in the order (i, j), (i+1, j), (i+1, j+1), (i, j+1).
            const int ci[4] = {i, i + 1, i + 1, i}, cj[4] = {j, j, j + 1, j + 1};
            bool on[4];
            int count = 0;
            // Records each corner's visibility and counts it in one step. Four visible corners
            // give two triangles split along corners 0 and 2, three give one triangle, and fewer
            // leave the cell empty.
            for (int k = 0; k < 4; ++k) count += on[k] = visible(ci[k], cj[k]);
            if (count < 3) continue;
            if (count == 4) {
                for (int k : {0, 1, 2, 2, 3, 0}) corner(ci[k], cj[k]);
                continue;
            }
            // The one missing corner, looked for as (i, j+1), (i+1, j+1), (i+1, j), (i, j).
            static const int drawn[4][3] = {{1, 2, 3}, {0, 2, 3}, {0, 1, 3}, {0, 1, 2}};
            const int missing = !on[3] ? 3 : !on[2] ? 2 : !on[1] ? 1 : 0;
            // The row lists the corners that remain: if corner 1 is hidden, corners 0, 2 and 3 are
            // drawn.
            for (int k : drawn[missing]) corner(ci[k], cj[k]);
        }
    dObj->GEnd();
}

void T3DVerticalGrid::DrawBands(TDrawBase* dObj)
{
    dObj->GBegin(Gl_Mode::Triangles);
    dObj->Normal3fv(&Normal.X);
    for (int k = 0; k < TriCount && static_cast<std::size_t>(k) < TriZList.size(); ++k) {
        const TTriDouble& t = TriList[static_cast<std::size_t>(k)];
        const TColorEntry e = ColorTable.GetColorEntry(t.ColorIndex);
        if (e.Filtered) continue;
        double a[3];
        // A triangle is dropped as a whole if its table entry is filtered or TriangleAlpha refuses
        // it; otherwise each corner gets its own alpha.
        if (!TriangleAlpha(t, a[0], a[1], a[2])) continue;
        const TTriZDouble& z = TriZList[static_cast<std::size_t>(k)];
        const double p[3][4] = {{t.x0, t.y0, z.z0, t.v0}, {t.x1, t.y1, z.z1, t.v1}, {t.x2, t.y2, z.z2, t.v2}};
        for (int n = 0; n < 3; ++n) {
            dObj->Color4f(e.Color.Red, e.Color.Green, e.Color.Blue, static_cast<float>(a[n]), p[n][3]);
            // Elevation goes second because Y is up in GL axes, while the rows of p hold east,
            // north, elevation and value.
            dObj->Vertex3d(p[n][0], p[n][2], p[n][1]);
        }
    }
    dObj->GEnd();
}

void T3DVerticalGrid::DrawWire(TDrawBase* dObj)
{
    dObj->LineWidth(LineWidth);
    const auto node = [&](int i, int j) {
        const T3DColor c = Colors.GetColor(i, j, 0);
        dObj->Color4fv(&c.Red, Value(i, j));
        const TVector3 p = Node_Position(i, j);
        dObj->Vertex3f(static_cast<float>(p.X), static_cast<float>(p.Y), static_cast<float>(p.Z));
    };
    Draw_Node_Lattice(dObj, XNodes, YNodes, node);
}

void T3DVerticalGrid::DrawPoints(TDrawBase* dObj)
{
    dObj->PointSize(PtSize);
    dObj->GBegin(Gl_Mode::Points);
    for (int i = 0; i < XNodes; ++i)
        for (int j = 0; j < YNodes; ++j) {
            const T3DColor c = Colors.GetColor(i, j, 0);
            dObj->Color4fv(&c.Red, 0);
            const TVector3 p = Node_Position(i, j);
            dObj->Vertex3f(static_cast<float>(p.X), static_cast<float>(p.Y), static_cast<float>(p.Z));
        }
    dObj->GEnd();
}

// The base elevation is that of p1 and the top that of p0, hence the swapped order of the Y pair.
void T3DVerticalGrid::UpdateDim(TWorldDim& Dim) { Extents_Add_Box(Dim, p0.X, p1.X, p1.Y, p0.Y, p0.Z, p1.Z); }

void T3DVerticalGrid::AdjustCoordinates(TGConvert& Converter)
{
    T3DFlatGrid::AdjustCoordinates(Converter);
    // The converter takes east, north and elevation, so Z is passed before Y.
    Converter.ConvertXYZ(p0.X, p0.Z, p0.Y);
    Converter.ConvertXYZ(p1.X, p1.Z, p1.Y);
    Converter.ConvertZ(Height);
}

// The fields carry no names, so their order is the format: a line added, dropped or moved shifts
// the meaning of those after it. Flags are written as -1 for true and 0 for false, and points as
// east, north, elevation.
void T3DVerticalGrid::Write(std::ostream& F, int Level, bool Enabled)
{
    const std::string pad = Tabs(Level) + "\t";
    const auto point = [](const TVector3& p) {
        return Legacy_Float(p.X) + "\t" + Legacy_Float(p.Z) + "\t" + Legacy_Float(p.Y);
    };
    Write_Open_Line(F, Level, Enabled, "VERTGRID");
    F << pad << Quoted_File_Name(ModelName) << "\n"
      << pad << static_cast<int>(FillType) << "\n"
      << pad << static_cast<int>(ColorType) << "\n"
      << pad << Quoted_File_Name(ColorTabName) << "\n"
      << pad << Legacy_Float(GMin) << "\n"
      << pad << Legacy_Float(GMax) << "\n"
      << pad << point(p0) << "\n"
      << pad << point(p1) << "\n"
      << pad << (SmoothFill ? "-1" : "0") << "\n"
      << pad << (Filter ? "-1" : "0") << "\n"
      << pad << Legacy_Float(MinFilter) << "\n"
      << pad << Legacy_Float(MaxFilter) << "\n"
      << pad << Legacy_Float(Transparency()) << "\n"
      << pad << Legacy_Float(PtSize) << "\n"
      << pad << Legacy_Float(LineWidth) << "\n";
    F << pad << "</VERTGRID>\n";
}

void T3DVerticalGrid::PrepareReport(std::vector<std::string>& Text, int dec)
{
    // Either corner may hold the smaller value, so the pair is sorted here. The report counts Z as
    // elevation, so its Y comes from the points' Z.
    const auto pair = [&](const char* axis, double a, double b) {
        Text.push_back(std::string("Minimum ") + axis + " = " + Float_To_Text(std::min(a, b), dec));
        Text.push_back(std::string("Maximum ") + axis + " = " + Float_To_Text(std::max(a, b), dec));
        Text.push_back("");
    };
    pair("X", p0.X, p1.X);
    pair("Y", p0.Z, p1.Z);
    pair("Z", p0.Y, p1.Y);
    Text.push_back("Minimum Grade = " + Float_To_Text(Abs_GMin, dec));
    Text.push_back("Maximum Grade = " + Float_To_Text(Abs_GMax, dec));
    Text.push_back("");
}

// ---------------------------------------------------------------- colour fence

void T3DVerticalColorGrid::SetSelectColor(TColor Value)
{
    // FSelectColor and FColor3D hold the same colour in two forms and must change together, so set
    // it through this method. Nodes take the new colour at the next UpdateGridColors.
    if (Value == FSelectColor) return;
    FSelectColor = Value;
    FColor3D = Int_To_3DColor(Value);
}

void T3DVerticalColorGrid::UpdateGridColors()
{
    UpdateRGBColors(FColorFilter, FColor3D, FToleranceRange, FInclude);
}

bool T3DVerticalColorGrid::XMLRead(pugi::xml_node PXNode)
{
    const bool result = T3DVerticalGrid::XMLRead(PXNode);
    // The filter children are read even if the base read failed, and the result is that of the
    // base read alone. The colour goes through SetSelectColor so that FColor3D follows.
    Read_Color_Filter_Children(PXNode, FColorFilter, FInclude, FToleranceRange, FSelectColor,
                               [&](TColor c) { SetSelectColor(c); });
    return result;
}

void T3DVerticalColorGrid::XMLWrite(pugi::xml_node PXNode)
{
    pugi::xml_node e = Write_Common_Element(PXNode, "COLORFENCE");
    // An embedded grid is written in full inside the element; otherwise only the file name is
    // kept, without its folder.
    if (Embedded) XMLWriteGrid(e);
    else e.append_child("GRID_NAME").text() = Extract_File_Name(ModelName).c_str();
    XML_Write_Fill_Type(e, FillType, PtSize, LineWidth);
    e.append_child("SMOOTH_FILL").append_attribute("Enabled") = Bool_To_XML_Text(SmoothFill);
    XML_Write_Color_Filter(e, FColorFilter, FSelectColor, FToleranceRange, FInclude);
    XML_Write_Float(e, "TRANSPARENCY", Transparency());
    e.append_child("MODEL_OUTLINE").append_attribute("Enabled") = Bool_To_XML_Text(Outline);
    XML_Write_Corners(e, p0, p1);
    if (TScene_Tree_Node* node = ParentNode())
        for (TScene_Tree_Node* c = node->FirstChild(); c; c = c->NextSibling())
            if (T3DBase* item = c->Item(); item && item->Key == tdCutout) item->XMLWrite(e);
}
