// The project-dimensions frame and its dialogs offscreen on a small project: typed values
// checked and written into the observed set (a second frame follows), the problem texts, the
// statistics summary of a 2500-node cube, a GeoTIFF made by gdal_translate imported with the
// extent between pixel centres that gdalinfo gives, a polygon table through the buffer dialog
// (Yes and Cancel), the preview's counts and its guard against spacings at or below 0, and the
// output-dimensions window behind the "Update Project Dimensions" question.

#include "shell/ui/Compiler_Windows.h"
#include "compilers/common/ui/Dimension_Dialogs.h"
#include "compilers/common/ui/Project_Dimensions_Frame.h"

#include "Frames/Frame_Registry.h"
#include "boreholes/Project_Dimensions_Prompt.h"
#include "coords/CoordServicesSetup.h"
#include "database/VnDmF.h"
#include "platform/ui/Pack_Controls.h"
#include "settings/Project_System_Change.h"
#include "settings/Settings.h"
#include "tests/common/Outside_Tools.h"
#include "tests/database/DmfTestEnv.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <regex>

namespace {

// Runs Command through the shell and returns what it wrote to standard output. popen in "r" mode
// captures that stream alone, so callers append 2>&1 when they want error text too. If popen fails
// the result is empty, and the exit status is dropped, so a caller judges success by the text or
// by the file produced.
std::string Shell_Output(const std::string& Command)
{
    std::string out;
    if (FILE* p = popen(Command.c_str(), "r")) {
        char buf[512];
        while (fgets(buf, sizeof buf, p)) out += buf;
        pclose(p);
    }
    return out;
}

// Runs Act on the modal dialog of type T once it is shown.
template <class T>
void When_Shown(std::function<void(T*)> Act, bool* Seen = nullptr)
{
    // Polls instead of waiting, because a modal dialog blocks its caller while its own event loop
    // runs. When_Shown must therefore be called before the code that opens the dialog.
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    // Act is captured by value because When_Shown has returned by the time this runs. Locals that
    // Act itself holds by reference must still be alive when the dialog opens.
    QObject::connect(timer, &QTimer::timeout, timer, [timer, Act, Seen] {
        if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget())) {
            // Stopped before Act, since Act may enter another event loop in which a running timer
            // would fire again.
            timer->stop();
            // deleteLater, because a direct delete here would destroy the timer and this lambda
            // while the lambda is executing.
            timer->deleteLater();
            if (Seen) *Seen = true;
            Act(w);
        }
    });
    timer->start();
}

// Fixture that opens a small project, points the global dmf at it and builds frames on any
// dimension set through Make. The frames sit in a shared host widget but are owned by the vector,
// which decides the order of clean-up.
class Dimensions_Frame : public DmfFixture {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        Set_Units(Linear_Meters, XY_UTM_Meters, XY_UTM_Meters);
        Open();
        // The global is swapped for the fixture's own database and put back in TearDown.
        old_dmf = dmf;
        dmf = dm.get();
        Register_Compiler_Frames();
        host = std::make_unique<QWidget>();
        host->resize(900, 400);
    }
    void TearDown() override
    {
        // The frames go before host, which is their Qt parent. The other way round, host would
        // delete its children and the unique_ptrs would then delete them a second time.
        frames.clear();
        host.reset();
        dmf = old_dmf;
        DmfFixture::TearDown();
    }
    // Builds a frame on Dims and hands back a plain pointer; ownership stays with the frames
    // vector. Calling it twice with one set gives two frames that observe the same values.
    TProject_Dimensions_Frame* Make(TDimSet* Dims)
    {
        auto* f = new TProject_Dimensions_Frame(host.get());
        frames.emplace_back(f);
        f->Initialize(host.get(), F_Project_Dimensions, 0, nullptr, "", &lines);
        f->SetDims(Dims);
        f->Process();
        host->show();
        return f;
    }
    // Writes the three values straight into the axis and lets SetNodes derive the count: 0 to 100
    // by 10 gives 11 nodes. It does not notify observers, so a test that already has a frame calls
    // Notify_Dims_Changed afterwards.
    static void Set_Axis(TDim& d, double Min, double Max, double Spacing)
    {
        d.Min = Min;
        d.Max = Max;
        d.Spacing = Spacing;
        d.SetNodes();
    }
    // Reads an edit box or a label. The widget must be one of the two, since the second cast is
    // used without a null check.
    static std::string Text(QWidget* w)
    {
        if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text().toStdString();
        return qobject_cast<QLabel*>(w)->text().toStdString();
    }

    Tdmf* old_dmf = nullptr;
    // Outlive the frames that observe them.
    TDimSet dims, second_dims;
    // Declared before frames, so that even plain member destruction, which runs in reverse order,
    // removes the frames first.
    std::unique_ptr<QWidget> host;
    std::vector<std::unique_ptr<TProject_Dimensions_Frame>> frames;
    TScript_List lines;
};

