// Saving from the viewer frame: the zip of linked files goes through a private copy of the
// scene (a file named like the zip's scene beside it survives) and passes unzip -t, the zip list
// holds each linked file once with missing ones kept for the report, the file, zip and grid
// lists name the files of every kind that links one, the project preview has
// the scaled size and is written only in a project, a failed preview is a warning and the save
// counts, a failed write keeps the old file and leaves the scene unsaved, and a cancelled
// portable save changes nothing; the tree's table nodes open the table editor.

#include "Zembra3D/Zb3D_File.h"
#include "Zembra3D/Zb3D_Bitmaps.h"
#include "Zembra3D/Zb3D_Grids.h"
#include "Zembra3D/Zb3D_Strat_Unit.h"
#include "Zembra3D/Scene_Tree_Rules.h"
#include "Zembra3D/ui/Scene_Tree_Widget.h"
#include "Zembra3D/ui/Table_Edit_Form.h"
#include "Zembra3D/ui/Zb3D_Frame.h"
#include "Zembra3D/ui/Zembra3D_UI.h"
#include "tests/common/When_Shown.h"
#include <QPushButton>
#include "core/Atomic_Output.h"
#include "platform/DialogScript.h"
#include "settings/Settings.h"
#include "tests/Zembra3D/ui/Shown_Frame.h"
#include "tests/Zembra3D/ui/Viewer_Scene_Env.h"
#include "tests/core/TempFolder.h"
#include "tests/common/Outside_Tools.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QListWidget>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// Writes the smallest scene the tests load: one group with one red triangle, Face, on (0,0,0),
// (10,0,0) and (0,10,0). The stream is a temporary, so the file is flushed and closed when the
// statement ends and can be loaded straight away.
void Write_Scene(const std::string& file)
{
    std::ofstream(file) << "<ZB3D><GROUP><TRIANGLE Enabled=\"true\"><NAME>Face</NAME>"
                           "<COLOR Red=\"255\" Green=\"0\" Blue=\"0\"/>"
                           "<VERTEX_3D><X>0</X><Y>0</Y><Z>0</Z></VERTEX_3D>"
                           "<VERTEX_3D><X>10</X><Y>0</Y><Z>0</Z></VERTEX_3D>"
                           "<VERTEX_3D><X>0</X><Y>10</Y><Z>0</Z></VERTEX_3D></TRIANGLE></GROUP></ZB3D>";
}

// Builds the answer of a file dialog closed with OK. The path goes into both the single value and
// the file list, so the answer is the same whichever of the two is read.
TDialogAnswer Chosen(const std::string& file)
{
    TDialogAnswer a;
    a.ModalResult = mrOk;
    a.Value = file;
    a.Files = {file};
    return a;
}

// Reads the rows of the frame's file panel from top to bottom, so a comparison with the result
// checks their order as well as their names.
std::vector<std::string> Listed(const TZb3DFrm& f)
{
    std::vector<std::string> names;
    for (int k = 0; k < f.File_List->count(); ++k) names.push_back(f.File_List->item(k)->text().toStdString());
    return names;
}

// Adds a ready scene file to the project environment. Names are appended to project_folder without
// a separator, so the folder string has to end with one.
class Viewer_Save : public Viewer_Project_Env {
protected:
    std::string Scene(const std::string& name)
    {
        const std::string file = project_folder + name;
        Write_Scene(file);
        return file;
    }
};

}  // namespace

