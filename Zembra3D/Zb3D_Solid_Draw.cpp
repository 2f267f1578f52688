// Drawing of the solid items through TDrawBase: voxel boxes with their exposed faces (and black
// voxel edges), points (immediate or from the point arrays), the wire frame between voxel
// centres, planes, and the outline box. Drawing axes are (x, elevation, north).
#include "Zembra3D/Zb3D_Solid_Model.h"

#include "Zembra3D/DrawGL.h"

#include <GL/gl.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

// Takes the GL shading constant itself and does nothing while the scene's context is not current.
void Shade(std::uint32_t mode)
{
    if (Scene_GL_Current()) glShadeModel(mode);
}

} // namespace

// Returns one bit per face whose neighbour does not cover it: 1 is up and 2 down in z, 4 and 8 are
// low and high x, 16 and 32 are high and low y. Voxel (0, 0, 0) with its three inner neighbours
// visible gives 4 + 32 + 2 = 38. Reveal mode and td3DColor items get 63, all six.
std::uint8_t T3DSolidModel::ExposedFaces(int ix, int iy, int iz) const
{
    if (RevealMode || Key == td3DColor) return 63;
    const auto hidden = [&](int x, int y, int z) {
        // The range tests have to stay first: they end the expression before IsNull and the others
        // see an index outside the model.
        return x < 0 || y < 0 || z < 0 || x >= XNodes || y >= YNodes || z >= ZNodes || IsNull(x, y, z) ||
               Cutouts.InCutouts(x, y, z, false) || IsFilteredOut(x, y, z);
    };
    std::uint8_t f = 0;
    if (hidden(ix - 1, iy, iz)) f |= 4;
    if (hidden(ix + 1, iy, iz)) f |= 8;
    if (hidden(ix, iy - 1, iz)) f |= 32;
    if (hidden(ix, iy + 1, iz)) f |= 16;
    if (hidden(ix, iy, iz - 1)) f |= 2;
    if (hidden(ix, iy, iz + 1)) f |= 1;
    return f;
}

// The flags must agree with the bits ExposedFaces sets. Corners are numbered from 1, so entry 0 of
// the table is just filler.
void T3DSolidModel::DrawVoxelFaces(TDrawBase* dObj, double x, double y, double z, std::uint8_t Faces) const
{
    if (!Faces) return;
    const double h = XHalf, k = YHalf, m = ZHalf;
    // Corners in world axes, drawn as (x, z, y).
    const double c[9][3] = {{0, 0, 0},         {x - h, y - k, z - m}, {x + h, y - k, z - m},
                            {x + h, y + k, z - m}, {x - h, y + k, z - m}, {x + h, y + k, z + m},
                            {x - h, y + k, z + m}, {x + h, y - k, z + m}, {x - h, y - k, z + m}};
    struct TFace {
        std::uint8_t flag;
        int corner[4];
        float normal[3];
    };
    // Each face lists its corners round its edge, as a quad needs. Drawn as lines, the same four
    // give the edges from first to second and from third to fourth.
    static const TFace faces[6] = {{4, {1, 8, 6, 4}, {1, 0, 0}},  {8, {2, 3, 5, 7}, {-1, 0, 0}},
                                   {2, {2, 1, 4, 3}, {0, 1, 0}},  {1, {8, 7, 5, 6}, {0, -1, 0}},
                                   {16, {4, 6, 5, 3}, {0, 0, -1}}, {32, {7, 8, 1, 2}, {0, 0, 1}}};
    for (const TFace& f : faces) {
        if (!(Faces & f.flag)) continue;
        dObj->Normal3f(f.normal[0], f.normal[1], f.normal[2]);
        for (int q : f.corner) dObj->Vertex3d(c[q][0], c[q][2], c[q][1]);
    }
}

