#pragma once
// Files dropped from the desktop onto the viewers, the main window and the launcher: the state
// every drop target keeps (a drop being handled, a document of its own being loaded, during
// which further drops are ignored and the window refuses to close), the question that filters
// the files against the types a viewer accepts and asks how to load them, and the file helpers
// of dropped imports (the companion files of shapefiles and world files, the shapefile check,
// staging files). The windows that receive drops are in settings/ui/Native_Drop_Window.h.

#include <functional>
#include <string>
#include <vector>

// Result codes of Ask_Dropped_Files_Action.
enum TDropped_Files_Action { dfaNothing = 0, dfaOpen = 1, dfaAppend = 2, dfaOpenEach = 3 };

class TNative_Drop_State {
public:
    // A drop is being handled or the owner is loading a document of its own.
    bool NativeDropBusy() const { return FDropBusy || FNativeLoading; }
    void Set_Native_Loading(bool Loading) { FNativeLoading = Loading; }
    // Runs Handle with the files unless busy or not Accepting (the target or its window is
    // disabled or going away): such drops are ignored without a message. A program exception
    // out of Handle becomes the error box "Unable to process dropped files: " + its message;
    // other exceptions pass on. The busy state ends in every case. True when Handle ran.
    bool Receive(const std::vector<std::string>& Files, bool Accepting,
                 const std::function<void(const std::vector<std::string>&)>& Handle);

private:
    bool FDropBusy = false;
    bool FNativeLoading = false;
};

inline constexpr const char* Drop_Target_Hint = "Drop files onto a Zembra2D, Zembra3D, or Folivan viewer.";

// The extension (with its dot) is one of the ";"-separated list, ignoring case; false without one.
bool Ext_In_List(const std::string& File_Name, const std::string& List);
// The file goes with another dropped file of the same path and name: a shapefile's .shx, .dbf,
// .prj, .cpg, .sbn, .sbx or .qix, or an image's world file (.wld, .prj, .bpw, .jgw, .pgw, .tfw).
bool Is_Companion_File(const std::string& File_Name, const std::vector<std::string>& Files);

// Removes the files whose extension Accepted does not list, reporting those that are no
// companion of another dropped file ("Unsupported files:"), checks that the rest exist (raises
// "File not found: " + path), then asks how to load them: one file without Allow_Append opens
// at once (1); otherwise "Open (replace)" (1) or "Append" (2) for one file, "Open each
// separately" (3) or "Append all here" (2) for several; 0 for nothing or Cancel.
int Ask_Dropped_Files_Action(std::vector<std::string>& Files, const std::string& Accepted,
                             const std::string& Viewer_Name, bool Allow_Append);
// The text of the unsupported-files box.
std::string Unsupported_Files_Text(const std::string& Viewer_Name, const std::string& Accepted,
                                   const std::vector<std::string>& Rejected);

// Raises "The shapefile attribute file is missing: " + the .dbf path when there is none, and
// "Invalid shapefile header: " + path when the file is shorter than 100 bytes or does not start
// with the file code 9994 (00 00 27 0A).
void Check_Shapefile(const std::string& File_Name);
// A new empty file with a unique name and the extension (with its dot) in the program's private
// temporary folder; raises "Unable to create an import staging file." when it cannot be made.
std::string Create_Staging_File(const std::string& Extension);
