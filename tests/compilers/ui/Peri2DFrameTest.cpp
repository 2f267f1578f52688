// The map peripherals page made from the frame-class table, offscreen: the offered elements of a
// location map, the mixed-case keys, the placement boxes under the mouse and the keyboard (the
// spinners written only when a move ends), the enabling rules of the colour legend, the tab
// check images switching boxes, the title block and scale bar sketches at their percent
// positions, layout slots and the default layout, and the settings upgrade while it is missing.

#include "shell/ui/Compiler_Windows.h"
#include "compilers/common/ui/Peri2D_Frame.h"
#include "compilers/common/ui/Smart_Paint_Box.h"

#include "Frames/Frame_Registry.h"
#include "Frames/ui/Page_Master.h"
#include "core/Text_Files.h"
#include "platform/ui/Pack_Controls.h"
#include "platform/ui/Std_Controls.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"
#include "tests/Frames/ui/Options_Window.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

// Makes the peripherals page from the frame-class table and keeps it with its host. Tests reach
// into the page's elements, boxes and spinners directly and compare what Save leaves in the script
// list and the settings.
class Peri2D_Frame : public Options_Window_Env {
protected:
    // Frees the previous frame first, so a pointer from an earlier call must not be used after a
    // second one. Command and P1 decide which elements are offered, and P1 is also the first word
    // of the script lines.
    TPeri2D_Frame* Open(const std::string& ini, int Command = 1009, const std::string& P1 = "PERI2D")
    {
        frame.reset();
        Open_Project(ini);
        // Puts the program data folder inside the test's temporary directory before the frame is
        // made, so what is written there stays with the test.
        DNA->Vantrel_PrgData_Folder = tmp.dir() + "prg/";
        QDir().mkpath(QString::fromStdString(DNA->Vantrel_PrgData_Folder));
        Register_Compiler_Frames();
        const TFrame_Class* c = Frame_Class_Of(F_Peri2D);
        EXPECT_NE(c, nullptr);
        if (!c) return nullptr;
        EXPECT_EQ(c->Class_Name, "TPeri2D_Frame");
        if (!frame_host) frame_host = std::make_unique<QWidget>();
        frame.reset(c->Make(frame_host.get()));
        // A fixed size, since the tests below name exact pixels.
        frame_host->resize(1900, 1000);
        frame->resize(1900, 1000);
        frame->Initialize(frame_host.get(), F_Peri2D, Command, nullptr, P1, &lines);
        frame_host->show();
        return qobject_cast<TPeri2D_Frame*>(frame.get());
    }
    void TearDown() override
    {
        // Freed before the host, which as a Qt parent would otherwise delete the frame while this
        // pointer still holds it.
        frame.reset();
        frame_host.reset();
        Options_Window_Env::TearDown();
    }
    // The point lies 6 pixels inside the tab's left edge, on the check image, and goes straight to
    // the page's handler. The tab must be visible to have a rectangle.
    static void Click_Tab_Image(TPeri2D_Frame* f, TElTabSheet* Sheet)
    {
        const QRect r = Sheet->PageControl()->Tab_Bar()->tabRect(Sheet->TabIndex());
        f->PC1_OnMouseDown(r.left() + 6, r.center().y());
    }
    // Compares the whole line, section and value included.
    static bool Has_Line(const TScript_List& lines, const std::string& line)
    {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    std::unique_ptr<QWidget> frame_host;
    std::unique_ptr<TBase_Frame> frame;
};

TEST_F(Peri2D_Frame, LocationMapOffersSixElementsAndNoLegends)
{
    TPeri2D_Frame* f = Open("", 1009, "PERI2D_LOCMAP");
    ASSERT_NE(f, nullptr);
    using E = TPeri2D_Frame;
    for (int e = 0; e < E::Element_Count; ++e) {
        const bool want = e == E::eTitle || e == E::eBlock || e == E::eNorth || e == E::eScaleBar || e == E::eImage ||
                          e == E::ePerimeter;
        EXPECT_EQ(f->Elements[e].Include, want) << f->Elements[e].Key;
        EXPECT_EQ(f->Elements[e].Sheet->TabVisible(), want) << f->Elements[e].Key;
        // The perimeter is offered but has no box of its own, and an element that is not offered
        // has a null Box, so test before using it.
        EXPECT_EQ(f->Elements[e].Box != nullptr, want && e != E::ePerimeter) << f->Elements[e].Key;
    }
    EXPECT_FALSE(f->Legends_Sheet->TabVisible());
    lines.clear();
    f->Save();
    for (const std::string& l : lines) {
        EXPECT_EQ(l.rfind("PERI2D_LOCMAP ", 0), 0u) << l;
        EXPECT_EQ(l.find("KEY"), std::string::npos) << l;  // no legend key of any kind
    }
}

// Script lines are upper case; the settings file keeps the two mixed-case keys as spelled.
TEST_F(Peri2D_Frame, MixedCaseKeysAreStoredAsSuch)
{
    TPeri2D_Frame* f = Open("[PERI2D]\nTITLE=0\n");
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->Elements[TPeri2D_Frame::eHydroKey].Include);
    // The element itself is off, as the HYDROKEY 0 line below shows, yet its position is still
    // written.
    f->Elements[TPeri2D_Frame::eHydroKey].X->SetValue(12.5);
    lines.clear();
    f->Save();
    EXPECT_TRUE(Has_Line(lines, "PERI2D HYDROKEY_X 12.5")) << ::testing::PrintToString(lines);
    EXPECT_TRUE(Has_Line(lines, "PERI2D HYDROKEY 0"));
    // The section is read back as a list of names and compared by exact case; a lookup by key
    // might not notice a changed spelling.
    const std::vector<std::string> keys = Project->Ini()->ReadSection("PERI2D");
    for (const char* k : {"HydroKey_X", "HydroKey_Y", "HydroKey_W", "HydroKey_H", "PERIMETER_Y_Margin", "HYDROKEY_TITLE"})
        EXPECT_NE(std::find(keys.begin(), keys.end(), k), keys.end()) << k << " " << ::testing::PrintToString(keys);
}

