/*
 * Exercises the file helpers against real files: backup rotation, numbered and temporary names,
 * lock checks, copying, recycling, paths and tab-separated reading. The tests work mainly in their
 * own TempFolder, but those for temporary files use the program's shared temporary folder and so
 * remove what cleanup leaves there. Where a helper would ask the user, a TDialog_Recorder supplies
 * queued answers and keeps the questions for checking. Holder provides a second process that keeps
 * a file open. Process-wide state, such as an environment variable or the number format, is put
 * back after use where a test replaces it.
 */
#include "core/VNFiles_OS.h"
#include "core/Conversions.h"
#include "core/File_Paths.h"
#include "core/Private_Temp_Folder.h"
#include "platform/Exceptions.h"

#include "DialogRecorder.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <QProcess>

#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// Files with modification times one minute apart, in the order given.
void Make_Aged(const std::vector<std::string>& files)
{
    std::int64_t t = 1500000000;
    for (const std::string& f : files) {
        // The content is written before the time is set, since writing would move the modification
        // time to now.
        Write_Bytes(f, f);
        const struct timespec times[2] = {{t, 0}, {t, 0}};
        ::utimensat(AT_FDCWD, f.c_str(), times, 0);
        t += 60;
    }
}

// A child process that holds the file open until it is killed.
class Holder {
public:
    // The shell opens the file on descriptor 3 before it prints, so once the output arrives the
    // file is held. The second exec turns the shell itself into sleep, which means that killing
    // this one process also closes the descriptor. Passing the path as $0 spares it from being
    // quoted inside the script.
    explicit Holder(const std::string& file)
    {
        p_.start("sh", {"-c", "exec 3<\"$0\"; echo ready; exec sleep 30", QString::fromStdString(file)});
        p_.waitForReadyRead(10000);
    }
    // Waiting for the exit matters: the checks that follow a Holder's scope expect the file to be
    // free again.
    ~Holder()
    {
        p_.kill();
        p_.waitForFinished(5000);
    }

private:
    QProcess p_;
};

}  // namespace

TEST(BackupNames, RotationFollowsTheNewestAndDropsTheOldest)
{
    TempFolder tmp;
    const std::string data = tmp.file("Data.xml");
    Write_Bytes(data, "d");
    std::vector<std::string> backups;
    for (int i = 1; i <= 10; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "bak/Data~%03d.xml", i);
        backups.push_back(tmp.file(name));
    }
    std::filesystem::create_directories(tmp.file("bak"));
    Make_Aged(backups);
    // With a limit of 10 and ten backups present, one must go before the next is made: ~001 is
    // deleted, nine remain, and the newest, ~010, leads to ~011.
    EXPECT_EQ(GetBackupName(data, tmp.file("bak"), 10), tmp.file("bak/Data~011.xml"));
    EXPECT_FALSE(std::filesystem::exists(backups[0]));  // the oldest went, nine remain
    EXPECT_TRUE(std::filesystem::exists(backups[1]));

    // After ~999 the numbers start again at 1.
    TempFolder wrap;
    Make_Aged({wrap.file("Data~999.xml")});
    EXPECT_EQ(GetBackupName(wrap.file("Data.xml"), "", 10), wrap.file("Data~001.xml"));

    // A base name with a dot reads its last number as 0 and skips names that exist.
    TempFolder dotted;
    Make_Aged({dotted.file("my.data~001.txt"), dotted.file("my.data~002.txt")});
    // Counting starts from 0, so 001 and 002 are tried and found taken, which leaves 003.
    EXPECT_EQ(GetBackupName(dotted.file("my.data.txt"), "", 5), dotted.file("my.data~003.txt"));

    // Unversioned backups in the file's own folder.
    TempFolder plain;
    Write_Bytes(plain.file("Data000.xml"), "0");
    // A limit of 0 selects the form without a tilde, where the first unused number is taken: 000
    // exists, so 001.
    EXPECT_EQ(GetBackupName(plain.file("Data.xml"), "", 0), plain.file("Data001.xml"));

    // A backup folder that does not exist yet is made.
    EXPECT_EQ(GetBackupName(data, tmp.file("new/deep"), 3), tmp.file("new/deep/Data~001.xml"));
    EXPECT_TRUE(std::filesystem::is_directory(tmp.file("new/deep")));
}

