#include "converters/Zap_Output.h"

#include "core/Atomic_Output.h"
#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "platform/Exceptions.h"

#include <QString>
#include <QUuid>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t Buffer_Size = 64 * 1024;

}  // namespace

const char* const Internal_Error_Prefix = "Internal error: ";

std::string Absolute_Path(const std::string& path)
{
    std::error_code ec;
    std::filesystem::path p = std::filesystem::absolute(path, ec);
    if (ec) p = path;
    return p.lexically_normal().string();
}

bool Same_Path_Text(const std::string& a, const std::string& b)
{
    return QString::compare(QString::fromStdString(a), QString::fromStdString(b), Qt::CaseInsensitive) == 0;
}

bool Has_Extension(const std::string& path, const std::string& ext)
{
    return Same_Path_Text(Extract_File_Ext(path), ext);
}

bool Path_Taken(const std::string& path)
{
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

std::string Braced_Guid_Text() { return QUuid::createUuid().toString(QUuid::WithBraces).toStdString(); }

std::string Temporary_Output_Name(const std::string& output) { return output + ".tmp-" + Braced_Guid_Text(); }

void Check_Conversion_Paths(const TZap_Path_Checks& checks, std::string& input, std::string& output)
{
    if (checks.Require_Names && (Trim(input).empty() || Trim(output).empty()))
        throw Exception("Input and output filenames are required.");
    input = Absolute_Path(input);
    output = Absolute_Path(output);
    if (Same_Path_Text(input, output)) throw Exception("Output already exists; choose a new filename.");
    if (!Has_Extension(input, checks.Input_Extension)) throw Exception(checks.Input_Message);
    if (!Has_Extension(output, checks.Output_Extension)) throw Exception(checks.Output_Message);
    if (checks.Input_Must_Exist && !File_Exists(input)) throw Exception("Input file does not exist: " + input);
    if (Path_Taken(output)) throw Exception("Output already exists; choose a new filename.");
    if (!Directory_Exists(Extract_File_Path(output))) throw Exception("Output folder does not exist.");
}

TZap_Temp_Output::TZap_Temp_Output(std::string name) : name_(std::move(name))
{
    fd_ = ::open(name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ < 0) {
        const int code = errno;
        const std::string failed = name_;
        name_.clear();
        throw EFCreateError("Unable to create " + failed + ": " + System_Error_Message(code));
    }
    buffer_.reserve(Buffer_Size);
}

TZap_Temp_Output::~TZap_Temp_Output()
{
    if (fd_ >= 0) ::close(fd_);
    if (!placed_ && !name_.empty()) ::unlink(name_.c_str());
}

void TZap_Temp_Output::Flush_Buffer()
{
    const char* p = buffer_.data();
    std::size_t left = buffer_.size();
    while (left > 0) {
        const ssize_t n = ::write(fd_, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw EWriteError("Unable to write " + name_ + ": " + System_Error_Message(errno));
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    buffer_.clear();
}

void TZap_Temp_Output::Write(const void* bytes, std::size_t count)
{
    if (fd_ < 0) throw EWriteError("Unable to write " + name_ + ": the file is closed.");
    const char* p = static_cast<const char*>(bytes);
    if (buffer_.size() + count > Buffer_Size) Flush_Buffer();
    if (count >= Buffer_Size) {
        buffer_.assign(p, count);
        Flush_Buffer();
        return;
    }
    buffer_.append(p, count);
}

void TZap_Temp_Output::Close()
{
    if (fd_ < 0) return;
    Flush_Buffer();
    const int synced = ::fsync(fd_) == 0 ? 0 : errno;
    const int closed = ::close(fd_) == 0 ? 0 : errno;
    fd_ = -1;
    if (synced != 0 && synced != EINVAL) throw EWriteError("Unable to write " + name_ + ": " + System_Error_Message(synced));
    if (closed != 0) throw EWriteError("Unable to write " + name_ + ": " + System_Error_Message(closed));
}

int TZap_Temp_Output::Place(const std::string& output)
{
    if (fd_ >= 0) Close();
    const int code = Move_File_No_Replace(name_, output);
    placed_ = code == 0;
    return code;
}

bool Run_Conversion(TZap_Conversion_Result* result, const std::function<void(const TZap_Report& report)>& body)
{
    const TZap_Report report{result};
    if (result) result->SetSuccess(false);
    try {
        body(report);
    } catch (const Exception& e) {
        return report.Error(e.Message());
    } catch (const std::bad_alloc&) {
        return report.Error("Not enough memory for the conversion.");
    } catch (const std::exception& e) {
        return report.Error(std::string(Internal_Error_Prefix) + e.what());
    }
    return report.Done();
}
