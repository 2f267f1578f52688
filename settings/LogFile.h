#pragma once
// The run log and the monthly history logs beside it in the user's configuration folder.
// The run log is started anew by the first log object of a run (header with the date, time and
// executable); every message gets a time stamp with the time of day and the time elapsed since
// the previous message ("14:03:07.250: - 0:00:01.500:"), further lines of a message are
// indented by 26 blanks. Lines end with CR LF. The file is opened for each write and closed
// again; write failures are ignored. History logs "HistoryYYMM.log" receive the execution
// history's text unchanged (UTF-8). Main thread only.

#include "core/Conversions.h"

#include <string>

class TLogFile {
public:
    // Starts the run log on Log_Path unless this run already started its log on that path (a
    // second log object then writes into the running log); an empty path gives a fresh
    // temporary file whose name begins with "VN_".
    explicit TLogFile(const std::string& Log_Path);

    const std::string& Path() const { return fPath; }
    void Log_Message(const std::string& Value);
    // The stamp for now against Previous_Time, which becomes now.
    static std::string TimeStamp(TDateTime& Previous_Time);
    // Appends Value to this month's history log; raises EInOutError naming the file.
    void AppendHistory(const std::string& Value);
    // The history log of this month: the folder of the run log + "HistoryYYMM.log".
    std::string History_File_Name() const;
    // Deletes the history logs older than mo months; raises EInOutError for a file that cannot
    // be deleted.
    void CheckHistoryLife(int mo);

    // Forgets that this run started a log (tests start several runs).
    static void Reset_Log_Started();

private:
    void Assign_Log_Path(const std::string& Value);
    void Start_Log();

    std::string fPath;
};
