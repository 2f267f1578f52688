#include "core/VNFiles_OS_Shell.h"

#include "core/Cancellation.h"
#include "core/Conversions.h"
#include "core/File_Paths.h"
#include "core/UI_Hooks.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/HttpDownload.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <chrono>
#include <climits>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <netdb.h>
#include <pwd.h>
#include <sstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

std::string trimmed(const std::string& s)
{
    size_t b = 0, e = s.size();
    while (b < e && static_cast<unsigned char>(s[b]) <= ' ') ++b;
    while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ') --e;
    return s.substr(b, e - b);
}

std::string upper(std::string s)
{
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// A scheme of two or more letters ("https:", "mailto:") or a bare "www." address.
bool is_address(const std::string& t)
{
    if (t.rfind("www.", 0) == 0) return true;
    size_t i = 0;
    while (i < t.size() && (std::isalnum(static_cast<unsigned char>(t[i])) || t[i] == '+' || t[i] == '.' || t[i] == '-'))
        ++i;
    return i >= 2 && i < t.size() && t[i] == ':' && std::isalpha(static_cast<unsigned char>(t[0]));
}

// Asks the desktop to open the target. Returns 33 when started, else a shell failure code.
int shell_open(const std::string& target)
{
    std::string what = target;
    if (is_address(target)) {
        if (target.rfind("www.", 0) == 0) what = "http://" + target;
    } else {
        if (!std::filesystem::exists(target))
            return Directory_Exists(Extract_File_Path(target)) || Extract_File_Path(target).empty() ? 2 : 3;
        // An absolute path can never be taken for an option of the opener.
        what = QFileInfo(q(target)).absoluteFilePath().toStdString();
    }
    TProcess_Options o;
    o.Wait = false;
    const TProcess_Outcome r = Run_Process_Args("xdg-open", {what}, o);
    return r.Started ? 33 : 31;
}

// Output of a short query program; empty when it fails.
std::string query_output(const std::string& program, const QStringList& args)
{
    QProcess p;
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(q(program), args);
    if (!p.waitForFinished(10000)) {
        p.kill();
        p.waitForFinished(1000);
        return std::string();
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return std::string();
    return trimmed(p.readAllStandardOutput().toStdString());
}

std::string default_application(const std::string& mimeType)
{
    return query_output("xdg-mime", {"query", "default", q(mimeType)});
}

// The Exec line of a desktop entry as words, with the file put in place of its field code.
std::vector<std::string> desktop_command(const std::string& desktopId, const std::string& fileName)
{
    std::string path;
    for (const QString& dir : QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation)) {
        const std::string candidate = Include_Trailing_Separator(dir.toStdString()) + desktopId;
        if (File_Exists(candidate)) {
            path = candidate;
            break;
        }
    }
    if (path.empty()) return {};
    std::ifstream in(path);
    std::string line, exec;
    bool inEntry = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line[0] == '[') inEntry = line.rfind("[Desktop Entry]", 0) == 0;
        else if (inEntry && line.rfind("Exec=", 0) == 0) {
            exec = line.substr(5);
            break;
        }
    }
    // Quoted words, with \" \` \$ \\ escaped inside quotes.
    std::vector<std::string> words;
    std::string cur;
    bool quoted = false, have = false;
    for (size_t i = 0; i < exec.size(); ++i) {
        const char c = exec[i];
        if (quoted) {
            if (c == '\\' && i + 1 < exec.size()) cur += exec[++i];
            else if (c == '"') quoted = false;
            else cur += c;
        } else if (c == '"') {
            quoted = have = true;
        } else if (c == ' ' || c == '\t') {
            if (have) words.push_back(cur);
            cur.clear();
            have = false;
        } else {
            cur += c;
            have = true;
        }
    }
    if (have) words.push_back(cur);

    std::vector<std::string> out;
    bool placed = false;
    for (const std::string& w : words) {
        if (w == "%f" || w == "%F" || w == "%u" || w == "%U") {
            out.push_back(fileName);
            placed = true;
            continue;
        }
        if (w.size() == 2 && w[0] == '%' && w != "%%") continue;  // %i, %c, %k and the deprecated codes
        std::string s;
        for (size_t i = 0; i < w.size(); ++i) {
            if (w[i] == '%' && i + 1 < w.size() && w[i + 1] == '%') ++i;
            s += w[i];
        }
        out.push_back(s);
    }
    if (!out.empty() && !placed) out.push_back(fileName);
    return out;
}

}  // namespace

// ---- Messages and windows

