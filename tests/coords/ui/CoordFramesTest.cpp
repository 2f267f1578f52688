// The coordinate frames offscreen: the entry frames with the clipboard, the chooser's pages,
// modes and masks, the value frames with the settings store and the shared converter, the
// LCS origin dialog and the units frame with scripted answers.

#include "coords/CoordWindows.h"
#include "coords/GoogleEarthPoint.h"
#include "coords/ui/CoordEntryFrames.h"
#include "coords/ui/GetUnitsFrame.h"
#include "coords/ui/PickerButtons.h"
#include "coords/ui/ProjSysFrame.h"
#include "coords/ui/ProjValFrames.h"
#include "platform/DialogScript.h"
#include "settings/Logger.h"
#include "core/TextHelpers.h"
#include "settings/Settings.h"
#include "tests/common/When_Shown.h"
#include "tests/coords/ConverterTestEnv.h"
#include "tests/coords/CoordsTestEnv.h"
#include "tests/common/Outside_Tools.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>

#include <string>
#include <vector>

namespace {

void Set_Clipboard(const std::string& Text) { QGuiApplication::clipboard()->setText(QString::fromStdString(Text)); }

// A left press at Pos of the tab bar, as the user's click.
void Press(TSide_Tab_Bar* Bar, const QPoint& Pos)
{
    // Both events go through sendEvent, which handles them before it returns, so the caller can
    // check the tab bar at once. The release carries no pressed buttons, as a real one would after
    // the only button is let go.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(Pos), Bar->mapToGlobal(QPointF(Pos)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Bar, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(Pos), Bar->mapToGlobal(QPointF(Pos)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(Bar, &release);
}

// Python's configparser on a settings file: the value of section/key, "<missing>" without one.
std::string Ini_Value(const std::string& File, const std::string& Section, const std::string& Key)
{
    // Reading with another parser checks the file itself and not just the program's own way of
    // reading it back. Interpolation is off so that a percent sign stays plain text, repeated
    // sections are accepted, and a byte order mark is skipped. Trim removes the line end that
    // print adds.
    return Trim(Run_Program(VN_PYTHON3,
                            {"-c",
                             "import configparser, sys\n"
                             "c = configparser.ConfigParser(interpolation=None, strict=False)\n"
                             "c.read(sys.argv[1], encoding='utf-8-sig')\n"
                             "print(c.get(sys.argv[2], sys.argv[3], fallback='<missing>'))\n",
                             QString::fromStdString(File), QString::fromStdString(Section),
                             QString::fromStdString(Key)},
                            ""));
}

} // namespace

// ================================================================ entry frames

TEST(LonLatInput, PasteSplitsExchangesAndReparses)
{
    // One clipboard text with the modifier keys held during the press, and the longitude and
    // latitude expected from it.
    struct Case {
        const char* text;
        Qt::KeyboardModifiers keys;
        double lon, lat;
    };
    // Plain numbers are taken as longitude then latitude, and Ctrl exchanges them. Hemisphere
    // letters decide the order by themselves, so a text with the N part first still ends up the
    // right way round, and W makes the value negative. In degrees, minutes and seconds, 39 + 45 /
    // 60 = 39.75 and 105 + 15 / 60 = 105.25.
    const Case cases[] = {
        {"-105.25 39.75", Qt::NoModifier, -105.25, 39.75},
        {"-105.25 39.75", Qt::ControlModifier, 39.75, -105.25},
        {"39.75, N, 105.25, W", Qt::NoModifier, -105.25, 39.75},
        {"39\u00b045'0\"N\t105d15'0\"W", Qt::NoModifier, -105.25, 39.75},
        // Six parts: the first, and the other five joined without blanks.
        {"-104.5 3 9 . 7 5", Qt::NoModifier, -104.5, 39.75},
    };
    for (const Case& c : cases) {
        // A new frame for each case keeps a value left by an earlier paste from passing for a
        // result.
        TfrLonLatInput f;
        Set_Clipboard(c.text);
        f.btnXYPasteMouseDown(c.keys);
        EXPECT_NEAR(f.GetCoord().X, c.lon, 1e-9) << c.text;
        EXPECT_NEAR(f.GetCoord().Y, c.lat, 1e-9) << c.text;
    }

    // Without a TAB or blank the texts stay and are read again: a typed, unread text is taken.
    TfrLonLatInput f;
    f.Initialize({-105, 40}, XY_DD);
    // Setting the text does not go through the frame's reading of the field, so 41.5 is only taken
    // when the paste button reads both texts again.
    f.edtLatitude->setText("41.5");
    Set_Clipboard("nonsense");
    int changes = 0;
    f.SetCoordChange([&](QObject*) { ++changes; });
    f.btnXYPasteMouseDown(Qt::NoModifier);
    EXPECT_DOUBLE_EQ(f.GetCoord().X, -105);
    EXPECT_DOUBLE_EQ(f.GetCoord().Y, 41.5);
    EXPECT_EQ(changes, 1);

    // Output mode copies the two texts instead.
    f.SetForOutput();
    // The same button now works the other way round. The two texts are joined by a TAB, which is
    // one of the separators that paste splits at, so the copied text can be pasted into another
    // frame.
    f.btnXYPasteMouseDown(Qt::NoModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "-105.0\t41.5");
    EXPECT_EQ(f.btnXYPaste->toolTip().toStdString(), "Copy coordinates to Windows clipboard ...");
}

