// The closest-point searches: the nearest datasheet row (rows switched off and rows with an empty
// cell passed over, the first of equal rows winning), the column lists of the search options,
// and the borehole list moved to the nearest enabled borehole of the example project.

#include "tests/shell/Example_Project_Env.h"

#include "boreholes/ui/PointOpsForm.h"
#include "database/Closest_Borehole.h"
#include "datasheet/SuperGrid_Core.h"

#include <QComboBox>

TEST(Closest_Point, NearestEnabledRowWithBothCells)
{
    TSuperGrid g;
    g.Clear(4, 8);
    // Rows 1..6: x, y; row 2 is nearest but switched off, row 4 has no y, rows 3 and 5 tie.
    const char* cells[][2] = {{"10", "10"}, {"1", "1"}, {"3", "4"}, {"0", ""}, {"4", "3"}, {"abc", "1"}};
    for (int r = 0; r < 6; ++r) {
        g.Set_Cell(2, r + 1, cells[r][0]);
        g.Set_Cell(3, r + 1, cells[r][1]);
    }
    g.Set_Row(2, false);
    EXPECT_EQ(Closest_Datasheet_Row(g, 2, 3, 0, 0), 3);
    g.Set_Row(2, true);
    EXPECT_EQ(Closest_Datasheet_Row(g, 2, 3, 0, 0), 2);
    EXPECT_EQ(Closest_Datasheet_Row(g, 4, 3, 0, 0), -1) << "no row has both cells";

    // Untitled columns are listed by number; with the settings at 0 nothing is preselected.
    TPointOpsForm form(g);
    ASSERT_EQ(form.XColumn->count(), g.Total_Columns());
    EXPECT_EQ(form.XColumn->itemText(0).toStdString(), g.Cells(1, 0).empty() ? "Column 1" : g.Cells(1, 0));
    for (int c = 1; c <= g.Total_Columns(); ++c)
        if (g.Cells(c, 0).empty()) EXPECT_EQ(form.XColumn->itemText(c - 1).toStdString(), "Column " + std::to_string(c));
}

namespace {
class Closest_Borehole : public Example_Project_Env {};
}  // namespace

TEST_F(Closest_Borehole, TheListMovesToTheNearestEnabledBorehole)
{
    Open_Example();
    if (!dm->qLocNames.Active()) dm->qLocNames.Open();
    TFDConnection& c = dm->dmConnection;
    auto id = [&](const char* n) { return c.ExecSQLScalar("SELECT BhId FROM Location WHERE Name = :n", {TVariant(std::string(n))}).AsInteger(); };
    EXPECT_EQ(Locate_Closest_Borehole(*dm, 500340, 4400170), id("EX-2"));
    EXPECT_EQ(dm->Current_Log(), id("EX-2"));
    c.ExecSQL("UPDATE Location SET Enabled = 0 WHERE Name = 'EX-2'");
    EXPECT_EQ(Locate_Closest_Borehole(*dm, 500340, 4400170), id("EX-1"));
    c.ExecSQL("UPDATE Location SET Enabled = 0");
    EXPECT_EQ(Locate_Closest_Borehole(*dm, 500340, 4400170), -1);
    EXPECT_EQ(dm->Current_Log(), id("EX-1")) << "no enabled borehole: the list stays";
}
