// The statistical summary window: its seventeen texts, the copy buttons and "Copy All" on the
// clipboard, and the window opened by Show_In_Form through the hook the ui library installs.

#include "datasheet/ui/Block_Stats_Form.h"

#include "datasheet/SuperGrid_Core.h"
#include "datasheet/SuperGrid_Edit.h"
#include "datasheet/UniStats.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

// Loads a known sample into the statistics window and follows the same seventeen values into the
// labelled text and onto the clipboard, then reloads the same window with an empty sample, so
// Initialize has to replace old texts and not only fill blank ones. The two tests after it reach
// the window through calls that block until it closes. They therefore queue a zero-delay timer
// first, which reads the open window and clicks OK from inside its event loop.
TEST(Block_Stats_Form, CopyAllGivesSeventeenLabelledLines)
{
    TUniStats s;
    for (double v : {1.0, 2.0, 3.0, 4.0}) s.Add(v);
    s.Process();
    TBlock_Stats_Form f;
    f.Initialize(s);
    EXPECT_EQ(f.windowTitle().toStdString(), "Statistical Summary");
    EXPECT_TRUE(f.Mean->isReadOnly());
    f.Button1Click();
    const std::string all = QApplication::clipboard()->text().toStdString();
    EXPECT_EQ(all, f.Copy_All_Text());
    std::vector<std::string> lines;
    // Only text that ends in CR LF becomes a line, so an unterminated last line would be missing
    // from the count of 17.
    for (std::size_t a = 0, b; (b = all.find("\r\n", a)) != std::string::npos; a = b + 2)
        lines.push_back(all.substr(a, b - a));
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_EQ(all.substr(all.size() - 2), "\r\n");
    EXPECT_EQ(lines[0], "Population\t4");
    EXPECT_EQ(lines[4], "Mean\t2.5");
    // 1 + 4 + 9 + 16 = 30.
    EXPECT_EQ(lines[10], "Sum of Squares\t30.0");
    EXPECT_EQ(lines[16], "Lowest Value > Zero\t1.0");
    ASSERT_EQ(f.Copy_Buttons.size(), 17u);
    // A single copy button puts the bare value on the clipboard, without the label that Copy All
    // adds.
    f.Copy_Buttons[5]->click();
    EXPECT_EQ(QApplication::clipboard()->text(), f.SD->text());

    // With no data the counts read 0, while values that cannot be computed read n/a.
    TUniStats empty;
    empty.Process();
    f.Initialize(empty);
    const std::string none = f.Copy_All_Text();
    EXPECT_NE(none.find("Population\t0\r\n"), std::string::npos);
    EXPECT_NE(none.find("Mean\tn/a\r\n"), std::string::npos);
    EXPECT_NE(none.find("Population > Zero\t0\r\n"), std::string::npos);
    EXPECT_NE(none.find("Lowest Value > Zero\tn/a\r\n"), std::string::npos);
}

TEST(Block_Stats_Form, ShowInFormOpensTheWindowModally)
{
    std::string shown;
    QTimer::singleShot(0, [&] {
        auto* f = qobject_cast<TBlock_Stats_Form*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        shown = f->Population->text().toStdString() + "/" + f->Max_Value->text().toStdString();
        f->OK_Button->click();
    });
    // The -1e27 entry is left out: three values go in, but the population is 2 and the maximum
    // 9.0.
    Show_Block_Stats_Values({7, 9, -1e27});
    EXPECT_EQ(shown, "2/9.0");
}

// The datasheet's block statistics: the numbers of the selected cells of enabled rows, shown in
// this window by the hook Install_Datasheet_UI sets.
TEST(Block_Stats_Form, SheetBlockStatsShowsTheSelectedNumbers)
{
    TSuperGrid g;
    g.Clear(3, 6);
    const int r0 = g.FixedRows();
    // The thousands separator is accepted, so the sum is 1000 + 3 = 1003. The text "abc" is
    // selected but not counted, and the 50 drops out because its row is disabled.
    g.Add(2, r0, "1,000");
    g.Add(3, r0, "abc");
    g.Add(2, r0 + 1, "3");
    g.Add(2, r0 + 2, "50");
    g.Set_Row(r0 + 2, false);
    g.Set_Selection({2, r0, 3, r0 + 2});
    std::string shown;
    QTimer::singleShot(0, [&] {
        auto* f = qobject_cast<TBlock_Stats_Form*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        shown = f->Population->text().toStdString() + "/" + f->Sum->text().toStdString();
        f->OK_Button->click();
    });
    g.Block_Stats();
    EXPECT_EQ(shown, "2/1,003.0");
}
