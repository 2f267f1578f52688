#include "core/VNFiles_OS.h"

#include "core/Atomic_Output.h"
#include "core/Conversions.h"
#include "core/File_Paths.h"
#include "core/Private_Temp_Folder.h"
#include "core/TextHelpers.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <fnmatch.h>
#include <mutex>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

std::string padded(long long n, int digits)
{
    std::string s = std::to_string(n);
    if (static_cast<int>(s.size()) < digits) s.insert(0, static_cast<size_t>(digits - static_cast<int>(s.size())), '0');
    return s;
}

bool exists(const std::string& path)
{
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// Names of the temporary files this process named or made.
std::mutex temp_mutex;
std::set<std::string>& temp_names()
{
    static std::set<std::string> names;
    return names;
}
void remember_temp(const std::string& name)
{
    std::lock_guard<std::mutex> lock(temp_mutex);
    temp_names().insert(name);
}

// Whether any process we can see holds the file open (as a file descriptor).
bool held_open(const struct stat& target)
{
    DIR* proc = ::opendir("/proc");
    if (!proc) return false;
    bool found = false;
    while (!found) {
        const dirent* p = ::readdir(proc);
        if (!p) break;
        if (!std::isdigit(static_cast<unsigned char>(p->d_name[0]))) continue;
        const std::string fdDir = std::string("/proc/") + p->d_name + "/fd";
        DIR* fds = ::opendir(fdDir.c_str());
        if (!fds) continue;
        while (const dirent* f = ::readdir(fds)) {
            if (f->d_name[0] == '.') continue;
            struct stat st {};
            if (::stat((fdDir + "/" + f->d_name).c_str(), &st) == 0 && st.st_dev == target.st_dev &&
                st.st_ino == target.st_ino) {
                found = true;
                break;
            }
        }
        ::closedir(fds);
    }
    ::closedir(proc);
    return found;
}

}  // namespace

// ---- Backups and numbered names