TEST(LonLatInput, FormatsShowTheSameValue)
{
    TfrLonLatInput f;
    // 105.2625 is 105 + 15 / 60 + 45 / 3600, hence 15 minutes and 45 seconds. The minus sign stays
    // on the degrees and the other two fields are positive.
    f.Initialize({-105.2625, 39.755}, XY_DMS);
    EXPECT_EQ(f.pgLonLat->currentWidget(), f.tsDMS);
    EXPECT_EQ(f.edtDMSLonDeg->value(), -105);
    EXPECT_EQ(f.edtDMSLonMin->value(), 15);
    EXPECT_NEAR(f.edtDMSLonSec->value(), 45, 1e-6);

    // Seconds entered on the DMS page.
    f.edtDMSLatSec->setValue(30);
    // The exit handler is called by hand because no focus changes here. It gathers the three
    // fields into one value: 39 + 45 / 60 + 30 / 3600, about 39.75833.
    f.DMSLatExit();
    EXPECT_NEAR(f.GetCoord().Y, 39 + 45.0 / 60 + 30.0 / 3600, 1e-9);

    // A code that is no degree format shows plain numbers and leaves decimal degrees.
    f.SetDDFormat(Linear_Feet);
    EXPECT_EQ(f.DDFormat(), XY_DD);
    EXPECT_EQ(f.pgLonLat->currentWidget(), f.tsDD);
    EXPECT_EQ(f.edtLongitude->text().toStdString(), "-105.2625");

    // The menu's items carry the format codes in order.
    int changes = 0;
    f.SetCoordChange([&](QObject*) { ++changes; });
    const QList<QAction*> items = f.PopupMenu1->actions();
    ASSERT_EQ(items.size(), 6);
    // The position in the menu matters, since the third item is expected to select XY_DDM_String.
    // Adding or moving an item means checking the codes attached to them.
    f.PopUpClick(items[2]);
    EXPECT_EQ(f.DDFormat(), XY_DDM_String);
    EXPECT_EQ(changes, 1);
    // The doubled ampersand is how a Qt menu text shows a single one; a lone ampersand would mark
    // a shortcut key.
    EXPECT_EQ(items[4]->text().toStdString(), "Degrees, Minutes && Seconds (\u00b0,\u2019,\u201d)");
}

TEST(XYInput, PasteSetsWhatParses)
{
    TfrXYInput f;
    f.SetCoord({1, 2});
    // Each part is handled by itself: 12 replaces X, while "word" is no number and leaves Y at 2.
    Set_Clipboard("12 word");
    f.btnXYPasteClick();
    EXPECT_DOUBLE_EQ(f.GetCoord().X, 12);
    EXPECT_DOUBLE_EQ(f.GetCoord().Y, 2);
    // The nine decimals must survive the paste, so the value may not be rounded to the digits
    // shown in the field.
    Set_Clipboard("500000.123456789\t4400000.5");
    f.btnXYPasteClick();
    EXPECT_DOUBLE_EQ(f.GetCoord().X, 500000.123456789);
    EXPECT_DOUBLE_EQ(f.GetCoord().Y, 4400000.5);
}

