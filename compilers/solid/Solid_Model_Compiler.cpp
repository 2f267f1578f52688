#include "compilers/solid/Solid_Model_Compiler.h"

#include "commands/Command_Data_Source.h"
#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "database/VnDmF.h"
#include "datasheet/ASCII_Extract.h"
#include "datasheet/SuperGrid_Core.h"
#include "datasheet/XYZ_Extract.h"
#include "modelling/Solid_Core.h"
#include "modelling/Solid_Modeler.h"
#include "platform/Exceptions.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <utility>

namespace {

const char* const Input = "XYZG_INPUT";
constexpr int Minimum_Points = 1;

// The filters of XYZG_INPUT, with duplicate removal from SPATIAL_FILTER.
TXYZG_Rules Read_XYZG_Rules()
{
    TXYZG_Rules r;
    r.remove_duplicates = Read_Opt_Bool("SPATIAL_FILTER", "REMOVE_DUPLICATES", false);
    r.filter_g = Read_Opt_Bool(Input, "G_FILTER", false);
    r.discard_lows = Read_Opt_Bool(Input, "DISCARD_LOWS", false);
    r.discard_lows_cutoff = Read_Opt_Float(Input, "DISCARD_LOWS_CUTOFF", 0.0);
    r.discard_highs = Read_Opt_Bool(Input, "DISCARD_HIGHS", false);
    r.discard_highs_cutoff = Read_Opt_Float(Input, "DISCARD_HIGHS_CUTOFF", 0.0);
    r.replace_lows = Read_Opt_Bool(Input, "REPLACE_LOWS", false);
    r.replace_lows_cutoff = Read_Opt_Float(Input, "REPLACE_LOWS_CUTOFF", 0.0);
    r.replace_lows_replacement = Read_Opt_Float(Input, "REPLACE_LOWS_REPLACEMENT", 0.0);
    r.replace_highs = Read_Opt_Bool(Input, "REPLACE_HIGHS", false);
    r.replace_highs_cutoff = Read_Opt_Float(Input, "REPLACE_HIGHS_CUTOFF", 0.0);
    r.replace_highs_replacement = Read_Opt_Float(Input, "REPLACE_HIGHS_REPLACEMENT", 0.0);
    r.decimation_interval = Read_Opt_Int(Input, "DECIMATION_INTERVAL", 0);
    r.show_report = Read_Opt_Bool(Input, "SHOW_REPORT", false);
    return r;
}

bool Datasheet_Points(TSuperGrid* Sheet, int X, int Y, int Z, int G, TParticles& Particles)
{
    return Datasheet_XYZG_To_Particles(Sheet, X, Y, Z, G, Read_XYZG_Rules(), Minimum_Points, false, Particles, "");
}

bool ASCII_Points(TParticles& Particles)
{
    try {
        return Extract_ASCII_XYZG(Read_Opt_Int(Input, "ASCII_X_COLUMN", 0), Read_Opt_Int(Input, "ASCII_Y_COLUMN", 0),
                                  Read_Opt_Int(Input, "ASCII_Z_COLUMN", 0), Read_Opt_Int(Input, "ASCII_G_COLUMN", 0),
                                  Read_Source_File_Option(Input, "ASCII_FILE"), Read_Opt_Int(Input, "ASCII_DELIMITER", 0),
                                  Read_XYZG_Rules(), Minimum_Points, false, Particles);
    } catch (const Exception& e) {
        Current_Logger->Add(std::string("Error: ") + e.what());
        return false;
    }
}

bool Gathered(bool ok, TParticles& Particles)
{
    if (!ok) Particles.Clear();
    return ok;
}

}  // namespace

TSolid_Model_Compiler::TSolid_Model_Compiler()
    : Algorithm(Read_Opt_Int("MOD", "ALGORITHM", 10)),
      Flavor(Read_Opt_Bool("MOD", "G_EQUALS_COLOR", false) ? Color_Flavor : Generic_Flavor)
{
    if (dmf && dmf->Connected()) dmf->Calculate_XYZ(true, false, dttUnknown);
}

TSolid_Model_Compiler::~TSolid_Model_Compiler() = default;

bool TSolid_Model_Compiler::XYZG_To_Solid(int Command, TSuperGrid* Datasheet)
{
    const int source = Read_Opt_Int("XYZG_2_SOLID", "DATA_SOURCE", 0);
    bool ok = false;
    if (source == 1) {
        ok = ASCII_Points(Particles);
    } else if (source == 2) {
        std::unique_ptr<TSuperGrid> sheet;
        int x = -1, y = -1, z = -1, g = -1;
        ok = Load_Excel_XYZG_Columns(Input, sheet, x, y, z, g) &&
             Datasheet_Points(sheet.get(), x, y, z, g, Particles);
    } else {
        ok = Datasheet_Points(Datasheet, Read_Opt_Int(Input, "X_COLUMN", 0), Read_Opt_Int(Input, "Y_COLUMN", 0),
                              Read_Opt_Int(Input, "Z_COLUMN", 0), Read_Opt_Int(Input, "G_COLUMN", 0), Particles);
    }
    if (!Gathered(ok, Particles)) return false;
    return Create_Solid_Model(Command, Datasheet);
}

bool TSolid_Model_Compiler::ASCII_XYZG_To_Solid(int Command, TSuperGrid* Datasheet)
{
    if (!Gathered(ASCII_Points(Particles), Particles)) return false;
    return Create_Solid_Model(Command, Datasheet);
}

bool TSolid_Model_Compiler::Create_Solid_Model(int Command, TSuperGrid* Datasheet)
{
    if (Solid_Name.empty()) {
        Current_Logger->Add("Error: Solid name has not been defined.");
        return false;
    }
    const bool ok =
        Model_Solid_From_Points(Command, Flavor, Particles, false, "", Solid_Name, Algorithm, Solid, Datasheet);
    if (!ok) {
        Particles.Clear();
        Solid.reset();
    }
    return ok;
}

namespace {

TCommand_Row Row(int Command, const char* Section, bool (TSolid_Model_Compiler::*Gather)(int, TSuperGrid*))
{
    TCommand_Row row;
    row.Commands = {Command};
    row.Body = [Command, Section, Gather](TMaster_Compiler& Run, TCommand_Context& Context) {
        {
            TSolid_Model_Compiler compiler;
            compiler.Solid_Name = Read_Opt_Filename(Section, "OUTPUT_SOLID", "");
            if (!(compiler.*Gather)(Command, Context.Grid)) return false;
        }
        return Run.Display_Output_Solid(Section, "OUTPUT_SOLID");
    };
    return row;
}

}  // namespace

void Add_Solid_Model_Rows(TCommand_Registry& Registry)
{
    Registry.Register(Row(814, "ASCII_XYZG_2_SOLID", &TSolid_Model_Compiler::ASCII_XYZG_To_Solid));
    Registry.Register(Row(846, "XYZG_2_SOLID", &TSolid_Model_Compiler::XYZG_To_Solid));
}
