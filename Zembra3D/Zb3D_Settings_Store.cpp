#include "Zembra3D/Zb3D_Settings_Store.h"

#include "core/Conversions.h"

namespace {

std::function<TMemIniFile*()>& Provider()
{
    static std::function<TMemIniFile*()> p;
    return p;
}

}  // namespace

TMemIniFile* Zb3D_Settings_Store() { return Provider() ? Provider()() : nullptr; }

void Set_Zb3D_Settings_Store_Provider(std::function<TMemIniFile*()> provider) { Provider() = std::move(provider); }

double Zb3D_Read_Float(const TMemIniFile* ini, const std::string& section, const std::string& key, double def)
{
    if (!ini) return def;
    double v = def;
    const std::string text = ini->ReadString(section, key, "");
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
