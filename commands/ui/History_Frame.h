#pragma once
// The execution history panel: the program-wide logger while the main window exists. It keeps
// a coloured, time-stamped list of message lines (errors red and bold, warnings bold on
// yellow, information blue, "Debug:" lines dropped), copies them to the monthly history log,
// shows a single-operation gauge, an overall gauge, the available memory and a cancel button,
// and decides during playlist runs whether an error or warning line stops the playlist.
// Main thread only.

#include "settings/Logger.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QTextEdit;

// The panel's gauge: with Completed_Text it writes "<n>% Completed" across the bar, white on
// the filled part and black on the rest.
class TGauge : public QWidget {
public:
    explicit TGauge(QWidget* parent, const QColor& fore);
    int Progress() const { return progress_; }
    void SetProgress(int value);
    bool Completed_Text = false;
    bool Show_Text = true;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int progress_ = 0;
    QColor fore_;
};

class THistory_Frame : public QWidget, public ILogger {
public:
    explicit THistory_Frame(QWidget* parent = nullptr);
    // Closes the list with a line of "=" and flushes it to the history log.
    ~THistory_Frame() override;

    void Initialize();

    // ILogger
    bool GetAborted() override;
    int GetProgress() override;
    bool GetGaugeVisible() override;
    void SetProgress(int Value) override;
    void SetGaugeVisible(bool Value) override;
    void SetAborted(bool Value) override;
    using ILogger::Add;
    void Add(const std::string& Value) override;
    void Overall_Percent(const std::string& Caption, double N, double Total) override;
    void Percent(double N, double Total) override;
    void Hide_Gauges() override;
    void Hides() override { Hide_Gauges(); }

    // Appends the lines not yet written to this month's history log.
    void Flush_To_Log();
    // Appends Note to the last line that ends with Ending; false when none does.
    bool Annotate_Last_Line(const std::string& Ending, const std::string& Note);
    void Show_Memory_Status();
    void Show_Gauges(bool Progress_Visible, bool Overall_Visible);
    void ConfigureToAbort(bool SetOn);
    void ScrollToBottom();

    // The overall gauge as one bar over many sub-tasks.
    void Begin_Single_Progress();
    void Set_Single_Progress_Range(double First, double Last);
    void Update_Single_Progress(int Value);
    void End_Single_Progress();

    // Behaviour: 0 continue, 1 stop on errors, 2 stop on errors or warnings, 3 ask.
    void Begin_Playlist_Item_Alert_Handling(int Behavior);
    void End_Playlist_Alert_Handling();
    bool Playlist_Alert_Stop_Requested() const { return Playlist_Alert_Stop; }

    // Where flushed text goes; by default the history log of the progress window's log file.
    std::function<void(const std::string& text)> History_Writer;
    // The memory load in percent, or -1 when it cannot be read; by default from the system.
    std::function<int()> Memory_Load_Reader;

    // For reports and tests.
    std::vector<std::string> Lines() const;
    int Flushed_Line_Count() const { return flushed_; }
    QTextEdit* Memo = nullptr;
    QWidget* Base_Panel = nullptr;
    QLabel* Main_Memory_Panel = nullptr;
    QLabel* Memory_Panel = nullptr;
    QWidget* Progress_Panel = nullptr;
    QLabel* Progress_Label = nullptr;
    TGauge* Progress_Gauge = nullptr;
    QWidget* Overall_Panel = nullptr;
    QLabel* Overall_Label = nullptr;
    TGauge* Overall_Gauge = nullptr;
    QPushButton* Cancel_Button = nullptr;
    QPushButton* Save_Button = nullptr;
    QPushButton* Clear_Button = nullptr;
    QPushButton* Copy_Button = nullptr;

    void Save_Button_OnClick();
    void Clear_Button_OnClick();
    void Copy_Button_OnClick();
    void Abort_Button_OnClick();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    enum class TLine_Class { Error, Warning, Information, Debug, Plain };
    static TLine_Class Classify(const std::string& text);
    void Append_Line(const std::string& text, const QColor& color, bool bold, const QColor& background);
    void Overflow();
    void Playlist_Alert(const std::string& text, bool error);
    std::string History_File_Name() const;

    int flushed_ = 0;
    bool Single_Progress_Active = false;
    double Single_Range_Start = 0;
    double Single_Range_End = 1;
    double Single_Task_Start = 0;
    int Single_Last_Task = 0;
    bool Playlist_Alert_Active = false;
    int Playlist_Alert_Behavior = 0;
    bool Playlist_Alert_Notified = false;
    bool Playlist_Alert_Stop = false;
};

// The program's playlist mode, in which error and warning lines do not open windows. The
// playlist runner sets it for the length of a run.
void Set_History_Playlist_Mode(bool On);
bool History_Playlist_Mode();

// While one lives, an error line that would open the error window is kept instead, in order,
// for the one message its owner shows once its step is over (one cause, one window). Nested
// holders keep the lines in the innermost one.
class THeld_Error_Windows {
public:
    THeld_Error_Windows();
    ~THeld_Error_Windows();
    THeld_Error_Windows(const THeld_Error_Windows&) = delete;
    THeld_Error_Windows& operator=(const THeld_Error_Windows&) = delete;

    const std::vector<std::string>& Lines() const { return lines_; }
    // The holder alive now, or null.
    static THeld_Error_Windows* Current();
    void Keep(const std::string& Line) { lines_.push_back(Line); }

private:
    std::vector<std::string> lines_;
    THeld_Error_Windows* previous_;
};

// The history panel behind the program-wide logger, or null when the logger is another one.
THistory_Frame* Current_History_Panel();

// Drives the overall gauge of the current history panel as one bar over many sub-tasks;
// releasing the last reference ends single-progress mode. Does nothing without a panel.
class ISingleProgressScope {
public:
    virtual ~ISingleProgressScope() = default;
    virtual void Range(double First, double Last) = 0;
    virtual void Complete(double Value) = 0;
};
std::shared_ptr<ISingleProgressScope> New_Single_Progress_Scope();
