// The 2D viewer as the program opens it: a .Vn2D file from the command line road and from a
// diagram's Close, batch suppression, zoom by click, combo and wheel, delete and undo, saving,
// the undo depth, the close prompt that never deletes the user's file, the layer reorder that is
// saved, copy and paste between viewers and the window list.

#include "commands/Master_Outputs.h"
#include "commands/Output_Services.h"
#include "commands/dmCommand.h"
#include "core/Mask_Object.h"
#include "platform/DialogScript.h"
#include "platform/MemoryStream.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "plot2d/ui/LayerViewModel.h"
#include "plot2d/ui/Zb2D.h"
#include "plot2d/ui/Zb2D_Frame.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"
#include "settings/ui/RePlot_Event.h"
#include "tests/plot2d/ui/Viewer_Env.h"
#include "Zembra3D/Zb3D_Object.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QScrollArea>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

namespace {

const LType Black{psSolid, 1, 0, 0};

class Zb2D_Viewer : public Viewer_Env {
protected:
    Zb2D_Viewer() : Viewer_Env("[ZB2D_OPTIONS]\nUNDO_LEVELS=5\nDYNAMIC_PATTERN_SCALING=1\n[GENERAL]\nDISPLAY_2D=0\n") {}
    void TearDown() override
    {
        for (TZb2DFrm* w : Viewer_Windows()) {
            w->ZbFrame->SetModified(false);
            w->ZbFrame->Closing = true;
            delete w;
        }
        dna->Set_Batch_Mode(false);
        Viewer_Env::TearDown();
    }
    // A red square of 100 x 100 in a map of 0..1000 x 0..500, and a line on layer "Roads".
    std::string Fixture(const std::string& name)
    {
        Zb2D_Object doc(zbMap);
        TZbObjectFactory::Save_Rectangle(
            &doc, 0, Black, New_Rectangle(400, 200, 500, 300),
            {.Fill = true, .Fill_Color = 0x0000FF, .Pattern_Style = Black, .Pattern_Size = 1});
        TZbObjectFactory::Save_Line(&doc, doc.LayerNumber("Roads"), Black, 0, 0, 1000, 500, true);
        doc.Update_Header();
        const std::string fn = folder + name;
        EXPECT_TRUE(doc.SaveToFile(fn, false));
        return fn;
    }
    TZb2DFrame& Open(const std::string& fn)
    {
        std::string report;
        EXPECT_TRUE(Open_2D_File(fn, report)) << report;
        TZb2DFrm* w = Viewer_Windows().back();
        QApplication::processEvents();
        return *w->ZbFrame;
    }
    static QColor Colour_At(TZb2DFrame& f, double x, double y)
    {
        return f.Bitmap().pixelColor(f.X_To_Pixel(x), f.Y_To_Pixel(y));
    }

};

}  // namespace

TEST_F(Zb2D_Viewer, AFileOpensAWindowThatPlotsItAndABadFileOpensNone)
{
    // A file on the command line puts the program in batch mode; the file is shown all the same.
    dna->Set_Batch_Mode(true);
    TZb2DFrame& f = Open(Fixture("map.Vn2D"));
    ASSERT_FALSE(f.Bitmap().isNull());
    EXPECT_EQ(f.Caption, "map.Vn2D");
    EXPECT_EQ(Colour_At(f, 450, 250), QColor(Qt::red));
    EXPECT_EQ(Colour_At(f, 200, 400), QColor(Qt::white));
    EXPECT_DOUBLE_EQ(f.Y_Scale, f.X_Scale / f.Vertical_Exaggeration);

    const std::size_t windows = Viewer_Windows().size();
    std::ofstream(folder + "bad.Vn2D") << "not a diagram";
    std::string report;
    EXPECT_FALSE(Open_2D_File(folder + "bad.Vn2D", report));
    EXPECT_EQ(report.rfind("Unable to load Zembra2D file: " + folder + "bad.Vn2D", 0), 0u) << report;
    // A truncated diagram: the reader's own words follow the file's name.
    {
        std::ifstream in(Fixture("map.Vn2D"), std::ios::binary);
        const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::ofstream(folder + "cut.Vn2D", std::ios::binary) << whole.substr(0, whole.size() / 2);
    }
    EXPECT_FALSE(Open_2D_File(folder + "cut.Vn2D", report));
    EXPECT_EQ(report.rfind("Unable to load Zembra2D file: " + folder + "cut.Vn2D", 0), 0u) << report;
    EXPECT_EQ(report.find("EFOpenError"), std::string::npos) << report;
    EXPECT_FALSE(Open_2D_File(folder + "missing.Vn2D", report));
    EXPECT_EQ(report.rfind("Unable to load Zembra2D file: ", 0), 0u) << report;
    // A legacy plot needs the converter, which is not built yet: that is a failure, not a window.
    {
        std::ofstream legacy(folder + "old.Vn2D", std::ios::binary);
        const char head[] = {0x00, 0x00, 0x08, 0x00, 'V', 'N', '3', '2', 'E', 0x00};
        legacy.write(head, sizeof head);
    }
    EXPECT_FALSE(Open_2D_File(folder + "old.Vn2D", report));
    EXPECT_NE(report.find("not built yet"), std::string::npos) << report;
    EXPECT_EQ(Viewer_Windows().size(), windows);

    // On an output page that is closing, the viewer stops drawing (the stop its install put in
    // place).
    ASSERT_FALSE(f.suspend_plotting);
    Lock_Page_Viewers(Viewer_Windows().back());
    EXPECT_TRUE(f.suspend_plotting);
}