TEST_F(Dimensions_Frame, RegisteredForItsFrameType)
{
    const TFrame_Class* c = Frame_Class_Of(F_Project_Dimensions);
    ASSERT_NE(c, nullptr);
    // The class's Make returns a frame the caller owns; the unique_ptr deletes it at the end of
    // the test, before TearDown deletes its parent host.
    std::unique_ptr<TBase_Frame> f(c->Make(host.get()));
    EXPECT_NE(dynamic_cast<TProject_Dimensions_Frame*>(f.get()), nullptr);
}

TEST_F(Dimensions_Frame, TypedValuesAreCheckedWrittenBackAndFollowedByOtherFrames)
{
    Set_Axis(dims.X, 0, 100, 10);
    Set_Axis(dims.Y, 0, 100, 10);
    Set_Axis(dims.Z, 0, 10, 1);
    auto* f = Make(&dims);
    // A second frame on the same set, never typed into, shows whether changes travel through the
    // set.
    auto* other = Make(&dims);
    EXPECT_TRUE(f->Good_Dimensions);
    EXPECT_FALSE(f->Status_Label->isVisibleTo(f));
    EXPECT_EQ(Text(f->X_Nodes), "11");
    // The doubled ampersand is Qt's escape for a literal one in a title. The aspect is the X-Y
    // diagonal over the Z range: sqrt(100² + 100²) = 141.42, divided by 10, is 14.14.
    EXPECT_EQ(f->Master_Group->title().toStdString(), "Grid && Block Model Dimensions (Aspect = 14.14)");

    // Each case types into one axis and names the node box to check through a pointer to member.
    // Examples of the counts: 89.97 / 0.03 + 1 = 3000 for Y, and 0 / 1 + 1 = 1 for the flat Z.
    const struct {
        const char* what;
        std::function<void(TProject_Dimensions_Frame*)> type;
        std::vector<std::string> errors;
        const char* nodes_shown;  // of the axis concerned
        TESBIntEdit* TProject_Dimensions_Frame::*nodes;
    } cases[] = {
        {"X spacing 0", [](auto* g) { g->X_Spacing->setText("0"); }, {"X Spacing <= 0", "X Nodes < 2"}, "1",
         &TProject_Dimensions_Frame::X_Nodes},
        {"X from 100 to 0", [](auto* g) { g->X_Min->setText("100"); g->X_Max->setText("0"); },
         {"X Max <= X Min", "X Nodes < 2"}, "0", &TProject_Dimensions_Frame::X_Nodes},
        {"3000 Y nodes", [](auto* g) { g->Y_Spacing->setText("0.03"); g->Y_Max->setText("89.97"); }, {"Y Nodes > 2500"},
         "3000", &TProject_Dimensions_Frame::Y_Nodes},
        {"flat Z", [](auto* g) { g->Z_Max->setText("0"); }, {"Z Max <= Z Min", "Z Nodes < 2", "Z Range Equals Zero"}, "1",
         &TProject_Dimensions_Frame::Z_Nodes},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The typed values of the previous case are still in the shared set, so every axis is
        // reset and the frames are told. Without this the errors of one case would leak into the
        // next.
        Set_Axis(dims.X, 0, 100, 10);
        Set_Axis(dims.Y, 0, 100, 10);
        Set_Axis(dims.Z, 0, 10, 1);
        dims.Notify_Dims_Changed();
        ASSERT_TRUE(f->Good_Dimensions);
        // No event loop runs between typing and checking, so the frame has to validate
        // synchronously on the text change.
        c.type(f);
        EXPECT_FALSE(f->Good_Dimensions);
        // Compares whole vectors, so the order of the problems counts as well as their wording.
        EXPECT_EQ(f->Error_List, c.errors);
        EXPECT_EQ(Text(f->*c.nodes), c.nodes_shown);
        // Each problem ends in a full stop and two spaces, the last one included. For spacing 0
        // the label reads "Error: X Spacing <= 0.  X Nodes < 2.  ".
        std::string status = "Error: ";
        for (const std::string& e : c.errors) status += e + ".  ";
        EXPECT_TRUE(f->Status_Label->isVisibleTo(f));
        EXPECT_EQ(Text(f->Status_Label), status);
        // The set took the typed values and the other frame shows them.
        EXPECT_EQ(Text(other->X_Min), Text(f->X_Min));
        EXPECT_EQ(Text(other->Status_Label), status);
    }
    // The last case left Z running from 0 to 0, so there is no Z range to divide by and the title
    // shows n/a.
    EXPECT_DOUBLE_EQ(dims.Z.Max, 0);
    EXPECT_EQ(f->Master_Group->title().toStdString(), "Grid && Block Model Dimensions (Aspect = n/a)");

    // A frame that is gone no longer hears the set.
    frames.pop_back();
    // Would reach a destroyed frame if the destructor had not left the observer list. The one
    // observer still counted is f.
    dims.Notify_Dims_Changed();
    EXPECT_EQ(dims.Observer_Count(), 1);
}

