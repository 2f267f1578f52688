// Colour tables of scene items: the ramps, logical and solid schemes with their searches by
// maximum, colour lookup tables with the search by range, pattern tables turned into classes,
// table files, copies and invalid indexes; and the pattern tables with their scene element.

#include "Zembra3D/PatternTables.h"
#include "Zembra3D/Zb3DColorTable.h"

#include "core/Vector3.h"
#include "platform/Exceptions.h"
#include "symbols/ColorFill.h"
#include "tests/core/TempFolder.h"
#include "tests/database/DmfTestEnv.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// The components are red, green, blue and alpha. As an integer a colour has red in the low byte,
// so Red is 0x0000FF and Blue 0xFF0000.
const T3DColor Black{0, 0, 0, 1}, Blue{0, 0, 1, 1}, Green{0, 1, 0, 1}, Red{1, 0, 0, 1};

// Fixes the colours so that the tests vary just the kind and the range: the first Green is what a
// solid table shows, and a ramp runs from Blue to Red. Returns the number of classes.
int Build(TColorTable& t, TColorType type, double lo, double hi, double interval, const std::string& table = "")
{
    return t.Build(lo, hi, type, interval, Green, Blue, Green, Red, 1, table, false);
}

struct TIndex_Case {
    double v;
    int index;
};

// Index gives the class that holds a value, or -1 when none does; the failing value is printed
// with the name of the table.
void Expect_Indexes(const TColorTable& t, const std::vector<TIndex_Case>& cases, const char* what)
{
    for (const TIndex_Case& k : cases) EXPECT_EQ(t.Index(k.v), k.index) << what << " " << k.v;
}

TEST(Color_Table, RampsLogicalAndSolidTablesAreSearchedByTheirMaxima)
{
    TColorTable ramp;
    // Ten classes of width 10 follow a filtered class 0 that ends just below the minimum, which
    // makes 11.
    EXPECT_EQ(Build(ramp, gcMinMax, 0, 100, 10), 11);
    EXPECT_EQ(ramp.ColorType, gcMinMax);
    const TColorEntry below = ramp.GetColorEntry(0);
    EXPECT_TRUE(below.Filtered);
    EXPECT_DOUBLE_EQ(below.min, -1e27);
    EXPECT_NEAR(below.max, -1e-9, 1e-15);
    EXPECT_FALSE(ramp.GetColorEntry(1).Filtered);
    EXPECT_TRUE(ramp.GetColorEntry(1).ShowLabel);
    EXPECT_EQ(T3DColor_To_Int(ramp.GetColorEntry(1).Color), T3DColor_To_Int(Blue));
    EXPECT_EQ(T3DColor_To_Int(ramp.GetColorEntry(10).Color), T3DColor_To_Int(Red));
    // Class 0 is passed over by the search, so values under the range land in class 1. The top is
    // widened slightly: 100.0000005 still belongs to class 10, while 101 finds nothing.
    Expect_Indexes(ramp, {{100, 10}, {100.0000005, 10}, {101, -1}, {-5, 1}, {-1e27, 1}, {15, 2}}, "0..100");

    // A range below zero keeps its own top inside the last class.
    TColorTable low;
    EXPECT_EQ(Build(low, gcMinMax, -100, -10, 10), 10);
    // Widening must move a negative top upwards: multiplying -10 by a factor just above 1 would
    // give a lower bound and leave -10 itself outside.
    Expect_Indexes(low, {{-10, 9}, {-9.9, -1}, {-95, 1}}, "-100..-10");

    // Cold to hot: magenta at the bottom, red at the top, stored as a two-colour ramp.
    TColorTable cold;
    EXPECT_EQ(Build(cold, gcCold2Hot, 0, 100, 10), 11);
    EXPECT_EQ(cold.ColorType, gcMinMax);
    EXPECT_EQ(T3DColor_To_Int(cold.GetColorEntry(1).Color), 0xFF00FF);
    EXPECT_EQ(T3DColor_To_Int(cold.GetColorEntry(10).Color), 0x0000FF);

    TColorTable logical;
    // A filtered class, one for 0 and one for 1. As in a ramp, values below fall into class 1 and
    // values above the top find nothing.
    EXPECT_EQ(Build(logical, gcLogical, 0, 1, 1), 3);
    EXPECT_TRUE(logical.GetColorEntry(0).Filtered);
    EXPECT_EQ(T3DColor_To_Int(logical.GetColorEntry(2).Color), T3DColor_To_Int(Red));
    Expect_Indexes(logical, {{0, 1}, {1, 2}, {-1, 1}, {2, -1}}, "logical");

    TColorTable solid;
    // A solid table has one class and no filtered one in front, so its index is 0 for anything up
    // to the maximum of 5.
    EXPECT_EQ(Build(solid, gcSolid, 0, 5, 1), 1);
    EXPECT_EQ(T3DColor_To_Int(solid.GetColorEntry(0).Color), T3DColor_To_Int(Green));
    Expect_Indexes(solid, {{-1e27, 0}, {5, 0}, {6, -1}}, "solid");

    // Kinds without classes of their own record the kind and find nothing.
    for (TColorType k : {gcLithology, gcContinuous, gcZerezIviriTable}) {
        TColorTable t;
        EXPECT_EQ(Build(t, k, 0, 5, 1), 0);
        EXPECT_EQ(t.ColorType, k);
        EXPECT_EQ(t.Index(1), -1);
    }
}

