// The lithology, pattern, rock-colour and (hydro)stratigraphy tracks: their labels and the
// stratigraphy's contact decisions as tables, and the tracks drawn by the engine for a
// vertical borehole of a fixture project (fill widths, borders, skipped rows, contacts that
// become fills, lines or nothing, the EAA cut at the total depth).

#include "tests/compilers/striplog/Log_Test_Env.h"

#include "compilers/striplog/Lith_Tracks.h"
#include "compilers/striplog/Log_Primitives.h"
#include "compilers/striplog/Strat_Tracks.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>

namespace {

// The expected labels are written in the fixed number format. The old format is saved before the
// switch and restored when the test ends, whichever way it ends.
struct User_Format_Guard {
    TFormatSettings saved = User_Format;
    User_Format_Guard() { Set_User_Format(Fixed_Format); }
    ~User_Format_Guard() { Set_User_Format(saved); }
};

// The two flags make three kinds of contact: certain is recorded in the row itself, neither flag
// set means it was taken from another row, and bogus means the sorter made it up.
TStrata_Pnt Contact(double depth, bool certain, bool bogus)
{
    TStrata_Pnt p;
    p.Depth = depth;
    p.Depth_Certain = certain;
    p.Depth_Bogus = bogus;
    return p;
}

// The thickness is plain base less top and is not made positive here, so callers must pass the
// shallower contact first.
TStrata_Unit Unit(int formation, TStrata_Pnt top, TStrata_Pnt base)
{
    TStrata_Unit u;
    u.Formation = formation;
    u.Pt1 = top;
    u.Pt2 = base;
    u.Thickness = base.Depth - top.Depth;
    return u;
}

// Six decimals are enough for the depths used here and hide rounding noise, so positions can be
// compared as text.
std::string Depth_Text(double d) { return Float_To_Invariant_Text(std::round(d * 1e6) / 1e6); }

}  // namespace

TEST(LogTracks, LithologyLabels)
{
    User_Format_Guard format;
    // Depths and thickness each bring their own ": " and keep it even when nothing follows. The
    // keyword is joined by ": " only when comments are switched on too. The thickness is 20.25 -
    // 12.5 = 7.75.
    struct Case {
        bool depths, thicknesses, keywords, comments;
        const char* label;
    } cases[] = {
        {false, false, false, false, ""},
        {true, false, false, false, "12.5-20.25: "},
        {false, true, false, false, "7.75: "},
        {false, false, true, false, "Sand"},
        {false, false, false, true, "fine, wet"},
        {false, false, true, true, "Sand: fine, wet"},
        {true, true, true, true, "12.5-20.25: 7.75: Sand: fine, wet"},
    };
    for (const Case& c : cases) {
        TLith_Text o;
        o.Plot_Depths = c.depths;
        o.Plot_Thicknesses = c.thicknesses;
        o.Plot_Keywords = c.keywords;
        o.Plot_Comments = c.comments;
        EXPECT_EQ(Lith_Interval_Label(o, 12.5, 20.25, "Sand", "fine, wet"), c.label);
    }
    // The depths are given the wrong way round: 12.5 - 20 would be -7.5, but the label shows 7.5.
    TLith_Text o;
    o.Plot_Thicknesses = true;
    EXPECT_EQ(Lith_Interval_Label(o, 20, 12.5, "", ""), "7.5: ") << "the thickness is never negative";
}