TEST_F(Viewer_Save, The_Zip_Goes_Through_A_Private_Copy_And_Passes_Unzip)
{
    TZb3DFrm f;
    const std::string scene = Scene("scene.Vn3D");
    ASSERT_TRUE(f.LoadNativeFile(scene, false, false, false));
    const std::string zip = project_folder + "bundle.zip";
    // A file that the zip's own scene copy would once have overwritten and deleted.
    std::ofstream(project_folder + "bundle.Vn3D") << "unrelated";
    {
        // A zip named untitled is turned down with a message and the file dialog comes back, so
        // one command needs three answers: the refused name, OK to the message, then the real
        // name.
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkSaveFile, "", Chosen(project_folder + "untitled.zip"));
        dialogs.Expect(TDialogKind::dkMessage, "You should not save your file as", mrOk);
        dialogs.Expect(TDialogKind::dkSaveFile, "", Chosen(zip));
        EXPECT_TRUE(f.File_Zip_Action_Execute());
        dialogs.Verify();
    }
    EXPECT_EQ(Read_Bytes(project_folder + "bundle.Vn3D"), "unrelated");
    // The refused name must not leave an archive behind.
    EXPECT_FALSE(std::filesystem::exists(project_folder + "untitled.zip"));
    EXPECT_TRUE(f.fSaved);
    // The archive itself is examined only where unzip is available; the checks above hold without
    // it.
    if (Have_Outside_Tool("unzip", "unzip")) {
        EXPECT_EQ(std::system(("unzip -tq '" + zip + "' >/dev/null").c_str()), 0);
        // The status of a pipeline is that of its last command, so 0 means grep found the entry.
        // The blank before the name and the $ after it require a bare name: an entry stored as
        // folder/bundle.Vn3D would not match.
        EXPECT_EQ(std::system(("unzip -l '" + zip + "' | grep -q ' bundle.Vn3D$'").c_str()), 0);
    }
}

TEST_F(Viewer_Save, The_Zip_List_Holds_Each_Linked_File_Once_Wherever_It_Lies)
{
    TZb3DFrm f;
    ASSERT_TRUE(f.LoadNativeFile(Scene("scene.Vn3D"), false, false, false));
    const std::string elsewhere = tmp.dir() + "elsewhere/";
    std::filesystem::create_directories(elsewhere);
    std::ofstream(elsewhere + "surface.grd") << "grid";
    // Two items link the same grid, which gives the zip list a duplicate to drop. ModelLoaded is
    // set by hand because surface.grd holds only a word of text and is not read here.
    for (int i = 0; i < 2; ++i) {
        TScene_Tree_Node* node = f.Data_Node()->Add_Child();
        auto grid = std::make_unique<T3DElevGrid>(tdElevGrid, "Grid", node);
        grid->ModelName = elsewhere + "surface.grd";
        grid->ModelLoaded = true;
        node->Put_Item(std::move(grid));
    }
    TScene_Tree_Node* node = f.Data_Node()->Add_Child();
    auto bmp = std::make_unique<T3DBitmap>(tdBitmap, "Photo", node);
    // This file is never created, yet its name must still reach the zip list so that it can be
    // reported.
    bmp->Filename = elsewhere + "missing.png";
    node->Put_Item(std::move(bmp));

    TZb3DFile file;
    // The list starts with the scene copy's name as passed in, followed by the linked files with
    // their full paths in tree order.
    const std::vector<std::string> list =
        file.CreateZipList("copy.Vn3D", f, f.Index_Of(f.Legends_Node()), f.Index_Of(f.Data_Node()));
    EXPECT_EQ(list, (std::vector<std::string>{"copy.Vn3D", elsewhere + "surface.grd", elsewhere + "missing.png"}));
    // Unlike the zip list, this one has a line per item with its kind in front, so the shared grid
    // appears twice. The bitmap has no line in it.
    EXPECT_EQ(f.BuildFileList(),
              (std::vector<std::string>{"Elevation Grid: " + elsewhere + "surface.grd",
                                        "Elevation Grid: " + elsewhere + "surface.grd"}));
    // The third list has bare names without folders, each once, and includes the missing image.
    EXPECT_EQ(Scene_File_List(f), (std::vector<std::string>{"surface.grd", "missing.png"}));
}

