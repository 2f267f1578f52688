// Where a grid is saved: a file name without a folder lies in the current folder.

#include "gridding/VN_Grid.h"

#include "Model_Test_Support.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(Grid_Save, ABareFileNameMeansTheCurrentFolder)
{
    TRecording_Logger log;
    TempFolder tmp;
    const std::filesystem::path start = std::filesystem::current_path();
    // The current folder belongs to the whole process, so it has to be put back before the test
    // ends.
    std::filesystem::current_path(tmp.dir());
    TVN_Grid g;
    g.Set_Dimensions_And_Allocate_Grid_Memory(0, 1, 3, 0, 1, 2);
    g.Initialize(4.5);
    bool saved = false;
    // An exception leaving the test here would skip the restore below, so it is recorded as a
    // failure instead.
    try {
        saved = g.Save("Bare.VnGrd", false);
    } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
    }
    std::filesystem::current_path(start);
    EXPECT_TRUE(saved);
    // The folder must hold this one file and nothing else.
    EXPECT_EQ(Files_In(tmp.dir()), std::vector<std::string>{"Bare.VnGrd"});
    TVN_Grid back;
    ASSERT_TRUE(back.Load(tmp.file("Bare.VnGrd"), "", false));
    EXPECT_EQ(back.X_Nodes, 3);
    EXPECT_EQ(back.Node(2, 1), 4.5);
}
