// The viewer's host window and files, with a project's settings: saved bounds that are too
// small or off every monitor are refused, a maximised window comes back at its normal bounds
// and then maximised, a docked viewer is reused except in batch mode, command outputs are
// deleted only when the program wrote them, drops open each file in its own window, the close
// asks about unsaved changes, recent files remember what was opened, and a saved scene reads
// back.

#include "Zembra3D/ui/Zb3D_Main_Form.h"
#include "Zembra3D/Zb3D_Object.h"
#include "core/Private_Temp_Folder.h"
#include "coords/CoordServicesSetup.h"
#include "core/VNFiles_OS.h"
#include "platform/DialogScript.h"
#include "settings/Window_Layout.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"
#include "tests/Zembra3D/ui/Viewer_Scene_Env.h"
#include "tests/core/TempFolder.h"
#include "tests/common/Outside_Tools.h"

#include "platform/ui/Window_Fit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTabWidget>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

namespace {

std::string V(double x, double y, double z)
{
    return "<VERTEX_3D><X>" + std::to_string(x) + "</X><Y>" + std::to_string(y) + "</Y><Z>" + std::to_string(z) +
           "</Z></VERTEX_3D>";
}

void Write_Scene(const std::string& file, const char* item)
{
    std::ofstream(file) << "<ZB3D><GROUP><TRIANGLE Enabled=\"true\"><NAME>" << item
                        << "</NAME><COLOR Red=\"255\" Green=\"0\" Blue=\"0\"/>" << V(0, 0, 0) << V(10, 0, 0)
                        << V(0, 10, 0) << "</TRIANGLE></GROUP></ZB3D>";
}

std::vector<std::string> Items(TZb3DFrm& f)
{
    std::vector<std::string> out;
    for (TScene_Tree_Node* n = f.Data_Node()->FirstChild(); n; n = n->NextSibling()) out.push_back(n->Text());
    return out;
}

std::vector<TZB3DMainFrm*> Viewer_Windows()
{
    std::vector<TZB3DMainFrm*> out;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* v = dynamic_cast<TZB3DMainFrm*>(w)) out.push_back(v);
    return out;
}

class Viewer_Files : public Viewer_Project_Env {
protected:
    void TearDown() override
    {
        for (TZB3DMainFrm* w : Viewer_Windows()) delete w;
        Viewer_Project_Env::TearDown();
    }
    std::string Scene(const std::string& name, const char* item)
    {
        const std::string file = tmp.file(name);
        Write_Scene(file, item);
        return file;
    }

};

}  // namespace

TEST(Viewer_Host_Window, Saved_Bounds_Too_Small_Or_Off_Every_Monitor_Are_Refused)
{
    const std::vector<TRect> areas{{0, 0, 1920, 1040}, {1920, 0, 3840, 1080}};
    struct TCase {
        TRect bounds;
        bool usable;
    } cases[] = {
        {Rect_Of(100, 100, 150, 600), false},
        {Rect_Of(100, 100, 600, 199), false},
        {Rect_Of(100, 100, 200, 200), true},
        {Rect_Of(3000, 500, 800, 600), true},
        {Rect_Of(4000, 100, 800, 600), false},
        {Rect_Of(-900, -700, 800, 600), false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.bounds.Left) + "," + std::to_string(c.bounds.Top));
        EXPECT_EQ(Saved_Bounds_Usable(c.bounds, areas), c.usable);
    }
}

TEST_F(Viewer_Files, A_Maximised_Window_Reopens_At_Its_Normal_Bounds_Then_Maximised)
{
    QSize normal;
    {
        TZB3DMainFrm w;
        // Larger than the tool bar needs, so the window takes the size.
        normal = QSize(std::max(700, w.minimumSizeHint().width() + 20), std::max(500, w.minimumSizeHint().height() + 20));
        w.setGeometry(120, 90, normal.width(), normal.height());
        w.show();
        w.setWindowState(Qt::WindowMaximized);
        w.SaveFormPosition();
    }
    EXPECT_EQ(Read_Opt_Int("ZB3D", "WINDOW_STATE", -1), 2);
    EXPECT_EQ(Read_Opt_Int("ZB3D", "DIALOG_WIDTH", 0), normal.width());
    EXPECT_EQ(Read_Opt_Int("ZB3D", "DIALOG_HEIGHT", 0), normal.height());
    TZB3DMainFrm* w = Show_Zb3D_Viewer("Scene", true);
    EXPECT_TRUE(w->RestoredSavedBounds);
    EXPECT_EQ(w->SavedWindowState, Qt::WindowMaximized);
    EXPECT_TRUE(w->windowState() & Qt::WindowMaximized);
    // The normal bounds come back fitted to the screen, no narrower than the window can be.
    const QRect area = Available_Screen_Area(w);
    const QSize fitted(std::max(std::min(normal.width(), area.width()), w->minimumWidth()),
                       std::max(std::min(normal.height(), area.height()), w->minimumHeight()));
    EXPECT_EQ(w->normalGeometry().size(), fitted);

    // 150 x 600 is not restored.
    Write_Opt_Int(nullptr, "ZB3D", "DIALOG_WIDTH", 150);
    Write_Opt_Int(nullptr, "ZB3D", "WINDOW_STATE", 0);
    TZB3DMainFrm* small = Show_Zb3D_Viewer("Scene", true);
    EXPECT_FALSE(small->RestoredSavedBounds);
    EXPECT_NE(small->width(), 150);
}

