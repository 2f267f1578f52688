#pragma once
// The statistical summary window: seventeen read-only results of a TUniStats, each with a
// button that copies its value to the clipboard, and "Copy All to Clipboard", which copies
// every row as label TAB value CR LF. Installed by Install_Datasheet_UI as the window of
// TUniStats.Show_In_Form; in batch mode, or without a window system, nothing is shown.

#include <QDialog>

#include <string>
#include <vector>

class QLineEdit;
class QPushButton;
class TUniStats;

class TBlock_Stats_Form : public QDialog {
    Q_OBJECT
public:
    explicit TBlock_Stats_Form(QWidget* parent = nullptr);

    QLineEdit *Population, *Min_Value, *Max_Value, *Range, *Mean, *SD, *SD_Error, *AD, *Median, *Sum, *SumSq,
        *Variance, *Skewness, *Kurtosis, *COV, *Pop1, *Pop2;
    std::vector<QPushButton*> Copy_Buttons;
    QPushButton *OK_Button, *Button1;

    void Initialize(const TUniStats& Stats);
    // The text of the edit box beside the clicked copy button.
    void Copy_To_Clipboard(QPushButton* Sender);
    void Button1Click();
    std::string Copy_All_Text() const;

private:
    std::vector<std::pair<std::string, QLineEdit*>> rows;
};

void Show_Block_Stats_Form(const TUniStats& Stats);
