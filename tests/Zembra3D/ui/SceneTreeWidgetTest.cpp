// The frame's scene tree widget over a loaded scene: the items show under the fixed head,
// checks and renames reach the nodes (and mark the scene modified), fixed captions stay, a
// double click on an item whose dialog is not built reports it, and the menu follows the
// selection.

#include "Zembra3D/ui/Cutout_Dialog.h"
#include "Zembra3D/ui/Scene_Tree_Widget.h"
#include "Zembra3D/ui/Zb3D_Frame.h"
#include "Zembra3D/Zb3D_Grids.h"
#include "Zembra3D/ui/Zembra3D_UI.h"
#include "modelling/ui/ReportFrm.h"
#include "platform/DialogScript.h"
#include "tests/core/TempFolder.h"
#include "Zembra3D/Scene_Tree_Rules.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QPushButton>
#include <QGuiApplication>
#include <QApplication>
#include <QPlainTextEdit>
#include <QTimer>
#include <QPointer>
#include <QSplitter>
#include <QToolButton>

#include <fstream>

namespace {

// std::to_string writes six decimals, so 10 appears in the file as 10.000000.
std::string V(double x, double y, double z)
{
    return "<VERTEX_3D><X>" + std::to_string(x) + "</X><Y>" + std::to_string(y) + "</Y><Z>" + std::to_string(z) +
           "</Z></VERTEX_3D>";
}

// The name goes into the XML unescaped, so it must not contain markup characters. The triangles
// differ in nothing but the name, and Enabled="true" is what makes their rows appear checked.
std::string Triangle(const char* name)
{
    return std::string("<TRIANGLE Enabled=\"true\"><NAME>") + name + "</NAME><COLOR Red=\"255\" Green=\"0\" Blue=\"0\"/>" +
           V(0, 0, 0) + V(10, 0, 0) + V(0, 10, 0) + "</TRIANGLE>";
}

// A scene of the two items "Face" and "Back".
std::string Two_Triangles(TempFolder& tmp)
{
    const std::string file = tmp.file("tree.Vn3D");
    // The temporary stream is closed at the end of the statement, so the file is complete when the
    // caller loads it. The folder belongs to the caller and has to last until then.
    std::ofstream(file) << "<ZB3D><GROUP>" << Triangle("Face") << Triangle("Back") << "</GROUP></ZB3D>";
    return file;
}

}  // namespace

TEST(Scene_Tree_Widget, A_Loaded_Scene_Shows_Its_Items_And_Edits_Reach_The_Nodes)
{
    TempFolder tmp;
    TZb3DFrm f;
    ASSERT_TRUE(f.LoadNativeFiles({Two_Triangles(tmp)}, false, false));
    TScene_Tree_Widget* t = f.Scene_Tree;
    ASSERT_EQ(t->topLevelItemCount(), 5);
    EXPECT_EQ(t->topLevelItem(0)->text(0), "Reference");
    TScene_Tree_Node* face = f.Data_Node()->FirstChild();
    ASSERT_NE(face, nullptr);
    // Rows and nodes are separate objects, and Item_Of leads from a node to its row. The checks
    // below change the row and then look at the node.
    QTreeWidgetItem* item = t->Item_Of(face);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(0), "Face");
    EXPECT_EQ(item->parent(), t->Item_Of(f.Data_Node()));
    EXPECT_EQ(item->checkState(0), Qt::Checked);
    EXPECT_TRUE(f.fSaved);

    // Setting the state from code raises the same change signal as a user's click, and that is how
    // it gets to the node.
    item->setCheckState(0, Qt::Unchecked);
    EXPECT_FALSE(face->Checked());
    EXPECT_FALSE(f.fSaved);

    // Set back to true so that the rename has to mark the scene by itself, apart from the check
    // mark before it.
    f.fSaved = true;
    item->setText(0, "Front");
    EXPECT_EQ(face->Text(), "Front");
    EXPECT_EQ(face->Item()->ID, "Front");
    EXPECT_FALSE(f.fSaved);
    // A fixed node keeps its caption.
    QTreeWidgetItem* data = t->Item_Of(f.Data_Node());
    EXPECT_FALSE(data->flags() & Qt::ItemIsEditable);
    // The missing editable flag only stops the user's editing, and setText gets past it. The
    // widget therefore has to put the caption back, so the row reads "Data" again after "Stuff".
    data->setText(0, "Stuff");
    EXPECT_EQ(data->text(0), "Data");
    EXPECT_EQ(f.Data_Node()->Text(), "Data");

    // A clear empties the sections in the widget too.
    f.ClearTree();
    // The fixed Data row itself survives the clear, and only its children go.
    EXPECT_EQ(t->Item_Of(f.Data_Node())->childCount(), 0);
}

