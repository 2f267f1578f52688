/*
 * Exports coordinate systems to files in a temporary folder and checks them by reading them back,
 * both with Prj_File_To_Proj_String and with the outside programs gdalsrsinfo and Python, which
 * must be installed. Definitions are mostly compared for equivalence, because the same system can
 * be written in different ways. Errors are reported through dialogs, not return codes, so a
 * TDialog_Recorder collects them and its asked list shows whether a call complained. The format
 * numbers are 0 for a PROJ string, 1 for an ESRI prj, 2 for WKT and 3 for JSON.
 */
#include "coords/CoordinateTransform.h"
#include "coords/ProjDefinitions.h"
#include "core/CoordServices.h"
#include "core/TextHelpers.h"
#include "tests/coords/CoordsTestEnv.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>

#include <filesystem>
#include <string>

namespace {

// Returns standard output only and sets exit_code to -1 if the program does not start within 10
// seconds or finish within 60. On a timeout the QProcess destructor kills it.
std::string Run_Tool(const QString& program, const QStringList& args, int& exit_code)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForStarted(10000) || !p.waitForFinished(60000)) {
        exit_code = -1;
        return {};
    }
    exit_code = p.exitCode();
    return p.readAllStandardOutput().toStdString();
}

// PROJ reads a "+proj=" string without +type=crs as an operation, not as a coordinate system. A
// code such as "EPSG:2232" has no equals sign and stays as it is.
std::string With_Type_Crs(std::string def)
{
    if (def.find('=') != std::string::npos)
        Set_Proj_Param(def, "type", "crs");
    return def;
}

} // namespace

TEST(ProjectionFiles, EsriPrjIsReadByGdal)
{
    TempFolder dir;
    for (const char* def : {"+init=nad83:502", "+proj=utm +zone=13 +ellps=WGS84", "EPSG:2232", "+proj=longlat +datum=NAD27",
                            "+proj=tmerc +lat_0=49 +lon_0=-2 +k=0.9996012717 +x_0=400000 +y_0=-100000 +ellps=airy"}) {
        TDialog_Recorder dialogs;
        const std::string prj = dir.file("out.prj");
        // The same file name serves each definition, so the old file must go first; otherwise the
        // check for existence could pass on the previous export.
        std::filesystem::remove(prj);
        Export_Crs_To_File(def, prj, 1);
        ASSERT_TRUE(dialogs.asked.empty()) << def << ": " << dialogs.asked[0].Text;
        ASSERT_TRUE(std::filesystem::exists(prj)) << def;
        // rfind with position 0 tests only the start of the text. Latitude/longitude systems must
        // open with GEOGCS, the others with PROJCS.
        EXPECT_EQ(Read_Bytes(prj).rfind(Proj_Is_Lat_Long(def) ? "GEOGCS[" : "PROJCS[", 0), 0u) << Read_Bytes(prj);

        int rc = 0;
        const std::string gdal = Trim(Run_Tool("gdalsrsinfo", {"-o", "proj4", QString::fromStdString(prj)}, rc));
        EXPECT_EQ(rc, 0) << def;
        ASSERT_FALSE(gdal.empty()) << def;
        EXPECT_TRUE(Proj_Strings_Equivalent(gdal, With_Type_Crs(def))) << def << " read by GDAL as " << gdal;

        const std::string back = Prj_File_To_Proj_String(prj);
        EXPECT_TRUE(Proj_Strings_Equivalent(back, With_Type_Crs(def))) << def << " read back as " << back;
    }
}

