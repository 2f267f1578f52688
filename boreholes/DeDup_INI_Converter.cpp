#include "boreholes/DeDup_INI_Converter.h"

#include "core/TextHelpers.h"
#include "core/Zap_Types.h"
#include "platform/IniFile.h"
#include "settings/Format_Args.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Standby.h"

#include <algorithm>
#include <memory>
#include <numeric>
#include <utility>
#include <vector>

namespace {

std::string Folded(const std::string& s) { return Lower_Case(s); }

// The value of the key's first line among the section's key=value lines.
std::string First_Value(const std::vector<std::string>& Lines, const std::string& Key)
{
    for (const std::string& line : Lines) {
        const std::size_t eq = line.find('=');
        if (eq != std::string::npos && Same_Text(line.substr(0, eq), Key)) return line.substr(eq + 1);
    }
    return {};
}

}  // namespace

bool TDeDup_INI_Converter::Execute(TMemIniFile* Ini, TZap_Conversion_Result* Result)
{
    if (!Ini) {
        if (Result) Result->Add_Error("INI file object is nil.");
        return false;
    }
    std::vector<std::string> sections;
    for (const std::string& s : Ini->ReadSections())
        if (std::none_of(sections.begin(), sections.end(), [&](const std::string& o) { return Same_Text(o, s); })) sections.push_back(s);
    std::stable_sort(sections.begin(), sections.end(), [](const std::string& a, const std::string& b) { return Folded(a) < Folded(b); });

    int duplicates = 0, blanks = 0;
    for (const std::string& S : sections) {
        if (Trim(S).empty()) {
            Ini->EraseSection(S);
            ++blanks;
            continue;
        }
        const std::vector<std::string> keys = Ini->ReadSection(S);
        // Equal keys become neighbours, a later line's key before an earlier one's.
        std::vector<std::size_t> order(keys.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            const std::string fa = Folded(keys[a]), fb = Folded(keys[b]);
            return fa != fb ? fa < fb : a > b;
        });
        std::vector<std::pair<std::string, std::string>> pairs;
        std::vector<std::string> lines;
        bool have_lines = false;
        std::string previous;
        for (std::size_t i : order) {
            const std::string& K = keys[i];
            if (pairs.empty() || !Same_Text(K, previous)) {
                pairs.emplace_back(K, Ini->ReadString(S, K, ""));
                previous = K;
                continue;
            }
            ++duplicates;
            if (Result) Result->Add_Warning(Format_Args("Duplicate removed - Section: \"%s\", Key: \"%s\".", {S, K}));
            if (!have_lines) {
                lines = Ini->ReadSectionValues(S);
                have_lines = true;
            }
            pairs.back() = {K, First_Value(lines, K)};
        }
        Ini->EraseSection(S);
        for (const auto& [key, value] : pairs) Ini->WriteString(S, key, value);
    }
    Ini->UpdateFile();
    if (Result)
        Result->Add_Info(Format_Args("De-duped INI file. Sections: %d, duplicates removed: %d, blank sections removed: %d.",
                                     {static_cast<int>(sections.size()), duplicates, blanks}));
    return true;
}

bool DeDup_Ini(TMemIniFile* IniFile, TZap_Conversion_Result* Result)
{
    std::unique_ptr<TZap_Conversion_Result> own;
    if (!Result) {
        own = std::make_unique<TZap_Conversion_Result>();
        Result = own.get();
    }
    TDeDup_INI_Converter converter;
    const bool ok = converter.Execute(IniFile, Result);
    Result->SetSuccess(ok);
    return ok;
}

bool DeDup_Ini_File(const std::string& File_Name, TZap_Conversion_Result* Result)
{
    std::unique_ptr<TZap_Conversion_Result> own;
    if (!Result) {
        own = std::make_unique<TZap_Conversion_Result>();
        Result = own.get();
    }
    Result->SetSuccess(false);
    // Without a byte-order mark the file is written back without one; with one, with the same.
    TMemIniFile ini(File_Name, TIniEncoding::Ansi);
    ini.SetWriter([](const TMemIniFile& Self, const TMemoryStream&) { Write_Ini_Atomic(Self, "settings file"); });
    return DeDup_Ini(&ini, Result);
}

namespace {

template <typename Run>
bool Logged_Run(const std::string& File_Name, Run&& Body)
{
    if (Current_Logger) Current_Logger->Add("Info: removing duplicates and sorting " + File_Name);
    Standby_Show("Deduping \"" + File_Name + "\" file", false);
    TZap_Conversion_Result result;
    bool ok = false;
    try {
        ok = Body(result);
    } catch (...) {
        Standby_Close();
        throw;
    }
    if (Current_Logger)
        // With their kind's prefix, so that batch runs show warnings and errors as such.
        for (int i = 0; i < result.Message_Count(); ++i) Current_Logger->Add(TZap_Conversion_Result::Labelled(result.Messages(i)));
    Standby_Close();
    return ok;
}

}  // namespace

bool DeDup_Ini_File_Logged(const std::string& File_Name)
{
    return Logged_Run(File_Name, [&](TZap_Conversion_Result& r) { return DeDup_Ini_File(File_Name, &r); });
}

bool DeDup_Ini_Logged(TMemIniFile& IniFile)
{
    return Logged_Run(IniFile.FileName(), [&](TZap_Conversion_Result& r) { return DeDup_Ini(&IniFile, &r); });
}
