// The cutout editor on loaded scenes: its handles at the corners of the drawn box for every
// corner, drags held to the box edges and snapped to nodes, typed cut-offs, Apply writing the box
// (a grid, a solid model with its two levels, an iso-surface and a strat unit) and changing
// the nodes cut, Close writing nothing, a box the scene reader would refuse, and the tree's
// entries that open it.

#include "Zembra3D/Scene_Tree_Rules.h"
#include "Zembra3D/Zb3D_Base_Grid.h"
#include "Zembra3D/Zb3D_Cutout.h"
#include "Zembra3D/Zb3D_Iso_Surface.h"
#include "Zembra3D/Zb3D_Solid_Model.h"
#include "Zembra3D/Zb3D_Strat_Unit.h"
#include "Zembra3D/ui/Cutout_Dialog.h"
#include "Zembra3D/ui/Scene_Tree_Widget.h"
#include "Zembra3D/ui/Zb3D_Frame.h"
#include "Zembra3D/ui/Zembra3D_UI.h"
#include "core/Conversions.h"
#include "platform/DialogScript.h"
#include "tests/core/TempFolder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <fstream>
#include <set>
#include <tuple>

namespace {

const std::string Data = std::string(VN_TEST_DATA_DIR) + "/Zembra3D/";

TScene_Tree_Node* Find(TScene_Tree_Node* from, const std::string& text)
{
    for (TScene_Tree_Node* n = from->FirstChild(); n; n = n->NextSibling()) {
        if (n->Text() == text) return n;
        if (TScene_Tree_Node* d = Find(n, text)) return d;
    }
    return nullptr;
}

// A scene of one flat grid "Plan" of nx x ny nodes at spacing 1 from the origin.
std::string Grid_Scene(const TempFolder& tmp, int nx, int ny)
{
    const std::string file = tmp.file("grid" + std::to_string(nx) + "x" + std::to_string(ny) + ".Vn3D");
    std::ofstream out(file);
    out << "<ZB3D><GROUP><FLATGRID Enabled=\"true\"><NAME>Plan</NAME><GRID Embedded=\"true\"><X>0</X><Y>0</Y>"
        << "<X_NODES>" << nx << "</X_NODES><Y_NODES>" << ny << "</Y_NODES><X_SPACING>1</X_SPACING>"
        << "<Y_SPACING>1</Y_SPACING><DATA>";
    for (int k = 0; k < nx * ny; ++k) out << (k ? "\n" : "") << k % 7;
    out << "</DATA></GRID></FLATGRID></GROUP></ZB3D>";
    return file;
}

void Mouse(QWidget* w, QEvent::Type type, QPoint at)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void Drag(TCutoutFrm& d, QPoint from, QPoint to)
{
    Mouse(d.Display, QEvent::MouseButtonPress, from);
    Mouse(d.Display, QEvent::MouseMove, to);
    Mouse(d.Display, QEvent::MouseButtonRelease, to);
}

QList<TCutoutFrm*> Editors(TZb3DFrm& f) { return f.findChildren<TCutoutFrm*>(Qt::FindDirectChildrenOnly); }

void Flush_Deletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

bool Same(const TCutout& a, const TCutout& b)
{
    return std::tie(a.Quadrant, a.Level, a.xmin, a.xmax, a.ymin, a.ymax, a.zmin, a.zmax) ==
           std::tie(b.Quadrant, b.Level, b.xmin, b.xmax, b.ymin, b.ymax, b.zmin, b.zmax);
}

std::string Text(const TCutout& c)
{
    return "q" + std::to_string(c.Quadrant) + " l" + std::to_string(c.Level) + " x" + std::to_string(c.xmin) + ".." +
           std::to_string(c.xmax) + " y" + std::to_string(c.ymin) + ".." + std::to_string(c.ymax) + " z" +
           std::to_string(c.zmin) + ".." + std::to_string(c.zmax);
}

// The program's install gives the tree its editor; every test leaves the dialog unregistered.
class Cutout_Editor : public ::testing::Test {
protected:
    void SetUp() override { Register_Viewer_Dialogs(); }
    void TearDown() override
    {
        for (TCutoutFrm* d : Editors(f)) d->close();
        Flush_Deletes();
        Register_Item_Dialog("Show_Cutout_Dialog", nullptr);
    }
    // Loads the file and adds a cutout to the named item through the tree's "Add Cutout ...",
    // which opens the editor for it.
    TCutoutFrm* Add_Cutout(const std::string& file, const std::string& item)
    {
        for (TCutoutFrm* d : Editors(f)) d->close();
        Flush_Deletes();
        EXPECT_TRUE(f.LoadNativeFiles({file}, false, false));
        TScene_Tree_Node* node = Find(f.Data_Node(), item);
        if (!node) return nullptr;
        model = node;
        f.Scene_Tree->setCurrentItem(f.Scene_Tree->Item_Of(node));
        f.Edit_Add_Cutout_Action_Execute();
        cut_node = f.Scene_Tree->Selected_Node();
        cutout = cut_node ? dynamic_cast<T3DCutout*>(cut_node->Item()) : nullptr;
        const auto open = Editors(f);
        return open.size() == 1 ? open.front() : nullptr;
    }
    // A fresh editor for the cutout after its record was set.
    TCutoutFrm* Reopen(const TCutout& c)
    {
        for (TCutoutFrm* d : Editors(f)) d->close();
        Flush_Deletes();
        cutout->SetCutout(c);
        return Show_Cutout_Dialog(f, cut_node);
    }
    TZb3DFrm f;
    TScene_Tree_Node* model = nullptr;
    TScene_Tree_Node* cut_node = nullptr;
    T3DCutout* cutout = nullptr;
};

}  // namespace