TEST(Scene_Tree_Widget, Options_Of_An_Unbuilt_Dialog_Is_Reported_And_The_Menu_Follows_The_Selection)
{
    TempFolder tmp;
    TZb3DFrm f;
    ASSERT_TRUE(f.LoadNativeFiles({Two_Triangles(tmp)}, false, false));
    TScene_Tree_Widget* t = f.Scene_Tree;
    QTreeWidgetItem* face = t->Item_Of(f.Data_Node()->FirstChild());
    QTreeWidgetItem* back = t->Item_Of(f.Data_Node()->FirstChild()->NextSibling());
    {
        // The dialog is taken out of the registry that other tests of this program fill.
        Register_Item_Dialog("Show_Transparency_Options", nullptr);
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkMessage, "The transparency options window is not available yet.", mrOk);
        t->DataTVDblClick(face);
        dialogs.Verify();
    }
    // The failed opening must not leave the frame locked behind it.
    EXPECT_FALSE(f.Locked);
    // A double click on a fixed head node only expands or collapses it.
    QTreeWidgetItem* reference = t->topLevelItem(0);
    const bool was = reference->isExpanded();
    t->DataTVDblClick(reference);
    // Compared with the state before the click, so the check holds whether the row started open or
    // closed.
    EXPECT_NE(reference->isExpanded(), was);

    t->setCurrentItem(face);
    t->DataPopupPopup();
    EXPECT_TRUE(t->Entries.at("Options")->isVisible());
    EXPECT_TRUE(t->Entries.at("Delete")->isVisible());
    EXPECT_FALSE(t->Entries.at("Go to View")->isVisible());
    // Selects the second row without dropping the first. With two rows selected, Options is
    // hidden, while Delete still applies.
    back->setSelected(true);
    ASSERT_EQ(t->selectedItems().size(), 2);
    t->DataPopupPopup();
    EXPECT_FALSE(t->Entries.at("Options")->isVisible());
    EXPECT_TRUE(t->Entries.at("Delete")->isVisible());

    // Nothing selected: the menu picks the Data node's first child.
    t->clearSelection();
    // Clearing the selection leaves Qt's current item in place, so it has to be reset separately
    // to reach the case with nothing chosen.
    t->setCurrentItem(nullptr);
    t->DataPopupPopup();
    EXPECT_EQ(t->currentItem(), face);
}

