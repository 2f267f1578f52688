#pragma once
// The option window of date bars: axis, title and label appearance, the date format, the start
// and end dates with the label and tick steps, and the bar's layer and end points. Apply stores
// every control as entered.

#include "core/Conversions.h"
#include "plot2d/ui/Item_Widgets.h"
#include "settings/ui/Date_Dialog.h"

#include <QDateTime>

#include <string>
#include <vector>

class QComboBox;
class QDateTimeEdit;
class QFontComboBox;
class QRadioButton;
class QSpinBox;
class TZbDatebar;


class TModDateBarForm : public TItem_Option_Window {
public:
    TModDateBarForm(TZbDatebar& Item, const std::vector<std::string>& Layers, QWidget* Parent);

    void Load();
    // The chosen format's locale pattern into FormatEd (the named formats only) and the hint.
    void Format_Chosen(int Index);
    // The remembered date and time in the chosen format, as FormatCmb's hint shows it.
    std::string Format_Hint(int Index) const;

    QLineEdit* TitleCaption;
    QRadioButton* TitleParallel;
    QRadioButton* TitlePerpendicular;
    TFloat_Edit* TitleSize;
    TvnColorButton* TitleColor;
    QRadioButton* TitleOpaque;
    QRadioButton* TitleTransparent;
    TvnColorButton* TitleBackground;
    TLine_Style_Button* LineImage;
    QComboBox* ScalebarStyleCmb;
    TFloat_Edit* TickSize;
    QFontComboBox* FontCmb;
    QRadioButton* LabelsParallel;
    QRadioButton* LabelsPerpendicular;
    QRadioButton* Opaque;
    QRadioButton* Transparent;
    TvnColorButton* TextBackground;
    QRadioButton* LabelsLeft;
    QRadioButton* LabelsRight;
    TFloat_Edit* TextSize;
    TvnColorButton* TextForeground;
    QComboBox* FormatCmb;
    QLineEdit* FormatEd;
    QDateTimeEdit* Initial_Date;
    QDateTimeEdit* End_Date;
    QComboBox* LabelIntervalCmb;
    QSpinBox* LabelInterval;
    QComboBox* TickIntervalCmb;
    QSpinBox* TickInterval;
    QComboBox* Layer;
    TFloat_Edit* X1;
    TFloat_Edit* Y1;
    TFloat_Edit* X2;
    TFloat_Edit* Y2;
    // The date and time when the window was made.
    TDateTime Now;

protected:
    bool Store() override;

private:
    TZbDatebar& fItem;
};
