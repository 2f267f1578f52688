// The de-duplication of settings files: each case is a file before and after, with the
// warnings the run gives; a second run changes nothing and warns no more.

#include "boreholes/DeDup_INI_Converter.h"

#include "core/Zap_Types.h"
#include "platform/IniFile.h"
#include "tests/core/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

std::string Read(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void Write(const std::string& file, const std::string& text)
{
    std::ofstream(file, std::ios::binary) << text;
}

std::vector<std::string> Texts(const TZap_Conversion_Result& r, TZap_Conversion_Message_Kind kind)
{
    std::vector<std::string> out;
    for (int i = 0; i < r.Message_Count(); ++i)
        if (r.Messages(i).Kind == kind) out.push_back(r.Messages(i).Text);
    return out;
}

struct Case {
    const char* what;
    const char* before;
    const char* after;
    std::vector<std::string> warnings;
    const char* info;
};

}  // namespace

TEST(DeDup_Ini, RewritesSortedWithEveryKeyOnce)
{
    const Case cases[] = {
        {"a key repeated in another case keeps its first line", "[S]\na=1\nb=2\nA=3\n", "[S]\na=1\nb=2\n\n",
         {"Duplicate removed - Section: \"S\", Key: \"a\"."},
         "De-duped INI file. Sections: 1, duplicates removed: 1, blank sections removed: 0."},
        {"the first value wins even when empty", "[S]\nx=\nx=5\n", "[S]\nx=\n\n", {"Duplicate removed - Section: \"S\", Key: \"x\"."},
         "De-duped INI file. Sections: 1, duplicates removed: 1, blank sections removed: 0."},
        {"sections and keys sorted without case", "[zeta]\nk=1\n[Alpha]\nz=2\nB=3\n", "[Alpha]\nB=3\nz=2\n\n[zeta]\nk=1\n\n", {},
         "De-duped INI file. Sections: 2, duplicates removed: 0, blank sections removed: 0."},
        {"a blank-named section goes with its lines", "[ ]\nq=1\n[S]\nk=1\n", "[S]\nk=1\n\n", {},
         "De-duped INI file. Sections: 2, duplicates removed: 0, blank sections removed: 1."},
        {"an empty section disappears uncounted", "[Empty]\n[S]\nk=1\n", "[S]\nk=1\n\n", {},
         "De-duped INI file. Sections: 2, duplicates removed: 0, blank sections removed: 0."},
        {"repeated sections are one", "[S]\nk=1\n[s]\nk=2\nm=3\n", "[S]\nk=1\nm=3\n\n", {"Duplicate removed - Section: \"S\", Key: \"k\"."},
         "De-duped INI file. Sections: 1, duplicates removed: 1, blank sections removed: 0."},
    };
    TempFolder tmp;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = tmp.file("Settings.ini");
        Write(file, c.before);
        TZap_Conversion_Result r;
        ASSERT_TRUE(DeDup_Ini_File(file, &r));
        EXPECT_TRUE(r.Success());
        EXPECT_EQ(Read(file), c.after);
        EXPECT_EQ(Texts(r, mk_Warning), c.warnings);
        EXPECT_EQ(Texts(r, mk_Info), std::vector<std::string>{c.info});

        TZap_Conversion_Result again;
        ASSERT_TRUE(DeDup_Ini_File(file, &again));
        EXPECT_EQ(Read(file), c.after) << "a second run changes nothing";
        EXPECT_TRUE(Texts(again, mk_Warning).empty());
    }
}

TEST(DeDup_Ini, KeepsTheFilesByteOrderMark)
{
    TempFolder tmp;
    const std::string file = tmp.file("Bom.ini");
    Write(file, "\xEF\xBB\xBF[S]\nb=1\na=2\n");
    ASSERT_TRUE(DeDup_Ini_File(file));
    EXPECT_EQ(Read(file), "\xEF\xBB\xBF[S]\na=2\nb=1\n\n");
}

TEST(DeDup_Ini, WithoutAnObjectReportsTheError)
{
    TZap_Conversion_Result r;
    r.SetSuccess(true);
    EXPECT_FALSE(DeDup_Ini(nullptr, &r));
    EXPECT_FALSE(r.Success());
    ASSERT_EQ(r.Message_Count(), 1);
    EXPECT_EQ(r.Messages(0).Kind, mk_Error);
    EXPECT_EQ(r.Messages(0).Text, "INI file object is nil.");
}