TEST_F(Viewer_Files, A_Docked_Viewer_Is_Reused_Except_In_Batch_Mode)
{
    Write_Opt_Bool(nullptr, "GENERAL", "USE_EXISTING_ZB3D", true);
    // Only a floating viewer: a new window.
    TZB3DMainFrm* floating = Show_Zb3D_Viewer("One", true);
    TZB3DMainFrm* second = Show_Zb3D_Viewer("Two", true);
    EXPECT_NE(second, floating);
    // A docked one is reused.
    QTabWidget pages;
    auto* page = new QWidget;
    pages.addTab(new QWidget, "other");
    pages.addTab(page, "3D");
    auto* docked = new TZB3DMainFrm(page);
    docked->setWindowFlag(Qt::Window, false);
    pages.show();
    EXPECT_EQ(Show_Zb3D_Viewer("Three", true), docked);
    EXPECT_EQ(pages.currentIndex(), 1);
    // Batch runs never reuse a window.
    dna->Set_Batch_Mode(true);
    TZB3DMainFrm* batch = Show_Zb3D_Viewer("Four", false);
    EXPECT_NE(batch, docked);
    EXPECT_EQ(batch->windowOpacity(), 0);
    dna->Set_Batch_Mode(false);
    Write_Opt_Bool(nullptr, "GENERAL", "USE_EXISTING_ZB3D", false);
    EXPECT_NE(Show_Zb3D_Viewer("Five", true), docked);
    delete docked;
}

TEST_F(Viewer_Files, A_Command_Output_Is_Deleted_Only_When_The_Program_Wrote_It)
{
    TZb3DFrm f;
    // A user's own file whose name begins with "untitled" stays, and the scene counts as saved.
    const std::string mine = Scene("Untitled_Survey.Vn3D", "Mine");
    f.Open_File(mine);
    EXPECT_TRUE(std::filesystem::exists(mine));
    EXPECT_TRUE(f.fSaved);
    EXPECT_EQ(Items(f), std::vector<std::string>{"Mine"});
    ASSERT_GT(f.History_List().Count(), 0);
    EXPECT_EQ(f.History_List()[0], mine);

    // The program's own temporary scene goes, and the scene shows unsaved.
    const std::string own = Unique_Temp_File_Name("untitled", ".Vn3D");
    Write_Scene(own, "Temp");
    f.Open_File(own);
    EXPECT_FALSE(std::filesystem::exists(own));
    EXPECT_FALSE(f.fSaved);
    EXPECT_EQ(Items(f), std::vector<std::string>{"Temp"});
    EXPECT_EQ(f.History_List()[0], mine);
}

TEST_F(Viewer_Files, Legacy_And_Unknown_Files_In_The_Typed_Open)
{
    TZb3DFrm f;
    const std::string first = Scene("first.Vn3D", "First");
    ASSERT_TRUE(f.LoadNativeFile(first, false, false, false));
    // A ".Vn3D" whose first line is "<REFERENCE>" is a legacy scene: cancelling the rename
    // question leaves the open scene.
    const std::string legacy = tmp.file("legacy.Vn3D");
    std::ofstream(legacy) << "  <reference>  \nWORLD 0 0 0\n";
    TScriptedDialogs dialogs;
    dialogs.Expect(TDialogKind::dkMessage, legacy + " is an older file type. Do you want to rename and save?", mrCancel);
    EXPECT_FALSE(f.Open_Scene_By_Type(legacy, 1, false));
    // Cancelling the save chooser does the same.
    dialogs.Expect(TDialogKind::dkMessage, "is an older file type", mrYes);
    dialogs.Expect(TDialogKind::dkSaveFile, "", mrCancel);
    EXPECT_FALSE(f.Open_Scene_By_Type(legacy, 1, false));
    const std::string other = tmp.file("notes.txt");
    std::ofstream(other) << "x";
    dialogs.Expect(TDialogKind::dkMessage, other + " is of an unknown file type.", mrOk);
    EXPECT_FALSE(f.Open_Scene_By_Type(other, 0, false));
    dialogs.Verify();
    EXPECT_EQ(Items(f), std::vector<std::string>{"First"});
    EXPECT_EQ(f.fFileName, first);
}