TEST_F(Dimensions_Frame, InvalidValuesBlockThePreviewWithTheProblemList)
{
    Set_Axis(dims.X, 0, 100, 0);
    auto* f = Make(&dims);
    // The expected question and its answer are queued before the call that asks it; Verify
    // afterwards checks that it was asked.
    dialogs.Expect(TDialogKind::dkTask, "Output dimensions are invalid:", mrOk);
    f->Preview();
    dialogs.Verify();
    // Stops here if the list is not exactly one long, because the next line takes a reference to
    // its first entry.
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    const std::string& text = dialogs.Asked()[0].Text;
    EXPECT_NE(text.find("X Spacing"), std::string::npos) << text;
    EXPECT_NE(text.find("X Nodes"), std::string::npos) << text;
    EXPECT_NE(text.find("Unable to proceed until problem(s) are resolved."), std::string::npos) << text;
}

TEST_F(Dimensions_Frame, ExportAndImportThroughTheFileChoosers)
{
    // Spacing 0 makes the set invalid, so the first export has to end in the problem dialog rather
    // than a file chooser.
    Set_Axis(dims.X, 0, 100, 0);
    auto* f = Make(&dims);
    // Invalid dimensions are not exported.
    dialogs.Expect(TDialogKind::dkTask, "Output dimensions are invalid:", mrOk);
    f->Export_Dimensions();
    dialogs.Verify();
    Set_Axis(dims.X, 1.5, 101.5, 2.5);
    // The axis was rewritten behind the frame's back; the notification lets it see the now valid
    // values before the second export.
    dims.Notify_Dims_Changed();
    const std::string file = tmp.dir() + "box.vnDim";
    TDialogAnswer save;
    save.ModalResult = mrOk;
    save.Value = file;
    dialogs.Expect(TDialogKind::dkSaveFile, "", save);
    f->Export_Dimensions();
    dialogs.Verify();
    EXPECT_EQ(dialogs.Asked().back().Filter, "Vantrel Dimensions (*.vnDim)|*.vnDim|All Files (*.*)|*.*");
    // The file opens with X Min, X Max and X Spacing, one per line with CRLF endings: 5 + 7 + 5 =
    // 17 bytes.
    EXPECT_EQ(Read_Bytes(file).substr(0, 17), "1.5\r\n101.5\r\n2.5\r\n");

    // Importing into a separate set proves that the values come from the file and not from the set
    // that was exported.
    TDimSet& other = second_dims;
    auto* g = Make(&other);
    dialogs.Expect(TDialogKind::dkOpenFile, "", save);
    g->Import_Dimensions();
    dialogs.Verify();
    EXPECT_DOUBLE_EQ(other.X.Max, 101.5);
    // 100 / 2.5 + 1 = 41 nodes.
    EXPECT_EQ(other.X.Nodes, 41);
    EXPECT_EQ(Text(g->X_Nodes), "41");
}