TEST_F(Cutout_Editor, Handles_Sit_At_The_Corners_Of_The_Box_For_Each_Corner)
{
    TCutoutFrm* d = Add_Cutout(Data + "solids.Vn3D", "Rock");
    ASSERT_TRUE(d && cutout);
    auto* rock = static_cast<T3DSolidModel*>(model->Item());
    // A voxel model of several layers cuts whole cells: one more position per horizontal axis.
    EXPECT_EQ(d->iXmax, rock->XNodes);
    EXPECT_EQ(d->iYmax, rock->YNodes);
    EXPECT_EQ(d->iZmax, rock->ZNodes - 1);
    EXPECT_EQ(d->windowTitle(), "Solid Model Cutout");
    EXPECT_TRUE(d->LevelBox->isVisibleTo(d));
    EXPECT_TRUE(d->Z_Panel->isVisibleTo(d));
    // The drawing keeps its margin and stays inside it.
    const int w = d->Display->width(), h = d->Display->height(), m = w / 20;
    EXPECT_EQ(d->rFront.Left, m);
    EXPECT_LE(d->rBack.Right, w - m + 1);
    EXPECT_GE(d->rBack.Top, m - 1);
    EXPECT_EQ(d->rFront.Bottom, h - m);
    EXPECT_EQ(d->rBack.Left - d->rFront.Left, d->offset);

    const int X = d->iXmax, Y = d->iYmax, Z = d->iZmax;
    const TEdges fr = d->rFront, bk = d->rBack;  // d goes with the first Reopen
    struct TCase {
        const char* corner;
        TCutout at_far;      // every cut-off at the far end of its axis
        TCutout at_near;     // every cut-off at the cut corner
        QPoint corner_point; // the cut corner, level "Top"
        QPoint far_x;        // the X handle at the far end of its edge
        QPoint far_y;        // the Y handle at the back (or front) end of the depth edge
    };
    const TCase cases[] = {
        {"southwest", {0, 0, 0, X, 0, Y, Z, Z}, {0, 0, 0, 0, 0, 0, 0, Z}, {fr.Left, fr.Top}, {fr.Right, fr.Top},
         {bk.Left, bk.Top}},
        {"southeast", {1, 0, 0, X, 0, Y, Z, Z}, {1, 0, X, X, 0, 0, 0, Z}, {fr.Right, fr.Top}, {fr.Right, fr.Top},
         {bk.Right, bk.Top}},
        {"northeast", {2, 0, 0, X, 0, Y, Z, Z}, {2, 0, X, X, Y, Y, 0, Z}, {bk.Right, bk.Top}, {bk.Right, bk.Top},
         {bk.Right, bk.Top}},
        {"northwest", {3, 0, 0, X, 0, Y, Z, Z}, {3, 0, 0, 0, Y, Y, 0, Z}, {bk.Left, bk.Top}, {bk.Right, bk.Top},
         {bk.Left, bk.Top}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.corner);
        TCutoutFrm* e = Reopen(c.at_far);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->QuadRg->checkedId(), c.at_far.Quadrant);
        EXPECT_EQ(e->Corner_Point(), c.corner_point);
        // pX, pY are the far bounds for the corners at the origin and the near ones otherwise.
        const bool west = c.at_far.Quadrant == 0 || c.at_far.Quadrant == 3;
        const bool south = c.at_far.Quadrant == 0 || c.at_far.Quadrant == 1;
        EXPECT_EQ(e->pX, west ? X : 0);
        EXPECT_EQ(e->pY, south ? Y : 0);
        EXPECT_EQ(e->pZ, Z);
        const TEdges& face = south ? fr : bk;
        EXPECT_EQ(e->cX->XY, west ? c.far_x : QPoint(face.Left, face.Top));
        EXPECT_EQ(e->cY->XY, south ? c.far_y : QPoint(c.corner_point.x() - (bk.Left - fr.Left), fr.Top));
        EXPECT_EQ(e->cZ->XY, QPoint(c.corner_point.x(), face.Top));
        // The yellow corner, blue X, red Y and green Z discs are where the handles are.
        const QImage shot = e->Display->grab().toImage();
        EXPECT_EQ(shot.pixelColor(1, 1), QColor(Qt::black));
        EXPECT_EQ(shot.pixelColor(e->cX->XY + QPoint(-6, 0)), QColor(0, 0, 255));
        EXPECT_EQ(shot.pixelColor(e->cY->XY + QPoint(-6, 0)), QColor(255, 0, 0));

        // The near end: the X and Y handles meet at the corner, Z at the bottom on "Lower".
        TCutout lower = c.at_near;
        lower.Level = 1;
        e = Reopen(lower);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->LevelRg->checkedId(), 1);
        const QPoint bottom_corner(c.corner_point.x(), face.Bottom);
        EXPECT_EQ(e->Corner_Point(), bottom_corner);
        EXPECT_EQ(e->cX->XY, west ? QPoint(face.Left, face.Bottom) : QPoint(face.Right, face.Bottom));
        EXPECT_EQ(e->cY->XY, south ? QPoint(c.corner_point.x(), fr.Bottom) : QPoint(c.corner_point.x(), bk.Bottom));
        EXPECT_EQ(e->cZ->XY, QPoint(c.corner_point.x(), face.Top)) << "zmax at the top";
    }
}