// A township description goes through the frame and back. Signed numbers are split into a positive
// number and a direction button on the way in and joined again on the way out: range -3 shows as 3
// West, and township 2 as 2 North.
TEST(PLSSInput, SignsShowAsDirectionsAndReadBack)
{
    TfrPLSSInput f;
    TPLSS p;
    p.Meridian = 6;
    p.Range = -3;
    p.Township = 2;
    p.Section = 14;
    p.Description = "SW/SE/N2";
    f.Initialize(p);
    EXPECT_EQ(f.edtRange->value(), 3);
    EXPECT_TRUE(f.rbWest->isChecked());
    EXPECT_EQ(f.edtTownship->value(), 2);
    EXPECT_TRUE(f.rbNorth->isChecked());
    EXPECT_EQ(f.Offset_Based(), 1);
    TPLSS back;
    f.Update_PLS(back);
    EXPECT_EQ(back.Meridian, 6);
    EXPECT_EQ(back.Range, -3);
    EXPECT_EQ(back.Township, 2);
    EXPECT_EQ(back.Section, 14);
    EXPECT_EQ(back.Description, "SW/SE/N2");

    // A footage call opens the offset page with its offsets and lines.
    p.Range = 68;
    p.Township = -1;
    p.Description = "";
    // Builds the description from footages of 660 and 1980 measured from the east and south lines.
    // Initialize has to take that text apart again to set the buttons, and Update_PLS must then
    // put together exactly the same text.
    p.BuildLegalDesc("", true, 660, false, 1980, true);
    f.Initialize(p);
    EXPECT_TRUE(f.rbEast->isChecked());
    EXPECT_TRUE(f.rbSouth->isChecked());
    EXPECT_EQ(f.Offset_Based(), 0);
    EXPECT_TRUE(f.rbFEL->isChecked());
    EXPECT_TRUE(f.rbFSL->isChecked());
    // back still holds the first description and township 2, so the checks after this call show
    // that both were overwritten.
    f.Update_PLS(back);
    EXPECT_EQ(back.Description, p.Description);
    EXPECT_EQ(back.Township, -1);
}

// ================================================================ chooser

TEST(ProjSysFrame, ShownSystemsReadBack)
{
    // The units code and zone to show, and what should be read back from the frame. The name only
    // labels a failed check.
    struct Case {
        const char* name;
        TVN_Units code;
        int utm_zone;
        TVN_Units want_code;
        int want_zone;
        TVN_Coord_System page;
    };
    // A units code that belongs to no coordinate system, such as acres, falls back to UTM metres.
    // Zones run from 1 to 60 with a minus sign for the south, so 0 and 61 become the default zone
    // while -33 is kept.
    const Case cases[] = {
        {"UTM metres", XY_UTM_Meters, 12, XY_UTM_Meters, 12, qcsUTM},
        {"acres select UTM metres", Area_Acres, 12, XY_UTM_Meters, 12, qcsUTM},
        {"zone 0", XY_UTM_Feet, 0, XY_UTM_Feet, Default_UTM_Zone, qcsUTM},
        {"zone 61", XY_UTM_Meters, 61, XY_UTM_Meters, Default_UTM_Zone, qcsUTM},
        {"southern zone", XY_UTM_Meters, -33, XY_UTM_Meters, -33, qcsUTM},
        {"SPC metres", XY_SPC_Meters, 12, XY_SPC_Meters, 12, qcsSPC},
        {"local feet", XY_LCS_Feet, 12, XY_LCS_Feet, 12, qcsLCS},
        {"DMS", XY_DMS, 12, XY_DMS, 12, qcsDD},
        {"PLSS", XY_PLS, 12, XY_PLS, 12, qcsPLS},
        {"custom", XY_Custom, 12, XY_Custom, 12, qcsPJ4},
    };
    for (const Case& c : cases) {
        TfrProjSys f;
        TUnitz u;
        // All settings are filled in whatever the system, since the frame must also keep those of
        // pages that are not chosen. A PLSS system, for example, still returns state plane zone
        // 4203 and the local origin.
        u.XY_Units = c.code;
        u.UTM_Zone = c.utm_zone;
        u.SPC_Zone = 4203;
        u.DatumIdx = 5;
        u.SetLCSOrigin({-105.25, 39.5});
        u.PJ_Params = "+proj=utm +zone=12 +ellps=GRS80 +units=us-ft";
        f.SetProjSystem(u);
        const TUnitz back = f.GetProjSystem();
        EXPECT_EQ(back.XY_Units, c.want_code) << c.name;
        EXPECT_EQ(back.UTM_Zone, c.want_zone) << c.name;
        EXPECT_EQ(f.GetProjCoordSys(), c.page) << c.name;
        EXPECT_EQ(back.SPC_Zone, 4203) << c.name;
        EXPECT_EQ(back.DatumIdx, 5) << c.name;
        EXPECT_DOUBLE_EQ(back.LCS_Lon, -105.25) << c.name;
        EXPECT_DOUBLE_EQ(back.LCS_Lat, 39.5) << c.name;
        EXPECT_EQ(back.PJ_Params, u.PJ_Params) << c.name;
    }
    TfrProjSys f;
    TUnitz u;
    u.XY_Units = XY_Custom;
    u.PJ_Params = "+proj=utm +zone=12 +ellps=GRS80 +units=us-ft";
    f.SetProjSystem(u);
    // Z_Units was not set by the test; the feet follow from the us-ft term in the definition.
    EXPECT_EQ(f.GetProjSystem().Z_Units, Linear_Feet);
    EXPECT_EQ(f.lblUnits->text().toStdString(), "U.S. Surveyor\u00b4s Foot");
    // Numbers the frame does not accept are replaced by defaults when the system is shown, so what
    // is read back can differ from what was set.
    u.SPC_Zone = 9999;
    u.DatumIdx = 58;
    u.XY_Units = XY_SPC_Feet;
    f.SetProjSystem(u);
    EXPECT_EQ(f.GetProjSystem().SPC_Zone, Default_SPC_Zone);
    EXPECT_EQ(f.GetProjSystem().DatumIdx, Default_UTM_Datum);
}

