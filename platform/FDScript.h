#pragma once
// The script runner: a text of statements separated by ";" (outside quotes, comments and
// escapes) checked and run one statement after the other on a connection, each one reported to
// the console handler before it runs, errors counted (and reported) rather than stopping the
// run unless BreakOnError is set; with InTransaction the whole run is one transaction, rolled
// back when a statement failed.

#include "platform/FDConnection.h"

#include <functional>
#include <string>
#include <vector>

enum class TFDScriptOutputKind {
    soSeparator, soImportant, soInfo, soConnect, soError, soUser, soProgress, soScript, soCommand, soMacro
};
using enum TFDScriptOutputKind;

struct TFDScriptOptions {
    bool BreakOnError = false;
    bool EchoCommands = true;       // report each statement (soCommand) before it runs
    bool InTransaction = false;
};

class TFDScript {
public:
    using TConsolePutEvent = std::function<void(TFDScript&, const std::string&, TFDScriptOutputKind)>;
    using TProgressEvent = std::function<void(TFDScript&)>;

    explicit TFDScript(TFDConnection* connection = nullptr) : Connection(connection) {}

    TFDConnection* Connection;
    std::vector<std::string> SQLScripts;   // each a text of statements
    TFDScriptOptions ScriptOptions;
    TConsolePutEvent OnConsolePut;
    TProgressEvent OnProgress;

    // Checks every statement (quotes, comments, escapes and parentheses closed); false with
    // TotalErrors() set when some are not.
    bool ValidateAll();
    // Runs every statement of every script; true when none failed.
    bool ExecuteAll();
    int TotalErrors() const { return totalErrors_; }
    // The message of the first failure of the last validation or run; empty when none failed.
    const std::string& FirstError() const { return firstError_; }
    int TotalJobDone() const { return done_; }
    int TotalJobSize() const { return size_; }
    // Progress of the run in tenths of a percent (0 to 1000).
    int TotalPct10() const { return size_ > 0 ? static_cast<int>(1000LL * done_ / size_) : 0; }
    std::vector<std::string> Statements() const;

private:
    void Put(const std::string& text, TFDScriptOutputKind kind);

    int totalErrors_ = 0;
    std::string firstError_;
    int done_ = 0;
    int size_ = 0;
};
