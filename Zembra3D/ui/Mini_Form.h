#pragma once
// The item options window (TMini_Form): a small modal window that shows one command's option
// pages without running it, built by the command's master frame as in the launcher. OK saves
// every page into the settings store; Cancel puts back what the pages wrote meanwhile. The
// colour-scheme routines edit a TPalette through it: command 154, whose one page is the
// colour-scheme frame bound to "MODPLOT_TEMPORARY"; the scheme goes there before the window and
// is read back after OK. Without a registered colour-scheme frame the editor fails.

#include "Zembra3D/Color_Scheme.h"

#include <QDialog>

#include <string>

class QPushButton;
class TMaster_Frame;
class TSuperGrid;

// The caption of a command title: the first "&&" becomes "&".
std::string Mini_Form_Caption(const std::string& Title);

class TMini_Form : public QDialog {
    Q_OBJECT
public:
    explicit TMini_Form(QWidget* Owner);
    void Initialize(unsigned Command, int Dialog_Width, int Dialog_Height, TSuperGrid* SuperGrid);
    void OK_Button_OnClick();
    void Cancel_Button_OnClick();

    QWidget* Button_Panel = nullptr;
    QPushButton* OK_Button = nullptr;
    QPushButton* Cancel_Button = nullptr;
    TMaster_Frame* Master_Frame = nullptr;
    std::string Primary_Caption;
};

inline constexpr unsigned Color_Scheme_Command = 154;

// The modal editor: true after OK, with Palette read back; false leaves Palette as it was.
// Raises EInvalidOperation when no colour-scheme frame is registered.
bool Show_Color_Scheme_Form(TPalette& Palette);
// The editors below go, like Edit_Color_Scheme_2D (plot2d/ui/Item_Dialogs.h), through the
// colour-scheme hook of the item dialogs, which Install_Zembra3D_UI points at this window.
// The scene item's scheme kind goes to the page's code and back; a kind the page lacks opens
// as min-max, and a code without a kind keeps the item's kind.
bool Edit_Color_Scheme(TColorType& Color_Type, TColor& Min_Color, TColor& Max_Color, TColor& MMM_Min_Color,
                       TColor& MMM_Mid_Color, TColor& MMM_Max_Color, TColor& True_Color, TColor& False_Color,
                       std::int32_t& Cycles, std::string& Table_Name, bool& Shaded_Relief, std::int32_t& Shaded_Angle,
                       std::int32_t& Shaded_Intensity);
// Without relief settings: the relief results are discarded.
bool Edit_Color_Scheme_Simple(TColorType& Color_Type, TColor& Min_Color, TColor& Max_Color, TColor& MMM_Min_Color,
                              TColor& MMM_Mid_Color, TColor& MMM_Max_Color, TColor& True_Color, TColor& False_Color,
                              std::int32_t& Cycles, std::string& Table_Name);
