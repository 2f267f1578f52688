// The transparency and reference cage dialogs on a real viewer (xvfb), opened as the tree and the
// Edit menu open them, with the dialog service's scripted answers: which groups count as cages,
// the grid positions of an interval, the cage dialog's apply (grid lines and labels rebuilt only
// for a new interval, styles at every apply) and its refusals, and the existing cage reopened by
// "Perimeter Cage" instead of launching the cage command.

#include "Zembra3D/Cage_Edit.h"
#include "Zembra3D/Scene_Tree_Rules.h"
#include "Zembra3D/Zb3D_Group.h"
#include "Zembra3D/Zb3D_Lines.h"
#include "Zembra3D/Zb3D_Texts.h"
#include "Zembra3D/Zb3D_Triangles.h"
#include "Zembra3D/ui/Cage_Dialogs.h"
#include "Zembra3D/ui/Scene_Tree_Widget.h"
#include "Zembra3D/ui/Zb3D_Frame.h"
#include "Zembra3D/ui/Zembra3D_UI.h"
#include "platform/DialogScript.h"
#include "settings/ui/Color_Button.h"
#include "tests/Zembra3D/ui/Shown_Frame.h"

#ifndef VN_TABLES_DIR
// This fallback applies only when the build defines no VN_TABLES_DIR. It works by joining adjacent
// string literals, so VN_SOURCE_DIR has to expand to a quoted literal.
#define VN_TABLES_DIR VN_SOURCE_DIR "/tables"
#endif
#include "tests/Zembra3D/Scene_Writer_Env.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace {

// World to item coordinates of the fixture cage: x = X + 10, y = Z + 20, z = Y + 30.
constexpr double OX = 10, OY = 30, OZ = 20;

// Builds cage groups node by node in a shown viewer frame, opens their dialogs through
// Open_Item_Dialog, and checks both the dialog's boxes and the scene items behind them.
// Fixture_Cage assembles the standard cage and leaves pointers to its parts in the members, so
// tests can read the geometry before and after an apply. Those pointers borrow from nodes of the
// frame's tree and must not be used once the frame is gone.
class Cage_Dialogs : public Scene_Writer_Env {
protected:
    void SetUp() override
    {
        // The base fixture is set up before the frame and torn down after it, so the frame lives
        // entirely inside the base environment.
        Scene_Writer_Env::SetUp();
        Register_Viewer_Dialogs();
        frm = Shown_Viewer_Frame(800, 500);
    }
    void TearDown() override
    {
        // The frame goes before Settle_Windows and the base teardown, reversing SetUp. The part
        // pointers dangle from here on.
        frm.reset();
        Settle_Windows();
        Scene_Writer_Env::TearDown();
    }

    // Adds a node under parent and gives it a new item of type T. The raw pointer is taken before
    // the move, because the unique_ptr is empty afterwards and the node is then the owner. The
    // node itself is handed back only when out is given.
    template <class T>
    T* Add(TScene_Memory_Node* parent, T3DKey key, const std::string& text, TScene_Memory_Node** out = nullptr)
    {
        TScene_Memory_Node* n = frm->Tree().Add(parent);
        auto item = std::make_unique<T>(key, text, n);
        T* raw = item.get();
        n->SetItem(std::move(item));
        n->SetText(text);
        if (out) *out = n;
        return raw;
    }
    TScene_Memory_Node* Group(TScene_Memory_Node* parent, const std::string& text)
    {
        // Left unset here because Add writes it through the non-null out argument.
        TScene_Memory_Node* n;
        Add<T3DGroup>(parent, tdGroup, text, &n);
        return n;
    }
    // Swaps the vertical and north axes as well as shifting: P(0, 500, 100) gives {10, 120, 530}.
    // Checks on an item's Y therefore subtract OZ, and checks on its Z subtract OY.
    static TVector3 P(double X, double Y, double Z) { return {X + OX, Z + OZ, Y + OY}; }

