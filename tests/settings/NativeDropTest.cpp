// Files dropped from the desktop: the filter against the accepted types with the companion
// files of shapefiles and world files, the question how to load them, the shapefile check on
// shapefiles that ogr2ogr makes, staging files, and the busy state of a drop target.

#include "tests/core/TempFolder.h"
#include "tests/common/Outside_Tools.h"

#include "platform/DialogScript.h"
#include "platform/Exceptions.h"
#include "settings/Native_Drop.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// A point shapefile with its .shx and .dbf, written by ogr2ogr; false when it is not installed.
bool Make_Shapefile(const TempFolder& tmp, const std::string& name)
{
    // The geometry is given as text in a column of its own, one point to a row.
    Write_Bytes(tmp.file("points.csv"), "id,WKT\n1,\"POINT (1 2)\"\n2,\"POINT (3 4)\"\n");
    // The single quotes keep the shell from splitting paths, and the open option tells ogr2ogr
    // which column holds the geometry.
    const std::string cmd = "ogr2ogr -f \"ESRI Shapefile\" '" + tmp.file(name) + "' '" + tmp.file("points.csv") +
                            "' -oo GEOM_POSSIBLE_NAMES=WKT >/dev/null 2>&1";
    // A zero exit code alone is not enough, the shapefile must also be there.
    return std::system(cmd.c_str()) == 0 && std::filesystem::exists(tmp.file(name));
}

}  // namespace

