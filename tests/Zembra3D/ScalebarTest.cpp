// The scale bar: its length and divisions over the scene width, its placement, the SCALEBAR
// element read through the legends reader and written back unchanged, and the elements it
// refuses.

#include "Zembra3D/Zb3D_Scalebar.h"

#include "tests/Zembra3D/Scene_Fragment.h"
#include "tests/common/Outside_Tools.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Runs the layout over several widths, zooms and locations, comparing each result with hand-worked
// numbers, and then tries widths that allow no bar.
TEST(Scalebar, TheBarStandsForTheMajorTickIntervalWithTenDivisions)
{
    struct Case {
        double width, zoom;
        TLocation location;
        double length, y, tick, label_y;
    };
    // The base location is the odd one out: its ticks point down and its label lies six ticks
    // lower, at -0.9 - 0.075 = -0.975. The other three share the top layout, with the label four
    // ticks higher, at 0.95.
    const std::vector<Case> cases = {
        {1000, 1, loBase, 200, -0.9, -0.0125, -0.9 - 6 * 0.0125},
        {1000, 2, loTop, 200, 0.9, 0.0125, 0.9 + 4 * 0.0125},
        {1000, 1, loRight, 200, 0.9, 0.0125, 0.9 + 4 * 0.0125},
        {1000, 1, loLeft, 200, 0.9, 0.0125, 0.9 + 4 * 0.0125},
        {37, 1, loBase, 10, -0.9, -0.0125, -0.9 - 6 * 0.0125},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.width) + " wide, location " + std::to_string(k.location));
        const TScalebar_Layout l = Scalebar_Layout(k.width, k.zoom, k.location, 0, 0.25);
        EXPECT_DOUBLE_EQ(l.Length, k.length);
        EXPECT_DOUBLE_EQ(l.Y, k.y);
        EXPECT_DOUBLE_EQ(l.Tick, k.tick);
        EXPECT_DOUBLE_EQ(l.Label_Y, k.label_y);
        // The bar covers its share of the scene width, scaled by the zoom, half on each side of
        // the centre. 200 of 1,000 units at zoom 1 gives 0.1, so the bar runs from 0.15 to 0.35;
        // zoom 2 doubles that to 0.05 and 0.45.
        const double half = k.length / k.width / 2 * k.zoom;
        EXPECT_DOUBLE_EQ(l.X0, 0.25 - half);
        EXPECT_DOUBLE_EQ(l.X1, 0.25 + half);
        // Must stop the test on failure, because the lines below read the first and last entries.
        ASSERT_EQ(l.Division_X.size(), 9u) << "ten divisions between the two end ticks";
        // Each division stands for a tenth of the length: 20 units for a 1,000-unit scene.
        EXPECT_NEAR((l.Division_X[0] - l.X0) / (l.X1 - l.X0) * k.length, k.length / 10, 1e-9);
        EXPECT_LT(l.Division_X.back(), l.X1);
    }
    EXPECT_EQ(Scalebar_Layout(1000, 1, loBase, 0.5, 0).Y, 0.5 - 0.9) << "the offset moves it";
    EXPECT_EQ(Scalebar_Layout(0, 1, loBase, 0, 0).Length, 0) << "no width, no bar";
    // Comparisons with NaN are false, so a plain test for a width of zero or less would let it
    // through.
    EXPECT_TRUE(Scalebar_Layout(std::nan(""), 1, loBase, 0, 0).Division_X.empty());
}