TEST_F(Zb2D_Viewer, ADocumentWithoutItemsPlotsWhiteWithoutAnError)
{
    TScriptedDialogs dialogs;  // any question would fail the test
    Zb2D_Object empty(zbMap);
    TZb2DFrm* w = Show_2D_Document(empty, 0.5, 0.5, 1, "", true, true);
    ASSERT_NE(w, nullptr);
    QApplication::processEvents();
    const QImage& img = w->ZbFrame->Bitmap();
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.pixelColor(img.width() / 2, img.height() / 2), QColor(Qt::white));
    EXPECT_EQ(w->ZbFrame->Caption, "untitled");
    // A document from memory counts as changed; once saved or discarded, untitled and empty, it
    // closes without asking.
    EXPECT_TRUE(w->ZbFrame->Modified());
    w->ZbFrame->SetModified(false);
    EXPECT_TRUE(w->close());
    dialogs.Verify();
}

TEST_F(Zb2D_Viewer, PostedSymbolsArriveAsOneItemEach)
{
    // The viewer picks and edits items one by one, so the points a map posted as one item come
    // in as a symbol item each, in their place.
    TScriptedDialogs dialogs;
    Zb2D_Object doc(zbMap);
    Mask_Object_Type mask;
    for (int i = 0; i < 3; ++i) doc.Save_Symbol_Masked(0, 14, 10.0 * i, 5, 2, 2, 0, Black, false, mask);
    TZbObjectFactory::Save_Line(&doc, 0, Black, 0, 0, 10, 10, true);
    ASSERT_EQ(doc.Count(), 2);
    TZb2DFrm* w = Show_2D_Document(doc, 0.5, 0.5, 1, "", true, true);
    ASSERT_NE(w, nullptr);
    const Zb2D_Object& shown = *w->ZbFrame->VnzList;
    ASSERT_EQ(shown.Count(), 4);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(shown.Items(i)->ClassName(), "TZbSymbol");
        EXPECT_EQ(shown.Items(i)->GetVertex(0).X, 10.0 * i);
        EXPECT_EQ(shown.Items(i)->Parent(), &shown);
    }
    EXPECT_EQ(shown.Items(3)->ClassName(), "TZbLine");
    dialogs.Verify();
}

