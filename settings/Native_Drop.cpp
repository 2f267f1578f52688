/*
 * Guards the handling of dropped files and prepares them for loading. A drop passes the busy check
 * before its handler runs; the question function then thins out the caller's file list in place,
 * reports what it cannot use and returns how to load the rest. Separate helpers check a shapefile
 * before import and create staging files.
 */
#include "settings/Native_Drop.h"

#include "core/File_Paths.h"
#include "core/Private_Temp_Folder.h"
#include "core/TextHelpers.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <stdlib.h>
#include <unistd.h>

namespace {

bool One_Of(const std::string& ext, std::initializer_list<const char*> list)
{
    for (const char* e : list)
        if (ext == e) return true;
    return false;
}

// The companion extension e goes with a main file of extension main.
bool Goes_With(const std::string& main, const std::string& e)
{
    // Both arguments must be in lower case already, as the comparison is exact; Is_Companion_File
    // sees to that.
    if (main == ".shp") return One_Of(e, {".shx", ".dbf", ".prj", ".cpg", ".sbn", ".sbx", ".qix"});
    if (!One_Of(main, {".bmp", ".jpg", ".jpeg", ".png", ".tif", ".tiff"})) return false;
    if (e == ".wld" || e == ".prj") return true;
    return (main == ".bmp" && e == ".bpw") || ((main == ".jpg" || main == ".jpeg") && e == ".jgw") ||
           (main == ".png" && e == ".pgw") || ((main == ".tif" || main == ".tiff") && e == ".tfw");
}

}  // namespace

bool TNative_Drop_State::Receive(const std::vector<std::string>& Files, bool Accepting,
                                 const std::function<void(const std::vector<std::string>&)>& Handle)
{
    if (!Accepting || NativeDropBusy()) return false;
    // Clears the flag in its destructor, so that an exception leaving Handle, even one not caught
    // below, does not block later drops.
    struct Busy {
        bool& flag;
        explicit Busy(bool& f) : flag(f) { flag = true; }
        ~Busy() { flag = false; }
    } busy(FDropBusy);
    try {
        Handle(Files);
    } catch (const Exception& e) {
        Message_Dlg("Unable to process dropped files: " + e.Message(), mtError, {mbOK});
    }
    return true;
}

bool Ext_In_List(const std::string& File_Name, const std::string& List)
{
    const std::string ext = Extract_File_Ext(File_Name);
    if (ext.empty()) return false;
    // The added separators make the match cover a whole list item: ".tif" is not found in
    // ".tiff;.png".
    return Find_Text(";" + List + ";", ";" + ext + ";") != std::string::npos;
}

bool Is_Companion_File(const std::string& File_Name, const std::vector<std::string>& Files)
{
    const std::string e = Lower_Case(Extract_File_Ext(File_Name));
    const std::string stem = Change_File_Ext(File_Name, "");
    // Files may contain File_Name itself: no extension is its own companion, so it never matches
    // itself.
    for (const std::string& f : Files) {
        if (!Same_Text(Change_File_Ext(f, ""), stem)) continue;
        if (Goes_With(Lower_Case(Extract_File_Ext(f)), e)) return true;
    }
    return false;
}

std::string Unsupported_Files_Text(const std::string& Viewer_Name, const std::string& Accepted,
                                   const std::vector<std::string>& Rejected)
{
    std::string t = Viewer_Name + " accepts these file types: " + Accepted + "\nUnsupported files:";
    for (const std::string& name : Rejected) t += "\n" + name;
    return t;
}