TEST(ProjectionFiles, OtherFormats)
{
    TempFolder dir;
    int rc = 0;
    Export_Crs_To_File("+init=nad83:502 +type=crs", dir.file("a.txt"), 0);
    // The +init code must be written out as its full parameters, not as a reference.
    EXPECT_EQ(Read_Bytes(dir.file("a.txt")).rfind("+proj=lcc +lat_0=37.8333333333333 +lon_0=-105.5", 0), 0u)
        << Read_Bytes(dir.file("a.txt"));

    Export_Crs_To_File("EPSG:26913", dir.file("b.wkt"), 2);
    EXPECT_EQ(Read_Bytes(dir.file("b.wkt")).rfind("PROJCRS[\"NAD83 / UTM zone 13N\"", 0), 0u);
    const std::string gdal = Trim(Run_Tool("gdalsrsinfo", {"-o", "proj4", QString::fromStdString(dir.file("b.wkt"))}, rc));
    EXPECT_EQ(gdal, "+proj=utm +zone=13 +datum=NAD83 +units=m +no_defs");

    Export_Crs_To_File("EPSG:26913", dir.file("c.json"), 3);
    // The script exits with 0 for a projected system and 3 for another type; invalid JSON raises
    // an exception, which also gives a nonzero code.
    Run_Tool(VN_PYTHON3,
             {"-c", "import json,sys; d=json.load(open(sys.argv[1])); sys.exit(0 if d['type']=='ProjectedCRS' else 3)",
              QString::fromStdString(dir.file("c.json"))},
             rc);
    EXPECT_EQ(rc, 0);
    EXPECT_TRUE(Proj_Strings_Equivalent(Prj_File_To_Proj_String(dir.file("c.json")), "EPSG:26913"));
}

TEST(ProjectionFiles, FailuresAreExplainedAndWriteNothing)
{
    TempFolder dir;
    {
        // Each block has its own recorder, so its count of dialogs starts at zero.
        TDialog_Recorder dialogs;
        Export_Crs_To_File("+proj=geocent +datum=WGS84 +type=crs", dir.file("g.prj"), 1);
        ASSERT_EQ(dialogs.asked.size(), 1u);
        const TDialogQuestion& q = dialogs.asked[0];
        EXPECT_EQ(q.Kind, TDialogKind::dkTask);
        EXPECT_EQ(q.Caption, "Incompatible Output Format");
        EXPECT_EQ(q.Title, "Cannot Export the CRS into this format.");
        EXPECT_EQ(q.Text, "This CRS is not compatible with an export to a ESRI Shape Prj file.");
        EXPECT_EQ(q.ExpandButtonCaption, "CRS definition");
        EXPECT_EQ(q.ExpandedText.rfind("proj=geocent datum=WGS84 type=crs\nIt is a ", 0), 0u) << q.ExpandedText;
    }
    {
        TDialog_Recorder dialogs;
        Export_Crs_To_File("+proj=helmert +x=1", dir.file("h.prj"), 1);
        ASSERT_EQ(dialogs.asked.size(), 1u);
        EXPECT_NE(dialogs.asked[0].ExpandedText.find("It is a PROJ-based coordinate operation"), std::string::npos);
    }
    {
        TDialog_Recorder dialogs;
        // The first message shows that the export itself adds type=crs. The second definition is
        // valid, and only format 9 is refused.
        Export_Crs_To_File("+proj=bogus", dir.file("x.prj"), 1);
        Export_Crs_To_File("EPSG:4326", dir.file("y.prj"), 9);
        ASSERT_EQ(dialogs.asked.size(), 2u);
        EXPECT_EQ(dialogs.asked[0].Text, "Could not create a projection from: proj=bogus type=crs");
        EXPECT_EQ(dialogs.asked[1].Text, "Invalid output format requested for CRS.");
    }
    // This must come before the files written below, since it proves that the failed exports left
    // nothing in the folder.
    EXPECT_TRUE(dir.names().empty());

    Write_Bytes(dir.file("short.prj"), "ab");
    Write_Bytes(dir.file("junk.prj"), "this is no coordinate system");
    TDialog_Recorder dialogs;
    // Unusable content gives an empty result without a dialog, while a missing file also raises
    // one. It is therefore read last, after the check that nothing was asked.
    EXPECT_EQ(Prj_File_To_Proj_String(dir.file("short.prj")), "");
    EXPECT_EQ(Prj_File_To_Proj_String(dir.file("junk.prj")), "");
    EXPECT_TRUE(dialogs.asked.empty());
    EXPECT_EQ(Prj_File_To_Proj_String(dir.file("missing.prj")), "");
    EXPECT_EQ(dialogs.asked.size(), 1u);
}