TEST_F(Dimensions_Frame, AChangeOfCoordinatesAsksWhichScanToRun)
{
    // The hooks are shared by the whole process, so they are copied before installation. The local
    // struct puts them back from its destructor, which also runs when an ASSERT leaves the test
    // early.
    const TProject_System_Hooks before = Project_System_Hooks();
    Install_Dimension_Windows();
    struct TRestore {
        TProject_System_Hooks hooks;
        ~TRestore()
        {
            Set_Project_System_Hooks(hooks);
            Set_Output_Dimensions_Window(nullptr);
        }
    } restore{before};
    ASSERT_TRUE(Project_System_Hooks().Scan_Project_Dimensions);
    // Answering with Cancel keeps the test to the question itself: its caption, text and buttons.
    dialogs.Expect(TDialogKind::dkTask, "Scan the Data for this change of coordinates?", mrCancel);
    Project_System_Hooks().Scan_Project_Dimensions();
    dialogs.Verify();
    const TDialogQuestion& q = dialogs.Asked().back();
    EXPECT_EQ(q.Caption, "Scan Data?");
    ASSERT_EQ(q.CustomButtons.size(), 2u);
    EXPECT_EQ(q.CustomButtons[0].Caption, "Scan Boreholes");
    EXPECT_EQ(q.CustomButtons[1].ModalResult, 201);
}

TEST_F(Dimensions_Frame, StatisticsOfA2500NodeCube)
{
    // 0 to 2499 by 1 is 2500 nodes, the largest count still accepted, since the error begins above
    // 2500.
    Set_Axis(dims.X, 0, 2499, 1);
    Set_Axis(dims.Y, 0, 2499, 1);
    Set_Axis(dims.Z, 0, 2499, 1);
    auto* f = Make(&dims);
    EXPECT_TRUE(f->Good_Dimensions);
    // This local hides the fixture's member of the same name.
    const std::vector<std::string> lines = f->Stats_Lines();
    ASSERT_EQ(lines.size(), 31u);
    EXPECT_EQ(lines[0], "Output Dimensions Summary");
    EXPECT_EQ(lines[1], "  Full Project");
    // One layer is 2500 × 2500 = 6,250,000 nodes and the cube 2500³ = 15,625,000,000. The latter
    // does not fit in 32 bits, so the count needs a wider type.
    EXPECT_EQ(lines[21], "   Nodes ............. 6,250,000");
    EXPECT_EQ(lines[27], "   Nodes ............. 15,625,000,000");
    EXPECT_EQ(lines[30], "");
}

