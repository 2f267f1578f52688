#pragma once
// A new project from an existing one: the template's settings file, then its database content,
// copied into the freshly created project. A template of an early database version is copied in
// upgrade mode (coordinate columns filled from the new project's coordinate system).

#include "core/VnUnits.h"
#include "database/ProjectCopier.h"

#include <string>

class TFDConnection;

// What the user chose to take from the template project.
struct TProjectCopyChoices {
    std::string Template;          // the template project's folder
    bool EmptyProject = false;     // "Create Empty Project with Default Settings"
    bool MenuSettings = true;      // copy the template's settings file
    bool BoreholeData = true;      // copy boreholes and their data
    bool EnabledOnly = false;      // only the enabled boreholes
    TCopyDataItems ToCopy = Copy_All_Items;
    bool MiscTables = true;        // the project support tables
    bool Faults = true;
    TUnitz Units;                  // the new project's coordinate system (used for an upgrade)
};

// Borehole column defaults of an upgrade, from the new project's coordinate system.
class TDefaultListEx : public TDefaultList {
public:
    void MakeDefaultListEx(const TUnitz& Unitz);
};

class TDbCopyEx : public TDbCopy {
public:
    void CopyData() override;
    TUnitz Unitz;
};

// Copies the template's settings file over the new project's one (Folder: the new project).
void Copy_Project_Settings(const std::string& Folder, const TProjectCopyChoices& Choices);
// Copies the template's database content into Target, the connection of the new project in
// Folder. The connection is closed afterwards. Errors are logged, not raised.
void Copy_Project_Data(const std::string& Folder, TFDConnection& Target, const TProjectCopyChoices& Choices);
// "Copying data took: ..." for an elapsed time in seconds.
std::string Copy_Duration_Text(double Seconds);
