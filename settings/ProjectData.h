#pragma once
// The open project as far as the settings store needs it: the project folder and its settings
// file "System/Project.ini" (or "System/<prefix>_Project.ini" while a user prefix is set).
// The settings file reaches the disk only through UpdateProjectIniFile, atomically.
// Opening a project's database, units and dimensions is not part of this object yet.

#include "platform/IniFile.h"

#include <memory>
#include <string>

class TProjectData {
public:
    TProjectData() = default;
    // Frees the settings object without writing it.
    ~TProjectData();
    TProjectData(const TProjectData&) = delete;
    TProjectData& operator=(const TProjectData&) = delete;

    // The project folder with a trailing '/', or empty.
    const std::string& Folder() const { return fFolder; }
    // The settings file, null while none is open.
    TMemIniFile* Ini() const { return fIniFile.get(); }

    // Makes folder the project folder and opens its settings file; a project without one
    // gets a copy of "ProjectDefaults.ini" first (Reset_Defaults_Ini).
    void Open_Settings(const std::string& folder);
    // Opens fileName (UTF-8) as the settings file, replacing the open one without writing it.
    void Open_Ini(const std::string& fileName);
    // UpdateProjectIniFile, then frees the settings object.
    void FreeIni();
    // Frees the settings object without writing it.
    void Discard_Ini();
    // Writes the settings image to its file through the atomic replace helper: unchanged
    // contents are not written, a locked file is retried with a line to the logger before each
    // retry. Does nothing while no file is open. Raises the helper's error when it fails.
    void UpdateProjectIniFile();

private:
    void Set_Folder_Text(const std::string& folder);
    friend void Reset_Defaults_Ini(bool Global);

    std::unique_ptr<TMemIniFile> fIniFile;
    std::string fFolder;
};

// The open project; null until the application (or a test) creates it.
extern TProjectData* Project;

// With Global false: frees the project settings object, copies "ProjectDefaults.ini" of the
// tables folder over the project settings file and reopens it; with Global true the same for
// the application settings file from "SystemDefaults.ini". A missing defaults file gives an
// empty settings file.
void Reset_Defaults_Ini(bool Global);

// Writes an INI image to its file atomically, as both settings files are written.
void Write_Ini_Atomic(const TMemIniFile& ini, const std::string& what);