TEST_F(Viewer_Files, Dropped_Files_Open_Each_In_A_Window_Of_Its_Own)
{
    TZb3DFrm f;
    ASSERT_TRUE(f.LoadNativeFile(Scene("here.Vn3D", "Here"), false, false, false));
    const std::string a = Scene("a.Vn3D", "A"), b = Scene("b.Vn3D", "B");
    const std::size_t before = Viewer_Windows().size();
    {
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkTask, "How should these 2 files be loaded?", mrYes);
        f.HandleNativeDrop({a, b});
        dialogs.Verify();
    }
    std::vector<TZB3DMainFrm*> windows = Viewer_Windows();
    ASSERT_EQ(windows.size(), before + 2);
    std::vector<std::string> shown;
    for (TZB3DMainFrm* w : windows) {
        EXPECT_TRUE(w->isVisible());
        shown.push_back(Items(*w->Frame()).front());
    }
    EXPECT_NE(std::find(shown.begin(), shown.end(), "A"), shown.end());
    EXPECT_NE(std::find(shown.begin(), shown.end(), "B"), shown.end());
    EXPECT_EQ(Items(f), std::vector<std::string>{"Here"});
    for (TZB3DMainFrm* w : windows) delete w;

    // A second file that fails leaves the first window open.
    const std::string bad = tmp.file("bad.Vn3D");
    std::ofstream(bad) << "<SCENE/>";
    {
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkTask, "How should these 2 files be loaded?", mrYes);
        dialogs.Expect(TDialogKind::dkMessage, "Not a current Zembra3D file: " + bad, mrOk);
        f.HandleNativeDrop({a, bad});
        dialogs.Verify();
    }
    windows = Viewer_Windows();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(Items(*windows.front()->Frame()), std::vector<std::string>{"A"});

    // A file dropped on an empty viewer window opens in it without a question.
    TZB3DMainFrm* empty = New_3D_Viewer_Window();
    empty->show();
    empty->ReceiveNativeDrop({b});
    EXPECT_EQ(Items(*empty->Frame()), std::vector<std::string>{"B"});
    EXPECT_EQ(empty->Frame()->fFileName, b);
    EXPECT_FALSE(empty->Frame()->LoadingOverlay->isVisible());

    // "Append all here" adds both to this scene.
    {
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkTask, "How should these 2 files be loaded?", mrNo);
        f.HandleNativeDrop({a, b});
        dialogs.Verify();
    }
    EXPECT_EQ(Items(f), (std::vector<std::string>{"Here", "A", "B"}));
    EXPECT_FALSE(f.fSaved);
}