TEST_F(Cutout_Editor, A_Deep_Model_Is_Shrunk_Inside_The_Margin)
{
    TempFolder tmp;
    // 3 nodes wide, 200 deep: the back face would leave the top of the paint box.
    TCutoutFrm* d = Add_Cutout(Grid_Scene(tmp, 3, 200), "Plan");
    ASSERT_TRUE(d);
    const int w = d->Display->width(), m = w / 20;
    EXPECT_EQ(d->rFront.Left, m);
    EXPECT_GE(d->rBack.Top, m - 1);
    EXPECT_LE(d->rBack.Right, w - m + 1);
    EXPECT_LT(d->rFront.Width(), d->wd);
    EXPECT_NEAR(d->offset, 199 * 0.7071 / d->scale, 1.0);
}

TEST_F(Cutout_Editor, Drags_Stay_On_The_Box_Edges_And_Snap_To_Nodes)
{
    TCutoutFrm* d = Add_Cutout(Data + "solids.Vn3D", "Rock");
    ASSERT_TRUE(d);
    d = Reopen({0, 0, 0, 2, 0, 2, 1, 3});
    ASSERT_TRUE(d);
    const TEdges fr = d->rFront, bk = d->rBack;
    // X: far right of the window holds at the box's right edge, far left at its left.
    Drag(*d, d->cX->XY, {5000, -300});
    EXPECT_EQ(d->pX, d->iXmax);
    EXPECT_EQ(d->XCutEd->value(), d->iXmax);
    EXPECT_EQ(d->cX->XY, QPoint(fr.Right, fr.Top));
    Drag(*d, d->cX->XY, {-5000, 900});
    EXPECT_EQ(d->pX, 0);
    EXPECT_EQ(d->cX->XY, QPoint(fr.Left, fr.Top));
    // Y follows the mouse's x along the depth edge, whatever its height.
    const int dx = d->offset / 4 + 3;
    Mouse(d->Display, QEvent::MouseButtonPress, d->cY->XY);
    Mouse(d->Display, QEvent::MouseMove, {fr.Left + dx, -4000});
    EXPECT_EQ(d->cY->XY, QPoint(fr.Left + dx, fr.Top - dx));
    Mouse(d->Display, QEvent::MouseButtonRelease, {fr.Left + dx, -4000});
    const int nearest = static_cast<int>(std::lround(d->iYmax * static_cast<double>(dx) / d->offset));
    EXPECT_EQ(nearest, 1);
    EXPECT_EQ(d->pY, nearest);
    EXPECT_EQ(d->cY->XY, d->Handle_Point(aY)) << "released onto its node";
    Drag(*d, d->cY->XY, {9000, 9000});
    EXPECT_EQ(d->pY, d->iYmax);
    EXPECT_EQ(d->cY->XY, QPoint(bk.Left, bk.Top));
    // Z up and down its vertical edge.
    Drag(*d, d->cZ->XY, {-77, 9000});
    EXPECT_EQ(d->pZ, 0);
    EXPECT_EQ(d->cZ->XY, QPoint(fr.Left, fr.Bottom));
    Drag(*d, d->cZ->XY, {-77, -9000});
    EXPECT_EQ(d->pZ, d->iZmax);
    // A press beside every handle drags nothing.
    const QPoint x_at = d->cX->XY;
    Drag(*d, x_at + QPoint(9, 1), {5000, 0});
    EXPECT_EQ(d->cX->XY, x_at);
    // Nothing reaches the cutout before Apply.
    EXPECT_TRUE(Same(cutout->Cutout(), {0, 0, 0, 2, 0, 2, 1, 3}));
}

