/*
 * Builds a dialog that shows two patterns side by side, the database's and the imported one, and
 * lets the user choose between them. The caller sets the keyword and calls ShowPattern for each
 * side; the answer comes back as the dialog's result. The cbForAll box has no handler here, so its
 * state must be read by the code that runs the dialog.
 */
#include "symbols/ui/ChoosePatternFrm.h"

#include "platform/Dialogs.h"
#include "symbols/PatternList.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel* Preview(QWidget* parent)
{
    auto* l = new QLabel(parent);
    // The fixed size also sets the size of the picture, since ShowPattern takes it from the label.
    l->setFixedSize(91, 61);
    return l;
}

// The label and button are handed back through the references so the dialog can fill and connect
// them; the group box owns both.
QGroupBox* Preview_Group(QWidget* parent, QLabel*& image, QPushButton*& button, const char* caption)
{
    auto* g = new QGroupBox("Pattern Preview", parent);
    auto* v = new QVBoxLayout(g);
    image = Preview(g);
    button = new QPushButton(caption, g);
    v->addWidget(image, 0, Qt::AlignHCenter);
    v->addWidget(button);
    return g;
}

}  // namespace

TfrmChoosePattern::TfrmChoosePattern(QWidget* Parent) : QDialog(Parent)
{
    setWindowTitle("Choose Pattern");
    auto* box = new QVBoxLayout(this);
    TitlePnl = new QLabel("Which pattern do you prefer?", this);
    QFont f = TitlePnl->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() + 2);
    TitlePnl->setFont(f);
    KeywordPnl = new QLabel("Keyword:", this);
    QFont k = KeywordPnl->font();
    k.setBold(true);
    k.setItalic(true);
    KeywordPnl->setFont(k);
    box->addWidget(TitlePnl);
    box->addWidget(KeywordPnl);
    auto* groups = new QHBoxLayout();
    groups->addWidget(Preview_Group(this, imgDBPattern, UseCurrentBtn, "Use Current Database Value"));
    groups->addWidget(Preview_Group(this, imgDVPattern, ReplaceBtn, "Replace With Imported Value"));
    box->addLayout(groups);
    cbForAll = new QCheckBox("Do this for all cases where the keyword already exists.", this);
    box->addWidget(cbForAll);
    CancelBtn = new QPushButton("Cancel", this);
    CancelBtn->setToolTip("Cancel the import");
    box->addWidget(CancelBtn, 0, Qt::AlignRight);
    // The results tell the choices apart: mrOk keeps the database value, mrYes takes the imported
    // one, and mrCancel stops the import.
    connect(UseCurrentBtn, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(ReplaceBtn, &QPushButton::clicked, this, [this] { done(mrYes); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

// The caption is the bold question inside the dialog, not the window title, which stays "Choose
// Pattern".
std::string TfrmChoosePattern::Caption() const { return TitlePnl->text().toStdString(); }

void TfrmChoosePattern::SetCaption(const std::string& Value) { TitlePnl->setText(QString::fromStdString(Value)); }

void TfrmChoosePattern::SetKeywordName(const std::string& Name)
{
    KeywordPnl->setText(QString::fromStdString(KeywordTitle + ": \"" + Name + "\""));
}

void TfrmChoosePattern::ShowPattern(const Pattern_Rec& Pattern, int Index)
{
    // Index 1 is the database side; any other value goes to the imported side.
    QLabel* target = Index == 1 ? imgDBPattern : imgDVPattern;
    QImage& picture = Index == 1 ? DBPicture : DVPicture;
    picture = QImage(target->size(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        // The inner block ends the painter before the image is converted, as a QImage should not
        // be read while a painter is still active on it.
        QPainter p(&picture);
        Draw_Pattern_In_Rect(&p, Pattern, 0, 0, picture.width(), picture.height(), true, true);
    }
    target->setPixmap(QPixmap::fromImage(picture));
}