TEST_F(Peri2D_Frame, BoxFollowsSpinnersAndWritesThemOnlyWhenAMoveEnds)
{
    TPeri2D_Frame* f = Open("[PERI2D]\nTITLE=1\nTITLE_X=0\nTITLE_Y=100\nTITLE_W=100\nTITLE_H=10\n");
    ASSERT_NE(f, nullptr);
    // The scaler maps 0 to 100 onto pixels 300 to 600 across and 501 to 199 down, so Y grows
    // upwards and one unit is about 3 pixels. The title at X 0, Y 100, 100 wide and 10 high
    // therefore sits at (300, 199) and measures 300 by 30.
    EXPECT_EQ(f->Scaler.Pixel_X(0), 300);
    EXPECT_EQ(f->Scaler.Pixel_X(100), 600);
    EXPECT_EQ(f->Scaler.Pixel_Y(0), 501);
    EXPECT_EQ(f->Scaler.Pixel_Y(100), 199);
    TPeri2D_Frame::TPeri_Element& t = f->Elements[TPeri2D_Frame::eTitle];
    TSmartPaintBox* box = t.Box;
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->geometry(), QRect(300, 199, 300, 30));

    // A drag: the spinners keep their values until the button is released.
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(50, 15));
    // The pointer goes from (50, 15) to (80, 25), a step of (30, 10), which takes the box from
    // (300, 199) to (330, 209).
    QTest::mouseMove(box, QPoint(80, 25));
    EXPECT_EQ(box->pos(), QPoint(330, 209));
    EXPECT_DOUBLE_EQ(t.X->Value(), 0);
    EXPECT_DOUBLE_EQ(t.Y->Value(), 100);
    // Mouse points are relative to the box. It has followed the pointer by (30, 10), so the same
    // spot on the screen is (50, 15) again, and releasing elsewhere would mean a further move.
    QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(50, 15));
    // The tolerance covers a spinner value rounded to one decimal, which is off by at most 0.05.
    EXPECT_NEAR(t.X->Value(), f->Scaler.Global_X(330), 0.051);
    EXPECT_NEAR(t.Y->Value(), f->Scaler.Global_Y(209), 0.051);

    // Shift+Right: 10 pixels, only X and Y written.
    t.W->SetValue(77);
    t.H->SetValue(11);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(box->pos(), QPoint(340, 209));
    EXPECT_NEAR(t.X->Value(), f->Scaler.Global_X(340), 0.051);
    EXPECT_DOUBLE_EQ(t.W->Value(), 77);
    EXPECT_DOUBLE_EQ(t.H->Value(), 11);
    // Without Shift an arrow key moves one pixel, here from 209 to 208.
    QTest::keyClick(box, Qt::Key_Up);
    EXPECT_EQ(box->pos(), QPoint(340, 208));

    // Edges: the right edge resizes the width; the left and top edges resize nothing.
    struct Case {
        // Press and Move are relative to the box, and Size is what the box should measure before
        // the button is released.
        QPoint Press, Move;
        QSize Size;
    };
    const QSize start = box->size();
    // Pressing 2 pixels inside the right edge and moving 20 to the right adds 20 to the width, and
    // the 10 pixels down are ignored. The same grip at the left or top edge neither resizes nor
    // moves the box.
    for (const Case& c : {Case{QPoint(start.width() - 2, 15), QPoint(start.width() + 18, 25), start + QSize(20, 0)},
                          Case{QPoint(2, 15), QPoint(-18, 25), start}, Case{QPoint(100, 2), QPoint(110, -18), start}}) {
        // The first case leaves the box 20 pixels wider, so the size is put back before each
        // press.
        box->resize(start);
        const QPoint before = box->pos();
        QTest::mousePress(box, Qt::LeftButton, {}, c.Press);
        QTest::mouseMove(box, c.Move);
        EXPECT_EQ(box->size(), c.Size) << c.Press.x() << "," << c.Press.y();
        EXPECT_EQ(box->pos(), before);
        QTest::mouseRelease(box, Qt::LeftButton, {}, c.Move);
    }
}

