#pragma once
// Controls shared by the item option windows: a number edit in the user's format, a
// line-style button and a pattern button with their samples, the location page of
// box items, the legend dimension page, and the window base with its Apply, close, Help and
// Visible row.

#include "core/TypeDefs.h"
#include "settings/ui/Color_Button.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QImage;
class QComboBox;
class QHBoxLayout;
class QVBoxLayout;
class QTabWidget;
class TZbBase;

// A number with Decimals decimals, trailing zeros trimmed, in the user's number format.
class TFloat_Edit : public QLineEdit {
public:
    explicit TFloat_Edit(int Decimals, bool NonNegative = false, QWidget* Parent = nullptr);
    // Text that does not read as a number (or a negative one where none is allowed) gives Fallback.
    double Value(double Fallback = 0) const;
    void SetValue(double v);
    std::function<void(double)> OnChange;

private:
    int fDecimals;
    bool fNonNegative;
};

// A pattern sample over the whole image (the background alone when the pattern library is missing).
void Draw_Pattern_Sample(QImage& Image, const Pattern_Rec& Pattern);

// Number text as the windows show it: Decimals decimals, trailing zeros and a bare point removed.
std::string Float_Edit_Text(double v, int Decimals);

class TLine_Style_Button : public QPushButton {
public:
    explicit TLine_Style_Button(QWidget* Parent = nullptr);
    const LType& Value() const { return fLine; }
    void SetValue(const LType& l);
    // Opens the line-style dialog; true on OK.
    bool Choose();
    std::function<void(const LType&)> OnChange;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void Paint_Sample();
    LType fLine{psSolid, 1, 0, 0};
};

class TPattern_Button : public QPushButton {
public:
    explicit TPattern_Button(QWidget* Parent = nullptr);
    const Pattern_Rec& Value() const { return fPattern; }
    void SetValue(const Pattern_Rec& p);
    // Opens the pattern dialog; true on OK.
    bool Choose();
    std::function<void(const Pattern_Rec&)> OnChange;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void Paint_Sample();
    Pattern_Rec fPattern{1, 3.0, 0xFFFFFF, 0, 1};
};

// Puts the item on the layer of that name; a name the document lacks puts it on the
// document's "Default" layer (or its first layer, made when there is none), so that the item
// never refers to a layer that does not exist.
void Set_Item_Layer(TZbBase& Item, const std::string& LayerName);

// The location page of box-shaped items: the layer and the four corner coordinates.
class TRectangle_Location_Frame : public QWidget {
public:
    explicit TRectangle_Location_Frame(QWidget* Parent = nullptr);
    void Set_Layers(const std::vector<std::string>& Layers);
    QComboBox* Layer;
    TFloat_Edit* XMin;
    TFloat_Edit* YMax;
    TFloat_Edit* XMax;
    TFloat_Edit* YMin;
};

// Legend dimensions in percent of the legend width; a cell spacing above 5 becomes 5.
class TLegend_Dimensions_Frame : public QWidget {
public:
    explicit TLegend_Dimensions_Frame(QWidget* Parent = nullptr);
    TFloat_Edit* RightMargin;
    TFloat_Edit* CenterMargin;
    TFloat_Edit* CellWidth;
    TFloat_Edit* LeftMargin;
    TFloat_Edit* CellSpacing;
    TFloat_Edit* TitleHeight;
};

// An item option window: its pages above, "Apply", a close button, "&Help" and "Visible" below.
// Apply stores the controls into the item; a window that stores sets its result and asks the
// viewer to draw again. The window stays open until closed.
class TItem_Option_Window : public QDialog {
public:
    TItem_Option_Window(const QString& Caption, const std::string& HelpTopic, QWidget* Parent);
    // Stores and reports; false (nothing stored) when the window refuses the values.
    bool Apply();
    bool Applied() const { return fApplied; }
    // Near the mouse pointer, as the item base places option windows.
    void Place_Near_Cursor();

    QTabWidget* Pages;
    QPushButton* ApplyBtn;
    QPushButton* CloseBtn;
    QPushButton* HelpBtn;
    QCheckBox* ItemVisible;

protected:
    // Writes the controls into the item; false refuses.
    virtual bool Store() = 0;

private:
    std::string fHelpTopic;
    bool fApplied = false;
};

// Runs the window modally over the active window; false without a widget application.
bool Run_Option_Window(TItem_Option_Window& Window);
bool Widget_Application_Running();