TEST_F(Zb2D_Viewer, ADiagramsCloseAndTheExecutorOpenAViewerUnlessBatchModeSuppressesIt)
{
    Zb2D_Object doc(zbMap, true, folder + "closed.Vn2D");
    TZbObjectFactory::Save_Line(&doc, 0, Black, 0, 0, 10, 10, true);
    EXPECT_TRUE(doc.Close(true, true, 1));
    ASSERT_EQ(Viewer_Windows().size(), 1u);
    EXPECT_EQ(Viewer_Windows()[0]->ZbFrame->Caption, "closed.Vn2D");

    T2D_View_Request q;
    q.Diagram = std::make_unique<Zb2D_Object>(zbMap);
    TZbObjectFactory::Save_Line(q.Diagram.get(), 0, Black, 0, 0, 10, 10, true);
    ASSERT_TRUE(Output_Services().Show_2D_Viewer);
    EXPECT_TRUE(Output_Services().Show_2D_Viewer(q));
    ASSERT_EQ(Viewer_Windows().size(), 2u);
    EXPECT_EQ(Viewer_Windows()[1]->ZbFrame->VnzList->Count(), 1);

    dna->Set_Batch_Mode(true);
    T2D_View_Request batch;
    batch.File_Name = folder + "closed.Vn2D";
    EXPECT_FALSE(Output_Services().Show_2D_Viewer(batch));
    EXPECT_EQ(Output_Services().Last_2D_Viewer_Failure(),
              "Display suppressed because batch mode is active and GENERAL DISPLAY_2D is disabled");
    EXPECT_EQ(Viewer_Windows().size(), 2u);
    Zb2D_Object quiet(zbMap, true, folder + "quiet.Vn2D");
    TZbObjectFactory::Save_Line(&quiet, 0, Black, 0, 0, 10, 10, true);
    EXPECT_TRUE(quiet.Close(true, true, 1));
    EXPECT_EQ(quiet.Display_Note(),
              "Display suppressed because batch mode is active and GENERAL DISPLAY_2D is disabled");
    EXPECT_EQ(Viewer_Windows().size(), 2u);
    // A window nobody sees still opens.
    TZb2DFrm* hidden = Show_2D_Viewer(folder + "closed.Vn2D", 0.5, 0.5, 1, "", true, false);
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(hidden->windowOpacity(), 0);
}

TEST_F(Zb2D_Viewer, WithADockSiteTheViewerIsHandedToTheOutputPagesBeforeItIsShownOrDrawn)
{
    const std::string file = Fixture("docked.Vn2D");
    // The site is the windows layer's; here a plain widget stands for it.
    QWidget host;
    host.resize(800, 600);
    host.show();
    auto* site = reinterpret_cast<TOutput_Page_Control*>(&host);
    struct Seen {
        bool visible = true, plotting = true;
        int tag = 0;
        std::string caption;
    } seen;
    TDock_Output_Form old = Set_Dock_Output_Form([&](TOutput_Page_Control* s, QWidget* form) {
        seen = {form->isVisible(), !static_cast<TZb2DFrm*>(form)->ZbFrame->suspend_plotting,
                form->property("Tag").toInt(), form->windowTitle().toStdString()};
        form->setParent(reinterpret_cast<QWidget*>(s), Qt::Widget);
        form->resize(800, 600);
        return true;
    });
    // Batch mode holds back floating windows only.
    dna->Set_Batch_Mode(true);
    T2D_View_Request q;
    q.File_Name = file;
    q.Dock_Site = site;
    EXPECT_TRUE(Output_Services().Show_2D_Viewer(q)) << Output_Services().Last_2D_Viewer_Failure();
    dna->Set_Batch_Mode(false);
    EXPECT_FALSE(seen.visible);
    EXPECT_FALSE(seen.plotting);
    EXPECT_EQ(seen.tag, 91);
    EXPECT_EQ(seen.caption, "docked.Vn2D");
    ASSERT_EQ(Viewer_Windows().size(), 1u);
    TZb2DFrm* w = Viewer_Windows()[0];
    EXPECT_EQ(w->parentWidget(), &host);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowOpacity(), 1);
    ASSERT_FALSE(w->ZbFrame->Bitmap().isNull());
    EXPECT_EQ(Colour_At(*w->ZbFrame, 450, 250), QColor(Qt::red)) << "drawn on its page";

    // A re-plot draws it again.
    w->ZbFrame->Bitmap().fill(Qt::black);
    QEvent replot(RePlot_Event_Type);
    EXPECT_TRUE(QApplication::sendEvent(w, &replot));
    EXPECT_EQ(Colour_At(*w->ZbFrame, 450, 250), QColor(Qt::red));
    EXPECT_EQ(Colour_At(*w->ZbFrame, 200, 400), QColor(Qt::white));

    // Without the output pages no window is left behind and the failure says why.
    Set_Dock_Output_Form(nullptr);
    T2D_View_Request lost;
    lost.File_Name = file;
    lost.Dock_Site = site;
    EXPECT_FALSE(Output_Services().Show_2D_Viewer(lost));
    EXPECT_NE(Output_Services().Last_2D_Viewer_Failure().find("Docking 2D viewers into output pages is not built yet"),
              std::string::npos);
    EXPECT_EQ(Viewer_Windows().size(), 1u);
    Set_Dock_Output_Form(old);
}

