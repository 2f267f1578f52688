#pragma once
// Files that other programs or windows may read while we write them are replaced atomically:
// the bytes go to a temporary file beside the target, are flushed to disk, and the temporary
// file is renamed over the target. Readers never see half a file and the old file survives
// every failure. Unchanged contents are not written at all.

#include "platform/MemoryStream.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Called before each retry of a rename that failed for a transient cause.
using TAtomic_Retry_Callback =
    std::function<void(const std::string& fileName, std::uint32_t errorCode, int attempt, int maxAttempts)>;

// Writes the whole stream (from its start) to fileName; the stream's position is kept.
// Raises EArgumentException ("Atomic output file name is blank."), EArgumentNilException
// ("Input_Stream"), EDirectoryNotFoundException ("The output folder does not exist: ..."), or
// EOSError (errno in ErrorCode) for a failed create, write, flush or replace. On every failure
// the target is as it was and no temporary file is left.
// A rename that fails for a transient cause (see Atomic_Retry_Code) is retried after
// attempt x 100 ms (at most 1 s), up to maxAttempts attempts (values below 1 mean 1).
void Atomic_Write_Stream(const std::string& fileName, TStream* Input_Stream, const std::string& what = "",
                         int maxAttempts = 20, const TAtomic_Retry_Callback& On_Retry = nullptr);

// The same for contents too large to be held whole: the stream writes straight into the
// temporary file beside fileName (reads, seeks and sizing work on what is written), and
// Commit flushes it to disk and renames it over fileName, retrying as Atomic_Write_Stream does;
// when fileName holds exactly these bytes already it is left alone. Destroyed without Commit,
// the stream removes its temporary file and fileName stays as it was. The constructor raises
// as Atomic_Write_Stream does for a blank name or a missing folder, and EOSError when the
// temporary file cannot be made; a failed write raises EOSError. Writes after Commit raise.
class TAtomic_File_Stream : public TStream {
public:
    explicit TAtomic_File_Stream(const std::string& fileName, const std::string& what = "");
    ~TAtomic_File_Stream() override;
    TAtomic_File_Stream(const TAtomic_File_Stream&) = delete;
    TAtomic_File_Stream& operator=(const TAtomic_File_Stream&) = delete;

    std::int64_t Read(void* buffer, std::int64_t count) override;
    std::int64_t Write(const void* buffer, std::int64_t count) override;
    std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;
    std::int64_t Size() const override { return size_; }
    void SetSize(std::int64_t newSize) override;
    void Commit(int maxAttempts = 20, const TAtomic_Retry_Callback& On_Retry = nullptr);

private:
    struct TTemp;
    std::string file_, label_;
    std::unique_ptr<TTemp> temp_;
    std::int64_t size_ = 0, pos_ = 0, kicked_ = 0;
};

// Files that belong together (a diagram and its pictures) are replaced as one set. While a
// group is open on this thread, a finished atomic write of one of its targets (Atomic_Write_Stream,
// TAtomic_File_Stream::Commit) keeps its temporary file beside the target instead of renaming it,
// and Commit renames them all, one after the other, in the order written: a run that dies before
// then leaves every target as it was (its temporary files are leftovers that the next write
// removes). A target written twice keeps the later bytes. Destroyed without Commit, the group
// removes its temporary files. Writes of other files go on as usual. One group per thread at a
// time: a group opened while another is open holds nothing, and its targets are written as usual.
class TAtomic_Replace_Group {
public:
    explicit TAtomic_Replace_Group(const std::vector<std::string>& Targets);
    ~TAtomic_Replace_Group();
    TAtomic_Replace_Group(const TAtomic_Replace_Group&) = delete;
    TAtomic_Replace_Group& operator=(const TAtomic_Replace_Group&) = delete;

    // Renames every pending file over its target and closes the group. A failed rename leaves
    // that target as it was and the others are still replaced; the answer lists each failure
    // as its target and the error message (empty: all replaced).
    std::vector<std::pair<std::string, std::string>> Commit();

    struct TState;

private:
    std::unique_ptr<TState> state_;
};

// The file that holds Target's newest bytes: the temporary file of a pending write of the open
// group, or Target itself. For readers inside a group (an export that reads the saved diagram).
std::string Atomic_Pending_Name(const std::string& Target);

// Makes every TMemoryStream::SaveToFile of the lower library go through Atomic_Write_Stream.
void Install_Atomic_Stream_Saves();

// True when the file exists, can be read and holds exactly the stream's bytes. Never raises;
// the stream's position is kept.
bool Stream_Matches_File(TStream* stream, const std::string& fileName);

// The retry class of a failed rename: 5 (access denied: EACCES, EPERM), 32 (sharing
// violation: EBUSY, ETXTBSY), 33 (lock violation: EAGAIN, EDEADLK), 0 for causes not retried.
int Atomic_Retry_Code(int errnoValue);

// Copies source to target through a temporary file beside the target and a rename, so a
// failed copy never damages an existing target. The copy keeps the source's permissions and
// modification time. Without overwrite an existing target fails with EEXIST.
// Raises EOSError (errno in ErrorCode) with a message naming the failing step.
void Copy_File_Atomic(const std::string& source, const std::string& target, bool overwrite);

// Renames from to to unless something (a file, a folder, a link) is at to, as one step: no other
// writer can place a file there in between. Where the file system refuses the no-replace rename, a
// hard link under the new name and the removal of the old name do the same. Answers 0 or the errno
// value (EEXIST when to exists); on failure from is where it was and to is untouched. After a move
// the folder's entry is flushed to disk too.
int Move_File_No_Replace(const std::string& from, const std::string& to);

// Name of a temporary file beside fileName: "." + name + "." + the writing process's id + "." +
// 8 random characters + "." + 3 random characters + ".tmp". Not created. While it is written the
// file is also locked (flock), so a leftover is recognisable by its name and provably dead.
std::string Atomic_Temp_Name(const std::string& fileName);

// Removes the temporary files of fileName that writes of ended runs left beside it (a save
// killed mid-write): those whose process no longer exists and that no one holds locked. The
// temporary files of this process and of live ones are never touched, nor files of another
// owner. Every atomic write and copy calls it for its target first. Never raises; answers the
// number removed.
int Remove_Stale_Atomic_Temp_Files(const std::string& fileName);

// Test seams for the system calls whose failures cannot be produced on demand. An empty
// function means the system call itself. Each returns 0 or an errno value.
struct TAtomic_Write_Hooks {
    std::function<int(const std::string& from, const std::string& to)> Rename;
    std::function<int(int fd)> Sync;
    std::function<void(int milliseconds)> Sleep;
    // The no-replace rename itself (renameat2 with RENAME_NOREPLACE).
    std::function<int(const std::string& from, const std::string& to)> Rename_No_Replace;
};
// Installs hooks and returns the ones they replace. Not thread-safe; meant for tests.
TAtomic_Write_Hooks Set_Atomic_Write_Hooks(TAtomic_Write_Hooks hooks);
