/*
 * Checks the picker windows, the buttons that open them and the pictures they draw on. A Select_
 * call sits in a modal window until that window closes, so a test queues its action first through
 * When_Shown; a timer then finds the window from inside the modal event loop, checks it and clicks
 * it shut. After that the call returns, and the test looks at the answer and at the value passed
 * by reference, which a cancel must leave alone. The button tests work on the widgets directly and
 * follow their caption, width and change reports. Vantrel_Datums is shared by the whole process,
 * so tests that empty it put it back.
 */
#include "coords/DatumInfo.h"
#include "coords/PickerArt.h"
#include "coords/ui/PickerButtons.h"
#include "coords/ui/PickerForms.h"
#include "coords/ui/ProjInitFilesForm.h"
#include "coords/ZoneTables.h"
#include "core/Conversions.h"
#include "tests/coords/CoordsTestEnv.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// Runs the action on the next modal window of type T once it is shown; a window that does not
// appear within a few seconds fails the test.
template <typename T>
struct TShown_Wait {
    // Runs inside the modal loop, and usually ends by closing the window so that the waiting
    // Select_ call can return.
    std::function<void(T*)> action;
    int tries = 0;
};

// Each timer holds the wait; the wait holds no timer, so it is freed with the last one.
template <typename T>
void Poll_Shown(const std::shared_ptr<TShown_Wait<T>>& wait)
{
    // The active modal widget may be null or of another type; the cast gives null in both cases
    // and the poll goes on.
    if (T* w = qobject_cast<T*>(QApplication::activeModalWidget()); w && w->isVisible()) {
        // No new timer is started after this, so the action runs once per wait.
        wait->action(w);
        return;
    }
    // With 10 ms between polls, 500 tries make about five seconds; the 501st look gives up.
    if (++wait->tries > 500) {
        ADD_FAILURE() << "no modal window appeared";
        return;
    }
    // The lambda copies the shared pointer, which keeps the wait alive until the timer has fired.
    QTimer::singleShot(10, [wait] { Poll_Shown(wait); });
}

// Call this before the code that opens the window. The zero timer does not fire here; it needs a
// running event loop, which the modal window provides.
template <typename T>
void When_Shown(std::function<void(T*)> action)
{
    auto wait = std::make_shared<TShown_Wait<T>>();
    wait->action = std::move(action);
    QTimer::singleShot(0, [wait] { Poll_Shown(wait); });
}

} // namespace

// The sign of the zone carries the hemisphere: -13 is zone 13 in the south. Its limits are six
// degrees apart, from -180 + 12 * 6 = -108 to -102.
TEST(UtmZonePicker, PresetClicksAndMagnification)
{
    int zone = -13;
    When_Shown<TGetUtmZoneForm>([](TGetUtmZoneForm* f) {
        EXPECT_EQ(f->Zone_Label->text(), "Zone 13 (-108 to -102)");
        EXPECT_EQ(f->Hemisphere_Label->text(), "Southern Hemisphere");
        EXPECT_EQ(f->windowTitle(), "Click on a UTM zone within the map below ...");
        EXPECT_EQ(f->Magnification->currentText(), "100%");
        f->Ok_Button->click();
    });
    ASSERT_TRUE(Select_UTM_Zone(zone));
    EXPECT_EQ(zone, -13);

    // Left of the first zone: the zone stays, the window still closes with OK.
    zone = 13;
    // x = 5 lies left of the strip of zone 1. The click handler is called directly, and it closes
    // the window without the OK button.
    When_Shown<TGetUtmZoneForm>([](TGetUtmZoneForm* f) { f->Map_Mouse_Down(5, 100); });
    ASSERT_TRUE(Select_UTM_Zone(zone));
    EXPECT_EQ(zone, 13);

    When_Shown<TGetUtmZoneForm>([](TGetUtmZoneForm* f) {
        // The picture doubles from 1782 x 912 to 3564 x 1824, and clicks then arrive in enlarged
        // pixels.
        f->Magnification->setCurrentText("200%");
        EXPECT_EQ(f->zoom, 200);
        EXPECT_EQ(f->Image->size(), QSize(3564, 1824));
        // At 200% the point (700, 100) is (350, 50) on the plain map. Zones are 29 pixels wide
        // from about x = 17, so (350 - 17) / 29 gives 11 whole zones and the click falls in zone
        // 12, north.
        f->Map_Mouse_Down(700, 100);
    });
    ASSERT_TRUE(Select_UTM_Zone(zone));
    EXPECT_EQ(zone, 12);

    // x = 868 lies past 29 whole zones, so this is zone 30, and y = 600 is in the southern half,
    // hence -30. The sum holds at 100% only: the 200% chosen in the last window is not carried
    // over.
    When_Shown<TGetUtmZoneForm>([](TGetUtmZoneForm* f) { f->Map_Mouse_Down(17 + 29 * 29 + 10, 600); });
    ASSERT_TRUE(Select_UTM_Zone(zone));
    EXPECT_EQ(zone, -30);

    When_Shown<TGetUtmZoneForm>([](TGetUtmZoneForm* f) { f->Cancel_Button->click(); });
    EXPECT_FALSE(Select_UTM_Zone(zone));
    EXPECT_EQ(zone, -30);
}