// RevealMode is changed for the length of an export and put back at the end, so a new early return
// in between would have to restore it too.
void T3DSolidModel::DrawVoxelBoxes(TDrawBase* dObj)
{
    const bool reveal = RevealMode;
    // An export gets closed boxes.
    if (!dObj->Draws_On_Screen()) RevealMode = true;
    // Runs once for the faces and once for the edges, so both passes cover exactly the same
    // voxels. The edge pass sets black but still hands on the node value. A voxel without exposed
    // faces sets a colour and adds no vertex.
    const auto walk = [&](bool edges) {
        for (int x = XStart; x < XNodes; ++x)
            for (int y = YStart; y < YNodes; ++y)
                for (int z = ZStart; z < ZNodes; ++z) {
                    if (!Shown(x, y, z)) continue;
                    const T3DColor col = Color(x, y, z);
                    if (edges) dObj->Color4f(0, 0, 0, 1, Value(x, y, z));
                    else dObj->Color4f(col.Red, col.Green, col.Blue, col.Alpha, Value(x, y, z));
                    DrawVoxelFaces(dObj, XAt(x), YAt(y), ZAt(z), ExposedFaces(x, y, z));
                }
    };
    dObj->PointSize(static_cast<float>(PtSize));
    // Changes of shading lie outside GBegin and GEnd, since OpenGL refuses glShadeModel between
    // them.
    Shade(GL_FLAT);
    dObj->GBegin(Gl_Mode::Quads);
    walk(false);
    dObj->GEnd();
    Shade(GL_SMOOTH);
    if (FOutlineVoxel) {
        // Each face's four corners make two segments.
        dObj->LineWidth(static_cast<float>(PtSize));
        dObj->GBegin(Gl_Mode::Lines);
        walk(true);
        dObj->GEnd();
    }
    RevealMode = reveal;
}

// Sends each point through dObj, so it also serves exports, which the point arrays in Draw bypass.
void T3DSolidModel::DrawVoxelPoints(TDrawBase* dObj) const
{
    dObj->PointSize(static_cast<float>(PtSize));
    dObj->GBegin(Gl_Mode::Points);
    for (int x = XStart; x < XNodes; ++x)
        for (int y = YStart; y < YNodes; ++y)
            for (int z = ZStart; z < ZNodes; ++z) {
                if (!Shown(x, y, z)) continue;
                const T3DColor col = Color(x, y, z);
                dObj->Color4f(col.Red, col.Green, col.Blue, col.Alpha, Value(x, y, z));
                dObj->Vertex3d(XAt(x), ZAt(z), YAt(y));
            }
    dObj->GEnd();
}

// Fills two parallel arrays, where entry i of ColorList colours entry i of Vertices and ItemCount
// is the length of both. Draw keeps the result as long as ArraysCreated is set, so a change in
// which voxels are shown, or in their colours, needs that flag cleared.
bool T3DSolidModel::BuildPointArrays()
{
    Vertices.clear();
    ColorList.clear();
    ItemCount = 0;
    for (int x = XStart; x < XNodes; ++x)
        for (int y = YStart; y < YNodes; ++y)
            for (int z = ZStart; z < ZNodes; ++z) {
                if (!Shown(x, y, z)) continue;
                const T3DColor col = Color(x, y, z);
                // Room is added in steps of 65536 entries to both arrays together, and what is
                // left over is returned after the loops.
                if (Vertices.size() == Vertices.capacity()) {
                    Vertices.reserve(Vertices.size() + 65536);
                    ColorList.reserve(ColorList.size() + 65536);
                }
                // Positions are stored in drawing order, with elevation second, because
                // glDrawArrays reads them without passing through dObj.
                Vertices.push_back(
                    {static_cast<float>(XAt(x)), static_cast<float>(ZAt(z)), static_cast<float>(YAt(y))});
                ColorList.push_back(col);
                ++ItemCount;
            }
    Vertices.shrink_to_fit();
    ColorList.shrink_to_fit();
    // With nothing shown the result is false, so Draw leaves ArraysCreated clear and builds again
    // next time.
    return ItemCount > 0;
}

// Links each shown node with its next neighbour along z, then y, then x. The loop along the linked
// axis stops one node early, as the last node has no successor.
void T3DSolidModel::DrawWireFrame(TDrawBase* dObj) const
{
    dObj->LineWidth(static_cast<float>(LineWidth));
    dObj->GBegin(Gl_Mode::Lines);
    const auto segment = [&](int x0, int y0, int z0, int x1, int y1, int z1) {
        // Both ends must be shown, so no line runs into a hidden voxel. Each end has its own
        // colour, which smooth shading blends along the line.
        if (!Shown(x0, y0, z0) || !Shown(x1, y1, z1)) return;
        const T3DColor a = Color(x0, y0, z0), b = Color(x1, y1, z1);
        dObj->Color4fv(&a.Red, Value(x0, y0, z0));
        dObj->Vertex3d(XAt(x0), ZAt(z0), YAt(y0));
        dObj->Color4fv(&b.Red, Value(x1, y1, z1));
        dObj->Vertex3d(XAt(x1), ZAt(z1), YAt(y1));
    };
    for (int x = XStart; x < XNodes; ++x)
        for (int y = YStart; y < YNodes; ++y)
            for (int z = ZStart; z < ZNodes - 1; ++z) segment(x, y, z, x, y, z + 1);
    for (int x = XStart; x < XNodes; ++x)
        for (int z = ZStart; z < ZNodes; ++z)
            for (int y = YStart; y < YNodes - 1; ++y) segment(x, y, z, x, y + 1, z);
    for (int y = YStart; y < YNodes; ++y)
        for (int z = ZStart; z < ZNodes; ++z)
            for (int x = XStart; x < XNodes - 1; ++x) segment(x, y, z, x + 1, y, z);
    dObj->GEnd();
}

