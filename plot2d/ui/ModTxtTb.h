#pragma once
// The option window of text tables: title, border and divider lines, font and column
// alignments and colours, the location page, and the rows as a grid of left and right texts.

#include "plot2d/ui/Item_Widgets.h"

#include <string>
#include <vector>

class QFontComboBox;
class QRadioButton;
class QTableWidget;
class TZbTextTable;

class TModTextTabForm : public TItem_Option_Window {
public:
    TModTextTabForm(TZbTextTable& Item, const std::vector<std::string>& Layers, QWidget* Parent);
    void Load();

    QCheckBox* PlotTitle;
    QLineEdit* Title;
    TvnColorButton* Title_Color;
    QCheckBox* PlotBorder;
    TLine_Style_Button* border_image;
    QCheckBox* PlotHorizontals;
    TLine_Style_Button* horizontal_image;
    QCheckBox* PlotVertical;
    TLine_Style_Button* vertical_image;
    QFontComboBox* FontCmb;
    QRadioButton* LeftLeft;
    QRadioButton* LeftCenter;
    QRadioButton* LeftRight;
    TvnColorButton* Left_Color;
    QRadioButton* RightLeft;
    QRadioButton* RightCenter;
    QRadioButton* RightRight;
    TvnColorButton* Right_Color;
    TRectangle_Location_Frame* Location;
    // Columns: row number, a hidden use column, "Left Text", "Right Text"; one row per entry.
    QTableWidget* Grid;

protected:
    // Refuses a grid without text.
    bool Store() override;

private:
    void Grow_Grid();
    TZbTextTable& fItem;
};