TEST(ProjSysFrame, GeographicDefinitionWithoutLonLatPageIsReported)
{
    TfrProjSys f;
    f.SetVisiblePages(Pages_Projected);
    TScriptedDialogs script;
    // The expected message has to be registered before SetPjParams, which opens the dialog during
    // the call and needs its answer then.
    script.Expect(TDialogKind::dkMessage,
                  "This is a Long/Lat system, the current usage requires Easting/Northing values. ", mrOk);
    f.SetPjParams("+proj=longlat +datum=WGS84");
    script.Verify();
    // The message does not reject the definition: the frame still marks it as geographic and shows
    // degrees as its units.
    EXPECT_TRUE(f.IsLatLon);
    EXPECT_EQ(f.lblUnits->text().toStdString(), "Decimal degrees");

    // With the Lon/Lat page offered nothing is asked; an invalid one is reported, never raised.
    TfrProjSys g;
    TScriptedDialogs quiet;
    g.SetPjParams("+proj=longlat +datum=WGS84");
    // The expectation is added only now, after the valid definition, because that one must not ask
    // anything.
    quiet.Expect(TDialogKind::dkMessage, "", mrOk);
    g.SetPjParams("+proj=nothing_like_this");
    quiet.Verify();
    EXPECT_EQ(g.lblParams->text().toStdString(), "Is INVALID ");
}

TEST(ProjSysFrame, MasksModesAndTabHeights)
{
    TfrProjSys f;
    // Set before the pages are chosen, so that the mask passed next is already filtered.
    f.ExcludePJ4 = true;
    f.SetVisiblePages(Pages_All_Defined);
    // 0x7f asks for seven pages at once. Only those on offer stay ticked, and the bit 64 of the
    // excluded page is dropped from the result.
    f.SetCheckedPages(0x7f);
    TVN_Coord_System_Set checked = 0;
    f.GetCheckedPages(checked);
    EXPECT_EQ(checked, Pages_All_Defined & ~64);
    EXPECT_FALSE(f.pcCoordSystem->isTabVisible(qcsPJ4));
    EXPECT_FALSE(f.pcCoordSystem->isTabVisible(qcsNone));

    struct Height {
        int parent, tab;
    };
    // A taller frame does not always mean taller tabs: a height of 322 gives 42, while 308 gives
    // 44. At 150 the tabs are 30 high. The size must be set before SetSideTabs, which is given no
    // height of its own.
    for (const Height h : {Height{308, 44}, Height{322, 42}, Height{150, 30}}) {
        TfrProjSys g;
        g.SetVisiblePages(Pages_All_Defined);
        g.resize(400, h.parent);
        g.SetSideTabs(etsTabs, false, 1);
        EXPECT_EQ(g.pcCoordSystem->Side_Bar()->Tab_Height(), h.tab) << h.parent;
    }

    // Radio mode: a press on a tab's image chooses it; a press beside the image only shows it.
    TfrProjSys r;
    r.SetVisiblePages(Pages_All_Defined);
    r.resize(400, 308);
    r.SetSideTabs(etsTabs, false, 1);
    r.show();
    // The tab rectangles are needed to aim the presses, so the frame is shown and its pending
    // layout events are handled first.
    QApplication::processEvents();
    TSide_Tab_Bar* bar = r.pcCoordSystem->Side_Bar();
    EXPECT_EQ(bar->tabRect(qcsSPC).height(), 44);
    int changes = 0;
    r.SetCoordChange([&](QObject*) { ++changes; });
    Press(bar, bar->Tab_Image_Rect(qcsSPC).center());
    EXPECT_EQ(r.GetProjCoordSys(), qcsSPC);
    EXPECT_EQ(r.GetProjSystem().XY_Units, XY_SPC_Feet);
    // Choosing a page may report more than one change, so only a lower limit is checked.
    EXPECT_GE(changes, 1);
    const QRect lcs = bar->tabRect(qcsLCS);
    // Three pixels in from the right edge is still on the tab but beside its image. The page in
    // view changes to LCS while the chosen system stays SPC, so currentIndex must not be used to
    // find the system in use.
    Press(bar, QPoint(lcs.right() - 3, lcs.center().y()));
    EXPECT_EQ(r.pcCoordSystem->currentIndex(), qcsLCS);
    EXPECT_EQ(r.GetProjCoordSys(), qcsSPC);
    EXPECT_EQ(r.GetProjSystem().XY_Units, XY_SPC_Feet);

    // Check mode: a press on the image ticks the page, a second one unticks it.
    TfrProjSys c;
    c.SetVisiblePages(Pages_All_Defined);
    c.resize(400, 308);
    c.SetSideTabs(etsTabs, false, 2);
    c.show();
    QApplication::processEvents();
    TSide_Tab_Bar* cbar = c.pcCoordSystem->Side_Bar();
    Press(cbar, cbar->Tab_Image_Rect(qcsUTM).center());
    Press(cbar, cbar->Tab_Image_Rect(qcsDD).center());
    // The second press on the same image takes the tick away again. Only the UTM page stays
    // ticked, and its bit is 32.
    Press(cbar, cbar->Tab_Image_Rect(qcsDD).center());
    c.GetCheckedPages(checked);
    EXPECT_EQ(checked, 32);
    TUnitz all;
    c.btnUTMZone->SetZone(-20);
    c.UpdateProjSystems(all);
    EXPECT_EQ(all.UTM_Zone, -20);
}

