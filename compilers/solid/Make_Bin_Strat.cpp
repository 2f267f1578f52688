#include "compilers/solid/Make_Bin_Strat.h"

#include "core/Atomic_Output.h"
#include "core/File_Paths.h"
#include "core/Private_Temp_Folder.h"
#include "core/TextHelpers.h"
#include "datasheet/Project_Frame.h"
#include "datasheet/SuperGrid_Core.h"
#include "platform/Exceptions.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace {

constexpr int Name_Length = 80;

static_assert(std::endian::native == std::endian::little, "the record file is little-endian");

// Latin-1 bytes of a UTF-8 text; characters beyond it become '?'.
std::string Single_Bytes(const std::string& text)
{
    std::string out;
    for (char16_t c : Utf8_To_Utf16(text)) out += c <= 0xFF ? static_cast<char>(c) : '?';
    return out;
}

void Put_Double(std::array<std::uint8_t, Bin_Strat_Record_Size>& r, int at, double v)
{
    std::memcpy(r.data() + at, &v, sizeof v);
}

void Put_Optional(std::array<std::uint8_t, Bin_Strat_Record_Size>& r, int at, const TGatorReal* v)
{
    const bool present = v && v->Found;
    r[static_cast<std::size_t>(at)] = present ? 1 : 0;
    Put_Double(r, at + 8, present ? v->Value : 0.0);
}

}  // namespace

std::string Bin_Strat_File_Name() { return Program_Temp_Folder() + "TempBinStrat.bin"; }

TGU_MakeBinStrat::TGU_MakeBinStrat(TSuperGrid* Grid, const std::string& Unit_Name)
    : TDataGator(0, Grid, false), Target(Upper_Case(Unit_Name))
{
}

void TGU_MakeBinStrat::Initialize()
{
    const TVN_Units z = Project_Out_Z_Units();
    DefCol(Strat_Name, 2, false);
    DefCol(XY, 3, 4, true, true, Project_Out_XY_Units());
    DefCol(Top_Elevation, 5, false, false, z);
    DefCol(Base_Elevation, 6, false, false, z);
    DefCol(Top_DipDir, 7, false, false, Units_Undefined);
    DefCol(Top_Dip, 8, false, false, Units_Undefined);
    DefCol(Base_DipDir, 9, false, false, Units_Undefined);
    DefCol(Base_Dip, 10, false, false, Units_Undefined);
}

bool TGU_MakeBinStrat::ProcessMe()
{
    Binary_File.Clear();
    Records = 0;
    Initialize();
    if (!DoProcessing()) return false;
    try {
        Atomic_Write_Stream(Bin_Strat_File_Name(), &Binary_File, "supplemental stratigraphy records");
    } catch (const Exception& e) {
        Current_Logger->Add(std::string("Error: ") + e.what());
        return false;
    }
    return Finalize();
}

void TGU_MakeBinStrat::Process_Row(int)
{
    const std::string name = Upper_Case(Strat_Name ? Strat_Name->Value : std::string());
    if (!Target.empty() && Target != name) return;
    const bool top = Top_Elevation && Top_Elevation->Found, base = Base_Elevation && Base_Elevation->Found;
    if (!top && !base) return;
    std::array<std::uint8_t, Bin_Strat_Record_Size> r{};
    std::string bytes = Single_Bytes(name);
    if (bytes.size() > Name_Length) bytes.resize(Name_Length);
    r[0] = static_cast<std::uint8_t>(bytes.size());
    std::memcpy(r.data() + 1, bytes.data(), bytes.size());
    Put_Double(r, 88, XY->X);
    Put_Double(r, 96, XY->Y);
    int at = 104;
    for (const TGatorReal* v : {Top_Elevation, Base_Elevation, Top_DipDir, Top_Dip, Base_DipDir, Base_Dip}) {
        Put_Optional(r, at, v);
        at += 16;
    }
    Binary_File.Write(r.data(), Bin_Strat_Record_Size);
    ++Records;
}

bool Make_Bin_Strat_File(const std::string& Unit_Name)
{
    const std::string file = Read_Opt_Filename("STRAT_PREF", "SUPPLEMENTAL_FILE", "");
    if (file.empty() || !File_Exists(file)) {
        Current_Logger->Add("Warning: Supplemental stratigraphy file does not exist: " + file);
        return false;
    }
    TSuperGrid sheet;
    if (!sheet.XML_Load(file)) {
        Current_Logger->Add("Warning: Unable to load the supplemental stratigraphy file: " + file);
        return false;
    }
    TGU_MakeBinStrat maker(&sheet, Unit_Name);
    return maker.ProcessMe();
}
