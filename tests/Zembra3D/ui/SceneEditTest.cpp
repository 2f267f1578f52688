// The viewer frame's editing commands with the clipboard and the dialog service's scripted
// answers: new groups and information items with their title question, saved-view titles, item
// copies through "ZB3DBASE" (checked by xmllint), cutout records through "ZB3DCUTOUT" (decoded
// by Python struct) cutting the same nodes of a twin grid, a strat unit's cutouts (added through
// the cutout editor, never pasted), commands whose builders are missing,
// and scenes of every item kind opened, edited, saved and opened again (zb3d-dump against the
// fixtures' dumps, and a second save giving the same text).

#include "Zembra3D/Scene_Edit_Commands.h"
#include "Zembra3D/Scene_Tree_Rules.h"
#include "Zembra3D/Zb3D_Base_Grid.h"
#include "Zembra3D/Zb3D_Cutout.h"
#include "Zembra3D/Zb3D_Strat_Unit.h"
#include "Zembra3D/ui/Cutout_Dialog.h"
#include "Zembra3D/ui/Scene_Tree_Widget.h"
#include "Zembra3D/ui/Zb3D_Frame.h"
#include "platform/DialogScript.h"
#include "platform/Exceptions.h"
#include "tests/core/TempFolder.h"
#include "tests/common/Outside_Tools.h"

#include "Zembra3D/ui/Zembra3D_UI.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QPushButton>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// Ends in a slash, so a fixture name is appended to it directly. The tests read from this folder
// and write their own files into a TempFolder.
const std::string Data = std::string(VN_TEST_DATA_DIR) + "/Zembra3D/";

