#pragma once
// The option window of rectangles: border, colour fill with opacity and pattern (also taken
// from a stratigraphy unit, lithology type or aquifer type of the project), and the location
// page with the project's output dimensions.

#include "plot2d/ui/Item_Widgets.h"
#include "symbols/ColorFill.h"

#include <string>
#include <vector>

class QGroupBox;
class QSpinBox;
class TZbRectangle;

class TRectOptionFrm : public TItem_Option_Window {
public:
    TRectOptionFrm(TZbRectangle& Item, const std::vector<std::string>& Layers, QWidget* Parent);

    // Fills the controls from the item.
    void Load();
    // The type buttons: the picked type's pattern, colours and a layer of its name.
    void Take_Type(TLayerTrackType Kind);
    // The project's output dimensions into the corners, and the corners as the output
    // dimensions (after the user's OK).
    void Use_Output_Dimensions();
    void Set_Output_Dimensions();

    QGroupBox* BorderGb;
    TLine_Style_Button* LineImage;
    QGroupBox* FilledGb;
    TvnColorButton* FillColor;
    QSpinBox* OpacityEd;
    QGroupBox* PatternGb;
    TPattern_Button* PatImg;
    QPushButton* PatternBtn;
    QPushButton* StratBtn;
    QPushButton* LithBtn;
    QPushButton* AqBtn;
    TRectangle_Location_Frame* Location;
    QPushButton* ProjDimBtn;
    QPushButton* SetProjDimBtn;

protected:
    bool Store() override;

private:
    void Edit_Pattern_With_Fill_Colour();
    TZbRectangle& fItem;
};
