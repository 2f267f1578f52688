/*
 * Checks how TIniDefaults stores and returns remembered item attributes in VnzDefaults.ini. Tests
 * work in a temporary folder, write through one object, then read back through it, through a
 * second object or from the raw bytes. Reads pass a default unlike the expected answer where it
 * matters, so a fallback can be told from a stored value. Some tests also pass the shipped tables
 * folder, whose own VnzDefaults.ini supplies values until the user has a file; the last test
 * inspects that shipped file directly.
 */
#include "plot2d/ZbDefaults.h"

#include "core/Conversions.h"
#include "plot2d/GPrime.h"
#include "tests/core/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

// Restores the process-wide number format on scope exit, also when an exception ends the test, so
// a changed separator can't leak into later tests.
class User_Format_Guard {
public:
    User_Format_Guard() : saved_(User_Format) {}
    ~User_Format_Guard() { Set_User_Format(saved_); }

private:
    TFormatSettings saved_;
};

TFormatSettings With_Decimal(const std::string& decimal, const std::string& thousands)
{
    // Starts from the current format, so only the two separators differ from what the user has.
    TFormatSettings f = User_Format;
    f.DecimalSeparator = decimal;
    f.ThousandSeparator = thousands;
    return f;
}

}  // namespace

TEST(ItemDefaults, ValuesRoundTripThroughTheFile)
{
    TempFolder tmp;
    {
        TIniDefaults d(tmp.dir());
        EXPECT_EQ(d.ReadString("TZbLine", "LineStyle", "none"), "none");
        // A read of a missing key returns the default and must not create the file; the first
        // write does, while the object is still alive.
        EXPECT_FALSE(std::filesystem::exists(d.FileName()));
        d.WriteString("TZbLine", "LineStyle", "DASH/2/255/0.00");
        EXPECT_TRUE(std::filesystem::exists(tmp.file("VnzDefaults.ini")));
        d.WriteInteger("TZbText", "Angle", -45);
        d.WriteBool("TZbText", "Opaque", true);
        d.WriteFloat("TZbPolyline", "Caption_Font_Size", 12.75);
    }
    const std::string text = Read_Bytes(tmp.file("VnzDefaults.ini"));
    EXPECT_NE(text.find("[TZbText]"), std::string::npos);
    EXPECT_NE(text.find("Opaque=1"), std::string::npos);
    // rfind with position 0 can match only at the very start, so npos means the text doesn't begin
    // with these three bytes.
    EXPECT_EQ(text.rfind("\xEF\xBB\xBF", 0), std::string::npos) << "no byte-order mark";

    TIniDefaults d(tmp.dir());
    // Section and key differ in case from what was written, so the lookup has to ignore case.
    EXPECT_EQ(d.ReadString("tzbline", "linestyle", "none"), "DASH/2/255/0.00");
    EXPECT_EQ(d.ReadInteger("TZbText", "Angle", 90), -45);
    EXPECT_TRUE(d.ReadBool("TZbText", "Opaque", false));
    EXPECT_EQ(d.ReadFloat("TZbPolyline", "Caption_Font_Size", 25), 12.75);
    EXPECT_EQ(d.ReadFloat("TZbPolyline", "Missing", 25), 25.0);
}

TEST(ItemDefaults, BooleansAndIntegersReadLikeTheIniFile)
{
    TempFolder tmp;
    TIniDefaults d(tmp.dir());
    const struct {
        std::string text;
        bool asBool;
        int asInt;
    } cases[] = {{"2", true, 2}, {"0", false, 0}, {"yes", true, 7}, {"0x10", true, 16}, {"$FF", true, 255}, {"", true, 7}};
    // The defaults are true and 7, so "yes" and the empty text giving true and 7 are fallbacks,
    // while "0x10" and "$FF" are parsed as hexadecimal 16 and 255.
    for (const auto& c : cases) {
        d.WriteString("TZbCircle", "Filled", c.text);
        EXPECT_EQ(d.ReadBool("TZbCircle", "Filled", true), c.asBool) << c.text;
        EXPECT_EQ(d.ReadInteger("TZbCircle", "Filled", 7), c.asInt) << c.text;
    }
    // With false as the default "yes" now reads false, which shows that the true in the loop came
    // from the default.
    d.WriteString("TZbCircle", "Filled", "yes");
    EXPECT_FALSE(d.ReadBool("TZbCircle", "Filled", false));
}

