// The finishing steps of diagrams and scenes: saving with numbered names, viewers and the
// hand-over of unsaved documents, exports and their sizing, failures that make Finish_Output
// answer false (services not built, a failed save, a missing export, degenerate extents) and
// the old file kept by a failed write.

#include "commands/Master_Outputs.h"

#include "core/Atomic_Output.h"
#include "core/Private_Temp_Folder.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Settings.h"
#include "tests/commands/Output_Test_Env.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>

namespace {

const LType Black{psSolid, 1, 0, 0};

// Fixture for the 2D tests. A test installs the services it needs, writes settings under the
// command's section, builds a small map with Make_Map and calls Finish_Output, then looks at the
// result, the log, the files in the project folder and the stub viewer. A service that is left out
// is part of the test, because Finish_Output logs it as not built and answers false.
class Master_Outputs : public Output_Env {
protected:
    static constexpr int Map_Command = 93;  // BHMAP, which allows HyperMaps
    // Prepares output kind 5 and draws one line from (0, 0) to (1000, height), so the line alone
    // gives the diagram its extents. The default is twice as wide as high, which the picture size
    // checks rely on. Command is set before Prepare_Output. The ASSERT leaves this helper but not
    // the calling test.
    void Make_Map(TMaster_Outputs& m, double height = 500)
    {
        m.Command = Map_Command;
        m.Output_Title = "Borehole Map";
        m.Prepare_Output(5);
        ASSERT_NE(m.Zb2D, nullptr);
        TZbObjectFactory::Save_Line(m.Zb2D.get(), 0, Black, 0, 0, 1000, height, true);
    }
    void Install_Map_Extras()
    {
        // The callback holds a pointer to the fixture, so it must not be called after the test has
        // ended. It adds nothing to the diagram, which keeps the item count at the one line drawn
        // by Make_Map.
        Output_Services().Embellish_Map = [this](Zb2D_Object&, int, TSuperGrid*, int, int) {
            ++embellished;
            return true;
        };
    }
    // Saving on, with automatic names or a chosen file.
    void Save_2D(bool automatic, const std::string& file = "")
    {
        Write_Opt_Bool(nullptr, "BHMAP", "OUTPUT_2D_SAVE", true);
        Write_Opt_Bool(nullptr, "BHMAP", "OUTPUT_2D_AUTOMATIC", automatic);
        // An empty name leaves the stored file setting untouched instead of clearing it.
        if (!file.empty()) Write_Opt_String(nullptr, "BHMAP", "OUTPUT_2D_FILE", file);
    }
    void Export_Png(const std::string& file)
    {
        // Both the general export switch and the switch of the format are set. The name is written
        // even when it is empty, which one test uses to ask for an export without a target.
        Write_Opt_Bool(nullptr, "BHMAP", "OUTPUT_2D_EXPORT", true);
        Write_Opt_Bool(nullptr, "BHMAP", "OUTPUT_2D_EXPORT_PNG", true);
        Write_Opt_String(nullptr, "BHMAP", "OUTPUT_2D_PNG_FILE_NAME", file);
    }
    void SetUp() override
    {
        // This override hides the base version, so the set-up of Output_Env has to be called by
        // hand.
        Output_Env::SetUp();
        // Shown only where a test asks for it.
        for (const char* section : {"BHMAP", "BHMAP_LOCMAP", "PLOT2DANNOTATION", "NONSTANDARD2D"})
            Write_Opt_Bool(nullptr, section, "OUTPUT_2D_DISPLAY", false);
    }
    int embellished = 0;
};

TEST_F(Master_Outputs, SizingRulesAsOneTable)
{
    // w and h are the extents, ve stretches the height, and pixels is the wanted picture width.
    // The expected height is pixels * h * ve / w, so 1000 x 500 with ve 2 at 4800 pixels gives
    // 4800.
    struct Pdf_Case {
        double w, h, ve;
        int pixels, height;  // height 0: refused
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // 10000 x 10000 is exactly 100 million pixels and passes, while 10001 squared is over. Widths
    // start at 256. A height of 4.8 is rounded to 5 and one of 0.048 is raised to 1. At 4800
    // pixels, extents of 1000 x 5000 would need 24000 pixels of height and are refused. Zero or
    // NaN extents and a zero ve are refused too.
    const Pdf_Case pdf[] = {
        {1000, 1000, 1, 10000, 10000}, {1000, 1000, 1, 10001, 0}, {1000, 1000, 1, 255, 0},
        {1000, 1000, 1, 256, 256},     {1000, 500, 2, 4800, 4800}, {1000, 1, 1, 4800, 5},
        {1000, 0.01, 1, 4800, 1},      {1000, 5000, 1, 4800, 0},   {0, 1000, 1, 4800, 0},
        {nan, 1000, 1, 4800, 0},       {1000, 1000, 0, 4800, 0},   {1000, 1000, 1, 20001, 0},
    };
    for (const Pdf_Case& c : pdf) {
        // Starting from -1 shows that a refusal sets the height to 0 and does not just leave the
        // variable alone.
        int h = -1;
        EXPECT_EQ(PDF_Export_Size_Valid(c.w, c.h, c.ve, c.pixels, h), c.height != 0)
            << c.w << " x " << c.h << " at " << c.pixels;
        EXPECT_EQ(h, c.height);
    }
    TMaster_Outputs m;
    // The coordinates are cut to whole numbers here and in the expected text below, so both sides
    // build the same key.
    Output_Services().Point_Link_Key = [](double x, double y) {
        return "VN_X" + std::to_string(static_cast<int>(x)) + "_Y" + std::to_string(static_cast<int>(y));
    };
    struct Target_Case {
        Rectangle_Type extents;
        double x, y, left, top;
    };
    // Positions are percentages of a picture with 5 % added on every side, and the top is measured
    // down from the largest y. For x = 0 the width is 1100 and the left margin 50, so the result
    // is 50 / 1100, or 4.55 %. The point (1050, -25) lies on the outer corner and gives 100 and
    // 100. An axis without extent answers 50, which avoids a division by zero.
    const Target_Case targets[] = {
        {New_Rectangle(0, 0, 1000, 500), 500, 250, 50, 50},
        {New_Rectangle(0, 0, 1000, 500), 0, 500, 50.0 / 11, 25.0 / 5.5},
        {New_Rectangle(0, 0, 1000, 500), 1050, -25, 100, 100},
        {New_Rectangle(100, 100, 100, 500), 100, 300, 50, 50},  // no width
        {New_Rectangle(0, 7, 1000, 7), 250, 7, 250.0 * 100 / 1100 + 50.0 / 11, 50},
    };
    for (const Target_Case& c : targets) {
        m.Extents = c.extents;
        const THyperMapTarget t = m.Make_HyperMap_Target("BH-1", c.x, c.y);
        EXPECT_EQ(t.Title, "BH-1");
        EXPECT_EQ(t.Destination, "VN_X" + std::to_string(static_cast<int>(c.x)) + "_Y" +
                                     std::to_string(static_cast<int>(c.y)));
        EXPECT_NEAR(t.LeftPercent, c.left, 1e-9) << c.x;
        EXPECT_NEAR(t.TopPercent, c.top, 1e-9) << c.y;
    }
}

// A service that is not installed makes the result false but does not stop the other steps: the
// file is still saved, the picture still exported and the diagram still released. The second half
// installs the services and repeats the run with a fresh object.
TEST_F(Master_Outputs, WithoutViewersAFinishedMapIsSavedAndExportedButFails)
{
    TMaster_Outputs m;
    Make_Map(m);
    Save_2D(true);
    Write_Opt_Bool(nullptr, "BHMAP", "OUTPUT_2D_DISPLAY", true);
    Export_Png(project_folder + "map.png");
    EXPECT_FALSE(m.Finish_Output(5));
    // Counting the lines, rather than looking for one, also catches a message that is logged
    // twice.
    EXPECT_EQ(Count_Lines("Error: Adding the map extras is not built yet."), 1);
    EXPECT_EQ(Count_Lines("Error: The 2D viewer is not built yet."), 1);
    EXPECT_EQ(m.Zb2D, nullptr);
    EXPECT_TRUE(std::filesystem::exists(project_folder + "BHMAP_1.Vn2D"));
    const QImage png(QString::fromStdString(project_folder + "map.png"));
    // 2400 to 4800 pixels for the extents, and 5 % of that on every side.
    EXPECT_GE(png.width(), 2640);
    EXPECT_LE(png.width(), 5280);
    // Equal percentages on all sides keep the 2 to 1 shape of the 1000 x 500 extents. The
    // tolerance of 2 pixels allows for rounding.
    EXPECT_NEAR(png.height(), png.width() / 2.0, 2);

    // With the services installed the same map succeeds and its file is shown.
    Install_Map_Extras();
    Install_2D_Viewer();
    TMaster_Outputs again;
    Make_Map(again);
    // Clears the messages of the failed first run, so that a failure printed below lists those of
    // the second run alone.
    log.Lines.clear();
    EXPECT_TRUE(again.Finish_Output(5)) << ::testing::PrintToString(log.Lines);
    EXPECT_EQ(embellished, 1);
    ASSERT_EQ(viewer2d.Shown.size(), 1u);
    // The first run left BHMAP_1.Vn2D behind, so the next free number is 2.
    EXPECT_EQ(viewer2d.Shown[0].File_Name, project_folder + "BHMAP_2.Vn2D");
    EXPECT_EQ(viewer2d.Shown[0].Title, "Borehole Map");
    EXPECT_TRUE(viewer2d.Shown[0].Floating);  // no page control given
    // A saved diagram reaches the viewer as a file name, so no diagram object is handed over.
    // Compare the failed save below, where the viewer has to hold the object itself.
    EXPECT_TRUE(viewer2d.Held.empty());
}

TEST_F(Master_Outputs, AutomaticNamesTakeTheFirstFreeNumberAndAreWrittenBack)
{
    Install_Map_Extras();
    // The content does not matter. The two files just occupy numbers 1 and 2, and the search has
    // to go on to 3.
    Write_Bytes(project_folder + "BHMAP_1.Vn2D", "x");
    Write_Bytes(project_folder + "BHMAP_2.Vn2D", "x");
    Save_2D(true);
    TMaster_Outputs m;
    Make_Map(m);
    ASSERT_TRUE(m.Finish_Output(5)) << ::testing::PrintToString(log.Lines);
    EXPECT_TRUE(std::filesystem::exists(project_folder + "BHMAP_3.Vn2D"));
    // The name is stored without its folder, although the file itself is written to the project
    // folder.
    EXPECT_EQ(Read_Opt_String("BHMAP", "OUTPUT_2D_FILE", ""), "BHMAP_3.Vn2D");
    // A suffix names the section and the stem.
    TMaster_Outputs loc;
    Make_Map(loc);
    // These settings are written after Make_Map and still count, so Finish_Output reads them when
    // it runs. The suffix gives the section BHMAP_LOCMAP, and its numbering starts at 1 because
    // the files named BHMAP_ plus a number belong to another stem.
    Write_Opt_Bool(nullptr, "BHMAP_LOCMAP", "OUTPUT_2D_SAVE", true);
    Write_Opt_Bool(nullptr, "BHMAP_LOCMAP", "OUTPUT_2D_AUTOMATIC", true);
    ASSERT_TRUE(loc.Finish_Output(5, "_LOCMAP"));
    EXPECT_TRUE(std::filesystem::exists(project_folder + "BHMAP_LOCMAP_1.Vn2D"));
}

TEST_F(Master_Outputs, AFailedSaveStillShowsAndExportsTheDiagramFromMemory)
{
    Install_Map_Extras();
    Install_2D_Viewer();
    // The parent folders do not exist, which makes the save fail before any file is written.
    Save_2D(false, tmp.file("no/such/folder/map.Vn2D"));
    Write_Opt_Bool(nullptr, "BHMAP", "OUTPUT_2D_DISPLAY", true);
    Export_Png(project_folder + "memory.png");
    {
        // The inner scope destroys the outputs object before the viewer is examined. If
        // Finish_Output lent the diagram instead of giving it away, the checks on Held further
        // down would read freed memory.
        TMaster_Outputs m;
        Make_Map(m);
        EXPECT_FALSE(m.Finish_Output(5));
        EXPECT_TRUE(Logged("Warning: Unable to save 2D diagram file because the output folder does not exist"))
            << ::testing::PrintToString(log.Lines);
        EXPECT_EQ(m.Zb2D, nullptr);
    }
    EXPECT_TRUE(std::filesystem::exists(project_folder + "memory.png"));
    ASSERT_EQ(viewer2d.Shown.size(), 1u);
    // After a failed save there is no file to name, so the viewer is given this placeholder
    // together with the diagram.
    EXPECT_EQ(viewer2d.Shown[0].File_Name, "untitled");
    // The viewer owns the diagram now; the outputs are gone and it is still whole.
    ASSERT_EQ(viewer2d.Held.size(), 1u);
    EXPECT_EQ(viewer2d.Shown[0].Items, 1);
    EXPECT_EQ(viewer2d.Held[0]->Count(), 1);
    // The line runs to x = 1000. Reading its bounds shows that the item is still usable and not
    // merely counted.
    EXPECT_GT(viewer2d.Held[0]->Items(0)->Bounds().X_Max, 999);
}

// A flat diagram has no height to scale, so the picture is refused, and a requested export that is
// refused makes the whole result false. Link positions treat the same case differently and place
// the point in the middle.
TEST_F(Master_Outputs, DegenerateExtentsAreRefusedAndTheExportFails)
{
    Install_Map_Extras();
    Export_Png(project_folder + "flat.png");
    TMaster_Outputs m;
    Make_Map(m, 0);  // a horizontal line: no height
    EXPECT_FALSE(m.Finish_Output(5));
    EXPECT_TRUE(Logged("Warning: The 2D diagram has no extents to export")) << ::testing::PrintToString(log.Lines);
    EXPECT_FALSE(std::filesystem::exists(project_folder + "flat.png"));
}

TEST_F(Master_Outputs, AnExportNotWrittenFailsTheOutputAndKeepsTheOldFile)
{
    Install_Map_Extras();
    const std::string png = project_folder + "kept.png";
    Write_Bytes(png, "old");
    Export_Png(png);
    TAtomic_Write_Hooks hooks;
    // The hook stands in for the final rename and answers with an error number, 0 meaning success.
    // The new content has been written by then, so this tests that a failure at the very last step
    // leaves the old file in place.
    hooks.Rename = [](const std::string&, const std::string&) { return EIO; };
    // The call returns the hooks that were active, and they must be put back. Otherwise the
    // failing rename would also hit later writes, including the second half of this test.
    const TAtomic_Write_Hooks before = Set_Atomic_Write_Hooks(hooks);
    TMaster_Outputs m;
    Make_Map(m);
    // The result is kept in a variable so that the hooks are restored before anything is checked.
    const bool ok = m.Finish_Output(5);
    Set_Atomic_Write_Hooks(before);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(Logged("Warning: Unable to export 2D diagram file: " + png)) << ::testing::PrintToString(log.Lines);
    EXPECT_EQ(Read_Bytes(png), "old");

    // An export asked for without a name is missing too.
    Export_Png("");
    // The export switches are still on, so an empty name counts as a requested export that was not
    // delivered, not as an export nobody asked for.
    TMaster_Outputs unnamed;
    Make_Map(unnamed);
    EXPECT_FALSE(unnamed.Finish_Output(5));
}

// A diagram and its picture are replaced together: neither file is renamed before both are
// written in full, so a run stopped while the picture is drawn leaves the older pair.
TEST_F(Master_Outputs, TheDiagramAndItsPictureAreReplacedTogether)
{
    Install_Map_Extras();
    const std::string diagram = project_folder + "pair.Vn2D", png = project_folder + "pair.png";
    Write_Bytes(diagram, "older diagram");
    Write_Bytes(png, "older picture");
    Save_2D(false, diagram);
    Export_Png(png);
    std::vector<std::string> renamed;
    // Both flags start as false, so the test also fails if the rename hook is never called.
    bool older_pair_at_first = false, picture_ready_at_first = false;
    TAtomic_Write_Hooks hooks;
    hooks.Rename = [&](const std::string& from, const std::string& to) {
        // The state on disk is examined at the first rename, when neither target may have changed.
        // The temporary file is recognised by a leading dot, the target name and the ending .tmp.
        // Because that ending says nothing about the format, the picture is loaded as PNG
        // explicitly.
        if (renamed.empty()) {
            older_pair_at_first = Read_Bytes(diagram) == "older diagram" && Read_Bytes(png) == "older picture";
            // The new picture waits complete beside its target.
            for (const auto& e : std::filesystem::directory_iterator(project_folder))
                if (e.path().filename().string().rfind(".pair.png.", 0) == 0 && e.path().extension() == ".tmp")
                    picture_ready_at_first = !QImage(QString::fromStdString(e.path().string()), "PNG").isNull();
        }
        renamed.push_back(to);
        // The real rename is carried out here so that the run can finish. errno is read just after
        // a failure, before another call can change it.
        return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
    };
    const TAtomic_Write_Hooks before = Set_Atomic_Write_Hooks(hooks);
    TMaster_Outputs m;
    Make_Map(m);
    const bool ok = m.Finish_Output(5);
    Set_Atomic_Write_Hooks(before);
    EXPECT_TRUE(ok) << ::testing::PrintToString(log.Lines);
    // The order is part of the check: the diagram is replaced first and its picture second.
    EXPECT_EQ(renamed, (std::vector<std::string>{diagram, png}));
    EXPECT_TRUE(older_pair_at_first);
    EXPECT_TRUE(picture_ready_at_first);
    EXPECT_NE(Read_Bytes(diagram), "older diagram");
    EXPECT_FALSE(QImage(QString::fromStdString(png)).isNull());
    // No temporary file may stay behind after a successful run.
    for (const auto& e : std::filesystem::directory_iterator(project_folder))
        EXPECT_NE(e.path().extension(), ".tmp") << e.path();
}

TEST_F(Master_Outputs, PdfSizeLimitSkipsThePdfAndThePngKeepsTheExportSizes)
{
    Install_Map_Extras();
    Export_Png(project_folder + "after.png");
    Write_Opt_Bool(nullptr, "BHMAP", "OUTPUT_2D_EXPORT_PDF", true);
    Write_Opt_String(nullptr, "BHMAP", "OUTPUT_2D_PDF_FILE_NAME", project_folder + "map.pdf");
    Write_Opt_Bool(nullptr, "BHMAP", "OUTPUT_2D_PDF_CUSTOM_WIDTH", true);
    // The refused width comes first, because a PDF left by the good run would spoil the check that
    // none exists. The map is square, so 10001 pixels means 10001 x 10001, which is over 100
    // million although each side is below 20,000. The custom width applies to the PDF alone, so
    // the PNG has to keep its usual size in both rounds.
    for (int width : {10001, 1200}) {
        SCOPED_TRACE(width);
        Write_Opt_Int(nullptr, "BHMAP", "OUTPUT_2D_PDF_WIDTH_PIXELS", width);
        log.Lines.clear();
        TMaster_Outputs m;
        Make_Map(m, 1000);
        const bool ok = m.Finish_Output(5);
        const QImage after(QString::fromStdString(project_folder + "after.png"));
        EXPECT_GE(after.width(), 2640);
        EXPECT_LE(after.width(), 5280);
        if (width == 10001) {
            EXPECT_FALSE(ok);
            EXPECT_TRUE(Logged("Warning: PDF image size is invalid or exceeds the image limit (20,000 pixels per side, "
                               "100 million pixels). PDF export skipped."));
            EXPECT_FALSE(std::filesystem::exists(project_folder + "map.pdf"));
        } else {
            EXPECT_TRUE(ok) << ::testing::PrintToString(log.Lines);
            // qpdf reads the file independently of the code that wrote it, and exit code 0 means
            // that it found no errors.
            const TProgramResult check = RunProgram("qpdf", {"--check", project_folder + "map.pdf"});
            EXPECT_EQ(check.exitCode, 0) << check.out;
            EXPECT_EQ(RunProgram("qpdf", {"--show-npages", project_folder + "map.pdf"}).out, "1\n");
            // 1200 pixels of drawing and 5 % on every side.
            EXPECT_EQ(RunProgram(VN_PYTHON3, {"-c",
                                             "import re,sys\nd=open(sys.argv[1],'rb').read()\n"
                                             "print(re.search(rb'/Width (\\d+)', d).group(1).decode())",
                                             project_folder + "map.pdf"})
                          .out,
                      "1320\n");
        }
    }
}

TEST_F(Master_Outputs, HyperMapLinksTheShownBoreholesOfTheMapImage)
{
    Install_Map_Extras();
    Write_Opt_Bool(nullptr, "BHMAP", "OUTPUT_2D_HYPERMAP", true);
    Write_Opt_String(nullptr, "BHMAP", "OUTPUT_2D_HYPERMAP_PDF_FILE", project_folder + "logs.pdf");
    Write_Opt_String(nullptr, "BHMAP", "OUTPUT_2D_HYPERMAP_HTML_FILE", project_folder + "page");
    Write_Opt_Bool(nullptr, "BHMAP", "OUTPUT_2D_HYPERMAP_CREATE_ZIP", true);
    {
        // Without the page writer and the borehole list the HyperMap fails.
        TMaster_Outputs m;
        Make_Map(m);
        EXPECT_FALSE(m.Finish_Output(5));
        // The missing PDF is just a warning. The second run below does not create it either and
        // still succeeds, so the failure here comes from the services that are not installed.
        EXPECT_TRUE(Logged("Warning: The HyperMap PDF file was not found: " + project_folder + "logs.pdf"));
        EXPECT_TRUE(Logged("Error: The HyperMap page writer is not built yet."));
    }
    TOutput_Services& s = Output_Services();
    // The list covers each reason for leaving a borehole out. One with the first flag false gets
    // no page number, while "no path" and "hidden" are not linked but still use one. So A is page
    // 1, B is 2, the two unlinked ones take 3 and 4, and C is 5. The numbers have to follow the
    // pages of the PDF, not the order of the links.
    s.Borehole_Locations = [] {
        return std::vector<THyperMap_Borehole>{{"A", true, true, 0, 500, 10},   {"off", false, true, 500, 250, 0},
                                              {"B", true, true, 500, 250, 0},   {"no path", true, false, 1, 1, 0},
                                              {"hidden", true, true, 900, 100, 0}, {"C", true, true, 1000, 0, 0}};
    };
    // The service returns a filter function, which is then asked about each position. This one
    // rejects x = 900, the borehole called "hidden".
    s.Borehole_Map_Display_Filter = [] { return [](double x, double) { return x != 900; }; };
    s.Point_Link_Key = [](double x, double y) { return std::to_string(int(x)) + "/" + std::to_string(int(y)); };
    std::vector<THyperMapTarget> written;
    bool image_there = false;
    std::string image;
    s.Write_HyperMap_HTML = [&](const std::string& html, const std::string& img, const std::string&,
                                const std::string& title, const std::vector<THyperMapTarget>& targets, std::string&) {
        written = targets;
        image = img;
        // The picture has to be opened inside the callback, because it is deleted before
        // Finish_Output returns. The result is kept in a flag for later.
        image_there = !QImage(QString::fromStdString(img)).isNull();
        Write_Bytes(html, "<html>" + title + "</html>");
        return true;
    };
    std::vector<std::string> zipped;
    s.Zip_Listed_Files = [&](const std::string& folder, const std::string& zip, const std::vector<std::string>& files,
                             std::vector<std::string>&) {
        // at(0) throws if the list of files is empty, so an empty list cannot pass unnoticed.
        zipped = {folder, zip, files.at(0)};
        return true;
    };
    TMaster_Outputs m;
    Make_Map(m);
    ASSERT_TRUE(m.Finish_Output(5)) << ::testing::PrintToString(log.Lines);
    EXPECT_TRUE(image_there);
    EXPECT_FALSE(std::filesystem::exists(image));  // the temporary picture is gone
    ASSERT_EQ(written.size(), 3u);
    const std::vector<std::pair<std::string, int>> pages{{"A", 1}, {"B", 2}, {"C", 5}};
    for (std::size_t i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(written[i].Title, pages[i].first);
        EXPECT_EQ(written[i].PageNumber, pages[i].second);
    }
    EXPECT_EQ(written[1].Destination, "500/250");
    // B lies at (500, 250), the middle of the 1000 x 500 map, and the equal margins leave it at 50
    // % both ways.
    EXPECT_NEAR(written[1].LeftPercent, 50, 1e-9);
    EXPECT_NEAR(written[1].TopPercent, 50, 1e-9);
    // The setting was "page" without an ending. The page gets .html and the archive .zip beside
    // it, and the page is listed by its bare name, relative to the folder.
    EXPECT_EQ(zipped, (std::vector<std::string>{project_folder, project_folder + "page.zip", "page.html"}));
    EXPECT_EQ(opened, std::vector<std::string>{project_folder + "page.html"});
}

TEST_F(Master_Outputs, PreviewIsWrittenBesideTheProject)
{
    Install_Map_Extras();
    Save_2D(true);
    Write_Opt_Bool(nullptr, "SYS", "CREATE_PREVIEW", true);
    TMaster_Outputs m;
    Make_Map(m);
    ASSERT_TRUE(m.Finish_Output(5)) << ::testing::PrintToString(log.Lines);
    // The preview keeps the full diagram name, with its ending, and adds .jpg to it.
    const QImage preview(QString::fromStdString(project_folder + "System/Previews/BHMAP_1.Vn2D.jpg"));
    ASSERT_FALSE(preview.isNull());
    // 361 * 1.1 is 397.1, which becomes 397 whole pixels.
    EXPECT_EQ(preview.width(), 397);  // 361 and 5 % on each side
}

TEST_F(Master_Outputs, OtherKindsAndAnimationFrames)
{
    TMaster_Outputs m;
    m.Command = Map_Command;
    m.Prepare_Output(3);  // not a Google Earth command: nothing is made or finished
    EXPECT_FALSE(m.KML);
    EXPECT_TRUE(m.Finish_Output(3));
    m.Prepare_Output(9);
    EXPECT_TRUE(m.Finish_Output(9));
    EXPECT_FALSE(m.Finish_Output(4));  // no ledger was made

    // Commands 324 and 325 get no border; others fail while the border is not built.
    for (int command : {324, 58}) {
        TMaster_Outputs d;
        d.Command = command;
        // The section name depends on the command, so Command has to be set before Root_Name is
        // asked. Display is switched off because no viewer is installed, and a missing viewer
        // would make the result false for both commands.
        Write_Opt_Bool(nullptr, d.Root_Name(), "OUTPUT_2D_DISPLAY", false);
        d.Prepare_Output(1);
        TZbObjectFactory::Save_Line(d.Zb2D.get(), 0, Black, 0, 0, 10, 10, true);
        EXPECT_EQ(d.Finish_Output(1), command == 324) << command;
    }
    // A profile is finished as a section.
    std::vector<TZbDiagram> sections;
    // Records the kind of each diagram it is given, which shows which finishing step a profile
    // passes through.
    Output_Services().Embellish_Section = [&](Zb2D_Object& d, int) {
        sections.push_back(d.Header().Diagram);
        return true;
    };
    auto profile = std::make_unique<Zb2D_Object>(zbSection);
    TZbObjectFactory::Save_Line(profile.get(), 0, Black, 0, 0, 10, 10, true);
    m.Command = Map_Command;
    // Ownership moves into the call, and nothing may be left in Zb2D afterwards. The m object was
    // used for other kinds before, so finishing a profile needs no Prepare_Output.
    EXPECT_TRUE(m.Finish_Profile(std::move(profile)));
    EXPECT_EQ(sections, std::vector<TZbDiagram>{zbSection});
    EXPECT_EQ(m.Zb2D, nullptr);

    Run_Animation_Compiler = true;
    Install_Map_Extras();
    TMaster_Outputs a;
    Make_Map(a);
    // In animation mode the diagram goes to the frame service, and without that service the output
    // fails like any other with a missing part.
    EXPECT_FALSE(a.Finish_Output(5));
    EXPECT_TRUE(Logged("Error: Making 2D animation frames is not built yet."));
    std::vector<int> frames;
    // The sum checks two things in one number: command 93 plus the one line in the diagram gives
    // 94.
    Output_Services().Animate_2D_Diagram = [&](int command, Zb2D_Object& d) { frames.push_back(command + d.Count()); };
    // The first Finish_Output used up the diagram, so the map has to be made again before the same
    // object can be finished a second time.
    Make_Map(a);
    EXPECT_TRUE(a.Finish_Output(5));
    EXPECT_EQ(frames, std::vector<int>{94});
    EXPECT_FALSE(std::filesystem::exists(project_folder + "BHMAP_1.Vn2D"));
}

// ---- 3D

class Scene_Outputs : public Output_Env {
protected:
    static constexpr int Command = 256;
    // The name serves both as the settings section of the command and as the stem of automatically
    // numbered scene files.
    std::string Root() { return Command_Name_Of(Command, true); }
    // A result of false stands for a service that is installed but fails, which is handled
    // differently from one that is absent.
    void Install_Extras(bool result = true)
    {
        Output_Services().Add_3D_Extras = [result](Zb3D_Object&, int, TSuperGrid*, bool) { return result; };
    }
    // Renders a 64 x 32 picture into the file it is given, or fails.
    void Install_Renderer(bool works = true)
    {
        Output_Services().Render_Scene_To_PNG = [this, works](int, const std::string&, bool, const std::string& png,
                                                              Zb3D_Object* scene) {
            // Counted before the checks, so a failed attempt counts as well. The tests use this to
            // see that one rendering serves both the PNG and the PDF.
            ++renders;
            if (!works || !scene) return false;
            // The unusual size works as a mark: a file of 64 x 32 pixels must have come from this
            // renderer.
            QImage img(64, 32, QImage::Format_RGB32);
            img.fill(Qt::red);
            return img.save(QString::fromStdString(png), "PNG");
        };
    }
    // An empty name switches that format off. The general export switch sits in the section of the
    // command, while each format has a section of its own.
    void Png_And_Pdf(const std::string& png, const std::string& pdf)
    {
        Write_Opt_Bool(nullptr, Root(), "OUTPUT_3D_EXPORT", true);
        Write_Opt_Bool(nullptr, "ZB3D_PNG", "ACTIVE", !png.empty());
        Write_Opt_String(nullptr, "ZB3D_PNG", "FILE_NAME", png);
        Write_Opt_Bool(nullptr, "ZB3D_PDF", "ACTIVE", !pdf.empty());
        Write_Opt_String(nullptr, "ZB3D_PDF", "PDF_NAME", pdf);
    }
    int renders = 0;
};

TEST_F(Scene_Outputs, WithoutServicesTheSceneIsSavedButTheOutputFails)
{
    Write_Opt_Bool(nullptr, Root(), "OUTPUT_3D_SAVE", true);
    Write_Opt_Bool(nullptr, Root(), "OUTPUT_3D_AUTOMATIC", true);
    Write_Opt_Bool(nullptr, "GENERAL", "DISPLAY_3D", true);
    TMaster_Outputs m;
    m.Command = Command;
    m.Prepare_Output(2);
    ASSERT_NE(m.Zb3D, nullptr);
    EXPECT_FALSE(m.Finish_Output(2));
    EXPECT_TRUE(Logged("Error: Adding the 3D scene extras is not built yet."));
    EXPECT_TRUE(Logged("Error: The 3D viewer is not built yet."));
    const std::string scene = project_folder + Root() + "_1.Vn3D";
    // The query expects one MIN_MAX element in the whole file. xmllint must parse the file to
    // answer, so this also shows that the saved scene is well-formed.
    EXPECT_EQ(RunProgram("xmllint", {"--xpath", "count(//MIN_MAX)", scene}).out, "1\n");
    EXPECT_EQ(m.Zb3D, nullptr);

    // Extras that fail: nothing saved, nothing shown, the scene freed.
    Install_Extras(false);
    // Extras that are absent, as above, still let the scene be saved, but extras that report
    // failure stop the output before saving. The number 2 would have been the next one, so that is
    // the file to look for.
    m.Prepare_Output(2);
    EXPECT_FALSE(m.Finish_Output(2));
    EXPECT_FALSE(std::filesystem::exists(project_folder + Root() + "_2.Vn3D"));
    EXPECT_EQ(m.Zb3D, nullptr);
}

TEST_F(Scene_Outputs, AnUnsavedSceneIsHandedToTheViewer)
{
    Install_Extras();
    TStub_3D_Viewer viewer;
    std::vector<std::string> asked;
    // The viewer is a local object and the service returns its plain address, so the service must
    // not be called after this test ends.
    Output_Services().Show_Zb3D_Viewer = [&](const std::string& title, bool floating) -> IZb3D_Viewer* {
        asked.push_back(title + (floating ? " floating" : " docked"));
        return &viewer;
    };
    Write_Opt_Bool(nullptr, "GENERAL", "DISPLAY_3D", true);
    {
        TMaster_Outputs m;
        m.Command = Command;
        m.Output_Title = "Grid";
        m.Prepare_Output(2);
        EXPECT_TRUE(m.Finish_Output(2)) << ::testing::PrintToString(log.Lines);
    }
    EXPECT_EQ(asked, std::vector<std::string>{"Grid floating"});
    // The whole sequence is compared: the document is handed over before the view is unlocked, and
    // rendering takes place between Begin and End.
    EXPECT_EQ(viewer.Calls,
              (std::vector<std::string>{"Float", "Document", "UnLock", "Begin", "Render", "End"}));
    // The outputs object is already destroyed here, so a scene that can still be read must belong
    // to the viewer.
    ASSERT_NE(viewer.Held, nullptr);
    EXPECT_EQ(viewer.Held->Command, static_cast<std::uint32_t>(Command));
    EXPECT_TRUE(Logged("Zembra3D display tab ready."));
}

TEST_F(Scene_Outputs, ImagesAreRenderedCopiedAtomicallyAndConvertedToPdf)
{
    Install_Extras();
    Install_Renderer();
    const std::string png = project_folder + "scene.png", pdf = project_folder + "scene.pdf";
    Write_Bytes(png, "old");
    Png_And_Pdf(png, pdf);
    std::vector<std::string> captured;
    Output_Services().Capture_Report_Image = [&](const std::string& f) { captured.push_back(f); };
    TMaster_Outputs m;
    m.Command = Command;
    m.Prepare_Output(2);
    ASSERT_TRUE(m.Finish_Output(2)) << ::testing::PrintToString(log.Lines);
    EXPECT_EQ(QImage(QString::fromStdString(png)).size(), QSize(64, 32));
    // The image is reported once and under its final name, not under that of the temporary
    // rendering. The PDF is not reported.
    EXPECT_EQ(captured, std::vector<std::string>{png});
    EXPECT_EQ(RunProgram("qpdf", {"--check", pdf}).exitCode, 0);
    EXPECT_EQ(RunProgram("qpdf", {"--show-npages", pdf}).out, "1\n");

    // A copy that fails at its last step keeps the old picture and fails the output.
    Write_Bytes(png, "old");
    TAtomic_Write_Hooks hooks;
    hooks.Rename = [](const std::string&, const std::string&) { return EIO; };
    const TAtomic_Write_Hooks before = Set_Atomic_Write_Hooks(hooks);
    // The scene was used up by the first Finish_Output, so a new one is prepared before the second
    // run.
    m.Prepare_Output(2);
    const bool ok = m.Finish_Output(2);
    Set_Atomic_Write_Hooks(before);
    EXPECT_FALSE(ok);
    EXPECT_EQ(Read_Bytes(png), "old");
    EXPECT_TRUE(Logged("Warning: Unable to save 3D PNG file: " + png));
}

// The scene and its pictures are replaced as one set: until all three are written in full none
// is renamed, so a run killed on the way leaves the older scene with its older pictures.
TEST_F(Scene_Outputs, TheSceneAndItsPicturesAreReplacedTogether)
{
    Install_Extras();
    Install_Renderer();
    const std::string scene = project_folder + "set.Vn3D", png = project_folder + "set.png",
                      pdf = project_folder + "set.pdf";
    Write_Opt_Bool(nullptr, Root(), "OUTPUT_3D_SAVE", true);
    Write_Opt_Bool(nullptr, Root(), "OUTPUT_3D_AUTOMATIC", false);
    Write_Opt_String(nullptr, Root(), "OUTPUT_3D_FILE", scene);
    Png_And_Pdf(png, pdf);
    for (const std::string& f : {scene, png, pdf}) Write_Bytes(f, "older");
    std::vector<std::string> renamed;
    bool older_set_at_first = false;
    // Counts how many of the three temporary files pass their own format check. The hook adds the
    // result of each comparison as 0 or 1, so a complete set gives 3.
    int ready_at_first = 0;
    TAtomic_Write_Hooks hooks;
    hooks.Rename = [&](const std::string& from, const std::string& to) {
        if (renamed.empty()) {
            older_set_at_first = Read_Bytes(scene) == "older" && Read_Bytes(png) == "older" && Read_Bytes(pdf) == "older";
            // Each new file waits complete beside its target.
            for (const auto& e : std::filesystem::directory_iterator(project_folder)) {
                const std::string n = e.path().filename().string();
                // Targets and unrelated files are skipped. The rest are matched by the start of
                // their names and tested with a reader for their format, so a file that exists but
                // is half written does not count.
                if (e.path().extension() != ".tmp") continue;
                if (n.rfind(".set.Vn3D.", 0) == 0)
                    ready_at_first += RunProgram("xmllint", {"--noout", e.path().string()}).exitCode == 0;
                else if (n.rfind(".set.png.", 0) == 0)
                    ready_at_first += !QImage(QString::fromStdString(e.path().string()), "PNG").isNull();
                else if (n.rfind(".set.pdf.", 0) == 0)
                    ready_at_first += RunProgram("qpdf", {"--check", e.path().string()}).exitCode == 0;
            }
        }
        renamed.push_back(to);
        return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
    };
    const TAtomic_Write_Hooks before = Set_Atomic_Write_Hooks(hooks);
    TMaster_Outputs m;
    m.Command = Command;
    m.Prepare_Output(2);
    const bool ok = m.Finish_Output(2);
    Set_Atomic_Write_Hooks(before);
    EXPECT_TRUE(ok) << ::testing::PrintToString(log.Lines);
    // The scene goes first, then the PNG and the PDF.
    EXPECT_EQ(renamed, (std::vector<std::string>{scene, png, pdf}));
    EXPECT_TRUE(older_set_at_first);
    EXPECT_EQ(ready_at_first, 3);
    EXPECT_EQ(RunProgram("xmllint", {"--noout", scene}).exitCode, 0);
    EXPECT_EQ(QImage(QString::fromStdString(png)).size(), QSize(64, 32));
    EXPECT_EQ(RunProgram("qpdf", {"--check", pdf}).exitCode, 0);
    for (const auto& e : std::filesystem::directory_iterator(project_folder))
        EXPECT_NE(e.path().extension(), ".tmp") << e.path();

    // A scene that cannot replace its file at the end is named, and its pictures still are replaced.
    for (const std::string& f : {scene, png, pdf}) Write_Bytes(f, "older");
    // The hook now fails for the scene alone and renames the others normally. Changing the local
    // object has no effect until it is installed again below, and the hooks saved earlier are
    // still the ones to restore.
    hooks.Rename = [&](const std::string& from, const std::string& to) {
        if (to == scene) return EIO;
        return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
    };
    Set_Atomic_Write_Hooks(hooks);
    m.Prepare_Output(2);
    const bool second = m.Finish_Output(2);
    Set_Atomic_Write_Hooks(before);
    EXPECT_FALSE(second);
    EXPECT_TRUE(Logged("Warning: Unable to save Zembra3D file: " + scene));
    EXPECT_EQ(Read_Bytes(scene), "older");
    // The old content "older" is not a picture, so a file that loads must be the new one, even
    // though the scene before it could not be replaced.
    EXPECT_FALSE(QImage(QString::fromStdString(png)).isNull());
}

TEST_F(Scene_Outputs, AFailedRenderingSkipsTheImagesWithOneWarningEach)
{
    Install_Extras();
    Install_Renderer(false);
    const std::string png = project_folder + "none.png", pdf = project_folder + "none.pdf";
    Png_And_Pdf(png, pdf);
    // A picture of an earlier rendering is not taken for this one.
    Write_Bytes(Program_Temp_Folder() + "Temp.png", "stale");
    TMaster_Outputs m;
    m.Command = Command;
    m.Prepare_Output(2);
    EXPECT_FALSE(m.Finish_Output(2));
    // Both formats were requested, yet the failed rendering is not tried again for the second one.
    EXPECT_EQ(renders, 1);
    EXPECT_EQ(Count_Lines("Warning: Optional Zembra3D PNG/PDF export skipped because the temporary PNG was not created."), 1);
    EXPECT_TRUE(Logged("Warning: Unable to create optional 3D PNG file because the source image was not available: " + png));
    EXPECT_FALSE(std::filesystem::exists(png));
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

TEST_F(Scene_Outputs, ImageToPdfConversionReportsEachFailure)
{
    EXPECT_FALSE(Convert_Image_To_PDF(tmp.file("none.png"), tmp.file("x.pdf"), false));
    EXPECT_TRUE(Logged("Warning: Unable to locate image file for PDF conversion: "));
    QImage img(40, 20, QImage::Format_RGB32);
    img.fill(Qt::blue);
    ASSERT_TRUE(img.save(QString::fromStdString(tmp.file("in.png"))));
    // The input is a good picture this time, so the failure comes from the output folder that does
    // not exist.
    EXPECT_FALSE(Convert_Image_To_PDF(tmp.file("in.png"), tmp.file("no/folder/x.pdf"), false));
    Write_Bytes(tmp.file("bad.png"), "not a picture");
    EXPECT_FALSE(Convert_Image_To_PDF(tmp.file("bad.png"), tmp.file("x.pdf"), false));
    EXPECT_TRUE(Logged("for PDF conversion: " + tmp.file("bad.png")));
    // The last argument asks for the finished PDF to be opened. It is false in the calls above,
    // which is why the list of opened files holds this one name.
    ASSERT_TRUE(Convert_Image_To_PDF(tmp.file("in.png"), tmp.file("x.pdf"), true));
    EXPECT_EQ(opened, std::vector<std::string>{tmp.file("x.pdf")});
    EXPECT_EQ(RunProgram("qpdf", {"--check", tmp.file("x.pdf")}).exitCode, 0);
}

}  // namespace