TEST_F(Peri2D_Frame, WidthBasedOnHeightKeepsItsRatio)
{
    TPeri2D_Frame* f = Open("[PERI2D]\nBLOCK=1\nBLOCK_X=0\nBLOCK_Y=100\nBLOCK_W=200\nBLOCK_H=20\n");
    ASSERT_NE(f, nullptr);
    TPeri2D_Frame::TPeri_Element& b = f->Elements[TPeri2D_Frame::eBlock];
    // For this element W is a percentage of the height, not map units: H 20 gives 60 pixels, and
    // 200 % of that is 120.
    EXPECT_EQ(b.Box->height(), 60);
    EXPECT_EQ(b.Box->width(), 120);
    b.H->SetValue(10);
    // The box is told by hand which spinner changed. Height 10 gives 30 pixels, and the width
    // follows to 60 with W untouched.
    b.Box->Spinner_Changed(b.H);
    EXPECT_EQ(b.Box->height(), 30);
    EXPECT_EQ(b.Box->width(), 60);
    QTest::mousePress(b.Box, Qt::LeftButton, {}, QPoint(20, 10));
    QTest::mouseRelease(b.Box, Qt::LeftButton, {}, QPoint(20, 10));
    // A click without a move also writes the spinners. W has to come back as the ratio 60 / 30, or
    // 200 %, and not as the box's width in map units.
    EXPECT_DOUBLE_EQ(b.W->Value(), 200);
}