TEST(LogTracks, StratumAndContactLabels)
{
    User_Format_Guard format;
    const TStrata_Unit plain = Unit(1, Contact(10, true, false), Contact(15.5, true, false));
    // Both contacts are uncertain and made up, which is what brings out the two "Inferred"
    // remarks.
    const TStrata_Unit inferred = Unit(1, Contact(10, false, true), Contact(15.5, false, true));
    // The unit's name needs both the keyword switch and a known type. The remarks on inferred
    // contacts depend on neither, so with the name left out a double space stands before them.
    struct Case {
        bool depths, thicknesses, keywords, has_type;
        const TStrata_Unit* unit;
        const char* label;
    } cases[] = {
        {true, true, true, true, &plain, "10.0-15.5: 5.5: Upper"},
        {false, false, true, false, &plain, ""},
        {false, false, false, true, &plain, ""},
        {false, false, true, true, &inferred, "Upper [Top Inferred] [Base Inferred]"},
        {true, false, false, false, &inferred, "10.0-15.5:  [Top Inferred] [Base Inferred]"},
    };
    for (const Case& c : cases) {
        TStrat_Text o;
        o.Plot_Depths = c.depths;
        o.Plot_Thicknesses = c.thicknesses;
        o.Plot_Keywords = c.keywords;
        EXPECT_EQ(Stratum_Label(o, *c.unit, c.has_type, "Upper"), c.label);
    }

    // Position 0 is a top and 2 a base. The word "Top" or "Base" follows the keyword switch alone:
    // it goes away with keywords off and stays when the type is unknown.
    struct Partial {
        bool depths, keywords, has_type;
        int position;
        const char* label;
    } partials[] = {
        {true, true, true, 0, "12.25: Upper Top"},
        {true, true, true, 2, "12.25: Upper Base"},
        {true, false, true, 2, "12.25: Upper"},
        {false, false, true, 0, "Upper"},
        {true, true, false, 0, "12.25:  Top"},
        {false, false, false, 0, ""},
    };
    for (const Partial& c : partials) {
        TStrat_Text o;
        o.Plot_Depths = c.depths;
        o.Plot_Keywords = c.keywords;
        EXPECT_EQ(Partial_Contact_Label(o, 12.25, c.has_type, "Upper", c.position), c.label);
    }
}

TEST(LogTracks, ContactDecisionTable)
{
    using S = TStratum_Show;
    const TStrata_Pnt certain = Contact(10, true, false), shared = Contact(10, false, false),
                      bogus = Contact(10, false, true);
    // Two recorded contacts make a fill whatever the switches say. Without partial inference only
    // recorded contacts are drawn, as lines, and the missing switch has no effect by itself. With
    // it, a contact from another row is good enough for a fill, but a made-up one blocks the fill
    // until missing contacts are inferred as well.
    struct Case {
        const char* what;
        TStrata_Pnt top, base;
        bool partial, missing;
        S show;
    } cases[] = {
        {"both in the data", certain, certain, false, false, S::Fill},
        {"both in the data, inference on", certain, certain, true, true, S::Fill},
        {"top only, no inference", certain, shared, false, true, S::Top_Line},
        {"base only, no inference", shared, certain, false, true, S::Base_Line},
        {"neither, no inference", shared, shared, false, true, S::Nothing},
        {"top only, the base another row's contact", certain, shared, true, false, S::Fill},
        {"top only, the base made up", certain, bogus, true, false, S::Top_Line},
        {"top only, the base made up, missing inferred", certain, bogus, true, true, S::Fill},
        {"base only, the top made up", bogus, certain, true, false, S::Base_Line},
        {"base only, the top made up, missing inferred", bogus, certain, true, true, S::Fill},
        {"neither, both other rows' contacts", shared, shared, true, false, S::Fill},
        {"neither, one made up", shared, bogus, true, false, S::Both_Lines},
        {"neither, one made up, missing inferred", bogus, shared, true, true, S::Fill},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Stratum_Decision(Unit(1, c.top, c.base), c.partial, c.missing), c.show) << c.what;
}