std::string GetBackupName(const std::string& fileName, const std::string& backupFolder, int maxBackups)
{
    const std::string folder =
        backupFolder.empty() ? Extract_File_Path(fileName) : Include_Trailing_Separator(backupFolder);
    const std::string base = Extract_File_Base(fileName), ext = Extract_File_Ext(fileName);

    if (maxBackups <= 0) {
        for (int i = 0; i <= 9999; ++i) {
            const std::string name = folder + base + padded(i, 3) + ext;
            if (!exists(name)) return name;
        }
        throw Exception("Could not make a file backup name");
    }

    if (!folder.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
    }
    struct Backup {
        std::string name;
        struct timespec time;
    };
    std::vector<Backup> backups;
    const std::string pattern = base + "~*" + ext;
    if (DIR* d = ::opendir(folder.empty() ? "." : folder.c_str())) {
        while (const dirent* e = ::readdir(d)) {
            if (::fnmatch(pattern.c_str(), e->d_name, FNM_CASEFOLD) != 0) continue;
            struct stat st {};
            if (::stat((folder + e->d_name).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
            backups.push_back({e->d_name, st.st_mtim});
        }
        ::closedir(d);
    }
    std::sort(backups.begin(), backups.end(), [](const Backup& a, const Backup& b) {
        if (a.time.tv_sec != b.time.tv_sec) return a.time.tv_sec < b.time.tv_sec;
        if (a.time.tv_nsec != b.time.tv_nsec) return a.time.tv_nsec < b.time.tv_nsec;
        return a.name < b.name;
    });

    // The number of the newest: between its first "~" and its first ".".
    long long last = 0;
    if (!backups.empty()) {
        const std::string& newest = backups.back().name;
        const size_t tilde = newest.find('~'), dot = newest.find('.');
        if (tilde != std::string::npos && tilde > 0 && dot != std::string::npos && dot > tilde) {
            int v = 0;
            if (Try_Val_Text_To_Int(newest.substr(tilde + 1, dot - tilde - 1), v)) last = v;
        }
    }

    size_t oldest = 0;
    while (backups.size() - oldest >= static_cast<size_t>(maxBackups)) {
        const std::string victim = folder + backups[oldest].name;
        if (::unlink(victim.c_str()) != 0)
            throw EOSError("Unable to delete old backup \"" + victim + "\": " + System_Error_Message(errno), errno);
        ++oldest;
    }

    long long n = last + 1;
    bool wrapped = false;
    for (;;) {
        if (n > 999) {
            if (wrapped) throw Exception("Could not make a file backup name");
            n = 1;
            wrapped = true;
        }
        const std::string name = folder + base + "~" + padded(n, 3) + ext;
        if (!exists(name)) return name;
        ++n;
    }
}

bool Copy_To_Backup(const std::string& fileName, const std::string& backupFolder, int maxBackups, int& errorCode)
{
    if (!File_Exists(fileName)) return true;
    const std::string target = GetBackupName(fileName, backupFolder, maxBackups);
    try {
        Copy_File_Atomic(fileName, target, false);
    } catch (const EOSError& e) {
        errorCode = e.ErrorCode;
        return false;
    }
    errorCode = 0;
    return true;
}

std::string Next_Numbered_File_Name(const std::string& fileName, int digits)
{
    if (!exists(fileName)) return fileName;
    const std::string ext = Extract_File_Ext(fileName);
    std::string base = fileName.substr(0, fileName.size() - ext.size());
    size_t cut = base.size();
    const size_t nameStart = Extract_File_Path(base).size();
    while (cut > nameStart && std::isdigit(static_cast<unsigned char>(base[cut - 1]))) --cut;
    long long n = 0;
    if (cut < base.size()) n = std::strtoll(base.c_str() + cut, nullptr, 10);
    base.resize(cut);
    if (n == 0 && (base.empty() || base.back() != '_')) base += '_';
    for (long long k = n + 1;; ++k) {
        const std::string name = base + padded(k, digits) + ext;
        if (!exists(name)) return name;
    }
}

std::string Automatic_File_Name(const std::string& folder, const std::string& baseName, const std::string& extension)
{
    for (long long k = 1;; ++k) {
        const std::string name = folder + baseName + "_" + padded(k, 2) + "." + extension;
        if (!exists(name)) return name;
    }
}

// ---- Temporary files

std::string Temp_Folder()
{
    const std::string raw = QDir::tempPath().toStdString();
    const std::string resolved = Long_Path_Name(raw);
    return Include_Trailing_Separator(resolved.empty() ? raw : resolved);
}

namespace {

// Makes the file, readable and writable by the user alone; -1 (errno set) when the name is
// taken, by a link too, or cannot be made.
int create_exclusive(const std::string& name)
{
    return ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
}

[[noreturn]] void raise_temp_error(const std::string& name, int code)
{
    throw EOSError("Unable to create the temporary file \"" + name + "\": " + System_Error_Message(code), code);
}

// The first free name of the pattern, made exclusively; its descriptor is returned open.
int create_numbered_temp(const std::string& prefix, const std::string& ext, std::string& name)
{
    const std::string folder = Program_Temp_Folder();
    for (long long i = 1;; ++i) {
        name = folder + (prefix.empty() ? "VN_" + std::to_string(i) : "VN_" + prefix + "_" + std::to_string(i)) + ext;
        const int fd = create_exclusive(name);
        if (fd >= 0) {
            remember_temp(name);
            return fd;
        }
        if (errno != EEXIST) raise_temp_error(name, errno);
    }
}

std::string temp_extension(const std::string& extension)
{
    std::string ext = extension.empty() ? std::string(".tmp") : extension;
    if (ext[0] != '.') ext.insert(0, 1, '.');
    return ext;
}

}  // namespace

std::string Unique_Temp_File_Name(const std::string& prefix, const std::string& extension)
{
    std::string name;
    ::close(create_numbered_temp(prefix, temp_extension(extension), name));
    return name;
}

std::string Prefixed_Temp_File_Name(const std::string& prefix)
{
    const std::string folder = Program_Temp_Folder();
    for (;;) {
        std::string tmpl = folder + "VN_tmpXXXXXX.tmp";
        const int fd = ::mkstemps(tmpl.data(), 4);
        if (fd < 0) raise_temp_error(tmpl, errno);
        ::close(fd);
        remember_temp(tmpl);
        if (prefix.empty()) return tmpl;
        const std::string name = folder + prefix + Extract_File_Name(tmpl);
        const int named = create_exclusive(name);
        if (named >= 0) {
            ::close(named);
            remember_temp(name);
            return name;
        }
        if (errno != EEXIST) raise_temp_error(name, errno);
    }
}

std::string Save_Stream_To_Temp_File(const TMemoryStream& stream, const std::string& extension)
{
    std::string name;
    const int fd = create_numbered_temp("", temp_extension(extension), name);
    const auto* data = reinterpret_cast<const char*>(stream.Memory());
    std::size_t left = static_cast<std::size_t>(stream.Size());
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int code = errno;
            ::close(fd);
            ::unlink(name.c_str());
            throw EWriteError("Cannot write file \"" + name + "\". " + System_Error_Message(code));
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    if (::close(fd) != 0) throw EWriteError("Cannot write file \"" + name + "\". " + System_Error_Message(errno));
    return name;
}

bool Is_Program_Temp_File(const std::string& fileName)
{
    std::lock_guard<std::mutex> lock(temp_mutex);
    return temp_names().count(fileName) != 0;
}

void Delete_Temporary_Files()
{
    std::set<std::string> names;
    {
        std::lock_guard<std::mutex> lock(temp_mutex);
        names = temp_names();
    }
    for (const std::string& name : names) {
        const std::string file = Extract_File_Name(name);
        // Files that begin with "en" are never ours to remove.
        if (file.size() >= 2 && std::tolower(static_cast<unsigned char>(file[0])) == 'e' &&
            std::tolower(static_cast<unsigned char>(file[1])) == 'n')
            continue;
        if (!File_Exists(name)) continue;
        if (File_Is_Locked_For_Read(name)) {
            Debug_Trace_Fmt("Skipping in-use file (pre-check): %s", name);
            continue;
        }
        if (::unlink(name.c_str()) == 0 || errno == ENOENT) {
            std::lock_guard<std::mutex> lock(temp_mutex);
            temp_names().erase(name);
        } else if (errno == EACCES || errno == EPERM) {
            Debug_Trace_Fmt("Access denied: %s", name);
        } else if (errno == EBUSY || errno == ETXTBSY) {
            Debug_Trace_Fmt("File is in use: %s", name);
        } else {
            Debug_Trace_Fmt("Error deleting file: %s (%s)", name, System_Error_Message(errno));
        }
    }
    // The private folder goes too once nothing of ours is left in it; a later file makes it anew.
    if (names.empty()) return;
    try {
        ::rmdir(Program_Temp_Folder().c_str());
    } catch (const EOSError&) {
    }
}

// ---- Names, sizes and locks

std::string Sanitize_Name_Part(const std::string& text, char replacement)
{
    std::string s = Trim(text);
    for (char& c : s) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u < 32 || std::string_view("\"*/:<>?\\|").find(c) != std::string_view::npos) c = replacement;
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '.')) s.pop_back();
    return s;
}

