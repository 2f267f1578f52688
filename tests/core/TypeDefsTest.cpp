#include "core/TypeDefs.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

TEST(LTypeText, ParsesTheFixedFormAndFallsBackToDefaults)
{
    struct Case {
        const char* text;
        TPenStyle style;
        int width;
        TColor color;
        double amp;
    } cases[] = {
        {"DASH/2/$0000FF/1.5", psDash, 2, 255, 1.5},
        {"7/3/0/0", psSolid, 3, 0, 0},           // style code out of range
        {"DOT//255", psDot, 1, 0, 0},            // empty part ends the parse
        {"DASH", psSolid, 1, 0, 0},              // no slash: the default line
        {"dashdot/4/NAVY/x", psDashDot, 4, 0x800000, 0}, // colour name, amplitude that does not read
        {"2/w/16777215/0.25", psDot, 1, 0xFFFFFF, 0.25},
        {"CLEAR/1/0", psSolid, 1, 0, 0},         // a named style beyond the first five
        {"SOLID/1/NOSUCH", psSolid, 1, 0, 0},
    };
    for (const auto& c : cases) {
        LType l{psClear, 9, 9, 9};
        l.SetLine(std::string(c.text));
        EXPECT_EQ(l.Style, c.style) << c.text;
        EXPECT_EQ(l.Width, c.width) << c.text;
        EXPECT_EQ(l.Color, c.color) << c.text;
        EXPECT_DOUBLE_EQ(l.WavAmp, c.amp) << c.text;
    }
}

TEST(LTypeText, WritesTheFixedFormAndRejectsBadHexColour)
{
    LType l{};
    l.SetLine("DASH/2/$0000FF/1.5");
    EXPECT_EQ(l.AsString(), "DASH/2/255/1.50");
    EXPECT_EQ(Default_LType.AsString(), "SOLID/1/0/0.00");
    EXPECT_TRUE(Default_LType.IsDefault());
    EXPECT_FALSE(l.IsDefault());
    EXPECT_TRUE(l.IsWavy());

    try {
        l.SetLine("DASH/2/$XYZ/1");
        FAIL() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'$XYZ' is not a valid integer value");
    }
}

TEST(PatternText, ClampsSizeAndTakesDefaults)
{
    Pattern_Rec p{};
    p.SetPattern("4/50/0/255/2");
    EXPECT_EQ(p, New_Pattern_Rec(4, 10, 0, 255, 2));
    p.SetPattern("4/0.01");
    EXPECT_EQ(p, New_Pattern_Rec(4, 0.1, 0xFFFFFF, 0, 1));
    p.SetPattern("x/y/$FF/z/");
    EXPECT_EQ(p, New_Pattern_Rec(1, 3.0, 255, 0, 1));
    EXPECT_EQ(Default_Pattern.AsString(), "1/3.00/16777215/0/1");

    // Reading from a position leaves it behind the last part read.
    const std::string text = "ab/5/2.5/1/2/3";
    int pos = 4;
    p.SetPattern(text, pos);
    EXPECT_EQ(p, New_Pattern_Rec(5, 2.5, 1, 2, 3));
    EXPECT_EQ(pos, static_cast<int>(text.size()) + 1);
}

TEST(SymbolText, ReadsAndWritesVectorAndBitmappedForms)
{
    TSymbolRec s{};
    s.SetSymbol("b,1x2,255,0,y", ',');
    EXPECT_TRUE(s.Bitmapped);
    EXPECT_EQ(s.Index, 12);
    EXPECT_EQ(s.Foreground, 255);
    EXPECT_EQ(s.Background, 0);
    EXPECT_TRUE(s.Border);
    EXPECT_EQ(s.AsString(','), "B,12,255,0,Y");

    s.Background = 77;
    s.SetSymbol("14,255", ',');
    EXPECT_FALSE(s.Bitmapped);
    EXPECT_EQ(s.Number, 14);
    EXPECT_EQ(s.Color, 255);
    EXPECT_EQ(s.Background, 77);  // the vector form leaves it
    EXPECT_EQ(s.AsString(','), "14,255");

    s.SetSymbol("B;x;;;", ';');
    EXPECT_EQ(s.Index, 14);
    EXPECT_FALSE(s.Border);
    s.SetSymbol("", ',');
    EXPECT_FALSE(s.Bitmapped);
    EXPECT_EQ(s.Index, 14);
    EXPECT_EQ(s.Foreground, 0);
}

