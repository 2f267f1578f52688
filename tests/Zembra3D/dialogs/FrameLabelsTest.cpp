// The frame captions dialog of the morph animations: one caption row per frame over a copy of
// the record, pasted lines from the current row down, the nine positions, the font through the
// chooser; only OK writes back, and then one caption per frame.

#include "Zembra3D/ui/Frame_Labels_Dialog.h"
#include "platform/DialogScript.h"
#include "tests/common/When_Shown.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace {

TMorph_Labels Record(std::vector<std::string> captions, int position = lpUpLeft)
{
    TMorph_Labels l;
    l.Captions = std::move(captions);
    l.Position = static_cast<TlPosition>(position);
    l.FontName = "DejaVu Sans";
    l.FontSize = 12;
    l.FontColor = 0x0000FF;
    l.FontStyle = 1;  // bold
    l.HorzOffset = 0.1;
    return l;
}

std::vector<std::string> Rows(const TFrameLabelsFrm& d)
{
    std::vector<std::string> rows;
    for (int i = 0; i < d.LabelGrid->rowCount(); ++i) rows.push_back(d.LabelGrid->item(i, 0)->text().toStdString());
    return rows;
}

}  // namespace

TEST(Frame_Labels, OkStoresOneCaptionPerFrameAndCancelNothing)
{
    struct Case {
        std::vector<std::string> captions;
        int frames;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        // Rows past the list stay empty and are stored empty.
        {{"one", "two", "three"}, 5, {"one", "two", "three", "", ""}},
        // Captions past the last frame are not shown and go.
        {{"a", "b", "c", "d"}, 2, {"a", "b"}},
        {{}, 1, {""}},
    };
    for (const Case& c : cases) {
        for (const bool ok : {false, true}) {
            TMorph_Labels labels = Record(c.captions);
            When_Shown<TFrameLabelsFrm>([&c, ok](TFrameLabelsFrm* d) {
                EXPECT_EQ(d->windowTitle(), "Label Options");
                EXPECT_EQ(Rows(*d), c.rows);
                EXPECT_EQ(d->LabelGrid->verticalHeaderItem(0)->text(), "1");
                EXPECT_TRUE(d->Radial_Position_Frame->Buttons[lpUpLeft]->isChecked());
                d->LabelGrid->item(0, 0)->setText("edited");
                d->Radial_Position_Frame->Buttons[lpMidCenter]->setChecked(true);
                d->Radial_Position_Frame->VertOffsetEd->setValue(-0.2);
                d->AutoColorCb->setChecked(true);
                (ok ? d->OKBtn : d->CancelBtn)->click();
            });
            EXPECT_EQ(Edit_Frame_Labels(labels, c.frames), ok);
            if (!ok) {
                EXPECT_EQ(labels.Captions, c.captions);
                EXPECT_EQ(labels.Position, lpUpLeft);
                EXPECT_FALSE(labels.AutoColor);
                continue;
            }
            std::vector<std::string> stored = c.rows;
            stored[0] = "edited";
            EXPECT_EQ(labels.Captions, stored);
            EXPECT_EQ(labels.Position, lpMidCenter);
            EXPECT_DOUBLE_EQ(labels.VertOffset, -0.2);
            EXPECT_DOUBLE_EQ(labels.HorzOffset, 0.1);
            EXPECT_TRUE(labels.AutoColor);
            // The font read back as it came in.
            EXPECT_EQ(labels.FontName, "DejaVu Sans");
            EXPECT_EQ(labels.FontSize, 12);
            EXPECT_EQ(labels.FontStyle, 1);
            EXPECT_EQ(labels.FontColor, 0x0000FFu);
        }
    }
}

TEST(Frame_Labels, PastedLinesFillFromTheCurrentRowUntilTheRowsRunOut)
{
    TFrameLabelsFrm d(nullptr);
    d.Fill(Record({"keep 1", "keep 2"}), 5);
    d.LabelGrid->setCurrentCell(2, 0);
    QString lines;
    for (int k = 1; k <= 10; ++k) lines += QString("line %1\r\n").arg(k);
    QApplication::clipboard()->setText(lines);
    d.Paste_Action_->trigger();
    EXPECT_EQ(Rows(d), (std::vector<std::string>{"keep 1", "keep 2", "line 1", "line 2", "line 3"}));
    // Without a current row the lines start at the first.
    d.LabelGrid->setCurrentCell(-1, -1);
    d.Paste_Lines("top\n");
    EXPECT_EQ(Rows(d)[0], "top");
    EXPECT_EQ(Rows(d)[1], "keep 2");
    EXPECT_EQ(d.Paste_Action_->shortcut(), QKeySequence("Ctrl+V"));
}

TEST(Frame_Labels, PositionsOutsideTheNineAreLowerRightAndTheFontComesFromTheChooser)
{
    struct Case {
        int stored;
        TlPosition shown;
    };
    for (const Case c : {Case{9, lpLowRight}, Case{-1, lpLowRight}, Case{lpLowcenter, lpLowcenter}, Case{0, lpUpLeft}}) {
        TFrameLabelsFrm d(nullptr);
        d.Fill(Record({"x"}, c.stored), 1);
        EXPECT_TRUE(d.Radial_Position_Frame->Buttons[c.shown]->isChecked()) << c.stored;
        d.Read_Back();
        EXPECT_EQ(d.Data.Position, c.shown) << c.stored;
    }
    TFrameLabelsFrm d(nullptr);
    d.Fill(Record({"x"}), 1);
    QFont chosen("DejaVu Serif");
    chosen.setPointSize(20);
    chosen.setItalic(true);
    chosen.setUnderline(true);
    TScriptedDialogs dialogs;
    TDialogAnswer cancel;
    cancel.ModalResult = mrCancel;
    TDialogAnswer answer;
    answer.ModalResult = mrOk;
    answer.Value = chosen.toString().toStdString();
    dialogs.Expect(TDialogKind::dkFont, "Font", cancel).Expect(TDialogKind::dkFont, "Font", answer);
    d.FontBtn->click();
    EXPECT_EQ(d.FontBtn->text(), "DejaVu Sans");
    d.FontBtn->click();
    dialogs.Verify();
    EXPECT_EQ(d.FontBtn->text(), "DejaVu Serif");
    d.Read_Back();
    EXPECT_EQ(d.Data.FontName, "DejaVu Serif");
    EXPECT_EQ(d.Data.FontSize, 20);
    // Italic 4 and underline 8; the bold of before is gone.
    EXPECT_EQ(d.Data.FontStyle, 4 | 8);
}
