// Imports run from a playlist by the real program on a copy of the example project: a text
// import item with its template backs the database up and adds its boreholes; an item whose
// importer is not built fails the run with the reason, and the database keeps its rows.

#include "tests/shell/Program_Run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

std::string Sqlite(const std::string& Db, const std::string& Sql)
{
    QProcess p;
    p.start("sqlite3", {QString::fromStdString(Db), QString::fromStdString(Sql)});
    EXPECT_TRUE(p.waitForFinished(30000));
    return p.readAllStandardOutput().toStdString();
}

}  // namespace

TEST(Import_Playlist, ATextImportItemAddsItsBoreholesAndAnUnbuiltImporterFailsTheRun)
{
    TempFolder home;
    const std::string copy = Copy_Example_Project(home);
    const std::string db = copy + "Example_Project.sqlite";
    ASSERT_TRUE(std::filesystem::exists(db));
    Write_Bytes(copy + "new_wells.txt", "<Locations>\nName\tEasting\tNorthing\tTotal Depth\n"
                                        "NW-1\t500200\t4400300\t40\nNW-2\t500260\t4400320\t55\n</Locations>\n");
    Write_Bytes(copy + "new_wells.xml",
                "<?xml version=\"1.0\"?>\n<AdoImportTemplate>\n  <ConnectionString>\"new_wells.txt\"</ConnectionString>\n"
                "  <Table replace=\"true\"><TableName>Locations</TableName><VnTableName>Location</VnTableName>"
                "<Field><ImField>Name</ImField><VnField>Name</VnField></Field>"
                "<Field><ImField>Easting</ImField><VnField>Easting</VnField></Field>"
                "<Field><ImField>Northing</ImField><VnField>Northing</VnField></Field>"
                "<Field><ImField>Total Depth</ImField><VnField>TotalDepth</VnField></Field></Table>\n"
                "</AdoImportTemplate>\n");
    const std::string playlist = copy + "Import.VnPlaylist";
    Write_Bytes(playlist, "EXECUTE: 1 TXT2BM_CMD New wells\r\n"
                          "DEFINE: BM_EXCHANGE USE_INCLUDES 0\r\n"
                          "DEFINE: BM_EXCHANGE TEMPLATE new_wells.xml\r\n"
                          "DEFINE: BM_EXCHANGE INCLUDE_COLUMN_TITLES 1\r\n"
                          "DEFINE: BM_EXCHANGE REPLACE_MODE 1\r\n"
                          "END: TXT2BM_CMD\r\n");
    const std::string before = Sqlite(db, "SELECT count(*) FROM Location;");
    std::string err;
    EXPECT_EQ(Run_Program(home, {"/Playlist", QString::fromStdString(playlist)}, nullptr, &err), 0) << err
                                                                                                      << History_Logs(home);
    EXPECT_EQ(Sqlite(db, "SELECT Name, Easting, TotalDepth FROM Location WHERE Name LIKE 'NW-%' ORDER BY Name;"),
              "NW-1|500200.0|40.0\nNW-2|500260.0|55.0\n");
    EXPECT_EQ(std::stoi(Sqlite(db, "SELECT count(*) FROM Location;")), std::stoi(before) + 2);
    EXPECT_EQ(Sqlite(db, "PRAGMA integrity_check;"), "ok\n");

    // The LAS bulk import is not built: the run fails and says so; nothing changes.
    Write_Bytes(playlist, "EXECUTE: 1 LASBULKIMP_CMD LAS curves\r\nEND: LASBULKIMP_CMD\r\n");
    const std::string rows = Sqlite(db, "SELECT count(*) FROM Location; SELECT count(*) FROM Point;");
    EXPECT_EQ(Run_Program(home, {"/Playlist", QString::fromStdString(playlist)}, nullptr, &err), 1);
    EXPECT_NE(err.find("The LAS bulk import is not built yet."), std::string::npos) << err;
    EXPECT_EQ(Sqlite(db, "SELECT count(*) FROM Location; SELECT count(*) FROM Point;"), rows);
}