TEST_F(Cutout_Editor, Typed_Cut_Offs_Move_The_Handles_Within_The_Node_Range)
{
    TempFolder tmp;
    TCutoutFrm* d = Add_Cutout(Grid_Scene(tmp, 9, 5), "Plan");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->iXmax, 8);
    EXPECT_EQ(d->iYmax, 4);
    d->XCutEd->setValue(6);
    EXPECT_EQ(d->pX, 6);
    EXPECT_EQ(d->cX->XY, d->Handle_Point(aX));
    EXPECT_EQ(d->cX->XY.x(), d->rFront.Left + static_cast<int>(std::lround(d->rFront.Width() * 6.0 / 8)));
    // Southwest: the cut-off lies half a spacing past the node; the extents span the cells.
    EXPECT_EQ(d->XCutLbl->text().toStdString(), Float_To_Text(6.5, 6));
    EXPECT_EQ(d->XMinLbl->text().toStdString(), Float_To_Text(-0.5, 6));
    // Northeast: the cut starts half a spacing before it.
    d->QuadRg->button(2)->click();
    EXPECT_EQ(d->pX, 6);
    EXPECT_EQ(d->XCutLbl->text().toStdString(), Float_To_Text(5.5, 6));
    EXPECT_EQ(d->cX->XY.y(), d->rBack.Top) << "the X handle moves to the back face";
    // The edits hold their values to the axis's nodes.
    for (auto [typed, held] : {std::pair{99, 8}, {-3, 0}, {3, 3}}) {
        d->XCutEd->setValue(typed);
        EXPECT_EQ(d->XCutEd->value(), held) << typed;
        EXPECT_EQ(d->pX, held) << typed;
    }
    d->YCutEd->setValue(50);
    EXPECT_EQ(d->pY, 4);
    d->ApplyBtn->click();
    EXPECT_EQ(Text(cutout->Cutout()), Text({2, 0, 3, 8, 4, 4, 0, 1}));
}

