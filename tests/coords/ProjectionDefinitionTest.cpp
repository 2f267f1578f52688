/*
 * Checks the model behind the projection definition window, along with import, export and the
 * window launchers. The memo text and the controls depend on each other: setting a text derives
 * zone, choices and units from it, and changing a control rewrites its parameters in the text.
 * Export and import run against a TDialog_Recorder, whose queued answers stand in for the user.
 * The GeoTIFF part needs gdal_translate to build its input.
 */
#include "coords/CoordWindows.h"
#include "coords/ProjectionDefinition.h"
#include "core/CoordServices.h"
#include "tests/coords/CoordsTestEnv.h"
#include "tests/coords/Tiff_Test_Support.h"

#include <gtest/gtest.h>

TEST(ProjectionDefinition, WritingATextSetsTheControls)
{
    TProjection_Definition d;
    d.Set_Projection("  +proj=utm +zone=12 +south +datum=WGS84  ");
    EXPECT_TRUE(d.UTM_Visible);
    // The sign carries the hemisphere: +zone=12 with +south becomes -12.
    EXPECT_EQ(d.UTM_Zone, -12);
    EXPECT_FALSE(d.SPC_Visible);
    EXPECT_EQ(d.Projection_Choice, "Universal Transverse Mercator (UTM)");
    EXPECT_EQ(d.Datum_Choice, "WGS84");
    // The text names a datum but no +ellps, and the ellipsoid is not filled in from the datum.
    EXPECT_EQ(d.Ellipsoid_Choice, "");
    // Without a +units parameter the UTM definition still reports metres.
    EXPECT_EQ(d.Units_Text, "Meter");
    // Surrounding blanks are trimmed from the input, and the returned text ends with a line feed.
    EXPECT_EQ(d.Projection(), "+proj=utm +zone=12 +south +datum=WGS84\n");

    // Another projection drops the zone and the UTM group.
    d.Set_Projection("+proj=tmerc +zone=12 +lon_0=-105");
    EXPECT_EQ(d.Memo, "+proj=tmerc +lon_0=-105");
    EXPECT_FALSE(d.UTM_Visible);
    EXPECT_EQ(d.Projection_Choice, "Transverse Mercator");

    // A State Plane reference.
    d.Set_Projection("+init=NAD83:502");
    EXPECT_TRUE(d.SPC_Visible);
    EXPECT_EQ(d.SPC_Zone, 502);
    EXPECT_EQ(SPC_Zone_Caption(d.SPC_Zone, false), "Colorado Central");
    EXPECT_FALSE(d.UTM_Visible);
    EXPECT_EQ(d.Units_Text, "Meter");
    d.Set_Projection("+init=nad83:502");  // the group wants NAD83 in capitals
    EXPECT_FALSE(d.SPC_Visible);

    // An authority code: no groups, nothing chosen, the text kept.
    d.Set_Projection("+proj=utm +zone=13 +ellps=GRS80 +datum=NAD83");
    // Fills the choices first, so that the blanks expected after the authority code prove they
    // were cleared.
    EXPECT_EQ(d.Ellipsoid_Choice, "GRS 1980 (IUGG, 1980)");
    d.Set_Projection("EPSG:26913");
    EXPECT_FALSE(d.UTM_Visible);
    EXPECT_FALSE(d.SPC_Visible);
    EXPECT_EQ(d.Projection_Choice, "");
    EXPECT_EQ(d.Ellipsoid_Choice, "");
    EXPECT_EQ(d.Datum_Choice, "");
    EXPECT_EQ(d.Memo, "EPSG:26913");
    EXPECT_EQ(d.Units_Text, "Meter");

    // A projection not in the table leaves the group as it was.
    d.Set_Projection("+proj=utm +zone=5");
    d.Set_Projection("+proj=nosuch +zone=5");
    // The group stays visible from the valid UTM text set just before, and +zone=5 is kept in the
    // memo, unlike in the change to tmerc above.
    EXPECT_TRUE(d.UTM_Visible);
    EXPECT_EQ(d.Memo, "+proj=nosuch +zone=5");
    EXPECT_EQ(d.Units_Text, "");
}