TEST(UtmZonePicker, HighlightInvertsOneZoneAndRestoresTheLast)
{
    // The zone is set before show, so the highlight is already there when the window is first
    // looked at.
    TGetUtmZoneForm form;
    form.zone = 1;
    form.show();
    const QImage& original = UTM_Zones_Map();
    const QPoint in_zone1(17 + 15, 200), in_zone2(17 + 29 + 15, 200);
    // The XOR flips red, green and blue and leaves alpha alone. The comparison also shows that the
    // shared map stays as it was and the form inverts a copy.
    EXPECT_EQ(form.Map_Image().pixel(in_zone1), original.pixel(in_zone1) ^ 0x00FFFFFFu);
    EXPECT_EQ(form.Map_Image().pixel(in_zone2), original.pixel(in_zone2));
    form.zone = 2;
    // Moving the highlight has to undo the old zone first, or zone 1 would stay inverted beside
    // zone 2.
    form.Highlight_Zone();
    EXPECT_EQ(form.Map_Image().pixel(in_zone1), original.pixel(in_zone1));
    EXPECT_EQ(form.Map_Image().pixel(in_zone2), original.pixel(in_zone2) ^ 0x00FFFFFFu);
    // A QRect made from two points includes both corners, so this one is 30 pixels wide. Its left
    // edge is one zone width past that of zone 1: 18 + 29 = 47.
    EXPECT_EQ(form.Source_Rect, QRect(QPoint(47, 18), QPoint(76, 455)));
    form.close();
}

TEST(SpcZonePicker, ListsTheZonesInTableOrder)
{
    // 9999 is no listed zone, so the window falls back to the first row.
    int zone = 9999;
    When_Shown<TSPC_Zone_Form>([](TSPC_Zone_Form* f) {
        ASSERT_EQ(f->Zone_List->count(), 126);
        EXPECT_EQ(f->Zone_List->currentRow(), 0);
        EXPECT_EQ(f->Zone_List->currentItem()->text(), "Alabama East (101)");
        EXPECT_EQ(f->Zone_List->item(24)->text(), "Colorado Central (502)");
        // The signal is emitted by hand in place of a mouse click; a single click on a row picks
        // it and closes the window.
        emit f->Zone_List->itemClicked(f->Zone_List->item(24));
    });
    ASSERT_TRUE(Select_SPC_Zone(zone));
    EXPECT_EQ(zone, 502);

    When_Shown<TSPC_Zone_Form>([](TSPC_Zone_Form* f) {
        EXPECT_EQ(f->Zone_List->currentItem()->text(), "Colorado Central (502)");
        f->Cancel_Button->click();
    });
    EXPECT_FALSE(Select_SPC_Zone(zone));
    EXPECT_EQ(zone, 502);
}