void Show_Error(const std::string& title, const std::string& text)
{
    TTaskDialog d;
    d.Title = title;
    d.Text = text;
    d.MainIcon = mtError;
    d.CommonButtons = {mbOK};
    d.BatchResult = mrOk;
    d.Execute();
}

void Wait_Processing_Messages(int milliseconds)
{
    if (milliseconds <= 0) return;
    if (!QCoreApplication::instance()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        return;
    }
    // An event loop with a timer keeps the windows responsive without spinning.
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

QRect Keep_Rect_On_Desktop(const QRect& window, const QRect& desktop)
{
    QRect r = window;
    const int deskRight = desktop.x() + desktop.width(), deskBottom = desktop.y() + desktop.height();
    if (r.x() + r.width() > deskRight) r.moveLeft(deskRight - r.width());
    else if (r.x() < desktop.x()) r.moveLeft(desktop.x());
    if (r.y() + r.height() > deskBottom) r.moveTop(deskBottom - r.height());
    else if (r.y() < desktop.y()) r.moveTop(desktop.y());
    return r;
}

// ---- Documents and addresses

std::string Shell_Error_Text(int code, const std::string& target)
{
    switch (code) {
    case 0:
    case 8: return "Not enough memory or resources to open the file.";
    case 2: return "File not found. File = " + target;
    case 3: return "File path not found.";
    case 5: return "File access denied.";
    case 11: return "Invalid application.";
    case 26: return "A file sharing violation has occurred.";
    case 27:
    case 31: return "Invalid or missing file association.";
    default: return std::to_string(code) + ": unknown shell execute error.";
    }
}

int Shell_Open_Code(const std::string& target) { return shell_open(target); }

void Open_Document(const std::string& target) { Open_Document_Ex(target, false); }

void Open_Document_Ex(const std::string& target, bool minimiseFirst)
{
    if (minimiseFirst) UI_Minimise_Application();
    const int code = shell_open(target);
    if (code <= 32) Show_Error("Unable to load \"" + target + "\"", Shell_Error_Text(code, target));
}

void Open_Hyperlink(const std::string& target, int)
{
    const int code = shell_open(target);
    if (code <= 32) Show_Error("Hyperlink Error", Shell_Error_Text(code, target));
}

void Open_In_Text_Editor(const std::string& fileName)
{
    const std::string id = default_application("text/plain");
    const std::vector<std::string> command = id.empty() ? std::vector<std::string>() : desktop_command(id, fileName);
    if (command.empty()) {
        Show_Error("Failed for text/plain", "No default program for plain text files is set up.");
        return;
    }
    TProcess_Options o;
    o.Wait = false;
    const TProcess_Outcome r =
        Run_Process_Args(command[0], std::vector<std::string>(command.begin() + 1, command.end()), o);
    if (!r.Started) Show_Error("Run Error", r.Error_Text);
}

bool Has_File_Association(const std::string& extension)
{
    std::string ext = upper(trimmed(extension));
    if (ext.empty()) return false;
    if (ext[0] != '.') ext = "." + ext;
    if (ext == ".EXE") ext = ".COM";
    const QMimeDatabase db;
    const QMimeType mime = db.mimeTypeForFile(q("file" + ext).toLower(), QMimeDatabase::MatchExtension);
    if (!mime.isValid() || mime.isDefault()) return false;
    return !default_application(mime.name().toStdString()).empty();
}

// ---- Programs

TProcess_Outcome Run_Process_Args(const std::string& program, const std::vector<std::string>& args,
                                  const TProcess_Options& options)
{
    TProcess_Outcome out;
    auto refuse = [&](int code, const std::string& text) {
        out.Error_Code = code;
        out.Error_Text = text;
        return out;
    };
    std::string exe = program;
    if (program.empty()) return refuse(ENOENT, System_Error_Message(ENOENT));
    if (program.find('/') == std::string::npos) {
        exe = QStandardPaths::findExecutable(q(program)).toStdString();
        if (exe.empty()) return refuse(ENOENT, program + ": " + System_Error_Message(ENOENT));
    } else if (::access(exe.c_str(), X_OK) != 0) {
        const int code = errno;
        return refuse(code, program + ": " + System_Error_Message(code));
    }
    if (!options.Working_Folder.empty() && !Directory_Exists(options.Working_Folder))
        return refuse(ENOENT, options.Working_Folder + ": " + System_Error_Message(ENOENT));

    QProcess p;
    p.setProgram(q(exe));
    QStringList list;
    for (const std::string& a : args) list << q(a);
    p.setArguments(list);
    if (!options.Working_Folder.empty()) p.setWorkingDirectory(q(options.Working_Folder));
    p.setStandardInputFile(QProcess::nullDevice());
    if (!options.Log_File.empty()) {
        p.setStandardOutputFile(q(options.Log_File), QIODevice::Append);
        p.setStandardErrorFile(q(options.Log_File), QIODevice::Append);
    } else if (!options.Wait) {
        // A program that runs on by itself never writes on the program's terminal.
        p.setStandardOutputFile(QProcess::nullDevice());
        p.setStandardErrorFile(QProcess::nullDevice());
    } else {
        p.setProcessChannelMode(QProcess::ForwardedChannels);
    }

    if (!options.Wait) {
        qint64 pid = 0;
        if (!p.startDetached(&pid)) return refuse(ENOEXEC, program + ": " + p.errorString().toStdString());
        out.Started = true;
        out.Process_Id = pid;
        return out;
    }

    // The child leads a process group of its own, so that ending it ends what it started too.
    p.setChildProcessModifier([] { ::setpgid(0, 0); });
    p.start();
    if (!p.waitForStarted(-1)) return refuse(ENOEXEC, program + ": " + p.errorString().toStdString());
    out.Started = true;
    out.Process_Id = p.processId();
    const auto end_group = [&] {
        ::kill(-static_cast<pid_t>(out.Process_Id), SIGKILL);
        p.kill();
        p.waitForFinished(5000);
    };
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        if (p.waitForFinished(50) || p.state() == QProcess::NotRunning) break;
        if (Global_Abort_Requested()) {
            end_group();
            out.Aborted = true;
            out.Error_Code = ECANCELED;
            out.Error_Text = "Process \"" + program + "\" was stopped on the user's request.";
            return out;
        }
        if (options.Timeout_Ms >= 0 && clock.elapsed() >= options.Timeout_Ms) {
            end_group();
            out.Timed_Out = true;
            out.Error_Code = ETIMEDOUT;
            out.Error_Text = "Process \"" + program + "\" did not end within " + std::to_string(options.Timeout_Ms) +
                             " ms and was stopped.";
            return out;
        }
    }
    out.Finished = true;
    out.Exit_Code = p.exitCode();
    if (p.exitStatus() == QProcess::CrashExit) {
        out.Crashed = true;
        out.Error_Text = "Process \"" + program + "\" ended abnormally.";
    }
    return out;
}