TEST_F(Zb2D_Viewer, AMapCommandRunInteractivelyShowsItsDiagram)
{
    // The catalogue built from the shipped script names the command's settings section.
    Set_Command_Script_Program_Folder(tmp.file("no-program-folder"));
    std::filesystem::create_directories(tmp.file("catalogue"));
    Open_Command_Catalogue(nullptr, tmp.file("catalogue"));
    Output_Services().Embellish_Map = [](Zb2D_Object&, int, TSuperGrid*, int, int) { return true; };
    Write_Opt_Bool(nullptr, "BHMAP", "OUTPUT_2D_DISPLAY", true);
    Write_Opt_Bool(nullptr, "BHMAP", "OUTPUT_2D_SAVE", true);
    Write_Opt_Bool(nullptr, "BHMAP", "OUTPUT_2D_AUTOMATIC", true);
    TMaster_Outputs m;
    m.Command = 93;
    m.Output_Title = "Borehole Map";
    m.Prepare_Output(5);
    ASSERT_NE(m.Zb2D, nullptr);
    TZbObjectFactory::Save_Rectangle(m.Zb2D.get(), 0, Black, New_Rectangle(0, 0, 100, 50),
                                     {.Fill = true, .Fill_Color = 0xFF0000, .Pattern_Style = Black, .Pattern_Size = 1});
    EXPECT_TRUE(m.Finish_Output(5));
    Output_Services().Embellish_Map = nullptr;
    Close_Command_Catalogue();
    Set_Command_Script_Program_Folder(std::string());
    ASSERT_EQ(Viewer_Windows().size(), 1u);
    TZb2DFrame& f = *Viewer_Windows()[0]->ZbFrame;
    EXPECT_EQ(f.AppTitle, "Borehole Map");
    EXPECT_EQ(Colour_At(f, 50, 25), QColor(Qt::blue));
}

TEST_F(Zb2D_Viewer, ZoomByClickComboAndWheelAndAResizeGoesBackToTheWholeDiagram)
{
    TZb2DFrame& f = Open(Fixture("map.Vn2D"));
    f.ZoomRect = TRect{40, 40, 40, 40};
    f.Set_Scale_To_Zoom_Size();
    EXPECT_DOUBLE_EQ(f.Zoom, 1.5);
    EXPECT_EQ(f.Bitmap().width(), static_cast<int>(std::lround(f.Scrollbox->viewport()->width() * 1.5)));

    f.ZoomCmb->setEditText("150%");
    f.ZoomTimerTimer();
    EXPECT_DOUBLE_EQ(f.Zoom, 1.5);
    EXPECT_EQ(f.ZoomCmb->currentText(), "150.00%");
    f.ZoomCmb->setEditText("abc");
    f.ZoomTimerTimer();
    EXPECT_DOUBLE_EQ(f.Zoom, 1.5);
    f.ZoomCmb->setEditText("50");
    f.ZoomTimerTimer();
    EXPECT_DOUBLE_EQ(f.Zoom, 1);
    // Beyond 20 times the window the bitmap stays window-sized and shows a narrower world.
    f.ZoomCmb->setEditText("2500%");
    f.ZoomTimerTimer();
    EXPECT_EQ(f.ZoomMode, zmSuperZoom);
    EXPECT_EQ(f.Bitmap().size(), f.Scrollbox->viewport()->size());
    EXPECT_NEAR(f.gZoomBounds.X_Max - f.gZoomBounds.X_Min, (f.HeaderRect.X_Max - f.HeaderRect.X_Min) / 25, 1e-6);
    EXPECT_LT(f.X_Scale * f.Bitmap().width() / f.PPI, f.HeaderRect.X_Max - f.HeaderRect.X_Min);
    f.Reset_Zoom();
    f.Apply_Zoom();
    EXPECT_EQ(f.ZoomMode, zmScrollBars);

    // Outward at 1 stays at 1 and is still handled; inward keeps the world point under the cursor.
    const QPoint at(100, 80);
    EXPECT_TRUE(f.FrameMouseWheel(-120, at));
    EXPECT_DOUBLE_EQ(f.Zoom, 1);
    const QPoint img = f.Image1->mapFrom(f.Scrollbox->viewport(), at);
    const double wx = f.Pixel_To_X(img.x());
    EXPECT_TRUE(f.FrameMouseWheel(120, at));
    EXPECT_DOUBLE_EQ(f.Zoom, 1.15);
    const QPoint after = f.Image1->mapFrom(f.Scrollbox->viewport(), at);
    EXPECT_NEAR(f.Pixel_To_X(after.x()), wx, 2 * f.X_Scale / f.PPI);

    QWidget* window = f.window();
    window->resize(window->width() + 40, window->height() + 30);
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(f.Zoom, 1);
    EXPECT_EQ(f.ZoomCmb->currentText(), "100.00%");
}

