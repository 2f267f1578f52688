/*
 * Builds the label options window and runs it on a private copy of the caption record.
 * Edit_Frame_Labels drives the order: Fill copies the record into Data and from there into the
 * controls, exec lets the user edit, and Read_Back gathers the controls into Data, which replaces
 * the caller's record after OK. Font choices collect in Caption_Font until Read_Back takes them
 * over. Frames fixes the number of grid rows, so Fill has to run before Read_Back.
 */
#include "Zembra3D/ui/Frame_Labels_Dialog.h"

#include "platform/Dialogs.h"
#include "platform/ui/DialogsQt.h"
#include "settings/Help_Topics.h"
#include "settings/ui/App_Windows.h"
#include "settings/ui/Color_Button.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Both offsets share these limits. The spin box clamps and rounds what it is given, so a stored
// offset of 0.4 shows as 0.25 and is also read back as 0.25.
QDoubleSpinBox* Offset_Edit(QWidget* parent)
{
    auto* e = new QDoubleSpinBox(parent);
    e->setRange(-0.25, 0.25);
    e->setSingleStep(0.05);
    e->setDecimals(2);
    return e;
}

// Reads the string as UTF-8, the encoding that toStdString produces in Read_Back.
QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

TRadial_Position_Frame::TRadial_Position_Frame(QWidget* Parent) : QGroupBox("Position", Parent)
{
    auto* grid = new QGridLayout(this);
    const char* columns[3] = {"Left", "Center", "Right"};
    const char* rows[3] = {"Top:", "Center:", "Bottom:"};
    // Row 0 and column 0 of the layout hold the headings, so the buttons sit one cell further
    // right and down.
    for (int c = 0; c < 3; ++c) grid->addWidget(new QLabel(columns[c], this), 0, c + 1, Qt::AlignHCenter);
    const char* names[9] = {"ULRb", "UCRb", "URRb", "MLRb", "MCRb", "MRRb", "LLRb", "LCRb", "LRRb"};
    for (int r = 0; r < 3; ++r) {
        grid->addWidget(new QLabel(rows[r], this), r + 1, 0);
        for (int c = 0; c < 3; ++c) {
            // A reference to the array slot, so the new button is stored in Buttons itself. The
            // index runs row by row: r = 2, c = 1 gives 7, the button LCRb.
            QRadioButton*& b = Buttons[3 * r + c];
            b = new QRadioButton(this);
            b->setObjectName(names[3 * r + c]);
            grid->addWidget(b, r + 1, c + 1, Qt::AlignHCenter);
        }
    }
    HorzOffsetEd = Offset_Edit(this);
    VertOffsetEd = Offset_Edit(this);
    grid->addWidget(new QLabel("Horizontal Offset:", this), 4, 0, 1, 2);
    grid->addWidget(HorzOffsetEd, 4, 2, 1, 2);
    grid->addWidget(new QLabel("Vertical Offset:", this), 5, 0, 1, 2);
    grid->addWidget(VertOffsetEd, 5, 2, 1, 2);
    // The position value serves directly as the index into Buttons. Radio buttons of one parent
    // exclude each other, so with this start value one stays checked.
    Buttons[lpLowRight]->setChecked(true);
}

void TRadial_Position_Frame::Set_Position(int Position)
{
    // The range test keeps the index inside the array: -1 or 12 both end at button 8.
    Buttons[Position >= 0 && Position <= 7 ? Position : 8]->setChecked(true);
}

TlPosition TRadial_Position_Frame::Position() const
{
    // The cast relies on the position values following the grid order of Buttons.
    for (int k = 0; k < 8; ++k)
        if (Buttons[k]->isChecked()) return static_cast<TlPosition>(k);
    return lpLowRight;
}