    // A cage 0..1000 east, 0..500 north, 0..100 up, intervals 250 / 250 / 50, a north panel and
    // grid, and one labelled southern base edge with leader lines (label 5 south of its anchor).
    TScene_Memory_Node* Fixture_Cage(const std::string& name = "Perimeter Cage", bool panels = true)
    {
        TScene_Memory_Node* cage;
        T3DGroup* g = Add<T3DGroup>(frm->Data_Node(), tdGroup, name, &cage);
        // The interval boxes depend on this flag; the older-file test clears it to see them
        // disabled.
        g->CageSettingsValid = true;
        g->CageXMax = 1000, g->CageYMax = 500, g->CageZMax = 100;
        // With factors of 1, label units equal scene units, so the line at 500 is labelled "500".
        g->CageXYFactor = g->CageZFactor = 1;
        g->CageXInterval = g->CageYInterval = 250, g->CageZInterval = 50;
        auto* outline = Add<T3DLines>(Group(cage, "Outline"), tdLines, "Outline");
        // The points touch both ends of all three axes, so the outline spans the whole cage in
        // item coordinates, including the shift that the settings above do not carry.
        outline->Data = {P(0, 0, 0), P(1000, 0, 0), P(1000, 500, 100), P(0, 500, 100)};
        outline->Color.FromIntColor(0x00FF00);
        TScene_Memory_Node* north = Group(cage, "North Grid");
        if (panels) {
            // Only the north face can get a panel, so at most the first panel colour box is
            // enabled. The alpha of 0.4 lets a test see that recolouring leaves opacity alone.
            panel = Add<T3DTriangleList>(north, tdTriangleList, "Panel");
            panel->Color = {0.5f, 0.5f, 0.5f, 0.4f};
        }
        vertical = Add<T3DLines>(north, tdLines, "Vertical Lines");
        // Two points make one line. Starting with a single line at X = 0 makes a grid rebuild
        // visible in the point count.
        vertical->Data = {P(0, 500, 0), P(0, 500, 100)};
        TScene_Memory_Node* edge = Group(Group(cage, "Coordinate Annotation"), "Southern Base");
        // The name differs from the "Labels" that a rebuild assigns, so a test can tell whether
        // the set was regenerated.
        labels = Add<TBmpText>(edge, tdBmpText, "Old Labels");
        labels->LeaderLines = true;
        labels->SetSize(10);
        TTextRec label{}, anchor{};
        // Labels and anchors alternate: even entries carry the text, odd ones the anchor with an
        // empty string. The starting offset is -5 along item Z, which the dialog treats as 100
        // percent.
        label.Position = P(0, -5, 0);
        anchor.Position = P(0, 0, 0);
        labels->Data = {label, anchor};
        labels->Strings = {"0", ""};
        // A second set under the same edge, present so that a rebuild has something to remove.
        extra_labels = Add<TBmpText>(edge, tdBmpText, "More Labels");
        arrow = Add<T3DLines>(Group(cage, "North Arrow"), tdLines, "Arrow");
        // The nodes were added directly to the scene tree, so the widget is rebuilt once the whole
        // cage is in place.
        frm->Scene_Tree->Rebuild();
        return cage;
    }
    // Returns null if another kind of dialog opened, so callers assert on the result. EXPECT is
    // used here because a fatal gtest assertion cannot be used in a function that returns a value.
    TCageOptionsFrm* Open_Cage(TScene_Tree_Node* cage)
    {
        EXPECT_TRUE(Open_Item_Dialog(*frm, cage));
        return dynamic_cast<TCageOptionsFrm*>(frm->Find_Node_Dialog(cage));
    }
    // Steps by two because each line is a pair of points, and takes the X of each start point with
    // the fixture's shift removed.
    static std::vector<double> Xs(const T3DLines& l)
    {
        std::vector<double> x;
        for (size_t i = 0; i < l.Data.size(); i += 2) x.push_back(l.Data[i].X - OX);
        return x;
    }

    std::unique_ptr<TZb3DFrm> frm;
    // Stays null when Fixture_Cage is called with panels set to false.
    T3DTriangleList* panel = nullptr;
    T3DLines *vertical = nullptr, *arrow = nullptr;
    TBmpText *labels = nullptr, *extra_labels = nullptr;
};

