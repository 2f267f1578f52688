#pragma once
// One running copy of the program per executable path. A counted copy holds a lock file and
// listens on a local socket (readable by the user alone); both are named after the executable's
// path and live in a folder of the user's own (the configuration folder), so a start under
// another home folder is a world of its own. A later start of the same executable finds the
// lock held, connects to the socket and hands over its first argument (a 4-byte tag 0, then the
// argument as UTF-16 with its terminating NUL), which brings the running copy forward; the
// running copy does not act on untagged arguments. A lock left by a copy that died is taken
// over. Main thread only; the hand-over needs a running event loop in the first copy.

#include <functional>
#include <memory>
#include <string>

class QLocalServer;
class QLockFile;

// What a start does once the limiter has answered.
enum class TInstance_Verdict {
    Run,         // this copy holds a slot: it starts
    End_Ok,      // refused interactive start: ends with status 0 after the hand-over
    End_Failed,  // refused batch start (playlist or batch file): its work never runs, so it
                 // ends with a non-zero status and says that another copy is running
};
TInstance_Verdict Instance_Decision(bool Slot_Taken, bool Batch_Start);

// The name the limiter keys on: the executable's path with every backslash and every blank
// removed.
std::string Instance_Mapping_Name(const std::string& Executable_Path);
// The lock file and socket names in Folder: "Vantrel-<hash of the mapping name>" + suffix, short
// enough for a local socket's path.
std::string Instance_File_Base(const std::string& Folder, const std::string& Executable_Path);

// The message a refused batch start writes.
inline constexpr const char* Another_Copy_Running_Text =
    "Another copy of the program is running; this start did not run its work.";

class TInstance_Limiter {
public:
    TInstance_Limiter(const std::string& Folder, const std::string& Executable_Path);
    ~TInstance_Limiter();
    TInstance_Limiter(const TInstance_Limiter&) = delete;
    TInstance_Limiter& operator=(const TInstance_Limiter&) = delete;

    // True when this copy must stop: MaxInstances slots are taken. Then the argument (may be
    // empty) is handed to the copy that registered last. Otherwise this copy takes a slot and
    // listens for hand-overs. Raises EOSError when the folder cannot hold the lock.
    bool Instance_Limit_Reached(int MaxInstances, const std::string& Hand_Over_Argument);
    // Gives the slot back (once; also done by the destructor).
    void Release_Instance_Slot();

    bool Counted_Instance() const { return counted_; }
    // Called in the running copy for each hand-over: the tag and the argument.
    std::function<void(int Tag, const std::string& Argument)> On_Hand_Over;
    // The number of hand-overs received, for reports and tests.
    int Hand_Overs() const { return hand_overs_; }

private:
    void Listen();
    bool Hand_Over(const std::string& Argument) const;

    std::string base_;
    std::unique_ptr<QLockFile> lock_;
    std::unique_ptr<QLocalServer> server_;
    bool counted_ = true;
    int hand_overs_ = 0;
};