TEST(Color_Table, ColourLookupTablesAreSearchedByRangeAndKeptUntilRebuilt)
{
    TColorfill_Array rows = {{10, 20, 0x00FF00, false}, {0, 10, 0x0000FF, true}};
    // The provider holds rows by reference, so giving rows new values later changes what the next
    // read returns. Other names get an empty table.
    Set_MinMaxColor_Table_Provider([&](const std::string& name) { return name == "Bands" ? rows : TColorfill_Array{}; });
    TColorTable t;
    EXPECT_EQ(Build(t, gcColorTable, 0, 0, 0, "None"), 0) << "no such table";
    EXPECT_EQ(t.ColorType, gcSolid) << "the kind stays as it was";

    // Two rows and a class below them make 3.
    EXPECT_EQ(t.Build(0, 0, gcColorTable, 0, Green, Blue, Green, Red, 1, "Bands", true), 3);
    EXPECT_EQ(t.ColorType, gcColorTable);
    EXPECT_DOUBLE_EQ(t.GetColorEntry(1).min, 0) << "sorted by minimum";
    EXPECT_TRUE(t.GetColorEntry(1).ShowLabel);
    EXPECT_DOUBLE_EQ(t.GetColorEntry(2).max, 20) << "a colour table's top is not widened";
    // Ranges are searched in order and include both ends, so the shared bound 10 belongs to the
    // first. Unlike a ramp, a value far below finds nothing, while -0.5 falls into the class put
    // below the rows.
    Expect_Indexes(t, {{10, 1}, {15, 2}, {25, -1}, {-1e27, -1}, {-0.5, 0}}, "bands");

    // Without a database source the classes stay; Rebuild reads the table again.
    rows = {{0, 50, 0xFF0000, true}};
    EXPECT_EQ(t.Build(0, 0, gcColorTable, 0, Green, Blue, Green, Red, 1, "Bands", true), 3);
    // The flag forces one more read and Build clears it: one row and the class below it make 2.
    t.Rebuild = true;
    EXPECT_EQ(t.Build(0, 0, gcColorTable, 0, Green, Blue, Green, Red, 1, "Bands", true), 2);
    EXPECT_FALSE(t.Rebuild);
    // The provider outlives the test and refers to its local rows, so it must be cleared before
    // they go.
    Set_MinMaxColor_Table_Provider({});
}

// Gives the tests an open database through the global dmf, which borrows the pointer held by dm.
// It is set after Open and cleared before the base class tears down, so it does not point at a
// closed database.
class Color_Table_Database : public DmfFixture {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        Open();
        dmf = dm.get();
    }
    void TearDown() override
    {
        Set_MinMaxColor_Table_Provider({});
        dmf = nullptr;
        DmfFixture::TearDown();
    }
};

