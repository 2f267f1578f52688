/*
 * Shows the outcome of a declustering in a modal dialog and, on request, writes the remaining
 * points into a datasheet. Show_Declustering_Window fills the labels, gives the dialog the grid
 * and its own copy of the points, and returns whether it was accepted. The copy runs while the
 * dialog is open: it replaces the sheet, defines the columns, adds the points and asks whether to
 * go on. A Cancel there rejects the dialog too, so the caller gets false. Two_Dimensional must
 * match the points, since it decides the columns written.
 */
#include "datasheet/ui/DeclusteringReport.h"

#include "core/Conversions.h"
#include "core/CoordServices.h"
#include "core/Geometry.h"
#include "datasheet/Project_Frame.h"
#include "settings/ProjectData.h"
#include "datasheet/SuperGrid_Core.h"
#include "platform/Dialogs.h"
#include "settings/ui/App_Windows.h"
#include "settings/Logger.h"
#include "settings/VnDNA.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

std::function<int(TDeclustering_Report&)> Declustering_Report_Responder;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

TDeclustering_Report::TDeclustering_Report(QWidget* owner) : QDialog(owner)
{
    setWindowTitle("Declustering Summary");
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout();
    const auto value = [this] {
        auto* l = new QLabel(this);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return l;
    };
    Declustering_Method = value();
    Horizontal_Resolution = value();
    Original_Population = value();
    Points_Removed = value();
    Final_Population = value();
    form->addRow("Declustering Method:", Declustering_Method);
    form->addRow("Horizontal Resolution:", Horizontal_Resolution);
    layout->addLayout(form);
    // The vertical row has a panel of its own so that one setVisible hides its caption and value
    // together.
    Vertical_Resolution_Panel = new QWidget(this);
    auto* vform = new QFormLayout(Vertical_Resolution_Panel);
    vform->setContentsMargins(0, 0, 0, 0);
    Vertical_Resolution = value();
    vform->addRow("Vertical Resolution:", Vertical_Resolution);
    layout->addWidget(Vertical_Resolution_Panel);
    auto* form2 = new QFormLayout();
    form2->addRow("Original Population:", Original_Population);
    form2->addRow("Points Removed/Consolidated:", Points_Removed);
    form2->addRow("Declustered Population:", Final_Population);
    layout->addLayout(form2);
    auto* buttons = new QHBoxLayout();
    Copy_Button = new QPushButton("Copy Declustered Points Into Vantrel Datasheet", this);
    Ok_Button = new QPushButton("OK", this);
    Cancel_Button = new QPushButton("Cancel", this);
    buttons->addWidget(Copy_Button);
    buttons->addStretch();
    buttons->addWidget(Ok_Button);
    buttons->addWidget(Cancel_Button);
    layout->addLayout(buttons);
    Ok_Button->setDefault(true);
    connect(Ok_Button, &QPushButton::clicked, this, &QDialog::accept);
    connect(Cancel_Button, &QPushButton::clicked, this, &QDialog::reject);
    connect(Copy_Button, &QPushButton::clicked, this, [this] { Copy_Button_Click(); });
}

void TDeclustering_Report::Show_Texts(const TDeclustering_Texts& t, bool two_dimensional)
{
    // An empty method leaves the label as it is, while the other texts are set even when empty.
    if (!t.Method.empty()) Declustering_Method->setText(Q(t.Method));
    Horizontal_Resolution->setText(Q(t.Horizontal));
    Vertical_Resolution->setText(Q(t.Vertical));
    Vertical_Resolution_Panel->setVisible(!two_dimensional);
    Original_Population->setText(Q(t.Original));
    Points_Removed->setText(Q(t.Removed));
    Final_Population->setText(Q(t.Final));
}

bool TDeclustering_Report::Copy_Button_Click()
{
    // Without a grid, or when the new sheet is refused, nothing is written and the dialog stays
    // open.
    if (!fGrid || !fGrid->File_New()) return false;
    Current_Logger->Add("Copying data to datasheet...");
    TSuperGrid& g = *fGrid;
    g.Unitz = Project_In_Unitz();
    g.Update_MetaData(true, true);
    const TVN_Units xy = Project_Out_XY_Units();
    g.Define_Column(2, "X", ctXY, xy, 100, taRightJustify);
    g.Define_Column(3, "Y", ctXY, xy, 100, taRightJustify);
    if (Two_Dimensional) {
        // In two dimensions Z is a text column without units and no G column is made.
        g.Define_Column(4, "Z", ctTEXT, Units_Undefined, 100, taRightJustify);
    } else {
        g.Define_Column(4, "Z", ctZVALUE, Project_Out_Z_Units(), 100, taRightJustify);
        g.Define_Column(5, "G", ctTEXT, Units_Undefined, 100, taRightJustify);
    }
    // Makes room for the points plus one spare row. With 1 fixed row, 100 points fill rows 1 to
    // 100; a sheet of 101 rows or fewer is set to 102, and one of 102 is left alone.
    if (Particles.Population + g.FixedRows() >= g.RowCount()) g.SetRowCount(Particles.Population + g.FixedRows() + 1);
    // Changes only the dialog's copy of the points, not the caller's.
    Particles.G.Decimals = Decimals_For_Range(Particles.G.Min, Particles.G.Max);
    for (int i = 0; i < Particles.Population; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const int row = g.FixedRows() + i;
        g.Add(2, row, Particles.X3.Dat[k], Particles.X3.Decimals);
        g.Add(3, row, Particles.Y3.Dat[k], Particles.Y3.Decimals);
        if (Two_Dimensional) {
            g.Add(4, row, Particles.Z3.Dat[k], 9);
        } else {
            g.Add(4, row, Particles.Z3.Dat[k], Particles.Z3.Decimals);
            // When G is not defined its column stays in the sheet, but its cells are not filled.
            if (Particles.G.Defined) g.Add(5, row, Particles.G.Dat[k], Particles.G.Decimals);
        }
    }
    g.Optimize();
    g.Update_MetaData(false, true);
    // Marked after the metadata update, so that no earlier step can clear the flag again.
    g.SetModified(true);
    Current_Logger->Hides();
    const TModalResult answer =
        Message_Dlg(std::to_string(Particles.Population) + " data points copied to datasheet.\r" +
                        "To continue the modeling press the OK button\r" +
                        "To abort and view these points, press the Cancel button.",
                    mtInformation, mbOKCancel);
    if (answer == mrCancel) {
        // Ends the modal loop with Rejected. After OK the dialog stays open, and the user still
        // has to accept it there.
        reject();
        return false;
    }
    return true;
}

bool Show_Declustering_Window(const TDeclustering_Texts& Texts, bool Two_Dimensional, const TParticles& Particles,
                              TSuperGrid* Grid)
{
    TDeclustering_Report w(Main_Window());
    w.Show_Texts(Texts, Two_Dimensional);
    w.fGrid = Grid;
    // The dialog works on its own copy, which the button may use at any time while the window is
    // open.
    w.Particles.Copy_Particles(Particles);
    w.Two_Dimensional = Two_Dimensional;
    w.Copy_Button->setVisible(Grid != nullptr);
    const int result = Declustering_Report_Responder ? Declustering_Report_Responder(w) : w.exec();
    // Closing the window or pressing Escape rejects a QDialog, so both count as Cancel.
    return result == QDialog::Accepted;
}
