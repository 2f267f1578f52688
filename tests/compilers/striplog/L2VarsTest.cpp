// The strip-log option set: column placement, the option rules and the layout file.

#include "compilers/common/L2_Vars.h"
#include "settings/Settings.h"
#include "tests/settings/Settings_Env.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class L2_Vars_Env : public Settings_Env {
protected:
    // Sizes in the options are percentages of the diagram size; 100 keeps them as written.
    void Open(const std::string& ini, double diagram_size = 100)
    {
        Open_Project(ini);
        Write_Opt_Bool(nullptr, "SYS", "USE_CUSTOM_SIZE", true);
        Write_Opt_Double(nullptr, "SYS", "CUSTOM_DIAGRAM_SIZE", diagram_size);
    }
};

std::string Column(const std::string& section, int position, double margin, double width,
                   const std::string& extra = "")
{
    return "[" + section + "]\nACTIVE=1\nPOSITION=" + std::to_string(position) + "\nMARGIN=" + std::to_string(margin) +
           "\nWIDTH=" + std::to_string(width) + "\n" + extra;
}

struct TEdges {
    double Left, Midpoint, Right;
};

void Expect_Edges(const TColumn& c, const TEdges& e, const std::string& what)
{
    EXPECT_NEAR(c.Left, e.Left, 1e-9) << what;
    EXPECT_NEAR(c.Midpoint, e.Midpoint, 1e-9) << what;
    EXPECT_NEAR(c.Right, e.Right, 1e-9) << what;
}

}  // namespace

// Columns are placed by ascending position, ties in the fixed visiting order, and measured from
// the axis midpoint.
TEST_F(L2_Vars_Env, ColumnPlacement)
{
    struct TCase {
        const char* name;
        std::string ini;
        std::function<void(TL2_Vars&)> check;
    };
    const std::vector<TCase> cases = {
        {"axis first, then a column: it starts half the axis width plus its margin right of the axis",
         "[L2_AXIS]\nPOSITION=0\nMARGIN=2\nWIDTH=4\n" + Column("L2_LITH", 1, 1, 10),
         [](TL2_Vars& v) {
             Expect_Edges(v.Axis.Col, {0, 0, 0}, "axis");
             Expect_Edges(v.Lith.Col, {3, 8, 13}, "lith");
         }},
        {"equal positions follow the visiting order: lith before its text",
         "[L2_AXIS]\nPOSITION=0\nWIDTH=2\n" + Column("L2_LITH_TEXT", 1, 0, 5) + Column("L2_LITH", 1, 0, 3),
         [](TL2_Vars& v) {
             Expect_Edges(v.Lith.Col, {1, 2.5, 4}, "lith");
             Expect_Edges(v.Lith_Text.Col, {4, 6.5, 9}, "lith text");
         }},
        {"interval track 2 before its text, point track 3 before point text 1",
         "[L2_AXIS]\nPOSITION=0\nWIDTH=0\n" + Column("L2_IDATA_2_TEXT", 5, 0, 1) + Column("L2_IDATA_2", 5, 0, 2) +
             Column("L2_PTEXT_1", 7, 0, 4) + Column("L2_PDATA_3", 7, 0, 8),
         [](TL2_Vars& v) {
             Expect_Edges(v.Idata[2].Col, {0, 1, 2}, "idata 2");
             Expect_Edges(v.Idata_Text[2].Col, {2, 2.5, 3}, "idata 2 text");
             Expect_Edges(v.Pdata[3].Col, {3, 7, 11}, "pdata 3");
             Expect_Edges(v.Ptext[1].Col, {11, 13, 15}, "ptext 1");
         }},
        {"a column left of the axis gets negative offsets",
         Column("L2_DEPTHBAR", 0, 1, 6) + "[L2_AXIS]\nPOSITION=1\nMARGIN=0\nWIDTH=2\n",
         [](TL2_Vars& v) {
             Expect_Edges(v.Depthbar.Col, {-7, -4, -1}, "depth bar");
             Expect_Edges(v.Axis.Col, {0, 0, 0}, "axis");
         }},
        {"positions outside 0..2000 are never placed: a column of no width at minus the axis midpoint",
         "[L2_AXIS]\nPOSITION=0\nMARGIN=1\nWIDTH=4\n" + Column("L2_STRAT", -1, 1, 3) + Column("L2_COLORS", 2001, 1, 3),
         [](TL2_Vars& v) {
             Expect_Edges(v.Strat.Col, {-3, -3, -3}, "below 0");
             Expect_Edges(v.Colors.Col, {-3, -3, -3}, "above 2000");
         }},
        {"an inactive column keeps its zero edges and stays out of the girth",
         "[L2_AXIS]\nPOSITION=0\nWIDTH=2\n[L2_LITH]\nACTIVE=0\nPOSITION=1\nWIDTH=5\n",
         [](TL2_Vars& v) {
             Expect_Edges(v.Lith.Col, {0, 0, 0}, "inactive");
             const TLog_Girth g = v.Girth();
             EXPECT_DOUBLE_EQ(g.X_Min, 0);
             EXPECT_DOUBLE_EQ(g.X_Max, 0);
         }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.ini);
        TL2_Vars v;
        v.Load();
        c.check(v);
    }
}