TEST(LogTracks, EAACutTable)
{
    // A unit is cut to the range from minus the offset to the total depth. With offset 2 the range
    // starts at -2, so -5 to 10 becomes -2 to 10. A unit that only touches the total depth has no
    // thickness left and is dropped.
    struct Case {
        const char* what;
        double top, base, offset, td;
        bool kept;
        double cut_top, cut_base;
    } cases[] = {
        {"inside the hole", 10, 20, 0, 100, true, 10, 20},
        {"straddles the total depth", 90, 120, 0, 100, true, 90, 100},
        {"wholly below the total depth", 110, 130, 0, 100, false, 0, 0},
        {"starts at the total depth", 100, 130, 0, 100, false, 0, 0},
        {"reaches above the collar-measured top", -5, 10, 2, 100, true, -2, 10},
        {"wholly above the top", -9, -3, 2, 100, false, 0, 0},
    };
    for (const Case& c : cases) {
        TStrata_Unit u = Unit(1, Contact(c.top, false, true), Contact(c.base, false, false));
        ASSERT_EQ(EAA_Clamp(u, c.offset, c.td), c.kept) << c.what;
        // The cut depths are not looked at for a dropped unit; the zeros in the table are just
        // placeholders.
        if (!c.kept) continue;
        EXPECT_EQ(u.Pt1.Depth, c.cut_top) << c.what;
        EXPECT_EQ(u.Pt2.Depth, c.cut_base) << c.what;
        // The thickness has to follow the cut: 90 to 120 ends up as 10, not 30.
        EXPECT_EQ(u.Thickness, c.cut_base - c.cut_top) << c.what;
    }
}

namespace {

class LogTracksOnLog : public Strip_Log_Fixture {
protected:
    // Fills of the document as "fill top-bottom x0-x1" (depths and offsets).
    std::vector<std::string> Fills() const
    {
        std::vector<std::string> out;
        for (const TZbPolyline* p : Items<TZbPolyline>()) {
            // Fills are stored as a kind of polyline, so plain lines such as column frames must be
            // filtered out by exact class name.
            if (p->ClassName() != "TZbPolyfill") continue;
            // Starting values far outside the page let the first vertex replace all four limits.
            // The result is the bounding box, so extra vertices along the sides do not matter.
            double y0 = 1e27, y1 = -1e27, x0 = 1e27, x1 = -1e27;
            for (int i = 0; i < p->Count(); ++i) {
                y0 = std::min(y0, p->GetVertex(i).Y);
                y1 = std::max(y1, p->GetVertex(i).Y);
                x0 = std::min(x0, p->GetVertex(i).X);
                x1 = std::max(x1, p->GetVertex(i).X);
            }
            // Page y grows upwards, so the largest y is the top depth. The x values need no
            // station taken off, as the finished document holds offsets from the borehole.
            out.push_back("fill " + Depth_Text(100 - y1) + "-" + Depth_Text(100 - y0) + " x" + Depth_Text(x0) + "-" +
                          Depth_Text(x1));
        }
        return out;
    }
};

}  // namespace