TEST_F(Peri2D_Frame, TabCheckImageSwitchesTheBox)
{
    TPeri2D_Frame* f = Open("[PERI2D]\nTITLE=0\nPERIMETER=1\n");
    ASSERT_NE(f, nullptr);
    TPeri2D_Frame::TPeri_Element& t = f->Elements[TPeri2D_Frame::eTitle];
    f->PC1_OnChange();
    EXPECT_TRUE(t.Box->isHidden());
    // The pixel area of the map from 0 to 100 both ways. The perimeter encloses it even while the
    // title's box is hidden.
    const QRect square(300, 200, 300, 300);
    EXPECT_TRUE(f->Perimeter->geometry().contains(square));
    Click_Tab_Image(f, t.Sheet);
    EXPECT_TRUE(t.Plot);
    EXPECT_FALSE(t.Box->isHidden());
    // A shown box outside the square widens the perimeter.
    t.Box->move(10, 10);
    // Moving the widget directly skips the drag handling, so the perimeter is redrawn by hand to
    // take in the new position.
    f->Draw_Perimeter();
    EXPECT_LE(f->Perimeter->geometry().left(), 10);
    lines.clear();
    f->Save();
    EXPECT_TRUE(Has_Line(lines, "PERI2D TITLE 1"));
}

TEST_F(Peri2D_Frame, ManualIntervalsOffDisablesTheFourValues)
{
    // Opened with command 865, for which the colour legend is offered, as the assertion below
    // makes sure.
    TPeri2D_Frame* f = Open("[PERI2D]\nCOLORKEY_MANUAL_LABS=0\nCOLORKEY_MANUAL_LABS_MIN=5\n", 865);
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->Elements[TPeri2D_Frame::eColorKey].Include);
    EXPECT_EQ(f->Elements[TPeri2D_Frame::eColorKey].Sheet->Caption(), "Color Legend");
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(f->ColorKey_Manual[i]->isEnabled()) << i;
        EXPECT_FALSE(f->ColorKey_Manual_Labels[i]->isEnabled()) << i;
    }
    EXPECT_TRUE(f->ColorKey_Decimate->isEnabled());
    lines.clear();
    f->Save();
    // The minimum of 5 is in the settings, but a disabled value gets no script line.
    EXPECT_TRUE(std::none_of(lines.begin(), lines.end(),
                             [](const std::string& l) { return l.find("COLORKEY_MANUAL_LABS_MIN") != std::string::npos; }));
    // Ticking the box is enough to switch the rules over, with no handler called by hand: the four
    // values become usable and decimation is disabled, the reverse of the state at opening.
    f->ColorKey_Manual_Labs->setChecked(true);
    EXPECT_TRUE(f->ColorKey_Manual[0]->isEnabled());
    EXPECT_FALSE(f->ColorKey_Decimate->isEnabled());
}

TEST_F(Peri2D_Frame, SketchesAtTheirPercentPositions)
{
    TPeri2D_Frame* f = Open("[PERI2D]\nBLOCK=1\nBLOCK_PLOT_LOGO=1\nBLOCK_LOGO_WIDTH=25\nBLOCK_TITLE_HEIGHT=20\n"
                            "BLOCK_PLOT_COMMENTS=1\nBLOCK_COMMENT_HEIGHT=30\nSCALEBAR=1\n");
    ASSERT_NE(f, nullptr);
    TSmartPaintBox* block = f->Elements[TPeri2D_Frame::eBlock].Box;
    // At 200 by 200 one percent is 2 pixels, so a logo width of 25 ends at x 50, a title height of
    // 20 takes 40 pixels and a comment height of 30 takes 60.
    block->resize(200, 200);
    block->Render();
    const QImage img = block->Picture();
    ASSERT_EQ(img.size(), QSize(200, 200));
    const QColor black(Qt::black);
    EXPECT_EQ(img.pixelColor(50, 40), black);    // logo cell's edge at 25 %
    EXPECT_EQ(img.pixelColor(120, 100), black);  // project band's top: 200 - 60 - 40
    EXPECT_EQ(img.pixelColor(120, 140), black);  // comments band's top: 200 - 60
    // Halfway between the two band edges at 100 and 140, to show that they are lines and not a
    // filled area.
    EXPECT_NE(img.pixelColor(120, 120), black);
    EXPECT_TRUE(std::any_of(log.Lines.begin(), log.Lines.end(), [](const std::string& l) { return l == " - Plot Title Block"; }))
        << ::testing::PrintToString(log.Lines);

    TSmartPaintBox* bar = f->Elements[TPeri2D_Frame::eScaleBar].Box;
    // The pairs in the notes below are percentages. On 200 by 40 pixels, (2, 0)-(10, 25) covers x
    // 4 to 20 and y 0 to 10, and (42, 25)-(82, 50) covers x 84 to 164 and y 10 to 20.
    bar->resize(200, 40);
    bar->Render();
    const QImage s = bar->Picture();
    EXPECT_EQ(s.pixelColor(12, 5), black);   // (2, 0)-(10, 25): filled
    EXPECT_NE(s.pixelColor(12, 15), black);  // below it: open
    EXPECT_EQ(s.pixelColor(28, 15), black);  // (10, 25)-(18, 50)
    EXPECT_EQ(s.pixelColor(120, 15), black); // (42, 25)-(82, 50)
    EXPECT_NE(s.pixelColor(120, 5), black);
}