TEST(NativeDrop, ExtensionListsAndCompanions)
{
    // The extension is compared without regard to case.
    EXPECT_TRUE(Ext_In_List("/d/a.SHP", ".shp;.dxf"));
    EXPECT_TRUE(Ext_In_List("/d/a.dxf", ".shp;.dxf"));
    // The whole extension has to match: .sh is only the beginning of .shp.
    EXPECT_FALSE(Ext_In_List("/d/a.sh", ".shp;.dxf"));
    EXPECT_FALSE(Ext_In_List("/d/shp", ".shp;.dxf")) << "no extension";
    // The dot belongs to a folder name, so the file itself has no extension.
    EXPECT_FALSE(Ext_In_List("/d.shp/a", ".shp"));

    // One mixed drop serves all cases, because a companion is judged by what was dropped with it.
    const std::vector<std::string> dropped{"/d/a.shp", "/d/A.DBF", "/d/photo.jpg", "/d/photo.jgw", "/d/map.tif",
                                           "/d/map.tfw", "/d/b.shx", "/e/a.prj", "/d/pic.png", "/d/pic.jgw"};
    struct Case {
        const char* file;
        bool companion;
    };
    // A companion needs its main file in the same drop, with the same folder and base name. So
    // b.shx fails for want of b.shp, a.prj because a.shp lies in another folder, and pic.jgw
    // because its image is a .png and not a .jpg. A.DBF matches a.shp although the case differs.
    const Case cases[] = {
        {"/d/A.DBF", true},       {"/d/a.shx", true},      {"/d/photo.jgw", true}, {"/d/map.tfw", true},
        {"/d/b.shx", false},      {"/e/a.prj", false},     {"/d/pic.jgw", false},  {"/d/photo.wld", true},
        {"/d/photo.prj", true},   {"/d/a.qix", true},      {"/d/a.txt", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Is_Companion_File(c.file, dropped), c.companion) << c.file;
}

TEST(NativeDrop, UnsupportedFilesAreReportedCompanionsDroppedSilently)
{
    TempFolder tmp;
    // The files have to exist, since a missing one raises an exception. Their content is no
    // shapefile, which shows that this step doesn't look at headers.
    for (const char* f : {"a.shp", "a.shx", "a.dbf", "photo.jpg", "photo.jgw", "notes.docx"}) Write_Bytes(tmp.file(f), "x");
    TScriptedDialogs script;

    // The vector is both input and result: the call removes the companions and leaves the files to
    // load.
    std::vector<std::string> files{tmp.file("a.shp"), tmp.file("a.shx"), tmp.file("a.dbf")};
    EXPECT_EQ(Ask_Dropped_Files_Action(files, ".shp", "Zembra2D", false), dfaOpen) << "one file, no question";
    EXPECT_EQ(files, (std::vector<std::string>{tmp.file("a.shp")}));

    // Once the world file is dropped one image is left, so this too opens without a question.
    files = {tmp.file("photo.jpg"), tmp.file("photo.jgw")};
    EXPECT_EQ(Ask_Dropped_Files_Action(files, ".jpg;.png", "Folivan", false), dfaOpen);

    files = {tmp.file("notes.docx")};
    // With no supported file left there is nothing to ask, so the user just gets the list of
    // refused names with an OK button.
    script.Expect(TDialogKind::dkMessage,
                  "Zembra3D accepts these file types: .shp;.dxf\nUnsupported files:\nnotes.docx", mrOk);
    EXPECT_EQ(Ask_Dropped_Files_Action(files, ".shp;.dxf", "Zembra3D", true), dfaNothing);
    EXPECT_EQ(script.Asked().back().DlgType, mtInformation);
    EXPECT_EQ(script.Asked().back().Buttons, TMsgDlgButtons{mbOK});

    files = {tmp.file("a.shp"), tmp.file("notes.docx")};
    // Answering No gives up the whole drop, the supported file included.
    script.Expect(TDialogKind::dkMessage, "notes.docx\nProcess the supported files?", mrNo);
    EXPECT_EQ(Ask_Dropped_Files_Action(files, ".shp", "Zembra2D", true), dfaNothing);
    // The list is filled again because the call before may have shortened it.
    files = {tmp.file("a.shp"), tmp.file("notes.docx")};
    script.Expect(TDialogKind::dkMessage, "Process the supported files?", mrYes);
    // With true as the last argument even a single file brings up the question how to load it.
    // With false, as in the first call, it is opened at once.
    script.Expect(TDialogKind::dkTask, "How should a.shp be loaded?", mrNo);
    // mrNo stands for the second button, Append, and not for a refusal.
    EXPECT_EQ(Ask_Dropped_Files_Action(files, ".shp", "Zembra2D", true), dfaAppend);
    const TDialogQuestion& one = script.Asked().back();
    EXPECT_EQ(one.Caption, "Zembra2D - Dropped files");
    ASSERT_EQ(one.CustomButtons.size(), 3u);
    EXPECT_EQ(one.CustomButtons[0].Caption, "Open (replace)");
    EXPECT_EQ(one.CustomButtons[1].Caption, "Append");

    files = {tmp.file("a.shp"), tmp.file("photo.jpg")};
    // Two files are asked about even when the last argument is false, and the buttons then speak
    // of several files.
    script.Expect(TDialogKind::dkTask, "How should these 2 files be loaded?", mrYes);
    EXPECT_EQ(Ask_Dropped_Files_Action(files, ".shp;.jpg", "Zembra2D", false), dfaOpenEach);
    EXPECT_EQ(script.Asked().back().CustomButtons[0].Caption, "Open each separately");
    EXPECT_EQ(script.Asked().back().CustomButtons[1].Caption, "Append all here");
    files = {tmp.file("a.shp"), tmp.file("photo.jpg")};
    script.Expect(TDialogKind::dkTask, "2 files", mrCancel);
    EXPECT_EQ(Ask_Dropped_Files_Action(files, ".shp;.jpg", "Zembra2D", false), dfaNothing);

    files = {tmp.file("gone.shp")};
    // The inner catch checks the text and throws again, so that EXPECT_THROW can still check the
    // type.
    EXPECT_THROW(
        {
            try {
                Ask_Dropped_Files_Action(files, ".shp", "Zembra2D", false);
            } catch (const Exception& e) {
                EXPECT_EQ(e.Message(), "File not found: " + tmp.file("gone.shp"));
                throw;
            }
        },
        Exception);
    script.Verify();
}

TEST(NativeDrop, ShapefileCheckOnOgrShapefiles)
{
    TempFolder tmp;
    REQUIRE_TOOL("ogr2ogr", "gdal-bin");
    ASSERT_TRUE(Make_Shapefile(tmp, "points.shp"));
    EXPECT_NO_THROW(Check_Shapefile(tmp.file("points.shp")));

    // Every file ogr2ogr wrote, dropped where shapefiles are accepted: the shapefile alone is
    // left, its companions go without a word.
    std::vector<std::string> written;
    // The .csv has the same base name but is the source that the shapefile was made from, so it is
    // left out.
    for (const auto& e : std::filesystem::directory_iterator(tmp.dir()))
        if (e.path().stem() == "points" && e.path().extension() != ".csv") written.push_back(e.path().string());
    ASSERT_GE(written.size(), 3u) << "shp, shx and dbf at least";
    std::vector<std::string> files = written;
    EXPECT_EQ(Ask_Dropped_Files_Action(files, ".shp;.dxf", "Zembra2D", false), dfaOpen);
    EXPECT_EQ(files, (std::vector<std::string>{tmp.file("points.shp")}));
    for (const std::string& f : written)
        if (f != tmp.file("points.shp")) EXPECT_TRUE(Is_Companion_File(f, written)) << f;

    const std::string good = Read_Bytes(tmp.file("points.shp"));
    // The header of a shapefile is 100 bytes long. This makes sure that the cut to 99 really
    // leaves it one byte short.
    ASSERT_GE(good.size(), 100u);
    Write_Bytes(tmp.file("short.shp"), good.substr(0, 99));
    // The attribute file is supplied, so the header is the only thing left to complain about.
    Write_Bytes(tmp.file("short.dbf"), Read_Bytes(tmp.file("points.dbf")));
    // The length 4 is needed because the literal holds zero bytes. Without it the string would end
    // after two bytes and the rest of the file would be shifted.
    Write_Bytes(tmp.file("swapped.shp"), std::string("\x0A\x27\x00\x00", 4) + good.substr(4));
    Write_Bytes(tmp.file("swapped.dbf"), Read_Bytes(tmp.file("points.dbf")));
    for (const char* bad : {"short.shp", "swapped.shp"}) {
        try {
            Check_Shapefile(tmp.file(bad));
            // Reached only if the check raised nothing, which would otherwise pass unnoticed.
            ADD_FAILURE() << bad << " passed";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), "Invalid shapefile header: " + tmp.file(bad));
        }
    }
    // The header of points.shp is still good, so this error can come only from the missing .dbf.
    std::filesystem::remove(tmp.file("points.dbf"));
    try {
        Check_Shapefile(tmp.file("points.shp"));
        ADD_FAILURE() << "a missing attribute file passed";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "The shapefile attribute file is missing: " + tmp.file("points.dbf"));
    }
}