// Runs the command through the shell, so callers put file paths in single quotes. Only the
// standard output comes back. The exit status is dropped, so a command that fails shows up as a
// text mismatch in the caller's comparison.
std::string Run_Output(const std::string& command)
{
    std::string out;
    FILE* p = popen(command.c_str(), "r");
    char buf[4096];
    // A failed popen leaves p null, which ends the loop before fread is called and gives an empty
    // string. The count n is passed to append, so a last, partly filled buffer adds only the bytes
    // that were read.
    for (std::size_t n; p && (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    if (p) pclose(p);
    return out;
}

// Lists the direct children in sibling order and does not go deeper, so comparing with an expected
// list checks the order and the number of children as well as their captions.
std::vector<std::string> Captions(const TScene_Tree_Node* parent)
{
    std::vector<std::string> out;
    for (TScene_Tree_Node* n = parent->FirstChild(); n; n = n->NextSibling()) out.push_back(n->Text());
    return out;
}

// Searches depth first below the given node, which is not compared itself. With equal captions the
// earliest in tree order wins, and null means there is none.
TScene_Tree_Node* Find(TScene_Tree_Node* from, const std::string& text)
{
    for (TScene_Tree_Node* n = from->FirstChild(); n; n = n->NextSibling()) {
        if (n->Text() == text) return n;
        // The child's whole subtree comes before its next sibling, so a match deep under an early
        // child is preferred to a later child on the upper level.
        if (TScene_Tree_Node* d = Find(n, text)) return d;
    }
    return nullptr;
}

// The text is handed over exactly as given, blanks included. The saved-view test relies on that
// with " one ".
TDialogAnswer Typed(const std::string& text) { return {mrOk, false, text}; }

// The edit commands act on the tree widget's current item, so the tests choose a node by way of
// its row.
void Select(TZb3DFrm& f, TScene_Tree_Node* node) { f.Scene_Tree->setCurrentItem(f.Scene_Tree->Item_Of(node)); }

// "Add Cutout ..." on the selected item: the cutout editor opens on the new cutout, and is
// closed without applying.
void Add_Cutout_To_Selection(TZb3DFrm& f)
{
    // The registry has to hold the editor before the command runs, since the command opens
    // whatever is registered for cutouts.
    Register_Cutout_Dialog();
    f.Edit_Add_Cutout_Action_Execute();
    // The registry outlives this frame, so the entry is taken out again for the tests that follow.
    // The editor that is already open is not affected.
    Register_Item_Dialog("Show_Cutout_Dialog", nullptr);
    const auto editors = f.findChildren<TCutoutFrm*>();
    // A failed ASSERT returns from this helper only and not from the calling test, so the callers
    // check the number of cutouts themselves.
    ASSERT_EQ(editors.size(), 1);
    EXPECT_EQ(editors.front()->Key, f.Scene_Tree->Selected_Node());
    editors.front()->CloseBtn->click();
    // Deferred deletions normally wait for an event loop, and none is running here. Delivering
    // them by hand makes sure the closed editor is gone before the test goes on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The clipboard is the display's: every test starts and leaves it empty.
class Viewer_Edit : public ::testing::Test {
protected:
    void SetUp() override { QGuiApplication::clipboard()->clear(); }
    void TearDown() override { QGuiApplication::clipboard()->clear(); }
};

}  // namespace

TEST_F(Viewer_Edit, Groups_And_Info_Are_Placed_Titled_And_Mark_The_Scene)
{
    TZb3DFrm f;
    ASSERT_TRUE(f.LoadNativeFiles({Data + "grids.Vn3D"}, false, false));
    ASSERT_TRUE(f.fSaved);
    {
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkInput, "New Title", Typed("Wells"));
        dialogs.Expect(TDialogKind::dkInput, "New Title", mrCancel);
        // The two scripted answers are used in order: the first group is named "Wells", the second
        // one has its question cancelled.
        f.Edit_Add_New_Group_Action_Execute();
        f.Edit_Add_New_Group_Action_Execute();
        dialogs.Verify();
    }
    // The newer first; a cancelled title keeps the default caption.
    EXPECT_EQ(Captions(f.Data_Node()),
              (std::vector<std::string>{"NEW GROUP", "Wells", "Surfaces", "Two plans of one size"}));
    // The second group was put in front, so "Wells" is now the second child. The typed title must
    // reach the item's ID as well as the node's caption.
    EXPECT_EQ(f.Data_Node()->FirstChild()->NextSibling()->Item()->ID, "Wells");
    EXPECT_EQ(f.Scene_Tree->Selected_Node(), f.Data_Node()->FirstChild());
    EXPECT_EQ(f.Scene_Tree->currentItem()->text(0), "NEW GROUP");
    EXPECT_FALSE(f.fSaved);

    // Info on the last child of a group ends the group; on a group it is the first child.
    TScene_Tree_Node* surfaces = Find(f.Data_Node(), "Surfaces");
    {
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkInput, "New Title", Typed("Last note"));
        dialogs.Expect(TDialogKind::dkInput, "New Title", Typed("First note"));
        // "South Plan" is the last child of its group, which is the case where the information
        // item has to go to the group's end.
        Select(f, Find(surfaces, "South Plan"));
        f.AddInfoClick();
        Select(f, surfaces);
        f.AddInfoClick();
        dialogs.Verify();
    }
    EXPECT_EQ(Captions(surfaces), (std::vector<std::string>{"First note", "North Plan", "South Plan", "Last note"}));
    EXPECT_EQ(f.Scene_Tree->currentItem()->text(0), "First note");
    // The widget has rows of its own beside the nodes, so the order is checked there too: rows 0
    // to 3 are "First note", "North Plan", "South Plan" and "Last note".
    EXPECT_EQ(f.Scene_Tree->Item_Of(surfaces)->child(3)->text(0), "Last note");
}

TEST_F(Viewer_Edit, A_Saved_View_Takes_Only_A_Name_No_Other_View_Has)
{
    TZb3DFrm f;
    f.AddBookmark(false, "One");
    f.AddBookmark(false, "Two");
    f.Scene_Tree->Rebuild();
    TScene_Tree_Node* two = Find(f.Views_Node(), "Two");
    ASSERT_NE(two, nullptr);
    Select(f, two);
    TScriptedDialogs dialogs;
    // The name " one " clashes with the view "One", so the comparison ignores case and outer
    // blanks. The message quotes the text as typed, hence the double blanks in it. The question is
    // then asked again within the same call, and "Three" ends it with true.
    dialogs.Expect(TDialogKind::dkInput, "New Title", Typed(" one "));
    dialogs.Expect(TDialogKind::dkMessage, "The view  one  already exists.", mrOk);
    dialogs.Expect(TDialogKind::dkInput, "New Title", Typed("Three"));
    EXPECT_TRUE(f.EditTitle1Click());
    // Added to the same script after its first three answers were used up. The cancel makes the
    // second call return false, and the title from the first call must remain.
    dialogs.Expect(TDialogKind::dkInput, "New Title", mrCancel);
    EXPECT_FALSE(f.EditTitle1Click());
    dialogs.Verify();
    // The title is held in three places, the node, the saved view's record and the widget's row,
    // and a rename has to change them all.
    EXPECT_EQ(two->Text(), "Three");
    EXPECT_EQ(f.Bookmark_Of(two)->Name, "Three");
    EXPECT_EQ(f.Scene_Tree->Item_Of(two)->text(0), "Three");
}