TFrameLabelsFrm::TFrameLabelsFrm(QWidget* Owner) : QDialog(Owner)
{
    setWindowTitle("Label Options");
    resize(594, 442);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    layout->addLayout(top);
    auto* font_group = new QGroupBox("Font", this);
    auto* fl = new QVBoxLayout(font_group);
    FontBtn = new QPushButton("Font", font_group);
    // The font chooser has no colour of its own: the text colour has its button beside it.
    FontColorBtn = new TvnColorButton(font_group);
    AutoColorCb = new QCheckBox("&Automatic Text Color", font_group);
    fl->addWidget(FontBtn);
    fl->addWidget(FontColorBtn);
    fl->addWidget(AutoColorCb);
    fl->addStretch();
    top->addWidget(font_group);
    auto* placeholder = new QWidget(this);
    placeholder->setObjectName("Radial_Position_Placeholder");
    auto* pl = new QVBoxLayout(placeholder);
    pl->setContentsMargins(0, 0, 0, 0);
    Radial_Position_Frame = new TRadial_Position_Frame(placeholder);
    pl->addWidget(Radial_Position_Frame);
    top->addWidget(placeholder);

    LabelGrid = new QTableWidget(1, 1, this);
    LabelGrid->setHorizontalHeaderLabels({"Captions"});
    LabelGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    LabelGrid->setEditTriggers(QAbstractItemView::AllEditTriggers);
    layout->addWidget(LabelGrid, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    OKBtn = new QPushButton("OK", this);
    CancelBtn = new QPushButton("Cancel", this);
    HelpBtn = new QPushButton("&Help", this);
    OKBtn->setDefault(true);
    for (QPushButton* b : {OKBtn, CancelBtn, HelpBtn}) buttons->addWidget(b);
    layout->addLayout(buttons);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [] { Open_Help_Topic("zb3d_data_morph_labels.htm"); });
    connect(FontBtn, &QPushButton::clicked, this, [this] { FontBtnClick(); });

    Paste_Action_ = new QAction("Paste", this);
    Paste_Action_->setShortcut(QKeySequence("Ctrl+V"));
    // Lets Ctrl+V act while the focus is on a child such as the grid, not just on the dialog
    // itself.
    Paste_Action_->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(Paste_Action_);
    connect(Paste_Action_, &QAction::triggered, this, [this] { Paste_Action_Execute(); });
}

void TFrameLabelsFrm::Fill(const TMorph_Labels& Labels, int n)
{
    // The copy comes first because everything below reads from Data, not from the caller's record.
    Data = Labels;
    Frames = std::max(0, n);
    // Row 0 of the design is the fixed title row: here the header; the table's rows are frames.
    LabelGrid->setRowCount(Frames);
    QStringList numbers;
    for (int i = 0; i < Frames; ++i) {
        numbers << QString::number(i + 1);
        // With 5 frames and 3 captions, rows 4 and 5 start empty; captions beyond the last frame
        // get no row.
        const QString text = i < static_cast<int>(Data.Captions.size()) ? Q(Data.Captions[i]) : QString();
        // Each row gets an item even when its text is empty, because Paste_Lines uses the items
        // without a null test.
        LabelGrid->setItem(i, 0, new QTableWidgetItem(text));
    }
    LabelGrid->setVerticalHeaderLabels(numbers);
    Caption_Font = QFont(Q(Data.FontName));
    // QFont accepts just positive point sizes; otherwise the default size stays.
    if (Data.FontSize > 0) Caption_Font.setPointSize(Data.FontSize);
    // Bit 1 is bold, 2 italic, 4 underline and 8 strikeout, so 5 means bold and underlined.
    // Read_Back must use the same bits.
    const TFontStyleSet style = Font_Flags_To_Style(Data.FontStyle);
    Caption_Font.setBold(style & 1);
    Caption_Font.setItalic(style & 2);
    Caption_Font.setUnderline(style & 4);
    Caption_Font.setStrikeOut(style & 8);
    FontColorBtn->SetColor(Data.FontColor);
    Show_Font();
    Radial_Position_Frame->Set_Position(static_cast<int>(Data.Position));
    Radial_Position_Frame->HorzOffsetEd->setValue(Data.HorzOffset);
    Radial_Position_Frame->VertOffsetEd->setValue(Data.VertOffset);
    AutoColorCb->setChecked(Data.AutoColor);
}