TEST_F(Dimensions_Frame, AGdalGeoTiffGivesTheExtentBetweenPixelCentres)
{
    REQUIRE_TOOL("gdal_translate", "gdal-bin");
    REQUIRE_TOOL("gdalinfo", "gdal-bin");
    Register_Coordinate_Services({tmp.dir() + "share/", VN_TABLES_DIR});
    // Undoes the registration on every way out of the test, failed assertions included.
    struct TUnregister {
        ~TUnregister() { Unregister_Coordinate_Services(); }
    } unregister;
    // All unit fields are read, two are changed and the set is written back, so the others keep
    // their values.
    TProjectUnitFields units = proj->Unit_Fields();
    units.UTMZone = 13;
    units.UTMDatum = 22;
    proj->Set_Unit_Fields(units);
    // Gives Z 11 nodes, a count the import is later expected to keep.
    Set_Axis(dims.Z, -5, 5, 1);
    auto* f = Make(&dims);
    // The test has not created picture.png, so this answer cannot depend on the contents of a
    // picture.
    EXPECT_EQ(f->Use_GeoTiff(tmp.dir() + "picture.png"), "This is not a TIFF file. ");

    QImage image(40, 30, QImage::Format_Grayscale8);
    // A diagonal gradient from 10 to 10 + 39 + 29 = 78, so the lowest and highest values differ
    // and the Z range is not flat.
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) image.setPixel(x, y, qRgb(10 + x + y, 10 + x + y, 10 + x + y));
    ASSERT_TRUE(image.save(QString::fromStdString(tmp.dir() + "plain.png")));
    // Converted without any position, this is a valid TIFF that must still be refused, with a
    // different message from the one above.
    Shell_Output("gdal_translate -q -of GTiff " + tmp.dir() + "plain.png " + tmp.dir() + "plain.tif 2>&1");
    EXPECT_EQ(f->Use_GeoTiff(tmp.dir() + "plain.tif"), "This is not a GeoTIFF file. ");

    // The upper-case extension checks that the file type test ignores case.
    const std::string geo = tmp.dir() + "geo.TIF";
    // The corners span 4000 by 3000 metres over 40 by 30 pixels, so a pixel is 100 metres on each
    // side.
    Shell_Output("gdal_translate -q -of GTiff -ot Float32 -a_srs EPSG:32613 -a_ullr 500000 4400000 504000 4397000 " +
                 tmp.dir() + "plain.png " + geo + " 2>&1");
    ASSERT_TRUE(std::ifstream(geo).good());
    // The -mm option makes gdalinfo compute the real minimum and maximum from the pixels, which
    // the Z check needs. The text stays in a named variable because the match results point into
    // it.
    const std::string info = Shell_Output("gdalinfo -mm " + geo + " 2>&1");
    std::smatch m;
    const std::string number = "(-?[0-9.]+)";
    ASSERT_TRUE(std::regex_search(info, m, std::regex("Origin = \\(" + number + "," + number + "\\)"))) << info;
    // Both numbers are converted before the next search overwrites m.
    const double ox = std::stod(m[1]), oy = std::stod(m[2]);
    ASSERT_TRUE(std::regex_search(info, m, std::regex("Pixel Size = \\(" + number + "," + number + "\\)"))) << info;
    const double px = std::stod(m[1]), py = std::stod(m[2]);
    ASSERT_TRUE(std::regex_search(info, m, std::regex("Size is ([0-9]+), ([0-9]+)"))) << info;
    const int cols = std::stoi(m[1]), rows = std::stoi(m[2]);
    ASSERT_TRUE(std::regex_search(info, m, std::regex("Computed Min/Max=" + number + "," + number))) << info;
    const double zmin = std::stod(m[1]), zmax = std::stod(m[2]);

    EXPECT_EQ(f->Use_GeoTiff(geo), "");
    // The extent runs between pixel centres, half a pixel inside the corners: X from 500000 + 50 =
    // 500050 to 500000 + 39.5 × 100 = 503950.
    EXPECT_NEAR(dims.X.Min, ox + px / 2, 0.01);
    EXPECT_NEAR(dims.X.Max, ox + (cols - 0.5) * px, 0.01);
    // py is negative because rows run from north to south. The first row therefore gives Y Max,
    // 4400000 - 50 = 4399950, and the last gives Y Min, 4397050.
    EXPECT_NEAR(dims.Y.Max, oy + py / 2, 0.01);
    EXPECT_NEAR(dims.Y.Min, oy + (rows - 0.5) * py, 0.01);
    EXPECT_EQ(dims.X.Nodes, 20);
    // 20 nodes leave 19 gaps, so the spacing is 3900 / 19, about 205.26.
    EXPECT_NEAR(dims.X.Spacing, (dims.X.Max - dims.X.Min) / 19, 0.01);
    EXPECT_DOUBLE_EQ(dims.Z.Min, zmin);
    EXPECT_DOUBLE_EQ(dims.Z.Max, zmax);
    // The count set up before the import survives while the range changes, so it is the spacing
    // that has to adapt.
    EXPECT_EQ(dims.Z.Nodes, 11);
    // The frame was told.
    EXPECT_DOUBLE_EQ(f->X_Min->AsFloat(), dims.X.Min);
}

