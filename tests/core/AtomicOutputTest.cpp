/*
 * Checks that saves replace a file whole or leave the old one in place. The bytes go to a
 * temporary file beside the target, which is then renamed over it; the tests swap the rename,
 * flush and sleep steps for hooks that count, fail or record. After a failure they look for the
 * old contents, the system error code and a folder without temporary files. The same promises are
 * tested for a single write, for a stream that replaces its target at Commit and for a group of
 * files held back together. The hooks are shared by the process, so the fixture resets them after
 * each test.
 */
#include "core/Atomic_Output.h"
#include "core/File_Paths.h"
#include "platform/Exceptions.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <fcntl.h>
#include <tuple>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The word struct is required here, because stat names both a type and a function.
struct stat Stat_Of(const std::string& fileName)
{
    struct stat st {};
    ::stat(fileName.c_str(), &st);
    return st;
}

// Puts the hooks back whatever a test did with them.
class AtomicWrite : public ::testing::Test {
protected:
    // Runs even when an ASSERT has ended the test early. The hooks hold a pointer to the fixture,
    // so they must be gone before it is destroyed.
    void TearDown() override { Set_Atomic_Write_Hooks({}); }

    // A rename that fails with the given errno for the first `failures` calls.
    void Fail_Renames(int code, int failures)
    {
        TAtomic_Write_Hooks h;
        // With failures at 0 this only counts, and the real rename takes place. A hook answers 0
        // or an errno value, not the -1 of the system call.
        h.Rename = [this, code, failures](const std::string& from, const std::string& to) {
            ++renames;
            if (renames <= failures) return code;
            return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
        };
        // Records the pause in place of waiting, so tests with many retries finish at once.
        h.Sleep = [this](int ms) { sleeps.push_back(ms); };
        Set_Atomic_Write_Hooks(h);
    }

    bool Has_Temp_File() const
    {
        // The length test comes first because size() - 4 is unsigned and would wrap round for a
        // shorter name.
        for (const std::string& n : tmp.names())
            if (n.size() > 4 && n.compare(n.size() - 4, 4, ".tmp") == 0) return true;
        return false;
    }

    TempFolder tmp;
    // Counts failed and successful calls alike. Fail_Renames does not reset it, so a test that
    // arms the hook again must clear it itself if it needs a fresh count.
    int renames = 0;
    std::vector<int> sleeps;
};

}  // namespace

TEST_F(AtomicWrite, UnchangedContentsTouchNothing)
{
    const std::string target = tmp.file("Project.ini");
    Write_Bytes(target, "[SYS]\nA=1\n");
    // An old time stamp, so a rewrite could not hide within the clock's resolution.
    const struct timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, target.c_str(), old, 0), 0);
    const struct stat before = Stat_Of(target);

    Fail_Renames(0, 0);
    TMemoryStream s("[SYS]\nA=1\n");
    // A position in the middle shows that the whole stream is compared, not just the rest of it,
    // and that the caller's position is put back.
    s.SetPosition(3);
    Atomic_Write_Stream(target, &s, "project settings", 20);

    const struct stat after = Stat_Of(target);
    EXPECT_EQ(renames, 0);
    // A replaced file would have a new inode and one rewritten in place a new time; both unchanged
    // means it was left alone.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mtim.tv_sec, 1000000000);
    EXPECT_EQ(Read_Bytes(target), "[SYS]\nA=1\n");
    EXPECT_EQ(s.Position(), 3);
}