namespace {

// Entry q of the three arrays together gives the node indices of corner q.
struct TPlane_Cell {
    int x[4], y[4], z[4];
};

// The four corners of cell (a, b) of a plane, in drawing order (see DrawPlane).
TPlane_Cell Plane_Cell(int Axis, int Index, int a, int b)
{
    TPlane_Cell c{};
    // Axis 1 fixes x, 2 fixes y and any other value fixes z. The first pair of tables serves axis
    // 1 and steps along b first; the second steps along a first. Both go round the cell, so the
    // quad does not cross itself. For axis 1, index 5, a 2 and b 3 the corners are (5, 2, 3), (5,
    // 2, 4), (5, 3, 4) and (5, 3, 3).
    static const int da[4] = {0, 0, 1, 1}, db[4] = {0, 1, 1, 0};
    static const int ea[4] = {0, 1, 1, 0}, eb[4] = {0, 0, 1, 1};
    for (int q = 0; q < 4; ++q) {
        if (Axis == 1) c.x[q] = Index, c.y[q] = a + da[q], c.z[q] = b + db[q];
        else if (Axis == 2) c.y[q] = Index, c.x[q] = a + ea[q], c.z[q] = b + eb[q];
        else c.z[q] = Index, c.x[q] = a + ea[q], c.y[q] = b + eb[q];
    }
    return c;
}

// Indexed by Axis but given in drawing axes, so axis 0, the horizontal plane, has its 1 in the
// middle.
const float Plane_Normals[3][3] = {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}};

} // namespace

// Draws each cell of one node plane without asking whether its nodes are visible. Draw therefore
// uses it only with no filter, cutouts or nulls and at full opacity.
void T3DSolidModel::DrawPlane(TDrawBase* dObj, int Axis, int Index) const
{
    dObj->GBegin(Gl_Mode::Quads);
    dObj->Normal3fv(Plane_Normals[Axis]);
    // The plane's two other axes: a then b.
    const int a0 = Axis == 1 ? YStart : XStart, b0 = Axis == 0 ? YStart : ZStart;
    const int na = Axis == 1 ? YNodes : XNodes, nb = Axis == 0 ? YNodes : ZNodes;
    for (int a = a0; a < na - 1; ++a)
        for (int b = b0; b < nb - 1; ++b) {
            const TPlane_Cell c = Plane_Cell(Axis, Index, a, b);
            for (int q = 0; q < 4; ++q) {
                const T3DColor col = Color(c.x[q], c.y[q], c.z[q]);
                dObj->Color4fv(&col.Red, Value(c.x[q], c.y[q], c.z[q]));
                dObj->Vertex3d(XAt(c.x[q]), ZAt(c.z[q]), YAt(c.y[q]));
            }
        }
    dObj->GEnd();
}

// Draws the node planes of all three directions, interior ones included, since holes and
// transparency let the inside be seen.
void T3DSolidModel::DrawAllPlanes(TDrawBase* dObj) const
{
    dObj->GBegin(Gl_Mode::Quads);
    const auto plane = [&](int Axis, int Index) {
        const int a0 = Axis == 1 ? YStart : XStart, b0 = Axis == 0 ? YStart : ZStart;
        const int na = Axis == 1 ? YNodes : XNodes, nb = Axis == 0 ? YNodes : ZNodes;
        for (int a = a0; a < na - 1; ++a)
            for (int b = b0; b < nb - 1; ++b) {
                const TPlane_Cell c = Plane_Cell(Axis, Index, a, b);
                bool shown = true, all_cut = true;
                for (int q = 0; q < 4; ++q) {
                    shown = shown && Visible(c.x[q], c.y[q], c.z[q]);
                    all_cut = all_cut && Cutouts.InCutouts(c.x[q], c.y[q], c.z[q], false);
                }
                // One invisible corner drops a cell, but cutouts drop it only when all four
                // corners lie in them. A cell with three cut corners is still drawn if its corners
                // count as visible.
                if (!shown || all_cut) continue;
                dObj->Normal3fv(Plane_Normals[Axis]);
                for (int q = 0; q < 4; ++q) {
                    const T3DColor col = Color(c.x[q], c.y[q], c.z[q]);
                    dObj->Color4fv(&col.Red, Value(c.x[q], c.y[q], c.z[q]));
                    dObj->Vertex3d(XAt(c.x[q]), ZAt(c.z[q]), YAt(c.y[q]));
                }
            }
    };
    for (int x = XStart; x < XNodes; ++x) plane(1, x);
    for (int y = YStart; y < YNodes; ++y) plane(2, y);
    for (int z = ZStart; z < ZNodes; ++z) plane(0, z);
    dObj->GEnd();
}

