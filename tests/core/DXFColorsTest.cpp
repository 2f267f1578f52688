#include "core/DXF_Colors.h"

#include "platform/Exceptions.h"
#include "tests/common/Python_Check.h"
#include "tests/core/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// A table file of the given lines in a folder of its own, which the lookups then read.
class DXFColors : public ::testing::Test {
protected:
    void TearDown() override { Set_DXF_Colors_Folder(VN_TABLES_DIR); }

    void Use_Lines(const std::vector<std::string>& lines)
    {
        std::ofstream out(tmp.file("DXF_Colors.txt"));
        for (const std::string& l : lines) out << l << "\n";
        out.close();
        Set_DXF_Colors_Folder(tmp.dir());
    }

    // n lines, line i holding i (a grey-free ramp that is easy to look up).
    static std::vector<std::string> Ramp(int n)
    {
        std::vector<std::string> lines;
        for (int i = 1; i <= n; ++i) lines.push_back(std::to_string(i));
        return lines;
    }

    static std::string Load_Error()
    {
        try {
            Load_DXF_Colors();
        } catch (const Exception& e) {
            return e.Message();
        }
        return "(loaded)";
    }

    TempFolder tmp;
};

TEST_F(DXFColors, ShippedTableIsThePaletteEzdxfCarries)
{
    Set_DXF_Colors_Folder(VN_TABLES_DIR);
    std::ostringstream mine;
    for (int i = 1; i <= 255; ++i) mine << RGB_To_True_Color(ACAD_Color_To_RGB(i, -1)) << "\n";
    std::ofstream(tmp.file("mine.txt")) << mine.str();

    REQUIRE_PYTHON();
    REQUIRE_PYTHON_MODULES({"ezdxf"}, "python3-ezdxf");
    std::string out;
    ASSERT_TRUE(Run_Python(tmp.file("check.py"),
                           "from ezdxf.colors import DXF_DEFAULT_COLORS\n"
                           "mine = [int(l) for l in open('" + tmp.file("mine.txt") + "')]\n"
                           "bad = [i for i in range(1, 256) if mine[i - 1] != DXF_DEFAULT_COLORS[i]]\n"
                           "print('differs at', bad) if bad else print('same')\n",
                           out))
        << out;
    EXPECT_EQ(out, "same\n");
}

TEST_F(DXFColors, LoadFailuresNameTheirReasonAndAreRetried)
{
    Set_DXF_Colors_Folder(tmp.dir());
    EXPECT_EQ(Load_Error(), "The file 'DXF_Colors.txt' does not exist.");

    Use_Lines(Ramp(254));
    EXPECT_EQ(Load_Error(), "\"" + tmp.file("DXF_Colors.txt") + "\" must contain 255 colors; loaded 254.");

    std::vector<std::string> bad = Ramp(255);
    bad[9] = " ten ";
    Use_Lines(bad);
    EXPECT_EQ(Load_Error(), "Invalid color value in DXF_Colors.txt at index 10: \" ten \"");
    bad[9] = "";
    Use_Lines(bad);
    EXPECT_EQ(Load_Error(), "Invalid color value in DXF_Colors.txt at index 10: \"\"");

    // A lookup raises the load's error, and the next one tries again from the start.
    EXPECT_THROW(ACAD_Color_To_RGB(1, 0), EInOutError);
    bad[9] = "10";
    std::ofstream(tmp.file("DXF_Colors.txt")) << [&] {
        std::string s;
        for (const std::string& l : bad) s += l + "\n";
        return s;
    }();
    EXPECT_EQ(ACAD_Color_To_RGB(10, 0), 10);
}

TEST_F(DXFColors, LinesAreLenientIntegersAndOnlyTheFirst255Count)
{
    std::vector<std::string> lines = Ramp(300);
    lines[0] = "  $0000FF ";   // hexadecimal, red in the lowest byte
    lines[1] = "0x00FF00";
    lines[2] = "16,711,680";   // digit groups
    lines[3] = "$7F000001";    // bits above 24 are dropped
    lines[299] = "not read";
    Use_Lines(lines);
    ASSERT_EQ(Load_Error(), "(loaded)");
    EXPECT_EQ(ACAD_Color_To_RGB(1, -1), 0x0000FF);
    EXPECT_EQ(ACAD_Color_To_RGB(2, -1), 0x00FF00);
    EXPECT_EQ(ACAD_Color_To_RGB(3, -1), 0xFF0000);
    EXPECT_EQ(ACAD_Color_To_RGB(4, -1), 1);
    EXPECT_EQ(ACAD_Color_To_RGB(255, -1), 255);
    EXPECT_EQ(ACAD_Color_To_RGB(0, 0x123456), 0x123456);
    EXPECT_EQ(ACAD_Color_To_RGB(256, 0x123456), 0x123456);
}

TEST_F(DXFColors, IndexOfAColour)
{
    Set_DXF_Colors_Folder(VN_TABLES_DIR);
    const struct {
        TColor Color;
        int Index;
        const char* Why;
    } cases[] = {
        {0x1FFFFFFF, 256, "no colour is by layer"},
        {0x0000FF, 1, "pure red"},
        {0xFFFFFF, 7, "white stands at 7 and 255: the first wins"},
        {0x0101FE, 1, "absent: the nearest"},
        {0xFF0000, 5, "pure blue"},
    };
    for (const auto& c : cases) EXPECT_EQ(RGB_To_ACAD_Color_Index(c.Color), c.Index) << c.Why;

    // Equal distances: the lowest index wins.
    std::vector<std::string> lines(255, "$FFFFFF");
    lines[9] = "$000010";    // index 10: red 16
    lines[19] = "$001000";   // index 20: green 16, as far from black
    Use_Lines(lines);
    EXPECT_EQ(RGB_To_ACAD_Color_Index(0x000000), 10);
}

TEST_F(DXFColors, TrueColoursRoundTrip)
{
    EXPECT_EQ(RGB_To_True_Color(0x0000FF), 0xFF0000);
    EXPECT_EQ(True_Color_To_RGB(0xFF0000), 0x0000FF);
    EXPECT_EQ(RGB_To_True_Color(0x563412), 0x123456);
    EXPECT_EQ(True_Color_To_RGB(0x7F123456), 0x563412);
}

}  // namespace