std::vector<std::string> Split_Command_Line(const std::string& s)
{
    std::vector<std::string> words;
    std::string cur;
    bool quoted = false, have = false;
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '\\') {
            size_t n = 0;
            while (i + n < s.size() && s[i + n] == '\\') ++n;
            if (i + n < s.size() && s[i + n] == '"') {
                cur.append(n / 2, '\\');
                if (n % 2 == 1) {
                    cur += '"';
                    i += n;  // the escaped quote is taken
                } else {
                    i += n - 1;  // the quote is handled next
                }
            } else {
                cur.append(n, '\\');
                i += n - 1;
            }
            have = true;
        } else if (c == '"') {
            if (quoted && i + 1 < s.size() && s[i + 1] == '"') {
                cur += '"';
                ++i;
            } else {
                quoted = !quoted;
            }
            have = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (have) words.push_back(cur);
            cur.clear();
            have = false;
        } else {
            cur += c;
            have = true;
        }
    }
    if (have) words.push_back(cur);
    return words;
}

std::string Build_Run_Command_Line(const std::string& program, const std::string& parameters)
{
    const std::string prog = program.find('"') != std::string::npos ? program : "\"" + program + "\"";
    if (parameters.find('"') != std::string::npos) return prog + " " + parameters;
    return prog + " \"" + parameters + "\"";
}

void Run_Process(const std::string& commandLine, const std::string& workingFolder, bool wait, int timeoutMs)
{
    const std::vector<std::string> words = Split_Command_Line(commandLine);
    TProcess_Outcome r;
    if (words.empty()) {
        r.Error_Code = ENOENT;
        r.Error_Text = System_Error_Message(ENOENT);
    } else {
        TProcess_Options o;
        o.Working_Folder = workingFolder;
        o.Wait = wait;
        o.Timeout_Ms = timeoutMs;
        r = Run_Process_Args(words[0], std::vector<std::string>(words.begin() + 1, words.end()), o);
    }
    if (!r.Started) {
        char head[64];
        std::snprintf(head, sizeof head, "Create Process Error #%d: \r\n", r.Error_Code);
        throw EOSError(head + r.Error_Text, r.Error_Code);
    }
    if (r.Timed_Out) throw EOSError(r.Error_Text, ETIMEDOUT);
}