TEST_F(AtomicWrite, ReplacesContentsKeepingPermissionsAndCreatesMissingTargets)
{
    const std::string target = tmp.file("data.bin");
    Write_Bytes(target, "old contents that are longer");
    // The target is replaced by a new file, so its permissions have to be carried over on purpose.
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);

    // Larger than one copy block, so the block loop is exercised.
    std::string big(3 * 1024 * 1024 + 17, 'x');
    // Scattered marks make a lost or swapped block show up, which a run of equal bytes would hide.
    for (size_t i = 0; i < big.size(); i += 4099) big[i] = static_cast<char>('a' + i % 26);
    TMemoryStream s(big);
    // The stream stands at its end, yet all of it must be written, and it must stand there again
    // afterwards.
    s.SetPosition(big.size());
    Atomic_Write_Stream(target, &s);
    EXPECT_EQ(Read_Bytes(target), big);
    // The mask drops the file type bits and keeps the permission bits.
    EXPECT_EQ(Stat_Of(target).st_mode & 07777, 0640u);
    EXPECT_EQ(s.Position(), static_cast<std::int64_t>(big.size()));

    const std::string fresh = tmp.file("fresh.txt");
    TMemoryStream small("new");
    Atomic_Write_Stream(fresh, &small, "", 1);
    EXPECT_EQ(Read_Bytes(fresh), "new");
    EXPECT_FALSE(Has_Temp_File());
}

TEST_F(AtomicWrite, RetriesTransientFailuresWithGrowingPauses)
{
    const std::string target = tmp.file("Project.ini");
    Write_Bytes(target, "old");
    // Three failures and then a success: four renames, with three pauses and three callbacks
    // between them.
    Fail_Renames(EBUSY, 3);
    std::vector<std::tuple<std::string, std::uint32_t, int, int>> calls;
    TMemoryStream s("new");
    Atomic_Write_Stream(target, &s, "project settings", 20,
                        [&](const std::string& f, std::uint32_t code, int attempt, int max) {
                            calls.emplace_back(f, code, attempt, max);
                        });
    EXPECT_EQ(Read_Bytes(target), "new");
    EXPECT_EQ(renames, 4);
    EXPECT_EQ(sleeps, (std::vector<int>{100, 200, 300}));
    ASSERT_EQ(calls.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(std::get<0>(calls[i]), target);
        EXPECT_EQ(std::get<1>(calls[i]), static_cast<std::uint32_t>(EBUSY));
        // Attempts are counted from 1, and the callback reports the one that has just failed.
        EXPECT_EQ(std::get<2>(calls[i]), i + 1);
        EXPECT_EQ(std::get<3>(calls[i]), 20);
    }
    EXPECT_FALSE(Has_Temp_File());
}

TEST_F(AtomicWrite, FailedReplaceKeepsOldFileAndLeavesNoTemporaryFile)
{
    struct Case {
        int code;
        int maxAttempts;
        int expectedAttempts;
        std::vector<int> expectedSleeps;
    };
    // The pause is 100 ms times the attempt, up to 1000 ms. Twenty attempts have 19 pauses between
    // them: nine from 100 to 900 and ten of 1000.
    const std::vector<Case> cases = {
        {EBUSY, 0, 1, {}},      // a maximum below 1 means one attempt
        {EBUSY, 1, 1, {}},
        {EACCES, 20, 20, {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1000, 1000, 1000, 1000, 1000, 1000,
                          1000, 1000, 1000}},
        {EXDEV, 20, 1, {}},     // not a transient cause: no retry
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The cases share one fixture, so the counters start afresh for each.
        renames = 0;
        sleeps.clear();
        const std::string target = tmp.file("Project.ini");
        Write_Bytes(target, "old");
        // More failures than attempts in any case, so no rename gets through.
        Fail_Renames(c.code, 1000);
        int callbacks = 0;
        TMemoryStream s("new contents");
        try {
            Atomic_Write_Stream(target, &s, "project settings", c.maxAttempts,
                                [&](const std::string&, std::uint32_t, int, int) { ++callbacks; });
            ADD_FAILURE() << "no error raised";
        } catch (const EOSError& e) {
            EXPECT_EQ(e.ErrorCode, c.code);
            EXPECT_EQ(e.Message(), "Unable to replace project settings \"" + target + "\": " + std::strerror(c.code) +
                                       " (system error " + std::to_string(c.code) + ") after " +
                                       std::to_string(c.expectedAttempts) +
                                       " attempt(s). The original file was not changed.");
        }
        EXPECT_EQ(renames, c.expectedAttempts);
        // The callback announces a retry, so the last failure raises the error without one.
        EXPECT_EQ(callbacks, c.expectedAttempts - 1);
        EXPECT_EQ(sleeps, c.expectedSleeps);
        EXPECT_EQ(Read_Bytes(target), "old");
        EXPECT_FALSE(Has_Temp_File());
    }
}

