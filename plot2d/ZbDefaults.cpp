/*
 * Keeps the remembered item attributes as an ini image in memory and mirrors it to disk.
 * Construction fixes the paths and loads the image; reads are answered from that image alone,
 * while each write changes it and then replaces the whole file through Save. Floating-point text
 * uses the user's number format in both directions, so ReadFloat and WriteFloat have to stay in
 * step.
 */
#include "plot2d/ZbDefaults.h"

#include "core/Atomic_Output.h"
#include "core/Conversions.h"
#include "core/File_Paths.h"

#include <cstdio>

TIniDefaults* Item_Defaults = nullptr;

namespace {

const char* const Defaults_File_Name = "VnzDefaults.ini";

}  // namespace

TIniDefaults::TIniDefaults(const std::string& ConfigFolder, const std::string& TablesFolder)
    : fFileName(Include_Trailing_Separator(ConfigFolder) + Defaults_File_Name)
{
    if (!TablesFolder.empty())
        fSeedFile = Include_Trailing_Separator(TablesFolder) + Defaults_File_Name;
    Open(true);
}

// When the user's file is missing the image has no file name, even if it is filled from the seed,
// so Save has to take its target from fFileName.
void TIniDefaults::Open(bool seed)
{
    const bool exists = File_Exists(fFileName);
    ini = std::make_unique<TMemIniFile>(exists ? fFileName : std::string(), TIniEncoding::Ansi);
    if (!exists && seed && !fSeedFile.empty() && File_Exists(fSeedFile)) {
        TMemoryStream bytes;
        bytes.LoadFromFile(fSeedFile);
        ini->LoadFromBytes(bytes.ToString());
        ini->SetEncoding(TIniEncoding::Ansi);
    }
}

void TIniDefaults::Save()
{
    TMemoryStream image(ini->ToBytes());
    Atomic_Write_Stream(fFileName, &image, "2D defaults file");
    // Cleared only once the write has returned: if it raises, the image still counts as modified.
    ini->SetModified(false);
}

std::string TIniDefaults::ReadString(const std::string& ClassName, const std::string& PropertyName,
                                     const std::string& Value)
{
    return ini->ReadString(ClassName, PropertyName, Value);
}

double TIniDefaults::ReadFloat(const std::string& ClassName, const std::string& PropertyName, double Value)
{
    // The empty fallback lets a missing key and an empty value take the same way out.
    const std::string text = ini->ReadString(ClassName, PropertyName, "");
    if (text.empty())
        return Value;
    // Thousands separators are not part of a stored number: "1,5" is no number under en-US.
    TFormatSettings format = User_Format;
    format.ThousandSeparator.clear();
    double v = 0;
    return Try_Text_To_Float_Fmt(text, v, format) ? v : Value;
}

std::int32_t TIniDefaults::ReadInteger(const std::string& ClassName, const std::string& PropertyName,
                                       std::int32_t Value)
{
    return ini->ReadInteger(ClassName, PropertyName, Value);
}

bool TIniDefaults::ReadBool(const std::string& ClassName, const std::string& PropertyName, bool Value)
{
    return ini->ReadBool(ClassName, PropertyName, Value);
}

void TIniDefaults::WriteString(const std::string& ClassName, const std::string& PropertyName,
                               const std::string& Value)
{
    ini->WriteString(ClassName, PropertyName, Value);
    Save();
}

void TIniDefaults::WriteFloat(const std::string& ClassName, const std::string& PropertyName, double Value)
{
    WriteString(ClassName, PropertyName, Float_To_General_Text(Value, User_Format));
}

void TIniDefaults::WriteInteger(const std::string& ClassName, const std::string& PropertyName, std::int32_t Value)
{
    ini->WriteInteger(ClassName, PropertyName, Value);
    Save();
}

void TIniDefaults::WriteBool(const std::string& ClassName, const std::string& PropertyName, bool Value)
{
    ini->WriteBool(ClassName, PropertyName, Value);
    Save();
}

void TIniDefaults::ResetDefaults()
{
    ini.reset();
    std::remove(fFileName.c_str());
    // Passing false keeps the seed file from bringing the installation's values back.
    Open(false);
    // Covers a file that could not be deleted, whose old values Open has just read again.
    ini->Clear();
}