TEST(ProjSysFrame, DegreeFormatListAndUnitsRadios)
{
    TfrProjSys f;
    // With one format there is nothing to choose, so the list shows it but is disabled. An empty
    // set hides the list altogether, and the page then uses plain decimal degrees.
    f.SetDDFormats({XY_DDM}, "-");
    EXPECT_FALSE(f.cbDDFormat->isEnabled());
    EXPECT_EQ(f.cbDDFormat->itemText(0).toStdString(), "Degrees & Decimal Minutes ");
    EXPECT_EQ(f.GetVN_Units(qcsDD), XY_DDM);
    f.SetDDFormats({}, "");
    EXPECT_TRUE(f.cbDDFormat->isHidden());
    EXPECT_EQ(f.GetVN_Units(qcsDD), XY_DD);
    f.SetDDFormats(All_DD_Formats(), "Edit");
    EXPECT_EQ(f.cbDDFormat->itemText(1).toStdString(), "Degrees & Decimal Minutes - Separate Edits");
    EXPECT_TRUE(f.cbDDFormat->isEnabled());

    int changes = 0;
    f.SetCoordChange([&](QObject*) { ++changes; });
    // A format set by code is not reported as a change, whereas checking a units button is, once.
    // A caller can therefore fill the frame without starting its own change handler.
    f.SetDDFormat(XY_DMS_String);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(f.GetVN_Units(qcsDD), XY_DMS_String);
    f.SPC_Meters->setChecked(true);
    EXPECT_EQ(f.GetVN_Units(qcsSPC), XY_SPC_Meters);
    EXPECT_EQ(changes, 1);
    // The choice of metres is also kept in the page's settings, not just in the button.
    EXPECT_EQ(TfrProjSys::Page_Units_Flag(f.PageSettings[qcsSPC]), 1);
    std::string msg;
    f.SetProjSystem(qcsUTM, 16);
    // Datum 0 counts as none chosen. The check then fails and gives its reason in msg, although
    // the zone is filled in.
    f.btnUTMDatum->SetDatum(0);
    EXPECT_FALSE(f.CheckInputs(msg, true));
    EXPECT_EQ(msg, "Choose both a UTM Datum and Zone");
}

TEST(ProjSysFrame, OtherPageMenuUsesTheCoordinateWindows)
{
    // The shared table is copied before it is changed, so the entries this test does not replace
    // stay usable and the old state can be put back. The fake editor refers to a local string, so
    // it must not remain in the table after the test.
    const TCoord_Windows installed = Coord_Windows();
    TCoord_Windows fake = installed;
    std::string edited;
    fake.Search_Projected_Crs = [] { return std::string("EPSG:32613"); };
    fake.Edit_Projection = [&](std::string& Definition) {
        edited = Definition;
        Definition = "+proj=utm +zone=14 +ellps=WGS84";
        return true;
    };
    Set_Coord_Windows(fake);
    TfrProjSys f;
    int changes = 0;
    f.SetCoordChange([&](QObject*) { ++changes; });
    f.SearchForCode();
    EXPECT_EQ(f.PjParams(), "EPSG:32613");
    EXPECT_EQ(changes, 1);
    // The editor receives the definition found by the search and changes it in place. Returning
    // true is what makes the frame take over the new text.
    f.miBuildClick();
    Set_Coord_Windows(installed);
    EXPECT_EQ(edited, "EPSG:32613");
    EXPECT_EQ(f.PjParams(), "+proj=utm +zone=14 +ellps=WGS84");
    const std::vector<std::string> lines = f.Display_Lines(false);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].rfind("Projection name ...", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find(": Universal Transverse Mercator"), std::string::npos) << lines[0];
    // The label is filled up with dots to a fixed width, so the colon stands at position 40 and
    // the values line up below each other.
    EXPECT_EQ(lines[0].find(": "), 40u) << lines[0];
}

