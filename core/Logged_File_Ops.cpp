/*
 * Checks, creates, copies, saves, loads and deletes files, turning the failures it foresees into
 * messages in an optional result instead of raising them. Each logged routine wraps the caller's
 * result in a TZap_Report, tests its arguments first, and returns what Done or Error gives. The
 * routines that save a stream or copy a single file pass the target through
 * Check_Output_File_Logged before touching it. Exceptions from the copy and stream calls are
 * caught at the call and become the error text.
 */
#include "core/Logged_File_Ops.h"

#include "core/Atomic_Output.h"
#include "core/File_Paths.h"
#include "platform/Exceptions.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace {

// Supplies the noun used in messages when the caller gives none.
std::string or_default(const std::string& what, const char* fallback) { return what.empty() ? fallback : what; }

// Strips spaces and control characters at both ends, so a list line ending in a carriage return
// still names its file. The casts matter: where char is signed, the bytes of non-ASCII letters are
// negative and would be stripped as well. A text of blanks alone becomes empty.
std::string trimmed(const std::string& s)
{
    size_t b = 0, e = s.size();
    while (b < e && static_cast<unsigned char>(s[b]) <= ' ') ++b;
    while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ') --e;
    return s.substr(b, e - b);
}

// Writes the whole stream from its start; raises EFCreateError / EWriteError.
void write_stream_to(const std::string& fileName, TStream& stream)
{
    const int fd = ::open(fileName.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) throw EFCreateError("Cannot create file \"" + fileName + "\". " + System_Error_Message(errno));
    // The stream is copied in pieces of 1048576 bytes, so its size does not decide the memory
    // used.
    std::vector<char> buffer(1 << 20);
    stream.SetPosition(0);
    for (;;) {
        const std::int64_t n = stream.Read(buffer.data(), static_cast<std::int64_t>(buffer.size()));
        if (n <= 0) break;
        const char* p = buffer.data();
        size_t left = static_cast<size_t>(n);
        // A write may take fewer bytes than asked for. If 1000000 of 1048576 are taken, the next
        // turn writes the remaining 48576 from where it stopped.
        while (left > 0) {
            const ssize_t w = ::write(fd, p, left);
            // A signal interrupted the call before anything was written; the same bytes are tried
            // again.
            if (w < 0 && errno == EINTR) continue;
            if (w < 0) {
                // Kept before the close, which may change errno.
                const int code = errno;
                ::close(fd);
                throw EWriteError("Cannot write file \"" + fileName + "\". " + System_Error_Message(code));
            }
            p += w;
            left -= static_cast<size_t>(w);
        }
    }
    // Some file systems report a failed write only on closing, so an error here counts as a write
    // error.
    if (::close(fd) != 0) throw EWriteError("Cannot write file \"" + fileName + "\". " + System_Error_Message(errno));
}

}  // namespace

// Tests only that the name is not blank and that its folder, if it has one, exists; a bare file
// name passes. Nothing is created, and whether the file can be written shows only on writing.
// errorText is emptied first and decides the result, so it is empty on success.
bool Check_Output_File_Logged(const std::string& fileName, const std::string& what, std::string& errorText,
                              TZap_Conversion_Result* result)
{
    const TZap_Report rep{result};
    const std::string label = or_default(what, "output file");
    errorText.clear();
    if (fileName.empty())
        errorText = "Unable to save " + label + " because the output file name is blank.";
    else if (const std::string folder = Extract_File_Path(fileName); !folder.empty() && !Directory_Exists(folder))
        errorText = "Unable to save " + label + " because the output folder does not exist: " + fileName;
    return errorText.empty() ? rep.Done() : rep.Error(errorText);
}

bool Check_Output_File_Logged(const std::string& fileName, const std::string& what, TZap_Conversion_Result* result)
{
    std::string ignored;
    return Check_Output_File_Logged(fileName, what, ignored, result);
}