TEST_F(Viewer_Edit, Items_Travel_Through_The_Clipboard_To_The_End_Of_The_Selected_Group)
{
    TempFolder tmp;
    TZb3DFrm f;
    ASSERT_TRUE(f.LoadNativeFiles({Data + "grids.Vn3D"}, false, false));
    TScene_Tree_Node* surfaces = Find(f.Data_Node(), "Surfaces");
    Select(f, f.Views_Node());
    EXPECT_FALSE(f.Edit_Copy_Action_Update()) << "outside the data section";
    Select(f, Find(f.Data_Node(), "Two plans of one size"));
    ASSERT_TRUE(f.Edit_Copy_Action_Update());
    f.Edit_Copy_Action_Execute();
    const QMimeData* clip = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(clip && clip->hasFormat(Base_Mime_Type));
    // The clipboard owns the object behind clip and may drop it when its contents change, so the
    // bytes are taken by value.
    const QByteArray bytes = clip->data(Base_Mime_Type);
    const std::string doc = tmp.file("copy.xml");
    Write_Bytes(doc, bytes.toStdString());
    // The outside check is an extra: without xmllint it is left out and the rest of the test still
    // runs.
    if (Have_Outside_Tool("xmllint")) {
        // The copy is an XML document whose root is EMPTY and whose child is the item. The line
        // breaks in the expected texts come from xmllint's own output.
        EXPECT_EQ(Run_Output("xmllint --xpath 'name(/*)' '" + doc + "'"), "EMPTY\n");
        EXPECT_EQ(Run_Output("xmllint --xpath 'string(/EMPTY/INFO)' '" + doc + "'"), "Two plans of one size\n");
    }

    // The entries' states are worked out when the menu is about to open, so this call has to come
    // before an entry is looked at.
    f.Scene_Tree->DataPopupPopup();
    EXPECT_TRUE(f.Scene_Tree->Entries.at("Paste")->isEnabled());
    // Set by hand so that the false expected below can only come from the paste.
    f.fSaved = true;
    // The selected item is a plan and not a group. The copy goes to the end of the group that
    // holds it, after "South Plan", and not directly behind the selected item.
    Select(f, Find(surfaces, "North Plan"));
    f.Scene_Tree->Entries.at("Paste")->trigger();
    EXPECT_EQ(Captions(surfaces), (std::vector<std::string>{"North Plan", "South Plan", "Two plans of one size"}));
    EXPECT_EQ(f.Scene_Tree->Item_Of(surfaces)->childCount(), 3);
    EXPECT_FALSE(f.fSaved);

    // Not a scene-item document: nothing is added.
    auto* junk = new QMimeData;
    junk->setData(Base_Mime_Type, "<ZB3D><INFO>x</INFO></ZB3D>");
    // The format name is the right one and only the root element differs from a copied item's, so
    // it is the content that gets refused. The clipboard takes ownership of junk, so it is not
    // deleted here.
    QGuiApplication::clipboard()->setMimeData(junk);
    const int count = f.Tree_Count();
    f.Edit_Paste_Action_Execute();
    EXPECT_EQ(f.Tree_Count(), count);
}