TEST_F(Cutout_Editor, Apply_Writes_A_Grid_Cutout_And_Changes_The_Nodes_Cut)
{
    TempFolder tmp;
    TCutoutFrm* d = Add_Cutout(Grid_Scene(tmp, 6, 5), "Plan");
    ASSERT_TRUE(d && cutout);
    auto* grid = static_cast<T3DBaseGrid*>(model->Item());
    EXPECT_EQ(d->windowTitle(), "Surface Cutout");
    EXPECT_FALSE(d->LevelBox->isVisibleTo(d));
    EXPECT_FALSE(d->Z_Panel->isVisibleTo(d));
    EXPECT_FALSE(d->cZ);
    const TCutout before = cutout->Cutout();
    auto cut_nodes = [grid] {
        std::set<std::pair<int, int>> s;
        for (int i = 0; i < grid->XNodes; ++i)
            for (int j = 0; j < grid->YNodes; ++j)
                if (grid->Cutouts.InCutouts(i, j, 0, true)) s.insert({i, j});
        return s;
    };
    EXPECT_EQ(cut_nodes(), (std::set<std::pair<int, int>>{{0, 0}})) << "the new cutout's quarter";

    f.fSaved = true;
    d->QuadRg->button(2)->click();
    d->XCutEd->setValue(3);
    d->YCutEd->setValue(2);
    // A stale node colour shows the grid is coloured again.
    grid->Colors.SetColor(0, 0, 0, {0.5f, 0.25f, 0.125f, 0.5f});
    d->ApplyBtn->click();
    EXPECT_EQ(Text(cutout->Cutout()), Text({2, before.Level, 3, 5, 2, 4, before.zmin, before.zmax}))
        << "the Z range of a surface stays";
    std::set<std::pair<int, int>> ne;
    for (int i = 3; i <= 5; ++i)
        for (int j = 2; j <= 4; ++j) ne.insert({i, j});
    EXPECT_EQ(cut_nodes(), ne);
    EXPECT_NE(grid->Colors.GetColor(0, 0, 0).Red, 0.5f);
    EXPECT_FALSE(f.fSaved);
    EXPECT_EQ(Editors(f).size(), 1) << "Apply keeps the editor open";
}