TEST_F(AtomicWrite, FailedFlushKeepsOldFile)
{
    const std::string target = tmp.file("dict.xml");
    Write_Bytes(target, "old");
    TAtomic_Write_Hooks h;
    // A flush that fails must stop the save before the rename, since the new bytes may not have
    // reached the disk.
    h.Sync = [](int) { return EIO; };
    Set_Atomic_Write_Hooks(h);
    TMemoryStream s("new");
    try {
        Atomic_Write_Stream(target, &s);
        ADD_FAILURE() << "no error raised";
    } catch (const EOSError& e) {
        EXPECT_EQ(e.ErrorCode, EIO);
    }
    EXPECT_EQ(Read_Bytes(target), "old");
    EXPECT_FALSE(Has_Temp_File());
}

TEST_F(AtomicWrite, ReadOnlyTargetIsNotReplaced)
{
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the super-user";
    const std::string target = tmp.file("locked.ini");
    Write_Bytes(target, "old");
    ASSERT_EQ(::chmod(target.c_str(), 0444), 0);
    // The rename itself would succeed, as it depends on the rights of the folder and not on those
    // of the file. The refusal must therefore come from a look at the target.
    Fail_Renames(0, 0);
    TMemoryStream s("new");
    EXPECT_THROW(Atomic_Write_Stream(target, &s, "", 3), EOSError);
    // Two pauses for three attempts: a read-only target is retried like a busy one.
    EXPECT_EQ(sleeps, (std::vector<int>{100, 200}));
    EXPECT_EQ(Read_Bytes(target), "old");
    EXPECT_FALSE(Has_Temp_File());
}

TEST_F(AtomicWrite, BadArgumentsRaiseBeforeAnyFileIsMade)
{
    TMemoryStream s("x");
    // Returns the text of the error, or "no error" if the call went through, so each bad argument
    // takes one line.
    auto message = [&](const std::string& name, TStream* stream) -> std::string {
        try {
            Atomic_Write_Stream(name, stream);
        } catch (const Exception& e) {
            return e.Message();
        }
        return "no error";
    };
    EXPECT_EQ(message("", &s), "Atomic output file name is blank.");
    EXPECT_EQ(message(tmp.file("a.ini"), nullptr), "Input_Stream");
    EXPECT_EQ(message(tmp.file("missing/a.ini"), &s), "The output folder does not exist: " + tmp.file("missing/"));
    // A name without a folder is refused; it is not taken to mean the current folder.
    EXPECT_EQ(message("bare.ini", &s), "The output folder does not exist: ");
    EXPECT_THROW(Atomic_Write_Stream(tmp.file("missing/a.ini"), &s), EDirectoryNotFoundException);
    EXPECT_TRUE(tmp.names().empty());
}

TEST(StreamMatchesFile, ComparesSizeAndEveryBlock)
{
    TempFolder tmp;
    const std::string f = tmp.file("f.bin");
    std::string bytes(200000, 'q');
    Write_Bytes(f, bytes);
    TMemoryStream same(bytes);
    same.SetPosition(7);
    EXPECT_TRUE(Stream_Matches_File(&same, f));
    EXPECT_EQ(same.Position(), 7);

    std::string late = bytes;
    late[150000] = 'r';  // differs only in the third block
    TMemoryStream differs(late);
    EXPECT_FALSE(Stream_Matches_File(&differs, f));

    // One byte shorter but otherwise the same letters, so the size alone has to tell them apart.
    TMemoryStream shorter(bytes.substr(1));
    EXPECT_FALSE(Stream_Matches_File(&shorter, f));
    // A missing file or a null stream is answered with false, not with an error.
    EXPECT_FALSE(Stream_Matches_File(&same, tmp.file("none.bin")));
    EXPECT_FALSE(Stream_Matches_File(nullptr, f));

    Write_Bytes(tmp.file("empty"), "");
    TMemoryStream empty;
    EXPECT_TRUE(Stream_Matches_File(&empty, tmp.file("empty")));
}

