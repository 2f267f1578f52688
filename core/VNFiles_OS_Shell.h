#pragma once
// Shell, process and system helpers: documents and addresses opened with the desktop's default
// program, child processes started with an argument list (never through a shell) with a
// time-out and their output in a log file, and the user, computer and memory state.
// Boxes shown to the user go through the dialog service (platform/Dialogs.h).

#include <QRect>

#include "platform/MemoryStream.h"

#include <memory>
#include <iosfwd>
#include <string>
#include <vector>

// ---- Messages and windows

// An error box with the title as its heading, the text below and an OK button.
void Show_Error(const std::string& title, const std::string& text);
// Processes the application's events until the given time has passed.
void Wait_Processing_Messages(int milliseconds);
// Where a window must go to lie on the desktop: moved (not resized) so that its right, then
// left edge, and its bottom, then top edge, are inside the desktop rectangle.
QRect Keep_Rect_On_Desktop(const QRect& window, const QRect& desktop);

// ---- Documents and addresses

// Opens a file or address with the desktop's default program (xdg-open); a failure is shown
// as "Unable to load \"target\"".
void Open_Document(const std::string& target);
void Open_Document_Ex(const std::string& target, bool minimiseFirst);
// As Open_Document; failures are shown titled "Hyperlink Error". showCommand has no meaning
// here and is kept for callers.
void Open_Hyperlink(const std::string& target, int showCommand = 1);
// Asks the desktop to open the target without showing anything: above 32 when the opener
// started, else a shell failure code (see Shell_Error_Text).
int Shell_Open_Code(const std::string& target);
// The text for a shell failure code (2 file not found, 3 path not found, 5 access denied,
// 8 out of memory, 11 invalid application, 26 sharing violation, 31 no association).
std::string Shell_Error_Text(int code, const std::string& target);
// Opens the file with the desktop's default program for plain text.
void Open_In_Text_Editor(const std::string& fileName);
// True when the desktop has a default program for files with this extension (".csv").
bool Has_File_Association(const std::string& extension);

// ---- Programs

constexpr int Default_Process_Timeout_Ms = 600000;

struct TProcess_Options {
    std::string Working_Folder;  // empty: the current folder
    bool Wait = true;
    int Timeout_Ms = Default_Process_Timeout_Ms;  // when waiting; below 0: no limit
    std::string Log_File;  // standard output and error appended here; empty: our own streams
};

struct TProcess_Outcome {
    bool Started = false;
    bool Finished = false;   // waited for and ended by itself
    bool Timed_Out = false;  // still running at the time-out: killed
    bool Aborted = false;    // stopped on the user's abort: killed
    bool Crashed = false;    // ended by a signal
    int Exit_Code = -1;
    long long Process_Id = 0;
    int Error_Code = 0;      // errno of a failed start
    std::string Error_Text;  // why it did not start, or how it ended badly
};

// Starts program with args. Without Wait the child runs on by itself. With Wait, the child leads
// a process group of its own; a child still running after Timeout_Ms, or when the program-wide
// abort is raised while it runs, is killed with every process of its group and waited for 5 s
// more. Never raises.
TProcess_Outcome Run_Process_Args(const std::string& program, const std::vector<std::string>& args,
                                  const TProcess_Options& options = {});

// Splits a command line into words: blanks separate, double quotes group ("" or \" inside
// quotes is a literal quote, 2n backslashes before a quote are n). No expansion of any kind.
std::vector<std::string> Split_Command_Line(const std::string& commandLine);
// The command line of Run_Program: the program quoted unless it holds a quote, then a blank and
// the parameters, themselves quoted unless they hold a quote.
std::string Build_Run_Command_Line(const std::string& program, const std::string& parameters);

// Runs a command line (split by Split_Command_Line). Raises EOSError "Create Process Error
// #%d: \r\n%s" when it cannot start, and, when waiting, EOSError (ETIMEDOUT) when it outlives
// timeoutMs and had to be ended.
void Run_Process(const std::string& commandLine, const std::string& workingFolder, bool wait,
                 int timeoutMs = Default_Process_Timeout_Ms);
// Runs program with parameters; a failure is shown titled "Run Error " and gives false.
bool Run_Program(const std::string& program, const std::string& parameters, bool minimiseFirst, bool wait,
                 bool restoreAfter);
// Starts a command line without waiting; a failure is shown titled "Run Error".
void Run_Program_Reporting(const std::string& commandLine);
// Runs program with parameters as the administrator (pkexec) and waits; errorText tells why not.
bool Run_Elevated(const std::string& program, const std::string& parameters, std::string& errorText);

// True when the system has a route to other networks (a default route on an interface that
// is not the loopback). False when that cannot be told.
bool Internet_Connected();
// Whether the kernel's route tables (the text of /proc/net/route and /proc/net/ipv6_route; null
// when unreadable) list a usable default route outside the loopback interface.
bool Default_Route_Listed(std::istream* v4, std::istream* v6);

// Fetches address (reloaded from the server, not cached) into a new stream at position 0.
// Raises EInOutError "Unable to initialize the internet library", "Cannot open URL %s" or
// "Download failed (%d)" with the library's message.
std::unique_ptr<TMemoryStream> Download_To_Stream(const std::string& address);

// ---- System information

// The running program's file name in capitals, without folder and extension.
std::string Program_Base_Name();
// Last modification date of the running program, "yyyy.m.d".
std::string Exe_Build_Date_Text();
// "Copyright © " first year ["-" build year] " ..." for the program-information window.
std::string Maker_Notice_Text(const std::string& firstYear);
std::string User_Name();
// The host name without its domain; empty on failure.
std::string Computer_Name();
// The DNS domain of the host; empty when it has none or on failure.
std::string Computer_Dns_Domain();
// Memory in use in percent (0-100); 0 when the system cannot tell.
int Memory_Load_Percent();
// Eleven lines, each ended by CR LF: memory load and sizes (Byte_Size_Text), the initial load
// given and the loss since (0 when the load fell). Empty, after a message box, when the system
// cannot tell.
std::string Memory_Status_Report(int initialLoad);