// ================================================================ value frames

TEST(ProjValFrame, FormatsFollowBothWaysAndTheOtherPageSwapsItsEntry)
{
    TfrProjVal2 f;
    f.SetProjSystem(XY_DD);
    f.frLonLat->Initialize({-105.25, 39.75}, XY_DD);
    // The list and the entry frame's menu both set the degree format, and each has to follow the
    // other. Index 3 of the list puts the entry on the DMS page, and the menu's second item moves
    // the list to index 1.
    f.cbDDFormat->setCurrentIndex(3);
    EXPECT_EQ(f.frLonLat->DDFormat(), XY_DMS);
    EXPECT_EQ(f.frLonLat->pgLonLat->currentWidget(), f.frLonLat->tsDMS);
    f.frLonLat->PopUpClick(f.frLonLat->PopupMenu1->actions()[1]);
    EXPECT_EQ(f.cbDDFormat->currentIndex(), 1);
    EXPECT_EQ(f.GetProjSystem().XY_Units, XY_DDM);

    f.SetProjSystem(XY_Custom);
    f.frPJ4->SetCoord({-104.5, 38.25});
    // A geographic definition swaps the plain X/Y entry for a longitude/latitude one. The numbers
    // are carried over as they are, with no conversion between systems: -104.5 and 38.25 arrive
    // unchanged, and so do -103 and 37 on the way back.
    f.SetPjParams("+proj=longlat +datum=WGS84");
    ASSERT_NE(f.frPJLL, nullptr);
    EXPECT_TRUE(f.frPJ4->isHidden());
    EXPECT_FALSE(f.frPJLL->isHidden());
    EXPECT_EQ(f.frPJLL->objectName().toStdString(), "frPJLLInput");
    EXPECT_DOUBLE_EQ(f.frPJLL->GetCoord().X, -104.5);
    EXPECT_DOUBLE_EQ(f.frPJLL->GetCoord().Y, 38.25);
    f.frPJLL->SetCoord({-103, 37});
    f.SetPjParams("+proj=utm +zone=13 +ellps=WGS84");
    EXPECT_TRUE(f.frPJLL->isHidden());
    EXPECT_FALSE(f.frPJ4->isHidden());
    EXPECT_DOUBLE_EQ(f.frPJ4->GetCoord().X, -103);
    EXPECT_DOUBLE_EQ(f.frPJ4->GetCoord().Y, 37);
}

TEST(ProjValFrame, GoogleEarthGetsTheConvertedPointOnceRegistered)
{
    TfrProjVal2 f;
    TUnitz u;
    u.XY_Units = XY_UTM_Meters;
    u.UTM_Zone = 13;
    u.DatumIdx = 22;
    f.SetProjSystem(u);
    // Easting 500000 lies on the central meridian of its zone. For zone 13 that is 13 * 6 - 183 =
    // -105 degrees, so the longitude can be checked closely, while the latitude is only checked to
    // 0.01.
    f.frUTM->SetCoord({500000, 4400000});
    {
        TLine_Catcher log;
        // With no viewer registered the call logs one error and does nothing else.
        f.ShowInGoogleEarth(nullptr);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.lines[0], "Error: The Google Earth writer is not built yet.");
    }
    std::vector<std::pair<xy_type, int>> shown;
    // Registering returns the viewer that was there before. It is put back straight after the
    // call, because the new one writes to a local vector.
    const TSingle_Point_Viewer old = Register_Single_Point_Viewer([&](const xy_type& p, int symbol) {
        shown.emplace_back(p, symbol);
        return true;
    });
    f.ShowInGoogleEarth(nullptr);
    Register_Single_Point_Viewer(old);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NEAR(shown[0].first.X, -105, 1e-6);
    EXPECT_NEAR(shown[0].first.Y, 39.75, 0.01);
    EXPECT_EQ(shown[0].second, 171);

    // An incomplete system is reported and nothing is shown.
    f.btnUTMDatum->SetDatum(0);
    // The datum is cleared first, so the frame's input check stops the call with a message before
    // a point is converted.
    TScriptedDialogs script;
    script.Expect(TDialogKind::dkMessage, "Choose both a UTM Datum and Zone", mrOk);
    f.ShowInGoogleEarth(nullptr);
    script.Verify();
}