TEST_F(Viewer_Files, The_Close_Asks_About_Unsaved_Changes_And_A_Saved_Scene_Reads_Back)
{
    Write_Opt_Bool(nullptr, "SYS", "REMINDERS", true);
    TZb3DFrm f;
    const std::string file = Scene("scene.Vn3D", "Face");
    ASSERT_TRUE(f.LoadNativeFile(file, false, false, false));
    EXPECT_TRUE(f.FormCloseQuery());
    f.Data_Node()->FirstChild()->SetText("Renamed");
    f.Data_Node()->FirstChild()->Item()->ID = "Renamed";
    f.AddBookmark(false, "Second");
    f.LithologyTable.AddPattern("Sand", 0x00FFFF, true, 2);
    ASSERT_FALSE(f.fSaved);
    {
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkMessage, "Do you want to save changes to the Zembra3D file", mrCancel);
        EXPECT_FALSE(f.FormCloseQuery());
        // Yes saves under the scene's own name.
        dialogs.Expect(TDialogKind::dkMessage, "Do you want to save changes to the Zembra3D file", mrYes);
        EXPECT_TRUE(f.FormCloseQuery());
        dialogs.Verify();
    }
    EXPECT_TRUE(f.fSaved);
    if (Have_Outside_Tool("xmllint", "libxml2-utils")) {
        EXPECT_EQ(std::system(("xmllint --noout '" + file + "'").c_str()), 0);
    }
    TZb3DFrm back;
    ASSERT_TRUE(back.LoadNativeFile(file, false, false, false));
    EXPECT_EQ(Items(back), std::vector<std::string>{"Renamed"});
    ASSERT_EQ(back.LithologyTable.Count(), 1);
    EXPECT_EQ(back.LithologyTable.GetPattern(0).Name, "Sand");
    EXPECT_EQ(back.LithologyTable.GetPattern(0).Color, 0x00FFFFu);

    // An untitled scene is saved through the chooser, which refuses "untitled" names.
    f.fFileName = "untitled";
    f.Set_Saved(false);
    const std::string chosen = tmp.file("chosen.Vn3D");
    {
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkMessage, "Do you want to save changes to the untitled Zembra3D file?", mrYes);
        TDialogAnswer untitled;
        untitled.ModalResult = mrOk;
        untitled.Value = tmp.file("untitled2.Vn3D");
        untitled.Files = {untitled.Value};
        dialogs.Expect(TDialogKind::dkSaveFile, "", untitled);
        dialogs.Expect(TDialogKind::dkMessage, "You should not save your file as", mrOk);
        TDialogAnswer good = untitled;
        good.Value = chosen;
        good.Files = {chosen};
        dialogs.Expect(TDialogKind::dkSaveFile, "", good);
        EXPECT_TRUE(f.FormCloseQuery());
        dialogs.Verify();
    }
    EXPECT_EQ(f.fFileName, chosen);
    EXPECT_TRUE(std::filesystem::exists(chosen));
    EXPECT_FALSE(std::filesystem::exists(tmp.file("untitled2.Vn3D")));
    EXPECT_EQ(f.History_List()[0], chosen);

    // No marks the scene saved without writing.
    f.Set_Saved(false);
    {
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkMessage, "Do you want to save changes", mrNo);
        EXPECT_TRUE(f.FormCloseQuery());
        dialogs.Verify();
    }
    EXPECT_TRUE(f.fSaved);
    // While files load the window refuses to close.
    f.NativeLoading = true;
    EXPECT_FALSE(f.FormCloseQuery());
    f.NativeLoading = false;
}

TEST_F(Viewer_Files, Recent_Files_Open_Or_Append_And_Skip_Vanished_Ones)
{
    TZb3DFrm f;
    const std::string one = Scene("one.Vn3D", "One"), two = Scene("two.Vn3D", "Two");
    ASSERT_TRUE(f.LoadNativeFile(one, false, false, false));
    ASSERT_TRUE(f.LoadNativeFile(two, false, false, false));
    ASSERT_EQ(f.History_List().Count(), 2);
    EXPECT_EQ(f.History_List()[0], two);
    // Another frame sees the same list and appends the older entry.
    TZb3DFrm g;
    g.Open_Recent_File(1, false);
    EXPECT_EQ(Items(g), std::vector<std::string>{"One"});
    g.Open_Recent_File(1, true);
    EXPECT_EQ(Items(g), (std::vector<std::string>{"One", "Two"}));
    std::filesystem::remove(two);
    TZb3DFrm h;
    h.Open_Recent_File(0, false);
    EXPECT_TRUE(h.Scene_Is_Empty());
}