TEST_F(Cage_Dialogs, Cage_Groups_Are_Named_Or_Shaped_Like_A_Cage_And_Others_Open_The_Transparency_Dialog)
{
    // The odd casing shows that the name match ignores case.
    TScene_Memory_Node* named = Group(frm->Data_Node(), "PERIMETER cage");
    TScene_Memory_Node* shaped = Group(frm->Data_Node(), "Site box");
    // This group's name says nothing about a cage; an outline together with a grid child qualifies
    // it. "Half box" below has the outline alone and does not.
    Group(shaped, "outline");
    Group(shaped, "Top Grid");
    TScene_Memory_Node* outline_only = Group(frm->Data_Node(), "Half box");
    Group(outline_only, "Outline");
    TScene_Memory_Node* plain = Group(frm->Data_Node(), "Wells");
    TScene_Memory_Node* not_group;
    // Has both the cage name and the cage children, but its item is a line set, so it must still
    // be rejected.
    Add<T3DLines>(frm->Data_Node(), tdLines, "Perimeter Cage", &not_group);
    Group(not_group, "Outline");
    Group(not_group, "Top Grid");
    frm->Scene_Tree->Rebuild();
    const struct {
        TScene_Tree_Node* node;
        bool cage;
    } cases[] = {{named, true}, {shaped, true}, {outline_only, false}, {plain, false}, {not_group, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.node->Text());
        EXPECT_EQ(Is_Cage_Group(c.node), c.cage);
        ASSERT_TRUE(Open_Item_Dialog(*frm, c.node));
        QWidget* d = frm->Find_Node_Dialog(c.node);
        // Paired with the next check, this requires exactly one of the two dialog types for each
        // node.
        EXPECT_EQ(dynamic_cast<TCageOptionsFrm*>(d) != nullptr, c.cage);
        EXPECT_EQ(dynamic_cast<TTranspOpsFrm*>(d) != nullptr, !c.cage);
    }
    // The first cage after the Data node, in tree order.
    EXPECT_EQ(Find_Cage_Group(*frm), named);
    EXPECT_EQ(frm->Find_Node_Dialog(named)->windowTitle().toStdString(), "Reference Cage Options - PERIMETER cage");
}

TEST_F(Cage_Dialogs, Grid_Positions_Start_At_The_First_Multiple_And_Include_The_End)
{
    const struct {
        // f converts a position to label units and d is the interval in those units. For 0..3000
        // with f = 0.001 and d = 1, the labels run 0 to 3 and the positions come back as 0, 1000,
        // 2000, 3000. A zero interval yields an empty list.
        double min, max, f, d;
        std::vector<double> want;
    } cases[] = {
        {0, 1000, 1, 250, {0, 250, 500, 750, 1000}},
        {10, 1000, 1, 250, {250, 500, 750, 1000}},
        // Label units in kilometres: positions come back in metres.
        {0, 3000, 0.001, 1, {0, 1000, 2000, 3000}},
        {-0.3, 0.3, 1, 0.1, {-0.3, -0.2, -0.1, 0, 0.1, 0.2, 0.3}},
        {0, 100, 1, 0, {}},
    };
    for (const auto& c : cases) {
        const std::vector<double> got = Cage_Grid_Positions(c.min, c.max, c.f, c.d);
        // Fatal on a size mismatch, because the loop below indexes both lists. The -0.3..0.3 case
        // depends on it: 0.1 is inexact in binary, so rounding could drop the seventh position.
        ASSERT_EQ(got.size(), c.want.size()) << c.min << ".." << c.max << " by " << c.d;
        for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.want[i], 1e-9);
    }
}

TEST_F(Cage_Dialogs, Transparency_Of_A_Group_Goes_To_Its_Children)
{
    TScene_Memory_Node* g = Group(frm->Data_Node(), "Wells");
    auto* child = Add<T3DLines>(g, tdLines, "Track");
    frm->Scene_Tree->Rebuild();
    ASSERT_TRUE(Open_Item_Dialog(*frm, g));
    auto* d = dynamic_cast<TTranspOpsFrm*>(frm->Find_Node_Dialog(g));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->windowTitle().toStdString(), "Transparency Options - Wells");
    // The box shows percent while the item stores a fraction: 100 stands for 1.0, and the 50 set
    // below becomes 0.5.
    EXPECT_DOUBLE_EQ(d->TranspSpEd->value(), 100);
    // Set by hand so that the apply clearing it can be observed.
    frm->fSaved = true;
    d->TranspSpEd->setValue(50);
    d->Apply_Button->click();
    EXPECT_DOUBLE_EQ(g->Item()->Transparency(), 0.5);
    EXPECT_DOUBLE_EQ(child->Transparency(), 0.5);
    EXPECT_FALSE(frm->fSaved);
}

