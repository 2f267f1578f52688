// The backup catalogue and its windows: "Backups.json" as Python's json reads it, the names of
// a day's backups, the catalogue following the zips of the folder, a cancelled description, a
// batch run with the caller's description, a typed name that would leave the backup folder,
// the choice by double click and by OK, the empty folder, the pre-restore question.

#include "import/ui/DlgRestore.h"

#include "tests/common/Python_Check.h"
#include "tests/common/When_Shown.h"
#include "tests/core/TempFolder.h"
#include "tests/database/DbTestEnv.h"

#include "core/File_Paths.h"
#include "platform/DialogScript.h"
#include "settings/Clock.h"
#include "settings/VnDNA.h"

#include <QDateTime>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Now as a day number, by the system clock.
TDateTime System_Now()
{
    const QDateTime now = QDateTime::currentDateTime();
    // The day number counts from 30 December 1899 and carries the time as a fraction of a day:
    // noon is 43200000 ms / 86400000 = 0.5.
    return QDate(1899, 12, 30).daysTo(now.date()) + now.time().msecsSinceStartOfDay() / 86400000.0;
}

// Fixture with an empty Backup folder, a fixed clock, a recording logger and its own TDNA. The
// clock, the logger and DNA are globals, so they are set before each test and put back after it.
class Backup_Catalogue : public ::testing::Test {
protected:
    void SetUp() override
    {
        dna = std::make_unique<TDNA>();
        // The global only borrows the object; the unique_ptr member owns it.
        DNA = dna.get();
        Set_Current_Logger(&log);
        // Noon on 5 March 2025 is what puts 250305 into the file names and T12:00:00 into the
        // catalogue. The previous clock is returned here and kept for TearDown.
        old_clock = Set_Clock([] { return Encode_Date(2025, 3, 5) + 0.5; });
        path = tmp.dir() + "Backup/";
        fs::create_directories(path);
    }
    void TearDown() override
    {
        // The globals are restored while dna and log still exist, so none of them is left pointing
        // at a destroyed member.
        Set_Clock(old_clock);
        dna->Set_Batch_Mode(false);
        Set_Current_Logger(nullptr);
        DNA = nullptr;
    }
    // A backup written where the description window put it.
    std::string Make_Backup(const std::string& Description)
    {
        // An empty result means the name was cancelled or refused, and then no zip is written.
        // Otherwise the zip has to exist, since loading the catalogue drops entries whose file is
        // gone.
        const std::string file = Ask_Backup_Description(path + "Site.zip", Description);
        if (!file.empty()) Write_Bytes(file, "zip");
        return file;
    }

    TempFolder tmp;
    std::unique_ptr<TDNA> dna;
    TRecordingLogger log;
    std::function<TDateTime()> old_clock;
    std::string path;
};

}  // namespace

TEST_F(Backup_Catalogue, ADaysThreeBackupsAsPythonReadsTheCatalogue)
{
    REQUIRE_PYTHON();
    // In batch mode the caller's description is taken without a window, so no step is registered
    // for these three calls.
    dna->Set_Batch_Mode(true);
    // The day is inserted before the extension, and later backups of that day get a two-digit
    // counter: Site250305.zip, then _01, then _02.
    EXPECT_EQ(Make_Backup("first"), path + "Site250305.zip");
    EXPECT_EQ(Make_Backup("second"), path + "Site250305_01.zip");
    EXPECT_EQ(Make_Backup("third"), path + "Site250305_02.zip");

    std::string out;
    // A second JSON reader walks the nesting FDBS, Manager, TableList, RowList, Original, so a
    // change to that layout fails here even if the program can still read its own file.
    ASSERT_TRUE(Run_Python(tmp.dir() + "read.py",
                           "import json\n"
                           "doc = json.load(open('" + path + "Backups.json'))\n"
                           "for t in doc['FDBS']['Manager']['TableList']:\n"
                           "    for r in t['RowList']:\n"
                           "        v = r['Original']\n"
                           "        print(v['Filename'], v['FileDate'], v['Description'])\n",
                           out))
        << out;
    EXPECT_EQ(out, "Site250305.zip 20250305T12:00:00 first\n"
                   "Site250305_01.zip 20250305T12:00:00 second\n"
                   "Site250305_02.zip 20250305T12:00:00 third\n");
}

TEST_F(Backup_Catalogue, LoadingFollowsTheZipsOfTheFolder)
{
    Write_Bytes(path + "Old.zip", "zip");
    Write_Bytes(path + "Hand.ZIP", "zip");
    Write_Bytes(path + "notes.txt", "not a backup");
    // Moving the file time back 48 hours tells the date of the file from the time of loading.
    fs::last_write_time(path + "Hand.ZIP", fs::file_time_type::clock::now() - std::chrono::hours(48));
    TBackup_Catalogue catalogue;
    catalogue.Path = path;
    catalogue.Load();
    ASSERT_EQ(catalogue.Entries.size(), 2u);
    // Load builds the entries in memory only; the file first appears when Save is called.
    EXPECT_FALSE(File_Exists(path + "Backups.json"));
    // Find ignores case and returns an index, negative when nothing matches. That is why the
    // result is asserted before it is cast to an unsigned index.
    const int hand = catalogue.Find("hand.zip");
    ASSERT_GE(hand, 0);
    // File times come from the system clock, not the fixed one, hence System_Now(). The tolerance
    // of 0.01 day is about 14 minutes.
    EXPECT_NEAR(catalogue.Entries[static_cast<std::size_t>(hand)].FileDate, System_Now() - 2, 0.01)
        << "a zip found in the folder is dated by its file";
    EXPECT_EQ(catalogue.Entries[static_cast<std::size_t>(hand)].Description, "");
    // A description lives only in the catalogue, not in the zip, so finding it again after a
    // reload shows that the saved entry was kept.
    catalogue.Entries[static_cast<std::size_t>(catalogue.Find("Old.zip"))].Description = "described";
    catalogue.Save();

    // One zip goes and one comes, so the count stays at two and the names have to be checked one
    // by one.
    fs::remove(path + "Hand.ZIP");
    Write_Bytes(path + "New.zip", "zip");
    TBackup_Catalogue again;
    again.Path = path;
    again.Load();
    ASSERT_EQ(again.Entries.size(), 2u);
    EXPECT_LT(again.Find("Hand.ZIP"), 0) << "a deleted zip leaves the catalogue";
    ASSERT_GE(again.Find("old.ZIP"), 0);
    EXPECT_EQ(again.Entries[static_cast<std::size_t>(again.Find("Old.zip"))].Description, "described");
    EXPECT_GE(again.Find("New.zip"), 0);
}

