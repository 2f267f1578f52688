/*
 * Shows the texts of a TUniStats in a modal dialog of labelled, read-only rows. The constructor
 * builds the rows, Initialize fills them, and the copy functions read back from the edit boxes
 * what is displayed. Everything is tied together by row position: rows, Copy_Buttons and the list
 * of texts in Initialize must keep the same order and length.
 */
#include "datasheet/ui/Block_Stats_Form.h"

#include "datasheet/UniStats.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TBlock_Stats_Form::TBlock_Stats_Form(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("Statistical Summary");
    auto* grid = new QGridLayout;
    // Builds one line of the grid. The edit is taken as a reference to the pointer, so the member
    // field itself is set. The line number is the count of rows so far: Population gets 0, Range
    // gets 3.
    const auto row = [&](QLineEdit*& edit, const char* name, const char* label) {
        const int r = static_cast<int>(rows.size());
        edit = new QLineEdit(this);
        edit->setObjectName(name);
        edit->setReadOnly(true);
        edit->setAlignment(Qt::AlignRight);
        auto* copy = new QPushButton("Copy To Clipboard", this);
        // The button pointer is captured by value because the local variable is gone by the time
        // of a click. Copy_To_Clipboard uses it to find the row.
        connect(copy, &QPushButton::clicked, this, [this, copy] { Copy_To_Clipboard(copy); });
        Copy_Buttons.push_back(copy);
        grid->addWidget(new QLabel(QString(label) + ":", this), r, 0);
        grid->addWidget(copy, r, 1);
        grid->addWidget(edit, r, 2);
        // The label is stored without the colon shown on screen, which keeps the colon out of the
        // copied text.
        rows.emplace_back(label, edit);
    };
    row(Population, "Population", "Population");
    row(Min_Value, "Min_Value", "Minimum Value");
    row(Max_Value, "Max_Value", "Maximum Value");
    row(Range, "Range", "Range");
    row(Mean, "Mean", "Mean");
    row(SD, "SD", "Standard Deviation");
    row(SD_Error, "SD_Error", "Standard Deviation Error");
    row(AD, "AD", "Average Deviation");
    row(Median, "Median", "Median");
    row(Sum, "Sum", "Sum");
    row(SumSq, "SumSq", "Sum of Squares");
    row(Variance, "Variance", "Variance");
    row(Skewness, "Skewness", "Skewness");
    row(Kurtosis, "Kurtosis", "Kurtosis");
    row(COV, "COV", "Coefficient of Variation");
    row(Pop1, "Pop1", "Population > Zero");
    row(Pop2, "Pop2", "Lowest Value > Zero");
    OK_Button = new QPushButton("OK", this);
    Button1 = new QPushButton("Copy All to Clipboard", this);
    connect(OK_Button, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(OK_Button);
    bottom->addStretch();
    bottom->addWidget(Button1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(bottom);
    // Ties the dialog to the size its layout asks for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TBlock_Stats_Form::Initialize(const TUniStats& s)
{
    // Same order as the row calls in the constructor: Mean is row 4 and its text is entry 4. The
    // loop below runs over rows, so a new row needs an entry here too, or it would read past the
    // end of the array.
    const std::string* texts[17] = {&s.Population_String,
                                    &s.Min_String,
                                    &s.Max_String,
                                    &s.Range_String,
                                    &s.Mean_String,
                                    &s.Standard_Deviation_String,
                                    &s.Standard_Deviation_Error_String,
                                    &s.Average_Deviation_String,
                                    &s.Median_String,
                                    &s.Sum_String,
                                    &s.Sum_Of_Sqr_String,
                                    &s.Variance_String,
                                    &s.Skewness_String,
                                    &s.Kurtosis_String,
                                    &s.Coefficient_Of_Variation_String,
                                    &s.Above_Zero_Population_String,
                                    &s.Above_Zero_Min_String};
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i].second->setText(QString::fromStdString(*texts[i]));
}

void TBlock_Stats_Form::Copy_To_Clipboard(QPushButton* Sender)
{
    // The button's position gives the row. A sender that is not in the list leaves the clipboard
    // unchanged.
    for (std::size_t i = 0; i < Copy_Buttons.size(); ++i)
        if (Copy_Buttons[i] == Sender) QApplication::clipboard()->setText(rows[i].second->text());
}

std::string TBlock_Stats_Form::Copy_All_Text() const
{
    std::string text;
    // A mean of 12.5 becomes "Mean", a tab, "12.5" and CR LF; the last row ends with CR LF too.
    for (const auto& [label, edit] : rows) text += label + "\t" + edit->text().toStdString() + "\r\n";
    return text;
}

void TBlock_Stats_Form::Button1Click() { QApplication::clipboard()->setText(QString::fromStdString(Copy_All_Text())); }

void Show_Block_Stats_Form(const TUniStats& Stats)
{
    if (Dialog_Batch_Mode() || !Dialog_Windows_Available()) return;
    // exec blocks until the window is closed, so the form can live on the stack.
    TBlock_Stats_Form form(QApplication::activeWindow());
    form.Initialize(Stats);
    form.exec();
}