TEST_F(Viewer_Save, The_Lists_Hold_The_Files_Every_Linking_Kind_Names)
{
    // Models, an iso-surface and morph steps in files, embedded solids, a drape of an image file
    // over an embedded grid, an embedded strat unit; then a strat unit on grid files.
    const std::string data = std::string(VN_TEST_DATA_DIR) + "/Zembra3D/";
    // Items that expand a file name make the project folder current; it goes with the test.
    struct TKeep_Folder {
        // Taken when keep is constructed, before anything is loaded. As keep is declared ahead of
        // the frame, it is destroyed after it, and the old working folder is current again before
        // the fixture removes its own.
        std::filesystem::path here = std::filesystem::current_path();
        ~TKeep_Folder() { std::filesystem::current_path(here); }
    } keep;
    TZb3DFrm f;
    // Both files end up in one scene, so the lists below run through the items of the first and
    // then those of the second.
    ASSERT_TRUE(f.LoadNativeFiles({data + "solids.Vn3D", data + "surfaces.Vn3D"}, false, false));

    // The right panel lists the bare names after the load, and again after a deletion.
    const std::vector<std::string> loaded = {"solids_ball.VnMod", "solids_a.VnMod", "solids_b.VnMod",
                                             "surfaces_photo.png"};
    EXPECT_EQ(Listed(f), loaded);
    TScene_Tree_Node* node = f.Data_Node()->Add_Child();
    // One name has a full path and the other is bare, to show how each list treats the two forms.
    auto unit = std::make_unique<T3DStratUnit>(tdStratUnit, "Clay", node);
    unit->TopName = tmp.dir() + "clay_top.VnGrd";
    unit->BaseName = "clay_base.VnGrd";
    node->Put_Item(std::move(unit));
    // Putting an item into the tree does not refresh the panel, so entries are added by hand. The
    // full path is cut to its bare name, and solids_a.VnMod is there already, so 4 rows become 5,
    // not 6.
    f.Add_File_List_Entry(tmp.dir() + "clay_top.VnGrd");
    f.Add_File_List_Entry("solids_a.VnMod");
    EXPECT_EQ(Listed(f).size(), loaded.size() + 1) << "a name already listed is not added again";

    TZb3DFile file;
    // The bare clay_base.VnGrd comes out with the folder of the loaded scenes in front, while the
    // full path of clay_top.VnGrd is kept. Names of embedded items, such as solids_rock.VnMod, are
    // left out because no file has to travel with them.
    EXPECT_EQ(file.CreateZipList("copy.Vn3D", f, f.Index_Of(f.Legends_Node()), f.Index_Of(f.Data_Node())),
              (std::vector<std::string>{"copy.Vn3D", data + "solids_ball.VnMod", data + "solids_a.VnMod",
                                        data + "solids_b.VnMod", data + "surfaces_photo.png",
                                        tmp.dir() + "clay_top.VnGrd", data + "clay_base.VnGrd"}));
    EXPECT_EQ(Scene_File_List(f),
              (std::vector<std::string>{"solids_ball.VnMod", "solids_a.VnMod", "solids_b.VnMod", "surfaces_photo.png",
                                        "clay_top.VnGrd", "clay_base.VnGrd"}));
    // This list gives the names as the items hold them, so clay_base.VnGrd stays bare here. It
    // also names the embedded solid, grid and strat unit that the other two lists omit.
    EXPECT_EQ(f.BuildFileList(),
              (std::vector<std::string>{"Solid: " + data + "solids_rock.VnMod", "Solid: " + data + "solids_ball.VnMod",
                                        "Morph Solid 0: " + data + "solids_a.VnMod",
                                        "Morph Solid 1: " + data + "solids_b.VnMod",
                                        "Drape Grid: " + data + "surfaces_terrain",
                                        "Strat Top: surfaces_top.VnGrd", "Strat Base: surfaces_base.VnGrd",
                                        "Strat Top: " + tmp.dir() + "clay_top.VnGrd",
                                        "Strat Base: clay_base.VnGrd"}));

    // Goes to the first group and takes its second item. The text is checked before the deletion,
    // so a change in the fixture's order stops the test here.
    TScene_Tree_Node* ball = f.Data_Node()->FirstChild()->FirstChild()->NextSibling();
    ASSERT_EQ(ball->Text(), "Ball");
    // The delete command works on the tree's current item, so the selection has to come first.
    f.Scene_Tree->setCurrentItem(f.Scene_Tree->Item_Of(ball));
    TScriptedDialogs dialogs;
    dialogs.Expect(TDialogKind::dkMessage, "Do you want to delete the node \"Ball\" and its children?", mrYes);
    f.Scene_Tree->Delete1Click();
    dialogs.Verify();
    // The deletion rebuilds the panel from the scene: the ball's file is gone, and
    // clay_base.VnGrd, never added by hand, now appears.
    EXPECT_EQ(Listed(f), (std::vector<std::string>{"solids_a.VnMod", "solids_b.VnMod", "surfaces_photo.png",
                                                   "clay_top.VnGrd", "clay_base.VnGrd"}));
    f.ClearTree();
    EXPECT_TRUE(Listed(f).empty());
}