TEST(BackupNames, CopyToBackupNeverOverwrites)
{
    TempFolder tmp;
    // The odd starting value shows whether the code is written at all. A missing source counts as
    // success and leaves it at 77, while a real copy sets it to 0.
    int code = 77;
    EXPECT_TRUE(Copy_To_Backup(tmp.file("missing.ini"), "", 5, code));
    EXPECT_EQ(code, 77);
    Write_Bytes(tmp.file("Project.ini"), "v1");
    EXPECT_TRUE(Copy_To_Backup(tmp.file("Project.ini"), tmp.file("Backup"), 5, code));
    EXPECT_EQ(code, 0);
    EXPECT_EQ(Read_Bytes(tmp.file("Backup/Project~001.ini")), "v1");
    Write_Bytes(tmp.file("Project.ini"), "v2");
    EXPECT_TRUE(Copy_To_Backup(tmp.file("Project.ini"), tmp.file("Backup"), 5, code));
    EXPECT_EQ(Read_Bytes(tmp.file("Backup/Project~002.ini")), "v2");
    // The second copy gets a new number, so the first backup must still hold the old content.
    EXPECT_EQ(Read_Bytes(tmp.file("Backup/Project~001.ini")), "v1");
}

TEST(NumberedNames, TrailingNumbersCountUp)
{
    TempFolder tmp;
    // A free name comes back unchanged; numbering begins only once the name is taken.
    EXPECT_EQ(Next_Numbered_File_Name(tmp.file("Report.txt"), 3), tmp.file("Report.txt"));
    Write_Bytes(tmp.file("Report.txt"), "");
    EXPECT_EQ(Next_Numbered_File_Name(tmp.file("Report.txt"), 3), tmp.file("Report_001.txt"));
    Write_Bytes(tmp.file("Report_005.txt"), "");
    Write_Bytes(tmp.file("Report_006.txt"), "");
    // An existing trailing number is counted up in place instead of getting a second suffix: 005
    // is taken, 006 is taken too, so 007.
    EXPECT_EQ(Next_Numbered_File_Name(tmp.file("Report_005.txt"), 3), tmp.file("Report_007.txt"));
    Write_Bytes(tmp.file("Map_.png"), "");
    // A name that already ends in an underscore gets just the digits, not a second underscore.
    EXPECT_EQ(Next_Numbered_File_Name(tmp.file("Map_.png"), 2), tmp.file("Map_01.png"));
    Write_Bytes(tmp.file("x9"), "");
    // The digit count is a minimum width, so going from 9 to 10 may lengthen the name.
    EXPECT_EQ(Next_Numbered_File_Name(tmp.file("x9"), 1), tmp.file("x10"));
}

TEST(NumberedNames, AutomaticNamesTakeTheFirstFreeTwoDigitSerial)
{
    TempFolder tmp;
    const std::string folder = tmp.dir();
    EXPECT_EQ(Automatic_File_Name(folder, "IMPORT", "VnDat"), folder + "IMPORT_01.VnDat");
    Write_Bytes(folder + "IMPORT_01.VnDat", "");
    Write_Bytes(folder + "IMPORT_02.VnDat", "");
    // A gap is taken before counting past it; another extension is another series.
    Write_Bytes(folder + "IMPORT_04.VnDat", "");
    EXPECT_EQ(Automatic_File_Name(folder, "IMPORT", "VnDat"), folder + "IMPORT_03.VnDat");
    EXPECT_EQ(Automatic_File_Name(folder, "IMPORT", "csv"), folder + "IMPORT_01.csv");
}