void TFrameLabelsFrm::Show_Font()
{
    // The button doubles as the preview: it is drawn in the chosen font and names its family.
    FontBtn->setFont(Caption_Font);
    FontBtn->setText(Caption_Font.family());
}

void TFrameLabelsFrm::FontBtnClick()
{
    if (Ask_Font(Caption_Font)) Show_Font();
}

void TFrameLabelsFrm::Paste_Lines(const QString& Text)
{
    if (Text.isEmpty()) return;
    QStringList lines = Text.split('\n');
    // A trailing line break ends the last line; it starts no empty one.
    if (lines.size() > 1 && lines.back().isEmpty()) lines.removeLast();
    // The grid reports row -1 when no cell is current; pasting then starts at the first row.
    int row = std::max(0, LabelGrid->currentRow());
    for (const QString& l : lines) {
        // The row count is tied to the frames, so pasting adds no rows. Three lines pasted at
        // index 3 of a 5-row grid fill rows 3 and 4, and the third line is dropped.
        if (row >= LabelGrid->rowCount()) break;
        QString line = l;
        // Text with Windows line ends still carries a '\r' after the split at '\n'.
        if (line.endsWith('\r')) line.chop(1);
        LabelGrid->item(row, 0)->setText(line);
        ++row;
    }
}

void TFrameLabelsFrm::Paste_Action_Execute() { Paste_Lines(QApplication::clipboard()->text()); }

void TFrameLabelsFrm::Read_Back()
{
    Data.FontName = Caption_Font.family().toStdString();
    // A font sized in pixels reports a point size of -1; the former size is kept then.
    Data.FontSize = Caption_Font.pointSize() > 0 ? Caption_Font.pointSize() : Data.FontSize;
    Data.FontColor = FontColorBtn->Color();
    TFontStyleSet style = 0;
    if (Caption_Font.bold()) style |= 1;
    if (Caption_Font.italic()) style |= 2;
    if (Caption_Font.underline()) style |= 4;
    if (Caption_Font.strikeOut()) style |= 8;
    Data.FontStyle = Font_Style_To_Flags(style);
    Data.Position = Radial_Position_Frame->Position();
    Data.HorzOffset = Radial_Position_Frame->HorzOffsetEd->value();
    Data.VertOffset = Radial_Position_Frame->VertOffsetEd->value();
    Data.AutoColor = AutoColorCb->isChecked();
    Data.Captions.clear();
    for (int i = 0; i < Frames; ++i) {
        const QTableWidgetItem* it = LabelGrid->item(i, 0);
        Data.Captions.push_back(it ? it->text().toStdString() : std::string());
    }
}

void TFrameLabelsFrm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The viewport has its real width once the dialog is being shown, so the column is fitted here
    // and not in the constructor.
    LabelGrid->setColumnWidth(0, std::max(40, LabelGrid->viewport()->width() - 4));
    // Makes the first frame current, so a paste right after opening starts there.
    if (Frames > 0) LabelGrid->setCurrentCell(0, 0);
}

bool Edit_Frame_Labels(TMorph_Labels& Labels, int Frames, QWidget* Owner)
{
    // Without an owner the dialog attaches to the active window, or to the main window if none is
    // active.
    TFrameLabelsFrm dlg(Owner ? Owner : (QApplication::activeWindow() ? QApplication::activeWindow() : Main_Window()));
    dlg.Fill(Labels, Frames);
    // Returning before Read_Back leaves Labels as it was.
    if (dlg.exec() != QDialog::Accepted) return false;
    dlg.Read_Back();
    Labels = dlg.Data;
    return true;
}
