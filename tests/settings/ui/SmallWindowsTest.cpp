// The icon module, the wizard header, the magnifier, the date dialog, the help panels and the
// error summary offscreen.

#include "tests/settings/Settings_Env.h"

#include "settings/Settings.h"
#include "settings/ui/Date_Dialog.h"
#include "settings/ui/Error_List_Form.h"
#include "settings/ui/Help_Panels.h"
#include "settings/ui/Icon_Module.h"
#include "settings/ui/Magnifier_Form.h"
#include "settings/ui/Wizard_Header.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDateTimeEdit>
#include <QLabel>
#include <QMenu>
#include <QMovie>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTextEdit>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

TEST(IconModule, TheHelpDiscIsDrawnAndTheQuotedImagesAreHeld)
{
    // Install_Settings_UI made the module.
    ASSERT_NE(IconModule, nullptr);
    for (int i : {1, 20, 24, 99, 125, 146, 312, 560, 615, 617, 618, 734, 735, 974, 975, 1017, 1241, 1257})
        EXPECT_TRUE(IconList().Has(i)) << i;
    // An unknown index is no failure: Has says false and Bitmap returns a null pixmap.
    EXPECT_FALSE(IconList().Has(5000));
    EXPECT_TRUE(IconList().Bitmap(5000).isNull());
    EXPECT_EQ(IconList().Width(), 16);
    EXPECT_EQ(IconModule->Plus_Minus_Icons.Width(), 10);
    EXPECT_EQ(IconModule->Ribbon_Icons.Height(), 7);
    EXPECT_EQ(IconModule->Icons_64x64.Width(), 64);

    // Converted to ARGB32 so that alpha can be read and an opaque pixel equals its qRgb value,
    // which has alpha 255.
    const QImage disc = IconList().Bitmap(TIconModule::Help_Disc).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(disc.size(), QSize(16, 16));
    EXPECT_EQ(qAlpha(disc.pixel(0, 0)), 0) << "fuchsia is see-through";
    EXPECT_EQ(disc.pixel(5, 1), qRgb(30, 112, 196));
    EXPECT_EQ(qAlpha(disc.pixel(7, 4)), 255);
    EXPECT_EQ(qAlpha(disc.pixel(5, 4)), 0) << "the question mark is cut out";
    EXPECT_EQ(qAlpha(disc.pixel(7, 13)), 0) << "and its dot";
    // The drawn bitmap has no alpha channel and keeps its fuchsia ground; transparency appears
    // only in the picture taken from the list.
    const QImage raw = Help_Disc_Bitmap();
    EXPECT_EQ(raw.format(), QImage::Format_RGB888);
    EXPECT_EQ(raw.pixel(0, 0), qRgb(255, 0, 255));
}

TEST(WizardHeader, ShowsThePagesCaptionCommentAndSymbol)
{
    TVnWizardHeader h;
    h.resize(400, 60);
    EXPECT_EQ(h.height(), 60);
    EXPECT_EQ(h.Shown_Caption(), "Caption");
    EXPECT_EQ(h.Shown_Comment(), "Some comment text");
    h.SetCaptions({"Connect", "Tables", "Finish"});
    h.SetComments({"Choose the server.", "Choose the tables.", "Done."});
    // Page numbers are held within the captions: with three pages, 5 gives index 2 and -1 gives
    // index 0.
    h.SetPageNo(5);
    EXPECT_EQ(h.Shown_Caption(), "Finish");
    h.SetPageNo(-1);
    EXPECT_EQ(h.Shown_Caption(), "Connect");
    EXPECT_EQ(h.PageNo(), 0);
    h.SetSymbol("Jolly");
    // Grabbing paints the header, and painting is what shortens the symbol, so the grab has to
    // come before the check.
    const QImage with_symbol = h.grab().toImage();
    EXPECT_EQ(h.Symbol(), "J") << "cut to its first character when painted";
    EXPECT_EQ(with_symbol.pixelColor(360, 10), h.palette().color(QPalette::Highlight)) << "the symbol box";

    QImage glyph(32, 32, QImage::Format_RGB32);
    glyph.fill(Qt::green);  // the bottom-left colour is see-through
    glyph.setPixelColor(16, 16, Qt::red);
    h.SetGlyph(glyph);
    h.BufferedDraw = true;
    const QImage with_glyph = h.grab().toImage();
    // The 32 pixel glyph starts at x 360 and is centred in the height of 60: (60 - 32) / 2 = 14.
    // Its red pixel at (16, 16) therefore lands at (376, 30).
    EXPECT_EQ(with_glyph.pixelColor(360 + 16, 14 + 16), QColor(Qt::red));
    EXPECT_EQ(with_glyph.pixelColor(360 + 1, 14 + 1), h.palette().color(QPalette::Base));
}

