/*
 * Runs an outside converter program as a child process and turns its result into a yes or no plus
 * a message. Callers can first locate the program with the folder and lookup helpers and test that
 * it may be run. The run itself creates a log, lets the converter write to a partial name, then
 * judges start, time limit, crash, exit code and size in that order. Only when all of these pass
 * does a rename publish the file under the target name.
 */
#include "gridding/Legacy_Converter.h"

#include "core/File_Paths.h"
#include "core/Private_Temp_Folder.h"
#include "core/TextHelpers.h"
#include "core/VNFiles_OS.h"
#include "core/VNFiles_OS_Shell.h"
#include "platform/Exceptions.h"
#include "settings/VnDNA.h"

#include <QUuid>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

std::string Converter_Program_Folder()
{
    if (DNA && !DNA->Vantrel_Folder.empty()) return Include_Trailing_Separator(DNA->Vantrel_Folder);
    return Exe_Folder();
}

std::string Find_Converter_Program(const std::string& folder, const std::string& name,
                                   const std::string& sub_folder)
{
    // The folder itself wins over its sub-folder. sub_folder is joined to name as it stands, so it
    // must bring its own trailing separator.
    const std::string base = Include_Trailing_Separator(folder);
    if (File_Exists(base + name)) return base + name;
    if (File_Exists(base + sub_folder + name)) return base + sub_folder + name;
    return "";
}

bool Is_Executable_Program(const std::string& file_name)
{
    // The regular-file test matters because directories usually carry the execute bit too and
    // would pass access alone.
    struct stat st {};
    return ::stat(file_name.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(file_name.c_str(), X_OK) == 0;
}

void Append_Conversion_Failure(std::string& message, const std::string& text)
{
    if (!message.empty()) message += "\r\n";
    message += text;
}

namespace {

std::string New_Guid_Text() { return QUuid::createUuid().toString(QUuid::WithBraces).toStdString(); }

std::string Read_Log(const std::string& file_name)
{
    std::ifstream in(file_name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

bool Run_Legacy_Converter(const std::string& converter, const std::string& source, const std::string& target,
                          std::string& message, int timeout_ms, const TLegacy_Conversion_Texts& texts)
{
    std::string log;
    try {
        log = Program_Temp_Folder() + texts.Log_Prefix + New_Guid_Text() + ".log";
    } catch (const EOSError& e) {
        Append_Conversion_Failure(message, e.Message());
        return false;
    }
    // O_EXCL makes the open fail when the name already exists, even as a symbolic link, and mode
    // 0600 keeps the log private to this user.
    const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        Append_Conversion_Failure(message, log + ": " + System_Error_Message(errno));
        return false;
    }
    ::close(fd);

    // The converter never sees the real target, so only a finished conversion can become it.
    const std::string partial = Extract_File_Path(target) + "." + Extract_File_Base(target) + ".converting-" +
                                QUuid::createUuid().toString(QUuid::Id128).left(12).toStdString() +
                                Extract_File_Ext(target);
    bool ok = false;
    TProcess_Options options;
    options.Working_Folder = Extract_File_Path(converter);
    options.Wait = true;
    options.Timeout_Ms = timeout_ms;
    options.Log_File = log;
    const TProcess_Outcome run = Run_Process_Args(converter, {source, partial}, options);
    if (!run.Started) {
        Append_Conversion_Failure(message, run.Error_Text);
    } else if (run.Timed_Out) {
        Append_Conversion_Failure(message, texts.Timed_Out);
    } else {
        // The log replaces whatever message held, and failure texts follow it. The partial name is
        // swapped for the target, so the reader sees the file that was asked for.
        message = Trim(Replace_All(Read_Log(log), partial, target));
        if (run.Crashed) {
            Append_Conversion_Failure(message, run.Error_Text);
        } else if (run.Exit_Code != 0) {
            std::string text = texts.Failed_Format;
            // The number is put in by plain replacement, not by a printf call, so a text without
            // %d is used unchanged. Exit code 3 gives "(exit code 3)".
            const std::size_t at = text.find("%d");
            if (at != std::string::npos) text.replace(at, 2, std::to_string(run.Exit_Code));
            Append_Conversion_Failure(message, text);
        } else if (File_Size(partial) <= 0) {
            Append_Conversion_Failure(message, texts.No_Output);
        } else if (std::rename(partial.c_str(), target.c_str()) != 0) {
            // Both names share one folder, so the rename stays within a directory and replaces an
            // existing target in one step.
            Append_Conversion_Failure(message, target + ": " + System_Error_Message(errno));
        } else {
            ok = true;
        }
    }
    // After a successful rename the partial name is gone and this removes nothing.
    std::remove(partial.c_str());
    std::remove(log.c_str());
    return ok;
}
