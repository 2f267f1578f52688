#pragma once
// The command registry: every numbered command that the executor can run is a row record,
// registered by its family's Register_Commands function at start-up. A row names its command
// numbers, the output kinds it prepares (in order) with the output-section suffix of each, its
// particulars as flags (database backup first, an external data source with its section and
// loader, results written back, ledger released on failure), and the body that creates the
// compiler, hands it the outputs, runs it and answers its result. Procedures, nested steps,
// several steps, adornment hosts, grid tools and no-ops are bodies too.
//
// A number with no row is a unit not built yet: the executor writes "Error: Command N is not
// built yet." and fails. Registering a number twice raises EInvalidOperation naming it, so a
// start-up with two families claiming one number stops.
//
// Beside its rows, a family declares what each of its numbers owns (Command_Declarations.h):
// its option pages, its feature flags and its input columns, each aspect once per number, in
// the Declare_Commands of its <Family>_Pages.cpp that its Register_Commands calls. A number may
// be declared before any family registers its row: its options window shows, and running it
// reports that it is not built yet. Find answers rows only. Declaring an aspect of a number
// twice raises EInvalidOperation naming the number.
//
// Filled on the main thread at start-up; read from any thread afterwards.

#include "commands/Command_Declarations.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class TMaster_Compiler;
class TSuperGrid;

// How a row's external data source is read (step 2 of the common body).
enum class TData_Source_Loader { None, Command_Columns, Value_Column, XYZ };

// What the common body hands a row's body: the datasheet to work on (the loaded source when
// there is one, else the run's datasheet) and the input columns the loader resolved.
struct TCommand_Context {
    TSuperGrid* Grid = nullptr;
    bool External_Source = false;
    std::vector<int> Columns;
    // Filled by a body whose results go back into the external source.
    std::vector<int> Written_Rows;
    std::vector<int> Result_Columns;
    std::vector<std::string> Result_Titles;
};

using TCommand_Body = std::function<bool(TMaster_Compiler& Run, TCommand_Context& Context)>;

struct TCommand_Row {
    std::vector<int> Commands;
    // Output kinds prepared before the body, finished in the same order when it succeeds.
    std::vector<int> Outputs;
    // Output-section suffix per prepared kind (missing or empty: the command's own name).
    std::vector<std::string> Suffixes;
    bool Backup_First = false;
    std::string Data_Source_Section;
    TData_Source_Loader Loader = TData_Source_Loader::None;
    // Option suffix of the value column (Value_Column loader).
    std::string Value_Column_Key = "X_COLUMN";
    bool Results_Written_Back = false;
    bool Ledger_Released_On_Failure = false;
    TCommand_Body Body;
    // The files the body itself writes under the current options (models, grids), for the
    // question before an options-window run replaces existing files; the executor adds the
    // diagram, scene and picture files it writes. Empty: none of its own.
    std::function<std::vector<std::string>(const TMaster_Compiler& Run)> Output_Files;
};

class TCommand_Registry {
public:
    // Raises EInvalidOperation "Command N is registered twice." when a number already has a row.
    void Register(TCommand_Row Row);
    // Null when the number has no row.
    const TCommand_Row* Find(int Command) const;
    std::vector<int> Commands() const;
    bool Empty() const { return by_number.empty(); }

    // Each raises EInvalidOperation "Command N declares its pages twice." (features, columns)
    // when a number already has that aspect; nothing is declared then.
    void Declare_Pages(std::vector<int> Commands, std::vector<TPage_Entry> Entries);
    void Declare_Features(std::vector<int> Commands, TCommand_Features Features);
    void Declare_Columns(std::vector<int> Commands, TColumn_Declaration Columns);
    // The declared pages of a number (the row it shares with the numbers declared with it);
    // null when it declares none.
    const TCommand_Pages_Row* Pages_Of(int Command) const;
    // Every pages row, in declaration order.
    std::vector<std::reference_wrapper<const TCommand_Pages_Row>> Page_Rows() const;
    // No flags when the number declares none.
    TCommand_Features Features_Of(int Command) const;
    // Null when the number declares no columns.
    const TColumn_Declaration* Columns_Of(int Command) const;
    // The numbers that declare any aspect, ascending.
    std::vector<int> Declared_Commands() const;

private:
    std::vector<std::shared_ptr<const TCommand_Row>> rows;
    std::map<int, std::shared_ptr<const TCommand_Row>> by_number;
    std::vector<std::shared_ptr<const TCommand_Pages_Row>> page_rows;
    std::map<int, std::shared_ptr<const TCommand_Pages_Row>> pages;
    std::map<int, TCommand_Features> features;
    std::map<int, std::shared_ptr<const TColumn_Declaration>> columns;
};

// The installed registry, and its replacement (which returns the old one).
TCommand_Registry& Command_Registry();
TCommand_Registry Set_Command_Registry(TCommand_Registry Registry);

// ---- helpers of the families' rows
// A row that does nothing and succeeds.
TCommand_Row No_Op_Row(std::vector<int> Commands);
// The numbers first..last.
std::vector<int> Command_Range(int First, int Last);
// Runs Step; an exception it raises becomes "Error: " + its text, and the answer is false.
bool Run_Guarded_Step(const std::function<void()>& Step);