TEST_F(LogTracksOnLog, LithologyFillsItsShareOfTheColumn)
{
    // The fill percentages of 50, 100 and 0 are the point of the three types. The row from 30 to
    // 30 has no thickness and tests the skipping.
    Sql("INSERT INTO LithType (LithTypeId, Name, Background, Foreground, PatternTypeId, PatternSize, PatternThick, FillPercent) "
        "VALUES (1, 'Sand', 65535, 255, 7, 2, 1, 50), (2, 'Clay', 32768, 0, 3, 1.5, 2, 100), (3, 'Gravel', 128, 0, 1, 1, 1, 0);"
        "INSERT INTO Lithology (BhId, Depth1, Depth2, LithTypeId, Comment) VALUES (" +
        std::to_string(bh) + ", 0, 10, 1, 'fine'), (" + std::to_string(bh) + ", 10, 30, 2, NULL), (" + std::to_string(bh) +
        ", 30, 30, 1, 'none'), (" + std::to_string(bh) + ", 30, 40, 3, NULL)");
    for (bool hide_borders : {false, true}) {
        Draw([&](TBorePlot2D& p) {
            TLith& l = p.Vars().Lith;
            // The column spans 2 to 12, so the half-filled Sand ends at 2 + 50 % of 10 = 7 and the
            // Clay at 12.
            l.Col = Log_Column(2, 10, "Lithology");
            l.No_Pattern_Borders = hide_borders;
            Plot_Lithology(p);
        });
        EXPECT_EQ(Fills(), (std::vector<std::string>{"fill 0-10 x2-7", "fill 10-30 x2-12"}))
            << "the zero-thickness row is skipped";
        const std::vector<TLog_Call> f = Named("Save_Polyfill");
        ASSERT_EQ(f.size(), 3u) << "0 % is still asked for, as a fill of no width (which the document does not keep)";
        LType border = Default_LType;
        // Borders are hidden by drawing them in the type's background colour rather than by
        // leaving them out, so the border argument changes and the number of fills does not.
        if (hide_borders) border.Color = 65535;
        EXPECT_EQ(f[0].Args[2], "65535");
        EXPECT_EQ(f[0].Args[4], border.AsString());
        EXPECT_EQ(f[0].Args[6], "7") << "the type's pattern";
        EXPECT_EQ(f[0].Args[7], New_LType(255, 1, psSolid).AsString());
        EXPECT_EQ(f[0].Args[8], "2");
        EXPECT_EQ(f[1].Args[4], hide_borders ? New_LType(32768, 1, psSolid).AsString() : Default_LType.AsString());
        ASSERT_EQ(Named("Save_Text").size(), 1u);
        EXPECT_EQ(Named("Save_Text")[0].Args[10], "Lithology");
    }

    Draw([&](TBorePlot2D& p) {
        TLith_Text& t = p.Vars().Lith_Text;
        // The great width keeps each label on one line; wrapping would split it over several text
        // calls.
        t.Col = Log_Column(20, 1000);
        t.Font = Font2d{"Arial", 1, 0, 90};
        t.Plot_Depths = true;
        t.Plot_Keywords = true;
        t.Plot_Comments = true;
        Plot_Lithology_Text(p);
    });
    std::vector<std::string> texts;
    for (const TLog_Call& c : Named("Save_Text")) texts.push_back(c.Args[10]);
    // Unlike the fill track, the text track also labels the row of zero thickness. A NULL comment
    // counts as empty and leaves the ": " after the keyword.
    EXPECT_EQ(texts, (std::vector<std::string>{"0.0-10.0: Sand: fine", "10.0-30.0: Clay: ", "30.0-30.0: Sand: none",
                                               "30.0-40.0: Gravel: "}));

    Sql("DELETE FROM Lithology");
    Draw([&](TBorePlot2D& p) {
        p.Vars().Lith.Col = Log_Column(2, 10, "Lithology");
        Plot_Lithology(p);
    });
    EXPECT_TRUE(Named("Save_Polyfill").empty());
    ASSERT_EQ(Named("Save_Text").size(), 1u) << "a borehole without rows still gets its column title";
}

TEST_F(LogTracksOnLog, PatternAndRockColourRows)
{
    const std::string b = std::to_string(bh);
    // The second row, 60 to 70, lies below the window set in the drawing, which reaches from depth
    // 0 to 50.
    Sql("INSERT INTO Pattern (BhId, Depth1, Depth2, Background, Foreground, PatternTypeId, PatternSize, PatternThick, Comment) "
        "VALUES (" + b + ", 5, 15, 111, 222, 4, 2.5, 3, 'cemented'), (" + b + ", 60, 70, 1, 2, 3, 1, 1, 'below');"
        "INSERT INTO RockColor (BhId, Depth1, Depth2, Color) VALUES (" + b + ", 0, 20, 4444), (" + b + ", 20, 20, 5555)");
    Draw([&](TBorePlot2D& p) {
        p.Snip = true;
        p.Snip_Top_Elevation = 100;
        p.Snip_Base_Elevation = 50;
        p.Vars().Patterns.Col = Log_Column(0, 4);
        Plot_Patterns(p);
        TPatterns_Text& t = p.Vars().Patterns_Text;
        t.Col = Log_Column(10, 100);
        t.Font = Font2d{"Arial", 1, 0, 90};
        Plot_Patterns_Text(p);
    });
    EXPECT_EQ(Fills(), (std::vector<std::string>{"fill 5-15 x0-4"})) << "a row below the snip window draws nothing";
    const std::vector<TLog_Call> f = Named("Save_Polyfill");
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].Args[2], "111");
    EXPECT_EQ(f[0].Args[4], Default_LType.AsString()) << "the pattern track's border is the default line type";
    EXPECT_EQ(f[0].Args[6], "4");
    EXPECT_EQ(f[0].Args[7], New_LType(222, 3, psSolid).AsString());
    const std::vector<TLog_Call> t = Named("Save_Text");
    // The comment "below" is left out together with the fill of its row.
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].Args[10], "cemented");
    // The middle of 5 and 15 is depth 10, which is elevation 90.
    EXPECT_DOUBLE_EQ(t[0].Num(2), 90) << "at the middle depth";
    EXPECT_EQ(t[0].Args[6], "1");

    Draw([&](TBorePlot2D& p) {
        p.Vars().Colors.Col = Log_Column(0, 4);
        Plot_Rock_Colors(p);
    });
    // The second colour row runs from 20 to 20 and, having no thickness, gives no fill.
    EXPECT_EQ(Fills(), (std::vector<std::string>{"fill 0-20 x0-4"}));
    ASSERT_EQ(Named("Save_Polyfill").size(), 1u);
    EXPECT_EQ(Named("Save_Polyfill")[0].Args[2], "4444");
    EXPECT_EQ(Named("Save_Polyfill")[0].Args[3], "false") << "no border";
}

