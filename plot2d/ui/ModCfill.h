#pragma once
// The option window of colour fills: layer, low and high value filters, the value range and
// contour interval, the colour scheme (with shaded relief) and the opacity.

#include "plot2d/ui/Item_Widgets.h"

#include <string>
#include <vector>

class QSpinBox;
class TZbColorFill;

class TModColorfillForm : public TItem_Option_Window {
public:
    TModColorfillForm(TZbColorFill& Item, const std::vector<std::string>& Layers, QWidget* Parent);
    void Load();
    // The colour-scheme dialog on the working copies.
    void Edit_Scheme();
    // "Color Scheme: " and the scheme's name; a table name too long for the button goes to
    // its hint.
    void Show_Scheme_Caption();

    QComboBox* Layer;
    QCheckBox* LowCb;
    TFloat_Edit* LowFilterEd;
    QCheckBox* HighCb;
    TFloat_Edit* HighFilterEd;
    TFloat_Edit* ZMin;
    TFloat_Edit* ZMax;
    TFloat_Edit* ContourInterval;
    QPushButton* ColorSchemeBtn;
    QSpinBox* OpacityEd;

    // Working copies of the scheme.
    std::int32_t Scheme = 0;
    TColor MinColor = 0, MaxColor = 0, mmmMinColor = 0, mmmMidColor = 0, mmmMaxColor = 0;
    TColor TrueColor = 0, FalseColor = 0;
    std::int32_t Cycles = 1;
    std::string TableName;
    bool ShadedRelief = false;
    std::int32_t LightAngle = 0, LightStrength = 0;

protected:
    bool Store() override;

private:
    TZbColorFill& fItem;
};