TEST(MeridianPicker, ButtonsPresetAndPick)
{
    {
        TGetMeridianForm form;
        int land_grid = 0;
        for (const auto& e : form.z) {
            ASSERT_NE(e.Button, nullptr);
            EXPECT_NE(Find_Principal_Meridian(e.Number), nullptr);
            // The number is padded to two digits, so meridian 6 belongs to the button Zone_06.
            EXPECT_EQ(e.Button->objectName(), QString("Zone_%1").arg(e.Number, 2, 10, QChar('0')));
            EXPECT_EQ(e.Button->toolTip().toStdString(), Principal_Meridian_Caption(e.Number, true));
            land_grid += e.Button->property("HasLandGrid").toBool();
        }
        EXPECT_EQ(land_grid, 20);
        form.show();
        form.resize(1400, 900);
        // Lets the pending resize be handled, since the button positions depend on the new map
        // size.
        QApplication::processEvents();
        const auto& e = form.z[5];  // meridian 6
        // Positions are designed on a surface of 1382 x 860 and scaled to the current map.
        // Multiplying before dividing matters in whole numbers, as the quotient alone would round
        // down.
        EXPECT_EQ(e.Button->pos(), QPoint(e.Designed.x() * form.Map()->width() / 1382, e.Designed.y() * form.Map()->height() / 860));
        form.close();
    }

    // Meridian 35 has no button, so the title stays bare and no button is checked.
    int meridian = 35;
    When_Shown<TGetMeridianForm>([](TGetMeridianForm* f) {
        EXPECT_EQ(f->windowTitle(), "Select Principal Meridian ...");
        for (const auto& e : f->z)
            EXPECT_FALSE(e.Button->isChecked());
        f->Cancel_Button->click();
    });
    EXPECT_FALSE(Select_Meridian(meridian));
    EXPECT_EQ(meridian, 35);

    meridian = 6;
    When_Shown<TGetMeridianForm>([](TGetMeridianForm* f) {
        EXPECT_EQ(f->windowTitle().toStdString(), "Select Principal Meridian ...   " + Principal_Meridian_Caption(6, true));
        f->z[33].Button->click();  // meridian 34
    });
    ASSERT_TRUE(Select_Meridian(meridian));
    EXPECT_EQ(meridian, 34);
}