TEST_F(Viewer_Edit, A_Copied_Cutout_Decodes_And_Cuts_The_Same_Nodes_Of_A_Twin_Grid)
{
    TempFolder tmp;
    TZb3DFrm f;
    ASSERT_TRUE(f.LoadNativeFiles({Data + "grids.Vn3D"}, false, false));
    TScene_Tree_Node* north = Find(f.Data_Node(), "North Plan");
    TScene_Tree_Node* south = Find(f.Data_Node(), "South Plan");
    auto* a = dynamic_cast<T3DBaseGrid*>(north->Item());
    auto* b = dynamic_cast<T3DBaseGrid*>(south->Item());
    ASSERT_TRUE(a && b);
    Select(f, north);
    Add_Cutout_To_Selection(f);
    ASSERT_EQ(a->Cutouts.Count(), 1);
    // The first value is the quadrant, and the last six are lower and upper bounds for x, y and z:
    // 1 to 3, -2 to 2 and 0 to 1. The negative bound shows whether the sign survives the copy.
    a->Cutouts.GetItems(0)->fCutout = {2, 3, 1, 3, -2, 2, 0, 1};
    // Writing the field directly goes past the editor, so the grid is recoloured by hand for the
    // new box.
    a->UpdateGridColors();
    // Copying a cutout works on the cutout's own node, which is the grid's only child here, and
    // not on the grid.
    Select(f, north->FirstChild());
    f.Edit_Copy_Cutout_Action_Execute();

    const QByteArray bytes = QGuiApplication::clipboard()->mimeData()->data(Cutout_Mime_Type);
    // Two single bytes, two bytes of padding and six four-byte integers: 2 + 2 + 24 = 28.
    ASSERT_EQ(bytes.size(), 28);
    if (Have_Outside_Tool(VN_PYTHON3)) {
        const std::string raw = tmp.file("cutout.bin"), script = tmp.file("decode.py");
        Write_Bytes(raw, bytes.toStdString());
        // The "<" in the format means little-endian without automatic alignment, so the two
        // padding bytes are spelled out as "xx". The temporary stream is closed at the end of the
        // statement, which puts the script on disk before Python is started.
        std::ofstream(script) << "import struct, sys\n"
                                 "d = open(sys.argv[1], 'rb').read()\n"
                                 "print(' '.join(str(v) for v in struct.unpack('<BBxx6i', d)))\n";
        EXPECT_EQ(Run_Output(std::string(VN_PYTHON3) + " '" + script + "' '" + raw + "'"), "2 3 1 3 -2 2 0 1\n");
    }

    Select(f, south);
    f.Edit_Paste_Cutout_Action_Execute();
    ASSERT_EQ(b->Cutouts.Count(), 1);
    int cut = 0, kept = 0;
    // The ranges reach at least one node past the box on each side: x from -1 to 4 around 1 to 3,
    // y from -3 to 4 around -2 to 2, z from -1 to 2 around 0 to 1. That makes 6 * 8 * 4 = 192
    // positions, with nodes on both sides of each bound.
    for (int x = -1; x <= 4; ++x)
        for (int y = -3; y <= 4; ++y)
            for (int z = -1; z <= 2; ++z) {
                const bool in = a->Cutouts.InCutouts(x, y, z, true);
                EXPECT_EQ(b->Cutouts.InCutouts(x, y, z, true), in) << x << " " << y << " " << z;
                (in ? cut : kept)++;
            }
    // Without these two checks the loop would also pass if both grids cut every node or none at
    // all.
    EXPECT_GT(cut, 0);
    EXPECT_GT(kept, 0);

    // An item that takes no cutouts is left alone.
    Select(f, Find(f.Data_Node(), "Two plans of one size"));
    const int count = f.Tree_Count();
    f.Edit_Paste_Cutout_Action_Execute();
    EXPECT_EQ(f.Tree_Count(), count);
}