TEST(ProjectionDefinition, ControlsWriteTheirParameters)
{
    TProjection_Definition d;
    d.Set_Projection("+proj=utm +datum=WGS84");
    // Zone 0 stands for a UTM text without a +zone parameter.
    EXPECT_EQ(d.UTM_Zone, 0);
    d.UTM_Zone_Changed(-12);
    // Missing parameters are added at the end, and a negative zone is written as a positive one
    // plus +south.
    EXPECT_EQ(d.Memo, "+proj=utm +datum=WGS84 +zone=12 +south");
    EXPECT_EQ(d.UTM_Zone, -12);
    d.UTM_Zone_Changed(12);
    // Going back to a northern zone has to take +south out again, otherwise the text would still
    // describe the southern hemisphere.
    EXPECT_EQ(d.Memo, "+proj=utm +datum=WGS84 +zone=12");
    d.Choose_Datum("North American Datum 1983");
    // An existing parameter is replaced where it stands, so +datum keeps its place before +zone.
    EXPECT_EQ(d.Memo, "+proj=utm +datum=NAD83 +zone=12");
    d.Choose_Ellipsoid("GRS 1980 (IUGG, 1980)");
    EXPECT_EQ(d.Memo, "+proj=utm +datum=NAD83 +zone=12 +ellps=GRS80");
    d.Choose_Projection("Transverse Mercator");
    // Leaving UTM removes +zone, while datum and ellipsoid are carried over to the new projection.
    EXPECT_EQ(d.Memo, "+proj=tmerc +datum=NAD83 +ellps=GRS80");
    d.Set_Projection("");
    d.SPC_Zone_Changed(501);
    // The reference is written with NAD83 in capitals, the form the State Plane group recognises
    // when a text is read.
    EXPECT_EQ(d.Memo, "+init=NAD83:501");
    EXPECT_TRUE(d.SPC_Visible);
    d.Expand();
    // Expanding replaces the reference with the parameters it stands for, with plus signs. No
    // reference is left in the text, so the State Plane group disappears.
    EXPECT_EQ(d.Memo.rfind("+proj=lcc", 0), 0u) << d.Memo;
    EXPECT_FALSE(d.SPC_Visible);

    // These counts pin the size of the tables; adding or removing a table row means changing them
    // here.
    EXPECT_EQ(TProjection_Definition::Projection_Descriptions().size(), 143u);
    EXPECT_EQ(TProjection_Definition::Ellipsoid_Names().size(), 43u);
    EXPECT_EQ(TProjection_Definition::Datum_Names().front(), "Airy 1830");
}

TEST(ProjectionDefinition, ChecksDescriptionsAndListing)
{
    TProjection_Definition d;
    EXPECT_EQ(d.Verify_Message(), "Nothing to verify");
    std::string html, msg;
    // With no definition there is neither a description nor a listing.
    EXPECT_FALSE(d.Show_Html(html, msg));
    EXPECT_TRUE(d.Display_Lines().empty());
    d.Set_Projection("+proj=utm +zone=13 +datum=WGS84");
    EXPECT_EQ(d.Verify_Message(), "Input projection is valid.");
    d.Set_Projection("+proj=nosuch");
    EXPECT_NE(d.Verify_Message().find("Could not set coordinate projection"), std::string::npos);
    EXPECT_FALSE(d.Show_Html(html, msg));
    EXPECT_FALSE(msg.empty());

    // PROJ's texts go into the description as text.
    d.Set_Projection("+proj=utm +zone=13 +datum=WGS84 +title=<i>Mine&amp;co</i>");
    ASSERT_TRUE(d.Show_Html(html, msg)) << msg;
    EXPECT_EQ(html.rfind("<p><b>Projection is valid.</b></p>", 0), 0u) << html;
    // The title's "<" and ">" become entities, and so does each "&". The "&amp;" typed in the
    // title therefore turns into "&amp;amp;" and is displayed exactly as entered.
    EXPECT_NE(html.find("&lt;i&gt;Mine&amp;amp;co&lt;/i&gt;"), std::string::npos) << html;
    EXPECT_EQ(html.find("<i>"), std::string::npos) << html;
    EXPECT_NE(html.find("<b>Definition (proj-string):</b> +proj=utm"), std::string::npos) << html;

    d.Set_Projection("+proj=utm +zone=13 +datum=WGS84");
    const std::vector<std::string> lines = d.Display_Lines();
    ASSERT_EQ(lines.size(), 3u);
    // Labels padded with dots to 40 characters.
    EXPECT_EQ(lines[0], "Projection name " + std::string(23, '.') + " : Universal Transverse Mercator (UTM)");
    // "UTM zone " has 9 characters; 30 dots and a blank bring it to 40, so the colon always stands
    // at index 40.
    EXPECT_EQ(lines[1].substr(0, 40), "UTM zone " + std::string(30, '.') + " ");
    EXPECT_EQ(lines[1].substr(40), ": 13 North");
}