std::string Build_Safe_File_Name(const std::string& folder, const std::string& first, const std::string& second,
                                 const std::string& extension)
{
    const std::string a = Sanitize_Name_Part(first, '_'), b = Sanitize_Name_Part(second, '_');
    std::string name = b.empty() ? a : a + "_" + b;
    if (name.empty()) name = "file";
    std::string ext = Sanitize_Name_Part(extension, '_');
    ext.erase(0, ext.find_first_not_of('.') == std::string::npos ? ext.size() : ext.find_first_not_of('.'));
    return Include_Trailing_Separator(folder) + name + (ext.empty() ? "" : "." + ext);
}

std::int64_t File_Size(const std::string& fileName)
{
    if (!File_Exists(fileName)) return -1;
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    struct stat st {};
    const bool ok = ::fstat(fd, &st) == 0;
    ::close(fd);
    return ok ? static_cast<std::int64_t>(st.st_size) : 0;
}

bool File_Is_Locked_For_Read(const std::string& fileName)
{
    struct stat st {};
    if (::stat(fileName.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
    return held_open(st);
}

bool File_Is_Locked_For_Write(const std::string& fileName)
{
    if (!File_Exists(fileName)) return false;
    return ::access(fileName.c_str(), R_OK | W_OK) != 0 || File_Is_Locked_For_Read(fileName);
}

bool Resolve_Locked_Output_File(std::string& fileName)
{
    while (File_Is_Locked_For_Write(fileName)) {
        const TModalResult answer =
            Message_Dlg("The output file (" + Extract_File_Name(fileName) +
                            ") is in use (and locked) by another program.\r\n\r\nDo you want specify a different file name?",
                        mtError, {mbYes, mbCancel});
        if (answer != mrYes) return true;
        const std::string ext = Extract_File_Ext(fileName).empty() ? std::string() : Extract_File_Ext(fileName).substr(1);
        TSaveDialog d;
        d.Title = "New Output File Name";
        d.InitialDir = Extract_File_Path(fileName);
        d.FileName = fileName;
        d.DefaultExt = ext;
        d.Filter = Upper_Case(ext) + "|*." + ext;
        if (!d.Execute()) return false;
        fileName = d.FileName;
    }
    return false;
}

std::string Strip_Thousand_Separators(const std::string& numberText)
{
    const std::string stripped = User_Format.ThousandSeparator.empty()
                                     ? numberText
                                     : Replace_All(numberText, User_Format.ThousandSeparator, "");
    double v = 0;
    return Try_Text_To_Float(stripped, v) ? stripped : numberText;
}

// ---- Copy, delete, trash

bool Copy_File_Reporting(const std::string& source, const std::string& target)
{
    // One file as the file system sees it (the same name, or a link to it): nothing to copy.
    // Names that differ only in case are two files on a case-sensitive file system.
    struct stat s {}, t {};
    if (source == target || (::stat(source.c_str(), &s) == 0 && ::stat(target.c_str(), &t) == 0 && s.st_dev == t.st_dev &&
                             s.st_ino == t.st_ino))
        return true;
    if (!File_Exists(source)) {
        Show_Error("No Source", "Unable to copy \"" + source + "\" to \"" + target + "\". File does not exist.");
        return false;
    }
    try {
        Copy_File_Atomic(source, target, true);
        struct stat st {};
        if (::stat(target.c_str(), &st) == 0) ::chmod(target.c_str(), (st.st_mode & 07777) | S_IWUSR);
        return true;
    } catch (const std::exception& e) {
        Show_Error("CopyFile Error", "Unable to copy \"" + source + "\" to \"" + target + "\". " + e.what());
        return false;
    }
}

void Delete_File_If_Exists(const std::string& fileName)
{
    if (File_Exists(fileName)) ::unlink(fileName.c_str());
}

void Delete_Files_Matching(const std::string& pathWithWildcard)
{
    const std::string folder = Extract_File_Path(pathWithWildcard);
    const std::string pattern = Extract_File_Name(pathWithWildcard);
    DIR* d = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!d) return;
    std::vector<std::string> matches;
    while (const dirent* e = ::readdir(d)) {
        const std::string name = folder + e->d_name;
        if (::fnmatch(pattern.c_str(), e->d_name, FNM_CASEFOLD) == 0 && File_Exists(name)) matches.push_back(name);
    }
    ::closedir(d);
    for (const std::string& name : matches) {
        if (::unlink(name.c_str()) != 0 && errno != ENOENT)
            throw EOSError("Unable to delete \"" + name + "\": " + System_Error_Message(errno), errno);
    }
}

bool Shell_Copy_File(const std::string& source, const std::string& targetPath)
{
    const std::string folder = Extract_File_Path(targetPath);
    if (!folder.empty() && !Directory_Exists(folder)) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec) throw EOSError("Unable to create \"" + folder + "\": " + ec.message(), ec.value());
    }
    Copy_File_Atomic(source, targetPath, true);
    return true;
}

