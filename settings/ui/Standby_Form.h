#pragma once
// The standby window: borderless, 651 x 89, "Segoe UI" 12 pt, centred on its owner (the
// screen without one). A title on top, a blue percentage gauge with the Abort button at its
// right, and the status line at the bottom. Abort asks "Do you want to cancel this process?"
// (a warning with Yes and No) and on Yes raises the program-wide abort flag; the window stays
// until the standby is closed. While it is shown the application has the wait cursor.

#include "settings/Standby.h"

#include <QWidget>

class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;

class TStandby_Form : public QWidget, public IStandby_Window {
public:
    explicit TStandby_Form(QWidget* AOwner = nullptr);
    ~TStandby_Form() override;

    void Show_Standby(const std::string& ATitle, bool Show_Abort) override;
    void Set_Gauge(int Percent) override;
    void Set_Status(const std::string& Text) override;
    void Process_Messages() override;

    void Abort_ButtonClick();

    QFrame* Main_Panel = nullptr;
    QLabel* Standby_Label = nullptr;
    QFrame* Top_Panel = nullptr;
    QLabel* Title = nullptr;
    QFrame* Gauge_Panel = nullptr;
    QProgressBar* Gauge = nullptr;
    QPushButton* Abort_Button = nullptr;

private:
    bool fWait_Cursor = false;
};
