#pragma once
// The compass labels dialog: the six axis-label captions (north, south, east, west, top, base),
// empty ones returned as they are (an empty caption hides its label).

#include <QDialog>

#include <string>

class QLineEdit;
class QPushButton;

class TCompassLabelDlg : public QDialog {
public:
    explicit TCompassLabelDlg(QWidget* Owner);
    QLineEdit *NorthEd, *SouthEd, *EastEd, *WestEd, *TopEd, *BaseEd;
    QPushButton *ApplyBtn, *CloseBtn, *HelpBtn;
};

// Modal; true with the six texts replaced when accepted, false and nothing changed otherwise.
bool Show_Compass_Labels(std::string& North, std::string& South, std::string& East, std::string& West,
                         std::string& Top, std::string& Base, QWidget* Owner = nullptr);
