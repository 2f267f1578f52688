#include "converters/Zap_VN6_To_VnRpt.h"

#include "converters/Legacy_Text.h"
#include "converters/Zap_Output.h"
#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "platform/Exceptions.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <string_view>
#include <vector>

namespace {

class TInput_File {
public:
    explicit TInput_File(const std::string& name) : name_(name)
    {
        fd_ = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd_ < 0) throw EFOpenError("Unable to open " + name + ": " + System_Error_Message(errno));
    }
    ~TInput_File() { ::close(fd_); }
    TInput_File(const TInput_File&) = delete;
    TInput_File& operator=(const TInput_File&) = delete;

    std::uint64_t Size() const
    {
        struct stat st {};
        if (::fstat(fd_, &st) != 0) throw EReadError("Unable to read " + name_ + ": " + System_Error_Message(errno));
        return static_cast<std::uint64_t>(st.st_size);
    }
    // Up to count bytes; 0 at the end.
    std::size_t Read(unsigned char* buffer, std::size_t count)
    {
        for (;;) {
            const ssize_t n = ::read(fd_, buffer, count);
            if (n >= 0) return static_cast<std::size_t>(n);
            if (errno != EINTR) throw EReadError("Unable to read " + name_ + ": " + System_Error_Message(errno));
        }
    }
    void Read_Exactly(unsigned char* buffer, std::size_t count)
    {
        while (count > 0) {
            const std::size_t n = Read(buffer, count);
            if (n == 0) throw EReadError("Folivan file is shorter than its required header.");
            buffer += n;
            count -= n;
        }
    }

private:
    std::string name_;
    int fd_ = -1;
};

}  // namespace

bool Convert_Legacy_Report(const std::string& input_path, const std::string& output_path,
                           const std::string& input_extension, bool legacy, TZap_Conversion_Result* result)
{
    return Run_Conversion(result, [&](const TZap_Report& report) {
        std::string input = input_path;
        std::string output = output_path;
        const std::string kind = Upper_Case(input_extension.substr(input_extension.find('.') + 1));
        const TZap_Path_Checks checks{.Input_Extension = input_extension,
                                      .Input_Message = "Input must be a legacy Folivan " + kind + " file.",
                                      .Output_Extension = ".vnrpt",
                                      .Output_Message = "Output must be a current Folivan VnRpt file.",
                                      .Input_Must_Exist = true};
        Check_Conversion_Paths(checks, input, output);

        TInput_File in(input);
        if (in.Size() < Page_Layout_Header_Size) throw EReadError("Folivan file is shorter than its required header.");
        unsigned char header[Page_Layout_Header_Size];
        in.Read_Exactly(header, sizeof header);
        if (header[0] >= 8) throw EConvertError("Invalid Folivan header identifier length.");
        const std::string identifier = Decode_Code_Page_Text(std::string_view(reinterpret_cast<const char*>(header + 1), header[0]), 0);
        const unsigned major = header[8] | (header[9] << 8);
        const unsigned minor = header[10] | (header[11] << 8);
        const bool accepted = legacy ? Same_Text(identifier, "VNX2004")
                                     : Same_Text(identifier, "VNX2006") || Same_Text(identifier, "VNX14") ||
                                           Same_Text(identifier, "VNX15");
        if (!accepted)
            throw EConvertError("Unsupported Folivan " + std::string(legacy ? "VNX" : "VN6") + " header: " + identifier + ".");

        static const unsigned char current[12] = {5, 'V', 'N', 'X', '1', '5', 0, 0, 15, 0, 0, 0};
        std::copy(current, current + 12, header);
        TZap_Temp_Output temp(Temporary_Output_Name(output));
        temp.Write(header, sizeof header);
        std::vector<unsigned char> buffer(1048576);
        for (std::size_t n; (n = in.Read(buffer.data(), buffer.size())) > 0;) temp.Write(buffer.data(), n);
        temp.Close();
        if (temp.Place(output) != 0) throw EWriteError("Unable to finalize output file: " + output);

        report.Info("Converted Folivan " + identifier + " " + std::to_string(major) + "." + std::to_string(minor) +
                    " header to VNX15 15.0.");
        report.Info("Preserved the serialized report payload byte-for-byte.");
        if (legacy) report.Warning("Pre-Vantrel 2006 Zembra graphics remain in their original form and may be incomplete.");
        report.Info("Converted legacy Folivan file to: " + output);
    });
}