bool Run_Program(const std::string& program, const std::string& parameters, bool minimiseFirst, bool wait,
                 bool restoreAfter)
{
    if (minimiseFirst) UI_Minimise_Application();
    try {
        Run_Process(Build_Run_Command_Line(program, parameters), "", wait);
    } catch (const Exception& e) {
        Show_Error("Run Error ", e.Message());
        return false;
    }
    if (wait && restoreAfter) UI_Restore_Application();
    return true;
}

void Run_Program_Reporting(const std::string& commandLine)
{
    try {
        Run_Process(commandLine, "", false);
    } catch (const Exception& e) {
        Show_Error("Run Error", e.Message());
    }
}

bool Run_Elevated(const std::string& program, const std::string& parameters, std::string& errorText)
{
    std::vector<std::string> args{program};
    for (const std::string& w : Split_Command_Line(parameters)) args.push_back(w);
    TProcess_Options o;
    o.Timeout_Ms = -1;  // the user answers the password question first
    const TProcess_Outcome r = Run_Process_Args("pkexec", args, o);
    errorText.clear();
    if (!r.Started) errorText = r.Error_Text;
    else if (r.Crashed) errorText = r.Error_Text;
    else if (r.Exit_Code == 126) errorText = "The request for administrator rights was dismissed.";
    else if (r.Exit_Code == 127) errorText = "Not authorised to run \"" + program + "\" as administrator.";
    else if (r.Exit_Code != 0) errorText = "\"" + program + "\" ended with exit code " + std::to_string(r.Exit_Code) + ".";
    return errorText.empty();
}

bool Default_Route_Listed(std::istream* v4, std::istream* v6)
{
    std::string line;
    if (v4 && *v4) {
        // Iface Destination Gateway Flags ... in hexadecimal, after a header line.
        std::getline(*v4, line);
        while (std::getline(*v4, line)) {
            std::istringstream in(line);
            std::string iface, dest, gateway, flags;
            if (!(in >> iface >> dest >> gateway >> flags)) continue;
            const unsigned long f = std::strtoul(flags.c_str(), nullptr, 16);
            if (iface != "lo" && dest == "00000000" && (f & 0x1) && !(f & 0x200)) return true;
        }
    }
    if (v6 && *v6) {
        while (std::getline(*v6, line)) {
            std::istringstream in(line);
            std::string dest, prefix, src, srcPrefix, hop, metric, ref, use, flags, iface;
            if (!(in >> dest >> prefix >> src >> srcPrefix >> hop >> metric >> ref >> use >> flags >> iface)) continue;
            const unsigned long f = std::strtoul(flags.c_str(), nullptr, 16);
            if (iface != "lo" && prefix == "00" && dest == std::string(32, '0') && (f & 0x1) && !(f & 0x200))
                return true;
        }
    }
    return false;
}

bool Internet_Connected()
{
    std::ifstream v4("/proc/net/route");
    std::ifstream v6("/proc/net/ipv6_route");
    return Default_Route_Listed(v4 ? &v4 : nullptr, v6 ? &v6 : nullptr);
}

// ---- System information