TEST(Magnifier, ShowsTheCentreOfTheAreaBeneathEnlarged)
{
    QWidget parent;
    parent.resize(800, 600);
    auto* source = new QLabel(&parent);
    QPixmap picture(800, 600);
    picture.fill(Qt::white);
    {
        // The inner block destroys the painter, which ends painting before the label takes the
        // pixmap.
        QPainter p(&picture);
        p.fillRect(QRect(240, 190, 20, 20), Qt::blue);  // the centre of the magnifier below
    }
    source->setPixmap(picture);
    source->setGeometry(0, 0, 800, 600);
    parent.show();
    TMagFrm* m = CreateMagFrm(&parent, source, nullptr);
    // The centre lies at (100 + 150, 50 + 150) = (250, 200), the middle of the blue square.
    m->setGeometry(100, 50, 300, 300);
    EXPECT_TRUE(m->Mag2Mnu->isChecked());
    m->Mag4Mnu->trigger();
    EXPECT_EQ(m->Magnification(), 4);
    EXPECT_TRUE(m->Mag4Mnu->isChecked());
    EXPECT_FALSE(m->Mag2Mnu->isChecked());
    // At four times, 300 pixels show 300 / 4 = 75 of the source. Half of that is 37.5, so the area
    // starts at 250 - 37.5 and 200 - 37.5, cut to 212 and 162.
    EXPECT_EQ(m->Source_Rect(), QRect(212, 162, 75, 75));
    const QImage shown = m->grab().toImage();
    EXPECT_EQ(shown.pixelColor(150, 150), QColor(Qt::blue)) << "the centre, four times larger";
    EXPECT_EQ(shown.pixelColor(20, 20), QColor(Qt::white));
    m->MagHalfMnu->trigger();
    // At half size the same 300 pixels cover 300 / 0.5 = 600 of the source.
    EXPECT_EQ(m->Source_Rect().size(), QSize(600, 600));
}

TEST(DateDialog, TheDateScaleRoundTrips)
{
    TdlgDate d;
    EXPECT_EQ(d.windowTitle(), "Select Date");
    EXPECT_TRUE(d.edtDate->calendarPopup());
    EXPECT_EQ(d.edtDate->minimumDate(), QDate(100, 1, 1)) << "the toolkit's earliest";
    EXPECT_EQ(d.edtDate->maximumDate().year(), 4637);
    // The whole part counts days from 30 December 1899 and the fraction is the share of a day:
    // 0.75 * 24 gives 18:00.
    d.SetDate(45000.75);
    EXPECT_EQ(d.edtDate->dateTime().date(), QDate(2023, 3, 15));
    EXPECT_EQ(d.edtDate->dateTime().time(), QTime(18, 0));
    EXPECT_DOUBLE_EQ(d.Date(), 45000.75);
    // -1.25 is day -1 plus a quarter day, so 6:00 on the 29th. Plain subtraction from day 0 would
    // give 18:00 on the 28th.
    EXPECT_EQ(Date_Time_Of(-1.25).date(), QDate(1899, 12, 29)) << "before day 0 the fraction is the time of day";
    EXPECT_EQ(Date_Time_Of(-1.25).time(), QTime(6, 0));
    EXPECT_DOUBLE_EQ(Date_Time_Value(Date_Time_Of(-1.25)), -1.25);
}

// Gives the help functions a tables folder of their own, with one resource of each sort in its
// resources subfolder: a picture, a page of HTML and a tree.
class Help_Panel : public Settings_Env {
protected:
    void SetUp() override
    {
        Settings_Env::SetUp();
        dna->Set_Tables_Folder(tmp.dir() + "tables");
        const std::string folder = tmp.dir() + "tables/resources/";
        std::filesystem::create_directories(folder);
        QImage png(50, 40, QImage::Format_RGB32);
        png.fill(Qt::cyan);
        png.save(QString::fromStdString(folder + "PICTURE.png"));
        Write_Bytes(folder + "PAGE.txt", "<p>Help <b>page</b></p>");
        // Each leading tab puts a line one level deeper, below the nearest line above it with one
        // tab less.
        Write_Bytes(folder + "TREE.txt", "Root\r\n\tChild\r\n\t\tGrandchild\r\nSecond root\r\n");
    }
};