TEST(Scene_Tree_Widget, Deleting_Nodes_Asks_And_Closes_Their_Dialogs)
{
    TempFolder tmp;
    TZb3DFrm f;
    ASSERT_TRUE(f.LoadNativeFiles({Two_Triangles(tmp)}, false, false));
    TScene_Tree_Widget* t = f.Scene_Tree;
    TScene_Tree_Node* face = f.Data_Node()->FirstChild();
    TScene_Tree_Node* back = face->NextSibling();
    // A QPointer turns null when its widget is destroyed, which is how the test sees a dialog
    // close. The frame is the parent, so dialogs still open at the end are destroyed with it.
    QPointer<QWidget> face_dialog = new QWidget(&f), back_dialog = new QWidget(&f);
    f.Attach_Node_Dialog(face, face_dialog);
    f.Attach_Node_Dialog(back, back_dialog);
    EXPECT_EQ(f.Find_Node_Dialog(face), face_dialog.data());
    // One dialog per node: a second one replaces (closes) the first.
    QPointer<QWidget> again = new QWidget(&f);
    f.Attach_Node_Dialog(face, again);
    // No event loop runs in between, so the replaced dialog has to be destroyed within the call
    // itself.
    EXPECT_TRUE(face_dialog.isNull());

    t->setCurrentItem(t->Item_Of(face));
    {
        TScriptedDialogs dialogs;
        // Answering No must leave both the node and its open dialog as they were.
        dialogs.Expect(TDialogKind::dkMessage, "Do you want to delete the node \"Face\" and its children?", mrNo);
        t->Delete1Click();
        dialogs.Verify();
    }
    EXPECT_EQ(f.Data_Node()->FirstChild(), face);
    EXPECT_FALSE(again.isNull());
    f.fSaved = true;
    {
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkMessage, "Do you want to delete the node \"Face\" and its children?", mrYes);
        t->Delete1Click();
        dialogs.Verify();
    }
    // Only the deleted node's dialog goes, and the one attached to "Back" stays open.
    EXPECT_TRUE(again.isNull());
    EXPECT_FALSE(back_dialog.isNull());
    EXPECT_EQ(f.Data_Node()->FirstChild(), back);
    // The row has to disappear from the widget along with the node.
    EXPECT_EQ(t->Item_Of(f.Data_Node())->childCount(), 1);
    EXPECT_FALSE(f.fSaved);
    // Clearing the scene closes the rest.
    f.ClearTree();
    EXPECT_TRUE(back_dialog.isNull());
}

TEST(Scene_Tree_Widget, Dragging_Views_And_Items_Moves_The_Nodes)
{
    TZb3DFrm f;
    for (const char* name : {"One", "Two", "Three"}) f.AddBookmark(false, name);
    TScene_Tree_Widget* t = f.Scene_Tree;
    QTreeWidgetItem* views = t->Item_Of(f.Views_Node());
    ASSERT_EQ(views->childCount(), 3);
    t->setCurrentItem(views->child(0));
    // The return value tells what kind of node is being carried. A view may not be dropped in the
    // data section, so the next check is refused.
    EXPECT_EQ(t->DataTVStartDrag(), ntView);
    EXPECT_FALSE(t->DataTVDragOver(t->Item_Of(f.Data_Node())));
    f.fSaved = true;
    // "One" is dropped on "Three" and lands behind it: One, Two, Three becomes Two, Three, One.
    t->DataTVDragDrop(views->child(2));
    // The row is looked up again after the drop and not kept from before, in case the move has
    // made new rows.
    views = t->Item_Of(f.Views_Node());
    EXPECT_EQ(views->child(2)->text(0), "One");
    EXPECT_EQ(f.Views_Node()->FirstChild()->Text(), "Two");
    EXPECT_FALSE(f.fSaved);
    // A fixed node carries nothing.
    t->setCurrentItem(t->Item_Of(f.Data_Node()));
    EXPECT_EQ(t->DataTVStartDrag(), ntNone);
}

