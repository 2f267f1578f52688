#pragma once
// The histogram range dialog ("Set Histogram Range"): minimum, maximum and bin size of a linear
// histogram. OK refuses a minimum not below the maximum (a beep), asks before a range narrower
// than the data (No restores the data's range), and refuses a bin size not above 0; Cancel
// leaves the three values. Install_Stats_UI installs it as the window of Confirm_Histogram_Range.

#include <QDialog>

class QLineEdit;
class QPushButton;

class THistRangeFrm : public QDialog {
    Q_OBJECT
public:
    explicit THistRangeFrm(QWidget* parent = nullptr);

    double OrigMin = 0, OrigMax = 0, OrigBinSize = 0;
    QLineEdit *Minimum, *Maximum, *BinSize;
    QPushButton *OK_Button, *Cancel_Button;

    // The three edits from OrigMin, OrigMax, OrigBinSize.
    void Show_Values();
    void OK_Click();
};

bool Run_Histogram_Range_Dialog(double& lo, double& hi, double& width);