TEST(AtomicTempName, LiesBesideTheTargetAndHidesItsName)
{
    const std::string n = Atomic_Temp_Name("/a/b/Project.ini");
    const std::string head = "/a/b/.Project.ini." + std::to_string(::getpid()) + ".";
    // After the head come eight characters, a dot, three more and ".tmp", which puts that dot
    // eight places from the end.
    ASSERT_EQ(n.size(), head.size() + 8 + 1 + 3 + 4);
    EXPECT_EQ(n.rfind(head, 0), 0u);
    EXPECT_EQ(n.substr(n.size() - 4), ".tmp");
    EXPECT_EQ(n[n.size() - 8], '.');
    // Same process and same target, yet two names: the part after the process id has to differ.
    EXPECT_NE(n, Atomic_Temp_Name("/a/b/Project.ini"));
}

// A save killed mid-write leaves its temporary file; the next save of the same target removes
// it once its process has ended, and never one that a live process or a held lock claims.
TEST_F(AtomicWrite, TheNextSaveRemovesLeftoversOfEndedRunsOnly)
{
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // _exit skips the exit handlers and buffered output that the child inherited from the test
    // program.
    if (child == 0) ::_exit(0);
    // Until it is waited for, an ended child still holds its process id and could pass for a live
    // one.
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    const std::string dead = std::to_string(child);
    // The parent of the test program serves as another process that is still running.
    const std::string live = std::to_string(::getppid());
    const std::string mine = std::to_string(::getpid());

    const std::string target = tmp.file("Project.ini");
    const std::string stale = tmp.file(".Project.ini." + dead + ".Ab3dEf9h.x1Z.tmp");
    const std::string stale_empty = tmp.file(".Project.ini." + dead + ".00000000.000.tmp");
    const std::string of_live_run = tmp.file(".Project.ini." + live + ".Ab3dEf9h.x1Z.tmp");
    const std::string of_this_run = tmp.file(".Project.ini." + mine + ".Ab3dEf9h.x1Z.tmp");
    const std::string held = tmp.file(".Project.ini." + dead + ".HeldHeld.abc.tmp");
    const std::string other_target = tmp.file(".Other.ini." + dead + ".Ab3dEf9h.x1Z.tmp");
    // It lacks the two parts after the process id, so it does not have the form of a temporary
    // name and must be left.
    const std::string not_ours = tmp.file(".Project.ini." + dead + ".tmp");
    for (const std::string& f : {stale, of_live_run, of_this_run, held, other_target, not_ours})
        Write_Bytes(f, std::string(1000, 'x'));
    Write_Bytes(stale_empty, "");
    // A live write in another process namespace: its pid means nothing here, its lock does.
    const int lock = ::open(held.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(lock, 0);
    // An flock belongs to this opening of the file, so it stands in the way of another opening
    // even within the same process.
    ASSERT_EQ(::flock(lock, LOCK_EX | LOCK_NB), 0);

    TMemoryStream ms(std::string("[SYS]\nA=1\n"));
    Atomic_Write_Stream(target, &ms, "project settings");
    ::close(lock);

    EXPECT_FALSE(File_Exists(stale));
    EXPECT_FALSE(File_Exists(stale_empty));
    for (const std::string& f : {of_live_run, of_this_run, held, other_target, not_ours}) EXPECT_TRUE(File_Exists(f)) << f;
    EXPECT_EQ(Read_Bytes(target), "[SYS]\nA=1\n");

    // The lock gone, the next save (even one with nothing to write) takes the leftover too.
    Atomic_Write_Stream(target, &ms, "project settings");
    EXPECT_FALSE(File_Exists(held));
    // The save of Project.ini left this one alone because it belongs to another target; cleaning
    // for Other.ini finds it and returns the number removed.
    EXPECT_EQ(Remove_Stale_Atomic_Temp_Files(tmp.file("Other.ini")), 1);
    EXPECT_TRUE(File_Exists(of_live_run));
}

namespace {

// The class library's whole-file saves take the same road once it is installed: a replace that
// fails goes through the helper's hooks and keeps the old file.
TEST_F(AtomicWrite, MemoryStreamSavesGoThroughTheHelperOnceInstalled)
{
    const std::string file = tmp.dir() + "packet.xml";
    // Written before the helper is installed, so this goes through the plain save.
    TMemoryStream(std::string_view("old")).SaveToFile(file);
    Install_Atomic_Stream_Saves();
    Fail_Renames(EIO, 100);
    TMemoryStream stream(std::string_view("new bytes"));
    stream.SetPosition(4);
    EXPECT_THROW(stream.SaveToFile(file), EOSError);
    // The saver is shared by the process and is taken out before the remaining checks.
    // EXPECT_THROW does not end the test, so this line is reached even if it fails.
    Set_Stream_File_Saver(nullptr);
    EXPECT_GT(renames, 0) << "the helper's rename was used";
    EXPECT_EQ(stream.Position(), 4);
    std::ifstream in(file);
    std::string text;
    in >> text;
    EXPECT_EQ(text, "old");
    EXPECT_FALSE(Has_Temp_File());
}

}  // namespace

// The streaming road writes beside the target as it goes: the old file stays untouched until
// Commit, a stream given up leaves no temporary file, a commit of the same bytes leaves the
// file alone, and a failed replace keeps the old file.
TEST_F(AtomicWrite, FileStreamReplacesOnlyAtCommit)
{
    const std::string target = tmp.file("map.Vn2D");
    Write_Bytes(target, "old");
    // Filled with y and marked at steps of 997, so a read at the wrong place gives a different
    // letter: at 997 it is 'a' + 9, a j.
    std::string big(2 * 1024 * 1024 + 5, 'y');
    for (size_t i = 0; i < big.size(); i += 997) big[i] = static_cast<char>('a' + i % 26);
    {
        TAtomic_File_Stream out(target, "map");
        out.WriteBuffer(big.data(), static_cast<std::int64_t>(big.size()));
        EXPECT_EQ(out.Size(), static_cast<std::int64_t>(big.size()));
        EXPECT_TRUE(Has_Temp_File());
        EXPECT_EQ(Read_Bytes(target), "old");
        // What was written reads back through the stream.
        out.SetPosition(997);
        char c = 0;
        out.ReadBuffer(&c, 1);
        EXPECT_EQ(c, big[997]);
        out.Seek(0, TSeekOrigin::soEnd);
    }
    // The stream was destroyed without Commit, which drops the temporary file and leaves the
    // target.
    EXPECT_EQ(Read_Bytes(target), "old");
    EXPECT_FALSE(Has_Temp_File());

    {
        TAtomic_File_Stream out(target, "map");
        out.WriteBuffer(big.data(), static_cast<std::int64_t>(big.size()));
        out.Commit();
        // Commit closes the stream for good, and a later write raises an error.
        EXPECT_THROW(out.WriteBuffer("x", 1), EOSError);
    }
    EXPECT_EQ(Read_Bytes(target), big);
    EXPECT_FALSE(Has_Temp_File());

    const struct timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, target.c_str(), old, 0), 0);
    const struct stat before = Stat_Of(target);
    Fail_Renames(0, 0);
    {
        TAtomic_File_Stream out(target);
        out.WriteBuffer(big.data(), static_cast<std::int64_t>(big.size()));
        // The same bytes are already in the target, so Commit drops the temporary file without a
        // rename.
        out.Commit();
    }
    EXPECT_EQ(renames, 0);
    EXPECT_EQ(Stat_Of(target).st_ino, before.st_ino);
    EXPECT_EQ(Stat_Of(target).st_mtim.tv_sec, 1000000000);
    EXPECT_FALSE(Has_Temp_File());

    Fail_Renames(EXDEV, 100);
    {
        TAtomic_File_Stream out(target, "map");
        out.WriteBuffer("new", 3);
        // The failed Commit must also clear away its temporary file, as the check after the block
        // shows.
        EXPECT_THROW(out.Commit(), EOSError);
    }
    EXPECT_EQ(Read_Bytes(target), big);
    EXPECT_FALSE(Has_Temp_File());
    // Raised by the constructor, since the temporary file is to lie in that folder from the start.
    EXPECT_THROW(TAtomic_File_Stream(tmp.file("no/such/folder/x.Vn2D")), EDirectoryNotFoundException);
}

