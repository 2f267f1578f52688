#pragma once
// The viewer's own settings file "Zembra3D13.ini" (sections REFERENCE and LIGHTS), one per
// process. The program installs the store that owns the file; until one is installed the
// viewer reads its defaults and says that the store is not built yet where it would write.
// Floating-point values are kept in the invariant format. Main thread only.

#include "platform/IniFile.h"

#include <functional>
#include <string>

// The store in force, or null.
TMemIniFile* Zb3D_Settings_Store();
// Installs the provider (an empty one removes it).
void Set_Zb3D_Settings_Store_Provider(std::function<TMemIniFile*()> provider);

double Zb3D_Read_Float(const TMemIniFile* ini, const std::string& section, const std::string& key, double def);
void Zb3D_Write_Float(TMemIniFile* ini, const std::string& section, const std::string& key, double value);
bool Zb3D_Read_Bool(const TMemIniFile* ini, const std::string& section, const std::string& key, bool def);
int Zb3D_Read_Integer(const TMemIniFile* ini, const std::string& section, const std::string& key, int def);