TEST_F(Viewer_Edit, Commands_Whose_Builders_Are_Missing_Fail_And_Change_Nothing)
{
    // The services and the edit dialogs are tables shared by the whole program. Copies are kept
    // and put back at the end, and the entries are emptied here so that the result does not depend
    // on what an earlier test installed.
    const TZb3D_Window_Services windows = Zb3D_Window_Services();
    Zb3D_Window_Services().Add_3D_Striplogs = nullptr;
    Zb3D_Window_Services().Add_3D_Drape = nullptr;
    Zb3D_Window_Services().Add_3D_Cage = nullptr;
    const TScene_Edit_Dialogs edit_dialogs = Scene_Edit_Dialogs();
    Scene_Edit_Dialogs().Show_Text_Size = nullptr;
    Scene_Edit_Dialogs().Ask_Item_Offset = nullptr;
    TZb3DFrm f;
    ASSERT_TRUE(f.LoadNativeFiles({Data + "grids.Vn3D"}, false, false));
    Select(f, Find(f.Data_Node(), "North Plan"));
    const int count = f.Tree_Count();
    // Each reports its missing part and changes nothing. (The legends' entries add a legend and
    // open its dialog: LegendDialogsTest.)
    struct TCase {
        std::string entry, message;
    };
    // The first three messages belong to the emptied window services, the last two to the emptied
    // edit dialogs. The captions are compared character for character with the menu's, so they
    // must be spelled as the menu spells them.
    const std::vector<TCase> cases = {
        {"3D Striplogs", "The 3D strip log builder is not built yet"},
        {"Arial Photo (Draped Image)", "The 3D drape builder is not built yet"},
        {"Perimeter Cage", "The 3D cage builder is not built yet"},
        {"Edit Text Size...", "The text size window is not available yet."},
        {"Offset Items", "The item offset window is not available yet."},
    };
    for (const TCase& c : cases) {
        QAction* action = nullptr;
        // The search also goes down into submenus, so an entry is found at whatever depth it
        // stands.
        for (QAction* a : f.Edit_Menu->findChildren<QAction*>())
            if (a->text().toStdString() == c.entry) action = a;
        ASSERT_NE(action, nullptr) << c.entry;
        // Set again for each command, so the check after it speaks for that command alone.
        f.fSaved = true;
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkMessage, c.message, mrOk);
        action->trigger();
        dialogs.Verify();
        EXPECT_EQ(f.Tree_Count(), count) << c.entry;
        EXPECT_TRUE(f.fSaved) << c.entry;
    }
    // The viewer's install gives the edit commands their text size and offset dialogs.
    Register_Viewer_Dialogs();
    EXPECT_TRUE(Scene_Edit_Dialogs().Show_Text_Size);
    EXPECT_TRUE(Scene_Edit_Dialogs().Ask_Item_Offset);
    // Putting the copies back also removes the dialogs that the install has just registered here.
    Scene_Edit_Dialogs() = edit_dialogs;
    Zb3D_Window_Services() = windows;
}

TEST_F(Viewer_Edit, A_Strat_Unit_Takes_Cutouts_Through_Add_Cutout_Only)
{
    TempFolder tmp;
    TZb3DFrm f;
    ASSERT_TRUE(f.LoadNativeFiles({Data + "surfaces.Vn3D"}, false, false));
    TScene_Tree_Node* sand = Find(f.Data_Node(), "Sand");
    auto* unit = dynamic_cast<T3DStratUnit*>(sand->Item());
    ASSERT_TRUE(unit);
    Select(f, sand);
    Add_Cutout_To_Selection(f);
    ASSERT_EQ(unit->Cutouts.Count(), 1);
    EXPECT_EQ(Captions(sand), (std::vector<std::string>{"Cutout"}));
    EXPECT_EQ(f.Scene_Tree->currentItem()->text(0), "Cutout");
    EXPECT_FALSE(f.fSaved);
    // A copied cutout is not pasted into a unit.
    QGuiApplication::clipboard()->setMimeData(Cutout_Mime_Data({0, 1, 0, 2, 0, 2, 0, 1}));
    Select(f, sand);
    // Both ways of pasting are tried, the frame's command and the widget's Add_Cutout with true.
    // The count must stay at the one cutout added through the editor.
    f.Edit_Paste_Cutout_Action_Execute();
    f.Scene_Tree->Add_Cutout(true);
    EXPECT_EQ(unit->Cutouts.Count(), 1);

    const std::string saved = tmp.file("cut.Vn3D");
    ASSERT_TRUE(f.Save_Scene_File(saved));
    TZb3DFrm again;
    ASSERT_TRUE(again.LoadNativeFiles({saved}, false, false));
    TScene_Tree_Node* reopened = Find(again.Data_Node(), "Sand");
    ASSERT_TRUE(reopened);
    EXPECT_EQ(Captions(reopened), (std::vector<std::string>{"Cutout"}));
    // The node's caption alone would not show that the unit got its cutout back, so the unit's own
    // list is checked too.
    EXPECT_EQ(dynamic_cast<T3DStratUnit*>(reopened->Item())->Cutouts.Count(), 1);
}

