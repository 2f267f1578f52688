#include "settings/ProjectData.h"

#include "core/Atomic_Output.h"
#include "core/File_Paths.h"
#include "core/Logged_File_Ops.h"
#include "settings/Logger.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"

TProjectData* Project = nullptr;

void Write_Ini_Atomic(const TMemIniFile& ini, const std::string& what)
{
    const std::string& name = ini.FileName();
    Force_Folder_Logged(Extract_File_Path(name), what + " folder");
    TMemoryStream bytes(ini.ToBytes());
    Atomic_Write_Stream(name, &bytes, what, 20, [&](const std::string&, std::uint32_t code, int attempt, int max) {
        Current_Logger->Add("Project settings file \"%s\" is temporarily locked (system error %d); retry %d of %d.",
                            {name, static_cast<int>(code), attempt, max});
    });
}

namespace {

std::unique_ptr<TMemIniFile> Open_Settings_File(const std::string& fileName, const std::string& what)
{
    auto ini = std::make_unique<TMemIniFile>(fileName, TIniEncoding::Utf8);
    // Settings files are written as UTF-8 whatever they were read as.
    ini->SetEncoding(TIniEncoding::Utf8);
    ini->SetWriter([what](const TMemIniFile& self, const TMemoryStream&) { Write_Ini_Atomic(self, what); });
    return ini;
}

} // namespace

TProjectData::~TProjectData() = default;

void TProjectData::Set_Folder_Text(const std::string& folder) { fFolder = Include_Trailing_Separator(folder); }

void TProjectData::Open_Settings(const std::string& folder)
{
    Discard_Ini();
    Set_Folder_Text(folder);
    const std::string file = Project_Ini_Filename(fFolder, "_");
    if (File_Exists(file))
        Open_Ini(file);
    else
        Reset_Defaults_Ini(false);
}

void TProjectData::Open_Ini(const std::string& fileName)
{
    fIniFile = Open_Settings_File(fileName, "project settings");
}

void TProjectData::FreeIni()
{
    UpdateProjectIniFile();
    fIniFile.reset();
}

void TProjectData::Discard_Ini() { fIniFile.reset(); }

void TProjectData::UpdateProjectIniFile()
{
    if (fIniFile) fIniFile->UpdateFile();
}

void Reset_Defaults_Ini(bool Global)
{
    const std::string tables = DNA ? DNA->Vantrel_Tables_Folder : std::string();
    const std::string source = tables + (Global ? "SystemDefaults.ini" : "ProjectDefaults.ini");
    std::string target;
    if (Global) {
        if (!DNA) return;
        target = DNA->Global_INI_File;
        DNA->Global_INI.reset();
    } else {
        if (!Project || Project->Folder().empty()) return;
        target = Project->Ini() ? Project->Ini()->FileName() : Project_Ini_Filename(Project->Folder(), "_");
        Project->Discard_Ini();
    }
    // The copy is parsed and written back through the atomic writer: the target gets the
    // defaults' settings in UTF-8 whatever the defaults file's encoding.
    std::unique_ptr<TMemIniFile> ini = Open_Settings_File(target, Global ? "application settings" : "project settings");
    ini->Clear();
    if (!tables.empty() && File_Exists(source)) {
        const TMemIniFile defaults(source, TIniEncoding::Ansi);
        ini->SetStrings(defaults.GetStrings());
    }
    ini->UpdateFile();
    if (Global)
        DNA->Global_INI = std::move(ini);
    else
        Project->fIniFile = std::move(ini);
}