TEST(ItemDefaults, FloatsFollowTheUsersNumberFormat)
{
    User_Format_Guard guard;
    TempFolder tmp;
    TIniDefaults d(tmp.dir());
    Set_User_Format(With_Decimal(",", "."));
    d.WriteFloat("TZbScalebar", "CharSize", 1.5);
    EXPECT_NE(Read_Bytes(tmp.file("VnzDefaults.ini")).find("CharSize=1,5"), std::string::npos);
    EXPECT_EQ(d.ReadFloat("TZbScalebar", "CharSize", 9), 1.5);
    // The stored "1,5" no longer parses once the comma groups thousands: the read gives the
    // default 9, neither 1.5 nor 15.
    Set_User_Format(With_Decimal(".", ","));
    EXPECT_EQ(d.ReadFloat("TZbScalebar", "CharSize", 9), 9.0);
    d.WriteString("TZbScalebar", "CharSize", "abc");
    EXPECT_EQ(d.ReadFloat("TZbScalebar", "CharSize", 9), 9.0);
}

TEST(ItemDefaults, ResetDeletesTheFileAndFallsBackToTheCallersDefaults)
{
    TempFolder tmp;
    TIniDefaults d(tmp.dir(), VN_TABLES_DIR);
    d.WriteInteger("TZbText", "Angle", 45);
    d.ResetDefaults();
    EXPECT_FALSE(std::filesystem::exists(tmp.file("VnzDefaults.ini")));
    // The shipped tables folder was given, yet after a reset the callers' defaults win over its
    // values.
    EXPECT_EQ(d.ReadInteger("TZbText", "Angle", 90), 90);
    EXPECT_EQ(d.ReadString("TZbLine", "LineStyle", "built-in"), "built-in");
    // Resetting without a file is no error.
    d.ResetDefaults();
}

TEST(ItemDefaults, WriteIntoAMissingFolderRaises)
{
    TempFolder tmp;
    // Construction accepts the missing folder; the exception is expected from the write.
    TIniDefaults d(tmp.file("no/such/folder"));
    EXPECT_THROW(d.WriteInteger("TZbText", "Angle", 1), std::exception);
}

TEST(ItemDefaults, InstallationFileSeedsANewUserFile)
{
    TempFolder tmp;
    TIniDefaults d(tmp.dir(), VN_TABLES_DIR);
    EXPECT_EQ(d.ReadString("TZbLine", "LineStyle", ""), "SOLID/1/0/0.00");
    EXPECT_EQ(d.ReadInteger("TZbArrow", "Angle", 0), 45);
    EXPECT_EQ(d.ReadInteger("TZbRectangle", "FillBGColor", 0), 16777215);
    EXPECT_EQ(d.ReadString("TZbGrid", "MajorHorz", ""), "SOLID/2/0/0.00");
    // The user's file, once it exists, is read instead.
    d.WriteInteger("TZbArrow", "Angle", 30);
    // A second object sees 30, so the write reached the disk, and LineStyle still reads although
    // only Angle was written.
    TIniDefaults again(tmp.dir(), VN_TABLES_DIR);
    EXPECT_EQ(again.ReadInteger("TZbArrow", "Angle", 0), 30);
    EXPECT_EQ(again.ReadString("TZbLine", "LineStyle", ""), "SOLID/1/0/0.00");
}

TEST(ItemDefaults, InstallationFileNamesOnlyItemClassesAndReadableValues)
{
    TMemIniFile ini(std::string(VN_TABLES_DIR) + "/VnzDefaults.ini", TIniEncoding::Ansi);
    const std::vector<std::string> sections = ini.ReadSections();
    // Every item kind with remembered attributes; the base, the fills and the legend base have none.
    std::vector<std::string> sorted = sections;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::string>{
                          "TZbAnchorText", "TZbArrow", "TZbBlockText", "TZbCircle", "TZbColorLegend", "TZbDatebar",
                          "TZbGrid", "TZbIndexLegend", "TZbLine", "TZbPatternLegend", "TZbPolyfill", "TZbPolyline",
                          "TZbRaster", "TZbRasterSymbol", "TZbRectangle", "TZbScalebar", "TZbSymbol", "TZbText",
                          "TZbTextTable"}));
    for (const std::string& s : sections) {
        EXPECT_TRUE(Is_Item_Class_Name(s)) << s;
        for (const std::string& key : ini.ReadSection(s)) {
            const std::string value = ini.ReadString(s, key, "");
            // Values without a slash are not line types or patterns and are skipped;
            // "SOLID/1/0/0.00" has three slashes and takes the line type branch.
            if (value.find('/') == std::string::npos)
                continue;
            // Line types and patterns come back in their own text form.
            if (std::count(value.begin(), value.end(), '/') == 3) {
                LType l{};
                l.SetLine(value);
                EXPECT_EQ(l.AsString(), value) << s << " " << key;
            } else {
                Pattern_Rec p{};
                p.SetPattern(value);
                EXPECT_EQ(p, Default_Pattern) << s << " " << key;
            }
        }
    }
}