TEST_F(Cutout_Editor, Apply_Writes_A_Solid_Cutout_With_Its_Level)
{
    TCutoutFrm* d = Add_Cutout(Data + "solids.Vn3D", "Rock");
    ASSERT_TRUE(d && cutout);
    auto* rock = static_cast<T3DSolidModel*>(model->Item());
    const int X = d->iXmax, Y = d->iYmax, Z = d->iZmax;
    struct TCase {
        int corner, level, px, py, pz;
        TCutout expected;
    };
    const TCase cases[] = {
        {0, 0, 2, 3, 1, {0, 0, 0, 2, 0, 3, 1, Z}},
        {0, 1, 2, 3, 1, {0, 1, 0, 2, 0, 3, 0, 1}},
        {1, 1, 1, 2, 2, {1, 1, 1, X, 0, 2, 0, 2}},
        {2, 0, 1, 1, 2, {2, 0, 1, X, 1, Y, 2, Z}},
        {3, 1, 3, 1, 3, {3, 1, 0, 3, 1, Y, 0, 3}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(Text(c.expected));
        d->QuadRg->button(c.corner)->click();
        d->LevelRg->button(c.level)->click();
        d->XCutEd->setValue(c.px);
        d->YCutEd->setValue(c.py);
        d->ZCutEd->setValue(c.pz);
        f.fSaved = true;
        d->ApplyBtn->click();
        EXPECT_EQ(Text(cutout->Cutout()), Text(c.expected));
        EXPECT_FALSE(f.fSaved);
        // Every voxel is hidden exactly when the written box holds it.
        const TCutout& w = cutout->Cutout();
        for (int i = 0; i < rock->XNodes; ++i)
            for (int j = 0; j < rock->YNodes; ++j)
                for (int k = 0; k < rock->ZNodes; ++k) {
                    const bool in = cutout->InCutout(i, j, k, false);
                    if (in) {
                        EXPECT_FALSE(rock->Shown(i, j, k)) << i << " " << j << " " << k;
                    }
                    if (k < w.zmin || k > w.zmax) {
                        EXPECT_FALSE(in);
                    }
                }
    }
    // The lower block of the second case reaches the bottom layer, the top one does not.
    d->QuadRg->button(0)->click();
    d->LevelRg->button(0)->click();
    d->ZCutEd->setValue(2);
    d->ApplyBtn->click();
    EXPECT_FALSE(cutout->InCutout(0, 0, 0, false));
    EXPECT_TRUE(cutout->InCutout(0, 0, Z, false));
    d->LevelRg->button(1)->click();
    d->ApplyBtn->click();
    EXPECT_TRUE(cutout->InCutout(0, 0, 0, false));
    EXPECT_FALSE(cutout->InCutout(0, 0, Z, false));
}

TEST_F(Cutout_Editor, Iso_Surfaces_And_Strat_Units_Keep_Their_Node_Counts)
{
    TCutoutFrm* d = Add_Cutout(Data + "solids.Vn3D", "Ball");
    ASSERT_TRUE(d);
    auto* ball = static_cast<T3DIsoSurface*>(model->Item());
    EXPECT_EQ(d->iXmax, ball->XNodes - 1);
    EXPECT_EQ(d->iYmax, ball->YNodes - 1);
    EXPECT_EQ(d->windowTitle(), "Solid Model Cutout");

    d = Add_Cutout(Data + "surfaces.Vn3D", "Sand");
    ASSERT_TRUE(d && cutout);
    auto* sand = static_cast<T3DStratUnit*>(model->Item());
    EXPECT_EQ(d->windowTitle(), "Surface Cutout");
    EXPECT_EQ(d->iXmax, sand->xnodes - 1);
    EXPECT_EQ(d->iZmax, 0);
    EXPECT_FALSE(d->Z_Panel->isVisibleTo(d));
    d->QuadRg->button(1)->click();
    d->XCutEd->setValue(1);
    d->YCutEd->setValue(2);
    f.fSaved = true;
    d->ApplyBtn->click();
    EXPECT_EQ(Text(cutout->Cutout()), Text({1, 0, 1, sand->xnodes - 1, 0, 2, 0, 1}));
    EXPECT_TRUE(sand->Cutouts.InCutouts(2, 0, 0, false));
    EXPECT_FALSE(sand->Cutouts.InCutouts(1, 0, 0, false));
    EXPECT_FALSE(f.fSaved);
}

TEST_F(Cutout_Editor, Close_Writes_Nothing_And_Every_Request_Opens_A_Window)
{
    TempFolder tmp;
    TCutoutFrm* d = Add_Cutout(Grid_Scene(tmp, 6, 5), "Plan");
    ASSERT_TRUE(d);
    const TCutout before = cutout->Cutout();
    f.fSaved = true;
    // Double-clicking the cutout node opens a second editor beside the first.
    ASSERT_TRUE(Open_Item_Dialog(f, cut_node));
    ASSERT_EQ(Editors(f).size(), 2);
    TCutoutFrm* other = Editors(f).front() == d ? Editors(f).back() : Editors(f).front();
    EXPECT_EQ(other->parentWidget(), static_cast<QWidget*>(&f)) << "a window of the frame, not docked";
    EXPECT_TRUE(other->isWindow());
    QPointer<TCutoutFrm> gone(d);
    d->QuadRg->button(3)->click();
    d->XCutEd->setValue(5);
    d->CloseBtn->click();
    Flush_Deletes();
    EXPECT_TRUE(gone.isNull()) << "freed when closed";
    EXPECT_TRUE(Same(cutout->Cutout(), before));
    EXPECT_TRUE(f.fSaved);
    // The other editor still writes its own box.
    other->XCutEd->setValue(4);
    other->ApplyBtn->click();
    EXPECT_EQ(cutout->Cutout().xmax, 4);
}

TEST_F(Cutout_Editor, Opening_And_Applying_Keeps_The_Stored_Box_Of_A_Dense_Grid)
{
    TempFolder tmp;
    // Far more nodes than pixels along X: the handle cannot tell 601 from its neighbours.
    TCutoutFrm* d = Add_Cutout(Grid_Scene(tmp, 1500, 3), "Plan");
    ASSERT_TRUE(d);
    d = Reopen({0, 0, 0, 601, 0, 1, 0, 1});
    ASSERT_TRUE(d);
    EXPECT_EQ(d->XCutEd->value(), 601);
    d->QuadRg->button(3)->click();
    d->QuadRg->button(0)->click();
    d->ApplyBtn->click();
    EXPECT_EQ(Text(cutout->Cutout()), Text({0, 0, 0, 601, 0, 1, 0, 1}));
}

TEST_F(Cutout_Editor, A_Box_The_Scene_Reader_Refuses_Is_Not_Written)
{
    TempFolder tmp;
    TCutoutFrm* d = Add_Cutout(Grid_Scene(tmp, 6, 5), "Plan");
    ASSERT_TRUE(d);
    // An inverted Z range (a pasted record capped to one layer): a surface keeps its Z range.
    const TCutout inverted{0, 0, 0, 2, 0, 2, 5, 0};
    d = Reopen(inverted);
    ASSERT_TRUE(d);
    f.fSaved = true;
    d->XCutEd->setValue(4);
    {
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkMessage, "Invalid cutout parameters", mrOk);
        d->ApplyBtn->click();
        dialogs.Verify();
    }
    EXPECT_TRUE(Same(cutout->Cutout(), inverted));
    EXPECT_TRUE(f.fSaved);
}

TEST_F(Cutout_Editor, An_Editor_Whose_Cutout_Was_Deleted_Closes_On_Apply)
{
    TempFolder tmp;
    TCutoutFrm* d = Add_Cutout(Grid_Scene(tmp, 6, 5), "Plan");
    ASSERT_TRUE(d);
    auto* grid = static_cast<T3DBaseGrid*>(model->Item());
    QPointer<TCutoutFrm> editor(d);
    f.Tree().Delete(static_cast<TScene_Memory_Node*>(cut_node));
    ASSERT_EQ(grid->Cutouts.Count(), 0);
    f.fSaved = true;
    editor->ApplyBtn->click();
    Flush_Deletes();
    EXPECT_TRUE(editor.isNull());
    EXPECT_TRUE(f.fSaved);
}
