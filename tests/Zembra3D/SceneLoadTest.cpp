// The viewer's reading of whole scene files: the tree dumps of zb3d-dump against their golden
// files (one fixture per item kind built, one with reference states, legends and views, opened
// and appended, one with the legends as commands write them), the legends written back as they
// were read (checked by xmllint), and the section rules: units outside the accepted sets,
// system defaults, a legend inside a group, an unknown section.

#include "Zembra3D/Scene_Readers.h"
#include "Zembra3D/Zb3D_Settings_Store.h"
#include "Zembra3D/Zb3D_View.h"
#include "core/Cancellation.h"
#include "modelling/Solid_Core.h"
#include "platform/DialogScript.h"
#include "settings/Settings.h"
#include "tests/core/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <tuple>

namespace {

// The path ends in a slash, so a fixture's name can be appended directly.
const std::string Data = std::string(VN_TEST_DATA_DIR) + "/Zembra3D/";

// Runs the dump tool through the shell and returns its standard output. The arguments are passed
// unquoted, so one string can carry a file and its options, and the paths in it must hold no
// spaces. rc receives the wait status from pclose rather than a bare exit code: 0 is success, an
// exit code of 1 arrives as 256 on Linux, and -1 means that the pipe could not be opened.
std::string Run_Dump(const std::string& args, int& rc)
{
    std::string out;
    FILE* p = popen((std::string(ZB3D_DUMP) + " " + args + " 2>/dev/null").c_str(), "r");
    char buf[4096];
    // p is tested before fread, so a failed popen skips the loop and returns an empty string.
    // Appending by length keeps a short last block and any null bytes intact.
    for (std::size_t n; p && (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    rc = p ? pclose(p) : -1;
    return out;
}

// Binary mode keeps the bytes as stored. A file that cannot be opened gives an empty string
// instead of an error, so a missing golden file shows up as a failed comparison.
std::string Slurp(const std::string& file)
{
    std::ifstream f(file, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

std::string Raw(pugi::xml_node n)
{
    std::ostringstream s;
    n.print(s, "", pugi::format_raw);
    return s.str();
}

// Parses a scene text and builds it into a viewer of its own while it is constructed, so dialogs
// or a working directory that the reading needs must be set up first. The parse check does not
// stop the constructor: a malformed text marks the test as failed and the build still runs on
// whatever the document holds. Members are destroyed in reverse order, so the view goes before the
// document it was built from.
struct TLoaded {
    explicit TLoaded(const std::string& xml, bool append_again = false)
    {
        EXPECT_TRUE(doc.load_string(xml.c_str()));
        ok = view.Build_Scene_From_XML(doc.document_element(), false);
        if (append_again) ok = view.Build_Scene_From_XML(doc.document_element(), true) && ok;
    }
    pugi::xml_document doc;
    TZb3D_View view;
    bool ok = false;
};

} // namespace

TEST(Scene_Dump, FixturesMatchTheirGoldenFiles)
{
    // The first string is the tail of a command line. Data is put in front of its first word only,
    // so the file after --append needs its own prefix. That case appends a scene to itself, which
    // shows what a second reading adds to the first.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"items.Vn3D", "items.dump"},
        {"glyphs.Vn3D", "glyphs.dump"},
        {"views.Vn3D", "views.dump"},
        {"views.Vn3D --append " + Data + "views.Vn3D", "views_appended.dump"},
        {"legends.Vn3D", "legends.dump"},
    };
    for (const auto& [args, golden] : cases) {
        int rc = 0;
        // The call fills rc as a side effect, so the status is checked in a separate statement
        // afterwards. The dump must match in full, byte for byte.
        EXPECT_EQ(Run_Dump(Data + args, rc), Slurp(Data + golden)) << args;
        EXPECT_EQ(rc, 0) << args;
    }
    int rc = 0;
    // The output is of no interest here; a scene that cannot be opened must show in the exit
    // status.
    Run_Dump(Data + "missing.Vn3D", rc);
    EXPECT_NE(rc, 0);
}

// Saves the fixture once, then reads that copy and saves it again. The two saved files are
// compared with each other and not with the fixture, because the first save may drop a legend;
// from then on the text must be stable. The values are then checked in the first copy.
TEST(Scene_Dump, LegendsAreWrittenBackAsTheyWereRead)
{
    TempFolder tmp;
    const std::string once = tmp.file("once.Vn3D"), twice = tmp.file("twice.Vn3D");
    int rc = 0;
    Run_Dump(Data + "legends.Vn3D --write " + once, rc);
    // The next run reads this output, so going on after a failure would only produce errors that
    // follow from it.
    ASSERT_EQ(rc, 0);
    Run_Dump(once + " --write " + twice, rc);
    ASSERT_EQ(rc, 0);
    // The single quotes keep the shell from splitting the path. system returns 0 only if the
    // command ran and exited with 0, so xmllint has to be installed for this test to pass.
    for (const std::string& f : {once, twice}) EXPECT_EQ(std::system(("xmllint --noout '" + f + "'").c_str()), 0) << f;
    EXPECT_EQ(Slurp(twice), Slurp(once)) << "a saved scene saves the same again";
    pugi::xml_document saved;
    ASSERT_TRUE(saved.load_file(once.c_str()));
    const pugi::xml_node legends = saved.child("ZB3D").child("LEGENDS");
    // The pattern legend of six children or fewer is dropped; what the others held stays.
    EXPECT_EQ(std::distance(legends.children("PATLEGEND").begin(), legends.children("PATLEGEND").end()), 1);
    // child returns the first match, and for the pattern legend the count above has shown that it
    // is the only one. A missing node or attribute reads as an empty string in pugixml, so the
    // long chains below fail their comparison instead of crashing.
    const pugi::xml_node colours = legends.child("LEGEND"), pattern = legends.child("PATLEGEND");
    EXPECT_STREQ(colours.attribute("Enabled").value(), "false");
    EXPECT_STREQ(colours.child_value("NAME"), "Surface");
    EXPECT_STREQ(colours.child("COLOR_SCHEME").attribute("Scheme").value(), "gcMinMidMax");
    // Comparing text and not numbers also pins the format: "-5" passes, "-5.0" would not.
    EXPECT_STREQ(colours.child("COLOR_SCHEME").child("MIN_MAX_INTERVAL").child_value("MINIMUM_VALUE"), "-5");
    EXPECT_STREQ(colours.child_value("DECIMALS"), "1");
    EXPECT_STREQ(colours.child("FONT").child_value("NAME"), "Courier");
    EXPECT_STREQ(colours.child("FONT").child("COLOR").attribute("Green").value(), "128");
    EXPECT_STREQ(colours.child("LOCATION").attribute("LocType").value(), "Right");
    EXPECT_STREQ(colours.child_value("HORIZONTAL_OFFSET"), "-0.1");
    EXPECT_STREQ(colours.child_value("SCALER"), "1.5");
    EXPECT_STREQ(colours.child_value("FRAME"), "true");
    EXPECT_STREQ(pattern.attribute("Type").value(), "Lithology");
    // child_value returns the decoded text, so the ampersand here is an escaped entity in the
    // saved file.
    EXPECT_STREQ(pattern.child_value("NAME"), "Rocks & soils");
    EXPECT_STREQ(pattern.child("LOCATION").attribute("LocType").value(), "Left");
    EXPECT_STREQ(pattern.child_value("HORIZONTAL_OFFSET"), "0.5");
}

// Loads one COORDINATES element at a time into a new viewer, so no case inherits values from the
// one before it. The numbers 13, 22 and 502 are what the viewer holds when the element supplies no
// zone or datum.
TEST(Scene_Sections, CoordinatesUnitsAndDefaults)
{
    struct Case {
        const char* what;
        const char* coordinates;
        TVN_Units xy;
        int utm_zone, datum, spc_zone;
    };
    // In the first case the UTM zone is 5, but the unit pair is refused, so the zone stays at 13
    // and the units are undefined. In the State Plane zone case 4201 replaces 502 while the UTM
    // zone keeps its 13: each system sets its own field.
    const Case cases[] = {
        {"UTM with US feet", "<COORDINATES XY_Units=\"XY_UTM_Meters\" Z_Units=\"Linear_US_Feet\"><UTM Zone=\"5\"/>"
                             "</COORDINATES>", Units_Undefined, 13, 22, 502},
        {"UTM defaults", "<COORDINATES XY_Units=\"XY_UTM_Meters\" Z_Units=\"Linear_Meters\"><UTM/></COORDINATES>",
         XY_UTM_Meters, 13, 22, 502},
        {"State Plane default", "<COORDINATES XY_Units=\"XY_SPC_Feet\" Z_Units=\"Linear_Feet\"><STATE_PLANE/>"
                                "</COORDINATES>", XY_SPC_Feet, 13, 22, 502},
        {"State Plane zone", "<COORDINATES XY_Units=\"XY_SPC_Feet\" Z_Units=\"Linear_Feet\"><STATE_PLANE Zone=\"4201\"/>"
                             "</COORDINATES>", XY_SPC_Feet, 13, 22, 4201},
        {"DMS text form refused", "<COORDINATES XY_Units=\"XY_DMS\" Z_Units=\"Linear_Feet\"><DEGREES/></COORDINATES>",
         Units_Undefined, 13, 22, 502},
    };
    for (const Case& c : cases) {
        TLoaded l(std::string("<ZB3D>") + c.coordinates + "</ZB3D>");
        // This holds for the refused unit pairs too: they leave the units undefined but do not
        // fail the load.
        EXPECT_TRUE(l.ok) << c.what;
        EXPECT_EQ(l.view.CoordSystem.XY_Units, c.xy) << c.what;
        EXPECT_EQ(l.view.CoordSystem.UTM_Zone, c.utm_zone) << c.what;
        EXPECT_EQ(l.view.CoordSystem.DatumIdx, c.datum) << c.what;
        EXPECT_EQ(l.view.CoordSystem.SPC_Zone, c.spc_zone) << c.what;
    }
    // Refused units ignore the stored extents: the items' extents stand.
    TLoaded refused("<ZB3D><COORDINATES XY_Units=\"XY_UTM_Meters\" Z_Units=\"Linear_US_Feet\"><UTM/><MIN_MAX>"
                    "<X Min=\"0\" Max=\"1000\"/><Y Min=\"0\" Max=\"1000\"/><Z Min=\"0\" Max=\"1\"/></MIN_MAX>"
                    "</COORDINATES><GROUP><LINE><VERTEX_3D><X>1</X><Y>2</Y><Z>3</Z></VERTEX_3D>"
                    "<VERTEX_3D><X>4</X><Y>5</Y><Z>6</Z></VERTEX_3D></LINE></GROUP></ZB3D>");
    // The line runs from X 1 to X 4, which gives West 1 and East 4; the stored box would have
    // given 0 and 1000.
    EXPECT_EQ(refused.view.FileWorldDim.West, 1);
    EXPECT_EQ(refused.view.FileWorldDim.East, 4);
}

TEST(Scene_Sections, EmptyRootAndUnknownSection)
{
    TScriptedDialogs dialogs;
    // The message is raised inside the constructor of TLoaded, so it has to be scripted before
    // that object exists.
    dialogs.Expect(TDialogKind::dkMessage, "The data file is empty.", mrOk);
    TLoaded empty("<ZB3D/>");
    // An empty root is reported to the user but still counts as a successful build.
    // Validate_Native_Scene_File is stricter and refuses the same root.
    EXPECT_TRUE(empty.ok);
    EXPECT_TRUE(empty.view.Scene_Is_Empty());
    dialogs.Verify();

    // An unknown section stops the reading with what came before it, and no file is written.
    TempFolder tmp;
    // The working directory belongs to the whole process. It is moved to an empty folder, so that
    // a file written under a relative name during the failed load would be found by the last
    // check.
    const auto cwd = std::filesystem::current_path();
    std::filesystem::current_path(tmp.file(""));
    TLoaded bad("<ZB3D><BOOKMARKS><BOOKMARK><NAME>Kept</NAME></BOOKMARK></BOOKMARKS><WHATEVER/>"
                "<BOOKMARKS><BOOKMARK><NAME>Lost</NAME></BOOKMARK></BOOKMARKS></ZB3D>");
    // Put back before the assertions, since a failing ASSERT leaves the test early and would keep
    // later tests in a folder that is about to be removed.
    std::filesystem::current_path(cwd);
    EXPECT_FALSE(bad.ok);
    ASSERT_NE(bad.view.Views_Node()->FirstChild(), nullptr);
    EXPECT_EQ(bad.view.Views_Node()->FirstChild()->Text(), "Kept");
    // "Lost" stands after the unknown section, so a sibling here would mean that the reading went
    // on past it.
    EXPECT_EQ(bad.view.Views_Node()->FirstChild()->NextSibling(), nullptr);
    EXPECT_TRUE(std::filesystem::is_empty(tmp.file("")));
}

TEST(Scene_Sections, SceneItemsReachTheTablesThroughTheFrame)
{
    TLoaded loaded("<ZB3D><TABLES><TABLE NAME=\"Rocks\" Type=\"LITHOLOGY\"><LEGEND_ENTRY Show_In_Legend=\"true\" "
                   "GValue=\"2\"><NAME>Sand</NAME><BG_COLOR Red=\"255\" Green=\"255\" Blue=\"0\"/></LEGEND_ENTRY>"
                   "</TABLE></TABLES></ZB3D>");
    // The tables are reached through the base class, so the test uses the frame's interface and
    // none of the viewer's own members.
    const TScene_Frame& frame = loaded.view;
    const TPatternTableList* lith = frame.Pattern_Table(ltLithology);
    ASSERT_TRUE(lith);
    ASSERT_EQ(lith->Count(), 1);
    // Red is the low byte: 255 + 255 x 256 + 0 x 65536 is 0x00FFFF. The entry is found at position
    // 0 although its GValue is 2, so the index is a position and not the GValue.
    EXPECT_EQ(lith->GetPattern(0).Color, 0x00FFFFu);
    EXPECT_EQ(frame.Pattern_Table(ltAquifer)->Count(), 0);
    // A kind without a table gives null, while a known kind without entries gives an empty table.
    // Callers have to tell the two apart before they use the pointer.
    EXPECT_EQ(frame.Pattern_Table(ltBitmap), nullptr);
}

// The store is one instance that the viewers share and count. The first viewer fixes its file, a
// path set while it is open has no effect on it, and the instance goes when the count reaches 0.
TEST(Zb3D_Settings_Store, ViewersShareTheFirstStoreFile)
{
    TempFolder tmp;
    const std::string first = tmp.file("Zembra3D13.ini"), second = tmp.file("other.ini");
    Set_Zb3D_Settings_File(first);
    {
        // Held by pointer so that each viewer can be destroyed at a chosen moment and the count
        // checked in between.
        auto a = std::make_unique<TZb3D_View>();
        // The path changes while the first viewer holds the store, so the second viewer must join
        // the open store instead of starting one on this file.
        Set_Zb3D_Settings_File(second);
        auto b = std::make_unique<TZb3D_View>();
        EXPECT_EQ(TZB3DMemIniFile::Users(), 2);
        ASSERT_NE(Zb3D_Settings_Store(), nullptr);
        EXPECT_EQ(Zb3D_Settings_Store()->FileName(), first);
        // This changes the shared store; the file is checked only after the first viewer has gone.
        Zb3D_Settings_Store()->WriteString("REFERENCE", "AXES", "0");
        a.reset();
        // Each user that leaves writes the store; the last one frees it.
        EXPECT_TRUE(std::filesystem::exists(first));
        EXPECT_EQ(TZB3DMemIniFile::Users(), 1);
        b.reset();
        EXPECT_EQ(TZB3DMemIniFile::Instance(), nullptr);
    }
    Set_Zb3D_Settings_File("");
    // The second path was set but no store was opened on it, so nothing may have been written
    // there.
    EXPECT_FALSE(std::filesystem::exists(second));
    // A new viewer reads what the old ones saved.
    Set_Zb3D_Settings_File(first);
    {
        TZb3D_View v;
        // The "0" stored for the axes above comes back as an unchecked node, which shows that the
        // value went through the file and not through the freed instance.
        EXPECT_FALSE(v.Node_At(TZb3D_View::Axes_Index)->Checked());
    }
    Set_Zb3D_Settings_File("");
    // Back at 0, so the next test that opens a viewer starts with a store of its own.
    EXPECT_EQ(TZB3DMemIniFile::Users(), 0);
}

TEST(Scene_Files, TypesAndNativeValidation)
{
    TempFolder tmp;
    const std::string legacy = tmp.file("old.Vn3D");
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the file is examined.
    std::ofstream(legacy) << "  <reference>\nstuff\n";
    const std::string native = Data + "items.Vn3D";
    // The two Vn3D files share an extension and differ in type, so their contents decide. The hint
    // changes the answer for a.txt, from other to native, but does not turn the legacy file into a
    // native one.
    const std::vector<std::tuple<std::string, bool, TScene_File_Type>> types = {
        {native, false, sfNative},        {legacy, false, sfLegacyLines}, {legacy, true, sfLegacyLines},
        {"a.ZB3DXML", false, sfLegacyXml}, {"a.xml", false, sfLegacyXml},  {"a.zb3d", false, sfLegacyLines},
        {"a.txt", false, sfOther},        {"a.txt", true, sfNative},
    };
    for (const auto& [file, native_hint, type] : types) EXPECT_EQ(Scene_File_Type(file, native_hint), type) << file;

    // Writes a file and returns its full path, so a table of cases can create its files while it
    // is being filled.
    const auto write = [&](const std::string& name, const std::string& text) {
        std::ofstream(tmp.file(name)) << text;
        return tmp.file(name);
    };
    // The first file has valid content and is refused all the same, so its name counts as well.
    // The last one has a known section before the unknown one, so finding one good section is not
    // enough.
    const std::vector<std::pair<std::string, std::string>> refused = {
        {write("a.txt", "<ZB3D><GROUP/></ZB3D>"), "Not a current Zembra3D file: "},
        {write("broken.Vn3D", "<ZB3D><GROUP>"), "Unable to read Zembra3D file: "},
        {write("other.Vn3D", "<SCENE><GROUP/></SCENE>"), "Not a current Zembra3D file: "},
        {write("empty.Vn3D", "<ZB3D/>"), "Not a current Zembra3D file: "},
        {write("section.Vn3D", "<ZB3D><GROUP/><EXTRA/></ZB3D>"), "Invalid Zembra3D section in "},
    };
    for (const auto& [file, message] : refused) {
        try {
            Validate_Native_Scene_File(file);
            // Reached only when no exception was raised, which would mean that the file had been
            // accepted.
            ADD_FAILURE() << file;
        } catch (const std::exception& e) {
            // rfind with position 0 tests for a prefix, so the message must start with this text
            // and the path, and further details such as a parser's error may follow.
            EXPECT_EQ(std::string(e.what()).rfind(message + file, 0), 0u) << e.what();
        }
    }
    EXPECT_NO_THROW(Validate_Native_Scene_File(native));
}

TEST(Scene_Files, FailedLoadsLeaveTheOpenSceneAsItWas)
{
    TempFolder tmp;
    const std::string bad_root = tmp.file("bad.Vn3D");
    std::ofstream(bad_root) << "<SCENE><GROUP/></SCENE>";
    // Valid by its sections, but an item raises while it is read.
    const std::string failing = tmp.file("failing.Vn3D");
    std::ofstream(failing) << "<ZB3D><GROUP><LINE><LINE_WIDTH>wide</LINE_WIDTH></LINE></GROUP></ZB3D>";

    TZb3D_View v;
    ASSERT_TRUE(v.LoadNativeFiles({Data + "items.Vn3D"}, false, false));
    // Counts the direct children of the data node; items nested inside a group are not counted.
    const auto data_count = [&] {
        int n = 0;
        for (TScene_Tree_Node* c = v.Data_Node()->FirstChild(); c; c = c->NextSibling()) ++n;
        return n;
    };
    ASSERT_EQ(data_count(), 1);
    EXPECT_EQ(v.fFileName, Data + "items.Vn3D");
    EXPECT_TRUE(v.fSaved);

    // A root that is not ZB3D fails before anything changes.
    EXPECT_THROW(v.LoadNativeFiles({bad_root}, false, false), std::exception);
    EXPECT_EQ(data_count(), 1);
    EXPECT_EQ(v.fFileName, Data + "items.Vn3D");

    // A failing second file brings back the first scene, with its edits since the open.
    v.Data_Node()->FirstChild()->SetText("Edited");
    // Both the node's text and its item's ID are changed in memory only. Reading items.Vn3D again
    // would not bring these edits back, so the checks below can tell a restored scene from a
    // reloaded one.
    v.Data_Node()->FirstChild()->Item()->ID = "Edited";
    v.fSaved = false;
    TScriptedDialogs dialogs;
    dialogs.Expect(TDialogKind::dkMessage, "Error reading \"" + failing + "\" - 'wide' is not a valid floating point value", mrOk);
    // The first file is readable and the second one fails, so the error comes when the old scene
    // has already been given up for the new one. The whole list succeeds or fails together.
    EXPECT_THROW(v.LoadNativeFiles({Data + "glyphs.Vn3D", failing}, false, false), std::exception);
    dialogs.Verify();
    ASSERT_EQ(data_count(), 1);
    EXPECT_EQ(v.Data_Node()->FirstChild()->Text(), "Edited");
    EXPECT_EQ(v.fFileName, Data + "items.Vn3D");
    // The unsaved mark is restored along with the scene. Were it left as true, the viewer would
    // report the edits as saved.
    EXPECT_FALSE(v.fSaved);

    // Appending keeps the name, marks the scene unsaved and widens the extents; the label inside a
    // group is refused with a warning and the group's next item is still read.
    dialogs.Expect(TDialogKind::dkTask, "Overwrite Tables?", mrNo);
    dialogs.Expect(TDialogKind::dkMessage, "<LABEL> is not a valid Zembra3D XML tag.", mrOk);
    ASSERT_TRUE(v.LoadNativeFiles({Data + "views.Vn3D"}, true, false));
    dialogs.Verify();
    // One item from the open scene and two from the appended file make three.
    EXPECT_EQ(data_count(), 3);
    EXPECT_EQ(v.fFileName, Data + "items.Vn3D");
    EXPECT_FALSE(v.fSaved);
    EXPECT_EQ(v.WorldDim.East, 600);
}

// Appending follows its own rules even when there is nothing to append to. East comes out at 600,
// as it does when the same file is appended to a loaded scene.
TEST(Scene_Files, AppendingToAnEmptyViewerTakesTheFileExtents)
{
    TZb3D_View v;
    ASSERT_TRUE(v.LoadNativeFiles({Data + "views.Vn3D"}, true, false));
    // The file's own stored box is not used when appending: the items' extents stand.
    EXPECT_EQ(v.WorldDim.West, 0);
    EXPECT_EQ(v.WorldDim.East, 600);
    EXPECT_EQ(v.WorldDim.North, 600);
}

TEST(Scene_Files, AnAbortDuringTheParseLeavesTheOldScene)
{
    TZb3D_View v;
    ASSERT_TRUE(v.LoadNativeFiles({Data + "items.Vn3D"}, false, false));
    // The request is made before the load starts and must survive until the load looks at it, so
    // LoadNativeFiles may not clear it on entry.
    Request_Global_Abort();
    EXPECT_THROW(v.LoadNativeFiles({Data + "glyphs.Vn3D"}, false, false), std::exception);
    // The failed load uses up the request. If it stayed set, it could stop the next operation that
    // checks for it.
    EXPECT_FALSE(Global_Abort_Requested());
    ASSERT_NE(v.Data_Node()->FirstChild(), nullptr);
    EXPECT_EQ(v.Data_Node()->FirstChild()->Text(), "Basic");
    // Text and missing sibling together show that the old item is there once, with nothing of the
    // new file beside it.
    EXPECT_EQ(v.Data_Node()->FirstChild()->NextSibling(), nullptr);
    EXPECT_EQ(v.fFileName, Data + "items.Vn3D");
}

TEST(Scene_Sections, LegendTablesAreReadAndReplacedOnAppendOnlyAfterYes)
{
    // Three tables: two entries of lithology, one of well construction, and one of a type the
    // viewer does not know. The type names differ in case and in their separators from one table
    // to the next.
    const std::string tables =
        "<TABLES><TABLE NAME=\"Rocks\" Type=\"LITHOLOGY\">"
        "<LEGEND_ENTRY Show_In_Legend=\"True\" GValue=\"1\"><NAME>Sand</NAME><BG_COLOR Red=\"255\" Green=\"0\" Blue=\"0\"/></LEGEND_ENTRY>"
        "<LEGEND_ENTRY Show_In_Legend=\"False\" GValue=\"2\"><NAME>Clay</NAME><BG_COLOR Red=\"0\" Green=\"0\" Blue=\"255\"/></LEGEND_ENTRY>"
        "</TABLE><TABLE NAME=\"Wells\" Type=\"Well-Construction\">"
        "<LEGEND_ENTRY Show_In_Legend=\"True\" GValue=\"3\"><NAME>Grout</NAME><BG_COLOR Red=\"1\" Green=\"2\" Blue=\"3\"/></LEGEND_ENTRY>"
        "</TABLE><TABLE NAME=\"Odd\" Type=\"Geology\">"
        "<LEGEND_ENTRY Show_In_Legend=\"True\" GValue=\"4\"><NAME>Lost</NAME><BG_COLOR Red=\"1\" Green=\"2\" Blue=\"3\"/></LEGEND_ENTRY>"
        "</TABLE></TABLES>";
    TLoaded l("<ZB3D>" + tables + "</ZB3D>");
    ASSERT_TRUE(l.ok);
    TZb3D_View& v = l.view;
    ASSERT_EQ(v.LithologyTable.Count(), 2);
    EXPECT_EQ(v.LithologyTable.Caption, "Rocks");
    EXPECT_EQ(v.LithologyTable.GetPattern(1).Name, "Clay");
    // A hidden entry stays in the table with its flag off, so the count of 2 includes it.
    EXPECT_FALSE(v.LithologyTable.GetPattern(1).Show);
    EXPECT_EQ(v.LithologyTable.GetPattern(0).Color, 255);
    EXPECT_EQ(v.WellConstTable.Count(), 1);
    // A table of no known type changes nothing.
    EXPECT_EQ(v.AquiferTable.Count(), 0);
    EXPECT_EQ(v.StratigraphyTable.Count(), 0);

    pugi::xml_document other;
    ASSERT_TRUE(other.load_string("<ZB3D><TABLES><TABLE NAME=\"New\" Type=\"Stratigraphy\"><LEGEND_ENTRY "
                                  "Show_In_Legend=\"True\" GValue=\"1\"><NAME>Top</NAME><BG_COLOR Red=\"0\" "
                                  "Green=\"0\" Blue=\"0\"/></LEGEND_ENTRY></TABLE></TABLES></ZB3D>"));
    TScriptedDialogs dialogs;
    dialogs.Expect(TDialogKind::dkTask, "Do you want to overwrite the current Stratigraphy, Lithology and Well "
                                        "Construction tables?", mrNo);
    // The answer is No, so neither the old lithology entries nor the new stratigraphy entry may
    // move.
    v.Build_Scene_From_XML(other.document_element(), true);
    EXPECT_EQ(v.LithologyTable.Count(), 2);
    EXPECT_EQ(v.StratigraphyTable.Count(), 0);
    dialogs.Expect(TDialogKind::dkTask, "Overwrite Tables?", mrYes);
    v.Build_Scene_From_XML(other.document_element(), true);
    dialogs.Verify();
    // Yes replaces the tables as a set. The new file has no lithology table, and still the two old
    // entries go, instead of being merged with what was read.
    EXPECT_EQ(v.LithologyTable.Count(), 0);
    ASSERT_EQ(v.StratigraphyTable.Count(), 1);
    EXPECT_EQ(v.StratigraphyTable.GetPattern(0).Name, "Top");
}

// Five animations are read: two with a single step, two with a pair of existing models, and one
// whose second model does not exist. Those with one step are left out.
TEST(Scene_Sections, AMorphAnimationNeedsTwoStepsAndItsModels)
{
    TempFolder tmp;
    for (const char* name : {"a.VnMod", "b.VnMod"}) {
        TSolid s;
        // The smallest grid with an extent in all three directions: two nodes a side, spaced 1
        // apart. The sizes are set before Initialize is called.
        s.X_Nodes = s.Y_Nodes = s.Z_Nodes = 2;
        s.X_Max = s.Y_Max = s.Z_Max = 1;
        s.X_Spacing = s.Y_Spacing = s.Z_Spacing = 1;
        s.Initialize(1);
        ASSERT_TRUE(s.Save_Model(tmp.file(name)));
    }
    // Puts the full path of the temporary folder into the step, so the reading does not depend on
    // the working directory.
    const auto step = [&](const char* name) { return "<MODEL_STEP MNAME=\"" + tmp.file(name) + "\" STEPS=\"1\"/>"; };
    TLoaded l("<ZB3D><GROUP>"
              "<MORPH_MODEL Enabled=\"true\"><NAME>Single</NAME>" + step("a.VnMod") + "</MORPH_MODEL>"
              "<MORPH_MODEL Enabled=\"true\"><NAME>Double</NAME>" + step("a.VnMod") + step("b.VnMod") + "</MORPH_MODEL>"
              "<MORPH_MODEL Enabled=\"true\"><NAME>Lost</NAME>" + step("a.VnMod") + step("c.VnMod") + "</MORPH_MODEL>"
              "<VOXEL_MORPH Enabled=\"true\"><NAME>Voxels</NAME>" + step("a.VnMod") + "</VOXEL_MORPH>"
              "<VOXEL_MORPH Enabled=\"true\"><NAME>Voxel pair</NAME>" + step("a.VnMod") + step("b.VnMod") + "</VOXEL_MORPH>"
              "</GROUP></ZB3D>");
    std::vector<std::string> kept;
    // Names are collected in tree order, so the comparison below checks the order of the items as
    // well as which ones were kept.
    for (TScene_Tree_Node* n = l.view.Data_Node()->FirstChild(); n; n = n->NextSibling()) kept.push_back(n->Text());
    // A missing second model shows when its step begins: the first frame stands.
    EXPECT_EQ(kept, (std::vector<std::string>{"Double", "Lost", "Voxel pair"}));
}

TEST(Scene_Files, TheLoadingOverlayLastsWhileAnOpenedFileIsRead)
{
    // Records the two notifications in the order in which they arrive, so one comparison covers
    // their number, their order and the path passed along.
    struct TWatched : TZb3D_View {
        std::vector<std::string> Calls;
        void Loading_Started(const std::string& f) override { Calls.push_back("start " + f); }
        void Loading_Finished() override { Calls.push_back("end"); }
    } v;
    ASSERT_TRUE(v.LoadNativeFiles({Data + "items.Vn3D"}, false, false));
    // Appending adds no calls: the list below holds the start and end of the first load alone.
    ASSERT_TRUE(v.LoadNativeFiles({Data + "glyphs.Vn3D"}, true, false));
    EXPECT_EQ(v.Calls, (std::vector<std::string>{"start " + Data + "items.Vn3D", "end"}));
}