// Only looks for the folder; Force_Folder_Logged is the routine that creates one.
bool Check_Folder_Logged(const std::string& folder, const std::string& what, std::string& errorText,
                         TZap_Conversion_Result* result)
{
    const TZap_Report rep{result};
    const std::string label = or_default(what, "folder");
    errorText.clear();
    if (folder.empty())
        errorText = "Unable to use " + label + " because the folder name is blank.";
    else if (!Directory_Exists(folder))
        errorText = "Unable to use " + label + " because the folder does not exist: " + folder;
    return errorText.empty() ? rep.Done() : rep.Error(errorText);
}

bool Check_Folder_Logged(const std::string& folder, const std::string& what, TZap_Conversion_Result* result)
{
    std::string ignored;
    return Check_Folder_Logged(folder, what, ignored, result);
}

bool Locate_Input_File_Logged(const std::string& fileName, const std::string& what, TZap_Conversion_Result* result)
{
    const TZap_Report rep{result};
    const std::string label = or_default(what, "input file");
    if (fileName.empty()) return rep.Error("Unable to locate " + label + ": input file name is blank.");
    if (File_Exists(fileName)) return rep.Done("Located " + label + " (" + fileName + ").");
    return rep.Error("Unable to locate " + label + " (" + fileName + ").");
}

bool Force_Folder_Logged(const std::string& folder, const std::string& what, TZap_Conversion_Result* result)
{
    const TZap_Report rep{result};
    const std::string label = or_default(what, "folder");
    if (folder.empty()) return rep.Error("Unable to create " + label + ": folder name is blank.");
    std::error_code ec;
    // Creates missing parents too, and an existing folder is no error. The error code overload
    // keeps file system failures from being raised.
    std::filesystem::create_directories(folder, ec);
    if (ec) return rep.Error("Unable to create " + label + " (" + folder + "): " + ec.message());
    // Success is reported only once the folder is really found, whatever the call above returned.
    if (!Directory_Exists(folder)) return rep.Error("Unable to create " + label + " (" + folder + ").");
    return rep.Done("Verified " + label + " (" + folder + ").");
}

bool Copy_File_Logged(const std::string& source, const std::string& target, const std::string& what, bool overwrite,
                      TZap_Conversion_Result* result)
{
    const TZap_Report rep{result};
    const std::string label = or_default(what, "file");
    if (source.empty()) return rep.Error("Unable to copy " + label + ": source file is blank.");
    if (target.empty()) return rep.Error("Unable to copy " + label + ": target file is blank.");
    if (!File_Exists(source)) return rep.Error("Unable to copy " + label + ": source file does not exist (" + source + ").");
    // The check has already reported its message, so a second Error here would report the same
    // failure twice.
    if (!Check_Output_File_Logged(target, label, result)) return false;
    try {
        Copy_File_Atomic(source, target, overwrite);
    } catch (const std::exception& e) {
        return rep.Error("Unable to copy " + label + " from " + source + " to " + target + ": " + e.what());
    }
    return rep.Done("Copied " + label + " from " + source + " to " + target + ".");
}

// Copies each listed file into one folder. A missing file gives a warning and the rest go on, but
// a failed copy ends the run with an error, leaving the earlier copies in place.
bool Copy_Listed_Files_Logged(const std::vector<std::string>* fileList, const std::string& sourceFolder,
                              const std::string& outputFolder, TZap_Conversion_Result* result)
{
    const TZap_Report rep{result};
    if (!fileList) return rep.Error("File list is nil.");
    if (outputFolder.empty()) return rep.Error("Output folder is blank.");
    const std::string outDir = Include_Trailing_Separator(outputFolder);
    std::error_code ec;
    std::filesystem::create_directories(outputFolder, ec);
    if (ec) return rep.Error("Unable to create output folder (" + outDir + "): " + ec.message());

    int copied = 0;
    for (const std::string& raw : *fileList) {
        const std::string entry = trimmed(raw);
        // Blank lines are passed over without a warning, yet they count in the total of the
        // closing message: a list of one good, one missing and one blank line ends with "Copied 1
        // of 3 listed files."
        if (entry.empty()) continue;
        const std::string source = Is_Rooted_Path(entry) ? entry : Include_Trailing_Separator(sourceFolder) + entry;
        // Only the file name is kept, so entries a/x.txt and b/x.txt share one target and the
        // later one is copied over the earlier.
        const std::string target = outDir + Extract_File_Name(entry);
        if (!File_Exists(source)) {
            rep.Warning("Input file does not exist: " + source);
            continue;
        }
        try {
            Copy_File_Atomic(source, target, true);
        } catch (const std::exception& e) {
            return rep.Error("Unable to copy " + source + " to " + target + ": " + e.what());
        }
        rep.Info("Copied " + source + " to " + target + ".");
        ++copied;
    }
    return rep.Done("Copied " + std::to_string(copied) + " of " + std::to_string(fileList->size()) +
                       " listed files.");
}

