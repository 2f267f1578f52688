#pragma once
// The option window of grids: automatic or fixed spacings, the four line families with their
// styles, and the location page.

#include "plot2d/ui/Item_Widgets.h"

#include <string>
#include <vector>

class QCheckBox;
class TZbGrid;

class TModGridForm : public TItem_Option_Window {
public:
    TModGridForm(TZbGrid& Item, const std::vector<std::string>& Layers, QWidget* Parent);

    void Load();

    QCheckBox* Automatic;
    QCheckBox* PlotMajorHor;
    TFloat_Edit* YMajorSpacing;
    TLine_Style_Button* HorzMajorImage;
    QCheckBox* PlotMinorHor;
    TFloat_Edit* YMinorSpacing;
    TLine_Style_Button* HorzMinorImage;
    QCheckBox* PlotMajorVert;
    TFloat_Edit* XMajorSpacing;
    TLine_Style_Button* VertMajorImage;
    QCheckBox* PlotMinorVert;
    TFloat_Edit* XMinorSpacing;
    TLine_Style_Button* VertMinorImage;
    TRectangle_Location_Frame* Location;

protected:
    bool Store() override;

private:
    void Enable_Spacings();
    TZbGrid& fItem;
};
