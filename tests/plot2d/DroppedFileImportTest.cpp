// A file dropped on the 2D viewer: the checks that come before any window, the settings preset
// for the import command, the not-built frames and readers, Cancel, and a shapefile staged as a
// map document.
#include "plot2d/Dropped_File_Import.h"

#include "coords/CoordServicesSetup.h"
#include "coords/CoordWindows.h"
#include "coords/ShapeFile.h"
#include "platform/Exceptions.h"
#include "plot2d/GPrime.h"
#include "settings/Settings.h"
#include "tests/settings/Settings_Env.h"

#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The options window is replaced by a lambda that notes "Class_Name file" in shown and returns
// answer, so a test can count the windows and play OK or Cancel without a screen.
struct DroppedFileImport : Settings_Env {
    void SetUp() override
    {
        Settings_Env::SetUp();
        Open_Project("");
        Register_Coordinate_Services({tmp.dir() + "share/", VN_TABLES_DIR});
        old = Coord_Windows();
        TCoord_Windows w;
        // Answers for the projection editor at once, so an import that asks for a projection does
        // not wait for a user.
        w.Edit_Projection = [](std::string&) { return true; };
        Set_Coord_Windows(w);
        Set_Dropped_File_Window([this](TWindow_Handle, const std::string& file, const TDropped_File_Frame& frame) {
            shown.push_back(frame.Class_Name + " " + file);
            return answer;
        });
    }
    void TearDown() override
    {
        // The window hook holds this fixture's address, so it has to go before the fixture does.
        // The importer is reset too, as one test installs its own.
        Set_Dropped_File_Window(nullptr);
        Set_Dropped_File_Importer(TDropped_File_Kind::Image, nullptr);
        Set_Coord_Windows(old);
        Unregister_Coordinate_Services();
        Settings_Env::TearDown();
    }
    // Takes the name without an extension and returns the path of the .shp part. The two points
    // written here are what the staging test later counts as two items.
    std::string Shapefile(const std::string& name)
    {
        TShapeDbfHeader fields;
        fields.AddFieldRecord(true, "NAME", 'C', 10, 0);
        TShapeFile f(tmp.file(name), &fields);
        f.CreateShapeAndIndexHeader(shpPoint);
        f.WritePoint(1, 2, {"a"});
        f.WritePoint(3, 4, {"b"});
        // The files are closed before the path is handed out, since the tests rename or import
        // them right away.
        f.CloseShapeFiles();
        return tmp.file(name + ".shp");
    }
    // The message of the exception Import_Dropped_File raises, "" when none.
    std::string Failure(const std::string& file)
    {
        // The result of the import is dropped, so "" stands for success and for Cancel alike. A
        // test that cares about the difference has to call Import_Dropped_File itself.
        try {
            Import_Dropped_File(nullptr, file, tmp.file("stage.Vn2D"));
        } catch (const Exception& e) {
            return e.Message();
        }
        return "";
    }
    TCoord_Windows old;
    std::vector<std::string> shown;
    bool answer = true;
};

}  // namespace

TEST_F(DroppedFileImport, ChecksComeBeforeAnyWindow)
{
    const std::string shp = Shapefile("wells");
    const std::string upper = tmp.file("WELLS.SHP");
    // Only the .shp part is renamed. The expected failure needs a file system that tells upper
    // from lower case.
    std::filesystem::rename(shp, upper);
    // The attribute file is wells.dbf, not WELLS.dbf.
    EXPECT_EQ(Failure(upper), "The shapefile attribute file is missing: " + tmp.file("WELLS.dbf"));
    Write_Bytes(tmp.file("short.SHP"), "tiny");
    // An empty .dbf is enough to pass the attribute file check, so the four bytes in short.SHP
    // reach the header check.
    Write_Bytes(tmp.file("short.dbf"), "");
    EXPECT_EQ(Failure(tmp.file("short.SHP")), "Invalid shapefile header: " + tmp.file("short.SHP"));
    Write_Bytes(tmp.file("photo.png"), "not a picture");
    EXPECT_EQ(Failure(tmp.file("photo.png")), "Unable to read raster image: " + tmp.file("photo.png"));
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(std::filesystem::exists(tmp.file("stage.Vn2D")));
}

TEST_F(DroppedFileImport, SettingsAreProvidedAndUnbuiltPartsFail)
{
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // This has to be a readable picture, because a broken one is refused before the window and the
    // preset settings.
    ASSERT_TRUE(picture.save(QString::fromStdString(tmp.file("photo.png"))));
    // Starts as true, and the read below also defaults to true, so false can come only from a
    // value the import wrote.
    Write_Opt_Bool(nullptr, "MAP_BACKGROUND", "USE_PROJECT_IMAGE", true);
    EXPECT_EQ(Failure(tmp.file("photo.png")), "The image-to-diagram compiler is not built yet.");
    EXPECT_EQ(Read_Opt_String("MAP_BACKGROUND", "FILE_NAME", ""), tmp.file("photo.png"));
    EXPECT_FALSE(Read_Opt_Bool("MAP_BACKGROUND", "USE_PROJECT_IMAGE", true));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "TImage_Frame " + tmp.file("photo.png"));

    Write_Bytes(tmp.file("plan.dxf"), "0\nEOF\n");
    EXPECT_EQ(Failure(tmp.file("plan.dxf")), "The DXF reader is not built yet.");
    EXPECT_EQ(Read_Opt_String("DXF_2D_IMPORT", "DXF_FILE", ""), tmp.file("plan.dxf"));

    // An importer that draws nothing.
    Set_Dropped_File_Importer(TDropped_File_Kind::Image, [](Zb2D_Object&, const std::string&, bool& accepted) {
        // Reports success and acceptance but adds nothing to the diagram, which the import must
        // treat as an error.
        accepted = true;
        return true;
    });
    EXPECT_EQ(Failure(tmp.file("photo.png")), "No drawable objects were imported from " + tmp.file("photo.png"));

    // Cancel gives a plain false and no exception, hence the direct call instead of Failure.
    answer = false;  // Cancel
    EXPECT_FALSE(Import_Dropped_File(nullptr, tmp.file("photo.png"), tmp.file("stage.Vn2D")));

    // With no window installed the import raises an error, and this message carries the bare file
    // name, not the full path.
    Set_Dropped_File_Window(nullptr);
    EXPECT_EQ(Failure(tmp.file("plan.dxf")), "The import options window of plan.dxf is not available yet.");
}

TEST_F(DroppedFileImport, AShapefileIsStagedAsAMap)
{
    const std::string shp = Shapefile("wells");
    ASSERT_TRUE(Import_Dropped_File(nullptr, shp, tmp.file("stage.Vn2D")));
    EXPECT_EQ(Read_Opt_String("SHAPE2VNZ", "SHP_NAME", ""), shp);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "TShape_2_VNZ_Frame " + shp);
    TGPrime staged;
    ASSERT_TRUE(staged.LoadFromFile(tmp.file("stage.Vn2D")));
    EXPECT_EQ(staged.Count(), 2);
}