TEST(TemporaryFiles, NamesAndCleanupKeepToOurOwnFiles)
{
    const std::string folder = Program_Temp_Folder();
    ASSERT_EQ(folder.back(), '/');
    const std::string a = Unique_Temp_File_Name();
    // Asking rfind to look at position 0 only makes it a test for the prefix.
    EXPECT_EQ(a.rfind(folder + "VN_", 0), 0u);
    EXPECT_EQ(a.substr(a.size() - 4), ".tmp");
    const std::string b = Unique_Temp_File_Name("grid", "png");
    EXPECT_EQ(b.rfind(folder + "VN_grid_", 0), 0u);
    EXPECT_EQ(b.substr(b.size() - 4), ".png");

    TMemoryStream s("bytes");
    // The extension is given with its dot here and without one for "png" above; both forms must
    // yield a single dot.
    const std::string saved = Save_Stream_To_Temp_File(s, ".dat");
    EXPECT_EQ(Read_Bytes(saved), "bytes");
    EXPECT_NE(Unique_Temp_File_Name("", ".dat"), saved);

    const std::string made = Prefixed_Temp_File_Name();
    EXPECT_TRUE(std::filesystem::exists(made));
    EXPECT_EQ(File_Size(made), 0);
    // The caller's prefix goes in front of the program's own, giving ENVN_tmp. Such a name no
    // longer starts with VN_, and the cleanup below leaves the file alone.
    const std::string prefixed = Prefixed_Temp_File_Name("EN");
    EXPECT_EQ(Extract_File_Name(prefixed).rfind("ENVN_tmp", 0), 0u);

    // Someone else's file in the folder, and one of ours held open by another process.
    const std::string foreign = folder + "other_program_" + std::to_string(::getpid()) + ".tmp";
    Write_Bytes(foreign, "not ours");
    const std::string held = Unique_Temp_File_Name("held");
    Write_Bytes(held, "in use");
    Write_Bytes(prefixed, "named EN");
    {
        Holder holder(held);
        // Two files with our own prefix go. The three left show the limits: a foreign name, a file
        // in use by another process, and the name that starts with EN.
        Delete_Temporary_Files();
        EXPECT_FALSE(std::filesystem::exists(saved));
        EXPECT_FALSE(std::filesystem::exists(made));
        EXPECT_TRUE(std::filesystem::exists(foreign));
        EXPECT_TRUE(std::filesystem::exists(held));
        EXPECT_TRUE(std::filesystem::exists(prefixed));
    }
    // With the holder gone, a second sweep removes the file that the first one had to skip.
    Delete_Temporary_Files();
    EXPECT_FALSE(std::filesystem::exists(held));
    // Cleanup does not touch these two, so the test deletes them itself.
    std::filesystem::remove(foreign);
    std::filesystem::remove(prefixed);
}

