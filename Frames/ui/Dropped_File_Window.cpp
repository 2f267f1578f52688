/*
 * Lets the user set the import options of a dropped file before the import runs.
 * Run_Dropped_File_Window builds the dialog, runs it modally and, on Import, has Save_Options
 * write the settings; Cancel skips that step. The return value tells the caller whether the user
 * agreed to the import. The option frame comes from the factory found in the frame registry, and a
 * type missing there ends in an exception from the constructor.
 */
#include "Frames/ui/Dropped_File_Window.h"

#include "settings/Devavu.h"
#include "Frames/Frame_Registry.h"
#include "Frames/ui/Base_Frame.h"
#include "core/File_Paths.h"
#include "platform/Exceptions.h"
#include "settings/Settings.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QWidget* Fixed_Panel(QWidget* parent, int height)
{
    auto* p = new QWidget(parent);
    p->setFixedHeight(height);
    return p;
}

}  // namespace

TDropped_File_Dialog::TDropped_File_Dialog(QWidget* Owner, const std::string& FileName, const TDropped_File_Frame& f)
    : QDialog(Owner)
{
    const TFrame_Class* cls = Frame_Class_Of(f.Frame_Type);
    if (!cls) {
        // Devavu may be null, so the log line is optional while the exception is not.
        if (Devavu) Devavu->Log_Message("The option frame " + f.Class_Name + " is not built yet.");
        throw Exception("The import options window of " + Extract_File_Name(FileName) + " is not available yet.");
    }
    setWindowTitle(QString::fromStdString("Zembra2D - Import " + Extract_File_Name(FileName)));
    resize(780, 680);
    setMinimumSize(650, 550);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* top = new QLabel(QString::fromStdString(FileName), Fixed_Panel(this, 42));
    top->parentWidget()->setLayout(new QHBoxLayout);
    top->parentWidget()->layout()->addWidget(top);
    top->setToolTip(QString::fromStdString(FileName));
    layout->addWidget(top->parentWidget());

    auto* middle = new QWidget(this);
    layout->addWidget(middle, 1);
    Frame = cls->Make(middle);
    // Frame is the member here; the parameter is called f so that it does not hide it.
    Frame->Initialize(middle, static_cast<TFrame_Type>(f.Frame_Type), f.Command, nullptr, f.Section_Parameter, nullptr);
    auto* middle_layout = new QVBoxLayout(middle);
    middle_layout->addWidget(Frame);

    // Opacity stays null for other kinds, which is how Save_Options knows to leave the stored
    // opacity alone.
    if (f.Kind == TDropped_File_Kind::Image) {
        QWidget* panel = Fixed_Panel(this, 36);
        auto* label = new QLabel("Opacity (%)", panel);
        label->setGeometry(12, 10, 150, 20);
        Opacity = new QSpinBox(panel);
        Opacity->setGeometry(165, 6, 70, 25);
        Opacity->setRange(0, 100);
        // 100 is used when no opacity has been stored yet.
        Opacity->setValue(Read_Opt_Int("MAP_BACKGROUND", "OPACITY", 100));
        layout->addWidget(panel);
    }
    QWidget* bottom = Fixed_Panel(this, 46);
    auto* buttons = new QHBoxLayout(bottom);
    buttons->addStretch();
    Import_Button = new QPushButton("Import", bottom);
    Cancel_Button = new QPushButton("Cancel", bottom);
    for (QPushButton* b : {Import_Button, Cancel_Button}) {
        b->setFixedSize(85, 28);
        buttons->addWidget(b);
    }
    Import_Button->setDefault(true);
    connect(Import_Button, &QPushButton::clicked, this, &QDialog::accept);
    connect(Cancel_Button, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(bottom);
}

void TDropped_File_Dialog::Save_Options()
{
    // Building the pages first means that Save also covers those the user never opened.
    Frame->BuildAllPages();
    Frame->Save();
    if (Opacity) Write_Opt_Int(nullptr, "MAP_BACKGROUND", "OPACITY", Opacity->value());
}

bool Run_Dropped_File_Window(QWidget* Owner, const std::string& FileName, const TDropped_File_Frame& Frame)
{
    TDropped_File_Dialog window(Owner, FileName, Frame);
    if (window.exec() != QDialog::Accepted) return false;
    window.Save_Options();
    return true;
}
