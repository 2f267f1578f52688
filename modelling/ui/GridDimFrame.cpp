/*
 * Builds the six-edit grid form and the modal dialog around it. The edit texts are the working
 * state: Show_Block writes a block's numbers into them, Texts collects them again as strings, and
 * both the live node counts and the check behind OK work from those strings. The dialog edits its
 * own copy of the block, and Run_Grid_Size_Dialog writes to the caller's block only after OK has
 * accepted that copy.
 */
#include "modelling/ui/GridDimFrame.h"

#include "core/Conversions.h"
#include "settings/Help_Topics.h"

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QLineEdit* e) { return e->text().toStdString(); }

}  // namespace

TGridDimensions::TGridDimensions(QWidget* parent) : QWidget(parent)
{
    auto* edits = new QFormLayout;
    // Takes the member pointer by reference, so one call creates, names and wires an edit. The
    // edits must stay empty until the labels below exist, because a text change runs Update_Form,
    // which writes to those labels.
    const auto edit = [&](QLineEdit*& e, const char* name, const char* caption) {
        e = new QLineEdit(this);
        e->setObjectName(name);
        e->setAlignment(Qt::AlignRight);
        edits->addRow(caption, e);
        connect(e, &QLineEdit::textChanged, this, [this] { Update_Form(); });
    };
    edit(XMin, "XMin", "X-Minimum");
    edit(XMax, "XMax", "X-Maximum");
    edit(XSpacing, "XSpacing", "X-Spacing");
    edit(YMin, "YMin", "Y-Minimum:");
    edit(YMax, "YMax", "Y-Maximum:");
    edit(YSpacing, "YSpacing", "Y-Spacing:");
    auto* group = new QGroupBox("Grid Nodes", this);
    auto* counts = new QFormLayout(group);
    const auto label = [&](QLabel*& l, const char* name, const char* caption) {
        l = new QLabel("0", group);
        l->setObjectName(name);
        counts->addRow(caption, l);
    };
    label(XNodes, "XNodes", "X-Direction:");
    label(YNodes, "YNodes", "Y-Direction:");
    label(TotalNodes, "TotalNodes", "Total Nodes:");
    // The four extents show grouped decimals once edited.
    for (QLineEdit* e : {XMin, XMax, YMin, YMax})
        connect(e, &QLineEdit::editingFinished, this, [e] {
            double v = 0;
            // Separators are stripped first so that text already grouped by an earlier pass still
            // parses. Text that is not a number is left as typed.
            if (Try_Text_To_Float(Strip_Thousands_Separators(S(e)), v)) {
                blok_type b{};
                // X_Min is only a carrier here: putting the value through a block gives all four
                // extents the same formatting as Show_Block gives X_Min.
                b.X_Min = v;
                e->setText(Q(Grid_Dimension_Texts(b).X_Min));
            }
        });
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(edits);
    layout->addWidget(group);
    Update_Form();
}

void TGridDimensions::Show_Block(const blok_type& Block)
{
    const TGrid_Dimension_Texts t = Grid_Dimension_Texts(Block);
    XMin->setText(Q(t.X_Min));
    XMax->setText(Q(t.X_Max));
    XSpacing->setText(Q(t.X_Spacing));
    YMin->setText(Q(t.Y_Min));
    YMax->setText(Q(t.Y_Max));
    YSpacing->setText(Q(t.Y_Spacing));
    // The setText calls above already trigger updates, but only where a text really changes, and
    // on a mix of old and new values. This last call counts from the complete set.
    Update_Form();
}

TGrid_Dimension_Texts TGridDimensions::Texts() const
{
    // The values are matched by position, so this order has to follow the members of
    // TGrid_Dimension_Texts.
    return {S(XMin), S(XMax), S(XSpacing), S(YMin), S(YMax), S(YSpacing)};
}

void TGridDimensions::Update_Form()
{
    const TGrid_Node_Counts c = Grid_Dimension_Node_Counts(Texts());
    XNodes->setText(Q(Int64_To_Grouped_Text(c.X)));
    YNodes->setText(Q(Int64_To_Grouped_Text(c.Y)));
    TotalNodes->setText(Q(Float_To_Number_Text(c.Total, 0, User_Format)));
}

TGridSizeDialog::TGridSizeDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("Grid Dimensions");
    GridDims = new TGridDimensions(this);
    GridDims->setObjectName("GridDims");
    OKButton = new QPushButton("OK", this);
    CancelButton = new QPushButton("&Cancel", this);
    HelpButton = new QPushButton("&Help", this);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, [this] { OK_Click(); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpButton, &QPushButton::clicked, this, [this] { HelpButtonClick(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    buttons->addWidget(HelpButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GridDims);
    layout->addLayout(buttons);
}

void TGridSizeDialog::OK_Click()
{
    // Starting from a copy keeps the block fields that have no edit here, and a refused read
    // leaves Block as it was.
    blok_type b = Block;
    const std::string refusal = Read_Grid_Dimension_Texts(GridDims->Texts(), b);
    if (!refusal.empty()) {
        Message_Dlg(refusal, mtError, {mbOK});
        return;
    }
    Block = b;
    accept();
}

void TGridSizeDialog::HelpButtonClick() { Open_Help_Topic("grid_dimensions_confirm"); }

TModalResult Run_Grid_Size_Dialog(blok_type& Block)
{
    TGridSizeDialog dialog(QApplication::activeWindow());
    dialog.Block = Block;
    dialog.GridDims->Show_Block(Block);
    // Cancel, Esc and the window's close box all end here, with the caller's block unchanged.
    if (dialog.exec() != QDialog::Accepted) return mrCancel;
    Block = dialog.Block;
    return mrOk;
}
