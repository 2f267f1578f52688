/*
 * Keeps one settings store for all viewers and counts its users. GetInstance creates the store for
 * the first user, and each call needs one matching RemoveInstance, which saves and finally frees
 * it. The read and write helpers accept a null store, so callers need not test for one.
 */
#include "Zembra3D/Zb3D_Settings_Store.h"

#include "core/Conversions.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"

#include <exception>
#include <memory>

namespace {

// File is separate from the store and outlives its release.
struct TShared {
    std::unique_ptr<TZB3DMemIniFile> Store;
    int Users = 0;
    std::string File;
};

TShared& Shared()
{
    static TShared s;
    return s;
}

}  // namespace

TZB3DMemIniFile* TZB3DMemIniFile::GetInstance(const std::string& Filename)
{
    TShared& s = Shared();
    if (s.Users == 0 || !s.Store) {
        s.Store.reset(new TZB3DMemIniFile(Filename));
        // Saving goes through Write_Ini_Atomic, which works from the store itself; the stream is
        // not used.
        s.Store->SetWriter([](const TMemIniFile& self, const TMemoryStream&) {
            Write_Ini_Atomic(self, "3D viewer settings file");
        });
    }
    ++s.Users;
    return s.Store.get();
}

void TZB3DMemIniFile::RemoveInstance()
{
    TShared& s = Shared();
    // A surplus release is ignored, so the count cannot go negative.
    if (s.Users == 0 || !s.Store) return;
    --s.Users;
    // Every release saves, not just the last. A failed save is caught so that the store is still
    // freed below.
    try {
        s.Store->UpdateFile();
    } catch (const std::exception& e) {
        Current_Logger->Add(std::string("Warning: the 3D viewer settings were not saved: ") + e.what());
    }
    if (s.Users == 0) s.Store.reset();
}

// Takes no count: the pointer ends with the last user.
TZB3DMemIniFile* TZB3DMemIniFile::Instance() { return Shared().Store.get(); }
int TZB3DMemIniFile::Users() { return Shared().Users; }

void Set_Zb3D_Settings_File(const std::string& file_name) { Shared().File = file_name; }
const std::string& Zb3D_Settings_File() { return Shared().File; }

TMemIniFile* Zb3D_Settings_Store() { return TZB3DMemIniFile::Instance(); }

double Zb3D_Read_Float(const TMemIniFile* ini, const std::string& section, const std::string& key, double def)
{
    if (!ini) return def;
    double v = def;
    const std::string text = ini->ReadString(section, key, "");
    // Missing, empty and unreadable text all give def, even if the failed conversion changed v.
    return !text.empty() && Try_Val_Text_To_Float(text, v) ? v : def;
}

void Zb3D_Write_Float(TMemIniFile* ini, const std::string& section, const std::string& key, double value)
{
    if (ini) ini->WriteString(section, key, Float_To_Invariant_Text(value));
}

bool Zb3D_Read_Bool(const TMemIniFile* ini, const std::string& section, const std::string& key, bool def)
{
    return ini ? ini->ReadBool(section, key, def) : def;
}

int Zb3D_Read_Integer(const TMemIniFile* ini, const std::string& section, const std::string& key, int def)
{
    return ini ? ini->ReadInteger(section, key, def) : def;
}