bool Recycle_File(const std::string& path)
{
    if (!exists(path)) return false;
    return QFile::moveToTrash(QString::fromStdString(path));
}

// ---- Folders and paths

std::string Exe_Folder()
{
    char buffer[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    return n > 0 ? Extract_File_Path(std::string(buffer, static_cast<size_t>(n))) : std::string();
}

std::string Known_Folder_Path(QStandardPaths::StandardLocation location)
{
    const QString path = QStandardPaths::writableLocation(location);
    if (path.isEmpty())
        throw EOSError("The known folder " + std::to_string(static_cast<int>(location)) + " is not available.", ENOENT);
    return Include_Trailing_Separator(path.toStdString());
}

std::string Long_Path_Name(const std::string& path)
{
    char buffer[PATH_MAX];
    return ::realpath(path.c_str(), buffer) ? std::string(buffer) : std::string();
}

std::string Expand_Environment_Text(const std::string& text)
{
    if (text.empty() || text.find('%') == std::string::npos) return text;
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        const size_t open = text.find('%', i);
        const size_t close = open == std::string::npos ? std::string::npos : text.find('%', open + 1);
        if (close == std::string::npos) {
            out += text.substr(i);
            break;
        }
        out += text.substr(i, open - i);
        const std::string name = text.substr(open + 1, close - open - 1);
        const char* value = name.empty() ? nullptr : std::getenv(name.c_str());
        if (value) {
            out += value;
            i = close + 1;
        } else {
            out += '%' + name;  // unknown: kept, and its closing '%' may open the next name
            i = close;
        }
    }
    return out;
}

// ---- Tab-separated text readers

namespace {
bool exhausted(std::FILE* f)
{
    const int c = std::fgetc(f);
    if (c == EOF) return true;
    std::ungetc(c, f);
    return false;
}
}  // namespace

void Read_Tab_Field(std::FILE* file, std::string& field, bool& endOfLine, bool& endOfFile)
{
    field.clear();
    for (;;) {
        const int c = std::fgetc(file);
        if (c == EOF) {
            endOfLine = endOfFile = true;
            return;
        }
        if (c == '\t') {
            endOfLine = endOfFile = false;
            return;
        }
        if (c == '\r' || c == '\n') {
            if (c == '\r') {
                const int lf = std::fgetc(file);
                if (lf != '\n' && lf != EOF) std::ungetc(lf, file);
            }
            endOfLine = true;
            if (exhausted(file)) endOfFile = true;
            return;
        }
        field += static_cast<char>(c);
        if (exhausted(file)) {
            endOfLine = endOfFile = true;
            return;
        }
    }
}

void Skip_Text_Line(std::FILE* file, bool& atEnd)
{
    if (exhausted(file)) {
        atEnd = true;
        return;
    }
    for (;;) {
        const int c = std::fgetc(file);
        if (c == EOF || c == '\n') return;
        if (c == '\r') {
            const int lf = std::fgetc(file);
            if (lf != '\n' && lf != EOF) std::ungetc(lf, file);
            return;
        }
    }
}
