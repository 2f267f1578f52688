// The solid fade and the easement-constrained solid run from a playlist on the example
// project's lithology solid, each shown as a scene that xmllint accepts: the fade keeps every
// voxel it started from and fills the rest, the easement empties the columns under its strip.

#include "commands/Playlist_Command_Line.h"
#include "tests/common/Outside_Tools.h"
#include "tests/shell/Example_Program_Env.h"

#include "modelling/Solid_Core.h"
#include "platform/FDConnection.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {

// The binary mode keeps the CRLF line ends that the playlist format uses here. A file that cannot
// be opened gives an empty string, not an error.
std::string Read_All(const std::string& File)
{
    std::ifstream in(File, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string Number(double v)
{
    // Seventeen significant digits bring a double back unchanged when it is parsed again. The
    // longest such text, with sign, point and exponent, is 24 characters, so 40 leaves room.
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

// Root serves four purposes: the item's title, the section of the OUTPUT_3D keys, the scene's file
// name and its group name. So "EASEMENT" writes EASEMENT.Vn3D, the name the scene loop in the test
// looks for. Lines must end with CRLF, because the next DEFINE is appended straight to it.
std::string Item(const std::string& Name, const std::string& Root, const std::string& Lines)
{
    return "EXECUTE: 1 " + Name + " " + Root + "\r\n" + Lines + "DEFINE: GENERAL CREATE_2D 0\r\n" +
           "DEFINE: GENERAL CREATE_3D 1\r\nDEFINE: GENERAL DISPLAY_3D 0\r\n" + "DEFINE: " + Root +
           " OUTPUT_3D_SAVE 1\r\nDEFINE: " + Root + " OUTPUT_3D_AUTOMATIC 0\r\nDEFINE: " + Root + " OUTPUT_3D_FILE " +
           Root + ".Vn3D\r\nDEFINE: " + Root + " OUTPUT_3D_EXPORT 0\r\nDEFINE: " + Root + " OUTPUT_3D_GROUP " + Root +
           "\r\nEND: " + Name + "\r\n\r\n";
}

class Solid_Limit_Playlist : public Example_Program_Env {
protected:
    void SetUp() override
    {
        Example_Program_Env::SetUp();
        Open_Program({"Surface_XYZ.VnDat", "M1-842.VnPlaylist", "M2-solid.VnPlaylist"});
    }
};

TEST_F(Solid_Limit_Playlist, FadeAndEasementOfTheExampleSolid)
{
    ASSERT_EQ(Run_Command_Line_Playlist(folder + "M1-842.VnPlaylist"), 0) << Logged();
    std::string m2 = Read_All(folder + "M2-solid.VnPlaylist");
    // Everything from the first picture item on is dropped, so the run needs no rendering. Without
    // that marker find gives npos and substr keeps the whole text.
    m2 = m2.substr(0, m2.find("EXECUTE: 1 ZB3DTOPNG_CMD"));
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before the next line runs it.
    std::ofstream(folder + "solid.VnPlaylist", std::ios::binary) << m2;
    ASSERT_EQ(Run_Command_Line_Playlist(folder + "solid.VnPlaylist"), 0) << Logged();
    TSolid lith;
    std::string lith_name = folder + "Demo-Lith.VnMod";
    ASSERT_TRUE(lith.Load_Model(lith_name, true)) << Logged();

    // The easement's centre line runs north through the middle column.
    const int ci = lith.X_Nodes / 2;
    // The line is placed exactly on a node column, and the same index ci picks the column that
    // must come out empty.
    const double cx = lith.X_Global(ci);
    {
        // The inner scope destroys the connection before the playlist that needs the new rows is
        // run.
        TFDConnection c;
        c.Params().SetDriverID("SQLite");
        c.Params().SetDatabase(folder + "Example_Project.sqlite");
        c.ExecSQL("INSERT INTO ProjectTables (TableName, TableType) VALUES (:n, 'XYCoordinate')",
                  {TVariant(std::string("Haul Road"))});
        const TVariant id = c.ExecSQLScalar("SELECT ProjectTablesId FROM ProjectTables WHERE TableName = 'Haul Road'");
        int order = 0;
        // Both ends lie 100 beyond the model, so the line passes every row of the middle column.
        // The points get sort orders 1 and 2.
        for (const double y : {lith.Y_Min - 100, lith.Y_Max + 100})
            c.ExecSQL("INSERT INTO tXYCoordinate (ProjectTablesId, SortOrder, X, Y) VALUES (:i, :o, :x, :y)",
                      {id, TVariant(++order), TVariant(cx), TVariant(y)});
    }
    // At one node spacing, the columns next to ci lie a full width away from the centre line.
    const double width = lith.X_Spacing;
    const std::string fade =
        "DEFINE: SOLID_FADE INPUT_FILE Demo-Lith.VnMod\r\nDEFINE: SOLID_FADE OUTPUT_FILE Demo-Fade.VnMod\r\n"
        "DEFINE: SOLID_FADE PREFILTER 0\r\nDEFINE: SOLID_FADE SURFACE_TRUNCATION 0\r\nDEFINE: SOLID_FADE DECAY 20\r\n"
        "DEFINE: SOLID_FADE UNIDIRECTIONAL 1\r\nDEFINE: SOLID_FADE AZIMUTH 0\r\nDEFINE: SOLID_FADE ON_TREND_DECAY 5\r\n";
    const std::string easement =
        "DEFINE: EASEMENT INITIAL_SOLID_MODEL Demo-Lith.VnMod\r\nDEFINE: EASEMENT FINAL_SOLID_MODEL Demo-Mine.VnMod\r\n"
        "DEFINE: EASEMENT BASE_MODE 2\r\nDEFINE: EASEMENT WIDTH " + Number(width) + "\r\n" +
        "DEFINE: EASEMENT SLOPE 45\r\nDEFINE: EASEMENT REMOVE_ENCUMBERED 1\r\nDEFINE: TABLES POLYLINE_TABLE Haul Road\r\n";
    // Both items read Demo-Lith.VnMod and write to different files, so each result can be compared
    // with the same unchanged input.
    std::ofstream(folder + "limits.VnPlaylist", std::ios::binary)
        << Item("SOLIDFADE_CMD", "SOLIDFADE", fade) + Item("EASEMENT_CMD", "EASEMENT", easement);
    ASSERT_EQ(Run_Command_Line_Playlist(folder + "limits.VnPlaylist"), 0) << Logged();

    REQUIRE_TOOL("xmllint");
    for (const char* scene : {"SOLIDFADE.Vn3D", "EASEMENT.Vn3D"}) {
        ASSERT_TRUE(fs::exists(folder + scene)) << scene << "\n" << Logged();
        const TProgramResult lint = RunProgram("/usr/bin/xmllint", {"--noout", folder + scene});
        EXPECT_EQ(lint.exitCode, 0) << scene << ": " << lint.err;
    }

    TSolid faded, mined;
    std::string faded_name = folder + "Demo-Fade.VnMod", mined_name = folder + "Demo-Mine.VnMod";
    ASSERT_TRUE(faded.Load_Model(faded_name, true));
    ASSERT_TRUE(mined.Load_Model(mined_name, true));
    int filled = 0, kept = 0, under_strip = 0;
    // The node counts of the input index all three models, so both outputs must share its lattice.
    for (int i = 0; i < lith.X_Nodes; ++i)
        for (int j = 0; j < lith.Y_Nodes; ++j)
            for (int k = 0; k < lith.Z_Nodes; ++k) {
                const float v = lith.Node(i, j, k);
                EXPECT_FALSE(TSolid::Is_Null(faded.Node(i, j, k))) << i << "," << j << "," << k;
                if (!TSolid::Is_Null(v)) {
                    EXPECT_EQ(faded.Node(i, j, k), v);
                } else {
                    ++filled;
                }
                // The middle column lies inside the strip: everything in it is encumbered.
                if (i == ci) {
                    // A node that was already null would pass here without the easement doing
                    // anything; under_strip counts the ones that had a value to lose.
                    EXPECT_TRUE(TSolid::Is_Null(mined.Node(i, j, k)));
                    under_strip += !TSolid::Is_Null(v);
                } else if (!TSolid::Is_Null(mined.Node(i, j, k))) {
                    // A null outside the middle column is accepted, since the sloping sides may
                    // reach further than the strip. What survives must equal the input exactly.
                    EXPECT_EQ(mined.Node(i, j, k), v);
                    ++kept;
                }
            }
    // The three counts keep the loop from passing on a model that is entirely null or entirely
    // full.
    EXPECT_GT(filled, 0);
    EXPECT_GT(under_strip, 0);
    EXPECT_GT(kept, 0);
}

}  // namespace