TEST(NextPart, CutsAtSeparatorsAndCapsTheRest)
{
    int pos = 1;
    const std::string t = "a//" + std::string(120, 'x');
    EXPECT_EQ(Next_Part(t, pos, '/'), "a");
    EXPECT_EQ(pos, 3);
    EXPECT_EQ(Next_Part(t, pos, '/'), "");
    EXPECT_EQ(Next_Part(t, pos, '/').size(), 99u);
    EXPECT_EQ(Next_Part(t, pos, '/'), "");
}

TEST(XYType, ToleranceEqualityAndExactOrdering)
{
    const xy_type a{1, 2}, b{1.00000005, 2};
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a < b);
    EXPECT_FALSE(a > b);
    EXPECT_TRUE(xy_type({3, 0}) > a);
    EXPECT_TRUE(xy_type({1e-8, -1e-8}).IsZero());
    EXPECT_DOUBLE_EQ(xy_type({0, 0}).Distance({3, 4}), 5);
    xy_type p{1, 1};
    p.Offset({2, 3});
    EXPECT_EQ(p, xy_type({3, 4}));
    EXPECT_EQ(p - a, xy_type({2, 2}));
}

TEST(Dimen, RaisesOutsideItsAxes)
{
    const xyz_type p{1, 2, 3};
    EXPECT_EQ(p.Dimen(2), 3);
    const xyzg_type g{1, 2, 3, 4};
    EXPECT_EQ(g.Dimen(3), 4);
    try {
        p.Dimen(3);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "Invalid dimension, be [0..2]");
    }
    try {
        g.Dimen(-1);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "Invalid dimension, be [0..3]");
    }
}

TEST(RectangleType, OverlaysShareStorage)
{
    Rectangle_Type r = New_Rectangle(10, 5, 0, 1);
    EXPECT_EQ(r.X_Min, 0);
    EXPECT_EQ(r.X_Max, 10);
    EXPECT_EQ(r.Y_Min, 1);
    EXPECT_EQ(r.Y_Max, 5);
    EXPECT_EQ(r.Left, 0);
    EXPECT_EQ(r.Top, 5);
    EXPECT_EQ(r.RightTop, xy_type({10, 5}));
    EXPECT_EQ(r.Points[0], r.min_xy);
    r.Right = 20;
    EXPECT_EQ(r.X_Max, 20);

    Rectangle_Type c;
    c.Create(1, 9, 3, 2);  // left, top, right, bottom
    EXPECT_EQ(c.Y_Min, 2);
    EXPECT_EQ(c.Y_Max, 9);
    c.SetLocation(10, 10);
    EXPECT_EQ(c, New_Rectangle(10, 10, 12, 17));
    EXPECT_EQ(c.CenterPoint(), xy_type({11, 13.5}));
}

TEST(RectangleType, IntersectIsTheOverlapAndUnionTheSpan)
{
    const Rectangle_Type a = New_Rectangle(0, 0, 10, 10);
    const Rectangle_Type b = New_Rectangle(5, 5, 20, 20);
    EXPECT_EQ(Rectangle_Type::Intersect(a, b), New_Rectangle(5, 5, 10, 10));
    EXPECT_EQ(Rectangle_Type::Union(a, b), New_Rectangle(0, 0, 20, 20));
    EXPECT_EQ(a + b, New_Rectangle(0, 0, 20, 20));

    const Rectangle_Type touching = New_Rectangle(10, 5, 20, 20);
    EXPECT_TRUE(a.IntersectsWith(touching));
    EXPECT_EQ(Rectangle_Type::Intersect(a, touching), New_Rectangle(10, 5, 10, 10));
    EXPECT_TRUE(Rectangle_Type::Intersect(a, touching).IsEmpty());

    const Rectangle_Type apart = New_Rectangle(11, 11, 12, 12);
    EXPECT_FALSE(a.IntersectsWith(apart));
    EXPECT_EQ(Rectangle_Type::Intersect(a, apart), New_Rectangle(0, 0, 0, 0));

    // Extents accumulate from the empty box.
    Rectangle_Type bounds = Empty_Bounds();
    EXPECT_TRUE(bounds.IsEmpty());
    bounds.Union(b);
    bounds.Union(a);
    EXPECT_EQ(bounds, New_Rectangle(0, 0, 20, 20));
}

