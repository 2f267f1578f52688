#include "compilers/symbolmaps/Polygon_Tables.h"

#include "commands/Command_Data_Source.h"
#include "datasheet/Lookup_Table_Readers.h"
#include "datasheet/MiscTableLoaders.h"
#include "datasheet/MiscTables.h"
#include "datasheet/Particle_Core.h"
#include "datasheet/SuperGrid_Core.h"
#include "datasheet/XYZ_Extract.h"
#include "core/TextHelpers.h"
#include "platform/FDConnection.h"
#include "settings/Logger.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

const std::string S = "TY_TO_POLY";

// Batch mode keeps the catalogue from gaining the new table's entry, so it is off while the
// table is written and restored however the writing ends.
class TBatch_Mode_Off {
public:
    TBatch_Mode_Off() : saved_(DNA && DNA->Batch_Mode())
    {
        if (DNA) DNA->Set_Batch_Mode(false);
    }
    ~TBatch_Mode_Off()
    {
        if (DNA) DNA->Set_Batch_Mode(saved_);
    }
    TBatch_Mode_Off(const TBatch_Mode_Off&) = delete;
    TBatch_Mode_Off& operator=(const TBatch_Mode_Off&) = delete;

private:
    bool saved_;
};

}  // namespace

void Table_To_Polygon_Table(TSuperGrid* Datasheet)
{
    int x = Read_Opt_Int(S, "X_COLUMN", 0), y = Read_Opt_Int(S, "Y_COLUMN", 0);
    std::unique_ptr<TSuperGrid> loaded;
    const int source = Read_Opt_Int(S, "DATA_SOURCE", 0);
    if (source == 1 || source == 2) {
        int z = -1, g = -1;
        if (!Load_XYZ_Source(S, false, loaded, x, y, z, g, true, "DATA_SOURCE") || !loaded) return;
        Datasheet = loaded.get();
    }
    try {
        if (!Datasheet) throw std::runtime_error("No datasheet is available.");
        TFDConnection* connection = Project_Lookup_Connection();
        if (!connection) throw std::runtime_error("No database connected.");
        const std::string name = Trim(Read_Opt_String("POLYGON_TABLE", "NAME", ""));
        // Counted while batch mode still holds, so a shortfall is logged rather than asked
        // about, and before any row changes, so the table keeps its old rows.
        TParticles points;
        if (!Datasheet_XYZ_To_Particles(Datasheet, x, y, -1, -1, -1, 3, false, points, "")) return;
        TPolygon table;
        const TBatch_Mode_Off batch_off;
        table.LoadTableDefinition(name, connection);
        if (!table.DataSet) return;  // the catalogue refused the name and said why
        TTransaction_Guard transaction(*connection);
        table.Open();
        table.TableLoader()->LoadFromDatasheet(*Datasheet, x, y);
        table.Save();
        transaction.Commit();
    } catch (const std::exception& e) {
        Current_Logger->Add(std::string("Warning: Unable to create polygon table: ") + e.what());
    }
}