TEST_F(Viewer_Edit, A_Scene_Opened_Edited_And_Saved_Opens_With_The_Edits)
{
    // Each saved file below is parsed by xmllint, so unlike in the clipboard test the tool is
    // needed from the start.
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    struct TCase {
        const char* fixture;
        const char* dump;
        const char* retitled;  // the caption the title edit replaces
        const char* grid;      // the grid or model the cutout is pasted into, or null
        const char* legend = nullptr;  // an "Add Legend" entry, or null
    };
    // The solids, surfaces and pictures fixtures refer to models and images lying beside them. A scale
    // bar's node is always "Scalebar" when read, so it is not retitled here.
    const std::vector<TCase> cases = {
        {"items.Vn3D", "items.dump", "Face", nullptr},
        {"glyphs.Vn3D", "glyphs.dump", "Balls", nullptr},
        {"grids.Vn3D", "grids.dump", "Two plans of one size", "South Plan"},
        {"solids.Vn3D", "solids.dump", "East Slice", "Rock"},
        {"solids.Vn3D", "solids.dump", "Outer", "Ball"},
        {"solids.Vn3D", "solids.dump", "Morph", "Layers"},
        {"solids.Vn3D", "solids.dump", "North Slice", "Colours"},
        {"solids.Vn3D", "solids.dump", "Layers", "Vox"},
        {"solids.Vn3D", "solids.dump", "Vox", "Morph"},
        {"surfaces.Vn3D", "surfaces.dump", "Sand", "Photo"},
        {"surfaces.Vn3D", "surfaces.dump", "Triangle Network", nullptr},
        {"surfaces.Vn3D", "surfaces.dump", "Poles", nullptr},
        {"pictures.Vn3D", "pictures.dump", "Plan", nullptr},
        {"pictures.Vn3D", "pictures.dump", "Sign", nullptr},
        {"pictures.Vn3D", "pictures.dump", "Text", nullptr},
        {"pictures.Vn3D", "pictures.dump", "Oblate", nullptr},
        {"pictures.Vn3D", "pictures.dump", "Cloud", nullptr},
        {"pictures.Vn3D", "pictures.dump", "Colour Fence", nullptr},
        {"pictures.Vn3D", "pictures.dump", "Site Model", nullptr},
        // Legends read back under the caption "Legend", so the group is retitled there.
        {"legends.Vn3D", "legends.dump", "Models", nullptr, "Lithology"},
        {"items.Vn3D", "items.dump", "Face", nullptr, "Colors"},
    };
    // In no row is the retitled caption also the grid's. The title is edited first, so a grid
    // renamed in the same row could no longer be found under its old caption. Each row starts with
    // a fresh frame and folder.
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.fixture) + ": " + c.retitled);
        TempFolder tmp;
        TZb3DFrm f;
        ASSERT_TRUE(f.LoadNativeFiles({Data + c.fixture}, false, false));
        {
            TScriptedDialogs dialogs;
            dialogs.Expect(TDialogKind::dkInput, "New Title", Typed("Added"));
            dialogs.Expect(TDialogKind::dkInput, "New Title", Typed("Retitled"));
            // The script answers "Added" first, so the group has to be made before the title is
            // edited.
            f.Edit_Add_New_Group_Action_Execute();
            // The dump lists Legends before Data, and the expected text is edited at the first
            // match. Searching in the same order makes both edits hit the same item.
            TScene_Tree_Node* target = Find(f.Legends_Node(), c.retitled);
            if (!target) target = Find(f.Data_Node(), c.retitled);
            ASSERT_TRUE(target);
            Select(f, target);
            ASSERT_TRUE(f.EditTitle1Click());
            dialogs.Verify();
        }
        if (c.grid) {
            QGuiApplication::clipboard()->setMimeData(Cutout_Mime_Data({0, 1, 0, 2, 0, 2, 0, 1}));
            Select(f, Find(f.Data_Node(), c.grid));
            f.Edit_Paste_Cutout_Action_Execute();
        }
        if (c.legend) {
            // The legend stays although its options window is not there yet.
            try {
                // No exception is accepted as well. If one is thrown, it must be the message about
                // the missing window, and another text fails the test.
                f.ELegendClick(c.legend);
            } catch (const Exception& e) {
                EXPECT_NE(std::string(e.what()).find("is not available yet"), std::string::npos) << e.what();
            }
        }
        const std::string saved = tmp.file("edited.Vn3D");
        ASSERT_TRUE(f.Save_Scene_File(saved));
        // With --noout xmllint only parses the file, and status 0 means that it is well-formed
        // XML.
        EXPECT_EQ(std::system(("xmllint --noout '" + saved + "'").c_str()), 0);

        // The fixture's own dump with the edits: the new group first under Data, the caption
        // replaced, the cutout as the last child of its item; saving adds the default view
        // where there was none.
        std::string expected = Read_Bytes(Data + c.dump);
        const std::string data = "[-] Data {-}\n";
        // Each level of the dump is indented by two blanks, so a direct child of Data starts with
        // two. The section's own line is written back in front, because it is searched for again
        // further down.
        expected.replace(expected.find(data), data.size(), data + "  [x] Added {Group}\n");
        // The bracket before and the brace after the caption make the search match a whole caption
        // and not a part of a longer one.
        const std::string old = std::string("] ") + c.retitled + " {";
        ASSERT_NE(expected.find(old), std::string::npos);
        expected.replace(expected.find(old), old.size(), "] Retitled {");
        if (c.grid) {
            const std::size_t at = expected.find(std::string("] ") + c.grid + " {");
            ASSERT_NE(at, std::string::npos);
            // For an item on the very first line rfind gives npos, and adding 1 wraps that to 0,
            // which is the start of the text.
            const std::size_t line = expected.rfind('\n', at) + 1;
            // The match begins at the closing bracket, two characters after the opening one. With
            // the line starting at 100 and the match at 104, the indent is 104 - 2 - 100 = 2.
            const std::size_t indent = at - 2 - line;
            // Starts at the line after the item. With an indent of 2, lines with more than two
            // leading blanks are its descendants and are passed over, and the first line with two
            // or fewer ends the search.
            std::size_t end = expected.find('\n', at) + 1;
            // Past the item's children, which are indented deeper.
            while (end < expected.size() && expected.find_first_not_of(' ', end) - end > indent)
                end = expected.find('\n', end) + 1;
            expected.insert(end, std::string(indent + 2, ' ') + "[x] Cutout {Cutout}\n");
        }
        if (c.legend) {
            // The new legend ends the Legends node.
            const std::string kind = std::string(c.legend) == "Colors" ? "Legend" : "PatLegend";
            // Data's line follows directly after the Legends section, so text inserted in front of
            // it becomes the last legend.
            expected.insert(expected.find(data), "  [x] Legend {" + kind + "}\n");
        }
        const std::string views = "[-] Views {-}\n";
        if (expected.find("[-] Default View {-}") == std::string::npos)
            expected.replace(expected.find(views), views.size(), views + "  [-] Default View {-}\n");
        // Only the dump itself is compared, so anything the tool writes to its error output is
        // dropped.
        EXPECT_EQ(Run_Output(std::string(ZB3D_DUMP) + " '" + saved + "' 2>/dev/null"), expected);

        // Every item survives unchanged: the reopened scene saves to the same text.
        TZb3DFrm again;
        ASSERT_TRUE(again.LoadNativeFiles({saved}, false, false));
        const std::string twice = tmp.file("twice.Vn3D");
        ASSERT_TRUE(again.Save_Scene_File(twice));
        EXPECT_EQ(Read_Bytes(twice), Read_Bytes(saved));
    }
}