// A set of files is replaced at Commit only, in the order written, each target with the last
// bytes written to it; readers in between find the new bytes under Atomic_Pending_Name. Other
// files are written at once, and a group left without Commit changes nothing.
TEST_F(AtomicWrite, AGroupReplacesItsFilesTogetherAtCommit)
{
    const std::string diagram = tmp.file("map.Vn2D"), picture = tmp.file("map.png"), other = tmp.file("note.txt");
    Write_Bytes(diagram, "old diagram");
    Write_Bytes(picture, "old picture");
    std::vector<std::string> order;
    TAtomic_Write_Hooks h;
    // Notes the target of each rename, so the test sees both when a file is replaced and in which
    // order.
    h.Rename = [&](const std::string& from, const std::string& to) {
        order.push_back(Extract_File_Name(to));
        return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
    };
    Set_Atomic_Write_Hooks(h);
    {
        // The picture is given here with "./" and written below without it; both spellings must
        // lead to the same held file.
        TAtomic_Replace_Group together({diagram, tmp.dir() + "./map.png"});
        {
            // A group inside another holds nothing of its own.
            TAtomic_Replace_Group inner({other});
            TMemoryStream early("early");
            Atomic_Write_Stream(other, &early);
            // The inner group names this file but does not hold it, and the outer one does not
            // list it, so it is written at once.
            EXPECT_EQ(Read_Bytes(other), "early");
            EXPECT_TRUE(inner.Commit().empty());
        }
        {
            TAtomic_File_Stream out(diagram, "map");
            out.WriteBuffer("new diagram", 11);
            // Inside the group this Commit only hands the finished file over; the diagram is
            // replaced when the group commits.
            out.Commit();
        }
        TMemoryStream first("first picture"), last("new picture"), note("note");
        Atomic_Write_Stream(picture, &first);
        // The second write takes the place of the first, so map.png is renamed once, with the last
        // bytes.
        Atomic_Write_Stream(picture, &last);
        Atomic_Write_Stream(other, &note);
        // One entry from the inner block and one from the last write of the note; neither held
        // file has been renamed yet.
        EXPECT_EQ(order, (std::vector<std::string>{"note.txt", "note.txt"}));
        EXPECT_EQ(Read_Bytes(diagram), "old diagram");
        EXPECT_EQ(Read_Bytes(picture), "old picture");
        EXPECT_EQ(Read_Bytes(Atomic_Pending_Name(picture)), "new picture");
        // For a file the group does not hold, the pending name is the name itself, so a reader can
        // ask without knowing which case applies.
        EXPECT_EQ(Atomic_Pending_Name(other), other);
        EXPECT_TRUE(together.Commit().empty());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"note.txt", "note.txt", "map.Vn2D", "map.png"}));
    EXPECT_EQ(Read_Bytes(diagram), "new diagram");
    EXPECT_EQ(Read_Bytes(picture), "new picture");
    EXPECT_FALSE(Has_Temp_File());

    {
        TAtomic_Replace_Group abandoned({diagram});
        TMemoryStream s("never");
        Atomic_Write_Stream(diagram, &s);
        EXPECT_TRUE(Has_Temp_File());
    }
    EXPECT_EQ(Read_Bytes(diagram), "new diagram");
    EXPECT_FALSE(Has_Temp_File());

    // A rename that fails at Commit is answered with its target; the rest are still replaced.
    Fail_Renames(EIO, 1);
    {
        TAtomic_Replace_Group together({diagram, picture});
        TMemoryStream d("third diagram"), p("third picture");
        Atomic_Write_Stream(diagram, &d);
        Atomic_Write_Stream(picture, &p);
        // Failures are returned as pairs of target and message and not thrown, so one bad file
        // does not stop the rest. The diagram was written first and meets the single failing
        // rename; the picture goes through.
        const auto failures = together.Commit();
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_EQ(failures[0].first, diagram);
        EXPECT_NE(failures[0].second.find("The original file was not changed."), std::string::npos);
    }
    EXPECT_EQ(Read_Bytes(diagram), "new diagram");
    EXPECT_EQ(Read_Bytes(picture), "third picture");
    EXPECT_FALSE(Has_Temp_File());
}
