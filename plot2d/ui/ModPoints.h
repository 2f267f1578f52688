#pragma once
// The option windows of the point items: shapes (circle, square, triangle, diamond, star),
// vector symbols and raster symbols, each with its layer and position.

#include "plot2d/ui/Item_Widgets.h"

#include <string>
#include <vector>

class QLabel;
class QSpinBox;
class TZbCircle;
class TZbSymbol;
class TZbRasterSymbol;

// The layer list and the position of one point.
class TPoint_Location_Page : public QWidget {
public:
    TPoint_Location_Page(const std::vector<std::string>& Layers, int Decimals, QWidget* Parent);
    QComboBox* Layer;
    TFloat_Edit* X;
    TFloat_Edit* Y;
};

class TModCircleForm : public TItem_Option_Window {
public:
    TModCircleForm(TZbCircle& Item, const std::vector<std::string>& Layers, QWidget* Parent);
    void Load();

    TFloat_Edit* Radius;
    QComboBox* Shape;
    QCheckBox* Filled;
    TvnColorButton* FillColor;
    QCheckBox* Perimeter;
    TLine_Style_Button* BorderStyle;
    TPoint_Location_Page* Location;

protected:
    bool Store() override;

private:
    TZbCircle& fItem;
};

class TModSymbolForm : public TItem_Option_Window {
public:
    TModSymbolForm(TZbSymbol& Item, const std::vector<std::string>& Layers, QWidget* Parent);
    void Load();
    // The symbol dialog on the program's symbol file.
    void Choose_Symbol();

    TFloat_Edit* SymWidth;
    TFloat_Edit* SymHeight;
    QPushButton* SymbolImage;
    QSpinBox* Thickness;
    // Clockwise whole degrees, 0 to 359.
    QSpinBox* Rotate;
    TPoint_Location_Page* Location;
    std::int32_t Symbol_Number = 1;
    TColor Symbol_Color = 0;

protected:
    bool Store() override;

private:
    void Paint_Symbol();
    TZbSymbol& fItem;
};

class TModRasterSymbolFrm : public TItem_Option_Window {
public:
    TModRasterSymbolFrm(TZbRasterSymbol& Item, const std::vector<std::string>& Layers, QWidget* Parent);
    void Load();
    void Choose_Symbol();

    TFloat_Edit* Radius;
    QPushButton* SymbolImage;
    TPoint_Location_Page* Location;
    std::int32_t Symbol_Number = 1;

protected:
    bool Store() override;

private:
    void Paint_Symbol();
    TZbRasterSymbol& fItem;
};