TEST_F(Cage_Dialogs, Apply_Restyles_The_Cage_And_A_New_Interval_Rebuilds_Lines_And_Labels)
{
    TScene_Tree_Node* cage = Fixture_Cage();
    TCageOptionsFrm* d = Open_Cage(cage);
    ASSERT_TRUE(d);
    // Filled from the cage.
    EXPECT_EQ(d->FLineColor->Color(), 0x00FF00u);
    // The size comes from the fixture's label set, whereas the offset box starts at 100 because it
    // is relative to the present distance.
    EXPECT_EQ(d->FLabelSize->text().toStdString(), "10");
    EXPECT_EQ(d->FLabelSpacing->text().toStdString(), "100");
    EXPECT_EQ(d->FXYInterval->text().toStdString(), "250");
    EXPECT_TRUE(d->FPanelColors[0]->isEnabled());
    EXPECT_FALSE(d->FPanelColors[1]->isEnabled());
    EXPECT_EQ(d->FPanelColors[1]->toolTip().toStdString(), "This face was generated without a filled panel.");

    // Styles only: the grid stays as it is.
    frm->fSaved = true;
    d->FLineColor->SetColor(0x0000FF);
    d->FLineWidth->setText("2.5");
    d->FLabelSize->setText("14");
    d->FLabelSpacing->setText("200");
    d->FPanelColors[0]->SetColor(0xFF0000);
    d->Apply_Button->click();
    EXPECT_FALSE(frm->fSaved);
    // The box returns to 100 after an apply, since the new distance is now the reference.
    // Otherwise the next apply would double the offset again.
    EXPECT_EQ(d->FLabelSpacing->text().toStdString(), "100");
    // The interval boxes were not edited, so the single original line is still there.
    EXPECT_EQ(vertical->Data.size(), 2u);
    EXPECT_EQ(vertical->Color.ToIntColor(), 0x0000FFu);
    EXPECT_FLOAT_EQ(vertical->Thickness, 2.5f);
    // The arrow is not a grid line; the panel keeps its opacity.
    EXPECT_NE(arrow->Color.ToIntColor(), 0x0000FFu);
    EXPECT_EQ(panel->Color.ToIntColor(), 0xFF0000u);
    EXPECT_FLOAT_EQ(panel->Color.Alpha, 0.4f);
    EXPECT_EQ(labels->Size(), 14);
    // Offset 200 doubles the label's distance from its anchor.
    EXPECT_NEAR(labels->Data[0].Position.Z - labels->Data[1].Position.Z, -10, 1e-9);

    // A new horizontal interval: north vertical lines every 500 from X = 0, labels at each.
    d->FXYInterval->setText("500");
    d->Apply_Button->click();
    const auto* g = Cage_Group_Item(cage);
    // One horizontal box drives both the X and Y intervals.
    EXPECT_EQ(g->CageXInterval, 500);
    EXPECT_EQ(g->CageYInterval, 500);
    EXPECT_EQ(Xs(*vertical), (std::vector<double>{0, 500, 1000}));
    EXPECT_NEAR(vertical->Data[1].Y - OZ, 100, 1e-9);
    EXPECT_NEAR(vertical->Data[0].Z - OY, 500, 1e-9);
    // Three grid positions give three label and anchor pairs, hence six entries. Thousands are
    // separated by a comma.
    EXPECT_EQ(labels->Strings, (std::vector<std::string>{"0", "", "500", "", "1,000", ""}));
    EXPECT_EQ(labels->ID, "Labels");
    ASSERT_EQ(labels->Data.size(), 6u);
    EXPECT_NEAR(labels->Data[5].Position.X - OX, 1000, 1e-9);
    // Rebuilt labels keep the restyled offset of 10, not the fixture's original 5.
    EXPECT_NEAR(labels->Data[4].Position.Z - labels->Data[5].Position.Z, -10, 1e-9);
    // The edge's other label set went with the rebuild.
    const TScene_Tree_Node* edge = Cage_Child(Cage_Child(cage, "Coordinate Annotation"), "Southern Base");
    EXPECT_EQ(edge->FirstChild()->Text(), "Labels");
    EXPECT_EQ(edge->FirstChild()->NextSibling(), nullptr);

    // The same interval again rebuilds nothing.
    vertical->Data.pop_back();
    // One point was dropped to leave five as a marker; a rebuild would bring the count back to
    // six.
    d->Apply_Button->click();
    EXPECT_EQ(vertical->Data.size(), 5u);
}