TEST_F(L2_Vars_Env, GirthAndTitleHeightCountOnlyPlacedColumns)
{
    Open("[L2_AXIS]\nPOSITION=1\nWIDTH=2\n" + Column("L2_DEPTHBAR", 0, 0, 4, "TITLE=Depth\nTITLE_OFFSET=3\n") +
         Column("L2_LITH", 2, 1, 5, "TITLE=Lithology\nTITLE_OFFSET=7\nTITLE_FONT=Arial/2/Black/90\n") +
         Column("L2_STRAT", 3000, 0, 5, "TITLE=Never placed\nTITLE_OFFSET=50\n"));
    TL2_Vars v;
    v.Load();
    // Depth bar -5..-1, axis 0, lith 2..7.
    const TLog_Girth g = v.Girth();
    EXPECT_DOUBLE_EQ(g.X_Min, -5);
    EXPECT_DOUBLE_EQ(g.X_Max, 7);
    // The lith title: offset 7 plus its font size 2; the unplaced strat title does not count.
    EXPECT_DOUBLE_EQ(v.MaxColHeight, 9);
}

// The per-section rules of reading: scaled sizes, derived fields, defaults and load order.
TEST_F(L2_Vars_Env, OptionRules)
{
    Open("[L2_BITMAPS]\nTRANSPARENT=1\nOPACITY=40\nTRANSCOLOR=7\n"
         "[L2_BORESYM]\nPLOT_AT_TOP=1\nPLOT_AT_BASE=1\nSIZE=3\nOFFSET=1\n"
         "[L2_DEPTHBAR]\nINTERVAL=10\nTICK_WIDTH=2\nWIDTH=4\nPERIMETER=1\nTITLE_OFFSET=1\n"
         "[L2_LITH_TEXT]\nFONT=Arial/2/Black/0\nTEXT_POSITION=1\n"
         "[L2_STRAT_TEXT]\nTEXT_POSITION=0\nPARTIALS_FONT=Arial/3/Black/45\n"
         "[L2_SYMBOLS_TEXT]\nFONT=Arial/2/Black/30\n"
         "[L2_LITH]\nAUTO_TITLE=1\nPERIMETER=1\n"
         "[L2_IDATA_1]\nAUTO_TITLE=1\nTRACK=Gold\n"
         "[L2_AXIS]\nACTIVE=0\nTITLE=Axis title\nPERIMETER=1\n",
         200);
    TL2_Vars v;
    v.Load();
    EXPECT_DOUBLE_EQ(v.Scaler, 2);
    EXPECT_EQ(v.Bitmaps.Opacity, 100);
    EXPECT_EQ(v.Bitmaps.TransColor, 7);
    EXPECT_EQ(v.BoreSym.Position, 3);
    EXPECT_DOUBLE_EQ(v.BoreSym.Size, 6);
    // The depth-bar interval is a depth, the tick width a size.
    EXPECT_DOUBLE_EQ(v.Depthbar.Interval, 10);
    EXPECT_DOUBLE_EQ(v.Depthbar.Tick_Width, 4);
    EXPECT_DOUBLE_EQ(v.Depthbar.Col.Width, 8);
    EXPECT_DOUBLE_EQ(v.Depthbar.Col.Title_Offset, 2);
    EXPECT_FALSE(v.Depthbar.Col.Perimeter);
    EXPECT_EQ(v.Depthbar.Total_Depth_Prefix, "TD =");
    // Interval texts are horizontal, other fonts keep their angle; all sizes scaled.
    EXPECT_EQ(v.Lith_Text.Font.angle, 90);
    EXPECT_DOUBLE_EQ(v.Lith_Text.Font.size, 4);
    EXPECT_EQ(v.Strat_Text.Partials_Font.angle, 45);
    EXPECT_DOUBLE_EQ(v.Strat_Text.Partials_Font.size, 6);
    EXPECT_EQ(v.Symbols_Text.Font.angle, 30);
    EXPECT_EQ(v.Lith_Text.Text_Position, 0);
    EXPECT_EQ(v.Strat_Text.Text_Position, 1);
    // Auto titles only on data tracks; the axis is always active and reads no title or outline.
    EXPECT_FALSE(v.Lith.Col.Auto_Title);
    EXPECT_TRUE(v.Lith.Col.Perimeter);
    EXPECT_TRUE(v.Idata[1].Col.Auto_Title);
    EXPECT_EQ(v.Idata[1].Track, -1);  // no database: no such type
    EXPECT_TRUE(v.Axis.Col.Active);
    EXPECT_TRUE(v.Axis.Col.Title.empty());
    EXPECT_FALSE(v.Axis.Col.Perimeter);
    // Column ids follow the fixed section order.
    EXPECT_EQ(v.Total_Cols, 54);
    EXPECT_EQ(v.Aquifers.Col.ID, 0);
    EXPECT_EQ(v.Axis.Col.ID, 2);
    EXPECT_EQ(v.Lith.Col.ID, 24);
    EXPECT_EQ(v.WellCon_Text.Col.ID, 53);
    // Without a database nothing is measured from the collar.
    EXPECT_DOUBLE_EQ(v.Depth_Offset(5), 0);

    Write_Opt_Bool(nullptr, "L2_BITMAPS", "TRANSPARENT", false);
    Write_Opt_Bool(nullptr, "L2_BORESYM", "PLOT_AT_TOP", false);
    TL2_Vars w;
    w.Load();
    EXPECT_EQ(w.Bitmaps.Opacity, 40);
    EXPECT_EQ(w.Bitmaps.TransColor, -1);
    EXPECT_EQ(w.BoreSym.Position, 2);
}

