/*
 * Wraps a lookup table of a system kind behind the settings layer's interface. The opener matches
 * the definition against the kinds' captions, loads and opens the table, and hands it to an
 * adapter that owns it.
 */
#include "datasheet/System_Lookup_Tables.h"

#include "core/TextHelpers.h"
#include "datasheet/MiscTables.h"
#include "platform/DbErrors.h"

namespace {

class TMisc_System_Table : public TSystem_Lookup_Table {
public:
    explicit TMisc_System_Table(std::unique_ptr<TCustomMiscTable> Table) : table_(std::move(Table)) {}
    TDataSet& Rows() override { return *table_->DataSet; }
    void Save() override { table_->Save(); }

private:
    std::unique_ptr<TCustomMiscTable> table_;
};

}  // namespace

std::unique_ptr<TSystem_Lookup_Table> Open_Misc_System_Table(const std::string& Definition)
{
    for (TMTableType kind : {mttColorName, mttDensity, mttDlgAttribute, mttLandGrid, mttWellStatus}) {
        if (!Same_Text(MTableTypeCaptions[kind], Definition)) continue;
        std::unique_ptr<TCustomMiscTable> table = Create_Misc_Table(kind);
        table->LoadSysTableDefinition(Definition);
        table->Open();
        return std::make_unique<TMisc_System_Table>(std::move(table));
    }
    // Reached only when no caption matched; the error is raised as an exception, so no return
    // follows.
    DatabaseError(Definition + " is not a system lookup table.");
}