TEST(Scene_Tree_Widget, Cutouts_Are_Added_Copied_And_Pasted_Under_A_Grid)
{
    TempFolder tmp;
    const std::string file = tmp.file("grid.Vn3D");
    // Four by four nodes need the sixteen values given in DATA. With a spacing of 1 from the
    // origin, x and y run from 0 to 3.
    std::ofstream(file) << "<ZB3D><GROUP><FLATGRID Enabled=\"true\"><NAME>Plan</NAME><GRID Embedded=\"true\"><X>0</X>"
                           "<Y>0</Y><X_NODES>4</X_NODES><Y_NODES>4</Y_NODES><X_SPACING>1</X_SPACING>"
                           "<Y_SPACING>1</Y_SPACING><DATA>1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n14\n15\n16</DATA>"
                           "</GRID></FLATGRID></GROUP></ZB3D>";
    // These tests have no fixture that empties the clipboard, and the check that Paste Cutout is
    // hidden needs it empty.
    QGuiApplication::clipboard()->clear();
    TZb3DFrm f;
    ASSERT_TRUE(f.LoadNativeFiles({file}, false, false));
    TScene_Tree_Widget* t = f.Scene_Tree;
    TScene_Tree_Node* plan = f.Data_Node()->FirstChild();
    ASSERT_TRUE(plan && dynamic_cast<T3DBaseGrid*>(plan->Item()));
    // The assertion above has already proved the type, so a static_cast is enough.
    auto* grid = static_cast<T3DBaseGrid*>(plan->Item());
    t->setCurrentItem(t->Item_Of(plan));
    t->DataPopupPopup();
    EXPECT_TRUE(t->Entries.at("Add Cutout ...")->isVisible());
    EXPECT_FALSE(t->Entries.at("Paste Cutout")->isVisible()) << "nothing on the clipboard yet";
    f.fSaved = true;
    // The new cutout opens in the cutout editor; closed unapplied, it keeps its default box.
    Register_Cutout_Dialog();
    // With false a new cutout is made and its editor opened. With true, as used further down, the
    // one on the clipboard is pasted.
    t->Add_Cutout(false);
    Register_Item_Dialog("Show_Cutout_Dialog", nullptr);
    ASSERT_EQ(grid->Cutouts.Count(), 1);
    {
        const auto editors = f.findChildren<TCutoutFrm*>();
        ASSERT_EQ(editors.size(), 1);
        EXPECT_EQ(editors.front()->cutout, grid->Cutouts.GetItems(0));
        EXPECT_TRUE(editors.front()->isVisible());
        editors.front()->CloseBtn->click();
        // The closed editor waits for a deferred deletion. Without delivering it here, the frame
        // would still count it among its children.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(f.findChildren<TCutoutFrm*>().isEmpty());
    }
    EXPECT_EQ(grid->Cutouts.GetItems(0)->Cutout().xmax, 1);
    EXPECT_FALSE(f.fSaved);
    TScene_Tree_Node* cut = plan->FirstChild();
    ASSERT_TRUE(cut);
    // Switching the cutout off colours its grid anew.
    const T3DColor stale{0.5f, 0.25f, 0.125f, 0.5f};
    // A colour is planted on the first node for the recolouring to overwrite. If it were still
    // there after the switch, the grid would not have been coloured again.
    grid->Colors.SetColor(0, 0, 0, stale);
    // Read back and not taken from stale, so that a rounding made when the colour is stored cannot
    // pass for a change.
    const T3DColor before = grid->Colors.GetColor(0, 0, 0);
    // Flips whatever state the row has, so that the change signal is sure to be raised.
    t->Item_Of(cut)->setCheckState(0, t->Item_Of(cut)->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    const T3DColor fresh = grid->Colors.GetColor(0, 0, 0);
    // A difference in one of the three channels is enough, and the fourth component is left out of
    // the comparison.
    EXPECT_FALSE(fresh.Red == before.Red && fresh.Green == before.Green && fresh.Blue == before.Blue);
    EXPECT_EQ(t->Node_Of(t->currentItem()), cut);
    EXPECT_EQ(t->Item_Of(cut)->text(0), "Cutout");
    t->DataPopupPopup();
    EXPECT_TRUE(t->Entries.at("Copy Cutout")->isVisible());
    // The z range is deliberately flat, from 0 to 0, while x runs to 3 and y to 2.
    static_cast<T3DCutout*>(cut->Item())->fCutout = {1, 1, 0, 3, 0, 2, 0, 0};
    t->Copy_Cutout();

    t->setCurrentItem(t->Item_Of(plan));
    // The entries are worked out anew each time the menu opens, so it is opened again after the
    // copy and the change of selection.
    t->DataPopupPopup();
    EXPECT_TRUE(t->Entries.at("Paste Cutout")->isVisible());
    t->Add_Cutout(true);
    ASSERT_EQ(grid->Cutouts.Count(), 2);
    // A pasted cutout is added behind the existing one, so it is number 1 in the list.
    const TCutout& pasted = grid->Cutouts.GetItems(1)->fCutout;
    EXPECT_EQ(pasted.Quadrant, 1);
    EXPECT_EQ(pasted.xmax, 3);
    EXPECT_EQ(pasted.ymax, 2);
    // The flat range from 0 to 0 comes out as 0 to 1 after copying and pasting, while the other
    // bounds arrive unchanged.
    EXPECT_EQ(pasted.zmax, 1);
}

TEST(Scene_Tree_Widget, A_Grid_Reports_Its_Statistics_In_The_Model_Report_Window)
{
    // The install also gives the viewer its modal colour picker and its dock: the other tests
    // see the bare frame again.
    const TZb3D_Window_Services windows = Zb3D_Window_Services();
    Install_Zembra3D_UI();
    // The report window still opens after this, so what it needs from the install lies outside the
    // table restored here.
    Zb3D_Window_Services() = windows;
    T3DFlatGrid grid(tdFlatGrid, "Plan", nullptr);
    grid.ModelName = "/data/Top.VnGrd";
    // Four nodes from 0 to 30 and two from 0 to 10 give a spacing of 10 both ways. The report is
    // searched for the four.
    grid.XMin = 0, grid.XMax = 30, grid.XNodes = 4, grid.YMin = 0, grid.YMax = 10, grid.YNodes = 2;
    std::string title, memo;
    QTimer closer;
    // ModelReport shows a modal window and returns only once that is closed, so the window has to
    // be read and closed from a timer that fires in its event loop. A tick that finds no window
    // does nothing and the next one tries again.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            title = w->windowTitle().toStdString();
            // The title is taken from whatever modal window is up, but the text only from a report
            // window. Another kind of window would leave memo empty and fail the checks below.
            if (auto* r = dynamic_cast<TReportFrm*>(w)) memo = r->ReportMem->toPlainText().toStdString();
            w->close();
        }
    });
    // Has to start before the report is opened, because nothing after that call runs while the
    // window is up.
    closer.start(10);
    grid.ModelReport();
    closer.stop();
    // The title shows only the file name, so "/data/Top.VnGrd" becomes "Top.VnGrd".
    EXPECT_EQ(title, "Statistics - Top.VnGrd");
    EXPECT_NE(memo.find("X Nodes = 4"), std::string::npos) << memo;
    EXPECT_NE(memo.find("Elevation = "), std::string::npos) << memo;
}

