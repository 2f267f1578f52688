// The item dialogs' dock site over a loaded scene: one dialog per node and viewer, the window's
// size follows the largest docked dialog (427 pixels at least for a lithology dialog), it hides
// with its last dialog, its close closes the docked dialogs without applying, a floated dialog
// comes back with its size, a failing dialog docks nothing, and a deleted node takes its dialog.

#include "Zembra3D/Scene_Tree_Rules.h"
#include "Zembra3D/ui/Dock_Form.h"
#include "Zembra3D/ui/Scene_Tree_Widget.h"
#include "Zembra3D/ui/Zb3D_Frame.h"
#include "platform/DialogScript.h"
#include "platform/Exceptions.h"
#include "tests/Zembra3D/ui/Shown_Frame.h"
#include "tests/core/TempFolder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTabWidget>

#include <fstream>

namespace {

std::string V(double x, double y, double z)
{
    return "<VERTEX_3D><X>" + std::to_string(x) + "</X><Y>" + std::to_string(y) + "</Y><Z>" + std::to_string(z) +
           "</Z></VERTEX_3D>";
}

std::string Scene(TempFolder& tmp)
{
    const std::string file = tmp.file("dock.Vn3D");
    std::ofstream f(file);
    f << "<ZB3D><GROUP>";
    for (const char* name : {"Face", "Back", "Side"})
        f << "<TRIANGLE Enabled=\"true\"><NAME>" << name << "</NAME><COLOR Red=\"255\" Green=\"0\" Blue=\"0\"/>"
          << V(0, 0, 0) << V(10, 0, 0) << V(0, 10, 0) << "</TRIANGLE>";
    f << "</GROUP></ZB3D>";
    return file;
}

struct TProbe {
    int Created = 0, Written = 0;
    bool Fail = false;
};

class TTest_Dialog : public TItem_Options_Dialog {
public:
    TTest_Dialog(TZb3DFrm& owner, TProbe& probe, QSize size) : TItem_Options_Dialog(owner), Probe(probe)
    {
        ++Probe.Created;
        setWindowTitle("Test Options");
        resize(size);
    }
    void Init() override
    {
        if (Probe.Fail) throw Exception("Broken item");
    }
    void Write_Controls() override { ++Probe.Written; }
    TProbe& Probe;
};

TShow_Options Test_Show(TProbe& probe, QSize size = {300, 200}, const char* name = "")
{
    TShow_Options how;
    how.Create = [&probe, size, name](TZb3DFrm& f) {
        auto* d = new TTest_Dialog(f, probe, size);
        d->setObjectName(name);
        return d;
    };
    how.Caption = Caption_With_Node("Test Options");
    return how;
}

TScene_Tree_Node* Item(TZb3DFrm& f, int k)
{
    TScene_Tree_Node* n = f.Data_Node()->FirstChild();
    while (n && k-- > 0) n = n->NextSibling();
    return n;
}

}  // namespace

TEST(Dock_Form, One_Dialog_Per_Node_And_Viewer_In_Tabs_Sized_To_The_Largest)
{
    TempFolder tmp;
    const std::string file = Scene(tmp);
    TZb3DFrm f, other;
    ASSERT_TRUE(f.LoadNativeFiles({file}, false, false));
    ASSERT_TRUE(other.LoadNativeFiles({file}, false, false));
    TProbe probe;
    Show_Options_Dialog(f, Item(f, 0), Test_Show(probe, {300, 200}));
    Show_Options_Dialog(f, Item(f, 1), Test_Show(probe, {350, 420}));
    TDockForm* dock = Dock_Form_Of(f);
    ASSERT_EQ(dock->DockPc->count(), 2);
    EXPECT_EQ(dock->windowTitle(), "Zembra3D Options");
    EXPECT_EQ(dock->DockPc->tabText(0), "Test Options - Face");
    EXPECT_TRUE(dock->isVisible());
    EXPECT_GE(dock->width(), 350);
    EXPECT_GE(dock->height(), 420);
    EXPECT_EQ(dock->minimumSize(), dock->size());

    // Asking again selects the open dialog's tab instead of making another.
    Show_Options_Dialog(f, Item(f, 0), Test_Show(probe));
    EXPECT_EQ(probe.Created, 2);
    EXPECT_EQ(dock->DockPc->currentIndex(), 0);
    // The same node of another viewer has a dialog and a dock form of its own.
    Show_Options_Dialog(other, Item(other, 0), Test_Show(probe));
    EXPECT_EQ(probe.Created, 3);
    EXPECT_NE(Dock_Form_Of(other), dock);
    EXPECT_EQ(dock->DockPc->count(), 2);

    // A kind's registered Show procedure opens its dialog from the tree's Options.
    Register_Item_Dialog("Show_Transparency_Options", Dock_Show_Procedure(Test_Show(probe)));
    f.Scene_Tree->setCurrentItem(f.Scene_Tree->Item_Of(Item(f, 2)));
    f.Scene_Tree->Options2Click();
    Register_Item_Dialog("Show_Transparency_Options", nullptr);
    EXPECT_EQ(dock->DockPc->count(), 3);
    EXPECT_EQ(dock->DockPc->tabText(2), "Test Options - Side");

    // A narrow lithology dialog still gets 427 pixels.
    TZb3DFrm lith;
    ASSERT_TRUE(lith.LoadNativeFiles({file}, false, false));
    Show_Options_Dialog(lith, Item(lith, 0), Test_Show(probe, {200, 150}, "LithOpsFrm"));
    EXPECT_GE(Dock_Form_Of(lith)->width(), 427);
}