TEST_F(Viewer_Files, Convert_Coordinates_Opens_A_Converted_Copy_And_Keeps_This_Scene_As_It_Was)
{
    Register_Coordinate_Services();
    const std::string file = tmp.file("utm.Vn3D");
    std::ofstream(file) << "<ZB3D><COORDINATES XY_Units=\"XY_UTM_Meters\" Z_Units=\"Linear_Meters\"><UTM Zone=\"13\" "
                           "Datum=\"22\"/></COORDINATES><GROUP><TRIANGLE Enabled=\"true\"><NAME>Face</NAME>"
                        << V(500000, 4000000, 0) << V(501000, 4000000, 0) << V(500000, 4001000, 10)
                        << "</TRIANGLE></GROUP></ZB3D>";
    TZb3DFrm f;
    ASSERT_TRUE(f.LoadNativeFile(file, false, false, false));
    const TWorldDim before = f.WorldDim;
    // An edit not saved yet.
    f.AddBookmark(false, "Edit");
    ASSERT_FALSE(f.fSaved);
    f.Pick_Output_Coordinates = [](TUnitz& u) {
        u.UTM_Zone = 14;
        return true;
    };
    const std::size_t windows = Viewer_Windows().size();
    {
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkMessage, "Please be aware that coordinate rotation", mrOk);
        f.Utilities_Convert_Action_Execute();
        dialogs.Verify();
    }
    ASSERT_EQ(Viewer_Windows().size(), windows + 1);
    TZb3DFrm* copy = Viewer_Windows().back()->Frame();
    for (TZB3DMainFrm* w : Viewer_Windows())
        if (w->Frame() != &f) copy = w->Frame();
    EXPECT_EQ(Items(*copy), std::vector<std::string>{"Face"});
    EXPECT_EQ(copy->CoordSystem.UTM_Zone, 14);
    // One zone west, the same point lies far east of the zone's centre.
    EXPECT_GT(std::abs(copy->FileWorldDim.West - before.West), 1000);
    EXPECT_EQ(copy->fFileName, "untitled.Vn3D");

    // This scene: as it was, still unsaved, under its own name, and no file was left anywhere.
    EXPECT_EQ(Items(f), std::vector<std::string>{"Face"});
    EXPECT_EQ(f.CoordSystem.UTM_Zone, 13);
    EXPECT_DOUBLE_EQ(f.WorldDim.West, before.West);
    EXPECT_FALSE(f.fSaved);
    EXPECT_EQ(f.fFileName, file);
    EXPECT_EQ(tmp.names().size(), 3u);  // config, data and the scene
    EXPECT_FALSE(std::filesystem::exists(project_folder + "untitled_orig.Vn3D"));
    EXPECT_FALSE(std::filesystem::exists(project_folder + "untitled.Vn3D"));

    // Without a coordinate system nothing is converted.
    TZb3DFrm none;
    ASSERT_TRUE(none.LoadNativeFile(Scene("plain.Vn3D", "Plain"), false, false, false));
    TScriptedDialogs dialogs;
    dialogs.Expect(TDialogKind::dkMessage, "Please be aware", mrOk);
    dialogs.Expect(TDialogKind::dkMessage, "The file must have a coordinate reference system to be converted", mrNo);
    none.Utilities_Convert_Action_Execute();
    dialogs.Verify();
    EXPECT_EQ(Viewer_Windows().size(), windows + 1);
    Unregister_Coordinate_Services();
}

namespace {

std::vector<std::string> Temporary_Scenes()
{
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(Program_Temp_Folder(), ec))
        if (e.path().extension() == ".Vn3D") out.push_back(e.path().string());
    return out;
}

}  // namespace

TEST_F(Viewer_Files, Generated_Content_Is_Appended_Through_A_Temporary_File_Or_Reported_Not_Built)
{
    TZb3DFrm f;
    ASSERT_TRUE(f.LoadNativeFile(Scene("here.Vn3D", "Here"), false, false, false));
    const TZb3D_Window_Services saved = Zb3D_Window_Services();
    const std::vector<std::string> before = Temporary_Scenes();

    // No builder: a failure that says so, and the scene as it was.
    Zb3D_Window_Services().Add_3D_Drape = nullptr;
    EXPECT_FALSE(f.Append_3D_Drape());
    EXPECT_TRUE(log.Has("Error: The 3D drape builder is not built yet."));
    EXPECT_EQ(Items(f), std::vector<std::string>{"Here"});

    // The cage builder gets a writer spanning the scene's extents; what it writes is appended.
    xyz_type lo{}, hi{};
    Zb3D_Window_Services().Add_3D_Cage = [&](Zb3D_Object& scene) {
        lo = {scene.zb3d_x_min, scene.zb3d_y_min, scene.zb3d_z_min};
        hi = {scene.zb3d_x_max, scene.zb3d_y_max, scene.zb3d_z_max};
        scene.triangle(scene.group("Cage"), "Panel", {0, 0, 0}, {1, 0, 0}, {0, 1, 0},
                       {.Fill = true, .Fill_Color = 0xFF, .Fill_Thickness = 1});
        return true;
    };
    EXPECT_TRUE(f.Append_3D_Cage());
    EXPECT_EQ(Items(f), (std::vector<std::string>{"Here", "Cage"}));
    EXPECT_DOUBLE_EQ(lo.X, 0);
    EXPECT_DOUBLE_EQ(hi.X, 10);
    EXPECT_DOUBLE_EQ(hi.Y, 10);
    EXPECT_FALSE(f.fSaved);

    // A builder that fails appends nothing.
    Zb3D_Window_Services().Add_3D_Cage = [](Zb3D_Object&) { return false; };
    EXPECT_FALSE(f.Append_3D_Cage());
    EXPECT_EQ(Items(f).size(), 2u);
    EXPECT_EQ(Temporary_Scenes(), before);
    Zb3D_Window_Services() = saved;
}
