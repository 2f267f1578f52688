#pragma once
// The reporting channel of commands, compilers and helpers: lines, a percentage gauge and the
// user's abort request. The progress window is the main implementation; the execution-history
// panel and console programs have their own. Current_Logger is the program-wide reference: the
// application points it at the progress window at start-up, the main window later at its
// history panel. Until then it is a console logger that writes lines to standard error.
// Lines carry their kind in a prefix: "Info: ", "Warning: ", "Error: ".

#include "platform/Exceptions.h"
#include "settings/Format_Args.h"

#include <string>

class ILogger {
public:
    virtual ~ILogger() = default;

    virtual bool GetAborted() = 0;
    virtual int GetProgress() = 0;
    virtual bool GetGaugeVisible() = 0;
    virtual void SetProgress(int Value) = 0;
    virtual void SetGaugeVisible(bool Value) = 0;
    virtual void SetAborted(bool Value) = 0;
    virtual void Add(const std::string& Value) = 0;
    // One line formatted in the user's format.
    void Add(const std::string& Format, TFormatArgs Args) { Add(Format_Args(Format, Args)); }
    virtual void Overall_Percent(const std::string& Caption, double N, double Total) = 0;
    virtual void Percent(double N, double Total) = 0;
    virtual void Hide_Gauges() = 0;
    virtual void Hides() = 0;

    bool Aborted() { return GetAborted(); }
    int Progress() { return GetProgress(); }
    bool GaugeVisible() { return GetGaugeVisible(); }
};

// The user's abort, raised by code that tests for it.
class EDevavuAbort : public Exception {
public:
    EDevavuAbort() : Exception("Operation aborted") {}
    explicit EDevavuAbort(const std::string& message) : Exception(message) {}
};

// Lines to standard error, progress kept in memory, the abort request being the program-wide
// abort flag. The logger of console programs and the default of Current_Logger.
class TConsoleLogger : public ILogger {
public:
    bool GetAborted() override;
    int GetProgress() override { return progress_; }
    bool GetGaugeVisible() override { return gaugeVisible_; }
    void SetProgress(int Value) override { progress_ = Value; }
    void SetGaugeVisible(bool Value) override { gaugeVisible_ = Value; }
    void SetAborted(bool Value) override;
    using ILogger::Add;
    void Add(const std::string& Value) override;
    void Overall_Percent(const std::string&, double, double) override {}
    void Percent(double N, double Total) override;
    void Hide_Gauges() override { gaugeVisible_ = false; }
    void Hides() override { gaugeVisible_ = false; progress_ = 0; }

private:
    int progress_ = 0;
    bool gaugeVisible_ = false;
};

// Passes every call on to the logger it wraps; Seen hears each added line first. The base of
// loggers that watch the lines of a run (its errors, its first error) without keeping them.
class TLine_Tap : public ILogger {
public:
    explicit TLine_Tap(ILogger& Inner) : inner(Inner) {}

    bool GetAborted() override { return inner.GetAborted(); }
    int GetProgress() override { return inner.GetProgress(); }
    bool GetGaugeVisible() override { return inner.GetGaugeVisible(); }
    void SetProgress(int Value) override { inner.SetProgress(Value); }
    void SetGaugeVisible(bool Value) override { inner.SetGaugeVisible(Value); }
    void SetAborted(bool Value) override { inner.SetAborted(Value); }
    using ILogger::Add;
    void Add(const std::string& Value) override
    {
        inner.Add(Value);
        Seen(Value);
    }
    void Overall_Percent(const std::string& Caption, double N, double Total) override
    {
        inner.Overall_Percent(Caption, N, Total);
    }
    void Percent(double N, double Total) override { inner.Percent(N, Total); }
    void Hide_Gauges() override { inner.Hide_Gauges(); }
    void Hides() override { inner.Hides(); }

    ILogger& Inner() const { return inner; }

protected:
    virtual void Seen(const std::string& Line) = 0;

private:
    ILogger& inner;
};

// Never null: setting nullptr puts the console logger back.
extern ILogger* Current_Logger;
void Set_Current_Logger(ILogger* logger);
ILogger& Console_Logger();

// Makes Replacement the current logger for its lifetime; the one before comes back however the
// scope ends.
class TScoped_Logger {
public:
    explicit TScoped_Logger(ILogger* Replacement) : saved(Current_Logger) { Set_Current_Logger(Replacement); }
    ~TScoped_Logger() { Set_Current_Logger(saved); }
    TScoped_Logger(const TScoped_Logger&) = delete;
    TScoped_Logger& operator=(const TScoped_Logger&) = delete;

private:
    ILogger* saved;
};

// Kind of a message line by its prefix: warning when the line (leading blanks skipped) begins
// with the word "Warning" in any case, error when it begins with "Error", else information.
// Such words inside the text, as in "0 errors, 0 warnings", do not count.
enum TMessageKind { mkWarning = 0, mkError = 1, mkInformation = 2, mkConfirmation = 3 };
TMessageKind Classify_Message_Line(const std::string& line);