TEST_F(Viewer_Save, The_Preview_Is_Scaled_And_Written_Only_In_A_Project)
{
    // 801 * 0.25 is 200.25, which becomes 200 whole pixels; 600 * 0.25 is exactly 150.
    EXPECT_EQ(Preview_Size(801, 600, 0.25), QSize(200, 150));
    QImage shown(801, 600, QImage::Format_RGB32);
    shown.fill(Qt::blue);
    std::string warning;
    ASSERT_TRUE(Save_Scene_Preview_Image(project_folder + "scene.Vn3D", shown, 0.25, warning));
    const QImage preview(QString::fromStdString(project_folder + "System/Previews/scene.Vn3D.jpg"));
    EXPECT_EQ(preview.size(), QSize(200, 150));

    const std::string outside = tmp.dir() + "loose/";
    std::filesystem::create_directories(outside);
    // The loose folder lies outside the project, so the call returns false and must not create a
    // System folder there.
    EXPECT_FALSE(Save_Scene_Preview_Image(outside + "scene.Vn3D", shown, 0.25, warning));
    EXPECT_FALSE(std::filesystem::exists(outside + "System"));
}

TEST_F(Viewer_Save, A_Failed_Preview_Is_A_Warning_And_The_Save_Counts)
{
    // A shown frame is used because the preview is taken from the panel, whose width and height
    // set the expected size below.
    std::unique_ptr<TZb3DFrm> f = Shown_Viewer_Frame(400, 300);
    const std::string scene = Scene("scene.Vn3D");
    ASSERT_TRUE(f->LoadNativeFile(scene, false, false, false));
    f->CreatePreview = true;
    f->PreviewSz = 0.25;
    f->FileModified();
    EXPECT_TRUE(f->Save());
    const QImage preview(QString::fromStdString(project_folder + "System/Previews/scene.Vn3D.jpg"));
    EXPECT_EQ(preview.size(), Preview_Size(f->OpenGL()->width(), f->OpenGL()->height(), 0.25));

    // A folder where the image goes makes its write fail; the scene is saved all the same.
    std::filesystem::remove(project_folder + "System/Previews/scene.Vn3D.jpg");
    // The JPEG of the first save has to be removed beforehand, since a directory cannot be created
    // where a regular file stands.
    std::filesystem::create_directories(project_folder + "System/Previews/scene.Vn3D.jpg");
    f->FileModified();
    EXPECT_TRUE(f->Save());
    EXPECT_TRUE(f->fSaved);
    EXPECT_TRUE(log.Has("Warning: Zembra3D preview not saved"));
}

TEST_F(Viewer_Save, A_Failed_Write_Keeps_The_Old_File_And_Leaves_The_Scene_Unsaved)
{
    TZb3DFrm f;
    const std::string scene = Scene("scene.Vn3D");
    const std::string before = Read_Bytes(scene);
    ASSERT_TRUE(f.LoadNativeFile(scene, false, false, false));
    // Changes the scene in memory, so a write that did get through would show up as different
    // bytes in the file.
    f.Data_Node()->FirstChild()->SetText("Renamed");
    f.FileModified();
    TAtomic_Write_Hooks hooks;
    // Makes the final rename step report an I/O error, so the new contents never take the place of
    // the old file.
    hooks.Rename = [](const std::string&, const std::string&) { return EIO; };
    // The hooks outlive the frame and the test, so the previous ones are kept and put back right
    // after the save. An ASSERT between the two calls could return early and leave the failing
    // rename in place for later tests.
    const TAtomic_Write_Hooks old = Set_Atomic_Write_Hooks(hooks);
    {
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkMessage, " - Unable to save " + scene, mrOk);
        EXPECT_FALSE(f.Save());
        dialogs.Verify();
    }
    Set_Atomic_Write_Hooks(old);
    EXPECT_FALSE(f.fSaved);
    EXPECT_EQ(Read_Bytes(scene), before);
    EXPECT_EQ(f.fFileName, scene);
}

