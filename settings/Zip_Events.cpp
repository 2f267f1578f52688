// Zip archives through libzip and the shared zip handlers of the progress window.

#include "settings/Zip_Events.h"

#include "core/Atomic_Output.h"
#include "core/Cancellation.h"
#include "core/Conversions.h"
#include "core/File_Paths.h"
#include "core/Logged_File_Ops.h"
#include "core/TextHelpers.h"
#include "platform/MemoryStream.h"
#include "settings/Devavu.h"

#include <zip.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <list>
#include <memory>
#include <set>
#include <sstream>

namespace {

constexpr int Zip_Error_Open = 1, Zip_Error_Missing = 2, Zip_Error_Write = 3, Zip_Error_Cancelled = 4,
              Zip_Error_Read = 5, Zip_Error_Entry = 6, Zip_Error_Path = 7, Zip_Error_Duplicate = 8;

// Bytes in memory to their file through the atomic-replace helper; the error text when that fails.
std::string Replace_With_Bytes(const std::string& file, const std::string& bytes, const char* what)
{
    try {
        TMemoryStream stream;
        stream.Write(bytes.data(), static_cast<std::int64_t>(bytes.size()));
        Atomic_Write_Stream(file, &stream, what);
    } catch (const std::exception& e) {
        const std::string error = e.what();
        // An empty result means success to the callers, so an exception without text must still
        // yield a message.
        return error.empty() ? "Unable to write " + file : error;
    }
    return std::string();
}

bool Read_Whole_File(const std::string& name, std::string& bytes)
{
    std::ifstream in(name, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// The archive's entry name: the path under the root folder with AddDirNames, else the bare
// name; a file outside the root keeps only its bare name.
std::string Entry_Name(const std::string& file, const std::string& root, bool dir_names)
{
    // The separator on the root keeps sibling folders apart: with root /a/b, /a/b/c/d.txt becomes
    // c/d.txt, but /a/bc/x.txt becomes x.txt. The comparison is case-sensitive.
    const std::string base = Include_Trailing_Separator(root);
    if (dir_names && !root.empty() && file.size() > base.size() && file.compare(0, base.size(), base) == 0)
        return file.substr(base.size());
    return Extract_File_Name(file);
}

// A stored name that stays inside the target folder: relative, no "..", no empty parts.
bool Safe_Entry_Name(const std::string& name)
{
    // A colon is refused wherever it stands, which covers drive prefixes such as C:. A trailing
    // slash passes, since Extract takes such an entry for a folder.
    if (name.empty() || name.front() == '/' || name.front() == '\\' || name.find(':') != std::string::npos)
        return false;
    std::string part;
    std::istringstream parts(name);
    // Whole parts are compared with "..", so docs/../x is refused while a..b/c passes.
    while (std::getline(parts, part, '/'))
        if (part == ".." || part.find('\\') != std::string::npos) return false;
    return true;
}

// An archive on a memory buffer that outlives it, so that the finished bytes can be read back.
struct TBuffer_Archive {
    zip_source_t* Buffer = nullptr;
    zip_t* Archive = nullptr;
    ~TBuffer_Archive()
    {
        // Discarding drops the archive's own reference to the source; the one kept by Open is
        // released after it. Archive must be null here once zip_close has succeeded, because that
        // call frees it.
        if (Archive) zip_discard(Archive);
        if (Buffer) zip_source_free(Buffer);
    }
    // A new archive (Bytes null) or one on Bytes, which libzip then owns and frees; false with
    // the reason when it cannot be opened.
    bool Open(void* Bytes, std::size_t Size, int Flags, std::string& Reason)
    {
        zip_error_t error;
        zip_error_init(&error);
        Buffer = zip_source_buffer_create(Bytes, Size, Bytes ? 1 : 0, &error);
        // Without a source nobody has taken over Bytes, so they are freed here. The caller
        // therefore gives up Bytes whether Open succeeds or not.
        if (!Buffer) std::free(Bytes);
        Archive = Buffer ? zip_open_from_source(Buffer, Flags, &error) : nullptr;
        if (!Archive) Reason = zip_error_strerror(&error);
        zip_error_fini(&error);
        if (!Archive) return false;
        // The open archive owns one reference and drops it on closing. This second one keeps the
        // buffer alive for Write_Back until the destructor frees it. When opening fails, no
        // reference was taken over and the destructor frees the original one.
        zip_source_keep(Buffer);
        return true;
    }
};

}  // namespace

void TZip_Component::Fail(int code, const std::string& message)
{
    // The first error of an operation is the one kept for ErrCode and ErrMessage; later ones still
    // reach OnMessage.
    if (FErrCode == 0) FErrCode = code, FErrMessage = message;
    if (OnMessage) OnMessage(*this, code, message);
}

void TZip_Component::Warn(int code, const std::string& message)
{
    // FErrCode stays untouched, so Add can answer 0 although files were left out.
    if (OnMessage) OnMessage(*this, code, message);
}

void TZip_Component::Report(const TZip_Progress& p)
{
    if (OnProgress) OnProgress(*this, p);
}

bool TZip_Component::Check_Terminate()
{
    bool abort = false;
    if (OnCheckTerminate) OnCheckTerminate(*this, abort);
    // Cancellation latches: a later false from the handler does not undo it, and a request made
    // through Cancel is answered here as well.
    if (abort) FCancel = true;
    return FCancel;
}

// Queues the bytes of each file under its entry name, lets zip_close compress them into a memory
// buffer, and has Write_Back copy that buffer to the file. Each early return before that leaves
// the existing archive alone, and release discards the unfinished one.
int TZip_Component::Add()
{
    // Clearing FCancel here means that a Cancel called before the operation starts has no effect.
    FErrCode = 0, FErrMessage.clear(), FSuccessCnt = 0, FCancel = false;
    // Only the folder part is measured, without its trailing separator: 260 characters pass, 261
    // fail.
    if (static_cast<int>(Exclude_Trailing_Separator(Extract_File_Path(ZipFileName)).size()) > Max_Zip_Path) {
        Fail(Zip_Error_Path, "The file path is longer than Windows allows (" + std::to_string(Max_Zip_Path) + " chars).");
        return FErrCode;
    }
    TBuffer_Archive release;
    std::string reason;
    if (!release.Open(nullptr, 0, ZIP_TRUNCATE, reason)) {
        Fail(Zip_Error_Open, "Unable to create the archive: " + reason);
        return FErrCode;
    }
    zip_t* za = release.Archive;
    zip_source_t* buffer = release.Buffer;

    // A list never moves its elements. In a growing vector, short strings, which hold their
    // characters inside the object, would change address and leave libzip with dangling pointers.
    std::list<std::string> parts;  // libzip reads them when the archive closes
    std::set<std::string> entries;
    std::uint64_t total = 0;
    for (const std::string& listed : FSpecArgs) {
        const std::string file = Is_Rooted_Path(listed) ? listed : Include_Trailing_Separator(RootDir) + listed;
        std::string bytes;
        if (!File_Exists(file) || !Read_Whole_File(file, bytes)) {
            Warn(Zip_Error_Missing, "File not found: " + file);
            continue;
        }
        // The lookup uses the name exactly as listed, not the full path built from RootDir.
        const auto renamed = EntryNames.find(listed);
        const std::string entry =
            renamed != EntryNames.end() ? renamed->second : Entry_Name(file, RootDir, AddDirNames);
        // The first file listed under a name wins. Without AddDirNames, a/x.txt and b/x.txt both
        // become x.txt, and the second is skipped.
        if (!entries.insert(entry).second) {
            Warn(Zip_Error_Duplicate, "Skipped, an entry of that name is zipped already: " + file);
            continue;
        }
        // Counted before the move below empties bytes; the total is the uncompressed size.
        total += bytes.size();
        parts.push_back(std::move(bytes));
        zip_source_t* s = zip_source_buffer(za, parts.back().data(), parts.back().size(), 0);
        const zip_int64_t index = s ? zip_file_add(za, entry.c_str(), s, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) : -1;
        if (index < 0) {
            // zip_file_add takes ownership of the source only on success, so a failed add leaves
            // it to be freed here.
            if (s) zip_source_free(s);
            Fail(Zip_Error_Write, "Unable to add " + file + ": " + zip_strerror(za));
            return FErrCode;
        }
        if (AddEncrypt &&
            zip_file_set_encryption(za, static_cast<zip_uint64_t>(index), ZIP_EM_AES_256, Password.c_str()) < 0) {
            Fail(Zip_Error_Write, "Unable to encrypt " + file + ": " + zip_strerror(za));
            return FErrCode;
        }
        ++FSuccessCnt;
    }
    // Both totals go out before zip_close, where the compression and thus the progress reports
    // take place.
    Report({zpTotalFiles, 0, static_cast<std::uint64_t>(FSuccessCnt)});
    Report({zpTotalSize, 0, total});
    // libzip passes a fraction from 0 to 1, at steps of about 0.01; 0.426 is reported as 43
    // percent. The callbacks are plain C function pointers, so the component travels as the state
    // argument.
    zip_register_progress_callback_with_state(
        za, 0.01,
        [](zip_t*, double progress, void* self) {
            static_cast<TZip_Component*>(self)->Report({zpProgress, static_cast<int>(progress * 100 + 0.5), 0});
        },
        nullptr, this);
    // A nonzero answer makes zip_close fail. FCancel then tells a cancellation from a write error
    // below.
    zip_register_cancel_callback_with_state(
        za, [](zip_t*, void* self) { return static_cast<TZip_Component*>(self)->Check_Terminate() ? 1 : 0; },
        nullptr, this);
    if (zip_close(za) < 0) {
        const std::string reason = zip_strerror(za);
        if (FCancel)
            Fail(Zip_Error_Cancelled, "Zip operation cancelled.");
        else
            Fail(Zip_Error_Write, "Unable to write the archive: " + reason);
        return FErrCode;
    }
    // The successful close has freed the archive; without this line the destructor of release
    // would discard it a second time.
    release.Archive = nullptr;
    if (!Write_Back(buffer)) return FErrCode;
    Report({zpEndOfBatch, 100, 0});
    return 0;
}

bool TZip_Component::Write_Back(zip_source* Buffer)
{
    std::string archive;
    // The archive has closed its source by now, so it is opened again to read from the start.
    if (zip_source_open(Buffer) < 0) {
        Fail(Zip_Error_Write, "Unable to read the archive back.");
        return false;
    }
    char chunk[65536];
    zip_int64_t n;
    while ((n = zip_source_read(Buffer, chunk, sizeof chunk)) > 0) archive.append(chunk, static_cast<std::size_t>(n));
    zip_source_close(Buffer);
    // The loop ends at 0 for the end of the data and below 0 for an error. Testing this before the
    // replacement keeps a partial archive away from ZipFileName.
    if (n < 0) {
        Fail(Zip_Error_Write, "Unable to read the archive back.");
        return false;
    }
    if (const std::string error = Replace_With_Bytes(ZipFileName, archive, "zip file"); !error.empty()) {
        Fail(Zip_Error_Write, error);
        return false;
    }
    return true;
}

bool TZip_Component::Entry_Names(std::vector<std::string>& Names)
{
    FErrCode = 0, FErrMessage.clear();
    Names.clear();
    int code = 0;
    zip_t* za = zip_open(ZipFileName.c_str(), ZIP_RDONLY, &code);
    if (!za) {
        // A failed zip_open returns no archive to ask for the reason, so the text is built from
        // the bare error code.
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        Fail(Zip_Error_Open, "Unable to open " + ZipFileName + ": " + zip_error_strerror(&error));
        zip_error_fini(&error);
        return false;
    }
    const zip_int64_t count = zip_get_num_entries(za, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* raw = zip_get_name(za, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        // An unreadable name becomes an empty string, so that positions in Names still match the
        // entry indexes.
        Names.push_back(raw ? raw : "");
    }
    zip_discard(za);
    return true;
}

int TZip_Component::Rename(const std::string& Old_Name, const std::string& New_Name)
{
    FErrCode = 0, FErrMessage.clear();
    std::string bytes;
    if (!Read_Whole_File(ZipFileName, bytes)) {
        Fail(Zip_Error_Open, "Unable to open " + ZipFileName);
        return FErrCode;
    }
    // The archive is edited in memory and written back whole, so a failure leaves it as it was.
    void* owned = std::malloc(bytes.size() ? bytes.size() : 1);
    // The block comes from malloc because libzip releases it with free. It has at least one byte,
    // since malloc(0) may return null and would look like a lack of memory.
    if (owned) std::memcpy(owned, bytes.data(), bytes.size());
    TBuffer_Archive release;
    std::string reason;
    if (!owned || !release.Open(owned, bytes.size(), 0, reason)) {
        Fail(Zip_Error_Open, "Unable to open " + ZipFileName + ": " + reason);
        return FErrCode;
    }
    zip_t* za = release.Archive;
    zip_source_t* buffer = release.Buffer;
    // Without flags the search is case-sensitive and covers the full stored name, folders
    // included. A missing entry gives -1, and the message takes its reason from the archive.
    const zip_int64_t index = zip_name_locate(za, Old_Name.c_str(), 0);
    if (index < 0 || zip_file_rename(za, static_cast<zip_uint64_t>(index), New_Name.c_str(), ZIP_FL_ENC_UTF_8) < 0) {
        Fail(Zip_Error_Entry, "Unable to rename " + Old_Name + " in " + ZipFileName + ": " + zip_strerror(za));
        return FErrCode;
    }
    if (zip_close(za) < 0) {
        Fail(Zip_Error_Write, "Unable to write the archive: " + std::string(zip_strerror(za)));
        return FErrCode;
    }
    release.Archive = nullptr;
    // The result needs no test: a failure is already in FErrCode, which is returned next.
    Write_Back(buffer);
    return FErrCode;
}

// Works through the entries in archive order and stops at the first failure or cancellation. Files
// extracted before that stay in the folder; SuccessCnt tells how many.
int TZip_Component::Extract()
{
    FErrCode = 0, FErrMessage.clear(), FSuccessCnt = 0, FCancel = false;
    int code = 0;
    zip_t* za = zip_open(ZipFileName.c_str(), ZIP_RDONLY, &code);
    if (!za) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        Fail(Zip_Error_Open, "Unable to open " + ZipFileName + ": " + zip_error_strerror(&error));
        zip_error_fini(&error);
        return FErrCode;
    }
    // Closes the archive without writing on each return below.
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(za, &zip_discard);
    if (!Password.empty()) zip_set_default_password(za, Password.c_str());
    const zip_int64_t count = zip_get_num_entries(za, 0);
    // Folder entries are included here but not in FSuccessCnt, so the announced number can exceed
    // the final one.
    Report({zpTotalFiles, 0, static_cast<std::uint64_t>(count < 0 ? 0 : count)});
    const std::string base = Include_Trailing_Separator(ExtrBaseDir);
    for (zip_int64_t i = 0; i < count; ++i) {
        if (Check_Terminate()) {
            Fail(Zip_Error_Cancelled, "Zip operation cancelled.");
            return FErrCode;
        }
        const char* raw = zip_get_name(za, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        const std::string name = raw ? raw : "";
        // Must precede any use of the target path. It also refuses empty names, on which
        // name.back() below would be undefined.
        if (!Safe_Entry_Name(name)) {
            Fail(Zip_Error_Entry, "Entry outside the target folder refused: " + name + " in " + ZipFileName);
            return FErrCode;
        }
        const std::string target = base + name;
        if (name.back() == '/') {
            if (!Force_Folder_Logged(target, "zip folder")) {
                Fail(Zip_Error_Write, "Unable to create " + target);
                return FErrCode;
            }
            continue;
        }
        // An archive may hold a/b.txt without an entry for a/, so the parent folder is made for
        // each file.
        if (!Force_Folder_Logged(Extract_File_Path(target), "zip folder")) {
            Fail(Zip_Error_Write, "Unable to create " + Extract_File_Path(target));
            return FErrCode;
        }
        zip_file_t* f = zip_fopen_index(za, static_cast<zip_uint64_t>(i), 0);
        if (!f) {
            Fail(Zip_Error_Read, "Unable to read " + name + " in " + ZipFileName + ": " + zip_strerror(za));
            return FErrCode;
        }
        // Bytes as they come: the header's size is not taken on trust.
        std::string bytes;
        char chunk[65536];
        zip_int64_t n;
        while ((n = zip_fread(f, chunk, sizeof chunk)) > 0) bytes.append(chunk, static_cast<std::size_t>(n));
        // Closed before the error test, so that both outcomes release the handle.
        zip_fclose(f);
        if (n < 0) {
            Fail(Zip_Error_Read, "Unable to read " + name + " in " + ZipFileName);
            return FErrCode;
        }
        // The target is replaced only once the whole entry has been read, so a read error leaves
        // an existing file as it was. The entry has to fit in memory.
        if (const std::string error = Replace_With_Bytes(target, bytes, "extracted file"); !error.empty()) {
            Fail(Zip_Error_Write, error);
            return FErrCode;
        }
        ++FSuccessCnt;
        // The share of entries, not of bytes: the third of 7 gives 300 / 7 = 42. Inside the loop
        // count is at least 1.
        Report({zpProgress, static_cast<int>((i + 1) * 100 / count), 0});
    }
    Report({zpEndOfBatch, 100, 0});
    return 0;
}

// ---------------------------------------------------------------- handlers

void TZipEvents::AssignEvents(TZip_Component& Zip)
{
    // The handlers capture this object, so it must outlive the component's use of them.
    Zip.OnMessage = [this](TZip_Component& s, int code, const std::string& m) { ZipMessage(s, code, m); };
    Zip.OnProgress = [this](TZip_Component& s, const TZip_Progress& p) { ZipProgress(s, p); };
    Zip.OnCheckTerminate = [this](TZip_Component& s, bool& abort) { ZipTerminate(s, abort); };
    Zip.Verbose = false;
}

void TZipEvents::ZipMessage(TZip_Component&, int ErrCode, const std::string& Message)
{
    if (ErrCode > 0) Devavu_Say_Fmt("Error: %s (%d)", {Message, ErrCode});
}

void TZipEvents::ZipProgress(TZip_Component& Sender, const TZip_Progress& Details)
{
    // Passes a global abort on to the component. Extract sees it before its next entry, Add at
    // libzip's next cancel check.
    if (Global_Abort_Requested()) Sender.Cancel();
    switch (Details.Kind) {
    case zpProgress:
        // Repeated percentages are dropped, so the display is updated and the abort polled only
        // when the number changes. Gauge starts at 0, so an initial report of 0 is dropped too.
        if (Details.TotalPercent != Gauge) {
            Gauge = Details.TotalPercent;
            Devavu_Percent(Gauge, 100);
            Poll_Global_Abort();
        }
        break;
    case zpEndOfBatch:
        Gauge = 100;
        Devavu_Percent(100, 100);
        Devavu_Say("Processing " + std::to_string(Gauge) + "%");
        break;
    case zpTotalFiles: Devavu_Say(std::to_string(Details.Count) + " files to be processed"); break;
    case zpTotalSize:
        Devavu_Say("Total size of archive: " + Byte_Size_Text(Details.Count));
        Poll_Global_Abort();
        break;
    case zpOther: break;
    }
}

void TZipEvents::ZipTerminate(TZip_Component&, bool& Abort)
{
    Abort = Global_Abort_Requested();
    if (Abort) Devavu_Say("Terminating Zip operation");
}

void TZipEvents::ZipOverWrite(TZip_Component&, const std::string& FileName, bool IsOlder, bool& DoOverwrite)
{
    DoOverwrite = IsOlder;
    if (IsOlder) Devavu_Say("Warning: Overwriting: " + FileName);
}

void TZipEvents::ZipSkipped(TZip_Component&, const std::string& FileName, int SkipType)
{
    Devavu_Say("Skipping: " + FileName + " (" + std::to_string(SkipType) + ")");
}

int Extract_Zip_Files(const std::string& Archive, const std::string& Folder, bool Verbose)
{
    Devavu_Say("\r\nThis may take a few moments ...\r\n");
    Devavu_Say("Extracting from: " + Archive);
    Devavu_Say(" to " + Folder);
    TZipEvents events;
    TZip_Component zip;
    // OnCheckTerminate stays unset here, so a global abort reaches Extract only through
    // ZipProgress, which calls Cancel.
    zip.OnMessage = [&events](TZip_Component& s, int code, const std::string& m) { events.ZipMessage(s, code, m); };
    zip.OnProgress = [&events](TZip_Component& s, const TZip_Progress& p) { events.ZipProgress(s, p); };
    zip.Verbose = Verbose;
    zip.ZipFileName = Archive;
    zip.ExtrBaseDir = Folder;
    // Any error gives 0, even when some files were already written; an archive without files gives
    // 0 as well.
    if (zip.Extract() != 0) {
        Devavu_Say(Global_Abort_Requested() ? "Warning: User cancelled file extraction." : "Error: Extracting files.");
        return 0;
    }
    Devavu_Say_Fmt("Info: %d files extracted", {zip.SuccessCnt()});
    return zip.SuccessCnt();
}
