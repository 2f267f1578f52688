/*
 * Keeps the digitised data as plain text in a memo the user can edit, under a line of instructions
 * and above a button with the options menu. Add_Line appends text and Lines reads it back for the
 * export, so the export gets the memo as it stands, including edits by hand. The document is
 * reached only through the three callbacks the viewer supplies.
 */
#include "plot2d/ui/Zb2D_Data_Frame.h"

#include "plot2d/ui/Zb2d_Data_Export_Form.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextOption>
#include <QToolButton>
#include <QVBoxLayout>

TZb2D_Data_Frame::TZb2D_Data_Frame(QWidget* Parent) : QFrame(Parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Instructions = new QLabel(this);
    Instructions->setAlignment(Qt::AlignCenter);
    Instructions->setWordWrap(true);
    Instructions->setStyleSheet(QStringLiteral("background-color: #FFFFE0"));
    layout->addWidget(Instructions);
    Memo = new QPlainTextEdit(this);
    Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo->setTabChangesFocus(false);
    layout->addWidget(Memo, 1);
    Options_Button = new QToolButton(this);
    Options_Button->setText(QStringLiteral(" Options ..."));
    Options_Button->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(Options_Button);
    menu->addAction(QStringLiteral("Export ..."), this, [this] { Export_Execute(); });
    QMenu* convert = menu->addMenu(QStringLiteral("Convert to Diagram"));
    // The callback is tested at the click, so the viewer can set it after construction and an
    // unset one makes the entry do nothing.
    QAction* current = convert->addAction(QStringLiteral("Append to Current Diagram"), this, [this] {
        if (Export_To_Current_Diagram_) Export_To_Current_Diagram_();
    });
    current->setToolTip(QStringLiteral("Append contents of data window to current diagram."));
    QAction* fresh = convert->addAction(QStringLiteral("Create New Diagram"), this, [this] {
        if (Export_To_New_Diagram_) Export_To_New_Diagram_();
    });
    fresh->setToolTip(QStringLiteral("Create diagram based on contents of data window."));
    menu->addAction(QStringLiteral("Clear"), this, [this] { Clear_Data_List_Execute(); });
    Options_Button->setMenu(menu);
    layout->addWidget(Options_Button);
}

void TZb2D_Data_Frame::Set_Title(const std::string& Primary_Instructions, const std::string& Secondary_Instructions,
                                 bool First_Point_Digitized)
{
    Instructions->setText(QString::fromStdString(First_Point_Digitized ? Secondary_Instructions : Primary_Instructions));
}

void TZb2D_Data_Frame::Set_Memo_Tab_Stops(const std::vector<int>& Character_Columns)
{
    // A dialog unit is a quarter of the average character width.
    const double unit = Memo->fontMetrics().averageCharWidth() / 4.0;
    QTextOption option = Memo->document()->defaultTextOption();
    QList<QTextOption::Tab> tabs;
    // An average character width of 8 pixels makes a unit 2 pixels, so column 10 gets its tab at 4
    // * 10 * 2 = 80 pixels.
    for (int c : Character_Columns) tabs.append(QTextOption::Tab(4 * c * unit, QTextOption::LeftTab));
    option.setTabs(tabs);
    if (Character_Columns.empty()) option.setTabStopDistance(80);
    Memo->document()->setDefaultTextOption(option);
    Memo->viewport()->update();
}

void TZb2D_Data_Frame::Clear_Data_List_Execute() { Memo->clear(); }

// An empty memo still has one empty block, which is dropped, so the answer is an empty list. Just
// one empty line is taken off the end; empty lines before it stay.
std::vector<std::string> TZb2D_Data_Frame::Lines() const
{
    std::vector<std::string> lines;
    for (QTextBlock b = Memo->document()->begin(); b.isValid(); b = b.next()) lines.push_back(b.text().toStdString());
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

void TZb2D_Data_Frame::Add_Line(const std::string& Line) { Memo->appendPlainText(QString::fromStdString(Line)); }

void TZb2D_Data_Frame::Export_Execute()
{
    // Must run first: it refills Diagram_Type, GPoints and ScrnX, which would otherwise still
    // describe the section of an earlier export.
    if (Get_GPrime_) Get_GPrime_();
    Run_Zb2D_Data_Export(Lines(), Diagram_Type, TSection_Line{GPoints, ScrnX});
}