TEST(NativeDrop, StagingFilesAreNewEmptyAndPrivate)
{
    const std::string a = Create_Staging_File(".shp");
    const std::string b = Create_Staging_File(".shp");
    EXPECT_NE(a, b);
    for (const std::string& f : {a, b}) {
        EXPECT_EQ(f.substr(f.size() - 4), ".shp");
        EXPECT_TRUE(std::filesystem::exists(f));
        EXPECT_EQ(std::filesystem::file_size(f), 0u);
        // Cutting the four characters of the extension gives the bare name, under which no file
        // may be left behind.
        EXPECT_FALSE(std::filesystem::exists(f.substr(0, f.size() - 4))) << "the first name is gone";
        // The staging files are not in a folder that the test cleans up, so they are deleted one
        // by one.
        std::filesystem::remove(f);
    }
}

TEST(NativeDrop, BusyTargetsIgnoreDropsAndFailuresAreShown)
{
    TNative_Drop_State state;
    int handled = 0;
    // Starts as true, so it can become false only through the answer of the inner call.
    bool reentered = true;
    // The handler runs before Receive returns, which is why the busy state can be checked inside
    // it.
    EXPECT_TRUE(state.Receive({"/a"}, true, [&](const std::vector<std::string>&) {
        ++handled;
        EXPECT_TRUE(state.NativeDropBusy());
        // A second drop pumped during the first is refused.
        reentered = state.Receive({"/b"}, true, [&](const std::vector<std::string>&) { ++handled; });
    }));
    EXPECT_FALSE(reentered);
    EXPECT_EQ(handled, 1);
    EXPECT_FALSE(state.NativeDropBusy());

    EXPECT_FALSE(state.Receive({"/a"}, false, [&](const std::vector<std::string>&) { ++handled; })) << "disabled";
    state.Set_Native_Loading(true);
    EXPECT_FALSE(state.Receive({"/a"}, true, [&](const std::vector<std::string>&) { ++handled; })) << "loading";
    state.Set_Native_Loading(false);
    // The count still stands at 1, so neither refused drop reached its handler.
    EXPECT_EQ(handled, 1);

    TScriptedDialogs script;
    script.Expect(TDialogKind::dkMessage, "Unable to process dropped files: Invalid shapefile header: /x.shp", mrOk);
    // A failure in the handler is shown in an error dialog and the drop still counts as received,
    // hence true.
    EXPECT_TRUE(state.Receive({"/x.shp"}, true, [](const std::vector<std::string>&) {
        throw EReadError("Invalid shapefile header: /x.shp");
    }));
    EXPECT_EQ(script.Asked().back().DlgType, mtError);
    EXPECT_FALSE(state.NativeDropBusy());
    // std::logic_error is outside the platform's Exception family, so it reaches the caller. The
    // busy state has to be cleared on this way out too, or later drops would be refused.
    EXPECT_THROW(state.Receive({"/x"}, true, [](const std::vector<std::string>&) { throw std::logic_error("bug"); }),
                 std::logic_error)
        << "other exceptions pass on";
    EXPECT_FALSE(state.NativeDropBusy());
    script.Verify();
}