TEST(ProjectionDefinition, ImportAndExport)
{
    std::string name = "/tmp/a";
    // A known extension decides the format whatever the filter says, and ignoring case: x.WKT with
    // filter 3 gives 2. An unknown one such as .dat gives 0 and the name is kept. Only a name
    // without extension follows the filter, which then adds one: 3 gives .prj, 4 .wkt, 5 .json,
    // and 1 and 2 give .txt.
    const struct {
        const char* File;
        int Filter;
        int Format;
        const char* Result;
    } cases[] = {{"x.prj", 1, 1, "x.prj"}, {"x.WKT", 3, 2, "x.WKT"}, {"x.json", 2, 3, "x.json"}, {"x.dat", 3, 0, "x.dat"},
                 {"x", 1, 0, "x.txt"},     {"x", 2, 0, "x.txt"},     {"x", 3, 1, "x.prj"},       {"x", 4, 2, "x.wkt"},
                 {"x", 5, 3, "x.json"}};
    for (const auto& c : cases) {
        // The call may append an extension to the name it is given, so the name is set anew for
        // each case.
        name = c.File;
        EXPECT_EQ(Projection_Export_Format(name, c.Filter), c.Format) << c.File << " " << c.Filter;
        EXPECT_EQ(name, c.Result);
    }

    TempFolder dir;
    TDialog_Recorder dialogs;
    TDialogAnswer save;
    save.ModalResult = mrOk;
    save.Value = dir.file("exported");
    save.FilterIndex = 1;  // "All Files": a text file with the PROJ string
    // Answers have to be queued before the call that opens the dialog.
    dialogs.answers.push_back(save);
    Export_Projection("+proj=utm +zone=13 +datum=WGS84\n");
    ASSERT_EQ(dialogs.asked.size(), 1u);
    // The dialog opens with filter 3 selected; the recorded answer then switches to filter 1,
    // which leads to the .txt file.
    EXPECT_EQ(dialogs.asked[0].FilterIndex, 3);
    EXPECT_NE(Read_Bytes(dir.file("exported.txt")).find("+proj=utm"), std::string::npos);

    // Import: a GeoTIFF gives its coordinate system, a projection file its definition.
    Write_Bytes(dir.file("in.asc"), "ncols 2\nnrows 2\nxllcorner 500000\nyllcorner 4400000\ncellsize 30\n1 2\n3 4\n");
    // Turns the small text grid into a GeoTIFF and assigns it EPSG:32613, the code the import has
    // to find again.
    Run_Program("gdal_translate -q -a_srs EPSG:32613 " + dir.file("in.asc") + " " + dir.file("in.tif"));
    TDialogAnswer open;
    open.ModalResult = mrOk;
    open.Value = dir.file("in.tif");
    dialogs.answers.push_back(open);
    std::string def;
    ASSERT_TRUE(ImportProjection(def));
    // The system comes back as an authority code in lower case and not as a parameter list.
    EXPECT_EQ(def, "epsg:32613");
    EXPECT_EQ(dialogs.asked.back().FilterIndex, 3);
    EXPECT_NE(dialogs.asked.back().Filter.find("*.tiff;*.tif"), std::string::npos);
    // Reads the file exported above, so export and import are checked against each other.
    open.Value = dir.file("exported.txt");
    dialogs.answers.push_back(open);
    ASSERT_TRUE(ImportProjection(def));
    EXPECT_NE(def.find("+proj=utm"), std::string::npos) << def;
    TDialogAnswer cancel;
    cancel.ModalResult = mrCancel;
    dialogs.answers.push_back(cancel);
    // A marker text shows that a cancelled dialog leaves the caller's definition untouched.
    def = "kept";
    EXPECT_FALSE(ImportProjection(def));
    EXPECT_EQ(def, "kept");
}

TEST(ProjectionDefinition, WindowsNotInstalledAreReported)
{
    // The coordinate tests run without the windows library.
    TLog_Catcher log;
    // Each launcher has to return its "nothing chosen" result and log one error instead of failing
    // when no window is available.
    std::string def = "+proj=utm", file, code;
    EXPECT_FALSE(Ask_Projection_Definition(def));
    EXPECT_EQ(Ask_Projected_Crs(), "");
    EXPECT_FALSE(Ask_Proj_Init_Entry(file, code, 8));
    EXPECT_TRUE(log.Has("Error: The projection definition dialog is not built yet."));
    EXPECT_TRUE(log.Has("Error: The projected CRS search window is not built yet."));
    EXPECT_TRUE(log.Has("Error: The PROJ init file editor is not built yet."));
}