TEST_F(LogTracksOnLog, StratigraphyContactsBecomeFillsLinesOrNothing)
{
    const std::string b = std::to_string(bh);
    Sql("INSERT INTO StratType (StratTypeId, Name, GValue, FillPercent, Background) VALUES (1, 'Upper', 10, 100, 111), "
        "(2, 'Lower', 20, 100, 222), (3, 'Deep', 30, 100, 333)");
    // A top without a base: the sorter gives it a made-up base at the total depth.
    const std::string partial_rows =
        "INSERT INTO Stratigraphy (BhId, Depth1, Depth2, StratTypeId) VALUES (" + b + ", 10, NULL, 1)";
    // Of these rows one crosses the total depth of 100, one lies wholly below it and one is well
    // inside the hole.
    const std::string deep_rows = "INSERT INTO Stratigraphy (BhId, Depth1, Depth2, StratTypeId) VALUES (" + b +
                                  ", 90, 120, 3), (" + b + ", 110, 130, 1), (" + b + ", 5, 10, 2)";
    // The expected entries are in the order of a text sort, not by depth, which is why "fill 110"
    // stands before "fill 5".
    struct Case {
        const char* what;
        const std::string* rows;
        bool partial, missing, eaa;
        std::vector<std::string> drawn;
    } cases[] = {
        {"no inference: the recorded contact as a line", &partial_rows, false, false, false,
         {"line 10", "text 10.0: Upper Top"}},
        {"partial contacts inferred, the made-up base not drawn", &partial_rows, true, false, false,
         {"line 10", "text 10.0: Upper Top"}},
        {"missing contacts inferred as well: the unit filled to the total depth", &partial_rows, true, true, false,
         {"fill 10-100 x0-10", "text 10.0-100.0: Upper [Base Inferred]"}},
        {"EAA: cut at the total depth, the unit below it dropped", &deep_rows, false, false, true,
         {"fill 5-10 x0-10", "fill 90-100 x0-10", "text 5.0-10.0: Lower", "text 90.0-100.0: Deep"}},
        {"without EAA the same units are drawn as recorded", &deep_rows, false, false, false,
         {"fill 110-130 x0-10", "fill 5-10 x0-10", "fill 90-120 x0-10", "text 110.0-130.0: Upper",
          "text 5.0-10.0: Lower", "text 90.0-120.0: Deep"}},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty table, or the rows of the case before would be drawn too.
        Sql("DELETE FROM Stratigraphy;" + *c.rows);
        // The option is stored outside the engine and would last into the next case, so it is
        // written each time, also when it is off. The last case leaves it off.
        Write_Opt_Bool(nullptr, "LOGS", "EAA_MODE", c.eaa);
        Draw([&](TBorePlot2D& p) {
            p.Infer_Partial_Contacts = c.partial;
            p.Infer_Missing_Contacts = c.missing;
            TL2_Vars& v = p.Vars();
            v.Strat.Col = Log_Column(0, 10);
            // Wide enough to keep a label in one text call, and starting at 20 to stay clear of
            // the unit column.
            v.Strat_Text.Col = Log_Column(20, 1000);
            v.Strat_Text.Font = Font2d{"Arial", 1, 0, 90};
            v.Strat_Text.Partials_Font = Font2d{"Arial", 1, 0, 90};
            v.Strat_Text.Label_Partials = true;
            v.Strat_Text.Plot_Depths = true;
            v.Strat_Text.Plot_Keywords = true;
            Plot_Strata(p, lttStrat);
        });
        std::vector<std::string> drawn = Fills();
        // A contact line starts at the unit column's left edge, offset 0. The leader line of a
        // contact label starts at the text column, offset 20, and is left out by this test on the
        // station.
        for (const TLog_Call& l : Named("Save_Line"))
            if (std::fabs(l.Num(2) - 1500000) < 1e-6) drawn.push_back("line " + Depth_Text(100 - l.Num(3)));
        for (const TLog_Call& t : Named("Save_Text")) drawn.push_back("text " + t.Args[10]);
        // Fills, lines and texts were gathered one kind after another, and sorting makes the
        // comparison independent of drawing order.
        std::sort(drawn.begin(), drawn.end());
        EXPECT_EQ(drawn, c.drawn) << c.what;
    }
}