TEST_F(Zb2D_Viewer, DeleteUndoSaveAndTheUndoDepth)
{
    TZb2DFrame& f = Open(Fixture("map.Vn2D"));
    ASSERT_EQ(f.VnzList->Count(), 2);
    f.Select_Item(f.VnzList->Items(0), false);
    f.FrmEdit(ecDelete);
    EXPECT_EQ(f.VnzList->Count(), 1);
    EXPECT_NE(Colour_At(f, 450, 250), QColor(Qt::red));
    EXPECT_EQ(f.Status_Modified->text(), "MODIFIED");
    f.Pop_Undo(true);
    EXPECT_EQ(f.VnzList->Count(), 2);
    EXPECT_EQ(Colour_At(f, 450, 250), QColor(Qt::red));

    Write_Opt_Bool(nullptr, "SYS", "CREATE_PREVIEW", true);
    Write_Opt_Int(nullptr, "SYS", "PREVIEW_SIZE", 50);
    ASSERT_TRUE(f.Save_To_File(folder + "saved.Vn2D"));
    EXPECT_FALSE(f.Modified());
    // The preview is a JPEG of half the window's size beside the project's settings.
    const QImage preview(QString::fromStdString(folder + "System/Previews/saved.Vn2D.jpg"), "JPEG");
    ASSERT_FALSE(preview.isNull());
    EXPECT_EQ(preview.width(), f.Scrollbox->viewport()->width() / 2);
    TGPrime back;
    ASSERT_TRUE(back.LoadFromFile(folder + "saved.Vn2D"));
    EXPECT_EQ(back.Count(), 2);
    EXPECT_NE(back.Header().Layers.FindLayer("Roads"), nullptr);

    ASSERT_EQ(Undo_Levels(), 5);
    std::vector<std::string> files;
    for (int i = 0; i < 6; ++i) {
        f.Push_Undo();
        files.push_back(f.UndoStack.front());
    }
    EXPECT_EQ(f.UndoStack.size(), 5u);
    EXPECT_FALSE(std::filesystem::exists(files[0]));
    EXPECT_TRUE(std::filesystem::exists(files[1]));
    EXPECT_TRUE(std::filesystem::exists(files[5]));
    f.Clear_Undo();
    EXPECT_FALSE(std::filesystem::exists(files[5]));
}

TEST_F(Zb2D_Viewer, AnUntitledFrameWithItemsPromptsAndTheUsersFileIsNeverDeleted)
{
    // The user's own files: one without an extension, one ending in ".tmp", one holding ".vz$".
    for (const char* name : {"plain", "mine.tmp", "keep.vz$.Vn2D"}) {
        const std::string fn = folder + name;
        std::filesystem::copy_file(Fixture("src.Vn2D"), fn, std::filesystem::copy_options::overwrite_existing);
        TZb2DFrame& f = Open(fn);
        EXPECT_TRUE(std::filesystem::exists(fn)) << name;
        TScriptedDialogs dialogs;
        const bool untitled = std::string(name) != "keep.vz$.Vn2D";
        if (untitled) dialogs.Expect(TDialogKind::dkMessage, "untitled Zembra2D file", mrNo);
        EXPECT_TRUE(f.window()->close()) << name;
        dialogs.Verify();
        QApplication::processEvents();
        EXPECT_TRUE(std::filesystem::exists(fn)) << name;
    }
    // Cancel keeps the window open.
    TZb2DFrame& f = Open(folder + "plain");
    TScriptedDialogs dialogs;
    dialogs.Expect(TDialogKind::dkMessage, "untitled Zembra2D file", mrCancel);
    EXPECT_FALSE(f.window()->close());
    dialogs.Verify();
    EXPECT_FALSE(f.Closing);
}