TEST_F(Dimensions_Frame, APolygonTableGoesThroughTheBufferDialog)
{
    Sql("INSERT INTO ProjectTables (TableName, TableType) VALUES ('Lease', 'Polygon')");
    const int id = Scalar("SELECT ProjectTablesId FROM ProjectTables WHERE TableName = 'Lease'").AsInteger();
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{120, 340}, {480, 300}, {300, 910}})
        Sql("INSERT INTO tPolygon (ProjectTablesId, X, Y) VALUES (" + std::to_string(id) + ", " + std::to_string(x) + ", " +
            std::to_string(y) + ")");
    // Both options start switched off, so a later true can have come from the dialog alone.
    Write_Opt_Bool(nullptr, "SYS", "CLEAN_DATA", false);
    Write_Opt_Bool(nullptr, "SYS", "EXPAND_PERIMETER", false);
    // The frame works on the project's own set here, so an accepted polygon changes the project
    // directly.
    auto* f = Make(proj.get());
    const double before = proj->X.Min;

    // Cancel: nothing changes, the options neither.
    bool seen = false;
    // Armed first, because Use_Polygon does not return until the dialog has been closed. The box
    // is ticked before cancelling to show that a cancelled tick is not stored.
    When_Shown<TdlgDimBuffer>([](TdlgDimBuffer* d) {
        d->Expand_Perimeter->setChecked(true);
        d->btnNo->click();
    }, &seen);
    EXPECT_FALSE(f->Use_Polygon("Lease"));
    EXPECT_TRUE(seen);
    EXPECT_DOUBLE_EQ(proj->X.Min, before);
    EXPECT_FALSE(Read_Opt_Bool("SYS", "EXPAND_PERIMETER", false));

    // Yes with an expanded perimeter: the box of the rows, 10 wider on each side, in the subsite.
    When_Shown<TdlgDimBuffer>([](TdlgDimBuffer* d) {
        d->Expand_Perimeter->setChecked(true);
        d->Expansion_Distance->setText("10");
        d->btnYes->click();
    });
    EXPECT_TRUE(f->Use_Polygon("Lease"));
    EXPECT_TRUE(Read_Opt_Bool("SYS", "EXPAND_PERIMETER", false));
    EXPECT_DOUBLE_EQ(Read_Opt_Float("SYS", "EXPANSION_DISTANCE", 0), 10);
    // The rows span X 120 to 480 and Y 300 to 910. Ten more on each side gives 110 to 490 and 290
    // to 920.
    EXPECT_DOUBLE_EQ(proj->X.Min, 110);
    EXPECT_DOUBLE_EQ(proj->X.Max, 490);
    EXPECT_DOUBLE_EQ(proj->Y.Min, 290);
    EXPECT_DOUBLE_EQ(proj->Y.Max, 920);
    // Read back from the database, which shows that the new box was stored and not just changed in
    // memory.
    EXPECT_DOUBLE_EQ(Scalar("SELECT XMin FROM ProjectDesc WHERE ProjName = 'Full Project'").AsFloat(), 110);
    EXPECT_EQ(Text(f->X_Min), "110");

    // A table without rows asks nothing and changes nothing.
    EXPECT_FALSE(f->Use_Polygon("Empty"));
    EXPECT_DOUBLE_EQ(proj->X.Min, 110);
    EXPECT_DOUBLE_EQ(proj->X.Max, 490);
}