TEST_F(Viewer_Edit, Labels_And_Logos_End_The_Legends_And_Open_Their_Options)
{
    TZb3DFrm f;
    std::vector<std::string> opened;
    const char* const dialogs[] = {"Show_Label_Options", "Show_Logo_Options", "Show_Scalebar_Options"};
    for (const char* name : dialogs)
        Register_Item_Dialog(name, [&opened, name](TZb3D_View&, TScene_Tree_Node* node) {
            opened.push_back(std::string(name) + " " + node->Text());
        });
    f.Edit_Add_Label_Execute();
    f.Edit_Add_Logo_Execute();
    f.Pop_Add_Scalebar_ActionExecute();
    for (const char* name : dialogs) Register_Item_Dialog(name, nullptr);
    EXPECT_EQ(Captions(f.Legends_Node()), (std::vector<std::string>{"New Label", "New Logo", "New Scalebar"}));
    // One list for all three dialogs also shows that each opened once, in the order of the
    // commands, and for the newly added node.
    EXPECT_EQ(opened, (std::vector<std::string>{"Show_Label_Options New Label", "Show_Logo_Options New Logo",
                                                "Show_Scalebar_Options New Scalebar"}));
    EXPECT_TRUE(f.Scene_Tree->Item_Of(f.Legends_Node())->isExpanded());
    EXPECT_EQ(f.Scene_Tree->currentItem()->text(0), "New Scalebar");
    EXPECT_EQ(f.Scene_Tree->currentItem()->checkState(0), Qt::Checked);
    EXPECT_FALSE(f.fSaved);
}
