#pragma once
// The progress window of parallel loops (one at a time, on the main thread): a spectrum bar
// that grows from left to right as items complete, the processors in use and the elapsed
// time in the caption, and Cancel, which requests the program-wide abort. It plugs into the
// loop service of core; Install_Datasheet_UI installs it at start-up.

#include "core/VN_MultiThread.h"
#include "datasheet/QuantaBar.h"

#include <QDialog>
#include <QImage>

#include <chrono>
#include <memory>
#include <string>

class QLabel;
class QPushButton;
class QWidget;

class TQuantaBar : public QDialog {
public:
    TQuantaBar(QWidget* owner, int Min, int Max, const std::string& Description);

    // The last completed item; true while no abort is requested.
    bool Update(int last_completed_index);
    void Cancel_Button_Click();
    double Elapsed_Minutes() const;

    int Min = 0;
    int Max = 0;
    int Range = 1;
    std::chrono::steady_clock::time_point StopWatch;
    int Rect_Top = 26, Rect_Bottom = 49;
    int Sum = 0;
    std::string Operation_Description;
    int Last_Completed_Work = 0;

    QImage Picture;  // the scale and the bar, about 1000 pixels wide
    QLabel* Image = nullptr;
    QPushButton* Cancel_Button = nullptr;
    QWidget* Abort_Panel = nullptr;
    QLabel* Cancellation_Notice = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Draw_Scale();
    int processors_setting_ = 0;
};

// The window that VN_MultiThread shows, once installed (main thread, after the application
// object exists); Remove puts the loops back to running without a window.
void Install_Parallel_Progress_Window();
void Remove_Parallel_Progress_Window();
// The window while a loop runs, else null.
TQuantaBar* Current_Quanta_Bar();
