#pragma once
// The import family: every command that imports borehole data into the open project's database
// runs through Run_Import_Command, from a playlist (the executor's rows) or from a menu (the
// launcher's direct actions). It checks the project's units, refuses unattended runs of the
// commands that need a user, backs the database up, hands the database to the importer of the
// number and afterwards reopens it and runs the common steps after an import.

#include <functional>
#include <string>

struct TFamily_Registrar;
class TCommand_Registry;

// What an importer reports back to the dispatcher.
struct TImport_Outcome {
    bool Ok = false;
    // No orientation data changed: the XYZ recalculation may keep to rows without XYZ values.
    bool Only_Do_Nulls = true;
    // The importer left new project dimensions in the temporary dimension store.
    bool Dimensions_Imported = false;
};

// The importers by kind of command; an empty one is a part not built yet. Each works on the
// database through a connection of its own while the borehole module's is closed.
struct TImporters {
    std::function<bool(bool Batch)> GeoProbe;                                  // 247
    std::function<bool(int Orientation_Offset)> LAS_Bulk;                      // 420
    std::function<bool(int Orientation_Offset)> LAS_Wizard;                    // 422
    std::function<TImport_Outcome(int Command, int Orientation_Offset)> Table; // 520, 810, 831, 880, 881
    std::function<TImport_Outcome(int Command)> Assay;                         // Is_Assay_Import_Command
    std::function<TImport_Outcome(int Command)> Vendor;                        // every other number
};

TImporters& Importers();
// Replaces them all and returns the old set.
TImporters Set_Importers(TImporters New_Importers);

// True for the 18 numbers of the column-table (assay) imports.
bool Is_Assay_Import_Command(int CommandId);

// False when the import did not run to its end: refused in batch mode, an importer not built
// or failing, or a step that raised (reported). A cancelled units page or backup is no failure.
bool Run_Import_Command(int CommandId, bool OfferStratOrder, bool ScriptAllowed, const std::string& BackupDesc);

namespace Import_Commands {
// Registers the family at start-up: its executor rows and, when the program is installing its
// hooks, the launcher's direct actions of the import numbers and the importers built so far.
void Register_Family(TFamily_Registrar& Family);
void Register_Commands(TCommand_Registry& Registry);
}