TEST_F(Zb2D_Viewer, TheLayerReorderTableAndTheSavedOrder)
{
    struct Case {
        std::vector<int> selected;
        int target;
        std::vector<int> order;  // empty: nothing changes
        int insert_at;
    };
    // A, B, C, D = 0..3.
    const Case cases[] = {
        {{1, 2}, 3, {0, 3, 1, 2}, 2},   // B, C dropped on D
        {{1, 2}, 2, {}, -1},            // on C: inside the block
        {{1, 2}, -1, {1, 2, 0, 3}, 0},  // outside the list: to the top
        {{2, 3}, 0, {2, 3, 0, 1}, 0},   // upward lands before the target
        {{0}, 2, {1, 2, 0, 3}, 2},
        {{}, 2, {}, -1},
    };
    for (const Case& c : cases) {
        int at = -2;
        EXPECT_EQ(Layer_Drop_Order(4, c.selected, c.target, at), c.order) << c.target;
        EXPECT_EQ(at, c.insert_at) << c.target;
    }

    Zb2D_Object doc(zbMap);
    doc.Header().Layers[0]->Name = "A";
    for (const char* n : {"B", "C", "D"}) doc.LayerNumber(n);
    TZbObjectFactory::Save_Line(&doc, doc.LayerNumber("D"), Black, 0, 0, 10, 10, true);
    TZb2DFrm* w = Show_2D_Document(doc, 0.5, 0.5, 1, "", true, true);
    ASSERT_NE(w, nullptr);
    TZb2DFrame& f = *w->ZbFrame;
    TLayerViewModel& m = *f.LayerView();
    m.List()->clearSelection();
    m.List()->item(1)->setSelected(true);
    m.List()->item(2)->setSelected(true);
    ASSERT_TRUE(m.Drop_Selected_On(3));
    EXPECT_EQ(m.GetLayerList(), (std::vector<std::string>{"A", "D", "B", "C"}));
    EXPECT_EQ(m.SelectedCount(), 2);
    EXPECT_EQ(m.CurrItem(), 2);
    EXPECT_EQ(m.CurrLayer()->Name, "B");
    EXPECT_FALSE(m.Drop_Selected_On(2));
    ASSERT_TRUE(f.Save_To_File(folder + "layers.Vn2D"));
    TGPrime back;
    ASSERT_TRUE(back.LoadFromFile(folder + "layers.Vn2D"));
    std::vector<std::string> names;
    for (int i = 0; i < back.Header().Layers.Count(); ++i) names.push_back(back.Header().Layers[i]->Name);
    EXPECT_EQ(names, (std::vector<std::string>{"A", "D", "B", "C"}));

    // A comma ends a name in the list.
    m.SetListItemForLayerID(back.Header().Layers[1]->ID, "D,extra");
    EXPECT_EQ(m.GetLayerList()[1], "D");
}

TEST_F(Zb2D_Viewer, ItemsCopiedInOneViewerPasteIntoAnotherAndTheWindowListNamesTheOthers)
{
    TZb2DFrame& a = Open(Fixture("a.Vn2D"));
    TZb2DFrame& b = Open(Fixture("b.Vn2D"));
    a.Select_Item(a.VnzList->Items(0), false);
    a.FrmEdit(ecCopy);
    b.FrmEdit(ecPaste);
    EXPECT_EQ(b.VnzList->Count(), 3);
    EXPECT_TRUE(b.Modified());
    b.Pop_Undo(true);
    EXPECT_EQ(b.VnzList->Count(), 2);

    Open(Fixture("c.Vn2D"));
    auto* wa = static_cast<TZb2DFrm*>(a.window());
    wa->WindowOptionClick();
    QStringList texts;
    for (QAction* act : wa->Window_Menu->actions())
        if (!act->isSeparator()) texts << act->text();
    EXPECT_EQ(texts, (QStringList{"&Tile", "&2. c.Vn2D", "&1. b.Vn2D"}));
    for (QAction* act : wa->Window_Menu->actions())
        if (act->text() == "&Tile") EXPECT_TRUE(act->isEnabled());
}