TEST_F(LogTracksOnLog, PartialContactLabelPointsIntoItsUnit)
{
    const std::string b = std::to_string(bh);
    Sql("INSERT INTO StratType (StratTypeId, Name, GValue) VALUES (1, 'Upper', 10);"
        "INSERT INTO Stratigraphy (BhId, Depth1, Depth2, StratTypeId) VALUES (" + b + ", 10, NULL, 1)");
    Draw([&](TBorePlot2D& p) {
        // Only the text column is set up, so no contact line is drawn across a unit column and the
        // single line found below is the label's leader.
        TStrat_Text& t = p.Vars().Strat_Text;
        t.Col = Log_Column(20, 100);
        t.Partials_Font = Font2d{"Arial", 2, 255, 90};
        t.Partials_Ltype = New_LType(255, 1, psDot);
        t.Label_Partials = true;
        Plot_Strata(p, lttStrat);
    });
    const std::vector<TLog_Call> l = Named("Save_Line"), t = Named("Save_Text");
    ASSERT_EQ(l.size(), 1u);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(l[0].Args[1], New_LType(255, 1, psDot).AsString());
    // From the contact at the column's edge half a font size down into the unit, then one font
    // size along the contact.
    EXPECT_NEAR(l[0].Num(2) - 1500000, 20, 1e-9);
    EXPECT_NEAR(l[0].Num(3), 90, 1e-9);
    // With font size 2 the leader goes along the contact from 20 to 20 + 2 = 22 and down by half
    // the size, from 90 to 89. Down is into the unit because the contact is its top.
    EXPECT_NEAR(l[0].Num(4) - 1500000, 22, 1e-9);
    EXPECT_NEAR(l[0].Num(5), 89, 1e-9);
    // Neither depths nor keywords are switched on, so the label is the bare name without the word
    // "Top".
    EXPECT_EQ(t[0].Args[10], "Upper");
    // The text is anchored exactly where the leader ends.
    EXPECT_NEAR(t[0].Num(1), l[0].Num(4), 1e-9);
    EXPECT_NEAR(t[0].Num(2), l[0].Num(5), 1e-9);
    EXPECT_DOUBLE_EQ(t[0].Num(3), 90);
    EXPECT_EQ(t[0].Args[6], "0") << "a top contact";
}

