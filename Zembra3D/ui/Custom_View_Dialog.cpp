/*
 * Turns a bearing and a dip typed by the user into the rotation of a viewer frame.
 * Show_Custom_View reuses the frame's open dialog or builds and docks a new one, and Apply hands
 * both angles to the frame and redraws it.
 */
#include "Zembra3D/ui/Custom_View_Dialog.h"

#include "Zembra3D/ui/Zb3D_Frame.h"
#include "platform/Dialogs.h"
#include "settings/Help_Topics.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>
#include <exception>

TCustomViewFrm::TCustomViewFrm(TZb3DFrm* Owner) : QWidget(Owner, Qt::Tool), Frame(Owner)
{
    // Closing destroys the form, so a pointer returned by Show_Custom_View is good only while the
    // dialog is open.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Custom View Settings");
    auto* layout = new QVBoxLayout(this);
    // Builds one titled spin box and stores it in the caller's member through the reference.
    auto group = [&](const char* title, QSpinBox*& box, int lo, int hi, const char* hint) {
        auto* g = new QGroupBox(title, this);
        auto* row = new QHBoxLayout(g);
        box = new QSpinBox(g);
        box->setRange(lo, hi);
        box->setToolTip(hint);
        row->addWidget(box);
        layout->addWidget(g);
    };
    group("Compass Bearing", BearingSpEd, 0, 360, "View from the bearing (0..360).");
    group("Angle From Horizon", HorizonSpEd, -90, 90, "View from the bearing.");
    auto* buttons = new QHBoxLayout;
    ApplyBtn = new QPushButton("&Apply", this);
    CloseBtn = new QPushButton("Close", this);
    HelpBtn = new QPushButton("&Help", this);
    ApplyBtn->setDefault(true);
    for (QPushButton* b : {ApplyBtn, CloseBtn, HelpBtn}) buttons->addWidget(b);
    layout->addLayout(buttons);
    connect(ApplyBtn, &QPushButton::clicked, this, [this] { ApplyBtnClick(); });
    connect(CloseBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    connect(HelpBtn, &QPushButton::clicked, this, [] { Open_Help_Topic("zb3d_custom"); });
}

void TCustomViewFrm::ApplyBtnClick()
{
    // The rotation has to be in place before Render draws with it.
    Rotation_From_Angles(Frame->Angle, BearingSpEd->value(), HorizonSpEd->value());
    Frame->Render();
}

TCustomViewFrm* Show_Custom_View(TZb3DFrm* Frame, double Bearing, double Dip)
{
    try {
        // An open dialog is docked again and returned early, so Bearing and Dip are not used in
        // that case.
        if (auto* open = Frame->Open_Dialog<TCustomViewFrm>()) {
            Frame->Dock_Dialog(open);
            return open;
        }
        auto* form = new TCustomViewFrm(Frame);
        // The box limits what it is given: a bearing of 359.6 rounds to 360 and fits, while a dip
        // of 95 would end up as 90.
        form->BearingSpEd->setValue(static_cast<int>(std::lround(Bearing)));
        form->HorizonSpEd->setValue(static_cast<int>(std::lround(Dip)));
        Frame->Dock_Dialog(form);
        return form;
    } catch (const std::exception& e) {
        Message_Dlg(std::string("Unable to create or display the Custom View dialog - ") + e.what(), mtError,
                    TMsgDlgButtons{mbOK});
        return nullptr;
    }
}