TEST_F(Help_Panel, PicturesPagesAndTreesFromTheResources)
{
    QWidget off;
    // True therefore does not prove that a panel exists; callers that need the widget have to look
    // for it.
    EXPECT_TRUE(Add_Help_Image_Panel("PICTURE", &off, false)) << "help off: nothing, and true";
    EXPECT_EQ(off.findChild<QScrollArea*>("HelpImageScroll"), nullptr);

    QWidget picture;
    ASSERT_TRUE(Add_Help_Image_Panel("PICTURE", &picture, true));
    auto* scroll = picture.findChild<QScrollArea*>("HelpImageScroll");
    ASSERT_NE(scroll, nullptr);
    const int dpi = picture.logicalDpiX();
    // Pictures are sized for 96 dots per inch: 50 x 40 stays so at 96 and becomes 75 x 60 at 144.
    EXPECT_EQ(scroll->widget()->size(), QSize(50 * dpi / 96, 40 * dpi / 96));

    // With the setting on, help appears although the argument is false; the picture above needed
    // only the argument. Either one is enough.
    Write_Opt_Bool(nullptr, "SYS", "SHOW_HELP", true);
    QWidget page;
    ASSERT_TRUE(Add_Help_Image_Panel("PAGE", &page, false));
    auto* rich = page.findChild<QTextEdit*>();
    ASSERT_NE(rich, nullptr);
    EXPECT_TRUE(rich->isReadOnly());
    EXPECT_EQ(rich->toPlainText(), "Help page");
    ASSERT_TRUE(Add_Help_Image_Panel("PAGE", &page, false));
    EXPECT_EQ(page.findChildren<QTextEdit*>().size(), 1) << "the page's editor is used again";
    EXPECT_FALSE(Add_Help_Image_Panel("MISSING", &page, false));

    QWidget parent;
    // The names of the splitter and the panel are built from the parent's object name, so it is
    // set before the call.
    parent.setObjectName("Options");
    parent.resize(600, 300);
    auto* options = new QWidget(&parent);
    Add_Help_Side_Panel(options, "PAGE", 200);
    EXPECT_NE(parent.findChild<QSplitter*>("Options_Help_Splitter"), nullptr);
    auto* panel = parent.findChild<QWidget*>("Options_Help_Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(panel->findChild<QTextEdit*>(), nullptr);

    QTreeWidget tree;
    // This row tells the two outcomes apart: a failed load leaves it, a successful one replaces
    // it, giving two top rows and not three.
    tree.addTopLevelItem(new QTreeWidgetItem(QStringList{"kept"}));
    EXPECT_FALSE(Load_Resource_Tree("MISSING", &tree));
    EXPECT_EQ(tree.topLevelItem(0)->text(0), "kept");
    ASSERT_TRUE(Load_Resource_Tree("TREE", &tree));
    ASSERT_EQ(tree.topLevelItemCount(), 2);
    EXPECT_EQ(tree.topLevelItem(0)->child(0)->child(0)->text(0), "Grandchild");
    EXPECT_EQ(tree.topLevelItem(1)->text(0), "Second root");
}

TEST(ErrorList, TheSummaryAndItsCopy)
{
    TError_List_Form f;
    EXPECT_EQ(f.windowTitle(), "Error Summary");
    EXPECT_EQ(f.size(), QSize(661, 493));
    // Qt shows a doubled ampersand as a single one; a lone one would mark a shortcut key.
    EXPECT_EQ(f.Ok_Button->text(), "Ignore && Continue");
    EXPECT_TRUE(f.Ok_Button->isDefault());
    EXPECT_EQ(f.Cancel_Button->text(), "Abort Process");
    f.Set_Lines({"Error: one", "Error: two"});
    f.Copy_Button->click();
    // Lines are joined by a line feed, with none after the last.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Error: one\nError: two");
    // The form is not shown in this test, so the check rests on the result: copying must not
    // accept the dialog.
    EXPECT_FALSE(f.isHidden() && f.result() == QDialog::Accepted) << "the window stays";
}