TEST(Scene_Tree_Widget, The_Panel_Expands_Collapses_And_Moves_Beside_The_Drawing)
{
    TempFolder tmp;
    TZb3DFrm f;
    // The splitter shares out real widths only in a shown window of a given size, and the last
    // check compares those widths.
    f.resize(900, 600);
    f.show();
    ASSERT_TRUE(f.LoadNativeFiles({Two_Triangles(tmp)}, false, false));
    auto* panel = dynamic_cast<TScene_Tree_Panel*>(f.Scene_Tree->parentWidget());
    ASSERT_NE(panel, nullptr);
    TScene_Tree_Widget* t = f.Scene_Tree;
    panel->ExpandButtonClick();
    for (int k = 0; k < t->topLevelItemCount(); ++k) EXPECT_TRUE(t->topLevelItem(k)->isExpanded()) << k;
    panel->CollapseButtonClick();
    for (int k = 0; k < t->topLevelItemCount(); ++k) EXPECT_FALSE(t->topLevelItem(k)->isExpanded()) << k;

    // Index 1 is the place to the right of the drawing. The button for the side where the panel
    // already stands is disabled.
    ASSERT_EQ(f.Split->indexOf(panel), 1);
    EXPECT_FALSE(panel->Right_Align_Button->isEnabled());
    // True moves the panel to the left and false back to the right, and the two buttons swap their
    // enabled states with it.
    panel->Left_Align_ButtonClick(true);
    EXPECT_EQ(f.Split->indexOf(panel), 0);
    EXPECT_TRUE(panel->Right_Align_Button->isEnabled());
    EXPECT_FALSE(panel->Left_Align_Button->isEnabled());
    panel->Left_Align_ButtonClick(false);
    EXPECT_EQ(f.Split->indexOf(panel), 1);
    // The drawing keeps the larger share.
    EXPECT_GT(f.Split->sizes()[0], f.Split->sizes()[1]);
}
