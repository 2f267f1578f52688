#pragma once
// The steps that the conversion routines of the message-list converters share: the checks of the
// input and output paths, the temporary file beside the output and the final move that never
// replaces a file, and the frame that turns every failure into one error message.
//
// An output comes into existence only by that move, so a failed run leaves neither the output
// nor a temporary file, and an output that exists before the run is never touched.

#include "core/Zap_Types.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// The path made absolute against the current folder, "." and ".." parts resolved.
std::string Absolute_Path(const std::string& path);
// The two texts are equal without regard to letter case (Unicode case folding).
bool Same_Path_Text(const std::string& a, const std::string& b);
// The name part ends in ext (with its dot), compared without regard to letter case.
bool Has_Extension(const std::string& path, const std::string& ext);
// Something is at the path: a file, a folder, or a link, even one that leads nowhere.
bool Path_Taken(const std::string& path);
// A new GUID in its 38-character form with braces.
std::string Braced_Guid_Text();
// output + ".tmp-" + a new braced GUID.
std::string Temporary_Output_Name(const std::string& output);

struct TZap_Path_Checks {
    bool Require_Names = false;       // fail on blank paths first
    std::string Input_Extension;      // ".grd"
    std::string Input_Message;        // "Input must be a Vantrel 15 GRD file."
    std::string Output_Extension;     // ".vngrd"
    std::string Output_Message;       // "Output must be an VnGrd file."
    bool Input_Must_Exist = false;    // "Input file does not exist: " + the absolute input
};

// The path checks of the common routine, in order: blank names (when asked), the two paths made
// absolute, output equal to the input without regard to case ("Output already exists; choose a
// new filename."), input extension, output extension, input existing (when asked), output
// existing, output folder existing ("Output folder does not exist."). The equality comes
// before the extensions: two paths that differ only in case also have the same extension, so
// after the extension checks it could never be reached. Raises Exception with the message;
// input and output become absolute.
void Check_Conversion_Paths(const TZap_Path_Checks& checks, std::string& input, std::string& output);

// A temporary file created new (never opened over an existing one), written through a buffer;
// removed on destruction unless it was placed.
class TZap_Temp_Output {
public:
    // Raises EFCreateError with the system's message.
    explicit TZap_Temp_Output(std::string name);
    ~TZap_Temp_Output();
    TZap_Temp_Output(const TZap_Temp_Output&) = delete;
    TZap_Temp_Output& operator=(const TZap_Temp_Output&) = delete;

    const std::string& Name() const { return name_; }
    // Raise EWriteError with the system's message.
    void Write(const void* bytes, std::size_t count);
    void Write(std::string_view text) { Write(text.data(), text.size()); }
    // Writes what is buffered, flushes it to disk and closes the file.
    void Close();
    // Moves the closed file to output unless something is there (Move_File_No_Replace): 0, or the
    // errno value. After 0 the file is the output's and is no longer removed.
    int Place(const std::string& output);

private:
    void Flush_Buffer();

    std::string name_;
    int fd_ = -1;
    bool placed_ = false;
    std::string buffer_;
};

// Runs the body of a conversion routine: clears the success flag, runs it and sets the flag when
// it returns. Any exception becomes one error message (running out of memory included); the
// answer is then false. The result may be absent. An exception that is not one of the program's
// own is a fault of the routine: its message starts with Internal_Error_Prefix.
extern const char* const Internal_Error_Prefix;
bool Run_Conversion(TZap_Conversion_Result* result, const std::function<void(const TZap_Report& report)>& body);