TEST_F(Cage_Dialogs, Refused_Values_Are_Reported_And_Keep_What_Came_Before)
{
    TScene_Tree_Node* cage = Fixture_Cage();
    // Widened so that the 0.4 interval is refused: 5000 / 0.4 is 12,500 divisions, while the
    // fixture's 1000 would give only 2,500. The height of 100 at 0.001 gives 100,000.
    Cage_Group_Item(cage)->CageXMax = 5000;
    TCageOptionsFrm* d = Open_Cage(cage);
    ASSERT_TRUE(d);
    const struct {
        QLineEdit* box;
        const char* text;
        const char* message;
    } cases[] = {
        {d->FLineWidth, "0", "Grid/outline width must be greater than zero."},
        {d->FLineWidth, "wide", "Grid/outline width must be greater than zero."},
        {d->FLabelSize, "12.5", "Label size must be a positive whole number."},
        {d->FLabelSize, "0", "Label size must be a positive whole number."},
        {d->FLabelSpacing, "9", "Label offset must be between 10 and 500 percent."},
        {d->FLabelSpacing, "501", "Label offset must be between 10 and 500 percent."},
        {d->FXYInterval, "0", "Horizontal interval must be greater than zero."},
        {d->FXYInterval, "-5", "Horizontal interval must be greater than zero."},
        {d->FXYInterval, "ten", "Horizontal interval must be greater than zero."},
        {d->FXYInterval, "0.4", "Horizontal interval would create more than 10,000 grid divisions."},
        {d->FZInterval, "0", "Vertical interval must be greater than zero."},
        {d->FZInterval, "0.001", "Vertical interval would create more than 10,000 grid divisions."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Each box gets its earlier text back after its case, so the next refusal can come only
        // from the value under test.
        const QString before = c.box->text();
        c.box->setText(c.text);
        {
            // Scoped to one case, so each refusal is matched against its own expected message.
            TScriptedDialogs dialogs;
            dialogs.Expect(TDialogKind::dkMessage, c.message, mrOk);
            EXPECT_FALSE(d->ApplyValues());
        }
        c.box->setText(before);
    }
    // A vertical refusal after a new horizontal interval keeps the stored one, lines unchanged.
    d->FXYInterval->setText("1000");
    d->FZInterval->setText("-1");
    {
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkMessage, "Vertical interval must be greater than zero.", mrOk);
        EXPECT_FALSE(d->ApplyValues());
    }
    EXPECT_EQ(Cage_Group_Item(cage)->CageXInterval, 1000);
    EXPECT_EQ(vertical->Data.size(), 2u);
}

TEST_F(Cage_Dialogs, A_Cage_Of_An_Older_File_Is_Restyled_But_Its_Intervals_Stay_Closed)
{
    // "Reference" is not the cage name, so this group is recognised by its outline and north grid
    // children.
    TScene_Tree_Node* cage = Fixture_Cage("Reference", false);
    Cage_Group_Item(cage)->CageSettingsValid = false;
    TCageOptionsFrm* d = Open_Cage(cage);
    ASSERT_TRUE(d);
    for (QLineEdit* e : {d->FXYInterval, d->FZInterval}) {
        EXPECT_FALSE(e->isEnabled());
        EXPECT_TRUE(e->text().isEmpty());
        EXPECT_EQ(e->toolTip().toStdString(), "Interval editing is available for newly generated reference cages.");
    }
    // The fixture was built without a panel, so even the north face's box is disabled.
    for (auto* box : d->FPanelColors) EXPECT_FALSE(box->isEnabled());
    d->FLineWidth->setText("3");
    // Succeeds although both interval boxes are empty, so blank intervals are not refused while
    // the cage settings are invalid.
    EXPECT_TRUE(d->ApplyValues());
    EXPECT_FLOAT_EQ(vertical->Thickness, 3);
    EXPECT_EQ(vertical->Data.size(), 2u);
}

TEST_F(Cage_Dialogs, Perimeter_Cage_Reopens_An_Existing_Cage_Instead_Of_Launching)
{
    TScene_Memory_Node* cage = Fixture_Cage();
    // Unchecked first, so the later check proves that reopening makes the cage visible in the tree
    // again.
    cage->SetChecked(false);
    // No builder is registered: launching would be refused as not built.
    const TZb3D_Window_Services saved = Zb3D_Window_Services();
    // The services table is shared by the whole program, so it is copied first and put back right
    // after the call, before any expectation runs.
    Zb3D_Window_Services().Add_3D_Cage = nullptr;
    EXPECT_TRUE(frm->Add_Perimeter_Cage());
    Zb3D_Window_Services() = saved;
    EXPECT_TRUE(cage->Checked());
    EXPECT_EQ(frm->Scene_Tree->Selected_Node(), cage);
    EXPECT_TRUE(dynamic_cast<TCageOptionsFrm*>(frm->Find_Node_Dialog(cage)));
}

}  // namespace