// Gives these tests the project and its folder from Converter_Env under a group name of their own.
class ProjVal_Settings : public Converter_Env {};

TEST_F(ProjVal_Settings, SavedDmsValueIsDecimalDegreesAndFreshSectionsShowTheirUnits)
{
    REQUIRE_PYTHON();
    const std::string ini = project_folder + "System/Project.ini";
    {
        TfrProjVal2 f;
        f.SetProjSystem(XY_DMS);
        f.frLonLat->SetDDFormat(XY_DMS);
        f.frLonLat->edtDMSLonDeg->setValue(-105);
        f.frLonLat->edtDMSLonMin->setValue(15);
        f.frLonLat->edtDMSLonSec->setValue(36);
        f.frLonLat->DMSLonExit();
        f.frLonLat->edtDMSLatDeg->setValue(39);
        f.frLonLat->edtDMSLatMin->setValue(45);
        f.frLonLat->edtDMSLatSec->setValue(0);
        f.frLonLat->DMSLatExit();
        // The value goes into the project's settings in memory, and UpdateFile then writes them to
        // disk. Without that second call Python would not find the new values in the file.
        f.SaveValues();
        Project->Ini()->UpdateFile();
    }
    EXPECT_EQ(Ini_Value(ini, "VEVARERUVUZOD", "XY_UNITS"), "XY_DD");
    // 105 + 15 / 60 + 36 / 3600 = 105.26. The store holds one decimal number for each axis and the
    // units XY_DD, so a frame that loads the section comes back in decimal degrees and not on the
    // DMS page.
    EXPECT_NEAR(std::stod(Ini_Value(ini, "VEVARERUVUZOD", "DD_LONGITUDE")), -105.26, 1e-9);
    EXPECT_NEAR(std::stod(Ini_Value(ini, "VEVARERUVUZOD", "DD_LATITUDE")), 39.75, 1e-9);
    EXPECT_EQ(Ini_Value(ini, "VEVARERUVUZOD", "LCS_FEET"), "0");
    EXPECT_EQ(Ini_Value(ini, "VEVARERUVUZOD", "SPC_FEET"), "1");

    {
        TfrProjVal2 back;
        ASSERT_TRUE(back.LoadValues());
        EXPECT_EQ(back.GetProjSystem().XY_Units, XY_DD);
        EXPECT_NEAR(back.frLonLat->GetCoord().X, -105.26, 1e-9);
    }

    TfrProjVal2 fresh;
    // The flag names the section to use and so has to be set before LoadValues. Loading a section
    // that does not exist yet still succeeds and gives each page its default units.
    fresh.SetMajor_Flag("SINGLE_POINT_FRESH");
    ASSERT_TRUE(fresh.LoadValues());
    EXPECT_EQ(fresh.GetVN_Units(qcsLCS), XY_LCS_Feet);
    EXPECT_EQ(fresh.GetVN_Units(qcsSPC), XY_SPC_Feet);
    EXPECT_EQ(fresh.GetVN_Units(qcsUTM), XY_UTM_Meters);
    EXPECT_TRUE(fresh.LCS_Feet->isChecked());
    EXPECT_TRUE(fresh.UTM_Meters->isChecked());
    // SaveValues was not called on this frame, yet the file has the keys afterwards: loading a new
    // section also puts its defaults into the settings.
    Project->Ini()->UpdateFile();
    EXPECT_EQ(Ini_Value(ini, "SINGLE_POINT_FRESH", "LCS_FEET"), "1");
    EXPECT_EQ(Ini_Value(ini, "SINGLE_POINT_FRESH", "UTM_FEET"), "0");
}

TEST_F(ProjVal_Settings, OriginDialogSetsTheProjectOrigin)
{
    Project->SetLCSOrigin({-100, 35});
    // The dialog must open on the project's current origin before it is changed. OK stores the new
    // origin and returns true.
    When_Shown<TfrmLCSOrigin>([](TfrmLCSOrigin* d) {
        EXPECT_EQ(d->frLonLatInput1->edtLongitude->text().toStdString(), "-100.0");
        d->frLonLatInput1->Initialize({-105.5, 39.25}, XY_DD);
        d->btnOK->click();
    });
    EXPECT_TRUE(Edit_Project_LCS_Origin());
    EXPECT_DOUBLE_EQ(Project->LCSOrigin().X, -105.5);
    EXPECT_DOUBLE_EQ(Project->LCSOrigin().Y, 39.25);
    When_Shown<TfrmLCSOrigin>([](TfrmLCSOrigin* d) {
        // Zero for both is entered and then cancelled, so a dialog that stored its values too
        // early would show up as an origin of 0.
        d->frLonLatInput1->Initialize({0, 0}, XY_DD);
        d->btnCancel->click();
    });
    EXPECT_FALSE(Edit_Project_LCS_Origin());
    EXPECT_DOUBLE_EQ(Project->LCSOrigin().X, -105.5);
}

