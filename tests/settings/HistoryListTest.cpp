// Recent files and recent project folders.

#include "settings/HistoryList.h"
#include "core/Atomic_Output.h"
#include "platform/Exceptions.h"
#include "settings/ui/HistoryMenu.h"
#include "tests/core/TempFolder.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Gives each test its own folder with a history file, so lists built one after another on hist()
// share their entries through the disk.
class HistoryList : public ::testing::Test {
protected:
    std::string File(const std::string& name)
    {
        // The name is appended without a separator, so tmp.dir() has to end with one.
        const std::string f = tmp.dir() + name;
        // The content doesn't matter. The file has to exist because loading drops names whose
        // files are gone.
        Write_Bytes(f, "x");
        return f;
    }
    std::vector<std::string> Items(const THistoryList& l) { return l.Items(); }
    TempFolder tmp;
    std::string hist() const { return tmp.dir() + "History.txt"; }
};

}  // namespace

TEST_F(HistoryList, AddFileKeepsTheNewestFirstWithinTheLimit)
{
    const std::string A = File("A.Vn3D"), B = File("B.Vn3D"), C = File("C.Vn3D"), D = File("D.Vn3D");
    THistoryList list(3, nullptr, hist());
    // Each added name goes to the top, so adding C, B, A leaves A first. D then pushes out C, the
    // oldest of four names under a limit of three.
    for (const auto& f : {C, B, A}) list.AddFile(f);
    list.AddFile(D);
    EXPECT_EQ(Items(list), (std::vector<std::string>{D, A, B}));

    THistoryList other(3, nullptr, hist());
    EXPECT_EQ(Items(other), (std::vector<std::string>{D, A, B})) << "the file keeps the list";
    other.AddFile(tmp.dir() + "b.vn3d");
    EXPECT_EQ(Items(other).size(), 3u) << "a name listed in another case moves to the top";
    // The entry takes the spelling passed last, not the one already listed.
    EXPECT_EQ(other[0], tmp.dir() + "b.vn3d");
    EXPECT_EQ(Read_Bytes(hist()).substr(0, 3), "\xEF\xBB\xBF") << "UTF-8 with a byte-order mark";
}

TEST_F(HistoryList, LoadingDropsDuplicatesAndVanishedFiles)
{
    const std::string A = File("A.txt"), B = File("B.txt");
    // The second A is the duplicate, and gone.txt is a name for which no file was made.
    Write_Bytes(hist(), "\xEF\xBB\xBF" + A + "\r\n" + B + "\r\n" + A + "\r\n" + tmp.dir() + "gone.txt\r\n");
    THistoryList list(hist());
    EXPECT_EQ(Items(list), (std::vector<std::string>{A, B}));

    // The list was loaded while both files existed, so the empty menu shows that their existence
    // is checked again after loading.
    std::filesystem::remove(A);
    std::filesystem::remove(B);
    QMenu menu;
    BuildMenu(list, &menu);
    EXPECT_TRUE(menu.actions().isEmpty());
    EXPECT_FALSE(menu.isEnabled());
    EXPECT_NE(Read_Bytes(hist()).find(A), std::string::npos) << "an empty list never overwrites the file";
}

TEST_F(HistoryList, TheMenuNumbersTheEntriesAndReportsTheChosenIndex)
{
    const std::string A = File("A.txt"), B = File("B.txt");
    // No entry has index -1, so the final check can't pass unless the callback ran.
    int chosen = -1;
    THistoryList list(10, [&](int i) { chosen = i; }, hist());
    list.AddFile(A);
    list.AddFile(B);
    QMenu menu;
    BuildMenu(list, &menu);
    ASSERT_EQ(menu.actions().size(), 2);
    EXPECT_TRUE(menu.isEnabled());
    // The entry shows the file name without its folder, and the ampersand makes the digit its
    // keyboard shortcut in Qt.
    EXPECT_EQ(menu.actions()[0]->text().toStdString(), "&1. B.txt");
    EXPECT_EQ(menu.actions()[1]->text().toStdString(), "&2. A.txt");
    // The numbers shown count from 1 but the callback gets an index from 0, so entry 2 reports 1.
    menu.actions()[1]->trigger();
    EXPECT_EQ(chosen, 1);
}

TEST_F(HistoryList, AFolderListKeepsOnlyExistingFolders)
{
    const std::string P1 = tmp.dir() + "Wells/", P2 = tmp.dir() + "Mine/";
    std::filesystem::create_directories(P1);
    std::filesystem::create_directories(P2);
    {
        // This list lives only in the inner block, so the next one can know the folders only from
        // the history file.
        THistoryPathList list(10, nullptr, hist());
        list.AddFile(P2);
        list.AddFile(P1);
    }
    THistoryPathList list(10, nullptr, hist());
    EXPECT_EQ(Items(list), (std::vector<std::string>{P1, P2}));
    std::filesystem::remove_all(P1);
    std::filesystem::remove_all(P2);
    list.Load(false);
    EXPECT_TRUE(list.Items().empty()) << "folders are checked whatever the caller asks";
    QMenu menu;
    BuildMenu(list, &menu);
    EXPECT_FALSE(menu.isEnabled());
}

TEST_F(HistoryList, AFailedSaveIsReportedAndKeepsTheOldFile)
{
    const std::string A = File("A.Vn3D"), B = File("B.Vn3D");
    THistoryList list(3, nullptr, hist());
    list.AddFile(A);
    const std::string before = Read_Bytes(hist());
    TAtomic_Write_Hooks hooks;
    // The hook returns an error number instead of setting errno. EIO makes the final step of the
    // save fail, after the new content was prepared.
    hooks.Rename = [](const std::string&, const std::string&) { return EIO; };
    Set_Atomic_Write_Hooks(hooks);
    EXPECT_THROW(list.AddFile(B), EOSError);
    // The hooks apply beyond this test, so they are reset before anything else is saved.
    Set_Atomic_Write_Hooks({});
    EXPECT_EQ(Read_Bytes(hist()), before);
    // The three entries are A, B and the history file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tmp.dir()), std::filesystem::directory_iterator()), 3)
        << "no temporary file is left";
}
