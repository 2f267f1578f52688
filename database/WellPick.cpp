/*
 * Keeps an ordered list of borehole numbers and its database table in step. Construction reads the
 * table into the list; Save empties the table and appends the list from front to back. Both use
 * one query, which is closed again after each normal run. Loading sorts by the row number, so
 * saving in list order is what preserves the order.
 */
#include "database/WellPick.h"

#include "database/VnDmF.h"
#include "platform/Exceptions.h"
#include "settings/Format_Args.h"
#include "settings/Logger.h"

namespace {

TFDConnection& Live_Connection()
{
    if (!dmf) throw Exception("The borehole database module is not open.");
    return dmf->dmConnection;
}

}  // namespace

TWellPick::TWellPick() : TWellPick(Live_Connection()) {}

TWellPick::TWellPick(TFDConnection& Connection) : qWellPick(&Connection)
{
    qWellPick.Name = "qWellPick";
    qWellPick.SetSQL("SELECT {id BhId} FROM {id WellPick} ORDER BY {id WellPickId}");
    Load();
}

void TWellPick::Load()
{
    qWellPick.Open();
    // Entries already present are kept, so calling Load again without clearing would list the
    // numbers twice.
    reserve(size() + static_cast<std::size_t>(qWellPick.RecordCount()));
    for (qWellPick.First(); !qWellPick.Eof(); qWellPick.Next()) push_back(qWellPick.Fields()[0].AsInteger());
    qWellPick.Close();
}

bool TWellPick::Save()
{
    TFDConnection& c = *qWellPick.Connection();
    const std::string driver = c.DriverName();
    if (driver == "MSAcc" || driver == "SQLite") {
        c.ExecSQL("DELETE FROM {id WellPick}");
        // Writing and removing number 1 starts the numbering again where the engine allows it.
        if (!empty()) {
            c.ExecSQL("INSERT INTO {id WellPick} ({id WellPickId}, {id BhId}) VALUES (1, :BhId)", {TVariant(front())});
            c.ExecSQL("DELETE FROM {id WellPick}");
        }
    } else if (driver == "MSSQL") {
        c.ExecSQL("TRUNCATE TABLE {id WellPick}");
        try {
            c.ExecSQL("DBCC CHECKIDENT (\"WellPick\", RESEED, 1)");
        } catch (const std::exception& e) {
            Current_Logger->Add(std::string("Error: ") + e.what());
        }
    } else {
        c.ExecSQL("DELETE FROM {id WellPick}");
    }

    bool all = true;
    qWellPick.Open();
    for (const std::int32_t id : *this) {
        // Each row has its own try. Cancel discards the refused row, so the next Append can start
        // a new one.
        try {
            qWellPick.Append();
            qWellPick.FieldByName("BhId").SetAsInteger(id);
            qWellPick.Post();
        } catch (const std::exception& e) {
            qWellPick.Cancel();
            all = false;
            Current_Logger->Add(Format_Args("Error: The picked borehole %d was not saved: %s", {id, std::string(e.what())}));
        }
    }
    qWellPick.Close();
    return all;
}
