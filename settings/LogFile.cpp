/*
 * Writes a run log and appends to monthly history logs in the same folder. Constructing a log
 * object either starts the file anew or joins the log already started; messages are then appended
 * with a stamp. The started flag, its path and the time of the last message are shared by the log
 * objects, so elapsed times run across them.
 */
#include "settings/LogFile.h"

#include "core/File_Paths.h"
#include "core/VNFiles_OS.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "settings/Clock.h"
#include "settings/Format_Args.h"
#include "settings/Text_Lines.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

bool Log_Started = false;
std::string Started_Path;  // the run log this run started
TDateTime Previous_Message_Time = 0;

std::string Program_Path()
{
    std::error_code ec;
    const auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : p.string();
}

// Adds mo months back from date, the day clipped to the month's last day.
TDateTime Months_Before(TDateTime date, int mo)
{
    int y = 0, m = 0, d = 0;
    Decode_Date(date, y, m, d);
    // Counts months from year 0 so that a step across New Year needs no special case: January 2024
    // less 2 months is 24286, which gives year 2023 and month 11.
    int total = y * 12 + (m - 1) - mo;
    y = total / 12;
    m = total % 12 + 1;
    TDateTime r = 0;
    while (d > 28 && !Try_Encode_Date(y, m, d, r)) --d;
    // Day 28 exists in every month, so the loop above ends with a valid day: 31 March 2024 less 1
    // month becomes 29 February.
    return Encode_Date(y, m, d);
}

std::string History_Name(TDateTime date)
{
    int y = 0, m = 0, d = 0;
    Decode_Date(date, y, m, d);
    // March 2024 gives "History2403.log". The two-digit fields make the names of 2000 to 2099 sort
    // by date, which CheckHistoryLife relies on.
    return Format_Args("History%.2d%.2d.log", {y - 2000, m});
}

} // namespace

TLogFile::TLogFile(const std::string& Log_Path) { Assign_Log_Path(Log_Path); }

void TLogFile::Reset_Log_Started()
{
    Log_Started = false;
    Started_Path.clear();
}

void TLogFile::Assign_Log_Path(const std::string& Value)
{
    // Another log object on the run's own log writes into it instead of starting it anew.
    if (!Log_Started || Value.empty() || Value != Started_Path) {
        fPath = Value;
        Start_Log();
        // Taken after Start_Log, which replaces an empty path by a temporary name.
        Started_Path = fPath;
    } else {
        fPath = Value;
    }
}

void TLogFile::Start_Log()
{
    if (fPath.empty()) fPath = Prefixed_Temp_File_Name("VN_");
    std::error_code ec;
    const std::string folder = Extract_File_Path(fPath);
    // create_directories also returns false for a folder that already exists, so only a set error
    // code counts as failure. The run is then marked as started without a file.
    if (fPath.empty() || (!folder.empty() && !std::filesystem::create_directories(folder, ec) && ec)) {
        Log_Started = true;
        return;
    }
    try {
        std::ofstream out(fPath, std::ios::binary | std::ios::trunc);
        if (!out) throw EInOutError(System_Error_Message(errno));
        // The elapsed time of the first message counts from this moment.
        Previous_Message_Time = Now_DateTime();
        out << Format_Date_Time(User_Format.ShortDateFormat + " " + User_Format.LongTimeFormat, Previous_Message_Time,
                                User_Format)
            << ": log created for: " << Program_Path() << "\r\n"
            << "\r\n"
            << "time (hours:minutes:seconds) -\r\n"
            << "elapsed time (hours:minutes:seconds:milliseconds): message\r\n"
            << std::string(58, '-') << "\r\n";
        out.flush();
        if (!out) throw EInOutError(System_Error_Message(errno));
    } catch (const Exception& e) {
        Message_Dlg("Unable to create the log file: " + e.Message() + "\n" + fPath, mtError, {mbOK});
    }
    Log_Started = true;
}

std::string TLogFile::TimeStamp(TDateTime& Previous_Time)
{
    const TDateTime now = Now_DateTime();
    int h = 0, mi = 0, s = 0, ms = 0;
    Decode_Time(now, h, mi, s, ms);
    double elapsed = now - Previous_Time;
    elapsed -= std::floor(elapsed);  // decoded as a time of day: wraps after 24 hours
    int eh = 0, emi = 0, es = 0, ems = 0;
    Decode_Time(elapsed, eh, emi, es, ems);
    Previous_Time = now;
    return Format_Args("%.2d:%.2d:%.2d.%.3d: - %d:%.2d:%.2d.%.3d:", {h, mi, s, ms, eh, emi, es, ems});
}

void TLogFile::Log_Message(const std::string& Value)
{
    // Control characters and blanks do not count as text; the unsigned cast makes UTF-8 bytes
    // above 127 count.
    bool blank = true;
    for (char c : Value)
        if (static_cast<unsigned char>(c) > ' ') blank = false;
    if (blank || fPath.empty()) return;
    const std::vector<std::string> lines = Split_Text_Lines(Value);
    std::ofstream out(fPath, std::ios::binary | std::ios::app);
    if (!out) return;
    out << TimeStamp(Previous_Message_Time) << (lines.empty() ? std::string() : lines[0]) << "\r\n";
    for (std::size_t i = 1; i < lines.size(); ++i) out << std::string(26, ' ') << lines[i] << "\r\n";
}

std::string TLogFile::History_File_Name() const { return Extract_File_Path(fPath) + History_Name(Today_Date()); }

void TLogFile::AppendHistory(const std::string& Value)
{
    const std::string name = History_File_Name();
    std::ofstream out(name, std::ios::binary | std::ios::app);
    if (!out) throw EInOutError("Unable to open the history log \"" + name + "\": " + System_Error_Message(errno));
    out << Value;
    // Forces the buffered text out so that the check below sees a write error; the destructor
    // would not report it.
    out.flush();
    if (!out) throw EInOutError("Unable to write the history log \"" + name + "\": " + System_Error_Message(errno));
}

void TLogFile::CheckHistoryLife(int mo)
{
    // Names are compared as text: with mo 3 in May 2024 the cutoff is "History2402.log", so
    // January's log goes and February's stays.
    const std::string cutoff = History_Name(Months_Before(Today_Date(), mo));
    const std::string folder = Extract_File_Path(fPath);
    std::error_code ec;
    // Collected first, so that the folder is not changed while it is being read.
    std::vector<std::string> old;
    for (const auto& e : std::filesystem::directory_iterator(folder.empty() ? "." : folder, ec)) {
        const std::string name = e.path().filename().string();
        if (name.size() >= 11 && name.compare(0, 7, "History") == 0 && name.compare(name.size() - 4, 4, ".log") == 0 &&
            name < cutoff && !e.is_directory(ec))
            old.push_back(e.path().string());
    }
    // A file that is already gone counts as deleted; another failure ends the loop and leaves the
    // remaining files.
    for (const std::string& file : old)
        if (::unlink(file.c_str()) != 0 && errno != ENOENT)
            throw EInOutError(System_Error_Message(errno) + ": " + file);
}