TEST(TemporaryFiles, LiveInAPrivateFolderAndAreCreatedExclusively)
{
    const std::string folder = Program_Temp_Folder();
    EXPECT_EQ(Program_Temp_Folder(), folder) << "made once";
    EXPECT_NE(folder, Temp_Folder());
    EXPECT_EQ(Extract_File_Path(Exclude_Trailing_Separator(folder)), Temp_Folder());
    struct stat st {};
    ASSERT_EQ(::lstat(folder.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    // The mask keeps the nine permission bits, leaving the file type and special bits out of the
    // comparison.
    EXPECT_EQ(st.st_mode & 0777, 0700u) << "no one else may list, read or plant files there";
    EXPECT_EQ(st.st_uid, ::getuid());

    // Each helper hands back a file it made itself, not a name someone else may take first.
    TMemoryStream bytes("bytes");
    // All three helpers run while the list is built, so each file has to exist already when the
    // loop looks at it.
    for (const std::string& name : {Unique_Temp_File_Name("excl"), Prefixed_Temp_File_Name("P_"), Save_Stream_To_Temp_File(bytes, ".dat")}) {
        EXPECT_EQ(name.rfind(folder, 0), 0u) << name;
        struct stat f {};
        ASSERT_EQ(::lstat(name.c_str(), &f), 0) << name << " exists";
        EXPECT_TRUE(S_ISREG(f.st_mode)) << name;
        EXPECT_EQ(f.st_mode & 0777, 0600u) << name;
    }
    // A name already taken, by a link too, is never opened: the next free one is made.
    TempFolder tmp;
    const std::string victim = tmp.file("victim");
    const std::string first = folder + "VN_planted_1.tmp";
    // The link points to a file that does not exist. Opening the name with plain create semantics
    // would follow the link and make the victim, which is why its absence is checked below.
    ASSERT_EQ(::symlink(victim.c_str(), first.c_str()), 0);
    const std::string made = Unique_Temp_File_Name("planted");
    EXPECT_EQ(made, folder + "VN_planted_2.tmp");
    EXPECT_FALSE(std::filesystem::exists(victim));
    ::unlink(first.c_str());
    Delete_Temporary_Files();
}

TEST(SafeNames, SanitisedPartsAndSizes)
{
    // The folder gets a separator if it lacks one, and a character such as the colon becomes an
    // underscore.
    EXPECT_EQ(Build_Safe_File_Name("/out", "a:b", "", ".csv"), "/out/a_b.csv");
    EXPECT_EQ(Build_Safe_File_Name("/out/", "", "", ""), "/out/file");
    // The third argument is joined on with an underscore even when the name before it is empty,
    // and surplus dots before the extension shrink to one.
    EXPECT_EQ(Build_Safe_File_Name("", "", "x?y", "..txt"), "_x_y.txt");
    // Blanks at both ends and the trailing run of dots and blanks are dropped; the angle brackets
    // become the given replacement.
    EXPECT_EQ(Sanitize_Name_Part("  well <A>. . ", '-'), "well -A-");
    EXPECT_EQ(Sanitize_Name_Part("tab\there|", '_'), "tab_here_");

    TempFolder tmp;
    // -1 marks a missing file, so that it can be told from an empty one, whose size is 0.
    EXPECT_EQ(File_Size(tmp.file("none")), -1);
    Write_Bytes(tmp.file("empty"), "");
    EXPECT_EQ(File_Size(tmp.file("empty")), 0);
    Write_Bytes(tmp.file("five"), "12345");
    EXPECT_EQ(File_Size(tmp.file("five")), 5);
}

TEST(Locks, FilesHeldByAnotherProcessAreLocked)
{
    TempFolder tmp;
    const std::string f = tmp.file("out.csv");
    // A file that does not exist is not locked.
    EXPECT_FALSE(File_Is_Locked_For_Read(f));
    Write_Bytes(f, "x");
    EXPECT_FALSE(File_Is_Locked_For_Read(f));
    EXPECT_FALSE(File_Is_Locked_For_Write(f));

    TDialog_Recorder dialogs;
    std::string name = f;
    {
        Holder holder(f);
        // The holder merely has the file open for reading and takes no lock, yet that is enough to
        // count as locked for reading and for writing.
        EXPECT_TRUE(File_Is_Locked_For_Read(f));
        EXPECT_TRUE(File_Is_Locked_For_Write(f));

        // The user gives up.
        dialogs.answers.push_back({mrCancel});
        // True means the name is still unusable and the caller should stop; false, further down,
        // means that name now holds a usable choice.
        EXPECT_TRUE(Resolve_Locked_Output_File(name));
        ASSERT_EQ(dialogs.asked.size(), 1u);
        EXPECT_EQ(dialogs.asked[0].Text, "The output file (out.csv) is in use (and locked) by another program.\r\n\r\n"
                                         "Do you want specify a different file name?");
        EXPECT_EQ(dialogs.asked[0].DlgType, mtError);

        // The user picks another name.
        TDialogAnswer chosen;
        chosen.ModalResult = mrOk;
        chosen.Value = tmp.file("other.csv");
        chosen.Files = {chosen.Value};
        // Two questions follow, so two answers are queued: yes to the message box, then the file
        // for the save dialog. With the earlier question that makes three recorded.
        dialogs.answers = {{mrYes}, chosen};
        EXPECT_FALSE(Resolve_Locked_Output_File(name));
        EXPECT_EQ(name, tmp.file("other.csv"));
        ASSERT_EQ(dialogs.asked.size(), 3u);
        EXPECT_EQ(dialogs.asked[2].Kind, TDialogKind::dkSaveFile);
        EXPECT_EQ(dialogs.asked[2].Caption, "New Output File Name");
        EXPECT_EQ(dialogs.asked[2].Filter, "CSV|*.csv");
    }
    EXPECT_FALSE(File_Is_Locked_For_Read(f));
}

TEST(CopyAndDelete, CopyReportingReplacesThroughATemporaryFile)
{
    TempFolder tmp;
    TDialog_Recorder dialogs;
    const std::string src = tmp.file("src.txt"), dst = tmp.file("dst.txt");
    Write_Bytes(src, "new");
    ::chmod(src.c_str(), 0444);
    Write_Bytes(dst, "old");
    Copy_File_Reporting(src, dst);
    EXPECT_EQ(Read_Bytes(dst), "new");
    struct stat st {};
    ::stat(dst.c_str(), &st);
    // The source was made read-only above, and that mode must not carry over to the copy.
    EXPECT_TRUE(st.st_mode & S_IWUSR);  // the copy is writable again

    // A failing copy keeps the target.
    Write_Bytes(dst, "keep");
    // Two failures, a missing source and a missing target folder, must each report once and leave
    // dst as it was.
    Copy_File_Reporting(tmp.file("missing.txt"), dst);
    Copy_File_Reporting(src, tmp.file("no/such/folder.txt"));
    EXPECT_EQ(Read_Bytes(dst), "keep");
    ASSERT_EQ(dialogs.asked.size(), 2u);
    EXPECT_EQ(dialogs.asked[0].Title, "No Source");
    EXPECT_EQ(dialogs.asked[0].Text,
              "Unable to copy \"" + tmp.file("missing.txt") + "\" to \"" + dst + "\". File does not exist.");
    EXPECT_EQ(dialogs.asked[1].Title, "CopyFile Error");
    EXPECT_EQ(dialogs.asked[1].Text.rfind("Unable to copy \"" + src + "\" to \"" + tmp.file("no/such/folder.txt") + "\". ", 0), 0u);
    // Neither the failed nor the finished copies may leave their intermediate file behind.
    for (const std::string& n : tmp.names()) EXPECT_EQ(n.find(".tmp"), std::string::npos) << n;
    // Names are compared as the file system does: other letters name another file here, while
    // the same file under its own name or through a link is left alone.
    Copy_File_Reporting(src, tmp.file("SRC.TXT"));
    EXPECT_EQ(Read_Bytes(tmp.file("SRC.TXT")), "new");
    const std::string link = tmp.file("link.txt");
    ASSERT_EQ(::symlink(src.c_str(), link.c_str()), 0);
    Copy_File_Reporting(src, link);
    Copy_File_Reporting(src, src);
    EXPECT_TRUE(std::filesystem::is_symlink(link)) << "a file is never copied onto itself";
    EXPECT_EQ(Read_Bytes(src), "new");
    // Still the two questions from before: copying a file onto itself is skipped silently, not
    // reported.
    EXPECT_EQ(dialogs.asked.size(), 2u);

    // This helper makes missing folders on the way, whereas Copy_File_Reporting failed on one
    // above.
    EXPECT_TRUE(Shell_Copy_File(src, tmp.file("made/here/copy.txt")));
    EXPECT_EQ(Read_Bytes(tmp.file("made/here/copy.txt")), "new");

    Write_Bytes(tmp.file("a.log"), "");
    Write_Bytes(tmp.file("B.LOG"), "");
    Write_Bytes(tmp.file("c.txt"), "");
    // The pattern ignores letter case, so B.LOG goes as well.
    Delete_Files_Matching(tmp.file("*.log"));
    EXPECT_FALSE(std::filesystem::exists(tmp.file("a.log")));
    EXPECT_FALSE(std::filesystem::exists(tmp.file("B.LOG")));
    EXPECT_TRUE(std::filesystem::exists(tmp.file("c.txt")));
    Delete_File_If_Exists(tmp.file("c.txt"));
    // The second call finds nothing and must not raise.
    Delete_File_If_Exists(tmp.file("c.txt"));
    EXPECT_FALSE(std::filesystem::exists(tmp.file("c.txt")));
}

TEST(CopyAndDelete, RecycledFilesGoToTheTrash)
{
    TempFolder tmp;
    const std::string home = tmp.file("home");
    std::filesystem::create_directories(home + "/.local/share");
    const char* oldData = std::getenv("XDG_DATA_HOME");
    // The text is copied because the setenv call below may invalidate the pointer from getenv.
    const std::string saved = oldData ? oldData : "";
    ::setenv("XDG_DATA_HOME", (home + "/.local/share").c_str(), 1);
    const std::string f = home + "/old report.txt";
    Write_Bytes(f, "bin me");
    const bool moved = Recycle_File(f);
    // Restored before any check can leave the test, and unset again if it was unset, which differs
    // from being empty.
    if (oldData) ::setenv("XDG_DATA_HOME", saved.c_str(), 1); else ::unsetenv("XDG_DATA_HOME");
    if (!moved) GTEST_SKIP() << "no trash can be made here";
    EXPECT_FALSE(std::filesystem::exists(f));
    EXPECT_EQ(Read_Bytes(home + "/.local/share/Trash/files/old report.txt"), "bin me");
    EXPECT_FALSE(Recycle_File(f));
}

TEST(Paths, FoldersAndEnvironmentText)
{
    // This holds only while the test program is called test_core.
    EXPECT_EQ(Exe_Folder() + "test_core", Long_Path_Name("/proc/self/exe"));
    EXPECT_EQ(Long_Path_Name("/no/such/path"), "");
    EXPECT_EQ(Known_Folder_Path(QStandardPaths::TempLocation).back(), '/');
    ::setenv("VN_TEST_VAR", "value", 1);
    EXPECT_EQ(Expand_Environment_Text("a %VN_TEST_VAR% b"), "a value b");
    // An unknown variable keeps its percent signs, and the search still goes on to the next one.
    EXPECT_EQ(Expand_Environment_Text("%VN_NO_SUCH_VAR%/%VN_TEST_VAR%"), "%VN_NO_SUCH_VAR%/value");
    EXPECT_EQ(Expand_Environment_Text("100%"), "100%");
    EXPECT_EQ(Expand_Environment_Text("plain"), "plain");
    // The format is global to the program, so it is saved here and put back at the end for later
    // tests.
    TFormatSettings old = User_Format;
    TFormatSettings f;
    f.ThousandSeparator = ",";
    Set_User_Format(f);
    EXPECT_EQ(Strip_Thousand_Separators("1,234.5"), "1234.5");
    // Text that is not a number keeps its comma.
    EXPECT_EQ(Strip_Thousand_Separators("a,b"), "a,b");
    Set_User_Format(old);
}

TEST(TabReaders, FieldsLinesAndTheLastLineWithoutABreak)
{
    TempFolder tmp;
    const std::string f = tmp.file("t.txt");
    Write_Bytes(f, "a\tbc\r\nskip me\r\nd\tlast");
    std::FILE* in = std::fopen(f.c_str(), "rb");
    ASSERT_TRUE(in);
    std::string field;
    bool eol = false, eof = false;
    Read_Tab_Field(in, field, eol, eof);
    EXPECT_EQ(field, "a");
    EXPECT_FALSE(eol);
    Read_Tab_Field(in, field, eol, eof);
    EXPECT_EQ(field, "bc");
    // The CR LF pair is consumed together with the field that ends the line, so the next call
    // starts on "skip me".
    EXPECT_TRUE(eol);
    EXPECT_FALSE(eof);
    bool atEnd = false;
    Skip_Text_Line(in, atEnd);
    EXPECT_FALSE(atEnd);
    Read_Tab_Field(in, field, eol, eof);
    EXPECT_EQ(field, "d");
    Read_Tab_Field(in, field, eol, eof);
    EXPECT_EQ(field, "last");
    // The end of the file closes the last field and line together, so both flags are set although
    // no break follows.
    EXPECT_TRUE(eol && eof);
    Skip_Text_Line(in, atEnd);
    EXPECT_TRUE(atEnd);
    std::fclose(in);

    Write_Bytes(f, "no break at end");
    in = std::fopen(f.c_str(), "rb");
    atEnd = false;
    Skip_Text_Line(in, atEnd);
    // A last line without a break still counts as a line; the end is reported by the call after
    // it.
    EXPECT_FALSE(atEnd);
    Skip_Text_Line(in, atEnd);
    EXPECT_TRUE(atEnd);
    std::fclose(in);
}