TEST_F(Peri2D_Frame, LayoutSlotRestoresEveryKeyAndAddsNoScriptLines)
{
    TPeri2D_Frame* f = Open("[PERI2D]\nTITLE=1\nTITLE_PRIMARY=Gold Mine\nTITLE_X=5\nBLOCK_COMPANY_2=Acme\n"
                            "NORTH_IMAGE=4\nPERIMETER_THICKNESS=3\n[OTHER]\nKEEP=1\n");
    ASSERT_NE(f, nullptr);
    // A line already in the list has to survive: Save_Layout writes to its slot file and leaves
    // the caller's script as it was.
    lines = {"OTHER KEEP 1"};
    f->Save_Layout(3);
    EXPECT_EQ(lines, (TScript_List{"OTHER KEEP 1"}));
    std::ifstream in(f->Layout_File(3), std::ios::binary);
    ASSERT_TRUE(in) << f->Layout_File(3);
    std::stringstream text;
    text << in.rdbuf();
    const std::string body = text.str();
    // The slot holds script lines of the page's own section; the OTHER section of the settings
    // stays out, and the file starts without a byte order mark.
    EXPECT_NE(body.find("PERI2D TITLE_PRIMARY Gold Mine"), std::string::npos) << body;
    EXPECT_EQ(body.find("OTHER"), std::string::npos);
    EXPECT_NE(body.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_TRUE(QString::fromUtf8(body.data(), qsizetype(body.size())).isValidUtf16());

    // Change everything, then load the slot back.
    f->Title_Primary->setText("Other");
    f->Elements[TPeri2D_Frame::eTitle].X->SetValue(40);
    f->Block_Company[1]->setText("");
    f->North_Arrows[0]->setChecked(true);
    Write_Opt_Bool(nullptr, "PERI2D", "TITLE", false);
    f->Save();
    lines.clear();
    f->Load_Layout(3);
    EXPECT_EQ(f->Title_Primary->text().toStdString(), "Gold Mine");
    EXPECT_DOUBLE_EQ(f->Elements[TPeri2D_Frame::eTitle].X->Value(), 5);
    // The keys count companies from 1 and the array from 0, so BLOCK_COMPANY_2 is entry 1. The
    // north image number is used as the index directly.
    EXPECT_EQ(f->Block_Company[1]->text().toStdString(), "Acme");
    EXPECT_TRUE(f->North_Arrows[4]->isChecked());
    EXPECT_TRUE(f->Elements[TPeri2D_Frame::eTitle].Plot);
    EXPECT_TRUE(lines.empty()) << ::testing::PrintToString(lines);

    messages->Messages.clear();
    // Slot 4 was never saved, and loading it gives this one message.
    f->Load_Layout(4);
    EXPECT_EQ(messages->Messages, (std::vector<std::string>{"Settings file #4 has not been saved."}));
}

TEST_F(Peri2D_Frame, DefaultLayoutComesFromTheShippedDefaults)
{
    // Both start values differ from the defaults expected below, so a load that did nothing would
    // fail.
    TPeri2D_Frame* f = Open("[PERI2D]\nNORTH_X=5\nTITLE_Y=3\n");
    ASSERT_NE(f, nullptr);
    // Set after Open and before the load, which takes the defaults from the tables folder of the
    // source tree.
    DNA->Vantrel_Tables_Folder = std::string(VN_TEST_DATA_DIR) + "/../../tables/";
    f->Load_Default_Layout();
    EXPECT_DOUBLE_EQ(f->Elements[TPeri2D_Frame::eNorth].X->Value(), 90.3);
    EXPECT_DOUBLE_EQ(f->Elements[TPeri2D_Frame::eTitle].Y->Value(), 111);
    // The load reaches the settings as well as the spinners, and the north arrow's box is moved to
    // match.
    EXPECT_DOUBLE_EQ(Read_Opt_Float("PERI2D", "BLOCK_W", 0), 125.6);
    EXPECT_EQ(f->Elements[TPeri2D_Frame::eNorth].Box->x(), f->Scaler.Pixel_X(90.3));
}

TEST_F(Peri2D_Frame, MissingSettingsUpgradeIsReportedAndKeepsTheKeys)
{
    TPeri2D_Frame* f = Open("[PERI2D]\nNORTH_ARROW=1\nTITLE_WIDTH=50\n");
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(std::any_of(log.Lines.begin(), log.Lines.end(), [](const std::string& l) {
        return l == "Error: The peripherals settings upgrade is not built yet.";
    })) << ::testing::PrintToString(log.Lines);
    // The older keys stay in the settings with their values, so nothing is lost while the upgrade
    // just reports itself.
    EXPECT_EQ(Read_Opt_String("PERI2D", "NORTH_ARROW", ""), "1");
    EXPECT_EQ(Read_Opt_String("PERI2D", "TITLE_WIDTH", ""), "50");

    // Cleared because the first Open logged the message. The second Open frees the first frame, so
    // f is not used after it.
    log.Lines.clear();
    Open("[PERI2D]\nNORTH=1\n");
    EXPECT_TRUE(std::none_of(log.Lines.begin(), log.Lines.end(), [](const std::string& l) {
        return l.find("upgrade") != std::string::npos;
    }));
}

// Each frame owns its scaler: a second frame made and freed leaves the first one's boxes working.
TEST_F(Peri2D_Frame, SecondFrameLeavesTheFirstOnesScaler)
{
    TPeri2D_Frame* f = Open("[PERI2D]\nTITLE=1\nTITLE_X=0\nTITLE_Y=100\nTITLE_W=100\nTITLE_H=10\n");
    ASSERT_NE(f, nullptr);
    {
        std::unique_ptr<TBase_Frame> other(Frame_Class_Of(F_Peri2D)->Make(frame_host.get()));
        TScript_List other_lines;
        other->Initialize(frame_host.get(), F_Peri2D, 1009, nullptr, "PERI2D", &other_lines);
        auto* g = qobject_cast<TPeri2D_Frame*>(other.get());
        ASSERT_NE(g, nullptr);
        // Changed in the second frame just before the end of the block frees it, so a shared
        // scaler would show up in the check that follows.
        g->Scaler.Map_Width = 10;  // another frame's scaler is its own
    }
    TPeri2D_Frame::TPeri_Element& t = f->Elements[TPeri2D_Frame::eTitle];
    t.X->SetValue(100);
    t.Box->Spinner_Changed(t.X);
    // X 100 on the first frame's own scale is 300 + 100 * 3, the right edge of the map area.
    EXPECT_EQ(t.Box->x(), 600);
}