// ================================================================ units frame

TEST_F(ProjVal_Settings, UnitsFrameOutputListAndConfirmation)
{
    // One frame is used for the whole test, so each step starts from what the last one left, such
    // as hidden panels or disabled lists. The steps cannot be reordered freely.
    TFGetUnitsFrame f;
    f.Initialize();
    EXPECT_EQ(f.frInputProjUnits->objectName().toStdString(), "HorizontalProjectionUnits");
    EXPECT_EQ(f.frInputProjUnits->UseRadioBtns, 1);

    TUnitz utm;
    utm.XY_Units = XY_UTM_Meters;
    utm.UTM_Zone = 13;
    utm.DatumIdx = 22;
    utm.Z_Units = Linear_Feet;
    f.SetProjSystem(utm, false);
    ASSERT_EQ(f.cbOuputUnits->count(), 2);
    EXPECT_TRUE(f.cbOuputUnits->isEnabled());
    EXPECT_NE(f.cbOuputUnits->itemText(1).toStdString().find("UTM Feet"), std::string::npos);
    // Both variables start with values the call must replace. The input is in UTM metres and the
    // chosen output in UTM feet, so the frame reports that the two do not agree.
    TVN_Units out = Units_Undefined;
    bool agree = true;
    f.GetOutXYUnits(out, agree);
    EXPECT_EQ(out, XY_UTM_Feet);
    EXPECT_FALSE(agree);
    f.ExtraWarning = "Existing data stays in feet";
    {
        TScriptedDialogs script;
        // The extra warning has to appear in the question, and the answer Yes is what makes
        // VerifyUnitsChoice return true.
        script.Expect(TDialogKind::dkTask, "Existing data stays in feet", mrYes);
        EXPECT_TRUE(f.VerifyUnitsChoice());
        script.Verify();
    }

    // A custom system in US survey feet turns the vertical units to feet.
    TUnitz us;
    us.XY_Units = XY_Custom;
    us.PJ_Params = "EPSG:2232";
    // Starts from metres so that the change to feet can only come from the definition.
    us.Z_Units = Linear_Meters;
    f.SetProjSystem(us, true);
    EXPECT_TRUE(f.rbVFeet->isChecked());
    EXPECT_EQ(f.ZUnits(), Linear_Feet);

    // Kilometres: the vertical radios give way to the unit's name and one output item; the
    // confirmation refuses the unit.
    us.PJ_Params = "+proj=utm +zone=13 +ellps=WGS84 +units=km";
    f.SetProjSystem(us, true);
    EXPECT_TRUE(f.pnlNorthSouth->isHidden());
    EXPECT_FALSE(f.lblVertical->isHidden());
    EXPECT_EQ(f.lblVertical->text().toStdString(), "Kilometer");
    EXPECT_EQ(f.cbOuputUnits->count(), 1);
    {
        TScriptedDialogs script;
        // This is a plain message with no choice to make: the unit is refused and the function
        // returns false whatever the user does.
        script.Expect(TDialogKind::dkMessage, "Kilometer", mrOk);
        EXPECT_FALSE(f.VerifyUnitsChoice());
        script.Verify();
    }

    // Decimal degrees once allowed: one disabled item.
    f.Allow_DecimalDegrees();
    TUnitz dd;
    dd.XY_Units = XY_DD;
    dd.Z_Units = Linear_Meters;
    f.SetProjSystem(dd, true);
    // The panel hidden for kilometres must come back once the system no longer fixes the vertical
    // unit.
    EXPECT_FALSE(f.pnlNorthSouth->isHidden());
    EXPECT_EQ(f.XYUnits(), XY_DD);
    EXPECT_EQ(f.cbOuputUnits->count(), 1);
    EXPECT_FALSE(f.cbOuputUnits->isEnabled());
    {
        TScriptedDialogs script;
        // Decimal degrees are allowed but still need the user's agreement, and No makes the check
        // fail.
        script.Expect(TDialogKind::dkTask, "Decimal degrees", mrNo);
        EXPECT_FALSE(f.VerifyUnitsChoice());
        script.Verify();
    }
}