TEST(RectangleType, ContainsEmptinessAndInflate)
{
    Rectangle_Type r = New_Rectangle(0, 0, 10, 10);
    EXPECT_TRUE(r.Contains(10, 0));
    EXPECT_FALSE(r.Contains(10.1, 0));
    EXPECT_TRUE(r.Contains(New_Rectangle(1, 1, 10, 10)));
    EXPECT_TRUE(New_Rectangle(0, 0, 5, 5e-8).IsEmpty());
    r.Inflate(1, 2);
    EXPECT_EQ(r, New_Rectangle(-1, -2, 11, 12));
    r.Set_Width(3);
    EXPECT_EQ(r.Get_Width(), 3);
}

TEST(BoxType, BoundsIncluded)
{
    box_type b;
    b.SetBox(0, 0, 0, 1, 1, 1);
    EXPECT_TRUE(b.PointInBox({1, 0, 0.5}));
    EXPECT_FALSE(b.PointInBox({1, 0, 1.5}));
}

TEST(FocalPoint, ChecksValuesBeforeTranslating)
{
    TZb3D_Focal_Point f{10, 20, 5};
    const xyz_type t = f.View_Translation(0, 0, 0, 2, 3, 4, 2);
    EXPECT_DOUBLE_EQ(t.X, -20);
    EXPECT_DOUBLE_EQ(t.Y, -30);
    EXPECT_DOUBLE_EQ(t.Z, -80);
    f.Z = No_Data_Value;
    EXPECT_THROW(f.View_Translation(0, 0, 0, 1, 1, 1, 1), EConvertError);
}

TEST(DisplayMasks, DecimalsRewriteTheDisplayFormat)
{
    Set_Float_Display_Decimals(0);
    EXPECT_EQ(Float_Display_Format, "#,##0.0");
    Set_Float_Display_Decimals(1);
    EXPECT_EQ(Float_Display_Format, "#,##0.0");
    Set_Float_Display_Decimals(3);
    EXPECT_EQ(Float_Display_Format, "#,##0.0##");
    Set_Float_Display_Decimals(7);
}

TEST(IndexLegendItem, LayoutAndConversions)
{
    EXPECT_EQ(offsetof(Index_Legend_Item, Style), 4u);
    EXPECT_EQ(offsetof(Index_Legend_Item, Width), 8u);
    EXPECT_EQ(offsetof(Index_Legend_Item, Pattern_Size), 16u);
    EXPECT_EQ(offsetof(Index_Legend_Item, Color), 24u);
    EXPECT_EQ(offsetof(Index_Legend_Item, Background), 28u);
    Index_Legend_Item it{};
    it.Pattern_Number = 7;
    it.Style = psDot;
    it.Width = 3;
    it.Pattern_Size = 2.5;
    it.Color = 255;
    it.Background = 0xFFFFFF;
    EXPECT_EQ(it.To_Pattern(), New_Pattern_Rec(7, 2.5, 0xFFFFFF, 255, 3));
    const LType l = it.To_LType();
    EXPECT_EQ(l.Style, psDot);
    EXPECT_EQ(l.Width, 3);
    EXPECT_EQ(l.Color, 255);
}

TEST(ValidValue, NoDataAndNonFiniteAreMissing)
{
    EXPECT_TRUE(Is_Valid_Value(-9.99998e26));
    EXPECT_FALSE(Is_Valid_Value(No_Data_Limit));
    EXPECT_FALSE(Is_Valid_Value(No_Data_Value));
    EXPECT_FALSE(Is_Valid_Value(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(Is_Valid_Value(std::numeric_limits<double>::infinity()));
}