TEST_F(LogTracksOnLog, HydrostratigraphyUsesItsOwnDepthOffset)
{
    const std::string b = std::to_string(bh);
    // The collar elevation of 102 is 2 above the top of the path at 100. Both tables hold the same
    // row from 10 to 20, and only the DepthsMeasure setting differs, so a difference between the
    // two drawings comes from the point the depths are measured from.
    Sql("UPDATE Location SET CollarElevation = 102;"
        "INSERT INTO ProjectInfo (Item, Category, Value) VALUES ('Stratigraphy', 'DepthsMeasure', '0'), "
        "('ZerezIviriigraphy', 'DepthsMeasure', '1');"
        "INSERT INTO StratType (StratTypeId, Name, GValue, FillPercent) VALUES (1, 'Upper', 10, 100);"
        "INSERT INTO ZerezIviriType (ZerezIviriTypeId, Name, GValue, FillPercent) VALUES (1, 'Aquifer A', 1, 100);"
        "INSERT INTO Stratigraphy (BhId, Depth1, Depth2, StratTypeId) VALUES (" + b + ", 10, 20, 1);"
        "INSERT INTO ZerezIviriigraphy (BhId, Depth1, Depth2, ZerezIviriTypeId) VALUES (" + b + ", 10, 20, 1)");
    double perimeter_top[2] = {0, 0};
    std::vector<std::string> fills[2];
    int k = 0;
    for (TLayerTrackType kind : {lttStrat, lttZerezIviri}) {
        Draw([&](TBorePlot2D& p) {
            // Both tracks have settings of the same type, and the reference picks the set that
            // Plot_Strata reads for this kind.
            TLith& unit = kind == lttStrat ? p.Vars().Strat : p.Vars().HyStrat;
            unit.Col = Log_Column(0, 10);
            unit.Col.Perimeter = true;
            unit.Col.Perimeter_Ltype = Default_LType;
            Plot_Strata(p, kind);
        });
        // Copied out now, because the next Draw replaces the document.
        fills[k] = Fills();
        // The perimeter is the plain polyline here, and its first vertex lies at the top of the
        // frame: page y 102 gives 100 - 102 = -2.
        for (const TZbPolyline* l : Items<TZbPolyline>())
            if (l->ClassName() == "TZbPolyline") perimeter_top[k] = 100 - l->GetVertex(0).Y;
        ++k;
    }
    EXPECT_EQ(fills[0], (std::vector<std::string>{"fill 10-20 x0-10"}));
    // The zero point is 2 higher, so 10 to 20 measured from there is 8 to 18 on the page.
    EXPECT_EQ(fills[1], (std::vector<std::string>{"fill 8-18 x0-10"})) << "measured from the top of casing";
    EXPECT_NEAR(perimeter_top[0], 0, 1e-9);
    EXPECT_NEAR(perimeter_top[1], -2, 1e-9) << "the frame starts at the casing top";
}

TEST_F(LogTracksOnLog, PatternAlongAHorizontalPathOnlyWhenUnwound)
{
    const std::string b = std::to_string(bh);
    Sql("INSERT INTO Pattern (BhId, Depth1, Depth2, Background, Foreground, PatternTypeId, PatternSize, PatternThick) "
        "VALUES (" + b + ", 5, 15, 111, 222, 4, 2.5, 3)");
    for (TWormType projection : {wtNormal, wtUnwind}) {
        Draw([&](TBorePlot2D& p) {
            // The same collar, the path running east without dropping.
            auto flat = std::make_unique<TWorm>(1.0, 100);
            // Azimuth 90 with inclination 0 heads east and stays level, so elevation tells nothing
            // about depth along this path. The survey point has to be added before the path is
            // built.
            flat->Add_Survey_Point(0, 90, 0);
            flat->BuildWorm();
            // The origin is read while the engine still has its own path, so the flat one starts
            // at the same collar.
            const TWormRec o = p.Worm()->Origin();
            flat->Convert_Worm(1.0, xyz_type{o.x, o.y, o.z}, 0);
            // The swap hands back the engine's own path, which is kept here and returned before
            // the lambda ends. Otherwise it would be destroyed with the local pointer while the
            // engine went on with the flat path.
            std::unique_ptr<TWorm> own = p.Swap_Worm(std::move(flat));
            p.Projection = projection;
            p.Vars().Patterns.Col = Log_Column(0, 4);
            Plot_Patterns(p);
            p.Swap_Worm(std::move(own));
        });
        // In the normal projection the level path gives no fill for the row, while the unwound
        // projection draws it once.
        EXPECT_EQ(Named("Save_Polyfill").size(), projection == wtUnwind ? 1u : 0u) << int(projection);
    }
}
