// The Borehole Manager's Location page: the collar unit captions and decimals follow the
// project's units, and the page the start-up builds on the example project holds its collar,
// comments and other-coordinates sub-pages in order; its name, collar and comments are the
// current Location record's, as the sqlite3 program reads them, and follow the current borehole.

#include "tests/shell/Borehole_Manager_Env.h"

#include "manager/ui/BM.h"
#include "manager/BM_Registry.h"
#include "manager/ui/Location_Page.h"
#include "manager/ui/OtherCoords.h"
#include "commands/Command_Registry.h"
#include "core/CoordServices.h"
#include "commands/Executor_Services.h"
#include "commands/Output_Services.h"
#include "settings/ui/App_Windows.h"
#include "shell/ui/Program_Start.h"
#include "shell/ui/VNmain.h"
#include "tests/common/Outside_Tools.h"
#include "tests/core/DialogRecorder.h"

#include <QLocale>
#include <QPalette>

#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTabWidget>

TEST(Location_Page_Units, CollarCaptionsAndDecimalsFollowTheProjectUnits)
{
    struct Case {
        TVN_Units z;
        int xy;
        const char* vUnit;
        int vDec;
        const char* hUnit;
        int hDec;
    };
    // Feet decimals 3 and metre decimals 4 so that a swap shows.
    const Case cases[] = {
        {Linear_Feet, 0, "feet", 3, "feet", 3},
        {Linear_Meters, 1, "meters", 4, "meters", 4},
        {Linear_Feet, 1, "feet", 3, "meters", 4},
        {Linear_Meters, 0, "meters", 4, "feet", 3},
        // Other Z units: no caption, metre decimals.
        {Linear_US_Feet, 0, "", 4, "feet", 3},
        {Units_Undefined, 2, "", 4, "meters", 4},
    };
    for (const Case& c : cases) {
        const TCollar_Units u = Collar_Units_For(c.z, c.xy, 3, 4);
        EXPECT_EQ(u.Vertical_Unit, c.vUnit) << int(c.z);
        EXPECT_EQ(u.Vertical_Decimals, c.vDec) << int(c.z);
        EXPECT_EQ(u.Horizontal_Unit, c.hUnit) << c.xy;
        EXPECT_EQ(u.Horizontal_Decimals, c.hDec) << c.xy;
    }
}

namespace {

class Location_Page_Frame : public Borehole_Manager_Env {
protected:
    std::string Sqlite3(const std::string& Sql)
    {
        std::string out = Borehole_Manager_Env::Sqlite3(Sql);
        if (!out.empty() && out.back() == '\n') out.pop_back();
        return out;
    }
};

std::string Text(QLabel* l) { return l->text().toStdString(); }

}  // namespace

TEST_F(Location_Page_Frame, TheOpenedProjectBuildsTheSubPagesAndItsUnitCaptions)
{
    TDialog_Recorder dialogs;
    TLocation_Page& page = TLocation_Page::Of(*bm);
    // Built once, by the database opening, into the frame's own Location page.
    EXPECT_EQ(&page, &TLocation_Page::Of(*bm));
    // The optional-field pages follow from the fourth page on.
    ASSERT_GE(page.PC2->count(), 3);
    EXPECT_EQ(page.PC2->widget(0)->objectName(), "Collar_Coordinates_Page");
    EXPECT_EQ(page.PC2->widget(1)->objectName(), "Comments_Page");
    EXPECT_EQ(page.PC2->widget(2)->objectName(), "Other_Coordinates_Page");
    EXPECT_TRUE(page.PC2->widget(2)->isAncestorOf(page.OtherCoords));
    EXPECT_TRUE(bm->Location_Page->isAncestorOf(page.PC2));

    const TCollar_Units want = Collar_Units_For(Project->ZUnits(), 1, Decimals_Feet, Decimals_Meters);
    EXPECT_EQ(Text(page.Elevation_Unit), want.Vertical_Unit);
    EXPECT_EQ(Text(page.Total_Depth_Unit), want.Vertical_Unit);
    EXPECT_EQ(page.Vertical_Decimals, want.Vertical_Decimals);

    // A change of the project's Z units reaches the captions at the next unit step.
    const TVN_Units other = Project->ZUnits() == Linear_Feet ? Linear_Meters : Linear_Feet;
    Project->SetZUnits(other);
    ASSERT_TRUE(Run_BM_Operation(BM_Operation::Set_Collar_Units, *bm));
    const TCollar_Units now = Collar_Units_For(other, 1, Decimals_Feet, Decimals_Meters);
    EXPECT_EQ(Text(page.Collar_Elevation_Unit), now.Vertical_Unit);
    EXPECT_NE(now.Vertical_Unit, want.Vertical_Unit);

    EXPECT_TRUE(page.lblNeedsXYZCalc->font().italic());
    EXPECT_EQ(page.lblNeedsXYZCalc->palette().color(QPalette::WindowText), QColor(Qt::red));
}