TEST_F(Dimensions_Frame, PreviewCountsAndItsGridGuard)
{
    Set_Axis(proj->X, 0, 2499, 1);
    Set_Axis(proj->Y, 0, 2499, 1);
    Set_Axis(proj->Z, 0, 2499, 1);
    TProjectPreviewForm form(nullptr);
    EXPECT_EQ(form.windowTitle().toStdString(), "Project Dimension/Resolution Preview");
    EXPECT_EQ(form.TotalNodes->text().toStdString(), "15,625,000,000");
    // Eight bytes per node, the size of a double: 15,625,000,000 × 8.
    EXPECT_EQ(form.RequiredMemory->text().toStdString(), "125,000,000,000 bytes");
    EXPECT_EQ(form.NodesPerLayer->text().toStdString(), "6,250,000");

    // Spacings at or below 0, or too fine for a screen, draw no grid lines: the loop would not end.
    const struct {
        double min, max, spacing;
        std::size_t lines;
    } grids[] = {{0, 10, 5, 3}, {0, 10, 3, 4}, {0, 0, 1, 1}, {0, 10, 0, 0}, {0, 10, -1, 0}, {0, 1e9, 1e-9, 0}};
    for (const auto& g : grids)
        EXPECT_EQ(Preview_Grid_Values(g.min, g.max, g.spacing).size(), g.lines) << g.spacing;

    // A project with such spacings still paints, and a flat X range too.
    Set_Axis(proj->X, 5, 5, -1);
    Set_Axis(proj->Y, 0, 100, 1e-12);
    QImage image(200, 150, QImage::Format_RGB32);
    form.Pic1Paint(image);
    // A flat X range must not lead to a zero or undefined scale, since the drawing depends on it.
    EXPECT_GT(form.View.Scale, 0);

    // Full exaggeration flattens the box: top and bottom coincide.
    TPreview_View view;
    view.Exag = 10;
    // X was left flat by the painting check above, so it gets a real range again. Z still spans 0
    // to 2499, so the points coincide because of the exaggeration and not because the box has no
    // height.
    Set_Axis(proj->X, 0, 100, 10);
    double x1, y1, x2, y2;
    Fit_View(*proj, view, 200, 150);
    Project_Point(*proj, view, 10, 20, proj->Z.Min, x1, y1);
    Project_Point(*proj, view, 10, 20, proj->Z.Max, x2, y2);
    EXPECT_DOUBLE_EQ(x1, x2);
    EXPECT_DOUBLE_EQ(y1, y2);
}

TEST_F(Dimensions_Frame, AYesToTheUpdateQuestionOpensTheOutputDimensionsWindow)
{
    Install_Dimension_Windows();
    struct TRestore {
        ~TRestore() { Set_Output_Dimensions_Window(nullptr); }
    } restore;
    bool seen = false;
    // Copied out of the window while it is open, as the checks run after it has closed.
    std::string caption, group;
    When_Shown<TOutput_Info_Form>([&](TOutput_Info_Form* w) {
        caption = w->windowTitle().toStdString();
        group = w->gbDimensions->title().toStdString();
        // EXPECT rather than ASSERT: a failing ASSERT would leave the lambda before the OK click,
        // and the modal window would stay open.
        EXPECT_EQ(w->Project_Dimensions_Frame->Dims(), proj.get());
        w->OK_Button->click();
    }, &seen);
    dialogs.Expect(TDialogKind::dkMessage, "Do you want to update the project dimensions based on this new data?", mrYes);
    // Asks the question and, on Yes, runs the window. It returns once the handler above has
    // clicked OK, so the locals captured by reference are still alive.
    Ask_Update_Project_Dimensions(false);
    dialogs.Verify();
    EXPECT_TRUE(seen);
    EXPECT_EQ(caption, "Output Dimensions");
    EXPECT_EQ(group, "Project Dimensions (Full Project)");
    // The window's frame left the project's observers.
    EXPECT_EQ(proj->Observer_Count(), 0);
}

TEST_F(Dimensions_Frame, TheBlockPictureShowsOnlyWhenShipped)
{
    // The fixture's tables folder ships no pictures: the frame shows none.
    Set_Axis(dims.X, 0, 100, 10);
    Set_Axis(dims.Y, 0, 100, 10);
    Set_Axis(dims.Z, 0, 10, 1);
    EXPECT_TRUE(Make(&dims)->Block_Image->pixmap().isNull());
    // The folder is changed before a second frame is made, and the picture is expected on that new
    // frame.
    dna->Set_Tables_Folder(std::string(VN_TABLES_DIR) + "/");
    const QPixmap shown = Make(&dims)->Block_Image->pixmap();
    EXPECT_EQ(shown.size(), QSize(212, 160));
}

}  // namespace
