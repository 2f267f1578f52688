/*
 * Shows one command's option pages in a modal window and edits colour schemes through it. A form
 * is constructed, then initialized once, then executed; Initialize puts the command's master frame
 * above the buttons. Both buttons act through that frame's mother frame, one saving and the other
 * restoring. The palette editor hands its scheme to the window and back through the settings
 * store, while the editors after it pass single values through Edit_Color_Scheme_2D.
 */
#include "Zembra3D/ui/Mini_Form.h"

#include "Frames/Frame_Registry.h"
#include "Frames/ui/Mother_Frame.h"
#include "commands/dmCommand.h"
#include "commands/ui/Master_Frame.h"
#include "platform/Exceptions.h"
#include "plot2d/ui/Item_Dialogs.h"
#include "settings/ui/App_Windows.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

// One character of the first pair is erased: "Cut && Fill" becomes "Cut & Fill", and a second pair
// later in the title stays doubled.
std::string Mini_Form_Caption(const std::string& Title)
{
    std::string caption = Title;
    if (const auto at = caption.find("&&"); at != std::string::npos) caption.erase(at, 1);
    return caption;
}

TMini_Form::TMini_Form(QWidget* Owner) : QDialog(Owner)
{
    QFont font("Segoe UI");
    font.setPixelSize(16);
    setFont(font);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Button_Panel = new QWidget(this);
    Button_Panel->setFixedHeight(37);
    auto* buttons = new QHBoxLayout(Button_Panel);
    buttons->setContentsMargins(0, 0, 0, 0);
    OK_Button = new QPushButton("OK", Button_Panel);
    OK_Button->setFixedWidth(80);
    OK_Button->setDefault(true);
    Cancel_Button = new QPushButton("Cancel", Button_Panel);
    Cancel_Button->setFixedWidth(100);
    buttons->addWidget(OK_Button);
    buttons->addWidget(Cancel_Button);
    buttons->addStretch(1);
    // This stretch must stay the layout's first item, since Initialize removes item 0 to make room
    // for the master frame.
    layout->addStretch(1);
    layout->addWidget(Button_Panel);
    connect(OK_Button, &QPushButton::clicked, this, [this] { OK_Button_OnClick(); });
    connect(Cancel_Button, &QPushButton::clicked, this, [this] { Cancel_Button_OnClick(); });
}

// Call it once per form: a second call would take the first master frame's layout item for the
// stretch.
void TMini_Form::Initialize(unsigned Command, int Dialog_Width, int Dialog_Height, TSuperGrid* SuperGrid)
{
    Primary_Caption = Mini_Form_Caption(Command_Long_Title_Of(static_cast<int>(Command)));
    setWindowTitle(QString::fromStdString(Primary_Caption));
    Master_Frame = new TMaster_Frame(this, this, Command, SuperGrid, false, true);
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    delete layout->takeAt(0);  // the stretch stands in until the frame comes
    // Stretch factor 1 gives the frame all the height that the fixed button panel leaves.
    layout->insertWidget(0, Master_Frame, 1);
    // The mother frame keeps a backup from its start: Cancel puts back only what the pages wrote.
    if (TMother_Frame* mother = Master_Frame->Mother_Frame; mother && mother->Speedbar) mother->Speedbar->hide();
    if (Master_Frame->Instructions_Panel && Master_Frame->Instructions_Panel->width() > 0)
        Master_Frame->Instructions_Panel->resize(300, Master_Frame->Instructions_Panel->height());
    resize(Dialog_Width, Dialog_Height);
}

// Saving comes before accept(), because exec() returns then and the caller reads the store.
// Without a mother frame the window just closes.
void TMini_Form::OK_Button_OnClick()
{
    if (Master_Frame && Master_Frame->Mother_Frame) Master_Frame->Mother_Frame->Save();
    accept();
}

void TMini_Form::Cancel_Button_OnClick()
{
    if (Master_Frame && Master_Frame->Mother_Frame) Master_Frame->Mother_Frame->Restore_INI_Backup();
    reject();
}

// ---------------------------------------------------------------- colour-scheme routines

bool Show_Color_Scheme_Form(TPalette& Palette)
{
    // Checked before anything is written, so a failure leaves the temporary keys alone.
    if (!Frame_Class_Of(F_Palette)) throw EInvalidOperation("the colour-scheme frame is not built yet");
    // The keys must be in the store before Initialize builds the page bound to them.
    Write_Color_Scheme_Keys(nullptr, "MODPLOT_TEMPORARY", Palette);
    TMini_Form form(Main_Window());
    form.Initialize(Color_Scheme_Command, 750, 435, nullptr);
    if (form.exec() != QDialog::Accepted) return false;
    // Read into a separate palette, so an exception while reading leaves the caller's Palette
    // whole.
    TPalette edited;
    Read_Color_Scheme_Options(edited, "MODPLOT_TEMPORARY");
    Palette = edited;
    return true;
}

bool Edit_Color_Scheme(TColorType& Color_Type, TColor& Min_Color, TColor& Max_Color, TColor& MMM_Min_Color,
                       TColor& MMM_Mid_Color, TColor& MMM_Max_Color, TColor& True_Color, TColor& False_Color,
                       std::int32_t& Cycles, std::string& Table_Name, bool& Shaded_Relief, std::int32_t& Shaded_Angle,
                       std::int32_t& Shaded_Intensity)
{
    // The page's codes start at 0; a negative code marks a kind it does not know.
    std::int32_t code = std::max(Color_Scheme_Code(Color_Type), 0);
    if (!Edit_Color_Scheme_2D(code, Min_Color, Max_Color, MMM_Min_Color, MMM_Mid_Color, MMM_Max_Color, True_Color,
                              False_Color, Cycles, Table_Name, Shaded_Relief, Shaded_Angle, Shaded_Intensity))
        return false;
    // Reached after OK only, so a cancelled edit keeps the kind.
    Color_Scheme_Type(code, Color_Type);
    return true;
}

bool Edit_Color_Scheme_Simple(TColorType& Color_Type, TColor& Min_Color, TColor& Max_Color, TColor& MMM_Min_Color,
                              TColor& MMM_Mid_Color, TColor& MMM_Max_Color, TColor& True_Color, TColor& False_Color,
                              std::int32_t& Cycles, std::string& Table_Name)
{
    bool relief = false;
    std::int32_t angle = 0, intensity = 0;
    return Edit_Color_Scheme(Color_Type, Min_Color, Max_Color, MMM_Min_Color, MMM_Mid_Color, MMM_Max_Color, True_Color,
                             False_Color, Cycles, Table_Name, relief, angle, intensity);
}