bool Save_Stream_Logged(const std::string& fileName, TStream* stream, TZap_Conversion_Result* result)
{
    const TZap_Report rep{result};
    if (fileName.empty()) return rep.Error("Output file is blank.");
    if (!stream) return rep.Error("Input stream is nil.");
    if (!Check_Output_File_Logged(fileName, "stream output file", result)) return false;
    // Writing starts at the beginning of the stream and moves its position, so the caller's
    // position is noted here and restored on success and on failure alike.
    const std::int64_t pos = stream->Position();
    try {
        write_stream_to(fileName, *stream);
    } catch (const std::exception& e) {
        stream->SetPosition(pos);
        return rep.Error(std::string(e.what()) + "\r\n" + fileName);
    }
    stream->SetPosition(pos);
    return rep.Done("Wrote " + std::to_string(stream->Size()) + " stream bytes to " + fileName + ".");
}

bool Load_Stream_Logged(const std::string& fileName, TMemoryStream* stream, TZap_Conversion_Result* result)
{
    const TZap_Report rep{result};
    if (fileName.empty()) return rep.Error("Input file is blank.");
    if (!stream) return rep.Error("Output stream is nil.");
    if (!File_Exists(fileName)) return rep.Error("Input file does not exist: " + fileName);
    // Cleared only after the name and the file have been checked, so a blank or missing file
    // leaves the old contents alone. From here on they are lost, even if loading fails.
    stream->Clear();
    try {
        stream->LoadFromFile(fileName);
    } catch (const std::exception& e) {
        stream->SetPosition(0);
        return rep.Error(std::string(e.what()) + "\r\n" + fileName);
    }
    // Callers can read from the start without rewinding.
    stream->SetPosition(0);
    return rep.Done("Loaded " + std::to_string(stream->Size()) + " stream bytes from " + fileName + ".");
}

bool Delete_File_Logged(const std::string& fileName, const std::string& what, bool skipMissing,
                        TZap_Conversion_Result* result)
{
    const TZap_Report rep{result};
    const std::string label = or_default(what, "file");
    if (fileName.empty()) return rep.Error("Unable to delete " + label + ": file name is blank.");
    if (File_Exists(fileName)) {
        if (::unlink(fileName.c_str()) != 0)
            return rep.Error("Unable to delete " + label + " (" + fileName + "): " + System_Error_Message(errno));
        // The name is looked up again after unlinking; a file still found there makes the deletion
        // a failure.
        if (File_Exists(fileName)) return rep.Error("Unable to delete " + label + " (" + fileName + ").");
        return rep.Done("Deleted " + label + " (" + fileName + ").");
    }
    // skipMissing decides whether an absent file counts as success or as an error; a blank name is
    // an error either way.
    if (skipMissing) return rep.Done("Skipped missing " + label + " (" + fileName + ").");
    return rep.Error("Unable to delete " + label + ": file does not exist (" + fileName + ").");
}

bool Delete_File_If_Present(const std::string& fileName, const std::string& what, TZap_Conversion_Result* result)
{
    return Delete_File_Logged(fileName, what, true, result);
}

// Puts the default folder before a name that has no folder part: map.png with /data gives
// /data/map.png, while out/map.png stays as it is, although relative. A blank name stays blank, so
// later checks for one still work.
std::string Qualify_File_Name(const std::string& fileName, const std::string& defaultFolder)
{
    if (fileName.empty()) return fileName;
    if (Extract_File_Path(fileName).empty() && !defaultFolder.empty())
        return Include_Trailing_Separator(defaultFolder) + fileName;
    return fileName;
}
