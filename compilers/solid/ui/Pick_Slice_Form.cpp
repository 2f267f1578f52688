/*
 * Offers the slices of a solid along one orientation in a modal list and turns the picked row back
 * into a slice number. Run_Pick_Slice_Form builds the form, showing it fills the list through
 * FormShow, and OK or a double-click ends in OkButtonClick. The caller's Slice changes only on
 * acceptance, so after Cancel it keeps its old value.
 */
#include "compilers/solid/ui/Pick_Slice_Form.h"

#include "compilers/solid/Pick_Slice.h"
#include "modelling/Solid_Core.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TPickSliceForm::TPickSliceForm(const TSolid& Solid_, int Orientation_, int Slice_, QWidget* Owner)
    : QDialog(Owner), Slice(Slice_), Solid(Solid_), Orientation(Orientation_)
{
    setObjectName("PickSliceForm");
    setWindowTitle("Select the appropriate \"slice\" ...");
    setProperty("Help_Context", 554);
    auto* layout = new QVBoxLayout(this);
    ListBox = new QListWidget(this);
    ListBox->setObjectName("ListBox");
    layout->addWidget(ListBox, 1);
    auto* panel = new QHBoxLayout;
    panel->addStretch(1);
    OkButton = new QPushButton("O&k", this);
    OkButton->setObjectName("OkButton");
    OkButton->setDefault(true);
    CancelButton = new QPushButton("&Cancel", this);
    CancelButton->setObjectName("CancelButton");
    panel->addWidget(OkButton);
    panel->addWidget(CancelButton);
    layout->addLayout(panel);
    connect(OkButton, &QPushButton::clicked, this, [this] { OkButtonClick(); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(ListBox, &QListWidget::itemDoubleClicked, this, [this] { OkButtonClick(); });
}

void TPickSliceForm::showEvent(QShowEvent* Event)
{
    QDialog::showEvent(Event);
    FormShow();
}

void TPickSliceForm::FormShow()
{
    // Each show event comes through here, so without the clearing a second show would list the
    // slices twice.
    ListBox->clear();
    for (const std::string& item : Pick_Slice_Items(Solid, Orientation)) ListBox->addItem(QString::fromStdString(item));
    Current_Logger->Hides();
}

void TPickSliceForm::OkButtonClick()
{
    const QList<QListWidgetItem*> selected = ListBox->selectedItems();
    if (selected.isEmpty()) {
        Devavu_Error("Layer/Slice not selected.", 0);
        return;
    }
    const int item = ListBox->row(selected.last());
    // The row counts list entries, not slices; it translates correctly only with the same Solid
    // and Orientation that filled the list.
    Slice = Slice_Of_Pick_Item(Solid, Orientation, item);
    accept();
}

bool Run_Pick_Slice_Form(const TSolid& Solid, int Orientation, int& Slice)
{
    // The form keeps Solid by reference, so it lives only inside this call.
    TPickSliceForm form(Solid, Orientation, Slice, QApplication::activeWindow());
    if (form.exec() != QDialog::Accepted) return false;
    Slice = form.Slice;
    return true;
}