TEST(Scalebar, TheElementRoundTripsItsStateAndLocation)
{
    struct Case {
        std::string loc_type;
        TLocation read;
        std::string written;
        bool enabled;
    };
    // Just "Top", in either case shown, reads as the top; "Left" and an empty text fall back to
    // the base. The written text is the normal form, so "top" comes back as "Top".
    const std::vector<Case> cases = {
        {"Top", loTop, "Top", true}, {"top", loTop, "Top", false}, {"Base", loBase, "Base", true},
        {"Left", loBase, "Base", true}, {"", loBase, "Base", true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE("LocType " + k.loc_type);
        const std::string element = std::string("<SCALEBAR Enabled=\"") + (k.enabled ? "true" : "false") +
                                    "\"><NAME>Scale</NAME><LOCATION LocType=\"" + k.loc_type +
                                    "\"/><VERTICAL_OFFSET>0.25</VERTICAL_OFFSET>"
                                    "<HORIZONTAL_OFFSET>-0.5</HORIZONTAL_OFFSET></SCALEBAR>";
        TFragment f("<LEGENDS>" + element + "</LEGENDS>");
        ASSERT_EQ(f.tree.Roots().size(), 1u);
        auto* bar = dynamic_cast<T3DScalebar*>(f.Item(0));
        ASSERT_TRUE(bar);
        EXPECT_EQ(bar->Location(), k.read);
        EXPECT_EQ(bar->Title(), "Scale");
        EXPECT_EQ(f.tree.Roots()[0]->Text(), "Scalebar") << "the caption is the kind's, not the title";
        EXPECT_EQ(f.tree.Roots()[0]->Checked(), k.enabled);
        EXPECT_FLOAT_EQ(bar->VOffset(), 0.25f);
        EXPECT_FLOAT_EQ(bar->HOffset(), -0.5f);
        std::string want = element;
        // The expected output is the input with its location text in normal form. The 10 counts
        // LocType, the equals sign and both quotes, so 13 characters are replaced for "top".
        want.replace(want.find("LocType=\"" + k.loc_type + "\""), 10 + k.loc_type.size(),
                     "LocType=\"" + k.written + "\"");
        EXPECT_EQ(f.Written(), Raw("<LEGENDS>" + want + "</LEGENDS>"));
        TFragment again(f.Written());
        EXPECT_EQ(again.Written(), f.Written()) << "write, read, write unchanged";
        // Without the tool, just the outside check of this case is skipped; the comparisons above
        // have already run.
        if (!Have_Outside_Tool("xmllint", "libxml2-utils")) continue;
        TempFolder tmp;
        const std::string file = tmp.file("bar.xml");
        std::ofstream(file) << f.Written();
        EXPECT_EQ(std::system(("xmllint --noout '" + file + "'").c_str()), 0);
    }
    // Right is written as the top, left as the base.
    T3DScalebar bar(tdScalebar, "", nullptr);
    // The file knows two positions, so right and left do not survive saving: a bar at the right is
    // read back as one at the top.
    for (auto [loc, text] : {std::pair{loRight, "Top"}, std::pair{loLeft, "Base"}}) {
        bar.SetLocation(loc);
        pugi::xml_document d;
        bar.XMLWrite(d);
        EXPECT_STREQ(d.child("SCALEBAR").child("LOCATION").attribute("LocType").value(), text);
    }
    EXPECT_EQ(T3DScalebar(tdScalebar, "", nullptr).Location(), loBase) << "a new item reads from the bottom";
}

// The reader goes by the number of children. The first body holds three valid ones and is still
// refused.
TEST(Scalebar, AnElementOfThreeChildrenOrFewerIsRefused)
{
    for (const std::string body :
         {"<NAME>a</NAME><LOCATION LocType=\"Top\"/><VERTICAL_OFFSET>1</VERTICAL_OFFSET>", "<NAME>a</NAME>", ""}) {
        SCOPED_TRACE(body);
        TFragment f("<LEGENDS><SCALEBAR Enabled=\"true\">" + body + "</SCALEBAR></LEGENDS>");
        EXPECT_TRUE(f.tree.Roots().empty());
    }
    // An unknown child makes up the fourth, and neither the missing Enabled attribute nor the
    // missing LocType prevents the item from being built.
    TFragment four("<LEGENDS><SCALEBAR><NAME>a</NAME><LOCATION/><VERTICAL_OFFSET>1</VERTICAL_OFFSET>"
                   "<EXTRA/></SCALEBAR></LEGENDS>");
    EXPECT_EQ(four.tree.Roots().size(), 1u) << "four children of any kind";
}

}  // namespace