TEST_F(Location_Page_Frame, TheCoordinateFrameLoadsTheCurrentRecord)
{
    TDialog_Recorder dialogs;
    const int ex1 = dm->dmConnection.ExecSQLScalar("SELECT BhId FROM Location WHERE Name = :n", {TVariant(std::string("EX-1"))}).AsInteger();
    dm->dmConnection.ExecSQL("UPDATE Location SET dd_lon = -105.25, dd_lat = 39.75 WHERE BhId = :b", {TVariant(ex1)});
    dm->GoToBorehole(ex1);
    dm->SetLocData(ex1);
    ASSERT_TRUE(dm->qLocData.Active());
    TLocation_Page& page = TLocation_Page::Of(*bm);
    ASSERT_TRUE(Run_BM_Operation(BM_Operation::Load_Coordinate_Controls, *bm));
    EXPECT_DOUBLE_EQ(page.OtherCoords->frLonLat->GetCoord().X, -105.25);
    EXPECT_DOUBLE_EQ(page.OtherCoords->frLonLat->GetCoord().Y, 39.75);
    EXPECT_FALSE(bm->fSettingCoordCtrls);
}

TEST_F(Location_Page_Frame, TheCollarFieldsShowTheCurrentRecordAndFollowTheBorehole)
{
    REQUIRE_TOOL("sqlite3");
    TDialog_Recorder dialogs;
    // EX-2 gets the optional collar elevation and a two-line comment, so both kinds show.
    const int ex2 = dm->dmConnection.ExecSQLScalar("SELECT BhId FROM Location WHERE Name = :n", {TVariant(std::string("EX-2"))}).AsInteger();
    dm->dmConnection.ExecSQL("UPDATE Location SET CollarElevation = :c, Comments = :m WHERE BhId = :b",
                             {TVariant(1613.256), TVariant(std::string("Cased to 12 m\nRedrilled")), TVariant(ex2)});
    TLocation_Page& page = TLocation_Page::Of(*bm);
    const std::string h = std::to_string(page.Horizontal_Decimals);
    const std::string v = std::to_string(page.Vertical_Decimals);
    auto f = [](const std::string& Field, const std::string& Dec) {
        return "CASE WHEN " + Field + " IS NULL THEN '' ELSE printf('%." + Dec + "f', " + Field + ") END";
    };
    auto text = [](QLineEdit* e) { return e->text().toStdString(); };
    // Easting and Northing group their thousands while not being edited.
    auto plain = [](QLineEdit* e) { return e->text().remove(QLocale().groupSeparator()).toStdString(); };
    for (const char* name : {"EX-1", "EX-2", "EX-1"}) {
        SCOPED_TRACE(name);
        const std::string where = " FROM Location WHERE Name = '" + std::string(name) + "';";
        const int id = std::stoi(Sqlite3("SELECT BhId" + where));
        dm->GoToBorehole(id);
        ASSERT_EQ(dm->Current_Log(), id);
        const std::string want = Sqlite3("SELECT Name, " + f("Easting", h) + ", " + f("Northing", h) + ", " + f("Elevation", v) +
                                         ", " + f("CollarElevation", v) + ", " + f("TotalDepth", v) + where);
        const std::string shown = text(page.Borehole_Name) + "|" + plain(page.Easting) + "|" + plain(page.Northing) + "|" +
                                  text(page.Elevation) + "|" + text(page.Collar_Elevation) + "|" + text(page.Total_Depth);
        EXPECT_EQ(shown, want);
        EXPECT_EQ(page.Comments->toPlainText().toStdString(), Sqlite3("SELECT ifnull(Comments, '')" + where));
    }
    EXPECT_FALSE(page.Easting->text().isEmpty());
    dm->GoToBorehole(ex2);
    EXPECT_EQ(page.Comments->toPlainText().toStdString(), "Cased to 12 m\nRedrilled");
    EXPECT_EQ(page.Collar_Elevation->text().toStdString(), QString::number(1613.256, 'f', page.Vertical_Decimals).toStdString());

    // Feet decimals differ from metre ones here, so a unit change re-shows the record with them.
    const TVN_Units other = Project->ZUnits() == Linear_Feet ? Linear_Meters : Linear_Feet;
    Project->SetZUnits(other);
    ASSERT_TRUE(Run_BM_Operation(BM_Operation::Set_Collar_Units, *bm));
    EXPECT_EQ(page.Total_Depth->text().toStdString(), QString::number(120.0, 'f', page.Vertical_Decimals).toStdString());

    // Without a record the fields are blank rather than the last borehole's; the name is the list's.
    dm->qLocData.Close();
    EXPECT_TRUE(page.Easting->text().isEmpty());
    EXPECT_FALSE(page.Easting->isEnabled());
    EXPECT_EQ(page.Borehole_Name->text().toStdString(), "EX-2");
    EXPECT_TRUE(page.Comments->toPlainText().isEmpty());
}
