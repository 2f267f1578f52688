#pragma once
// The viewer's own settings file "Zembra3D13.ini" (sections REFERENCE and LIGHTS), one per
// process: the shared TZB3DMemIniFile, held by every viewer while it lives once the program has
// named the file. Tests may install a provider of their own in its place. Without either the
// viewer reads its defaults and says that the store is not built yet where it would write.
// Floating-point values are kept in the invariant format. Main thread only.

#include "platform/IniFile.h"

#include <functional>
#include <string>

// The shared store: one instance, counted per user. The first GetInstance names its file;
// later calls return the same instance whatever name they pass.
class TZB3DMemIniFile : public TMemIniFile {
public:
    static TZB3DMemIniFile* GetInstance(const std::string& Filename);
    // One user fewer: the store is written to its file (a failure is logged), and freed when no
    // user is left.
    static void RemoveInstance();
    // Null while nobody holds it.
    static TZB3DMemIniFile* Instance();
    static int Users();

private:
    using TMemIniFile::TMemIniFile;
};

// The file every viewer holds the shared store of (the program's start-up names it); empty:
// viewers hold none.
void Set_Zb3D_Settings_File(const std::string& file_name);
const std::string& Zb3D_Settings_File();

// The shared store, or null while no viewer holds it.
TMemIniFile* Zb3D_Settings_Store();

double Zb3D_Read_Float(const TMemIniFile* ini, const std::string& section, const std::string& key, double def);
void Zb3D_Write_Float(TMemIniFile* ini, const std::string& section, const std::string& key, double value);
bool Zb3D_Read_Bool(const TMemIniFile* ini, const std::string& section, const std::string& key, bool def);
int Zb3D_Read_Integer(const TMemIniFile* ini, const std::string& section, const std::string& key, int def);