TEST(DatumPicker, SortedNamesFiguresAndPresets)
{
    // Here the index is the datum's own number, not its row: the list is sorted by name, yet
    // Clarke 1866 must come back as 4.
    int index = 22;
    When_Shown<TDatum_Tester>([](TDatum_Tester* f) {
        ASSERT_EQ(f->Datum_List->count(), 58);
        for (int i = 1; i < f->Datum_List->count(); ++i)
            EXPECT_LE(f->Datum_List->item(i - 1)->text(), f->Datum_List->item(i)->text());
        ASSERT_EQ(f->Datum_List->selectedItems().size(), 1);
        EXPECT_EQ(f->Datum_List->selectedItems()[0]->text(), "WGS 84");
        EXPECT_EQ(f->Name_Label->text(), "[22]  WGS 84");
        EXPECT_EQ(f->Equatorial_Radius_Label->text().toStdString(), "Equatorial Radius: " + Float_To_Text(6378137, 10));
        EXPECT_EQ(f->Inverse_Flattening_Label->text().toStdString(),
                  "Inverse Flattening: " + Float_To_Text(298.257223563, 10));
        EXPECT_EQ(f->Usage_Label->toolTip(), f->Usage_Label->text());
        // Hidden because Select_Datum sets no click handler; the form at the end of this test sets
        // one before show and has the button.
        EXPECT_FALSE(f->Custom_Button->isVisible());
        const auto found = f->Datum_List->findItems("Clarke 1866", Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        f->Datum_List->setCurrentItem(found[0]);
        EXPECT_EQ(f->Name_Label->text(), "[4]  Clarke 1866");
        f->Ok_Button->click();
    });
    ASSERT_TRUE(Select_Datum(index));
    EXPECT_EQ(index, 4);

    // With -2 nothing is selected, and OK then succeeds while leaving the value as it was.
    index = -2;
    When_Shown<TDatum_Tester>([](TDatum_Tester* f) {
        EXPECT_TRUE(f->Datum_List->selectedItems().isEmpty());
        f->Ok_Button->click();
    });
    ASSERT_TRUE(Select_Datum(index));
    EXPECT_EQ(index, -2);

    When_Shown<TDatum_Tester>([](TDatum_Tester* f) {
        f->Datum_List->setCurrentRow(3);
        f->Cancel_Button->click();
    });
    EXPECT_FALSE(Select_Datum(index));
    EXPECT_EQ(index, -2);

    // Without a datum file the list is empty and the preset comes back.
    const std::string saved = Vantrel_Datums;
    Finalize_Datum_Info();
    index = 7;
    When_Shown<TDatum_Tester>([](TDatum_Tester* f) {
        EXPECT_EQ(f->Datum_List->count(), 0);
        f->Ok_Button->click();
    });
    EXPECT_TRUE(Select_Datum(index));
    EXPECT_EQ(index, 7);
    // Later tests in the same process need the datum text again.
    Vantrel_Datums = saved;

    TDatum_Tester custom;
    int custom_clicks = 0;
    custom.OnDatumClick = [&custom_clicks](QObject*) { ++custom_clicks; };
    custom.show();
    EXPECT_TRUE(custom.Custom_Button->isVisible());
    custom.Custom_Button->click();
    EXPECT_EQ(custom_clicks, 1);
    EXPECT_EQ(custom.Datum_List->currentRow(), 0);
    custom.reject();
}

TEST(PickerButtons, CaptionsFollowValuesAndChangesAreReported)
{
    TVnSPCZoneBtn spc;
    int changes = 0;
    spc.OnChange = [&changes, &spc](QObject* sender) {
        EXPECT_EQ(sender, &spc);
        ++changes;
    };
    EXPECT_EQ(spc.text(), "SPC Zone");
    EXPECT_EQ(spc.toolTip(), "Select SPC Zone");
    spc.SetZone(502);
    EXPECT_EQ(spc.text(), "Colorado Central");
    EXPECT_EQ(spc.toolTip(), "Zone = Colorado Central (502)");
    EXPECT_EQ(changes, 1);
    // Setting the value it already has is no change and is not reported.
    spc.SetZone(502);
    EXPECT_EQ(changes, 1);
    // Once a zone is set the caption belongs to the value, and outside text is not taken.
    spc.setText("something else");
    EXPECT_EQ(spc.text(), "Colorado Central");
    spc.VerboseCaption = true;
    EXPECT_EQ(spc.text(), "Colorado Central");  // the flag alone does not refresh
    spc.UpdateCaption();
    EXPECT_EQ(spc.text(), "Zone = Colorado Central (502)");

    // Confirming the picker with the same value still reports a change.
    When_Shown<TSPC_Zone_Form>([](TSPC_Zone_Form* f) { emit f->Zone_List->itemClicked(f->Zone_List->currentItem()); });
    spc.click();
    // The picker may still be at work when click returns, so events are handled until the second
    // change arrives, for at most 200 rounds.
    for (int i = 0; i < 200 && changes < 2; ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(spc.Zone(), 502);

    When_Shown<TSPC_Zone_Form>([](TSPC_Zone_Form* f) { f->Cancel_Button->click(); });
    spc.click();
    // Nothing signals that a change will not come, so this loop runs its full 50 rounds.
    for (int i = 0; i < 50; ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(changes, 2);

    TVnUTMZoneBtn utm;
    utm.SetZone(-13);
    EXPECT_EQ(utm.text(), "-13");
    EXPECT_EQ(utm.toolTip(), "Zone = -13 (Southern Hemisphere)");
    TVnMeridianBtn meridian;
    EXPECT_EQ(meridian.text(), "Set Meridian");
    meridian.SetMeridian(34);
    EXPECT_EQ(meridian.text(), "Meridian = Wind River");
}

TEST(PickerButtons, DatumCaptionNeedsTheDatumFile)
{
    const std::string saved = Vantrel_Datums;
    // Without the datum text the button cannot name a datum, so it keeps the text it was given,
    // even after SetDatum.
    Vantrel_Datums.clear();
    TVnDatumBtn button;
    button.setText("Datum");
    EXPECT_EQ(button.text(), "Datum");
    EXPECT_EQ(button.Datum(), -2);
    button.SetDatum(22);
    EXPECT_EQ(button.text(), "Datum");
    Vantrel_Datums = saved;
    button.SetDatum(-2);
    EXPECT_EQ(button.text(), "not set");
    EXPECT_EQ(button.toolTip(), "not set");
    button.SetDatum(22);
    EXPECT_EQ(button.text(), "WGS 84");
    EXPECT_EQ(button.toolTip(), "Datum = WGS 84");
}

TEST(PickerButtons, AutoSizeWidensWithTheCaption)
{
    TVnSPCZoneBtn button;
    button.resize(80, 28);
    button.SetZone(600);
    EXPECT_EQ(button.width(), 80);
    // Switching it on fits the width at once, without waiting for a new value.
    button.SetAutoSize(true);
    const int short_width = button.width();
    // Measured with the button's own font, so the expected width holds for whatever font the
    // machine has: the caption plus 40 pixels.
    EXPECT_EQ(short_width, button.fontMetrics().horizontalAdvance("Connecticut") + 16 + 24);
    button.SetZone(5200);
    EXPECT_GT(button.width(), short_width);
    // Switching it off keeps the present width, so the shorter Connecticut no longer shrinks the
    // button.
    button.SetAutoSize(false);
    const int fixed = button.width();
    button.SetZone(600);
    EXPECT_EQ(button.width(), fixed);
}

TEST(InitFilePicker, RowsAndChoice)
{
    std::string name, description;
    When_Shown<TfrmProjInitFiles>([](TfrmProjInitFiles* f) {
        EXPECT_EQ(f->windowTitle(), "Proj.4 Init Files");
        ASSERT_EQ(f->sgFiles->rowCount(), 9);
        EXPECT_EQ(f->sgFiles->horizontalHeaderItem(0)->text(), "File");
        EXPECT_EQ(f->sgFiles->columnWidth(0), 105);
        EXPECT_EQ(f->sgFiles->item(0, 0)->background().color(), QColor(Qt::white));
        EXPECT_EQ(f->sgFiles->item(1, 0)->background().color(), QColor(217, 255, 255));
        // Emitting the signal by hand selects nothing, so the row is selected first, as a real
        // double click would do.
        f->sgFiles->selectRow(1);
        emit f->sgFiles->cellDoubleClicked(1, 0);
    });
    ASSERT_TRUE(Select_Init_File(name, description));
    EXPECT_EQ(name, "nad83");
    EXPECT_EQ(description, "State plane coordinate systems (SPCC), North American Datum 1983.");

    // No row is selected when the window opens, so OK has nothing to return and the answer is
    // false.
    When_Shown<TfrmProjInitFiles>([](TfrmProjInitFiles* f) { f->Ok_Button->click(); });
    EXPECT_FALSE(Select_Init_File(name, description));
    When_Shown<TfrmProjInitFiles>([](TfrmProjInitFiles* f) {
        f->sgFiles->selectRow(8);
        f->Cancel_Button->click();
    });
    EXPECT_FALSE(Select_Init_File(name, description));
    EXPECT_EQ(name, "nad83");
}

TEST(PickerArt, PicturesHaveTheirGeometry)
{
    EXPECT_EQ(UTM_Zones_Map().size(), QSize(1782, 912));
    EXPECT_EQ(Principal_Meridians_Map().size(), QSize(784, 521));
    EXPECT_EQ(SPC_Zone_Map().size(), QSize(1012, 675));
    EXPECT_EQ(Picker_Glyph(TPicker_Glyph::Datum).size(), QSize(16, 16));
    QPoint p;
    EXPECT_FALSE(Meridian_Button_Position(35, p));
    int inside = 0;
    for (int i = 0; i < Meridian_Button_Count; ++i) {
        ASSERT_TRUE(Meridian_Button_Position(Meridian_Button_Numbers()[i], p));
        // Adds 1 for a button whose corner leaves at least 14 pixels to the right and bottom
        // edges. The limits are those of the 1382 x 860 design surface, not of the smaller 784 x
        // 521 picture.
        inside += p.x() >= 0 && p.y() >= 0 && p.x() < 1382 - 14 && p.y() < 860 - 14;
    }
    EXPECT_EQ(inside, Meridian_Button_Count);
}