TEST_F(Color_Table_Database, ADatabaseColourTableIsReadAgainOnEveryBuild)
{
    TColorfill_Array rows = {{0, 10, 0x0000FF, true}};
    Set_MinMaxColor_Table_Provider([&](const std::string&) { return rows; });
    TColorTable t;
    EXPECT_EQ(Build(t, gcColorTable, 0, 0, 0, "Bands"), 2);
    rows = {{0, 10, 0x0000FF, true}, {10, 20, 0x00FF00, true}};
    EXPECT_EQ(Build(t, gcColorTable, 0, 0, 0, "Bands"), 2) << "not in the database: kept";
    // This entry makes the table count as a database source. From then on Build reads it again
    // without the Rebuild flag, and the second row appears: 2 + 1 = 3.
    Sql("INSERT INTO ProjectTables (TableName, TableType) VALUES ('Bands', 'MinMaxColor')");
    EXPECT_EQ(Build(t, gcColorTable, 0, 0, 0, "Bands"), 3) << "in the database: read again";
}

TEST(Color_Table, PatternTablesBecomeNarrowClassesThatMatchNoOtherValue)
{
    TPatternTableList p(true, "Lithology");
    EXPECT_EQ(p.AddPattern("Sand", 0x00FFFF, true, 1), 0);
    p.AddPattern("Clay", 0x808080, false, 2);
    p.AddPattern("Rock", 0x000080, true, 3);
    for (TColorType kind : {gcLithology, gcAquifer, gcWellConstruction}) {
        TColorTable t;
        // Three patterns and one extra class after them make 4, so the pattern at index i keeps
        // class i. Each class is a narrow band around the pattern's value: 2.0000004 is still
        // Clay, 2.5 is nothing.
        EXPECT_EQ(t.LoadFromTable(p, kind), 4);
        EXPECT_EQ(t.ColorType, kind);
        // 0 matches no class (the extra one included), so it is not drawn as transparent black.
        Expect_Indexes(t, {{1, 0}, {2.0000004, 1}, {3, 2}, {0, -1}, {2.5, -1}, {-1e27, -1}}, "pattern");
        EXPECT_EQ(T3DColor_To_Int(t.GetColorEntry(2).Color), 0x000080);
    }

    // The valid indexes are 0 to 2, so these are the nearest ones outside on either side.
    for (int bad : {-1, 3}) {
        try {
            p.GetPattern(bad);
            ADD_FAILURE() << bad;
        } catch (const Exception& e) {
            EXPECT_EQ(std::string(e.what()), "Index [" + std::to_string(bad) + "] is out of range.");
        }
    }
    EXPECT_EQ(p.GetPattern(1).Name, "Clay");

    pugi::xml_document doc;
    p.XMLWrite(doc.append_child("TABLES"), ltZerezIviriigraphy);
    std::ostringstream s;
    doc.save(s, "", pugi::format_raw | pugi::format_no_declaration);
    // Compares up to the end of the first entry, 15 being the length of its closing tag. The
    // colour 0x00FFFF is taken apart from the low byte up: red 255, green 255, blue 0.
    EXPECT_EQ(s.str().substr(0, s.str().find("</LEGEND_ENTRY>") + 15),
              "<TABLES><TABLE NAME=\"Lithology\" Type=\"HYDRO-STRATIGRAPHY\"><LEGEND_ENTRY Show_In_Legend=\"true\" "
              "GValue=\"1\"><NAME>Sand</NAME><BG_COLOR Red=\"255\" Green=\"255\" Blue=\"0\"/></LEGEND_ENTRY>");
}