TEST_F(Backup_Catalogue, DescriptionWindowCancelAndNamesOutsideTheFolder)
{
    // Cancel: no name and no entry.
    When_Shown<TdlgBackupDesc>([](TdlgBackupDesc* d) {
        EXPECT_EQ(d->windowTitle(), "Backup File Description");
        EXPECT_EQ(d->edtFilename->text(), "Site250305.zip");
        EXPECT_EQ(d->edtDesc->text(), "before the import");
        d->btnCancel->click();
    });
    EXPECT_EQ(Ask_Backup_Description(path + "Site.zip", "before the import"), "");
    TBackup_Catalogue catalogue;
    catalogue.Path = path;
    catalogue.Load();
    EXPECT_TRUE(catalogue.Entries.empty());
    // A typed name is taken; one that would leave the folder is refused.
    When_Shown<TdlgBackupDesc>([](TdlgBackupDesc* d) {
        d->edtFilename->setText("Mine.zip");
        d->edtDesc->setText("typed");
        d->btnOk->click();
    });
    // A typed name replaces the proposed one entirely; no date is added to Mine.zip.
    EXPECT_EQ(Ask_Backup_Description(path + "Site.zip", ""), path + "Mine.zip");
    // A parent path, a subfolder, a bare ".." and an empty name all return an empty string and log
    // the refusal.
    for (const char* typed : {"../Escape.zip", "sub/x.zip", "..", ""}) {
        When_Shown<TdlgBackupDesc>([typed](TdlgBackupDesc* d) {
            d->edtFilename->setText(typed);
            d->btnOk->click();
        });
        EXPECT_EQ(Ask_Backup_Description(path + "Site.zip", ""), "") << typed;
        EXPECT_TRUE(log.Has("would leave the backup folder")) << typed;
    }
}

TEST_F(Backup_Catalogue, ChoosingABackupByDoubleClickOrOk)
{
    Write_Bytes(path + "A.zip", "zip");
    Write_Bytes(path + "B.zip", "zip");
    std::string shown;
    When_Shown<TdlgRestore>([&shown](TdlgRestore* d) {
        shown = d->windowTitle().toStdString();
        EXPECT_EQ(d->Grid->rowCount(), 2);
        EXPECT_EQ(d->Grid->currentRow(), 1) << "the last entry is selected";
        // Row 1 is selected at the start, so moving to row 0 makes A.zip the result of the choice
        // and not of the default.
        d->Grid->selectRow(0);
        // The signal is emitted directly in place of a mouse double click; it closes the window
        // with the selected row as the answer.
        emit d->Grid->cellDoubleClicked(0, 0);
    });
    const std::string by_click = Select_Backup_To_Restore(path);
    EXPECT_EQ(shown, "Restore Database Backup");
    When_Shown<TdlgRestore>([](TdlgRestore* d) {
        d->Grid->selectRow(0);
        d->btnOk->click();
    });
    EXPECT_EQ(Select_Backup_To_Restore(path), by_click);
    EXPECT_EQ(by_click, path + "A.zip");
    EXPECT_TRUE(File_Exists(path + "Backups.json")) << "closing the window saves the catalogue";
    When_Shown<TdlgRestore>([](TdlgRestore* d) { d->btnCancel->click(); });
    EXPECT_EQ(Select_Backup_To_Restore(path), "");
}

TEST_F(Backup_Catalogue, EmptyFolderNoFolderAndThePreRestoreQuestion)
{
    {
        TScriptedDialogs dialogs;
        // An empty folder gives a message instead of the window. The inner block ends this script
        // before the next call.
        dialogs.Expect(TDialogKind::dkMessage, "There are no Backups to restore.", mrOk);
        EXPECT_EQ(Select_Backup_To_Restore(path), "");
        dialogs.Verify();
    }
    // An empty folder name returns an empty string with no message scripted for it.
    EXPECT_EQ(Select_Backup_To_Restore(""), "");
    // All three answers are handed back unchanged, so the caller can tell No from Cancel.
    const std::pair<TModalResult, TModalResult> answers[] = {{mrYes, mrYes}, {mrNo, mrNo}, {mrCancel, mrCancel}};
    for (const auto& [given, result] : answers) {
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkTask, "Save a copy of the project's current files?", given);
        EXPECT_EQ(Ask_Pre_Restore_Backup(path + "Site250305.zip"), result);
        ASSERT_EQ(dialogs.Asked().size(), 1u);
        // The footer is searched for the bare file name, so its other wording can change without
        // failing this.
        EXPECT_NE(dialogs.Asked()[0].FooterText.find("Site250305.zip"), std::string::npos);
        dialogs.Verify();
    }
}