TEST(Dock_Form, The_Window_Hides_With_Its_Last_Dialog_And_Closes_Docked_Ones_Without_Applying)
{
    TempFolder tmp;
    TZb3DFrm f;
    ASSERT_TRUE(f.LoadNativeFiles({Scene(tmp)}, false, false));
    TProbe probe;
    Show_Options_Dialog(f, Item(f, 0), Test_Show(probe, {300, 200}));
    TDockForm* dock = Dock_Form_Of(f);
    QPointer<QWidget> first = f.Find_Node_Dialog(Item(f, 0));
    ASSERT_TRUE(first);
    first->close();
    Settle_Windows();
    EXPECT_FALSE(first);
    EXPECT_TRUE(dock->DockList.empty());
    EXPECT_FALSE(dock->isVisible());
    EXPECT_EQ(dock->minimumSize(), QSize(0, 0));
    // A new dialog shows the window again.
    Show_Options_Dialog(f, Item(f, 1), Test_Show(probe, {320, 240}));
    // Asked again right after its close, a node gets a new dialog, not the one going away.
    const int made = probe.Created;
    f.Find_Node_Dialog(Item(f, 1))->close();
    Show_Options_Dialog(f, Item(f, 1), Test_Show(probe, {320, 240}));
    EXPECT_EQ(probe.Created, made + 1);
    Settle_Windows();
    EXPECT_EQ(dock->DockPc->count(), 1);
    EXPECT_TRUE(dock->isVisible());
    EXPECT_GE(dock->width(), 320);

    // A floated dialog stays open when the window closes; the docked one goes unapplied.
    Show_Options_Dialog(f, Item(f, 2), Test_Show(probe, {300, 200}));
    QPointer<QWidget> floating = f.Find_Node_Dialog(Item(f, 2));
    QPointer<QWidget> docked = f.Find_Node_Dialog(Item(f, 1));
    dock->Float_Dialog(floating);
    Settle_Windows();
    EXPECT_FALSE(dock->Is_Docked(floating));
    EXPECT_EQ(dock->DockList.size(), 1u);
    dock->close();
    Settle_Windows();
    EXPECT_FALSE(docked);
    ASSERT_TRUE(floating);
    EXPECT_TRUE(floating->isVisible());
    EXPECT_EQ(probe.Written, 0);
    EXPECT_FALSE(dock->isVisible());

    // Asking for the floating one raises it; dropped back it docks with its size of the moment.
    Show_Options_Dialog(f, Item(f, 2), Test_Show(probe));
    floating->resize(500, 470);
    Settle_Windows();
    dock->DockPcDockDrop(floating);
    EXPECT_TRUE(dock->Is_Docked(floating));
    ASSERT_NE(dock->FindDockInfo(floating), nullptr);
    EXPECT_GE(dock->FindDockInfo(floating)->RequiredWidth, 500);
    EXPECT_GE(dock->width(), 500);
    EXPECT_GE(dock->height(), 470);
}

TEST(Dock_Form, A_Failing_Dialog_Docks_Nothing_And_A_Deleted_Node_Takes_Its_Dialog)
{
    TempFolder tmp;
    TZb3DFrm f;
    ASSERT_TRUE(f.LoadNativeFiles({Scene(tmp)}, false, false));
    TProbe probe;
    probe.Fail = true;
    {
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkMessage, "Broken item - Unable to create the options dialog for Face", mrOk);
        Show_Options_Dialog(f, Item(f, 0), Test_Show(probe));
        dialogs.Verify();
    }
    TDockForm* dock = Dock_Form_Of(f);
    EXPECT_EQ(dock->DockPc->count(), 0);
    EXPECT_FALSE(dock->isVisible());
    // The viewer's dock button as the program installs it: nothing to show yet.
    Show_Dock_Form(&f);
    EXPECT_FALSE(dock->isVisible());
    EXPECT_EQ(f.Find_Node_Dialog(Item(f, 0)), nullptr);

    probe.Fail = false;
    Show_Options_Dialog(f, Item(f, 1), Test_Show(probe));
    QPointer<QWidget> d = f.Find_Node_Dialog(Item(f, 1));
    ASSERT_TRUE(d);
    f.Delete_Nodes({Item(f, 1)});
    Settle_Windows();
    EXPECT_FALSE(d);
    EXPECT_TRUE(dock->DockList.empty());
    EXPECT_FALSE(dock->isVisible());
}

TEST(Dock_Form, A_View_Dialog_Is_Docked_Once_Per_Viewer)
{
    const auto saved = Zb3D_Window_Services().Dock_Dialog;
    Zb3D_Window_Services().Dock_Dialog = Dock_View_Dialog;
    TZb3DFrm f, other;
    f.View_Custom_Action_Execute();
    f.View_Lighting_Action_Execute();
    TDockForm* dock = Dock_Form_Of(f);
    ASSERT_EQ(dock->DockPc->count(), 2);
    // The custom view's tab lies behind the lighting's, and is still the one open.
    f.View_Custom_Action_Execute();
    EXPECT_EQ(dock->DockPc->count(), 2);
    EXPECT_EQ(dock->DockPc->currentIndex(), 0);
    EXPECT_EQ(Dock_Form_Of(other)->DockPc->count(), 0);
    // Closed, it leaves the dock; asked again, it docks anew.
    dock->DockPc->widget(0)->close();
    Settle_Windows();
    EXPECT_EQ(dock->DockPc->count(), 1);
    f.View_Custom_Action_Execute();
    EXPECT_EQ(dock->DockPc->count(), 2);
    Zb3D_Window_Services().Dock_Dialog = saved;
}
