// The aquifer tracks: the clip above the collar and the labels as tables, and the fills,
// water-level symbols, texts and leaders drawn by the engine for the vertical fixture borehole.

#include "tests/compilers/striplog/Log_Test_Env.h"

#include "compilers/striplog/Aquifer_Tracks.h"

#include <algorithm>
#include <cmath>

TEST(Aquifer_Tracks, ClipAboveTheCollarAndLabels)
{
    // Depths count downwards from the collar at 0, so a negative depth lies above it. A row from
    // -2 to 5 becomes 0 to 5, and one from -4 to 0 has no thickness left and goes. A row without a
    // base is a level: at -3 it is kept and moved to 0.
    struct Clip_Case {
        const char* what;
        bool clip, has_base;
        double top, base;
        bool kept;
        double drawn_top;
    } clips[] = {
        {"straddling the collar is cut at 0", true, true, -2, 5, true, 0},
        {"wholly above the collar is dropped", true, true, -4, -1, false, 0},
        {"a base at the collar is dropped", true, true, -4, 0, false, 0},
        {"a level above the collar moves to it", true, false, -3, 0, true, 0},
        {"below the collar nothing changes", true, true, 3, 8, true, 3},
        {"without the clip everything stays", false, true, -4, -1, true, -4},
    };
    for (const Clip_Case& c : clips) {
        // The function changes the top in place, so it gets a copy of the table's value.
        double top = c.top;
        ASSERT_EQ(Clip_Aquifer_Row(c.clip, c.has_base, top, c.base), c.kept) << c.what;
        // For a dropped row the top has no meaning and is not compared.
        if (c.kept) EXPECT_DOUBLE_EQ(top, c.drawn_top) << c.what;
    }

    // The colon and space appear only when both parts are present; with neither, the label is
    // empty.
    struct Label_Case {
        bool names, date;
        const char* label;
    } labels[] = {{true, true, "Upper: 2024-05-01"}, {true, false, "Upper"}, {false, true, "2024-05-01"}, {false, false, ""}};
    for (const Label_Case& c : labels) {
        TAquifers_Text o;
        o.Include_Names = c.names;
        o.Include_Date = c.date;
        EXPECT_EQ(Aquifer_Label(o, "Upper", "2024-05-01"), c.label);
    }
}

namespace {

class AquiferTracks : public Strip_Log_Fixture {
protected:
    void SetUp() override
    {
        Strip_Log_Fixture::SetUp();
        const std::string b = std::to_string(bh);
        // The four rows cover the cases of the clip: an interval below the collar, a level with no
        // base, an interval across the collar and one wholly above it. They are not inserted in
        // depth order, so the order the texts test expects has to come from the code that draws
        // them.
        Sql("INSERT INTO AquiferType (AquiferTypeId, Name, Background, Foreground, PatternTypeId, PatternSize, PatternThick) "
            "VALUES (1, 'Upper', 111, 222, 5, 2, 3), (2, 'Lower', 333, 444, 6, 1, 1);"
            "INSERT INTO Aquifer (BhId, AquiferTypeId, Depth1, Depth2) VALUES (" + b + ", 1, 10, 20), (" + b +
            ", 2, 30, NULL), (" + b + ", 1, -2, 5), (" + b + ", 1, -4, -1)");
    }
    static void Options(TBorePlot2D& p, bool clip)
    {
        // A reference, so the assignments change the engine's own options. The tests set these
        // first and then override single values.
        TAquifers& a = p.Vars().Aquifers;
        a.Col = Log_Column(0, 10);
        a.Clip = clip;
        a.Fill_Interval = true;
        a.Plot_Symbols = true;
        a.Sym_Height = 2;
        a.Sym_Border_Width = 2;
    }
    // "top-base" of the pattern fills and "top" (the apex) of the water-level triangles.
    void Drawn(std::vector<std::string>& fills, std::vector<std::string>& levels) const
    {
        fills.clear();
        levels.clear();
        for (const TZbPolyline* p : Items<TZbPolyline>()) {
            if (p->ClassName() != "TZbPolyfill") continue;
            double y0 = 1e27, y1 = -1e27;
            for (int i = 0; i < p->Count(); ++i) {
                y0 = std::min(y0, p->GetVertex(i).Y);
                y1 = std::max(y1, p->GetVertex(i).Y);
            }
            // Three vertices mark a water-level triangle; other polyfills count as pattern fills.
            // The collar is at elevation 100, so 100 minus Y turns a drawn height back into a
            // depth. The interval 10-20 spans Y 90 down to 80 and reads "10-20", and a triangle
            // whose lowest point is at 70 reads "30".
            if (p->Count() == 3)
                levels.push_back(Float_To_Invariant_Text(100 - y0));
            else
                fills.push_back(Float_To_Invariant_Text(100 - y1) + "-" + Float_To_Invariant_Text(100 - y0));
        }
        // This is text order, not depth order, so "-2-5" comes before "-4--1" in the expected
        // lists.
        std::sort(fills.begin(), fills.end());
        std::sort(levels.begin(), levels.end());
    }
};

}  // namespace