namespace {
std::string exe_path()
{
    char buffer[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    return n > 0 ? std::string(buffer, static_cast<size_t>(n)) : std::string();
}
}  // namespace

std::unique_ptr<TMemoryStream> Download_To_Stream(const std::string& address)
{
    std::string body;
    const THttp_Download_Result r = Http_Download(address, Extract_File_Name(exe_path()), body);
    switch (r.Status) {
    case THttp_Download_Result::Ok: break;
    case THttp_Download_Result::InitFailed: throw EInOutError("Unable to initialize the internet library");
    case THttp_Download_Result::OpenFailed: throw EInOutError("Cannot open URL " + address + ": " + r.Error_Text);
    case THttp_Download_Result::ReadFailed:
        throw EInOutError("Download failed (" + std::to_string(r.Code) + "): " + r.Error_Text);
    }
    return std::make_unique<TMemoryStream>(body);
}

std::string Program_Base_Name() { return upper(Extract_File_Base(exe_path())); }

std::string Exe_Build_Date_Text()
{
    struct stat st {};
    if (::stat(exe_path().c_str(), &st) != 0) return std::string();
    struct tm t {};
    ::localtime_r(&st.st_mtime, &t);
    return std::to_string(t.tm_year + 1900) + "." + std::to_string(t.tm_mon + 1) + "." + std::to_string(t.tm_mday);
}

std::string Maker_Notice_Text(const std::string& firstYear)
{
    std::string text = "Copyright \u00A9 " + firstYear;
    const std::string build = Exe_Build_Date_Text().substr(0, 4);
    if (build > firstYear) text += "-" + build;
    return text + " Vantrel developers. All rights reserved.";
}

std::string User_Name()
{
    struct passwd pw {};
    struct passwd* found = nullptr;
    char buffer[4096];
    if (::getpwuid_r(::geteuid(), &pw, buffer, sizeof buffer, &found) == 0 && found) return found->pw_name;
    return std::string();
}

std::string Computer_Name()
{
    char host[256] = {};
    if (::gethostname(host, sizeof host - 1) != 0) return std::string();
    const std::string name = host;
    return name.substr(0, name.find('.'));
}

std::string Computer_Dns_Domain()
{
    char host[256] = {};
    if (::gethostname(host, sizeof host - 1) != 0) return std::string();
    std::string full = host;
    if (full.find('.') == std::string::npos) {
        struct addrinfo hints {};
        hints.ai_flags = AI_CANONNAME;
        struct addrinfo* info = nullptr;
        if (::getaddrinfo(host, nullptr, &hints, &info) == 0 && info) {
            if (info->ai_canonname) full = info->ai_canonname;
            ::freeaddrinfo(info);
        }
    }
    const size_t dot = full.find('.');
    return dot == std::string::npos ? std::string() : full.substr(dot + 1);
}

namespace {

// /proc/meminfo in bytes by key ("MemTotal"); empty when it cannot be read.
std::map<std::string, std::uint64_t> mem_info(const char* file = "/proc/meminfo")
{
    std::map<std::string, std::uint64_t> out;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string key, unit;
        std::uint64_t value = 0;
        if (!(words >> key >> value)) continue;
        words >> unit;
        if (!key.empty() && key.back() == ':') key.pop_back();
        out[key] = unit == "kB" ? value * 1024 : value;
    }
    return out;
}

int load_of(const std::map<std::string, std::uint64_t>& m)
{
    const auto t = m.find("MemTotal"), a = m.find("MemAvailable");
    if (t == m.end() || a == m.end() || t->second == 0) return 0;
    const std::uint64_t used = t->second - std::min(a->second, t->second);
    return static_cast<int>((used * 100 + t->second / 2) / t->second);
}

std::uint64_t value_of(const std::map<std::string, std::uint64_t>& m, const char* key)
{
    const auto it = m.find(key);
    return it == m.end() ? 0 : it->second;
}

}  // namespace

int Memory_Load_Percent() { return load_of(mem_info()); }

std::string Memory_Status_Report(int initialLoad)
{
    const auto m = mem_info();
    if (m.find("MemTotal") == m.end()) {
        Show_Message("Memory Status\r" + System_Error_Message(errno ? errno : ENOENT));
        return std::string();
    }
    const int load = load_of(m);
    const std::uint64_t commitLimit = value_of(m, "CommitLimit"), committed = value_of(m, "Committed_AS");
    // The address space of a process: 47 bits of user space, less what it has mapped.
    const std::uint64_t virtualTotal = std::uint64_t(1) << 47;
    const std::uint64_t mapped = value_of(mem_info("/proc/self/status"), "VmSize");
    auto line = [](const std::string& text) { return text + "\r\n"; };
    std::string r;
    r += line("Available Memory = " + std::to_string(100 - load) + "%");
    r += line("Percent of Memory in Use = " + std::to_string(load) + "%");
    r += line("Total Physical Memory = " + Byte_Size_Text(value_of(m, "MemTotal")));
    r += line("Available Physical Memory = " + Byte_Size_Text(value_of(m, "MemAvailable")));
    r += line("Total Size of Paging File = " + Byte_Size_Text(commitLimit));
    r += line("Available Portion of Paging File = " + Byte_Size_Text(commitLimit > committed ? commitLimit - committed : 0));
    r += line("Total Size of Virtual Space = " + Byte_Size_Text(virtualTotal));
    r += line("Available Portion of Virtual Space = " + Byte_Size_Text(virtualTotal > mapped ? virtualTotal - mapped : 0));
    r += line("Available Extended Virtual Memory = " + Byte_Size_Text(0));
    r += line("Initial Memory Load = " + std::to_string(initialLoad) + "%");
    r += line("Memory Loss = " + std::to_string(load > initialLoad ? load - initialLoad : 0) + "%");
    return r;
}