// A layout file brings its strip-log sections into the project, and nothing else.
TEST_F(L2_Vars_Env, LayoutFileAppliesOnlyStripLogSections)
{
    const std::string layout = tmp.dir() + "layout.ini";
    Write_Bytes(layout, "[GENERAL]\nCREATE_2D=0\n[SNIP]\nTOP_ELEVATION=5\n[L2_LITH]\nACTIVE=1\nWIDTH=7\n"
                        "[l2_strat]\nACTIVE=1\n[LOGS]\nSORT=1\n");
    Open("[LOG_LAYOUT_2D]\nUSE_LAYOUT_FILE=1\nLAYOUT_FILE=" + layout +
         "\n[GENERAL]\nCREATE_2D=1\n[SNIP]\nTOP_ELEVATION=50\n[L2_LITH]\nWIDTH=3\n");
    TL2_Vars v;
    v.Load();
    EXPECT_TRUE(v.Lith.Col.Active);
    EXPECT_DOUBLE_EQ(v.Lith.Col.Width, 7);
    EXPECT_TRUE(v.Strat.Col.Active);
    EXPECT_EQ(Read_Opt_Int("LOGS", "SORT", 0), 1);
    EXPECT_TRUE(Read_Opt_Bool("GENERAL", "CREATE_2D", false));
    EXPECT_DOUBLE_EQ(Read_Opt_Float("SNIP", "TOP_ELEVATION", 0), 50);

    // A missing layout file copies nothing.
    Write_Opt_String(nullptr, "LOG_LAYOUT_2D", "LAYOUT_FILE", tmp.dir() + "missing.ini");
    Write_Opt_Double(nullptr, "L2_LITH", "WIDTH", 3);
    TL2_Vars w;
    w.Load();
    EXPECT_DOUBLE_EQ(w.Lith.Col.Width, 3);
}