int Ask_Dropped_Files_Action(std::vector<std::string>& Files, const std::string& Accepted,
                             const std::string& Viewer_Name, bool Allow_Append)
{
    // Companions are looked up in the full drop, because Files shrinks during the loop. With only
    // ".shp" accepted, a.shp, a.dbf and b.txt leave a.shp, and only b.txt is reported.
    const std::vector<std::string> dropped = Files;
    std::vector<std::string> rejected;
    // Runs backwards so that an erase does not shift entries still to be tested; the test before
    // the decrement keeps the unsigned index from wrapping.
    for (std::size_t k = Files.size(); k-- > 0;) {
        if (Ext_In_List(Files[k], Accepted)) continue;
        // Copied because the erase below destroys the entry.
        const std::string name = Files[k];
        Files.erase(Files.begin() + static_cast<std::ptrdiff_t>(k));
        // Inserting at the front undoes the backward order, so the message lists the names as they
        // were dropped.
        if (!Is_Companion_File(name, dropped)) rejected.insert(rejected.begin(), Extract_File_Name(name));
    }
    if (!rejected.empty()) {
        const std::string t = Unsupported_Files_Text(Viewer_Name, Accepted, rejected);
        // With nothing left to load there is no choice to offer, so the box only informs.
        if (Files.empty()) {
            Message_Dlg(t, mtInformation, {mbOK});
            return dfaNothing;
        }
        if (Message_Dlg(t + "\nProcess the supported files?", mtConfirmation, mbYesNo) != mrYes) return dfaNothing;
    }
    // Checked before the question is asked; one missing file stops the whole drop.
    for (const std::string& f : Files)
        if (!File_Exists(f)) throw EFileNotFoundException("File not found: " + f);
    if (Files.empty()) return dfaNothing;
    if (Files.size() == 1 && !Allow_Append) return dfaOpen;

    const bool one = Files.size() == 1;
    TTaskDialog dlg;
    dlg.Caption = Viewer_Name + " - Dropped files";
    dlg.MainIcon = mtConfirmation;
    dlg.Text = one ? "How should " + Extract_File_Name(Files.front()) + " be loaded?"
                   : "How should these " + std::to_string(Files.size()) + " files be loaded?";
    dlg.Buttons = {{mrYes, one ? "Open (replace)" : "Open each separately", ""},
                   {mrNo, one ? "Append" : "Append all here", ""},
                   {mrCancel, "Cancel", ""}};
    dlg.Execute();
    // The Yes button has two meanings: replace for a single file, open each separately for
    // several.
    if (dlg.ModalResult == mrYes) return one ? dfaOpen : dfaOpenEach;
    if (dlg.ModalResult == mrNo) return dfaAppend;
    return dfaNothing;
}

void Check_Shapefile(const std::string& File_Name)
{
    std::string dbf = Change_File_Ext(File_Name, ".dbf");
    // Accepts the upper-case extension too, since file names can be case-sensitive. When neither
    // exists, the error names the lower-case path.
    if (!File_Exists(dbf) && File_Exists(Change_File_Ext(File_Name, ".DBF"))) dbf = Change_File_Ext(File_Name, ".DBF");
    if (!File_Exists(dbf)) throw EFileNotFoundException("The shapefile attribute file is missing: " + dbf);
    std::ifstream in(File_Name, std::ios::binary);
    if (!in) throw EFOpenError("Cannot open file \"" + File_Name + "\".");
    std::array<char, 100> head{};
    in.read(head.data(), head.size());
    // The four bytes are the number 9994 with the high byte first: 0x27 * 256 + 0x0A = 9984 + 10.
    const bool code_9994 = head[0] == 0x00 && head[1] == 0x00 && head[2] == 0x27 && head[3] == 0x0A;
    // A short read leaves zeros at the end of head, so the byte count is tested as well as the
    // code.
    if (in.gcount() < 100 || !code_9994) throw EReadError("Invalid shapefile header: " + File_Name);
}

std::string Create_Staging_File(const std::string& Extension)
{
    std::string name = Include_Trailing_Separator(Program_Temp_Folder()) + "VN_stage_XXXXXX";
    // mkstemp creates the file and writes the unique part over the X characters in name itself.
    const int fd = mkstemp(name.data());
    if (fd < 0) throw EInOutError("Unable to create an import staging file.");
    ::close(fd);
    // The extension can only be added afterwards, as the template has to end in the X characters.
    // The link gives the same empty file a second name, and removing the first leaves just that
    // one.
    const std::string target = name + Extension;
    // A link never replaces a file that already has the name.
    if (::link(name.c_str(), target.c_str()) != 0) {
        std::remove(name.c_str());
        throw EInOutError("Unable to create an import staging file.");
    }
    std::remove(name.c_str());
    // Nothing here deletes the staging file later; that is left to the caller.
    return target;
}