TEST(Color_Table, TableFilesCopiesAndInvalidIndexes)
{
    TempFolder tmp;
    const std::string colours = tmp.dir() + "c.txt", broken = tmp.dir() + "b.txt", lith = tmp.dir() + "l.txt";
    // Each stream is a temporary that closes at the end of its statement, so the text is on disk
    // before the table loads it.
    std::ofstream(colours) << "0\t10\t255\n  10\t\t20\t65280\nno line here\n20\tmany\tred\n";
    std::ofstream(broken) << "one\ntwo\tthree\n";
    std::ofstream(lith) << "Sand\tp/q/16,711,680/r\tx\ty\t5\nshort\tline\nClay\tp/q/255/r\tx\ty\t1,000\n";

    TColorTable t;
    // A line needs three fields: "no line here" is skipped, while "many" and "red" fill their
    // places and read as -1.7e308 and colour 0. Files get no extra class in front, so the first
    // line is class 0.
    EXPECT_EQ(t.LoadFromFile(colours, gcColorTable), 3);
    EXPECT_DOUBLE_EQ(t.GetColorEntry(1).min, 10) << "blanks and empty fields are dropped";
    EXPECT_EQ(T3DColor_To_Int(t.GetColorEntry(1).Color), 65280);
    EXPECT_DOUBLE_EQ(t.GetColorEntry(2).max, -1.7e308 * (1 - 1e-8)) << "no number, then the top widened";
    EXPECT_EQ(T3DColor_To_Int(t.GetColorEntry(2).Color), 0);
    EXPECT_EQ(t.LoadFromFile(tmp.dir() + "missing.txt", gcColorTable), 3) << "unchanged";
    // A refused kind returns 0 but leaves the classes alone, unlike a readable file without usable
    // lines, which empties the table.
    EXPECT_EQ(t.LoadFromFile(colours, gcLithology), 0) << "not a file kind";
    EXPECT_EQ(t.Count(), 3);
    EXPECT_EQ(t.LoadFromFile(broken, gcColorTable), 0);
    EXPECT_EQ(t.Count(), 0);

    // The colour is the third part of the slash-separated field and the value is the last field,
    // both read without their thousands commas. The short line is dropped.
    EXPECT_EQ(t.LoadFromFile(lith, gcLithTable), 2);
    EXPECT_EQ(t.ColorType, gcLithTable);
    EXPECT_EQ(T3DColor_To_Int(t.GetColorEntry(0).Color), 16711680);
    // These classes reach at least 0.5 to each side of their value, far wider than those made from
    // a pattern table.
    Expect_Indexes(t, {{4.5, 0}, {5.5, 0}, {1000.5, 1}, {3, -1}}, "lithology file");

    TColorTable copy;
    // The target is filled with three logical classes first, to show that copying replaces them
    // instead of adding to them.
    Build(copy, gcLogical, 0, 1, 1);
    t.CopyEntries(copy);
    EXPECT_EQ(copy.ColorType, gcLithTable);
    ASSERT_EQ(copy.Count(), 2);
    EXPECT_DOUBLE_EQ(copy.GetColorEntry(1).max, t.GetColorEntry(1).max);

    // A bad index gives a filtered, fully transparent entry rather than an exception, so callers
    // can use the result without checking it first.
    for (int bad : {-1, 2}) {
        const TColorEntry e = copy.GetColorEntry(bad);
        EXPECT_TRUE(e.Filtered);
        EXPECT_EQ(e.Color.Alpha, 0);
        EXPECT_DOUBLE_EQ(e.max, -1.7e308);
    }
    EXPECT_TRUE(TColorTable().GetColorEntry(0).Filtered);

    struct TScheme_Case {
        TColorType type;
        int scheme;
    };
    for (const TScheme_Case& k : std::vector<TScheme_Case>{
             {gcColorTable, 3}, {gcContinuous, 12}, {gcMinMidMax, 1}, {gcLogical, 2}, {gcMinMax, 0}}) {
        EXPECT_EQ(TColorTable::Zb3DColorType2Scheme(k.type), k.scheme);
        EXPECT_EQ(TColorTable::SchemeToZb3DColor(k.scheme), k.type);
    }
    // Kinds without a scheme map to 0 and unknown schemes to gcMinMax, so a lithology table would
    // not survive the round trip.
    EXPECT_EQ(TColorTable::Zb3DColorType2Scheme(gcLithology), 0);
    EXPECT_EQ(TColorTable::SchemeToZb3DColor(7), gcMinMax);
}

}  // namespace
