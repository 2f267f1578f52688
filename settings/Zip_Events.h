#pragma once
// Zip archives through libzip, with one shared set of handlers (TZipEvents) that pass progress,
// errors and cancellation through the progress window. Archives are built in memory and reach
// their file through the atomic-replace helper, so a failed or cancelled zip leaves the old
// archive as it was; renaming entries rewrites the archive the same way. Extract_Zip_Files
// unpacks a whole archive into a folder.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

struct zip_source;

enum TZip_Progress_Kind { zpProgress, zpEndOfBatch, zpTotalFiles, zpTotalSize, zpOther };

struct TZip_Progress {
    TZip_Progress_Kind Kind = zpOther;
    int TotalPercent = 0;      // zpProgress
    std::uint64_t Count = 0;   // zpTotalFiles: files; zpTotalSize: bytes
};

// One zip operation: the archive's name, its events and the files of an add.
class TZip_Component {
public:
    std::string ZipFileName;
    // Listed names without a folder are taken from here; with AddDirNames the entries keep their
    // folder relative to it.
    std::string RootDir;
    bool AddDirNames = false;
    // With a password each added entry is encrypted with AES-256.
    bool AddEncrypt = false;
    std::string Password;
    bool Verbose = false;
    std::vector<std::string> FSpecArgs;
    // Entry names for listed files that go in under another name (a private copy of a scene).
    std::map<std::string, std::string> EntryNames;
    // Extraction: the target folder.
    std::string ExtrBaseDir;

    std::function<void(TZip_Component& Sender, int ErrCode, const std::string& Message)> OnMessage;
    std::function<void(TZip_Component& Sender, const TZip_Progress& Details)> OnProgress;
    std::function<void(TZip_Component& Sender, bool& Abort)> OnCheckTerminate;

    // Stops the running operation at its next progress report.
    void Cancel() { FCancel = true; }
    bool Cancelled() const { return FCancel; }
    int ErrCode() const { return FErrCode; }
    const std::string& ErrMessage() const { return FErrMessage; }
    int SuccessCnt() const { return FSuccessCnt; }

    // Adds every listed file that exists to a new archive replacing ZipFileName; each missing
    // one is reported through OnMessage and left out. Answers the error code (0 on success).
    int Add();
    // Every entry into ExtrBaseDir (folders kept, existing files replaced). Entries whose
    // name leaves the folder are refused. Answers the error code (0 on success).
    int Extract();
    // The entry names of ZipFileName in their order; false (reported) when it cannot be read.
    bool Entry_Names(std::vector<std::string>& Names);
    // Gives entry Old_Name of ZipFileName the name New_Name, its date kept. Answers the error
    // code (0 on success); the archive is unchanged on failure.
    int Rename(const std::string& Old_Name, const std::string& New_Name);

    // Internal: a report from libzip's callbacks.
    void Report(const TZip_Progress& p);
    bool Check_Terminate();

private:
    // The finished archive's bytes from its buffer into ZipFileName, atomically.
    bool Write_Back(zip_source* Buffer);
    void Fail(int code, const std::string& message);
    // Reported; the operation goes on.
    void Warn(int code, const std::string& message);
    bool FCancel = false;
    int FErrCode = 0;
    std::string FErrMessage;
    int FSuccessCnt = 0;
};

// Longest zip folder name the archive format's readers take.
inline constexpr int Max_Zip_Path = 260;

class TZipEvents {
public:
    // Message, progress and check-terminate; verbose mode off.
    void AssignEvents(TZip_Component& Zip);
    void ZipMessage(TZip_Component& Sender, int ErrCode, const std::string& Message);
    void ZipProgress(TZip_Component& Sender, const TZip_Progress& Details);
    void ZipTerminate(TZip_Component& Sender, bool& Abort);
    void ZipOverWrite(TZip_Component& Sender, const std::string& FileName, bool IsOlder, bool& DoOverwrite);
    void ZipSkipped(TZip_Component& Sender, const std::string& FileName, int SkipType);

private:
    int Gauge = 0;
};

// The number of files extracted, 0 on failure.
int Extract_Zip_Files(const std::string& Archive, const std::string& Folder, bool Verbose);
