/*
 * Shows a model's report lines in a modal window and offers export and metadata for the item
 * behind them. Fill stores the text and the item, and Prepare derives the buttons from that item
 * when the window is shown, so Fill has to come before exec(). The item is borrowed: the form does
 * not delete it, and it must outlive the window. A null item is allowed and leaves a plain text
 * viewer.
 */
#include "modelling/ui/ReportFrm.h"

#include "platform/Dialogs.h"
#include "settings/ProjectData.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

TReportFrm::TReportFrm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("Statistics");
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    ReportMem = new QPlainTextEdit(this);
    ReportMem->setReadOnly(true);
    ReportMem->setToolTip("Ctrl+C copy, Ctrl+X cut, Ctrl+V paste");
    CloseBtn = new QPushButton("Close", this);
    SaveBtn = new QPushButton("Save Grid", this);
    MetadataBtn = new QPushButton("Metadata", this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(MetadataBtn);
    buttons->addWidget(SaveBtn);
    buttons->addWidget(CloseBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ReportMem);
    layout->addLayout(buttons);
    connect(CloseBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(SaveBtn, &QPushButton::clicked, this, &TReportFrm::Save_Clicked);
    connect(MetadataBtn, &QPushButton::clicked, this, &TReportFrm::Metadata_Clicked);
    resize(520, 420);
}

void TReportFrm::Fill(const std::string& title, const std::vector<std::string>& lines, TModel_Report_Item* item)
{
    QStringList text;
    for (const std::string& l : lines) text << QString::fromStdString(l);
    ReportMem->setPlainText(text.join('\n'));
    setWindowTitle(QString::fromStdString("Statistics - " + title));
    Item = item;
}

void TReportFrm::Prepare()
{
    // Without an item this is false, so the button reads "Save Grid" but is disabled, and the
    // metadata button is hidden.
    const bool solid = Item && Item->Is_Solid_Model();
    SaveBtn->setText(solid ? "Save Solid" : "Save Grid");
    SaveBtn->setEnabled(Item != nullptr);
    MetadataBtn->setVisible(Item && !Item->Metadata_Text().empty());
}

void TReportFrm::showEvent(QShowEvent* event)
{
    Prepare();
    QDialog::showEvent(event);
}

void TReportFrm::Save_Clicked()
{
    // The button is disabled without an item, but this method is public and can be called
    // directly.
    if (!Item) return;
    TSaveDialog dlg;
    dlg.Options = ofPathMustExist | ofOverwritePrompt;
    if (Project) dlg.InitialDir = Project->Folder();
    if (Item->Is_Solid_Model()) {
        dlg.Filter = "Block Models (*.VnMod)|*.VnMod|Vantrel 15 (*.mod)|*.mod";
        dlg.DefaultExt = ".VnMod";
    } else {
        dlg.Filter = "Grid Models (*.VnGrd)|*.VnGrd|Vantrel 15 Grid (*.grd)|*.grd";
        dlg.DefaultExt = ".VnGrd";
    }
    if (dlg.Execute()) Item->Export_Model(dlg.FileName);
}

void TReportFrm::Metadata_Clicked()
{
    if (Item) Show_Message(Item->Metadata_Text());
}

void Show_Model_Report(const std::string& title, const std::vector<std::string>& lines, TModel_Report_Item* item)
{
    // The pointer frees the form when this function returns, also if an exception passes through.
    auto frm = std::make_unique<TReportFrm>(QApplication::activeWindow());
    frm->Fill(title, lines, item);
    // Centres the form on its parent. A 1000 by 800 parent at (100, 100) has its centre at (599,
    // 499); a 520 by 420 form has its own at (259, 209), so it moves to (340, 290).
    if (frm->parentWidget()) frm->move(frm->parentWidget()->geometry().center() - frm->rect().center());
    frm->exec();
}
