// The digitised data's parser and export lines: records of every kind, the polyline fallback,
// numeric text lines, section-to-plan conversion and borehole names.

#include "plot2d/Zb2d_Data_Export.h"
#include "plot2d/Zb_Clipboard.h"

#include "platform/MemoryStream.h"
#include "plot2d/GPrime.h"
#include "plot2d/ZbObjectFactory.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <memory>
#include <set>

TEST(Zb2D_Data_Export, TheParserGivesOneRecordPerRecognisedLine)
{
    const std::vector<std::string> memo{"Point: 10 20",  "Line: 1 2 3 4", "Polyline:",    "5 6", "7 x",
                                        "End-Polyline:", "Polygon:",      "8 9",          "End-Polygon:", "noise"};
    const std::vector<TZb2D_Data_Record> r = Parse_Data_Lines(memo);
    // Ten lines give nine records, because "noise" matches nothing. Kind 3 is a coordinate line
    // inside a polyline and 6 one inside a polygon; 2 and 5 open the blocks, 4 and 7 close them.
    ASSERT_EQ(r.size(), 9u);
    const int kinds[] = {0, 1, 2, 3, 3, 4, 5, 6, 7};
    for (std::size_t i = 0; i < r.size(); ++i) EXPECT_EQ(r[i].Kind, kinds[i]) << i;
    EXPECT_DOUBLE_EQ(r[0].Y1, 20);
    EXPECT_DOUBLE_EQ(r[1].Y2, 4);
    // The line "7 x" keeps its place as a record, with Invalid_Number standing in for the part
    // that is not a number.
    EXPECT_DOUBLE_EQ(r[4].Y1, Invalid_Number);
    EXPECT_EQ(Polyline_Points(r, memo).size(), 2u);
    // Without the end line the two vertices still come through the two-number fallback.
    const std::vector<std::string> open{"Polyline:", "5 6", "7\t8"};
    // Passes the raw lines as well as the records, since the fallback reads the points from the
    // text. A tab separates the numbers as well as a space does.
    const std::vector<xy_type> pts = Polyline_Points(Parse_Data_Lines(open), open);
    ASSERT_EQ(pts.size(), 2u);
    EXPECT_DOUBLE_EQ(pts[1].Y, 8);
}

TEST(Zb2D_Data_Export, TextLinesAndTheSectionConversion)
{
    const TSection_Line none;
    // Numeric output drops the label, joins the numbers with a tab and leaves out the blank line.
    EXPECT_EQ(Export_Text_Lines({"Point: 10 20", ""}, Numeric_Data, false, none, 2),
              std::vector<std::string>{"10\t20"});
    // With all data the label stays and runs of spaces shrink to one.
    EXPECT_EQ(Export_Text_Lines({"Point:  10   20"}, All_Data, false, none, 2),
              std::vector<std::string>{"Point: 10 20"});
    // A path with one bend: 100 units east, then 100 north, with the distance along the path at
    // each corner.
    const TSection_Line line{{{0, 0}, {100, 0}, {100, 100}}, {0, 100, 200}};
    struct Case {
        double x, X, Y;
    };
    // Distance 150 is 50 past the bend, so it lies at (100, 50). Distances outside the path
    // continue its first or last leg: -10 gives (-10, 0) and 250 gives (100, 150).
    for (const Case c : {Case{50, 50, 0}, Case{150, 100, 50}, Case{-10, -10, 0}, Case{250, 100, 150}}) {
        const xy_type p = Section_To_Plan(line, c.x);
        EXPECT_DOUBLE_EQ(p.X, c.X) << c.x;
        EXPECT_DOUBLE_EQ(p.Y, c.Y) << c.x;
    }
    // In a section x is the distance along the line and y the elevation, so 150 turns into a plan
    // position and -30 moves to Z1.
    std::vector<TZb2D_Data_Record> r = Parse_Data_Lines({"Point: 150 -30"});
    Convert_Records_To_Plan(r, line);
    EXPECT_DOUBLE_EQ(r[0].X1, 100);
    EXPECT_DOUBLE_EQ(r[0].Y1, 50);
    EXPECT_DOUBLE_EQ(r[0].Z1, -30);
    // The last argument sets the decimals of the computed plan coordinates; the elevation keeps
    // its original text.
    EXPECT_EQ(Export_Text_Lines({"Point: 150 -30"}, Numeric_Data, true, line, 1),
              std::vector<std::string>{"100.0\t50.0\t-30"});
}

TEST(Zb2D_Data_Export, BoreholeNamesSkipNamesInUse)
{
    std::set<std::string> taken;
    int counter = 1;
    auto exists = [&taken](const std::string& n) { return taken.count(n) > 0; };
    EXPECT_EQ(Next_Borehole_Name(counter, exists), "PG-001");
    // The counter is passed by reference and moves on, so the second name differs although nothing
    // was added to taken.
    EXPECT_EQ(Next_Borehole_Name(counter, exists), "PG-002");
    taken = {"PG-001"};
    counter = 1;
    EXPECT_EQ(Next_Borehole_Name(counter, exists), "PG-002");
}

TEST(Zb2D_Clipboard, StreamsTravelWholeUnderTheirFormatAndItemsPasteIntoAnotherDocument)
{
    EXPECT_FALSE(Stream_To_Clipboard(CF_VNZ_OBJECTS(), nullptr));
    TMemoryStream ms(std::string_view("abc\0def", 7));
    // Leaves the stream at its end, so a copy that started from the current position would carry
    // nothing. The zero byte inside the data likewise catches a copy that stops at the first null.
    ms.SetPosition(7);
    ASSERT_TRUE(Stream_To_Clipboard(Clipboard_Format("CF_TEST"), &ms));
    EXPECT_EQ(Clipboard_To_Stream(CF_VNZ_OBJECTS()), nullptr);
    // The caller owns the returned stream, which comes back positioned at its start.
    std::unique_ptr<TMemoryStream> back(Clipboard_To_Stream(Clipboard_Format("CF_TEST")));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ToString(), std::string("abc\0def", 7));
    EXPECT_EQ(back->Position(), 0);

    TGPrime source(true), selection(false), target(true);
    TZbObjectFactory::Save_Line(&source, source.LayerNumber("Faults"), LType{psSolid, 1, 0, 0}, 0, 0, 10, 10, true);
    TZbObjectFactory::Save_Line(&source, 0, LType{psSolid, 1, 0, 0}, 5, 5, 6, 6, true);
    selection.Header().Assign(source.Header());
    // The same item stays in source, so selection must not free it; it is the one document here
    // built with false.
    selection.Add(source.Items(0));
    ASSERT_TRUE(Copy_Items_To_Clipboard(selection));
    EXPECT_TRUE(Clipboard_Has_Format(CF_VNZ_OBJECTS()));
    TZbObjectFactory::Save_Line(&target, 0, LType{psSolid, 1, 0, 0}, 1, 1, 2, 2, true);
    // Returns the number of items pasted. The target then holds two, has gained the "Faults" layer
    // from the copied header, and its bounds reach the pasted line's 10.
    EXPECT_EQ(Paste_Items_From_Clipboard(target), 1);
    ASSERT_EQ(target.Count(), 2);
    EXPECT_EQ(target.Header().Layers.FindLayer("Faults") != nullptr, true);
    EXPECT_DOUBLE_EQ(target.GetBounds().X_Max, 10);
}
