/*
 * Replaces files so that a target holds either its old contents or the complete new ones. The data
 * goes to a temporary file in the target's folder, which is flushed, closed and renamed over the
 * target, after which the folder is synced. TempFile removes the temporary file when a step fails.
 * Stream writes whose contents equal the target's are dropped. While a TAtomic_Replace_Group is
 * open on the thread, finished files for its targets wait in its list until Commit renames them;
 * destroying the group uncommitted discards them.
 */
#include "core/Atomic_Output.h"

#include "core/File_Paths.h"
#include "platform/Exceptions.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <filesystem>
#include <signal.h>
#include <sys/file.h>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// A function-local static is built on first use, so the hooks are ready even for a write made
// during static initialisation. An empty hook means the system call is used.
TAtomic_Write_Hooks& hooks()
{
    static TAtomic_Write_Hooks h;
    return h;
}

// Answers with 0 or an errno value instead of leaving the code in errno, so a hook and the system
// call report failure the same way.
int do_rename(const std::string& from, const std::string& to)
{
    if (hooks().Rename) return hooks().Rename(from, to);
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int do_rename_no_replace(const std::string& from, const std::string& to)
{
    if (hooks().Rename_No_Replace) return hooks().Rename_No_Replace(from, to);
    // RENAME_NOREPLACE lets the kernel check and rename in one step, giving EEXIST when the name
    // is taken; a separate check would leave a gap between the two.
    return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0 ? 0 : errno;
}

int do_sync(int fd)
{
    if (hooks().Sync) return hooks().Sync(fd);
    return ::fsync(fd) == 0 ? 0 : errno;
}

void do_sleep(int ms)
{
    if (hooks().Sleep) return hooks().Sleep(ms);
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

[[noreturn]] void raise_os(const std::string& text, int code)
{
    throw EOSError(text + ": " + System_Error_Message(code), code);
}

std::string random_chars(int count)
{
    static const char alphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    thread_local std::mt19937 gen{std::random_device{}()};
    // 0 to 61 index the 62 digits and letters; the array's closing zero at 62 is never picked. The
    // generator is per thread, so it needs no lock.
    std::uniform_int_distribution<int> pick(0, 61);
    std::string s;
    for (int i = 0; i < count; ++i) s += alphabet[pick(gen)];
    return s;
}

// The directory entry of a rename reaches the disk only when the folder itself is synced.
void sync_folder(const std::string& fileName)
{
    const std::string folder = Extract_File_Path(fileName);
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The rename has already happened by now, so a folder that cannot be opened or synced is not
    // reported as a failed write.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

void write_all(int fd, const char* data, size_t size, const std::string& tempName)
{
    // write may take fewer bytes than offered: if 4 of 10 are accepted, the next round offers the
    // other 6. An interrupted call is repeated without moving on.
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            raise_os("Unable to write temporary file \"" + tempName + "\"", errno);
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
}

// A temporary file beside the target, created exclusively; removed again unless released.
class TempFile {
public:
    explicit TempFile(const std::string& target)
    {
        // O_EXCL refuses an existing name, and only that case (EEXIST) is worth another random
        // name; any other error ends the loop at once.
        for (int tries = 0; tries < 100; ++tries) {
            name_ = Atomic_Temp_Name(target);
            fd_ = ::open(name_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd_ >= 0) {
                // Held until the file is closed or this process ends: a live write's file is
                // never taken for a leftover, even from another process namespace.
                ::flock(fd_, LOCK_EX | LOCK_NB);
                return;
            }
            if (errno != EEXIST) break;
        }
        // Saved before the string work below, which may change errno.
        const int code = errno;
        const std::string name = name_;
        name_.clear();
        raise_os("Unable to create temporary file \"" + name + "\"", code);
    }
    // After finish the descriptor is already gone, and after released the name is empty, so only
    // what this object still owns is cleaned up.
    ~TempFile()
    {
        if (fd_ >= 0) ::close(fd_);
        if (!name_.empty()) ::unlink(name_.c_str());
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    int fd() const { return fd_; }
    const std::string& name() const { return name_; }

    // Flushes to disk and closes; raises on failure.
    void finish()
    {
        // The data must be on disk before the rename; otherwise a crash could leave the target's
        // name on a file whose contents never arrived.
        const int sync = do_sync(fd_);
        if (sync != 0) raise_os("Unable to flush temporary file \"" + name_ + "\" to disk", sync);
        const int fd = fd_;
        // Given up before close, so the destructor cannot close the same number a second time when
        // close reports an error.
        fd_ = -1;
        if (::close(fd) != 0) raise_os("Unable to close temporary file \"" + name_ + "\"", errno);
    }
    // The file has been renamed away: nothing to remove.
    void released() { name_.clear(); }

private:
    std::string name_;
    int fd_ = -1;
};

// Keeps the permissions of the file being replaced, so a replace never widens or narrows access.
void take_mode_of(int fd, const std::string& fileName)
{
    struct stat st {};
    // The mask keeps the permission, set-id and sticky bits and drops the file type. When there is
    // no file to replace, the mode from open stays.
    if (::stat(fileName.c_str(), &st) == 0) ::fchmod(fd, st.st_mode & 07777);
}

// Reads until the block is full or the file ends; -1 on a read error.
ssize_t read_full(int fd, char* data, size_t size)
{
    // Stream_Matches_File compares block by block, so a short read in the middle of the file must
    // be filled up or it would look like a difference.
    size_t got = 0;
    while (got < size) {
        const ssize_t m = ::read(fd, data + got, size - got);
        if (m < 0) {
            if (errno == EINTR) continue;
            return -1;
        }
        if (m == 0) break;
        got += static_cast<size_t>(m);
    }
    return static_cast<ssize_t>(got);
}

// Restores the stream's position on every way out of the scope, exceptions included. It holds a
// reference, so the stream must outlive it.
class PositionKeeper {
public:
    explicit PositionKeeper(TStream& s) : s_(s), pos_(s.Position()) {}
    ~PositionKeeper() { s_.SetPosition(pos_); }

private:
    TStream& s_;
    std::int64_t pos_;
};

}  // namespace

TAtomic_Write_Hooks Set_Atomic_Write_Hooks(TAtomic_Write_Hooks h)
{
    // The previous hooks go back to the caller, who can reinstall them afterwards.
    TAtomic_Write_Hooks old = std::move(hooks());
    hooks() = std::move(h);
    return old;
}

// A non-zero result tells Replace_Named that another attempt may help; zero, as for ENOSPC or
// EROFS, makes it give up at once.
int Atomic_Retry_Code(int e)
{
    switch (e) {
    case EACCES:
    case EPERM: return 5;
    case EBUSY:
    case ETXTBSY: return 32;
    case EAGAIN:
    case EDEADLK: return 33;
    default: return 0;
    }
}

std::string Atomic_Temp_Name(const std::string& fileName)
{
    // Process 1234 writing a.txt gets a name like .a.txt.1234.Ab3dE6gH.x9Z.tmp in the same folder,
    // where a rename stays within one file system. Temp_Owner parses this shape, so the two must
    // change together.
    return Extract_File_Path(fileName) + "." + Extract_File_Name(fileName) + "." + std::to_string(::getpid()) + "." +
           random_chars(8) + "." + random_chars(3) + ".tmp";
}

namespace {

bool Is_Alnum(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The process id of a temporary file name of target (".<target>.<pid>.<8>.<3>.tmp"), or 0.
pid_t Temp_Owner(const std::string& entry, const std::string& target)
{
    const std::string head = "." + target + ".";
    constexpr std::size_t tail = 1 + 8 + 1 + 3 + 4;  // ".XXXXXXXX.XXX.tmp"
    // For target a.txt and entry .a.txt.1234.Ab3dE6gH.x9Z.tmp, the head takes 7 characters and the
    // tail 17 of the 28, leaving 1234. The comparison asks for at least one character between
    // them.
    if (entry.size() <= head.size() + tail || entry.compare(0, head.size(), head) != 0) return 0;
    const std::string pid = entry.substr(head.size(), entry.size() - head.size() - tail);
    // Nine digits stay below 1,000,000,000 and so fit pid_t. Digits only also keeps apart targets
    // that share a beginning: for target a, the name above would leave txt.1234 here.
    if (pid.empty() || pid.size() > 9 || pid.find_first_not_of("0123456789") != std::string::npos) return 0;
    const std::string rest = entry.substr(entry.size() - tail);
    if (rest[0] != '.' || rest[9] != '.' || rest.compare(13, 4, ".tmp") != 0) return 0;
    for (std::size_t i : {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12})
        if (!Is_Alnum(rest[i])) return 0;
    return static_cast<pid_t>(std::stol(pid));
}

// Signal 0 delivers nothing and only tests for the process; EPERM means it exists but belongs to
// another user.
bool Process_Alive(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

}  // namespace

int Remove_Stale_Atomic_Temp_Files(const std::string& fileName)
{
    const std::string folder = Extract_File_Path(fileName);
    const std::string target = Extract_File_Name(fileName);
    if (target.empty()) return 0;
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return 0;
    // Names are gathered first and removed after closedir, so the folder does not change while it
    // is being read.
    std::vector<std::string> stale;
    while (const dirent* e = ::readdir(dir)) {
        const std::string entry = e->d_name;
        const pid_t owner = Temp_Owner(entry, target);
        // This process's own files are left out, since another of its threads may be writing one.
        if (owner > 0 && owner != ::getpid() && !Process_Alive(owner)) stale.push_back(entry);
    }
    ::closedir(dir);
    int removed = 0;
    for (const std::string& entry : stale) {
        const std::string path = folder + entry;
        // O_NOFOLLOW refuses a symbolic link under this name, and O_NONBLOCK keeps the open from
        // waiting on a pipe.
        const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st {};
        // Only our own regular files, and only when no writer holds them.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlink(path.c_str()) == 0)
            ++removed;
        ::close(fd);
    }
    return removed;
}

bool Stream_Matches_File(TStream* stream, const std::string& fileName)
{
    if (!stream || !File_Exists(fileName)) return false;
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    PositionKeeper keep(*stream);
    bool same = false;
    struct stat st {};
    // Unequal sizes settle the question without reading any contents.
    if (::fstat(fd, &st) == 0 && st.st_size == stream->Size()) {
        constexpr size_t block = 65536;
        std::vector<char> a(block), b(block);
        stream->SetPosition(0);
        same = true;
        // Ends at the first difference or when both sides run out together: 100000 equal bytes
        // compare as blocks of 65536 and 34464, then 0 on both sides.
        while (same) {
            const std::int64_t n = stream->Read(a.data(), block);
            const ssize_t got = read_full(fd, b.data(), block);
            if (got < 0 || got != n || std::memcmp(a.data(), b.data(), static_cast<size_t>(got)) != 0)
                same = false;
            else if (n == 0)
                break;
        }
    }
    ::close(fd);
    return same;
}

// keys holds the normalised targets and pending the finished files waiting for Commit, with at
// most one per key because Replace_With drops the earlier one first.
struct TAtomic_Replace_Group::TState {
    struct TPending {
        std::string key, target, temp, label;
        int attempts = 1;
    };
    std::vector<std::string> keys;
    std::vector<TPending> pending;
};

namespace {

// Being per thread, a group collects only writes made on the thread that opened it; other threads
// replace their files directly.
thread_local TAtomic_Replace_Group::TState* open_group = nullptr;

// Names compare as absolute, normalised paths.
std::string Group_Key(const std::string& fileName)
{
    std::error_code ec;
    const std::filesystem::path p = std::filesystem::absolute(fileName, ec);
    // work/x/../a.txt and work/a.txt give the same key. This is done on the text alone, so
    // symbolic links are not resolved; if no absolute path can be made, the name is used as given.
    return (ec ? std::filesystem::path(fileName) : p).lexically_normal().string();
}

// The open group when fileName is one of its targets, with the target's key.
TAtomic_Replace_Group::TState* Group_Of(const std::string& fileName, std::string& key)
{
    if (!open_group) return nullptr;
    key = Group_Key(fileName);
    return std::find(open_group->keys.begin(), open_group->keys.end(), key) != open_group->keys.end() ? open_group
                                                                                                      : nullptr;
}

// Forgets the pending write of a target, removing its temporary file.
void Drop_Pending(TAtomic_Replace_Group::TState& g, const std::string& key)
{
    for (auto it = g.pending.begin(); it != g.pending.end(); ++it)
        if (it->key == key) {
            ::unlink(it->temp.c_str());
            // Erasing invalidates the iterator, so the loop must end here.
            g.pending.erase(it);
            return;
        }
}

// Bytes equal to the target's own: a pending write of it is void.
void Forget_Pending_Of(const std::string& fileName)
{
    std::string key;
    // Without this, Commit would rename the earlier pending contents over a file that already
    // holds the latest ones.
    if (TAtomic_Replace_Group::TState* g = Group_Of(fileName, key)) Drop_Pending(*g, key);
}

// Renames the finished temporary file tempName over fileName, retrying transient failures.
void Replace_Named(const std::string& tempName, const std::string& fileName, const std::string& label,
                   int maxAttempts, const TAtomic_Retry_Callback& On_Retry)
{
    if (maxAttempts < 1) maxAttempts = 1;
    for (int attempt = 1;; ++attempt) {
        // A rename needs write permission on the folder, not on the file, so a read-only target
        // has to be checked for separately. The check is repeated on each attempt, so a file made
        // writable meanwhile is still replaced.
        int code = 0;
        // A file the user made read-only is not replaced behind their back.
        if (::access(fileName.c_str(), F_OK) == 0 && ::access(fileName.c_str(), W_OK) != 0)
            code = errno == EROFS ? EROFS : EACCES;
        else
            code = do_rename(tempName, fileName);
        if (code == 0) {
            sync_folder(fileName);
            return;
        }
        if (attempt >= maxAttempts || Atomic_Retry_Code(code) == 0) {
            char text[64];
            std::snprintf(text, sizeof text, " (system error %d) after %d attempt(s). ", code, attempt);
            throw EOSError("Unable to replace " + label + " \"" + fileName + "\": " + System_Error_Message(code) + text +
                               "The original file was not changed.",
                           code);
        }
        if (On_Retry) On_Retry(fileName, static_cast<std::uint32_t>(code), attempt, maxAttempts);
        // The wait grows by 100 ms with each attempt and stays at 1000 ms from the tenth on.
        do_sleep(std::min(attempt * 100, 1000));
    }
}

// Renames the finished temporary file over fileName, or leaves it to the open group of fileName.
void Replace_With(TempFile& temp, const std::string& fileName, const std::string& label, int maxAttempts,
                  const TAtomic_Retry_Callback& On_Retry)
{
    std::string key;
    if (TAtomic_Replace_Group::TState* g = Group_Of(fileName, key)) {
        // A later write of the same target supersedes the one still waiting.
        Drop_Pending(*g, key);
        g->pending.push_back({key, fileName, temp.name(), label, maxAttempts});
        // From here the group owns the file on disk; otherwise temp's destructor would delete it
        // before Commit.
        temp.released();
        return;
    }
    Replace_Named(temp.name(), fileName, label, maxAttempts, On_Retry);
    // Not reached when Replace_Named throws, so the temporary file is then removed by its
    // destructor.
    temp.released();
}

}  // namespace

TAtomic_Replace_Group::TAtomic_Replace_Group(const std::vector<std::string>& Targets)
    : state_(std::make_unique<TState>())
{
    // Inside an open group a second one stays inactive with no keys, and the outer group goes on
    // collecting.
    if (open_group) return;
    for (const std::string& t : Targets)
        if (!t.empty()) state_->keys.push_back(Group_Key(t));
    open_group = state_.get();
}

TAtomic_Replace_Group::~TAtomic_Replace_Group()
{
    // Only the group that is open may close it, so destroying an inner one leaves the outer in
    // force.
    if (open_group == state_.get()) open_group = nullptr;
    for (const TState::TPending& p : state_->pending) ::unlink(p.temp.c_str());
}

std::vector<std::pair<std::string, std::string>> TAtomic_Replace_Group::Commit()
{
    if (open_group == state_.get()) open_group = nullptr;
    std::vector<std::pair<std::string, std::string>> failures;
    std::vector<TState::TPending> pending = std::move(state_->pending);
    state_->pending.clear();
    // A failed target does not stop the others: its temporary file is removed and its name and
    // message are returned, while targets already renamed keep their new contents.
    for (const TState::TPending& p : pending) {
        try {
            Replace_Named(p.temp, p.target, p.label, p.attempts, nullptr);
        } catch (const std::exception& e) {
            ::unlink(p.temp.c_str());
            failures.emplace_back(p.target, e.what());
        }
    }
    return failures;
}

// Lets a reader inside the group find the newest contents: the waiting temporary file if the
// target has one, otherwise the target itself.
std::string Atomic_Pending_Name(const std::string& Target)
{
    std::string key;
    if (const TAtomic_Replace_Group::TState* g = Group_Of(Target, key))
        for (const TAtomic_Replace_Group::TState::TPending& p : g->pending)
            if (p.key == key) return p.temp;
    return Target;
}

void Atomic_Write_Stream(const std::string& fileName, TStream* Input_Stream, const std::string& what,
                         int maxAttempts, const TAtomic_Retry_Callback& On_Retry)
{
    if (fileName.empty()) throw EArgumentException("Atomic output file name is blank.");
    if (!Input_Stream) throw EArgumentNilException("Input_Stream");
    const std::string folder = Extract_File_Path(fileName);
    if (!Directory_Exists(folder))
        throw EDirectoryNotFoundException("The output folder does not exist: " + folder);

    Remove_Stale_Atomic_Temp_Files(fileName);
    // Equal contents leave the file untouched, including its modification time.
    if (Stream_Matches_File(Input_Stream, fileName)) {
        Forget_Pending_Of(fileName);
        return;
    }

    const std::string label = what.empty() ? std::string("file") : what;
    if (maxAttempts < 1) maxAttempts = 1;
    PositionKeeper keep(*Input_Stream);

    TempFile temp(fileName);
    // Done before any data is written, so the contents do not sit under a different mode than the
    // target's.
    take_mode_of(temp.fd(), fileName);
    {
        constexpr std::int64_t block = 1 << 20;
        // The buffer is as large as the stream but between 1 byte and 1 MiB: 300 bytes need a
        // buffer of 300, and an empty stream still gets 1 so that Read has somewhere to write.
        std::vector<char> buffer(static_cast<size_t>(std::min<std::int64_t>(block, std::max<std::int64_t>(Input_Stream->Size(), 1))));
        Input_Stream->SetPosition(0);
        for (;;) {
            const std::int64_t n = Input_Stream->Read(buffer.data(), static_cast<std::int64_t>(buffer.size()));
            if (n <= 0) break;
            write_all(temp.fd(), buffer.data(), static_cast<size_t>(n), temp.name());
        }
    }
    temp.finish();
    Replace_With(temp, fileName, label, maxAttempts, On_Retry);
}

struct TAtomic_File_Stream::TTemp {
    explicit TTemp(const std::string& target) : file(target) {}
    TempFile file;
};

TAtomic_File_Stream::TAtomic_File_Stream(const std::string& fileName, const std::string& what)
    : file_(fileName), label_(what.empty() ? std::string("file") : what)
{
    if (fileName.empty()) throw EArgumentException("Atomic output file name is blank.");
    const std::string folder = Extract_File_Path(fileName);
    if (!Directory_Exists(folder)) throw EDirectoryNotFoundException("The output folder does not exist: " + folder);
    Remove_Stale_Atomic_Temp_Files(fileName);
    temp_ = std::make_unique<TTemp>(fileName);
    take_mode_of(temp_->file.fd(), fileName);
}

// Defined where TTemp is complete, as unique_ptr requires. A stream destroyed without Commit
// removes its temporary file and leaves the target as it was.
TAtomic_File_Stream::~TAtomic_File_Stream() = default;

std::int64_t TAtomic_File_Stream::Read(void* buffer, std::int64_t count)
{
    if (!temp_ || count <= 0 || pos_ >= size_) return 0;
    // pread and pwrite take their place from pos_, so the descriptor's own offset plays no part
    // and Seek needs no system call.
    const ssize_t n = ::pread(temp_->file.fd(), buffer, static_cast<size_t>(std::min(count, size_ - pos_)), pos_);
    if (n <= 0) return 0;
    pos_ += n;
    return n;
}

std::int64_t TAtomic_File_Stream::Write(const void* buffer, std::int64_t count)
{
    if (count <= 0) return 0;
    if (!temp_) throw EOSError("The file \"" + file_ + "\" is committed already; nothing more is written.", EBADF);
    const auto* p = static_cast<const char*>(buffer);
    std::int64_t left = count;
    while (left > 0) {
        const ssize_t n = ::pwrite(temp_->file.fd(), p, static_cast<size_t>(left), pos_);
        if (n < 0) {
            if (errno == EINTR) continue;
            raise_os("Unable to write temporary file \"" + temp_->file.name() + "\"", errno);
        }
        p += n;
        pos_ += n;
        left -= n;
    }
    // Overwriting in the middle does not shorten the file: 10 bytes written at 0 in a file of 100
    // leave the size at 100.
    size_ = std::max(size_, pos_);
    // The disk starts on what is written while more comes, so that the flush at Commit waits
    // for the last part only.
    constexpr std::int64_t Kick = std::int64_t{64} << 20;
    // This only starts the write-out and promises nothing about the data being on disk, so finish
    // must still sync. After a seek backwards the difference is negative and nothing is started.
    if (pos_ - kicked_ >= Kick) {
        ::sync_file_range(temp_->file.fd(), kicked_, pos_ - kicked_, SYNC_FILE_RANGE_WRITE);
        kicked_ = pos_;
    }
    return count;
}

std::int64_t TAtomic_File_Stream::Seek(std::int64_t offset, TSeekOrigin origin)
{
    const std::int64_t base = origin == TSeekOrigin::soBeginning ? 0 : origin == TSeekOrigin::soCurrent ? pos_ : size_;
    // With a size of 100, -30 from the end gives 70 and -130 is held at 0. A position past the end
    // is allowed; a write there leaves a gap that reads as zeros.
    pos_ = std::max<std::int64_t>(0, base + offset);
    return pos_;
}

void TAtomic_File_Stream::SetSize(std::int64_t newSize)
{
    if (!temp_) return;
    newSize = std::max<std::int64_t>(0, newSize);
    if (::ftruncate(temp_->file.fd(), newSize) != 0)
        raise_os("Unable to size temporary file \"" + temp_->file.name() + "\"", errno);
    size_ = newSize;
    // Shrinking pulls the position back to the new end; growing leaves it where it was.
    pos_ = std::min(pos_, size_);
}

void TAtomic_File_Stream::Commit(int maxAttempts, const TAtomic_Retry_Callback& On_Retry)
{
    if (!temp_) return;
    // Unchanged contents are not written over the file.
    const bool same = Stream_Matches_File(this, file_);
    // The comparison above still reads through temp_, so it is moved out only now. If a later step
    // throws, the stream counts as committed and the local object removes the temporary file.
    std::unique_ptr<TTemp> temp = std::move(temp_);
    if (same) {
        Forget_Pending_Of(file_);
        return;
    }
    temp->file.finish();
    Replace_With(temp->file, file_, label_, maxAttempts, On_Retry);
}

void Copy_File_Atomic(const std::string& source, const std::string& target, bool overwrite)
{
    const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) raise_os("Unable to open \"" + source + "\"", errno);
    struct InClose {
        int fd;
        ~InClose() { ::close(fd); }
    } inClose{in};
    struct stat st {};
    if (::fstat(in, &st) != 0) raise_os("Unable to read \"" + source + "\"", errno);
    // Spares the copying when the target already exists; the rename at the end makes the binding
    // check.
    if (!overwrite && ::access(target.c_str(), F_OK) == 0)
        raise_os("Unable to copy to \"" + target + "\"", EEXIST);

    Remove_Stale_Atomic_Temp_Files(target);
    TempFile temp(target);
    std::vector<char> buffer(1 << 20);
    for (;;) {
        const ssize_t n = ::read(in, buffer.data(), buffer.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            raise_os("Unable to read \"" + source + "\"", errno);
        }
        if (n == 0) break;
        write_all(temp.fd(), buffer.data(), static_cast<size_t>(n), temp.name());
    }
    ::fchmod(temp.fd(), st.st_mode & 07777);
    // Set after the last write, since writing would move the modification time on again.
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    ::futimens(temp.fd(), times);
    temp.finish();

    // A target of the open replace group waits for the group's Commit.
    std::string key;
    if (overwrite && Group_Of(target, key)) {
        Replace_With(temp, target, "file", 1, nullptr);
        return;
    }
    int code;
    if (overwrite) {
        code = do_rename(temp.name(), target);
    } else {
        // Never over a file that appeared meanwhile.
        code = Move_File_No_Replace(temp.name(), target);
    }
    // Throwing before released leaves the temporary file to its destructor.
    if (code != 0) raise_os("Unable to copy to \"" + target + "\"", code);
    temp.released();
    if (overwrite) sync_folder(target);
}

int Move_File_No_Replace(const std::string& from, const std::string& to)
{
    const int code = do_rename_no_replace(from, to);
    if (code == 0) sync_folder(to);
    // EINVAL and ENOSYS: the file system or the kernel does not know the flag.
    if (code != EINVAL && code != ENOSYS && code != EOPNOTSUPP) return code;
    // A hard link is never made over an existing name either.
    if (::link(from.c_str(), to.c_str()) != 0) return errno;
    if (::unlink(from.c_str()) != 0) {
        // Kept because the next unlink may change errno. Taking the new name away again leaves the
        // file under its old name only, as if no move had been tried.
        const int unlinked = errno;
        ::unlink(to.c_str());
        return unlinked;
    }
    sync_folder(to);
    return 0;
}

// After this call, files saved through the stream file saver take the temporary-file route, with
// its failures raised as exceptions.
void Install_Atomic_Stream_Saves()
{
    Set_Stream_File_Saver([](const std::string& fileName, const TMemoryStream& stream) {
        // The helper reads from the stream's start and puts its position back, so the stream
        // is left as it was.
        Atomic_Write_Stream(fileName, const_cast<TMemoryStream*>(&stream));
    });
}