TEST_F(AquiferTracks, FillsAndWaterLevels)
{
    std::vector<std::string> fills, levels;
    Draw([&](TBorePlot2D& p) {
        Options(p, true);
        Plot_Aquifers(p);
    });
    Drawn(fills, levels);
    EXPECT_EQ(fills, (std::vector<std::string>{"0-5", "10-20"})) << "cut at the collar; the level-only row has no fill";
    EXPECT_EQ(levels, (std::vector<std::string>{"0", "10", "30"})) << "the row above the collar is not drawn";

    // Every symbol takes its own type's colours: the border the foreground, the inside the
    // background; the pattern fill the type's pattern.
    int upper = 0, lower = 0;
    for (const TLog_Call& f : Named("Save_Polyfill")) {
        // The flag in argument 5 separates pattern fills from symbols. Lower has only a level, so
        // each pattern fill must carry the values of Upper: background 111, pattern 5 and
        // foreground 222 with thickness 3.
        if (f.Args[5] == "true") {
            EXPECT_EQ(f.Args[2], "111");
            EXPECT_EQ(f.Args[4], Default_LType.AsString());
            EXPECT_EQ(f.Args[6], "5");
            EXPECT_EQ(f.Args[7], New_LType(222, 3, psSolid).AsString());
            continue;
        }
        // The symbols' border width is 2, from Sym_Border_Width, unlike the pattern's thickness of
        // 3.
        if (f.Args[2] == "111" && f.Args[4] == New_LType(222, 2, psSolid).AsString()) ++upper;
        if (f.Args[2] == "333" && f.Args[4] == New_LType(444, 2, psSolid).AsString()) ++lower;
    }
    // Upper has a symbol at 0, for the row cut at the collar, and one at 10; Lower has its level
    // at 30.
    EXPECT_EQ(upper, 2);
    EXPECT_EQ(lower, 1);
    // The inverted triangle's apex touches the level; its base lies one symbol height above.
    for (const TZbPolyline* p : Items<TZbPolyline>()) {
        // Selects the triangle whose middle vertex is at depth 30, which is Y 100 - 30 = 70. The
        // column runs from 0 to 10, so the apex is at X 5 and the upper corners are at 0 and 10,
        // at Y 70 + 2.
        if (p->ClassName() != "TZbPolyfill" || p->Count() != 3 || std::fabs(p->GetVertex(1).Y - 70) > 1e-9) continue;
        EXPECT_NEAR(p->GetVertex(0).X, 0, 1e-9);
        EXPECT_NEAR(p->GetVertex(0).Y, 72, 1e-9);
        EXPECT_NEAR(p->GetVertex(1).X, 5, 1e-9);
        EXPECT_NEAR(p->GetVertex(2).X, 10, 1e-9);
        EXPECT_NEAR(p->GetVertex(2).Y, 72, 1e-9);
    }
    EXPECT_EQ(Named("Save_Line").size(), 3u) << "one level line per symbol";

    Draw([&](TBorePlot2D& p) {
        Options(p, false);
        Plot_Aquifers(p);
    });
    Drawn(fills, levels);
    EXPECT_EQ(fills, (std::vector<std::string>{"-2-5", "-4--1", "10-20"})) << "without the clip";

    Draw([&](TBorePlot2D& p) {
        Options(p, true);
        TAquifers& a = p.Vars().Aquifers;
        a.Set_Sym_Color = true;
        a.Sym_Border_Color = 7;
        a.Sym_Interior_Color = 8;
        // With Lower selected, the rows of Upper drop out. What remains is a level without a base,
        // so one symbol is drawn and no fill.
        p.aquifer_unit = "Lower";
        Plot_Aquifers(p);
    });
    Drawn(fills, levels);
    EXPECT_TRUE(fills.empty());
    EXPECT_EQ(levels, (std::vector<std::string>{"30"})) << "only the engine's aquifer unit";
    ASSERT_EQ(Named("Save_Polyfill").size(), 1u);
    EXPECT_EQ(Named("Save_Polyfill")[0].Args[2], "8") << "the option set's own colours";
    EXPECT_EQ(Named("Save_Polyfill")[0].Args[4], New_LType(7, 2, psSolid).AsString());
}

TEST_F(AquiferTracks, TextsBordersAndLeaders)
{
    Draw([&](TBorePlot2D& p) {
        Options(p, true);
        TAquifers_Text& t = p.Vars().Aquifers_Text;
        t.Col = Log_Column(20, 100);
        t.Font = Font2d{"Arial", 1, 0, 90};
        t.Include_Names = true;
        t.Center_Text = true;
        t.Plot_Leaders = true;
        t.Plot_Text_Border = true;
        Plot_Aquifer_Text(p);
    });
    std::vector<std::string> texts;
    for (const TLog_Call& c : Named("Save_Text")) texts.push_back(c.Args[10]);
    EXPECT_EQ(texts, (std::vector<std::string>{"Upper", "Upper", "Lower"})) << "in depth order, the first cut at the collar";
    // Two rows with a base get a border each; the level alone none.
    int borders = 0;
    // The exact class name leaves out the polyfills, and asking for more than two points leaves
    // out plain line segments.
    for (const TZbPolyline* p : Items<TZbPolyline>())
        if (p->ClassName() == "TZbPolyline" && p->Count() > 2) ++borders;
    EXPECT_EQ(borders, 2);
    // Each interval: two leaders and the short join; the level: one leader.
    EXPECT_EQ(Named("Save_Line").size(), 3u + 1u + 3u);
    // The interval's text in the middle of 10-20, the leaders' ends next to it.
    const std::vector<TLog_Call> t = Named("Save_Text");
    ASSERT_EQ(t.size(), 3u);
    // The middle of 10-20 is depth 15, which is elevation 85. The tolerance of 1.5 leaves room for
    // the text's own height.
    EXPECT_NEAR(t[1].Num(2), 85, 1.5);
    // The text column begins at 20, so the text starts 1.75 to the right of its edge and leaves
    // that space to the leaders.
    EXPECT_NEAR(t[1].Num(1) - 1500000, 21.5 + 0.25, 1e-3) << "beyond the leaders";
    EXPECT_NEAR(t[2].Num(2), 70, 1.5) << "a level at its depth";
}