void T3DSolidModel::Draw(TDrawBase* dObj, bool Fast, TDrawMode DrawMode)
{
    if (!ModelLoaded || !Colors_Ready()) return;
    // Checked children, slices among them, come before the tests of model type and pass. They thus
    // appear even when the model itself has type mtNone, and each decides for itself which pass it
    // belongs to.
    if (ParentNode())
        for (TScene_Tree_Node* c = ParentNode()->FirstChild(); c; c = c->NextSibling())
            if (c->Checked()) Draw_Scene_Tree_Item(c, dObj, Fast, DrawMode);
    if (ModelType == mtNone) return;
    if (dObj->Draws_On_Screen() && SkipInPass(DrawMode)) return;
    Begin_Draw(dObj, DrawMode);
    // Built at the first drawing that gets here, whatever the model type, because fast drawing
    // shows any type as points.
    if (!ArraysCreated) ArraysCreated = BuildPointArrays();
    // The arrays go straight to OpenGL, so they need both a screen back-end and a current context;
    // otherwise points go through dObj.
    const bool gl = dObj->Draws_On_Screen() && Scene_GL_Current();
    if (Fast && !ArraysCreated) {
        Shade(GL_FLAT);
        DrawVoxelPoints(dObj);
        if (Outline) DrawOutline(dObj);
    } else {
        if ((Fast || ModelType == mtPoints) && ItemCount > 0 && gl) {
            // The arrays hold positions without the item offset.
            dObj->PointSize(static_cast<float>(PtSize));
            glPushMatrix();
            glTranslated(-dObj->XYZOffset.X, -dObj->XYZOffset.Y, -dObj->XYZOffset.Z);
            // Saves the client's array switches and pointers, and the pop below restores them, so
            // later drawing does not read from these vectors.
            glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
            if (ModelType == mtVoxels) glDisableClientState(GL_NORMAL_ARRAY);
            glEnableClientState(GL_VERTEX_ARRAY);
            glEnableClientState(GL_COLOR_ARRAY);
            // The strides are the full struct sizes, so three floats must open TFVector3 and four
            // floats T3DColor.
            glVertexPointer(3, GL_FLOAT, sizeof(TFVector3), Vertices.data());
            glColorPointer(4, GL_FLOAT, sizeof(T3DColor), ColorList.data());
            glDrawArrays(GL_POINTS, 0, ItemCount);
            glPopClientAttrib();
            glPopMatrix();
        } else if (Fast || ModelType == mtPoints) {
            DrawVoxelPoints(dObj);
        } else if (ModelType == mtWireFrame) {
            DrawWireFrame(dObj);
        } else if (ModelType == mtXYZPlanes) {
            // The six outer planes hide the inside only if the model is opaque and has no gaps; in
            // the other cases all planes are needed.
            if (Filter || Transparency() != 1 || Cutouts.Count() > 0 || HasNulls) {
                DrawAllPlanes(dObj);
            } else {
                Shade(SmoothFill ? GL_SMOOTH : GL_FLAT);
                DrawPlane(dObj, 1, 0);
                DrawPlane(dObj, 1, XNodes - 1);
                DrawPlane(dObj, 2, 0);
                DrawPlane(dObj, 2, YNodes - 1);
                DrawPlane(dObj, 0, 0);
                DrawPlane(dObj, 0, ZNodes - 1);
                Shade(GL_SMOOTH);
            }
        } else if (ModelType == mtVoxels) {
            DrawVoxelBoxes(dObj);
        }
        if (Outline) DrawOutline(dObj);
    }
    End_Draw(dObj, DrawMode, "Solid Model");
}