TEST_F(Viewer_Save, A_Portable_Save_Marks_The_File_And_A_Cancelled_One_Changes_Nothing)
{
    TZb3DFrm f;
    const std::string scene = Scene("scene.Vn3D");
    ASSERT_TRUE(f.LoadNativeFile(scene, false, false, false));
    // The cancelled save is later checked to leave this flag true, which proves something only if
    // it was true to begin with.
    ASSERT_TRUE(f.fSaved);
    {
        TScriptedDialogs dialogs;
        TDialogAnswer cancel;
        cancel.ModalResult = mrCancel;
        dialogs.Expect(TDialogKind::dkSaveFile, "", cancel);
        EXPECT_FALSE(f.File_Save_Portable_Action_Execute());
        dialogs.Verify();
    }
    EXPECT_TRUE(f.fSaved);
    // Embedding may be switched on only once a file has been chosen; otherwise an ordinary save
    // after a cancel would turn portable.
    EXPECT_FALSE(f.EmbedImages);
    EXPECT_EQ(f.fFileName, scene);

    const std::string portable = project_folder + "portable.Vn3D";
    {
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkSaveFile, "", Chosen(portable));
        EXPECT_TRUE(f.File_Save_Portable_Action_Execute());
        dialogs.Verify();
    }
    EXPECT_TRUE(f.EmbedImages);
    EXPECT_TRUE(f.fSaved);
    EXPECT_EQ(f.fFileName, portable);
    EXPECT_NE(Read_Bytes(portable).find("PortableImages=\"y\""), std::string::npos);
    if (Have_Outside_Tool("xmllint", "libxml2-utils")) {
        EXPECT_EQ(std::system(("xmllint --noout '" + portable + "'").c_str()), 0);
    }
}

TEST_F(Viewer_Save, A_Tables_Node_Opens_Its_Table_In_The_Editor)
{
    TZb3DFrm f;
    ASSERT_TRUE(f.LoadNativeFile(Scene("scene.Vn3D"), false, false, false));
    Register_Viewer_Dialogs();
    TPatternTableList* strat = f.Pattern_Table(ltStratigraphy);
    ASSERT_NE(strat, nullptr);
    const int before = strat->Count();
    // The handler has to be set before the dialog opens, because Open_Item_Dialog returns only
    // after the editor is closed. It adds one entry and then closes the window with BitBtn1.
    When_Shown<TTableEditFrm>([](TTableEditFrm* d) {
        d->NewEntrtBtn->click();
        d->BitBtn1->click();
    });
    EXPECT_TRUE(Open_Item_Dialog(f, f.Node_At(TZb3D_View::Tables_Index + 2)));
    EXPECT_EQ(strat->Count(), before + 1);
    // Indexes start at 0 and the new entry's GValue at 1 more: with 3 entries before, the new one
    // is at index 3 and has the value 4.
    EXPECT_EQ(strat->GetPattern(before).GValue, before + 1);
    EXPECT_FALSE(f.fSaved);
    // The registration is not tied to this frame, so it is taken back to keep the editor from
    // opening in later tests.
    Register_Item_Dialog("Show_Table_Edit_3D", nullptr);
}

TEST_F(Viewer_Save, New_Asks_For_An_Unsaved_Scene_And_Keeps_The_Tables)
{
    TZb3DFrm f;
    ASSERT_TRUE(f.LoadNativeFile(Scene("scene.Vn3D"), false, false, false));
    // Sets one thing that a new scene must reset, the embedding flag, and one that it must keep,
    // the lithology entry.
    f.EmbedImages = true;
    f.LithologyTable.AddPattern("Sand", 0x00FFFF, true, 1);
    f.FileModified();
    {
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkMessage, "Do you want to save the modified scene?", mrCancel);
        f.File_New();
        dialogs.Verify();
    }
    // Cancel stops the command before anything is cleared.
    EXPECT_FALSE(f.Scene_Is_Empty());
    {
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkMessage, "Do you want to save the modified scene?", mrNo);
        f.File_New();
        dialogs.Verify();
    }
    EXPECT_TRUE(f.Scene_Is_Empty());
    EXPECT_EQ(f.fFileName, "untitled");
    EXPECT_FALSE(f.EmbedImages);
    // A new scene counts as unsaved although it is empty, as it has no file yet.
    EXPECT_FALSE(f.fSaved);
    EXPECT_EQ(f.LithologyTable.Count(), 1);
}
