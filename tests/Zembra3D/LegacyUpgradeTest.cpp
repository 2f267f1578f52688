// The legacy-scene upgraders launched as child programs: fake upgrader scripts that succeed,
// write nothing, fail, or hang past a short time-out (killed, nothing left behind), a text file
// named like the upgrader (refused unstarted), and where the upgraders are looked for.

#include "Zembra3D/Legacy_Scene_Upgrade.h"
#include "core/Private_Temp_Folder.h"
#include "tests/core/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

std::string Script(TempFolder& tmp, const std::string& name, const std::string& body, bool executable = true)
{
    const std::string file = tmp.file(name);
    std::ofstream(file) << body;
    if (executable) fs::permissions(file, fs::perms::owner_all);
    return file;
}

// The upgraders' files in the private temporary folder.
int Leftovers()
{
    int n = 0;
    for (const auto& e : fs::directory_iterator(Program_Temp_Folder()))
        n += e.path().filename().string().rfind("Vantrel-ZB3D", 0) == 0;
    return n;
}

}  // namespace

TEST(Legacy_Upgrade, Each_Outcome_Of_A_Fake_Upgrader)
{
    TempFolder tmp;
    const std::string source = tmp.file("old.zb3d");
    std::ofstream(source) << "<REFERENCE>\n";
    struct TCase {
        const char* body;
        bool ok;
        const char* log_holds;
    } cases[] = {
        {"#!/bin/sh\necho 'Info: converted'\nprintf '<ZB3D><GROUP/></ZB3D>' > \"$2\"\n", true, "Info: converted"},
        {"#!/bin/sh\necho 'Info: nothing to do'\nexit 0\n", false, "ZB3D converter did not create an output file."},
        {"#!/bin/sh\n: > \"$2\"\n", false, "ZB3D converter created an empty output file."},
        {"#!/bin/sh\necho 'Error: unreadable' >&2\nexit 1\n", false, "ZB3D converter failed (exit code 1)."},
        // Arguments reach the child unchanged, never through a shell.
        {"#!/bin/sh\n[ $# -eq 2 ] || exit 2\nprintf x > \"$2\"\n", true, ""},
    };
    const int before = Leftovers();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.body);
        const std::string up = Script(tmp, "Zb3DUpgrader", c.body);
        std::string out, log;
        EXPECT_EQ(Convert_Legacy_Zb3D(source, up, out, log, 10000), c.ok);
        EXPECT_NE(log.find(c.log_holds), std::string::npos) << log;
        if (c.ok) {
            ASSERT_TRUE(fs::exists(out));
            EXPECT_EQ(out.rfind(Program_Temp_Folder(), 0), 0u);
            fs::remove(out);
        } else {
            EXPECT_TRUE(out.empty());
        }
    }
    EXPECT_EQ(Leftovers(), before);

    // An error line reaches the log before the reason.
    const std::string failing = Script(tmp, "Zb3DUpgrader", "#!/bin/sh\necho 'Error: unreadable'\nexit 1\n");
    std::string out, log;
    EXPECT_FALSE(Convert_Legacy_Zb3D(source, failing, out, log, 10000));
    EXPECT_EQ(log, "Error: unreadable\nZB3D converter failed (exit code 1).");
}

TEST(Legacy_Upgrade, A_Hanging_Upgrader_Is_Killed_After_The_Time_Out_And_Leaves_Nothing)
{
    TempFolder tmp;
    const std::string source = tmp.file("old.zb3dxml");
    std::ofstream(source) << "<old/>";
    const std::string up =
        Script(tmp, "Zb3DXmlUpgrader", "#!/bin/sh\nprintf partial > \"$2\"\nexec sleep 20\n");
    const int before = Leftovers();
    std::string out, log;
    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_FALSE(Convert_Legacy_Zb3DXml(source, up, out, log, 500));
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(10));
    EXPECT_NE(log.find("Zembra3D XML conversion timed out; no file was loaded."), std::string::npos);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(Leftovers(), before);
}

TEST(Legacy_Upgrade, Refusals_Before_Anything_Starts)
{
    TempFolder tmp;
    const std::string marker = tmp.file("started");
    const std::string xml = tmp.file("old.zb3dxml"), lines = tmp.file("old.VN3D"), other = tmp.file("old.txt");
    for (const std::string& f : {xml, lines, other}) std::ofstream(f) << "<REFERENCE>\n";
    const std::string good = Script(tmp, "good", "#!/bin/sh\nprintf x > \"$2\"\n");
    // Executable, but neither a program nor a script: never run, not even by a shell.
    const std::string text = Script(tmp, "Zb3DXmlUpgrader", "touch " + marker + "\n");
    const std::string no_bit = Script(tmp, "Zb3DUpgrader", "#!/bin/sh\ntouch " + marker + "\n", false);
    struct TCase {
        bool xml_member;
        std::string source, upgrader;
        const char* reason;
    } cases[] = {
        {true, xml, text, "Zb3DXmlUpgrader is not a valid executable."},
        {false, lines, no_bit, "Zb3DUpgrader is not a valid executable."},
        {true, xml, "", "Zb3DXmlUpgrader was not found. Place it beside Vantrel20 or in "
                        "Converter_Tool/Zb3DXMLStandalone beneath the Vantrel folder."},
        {false, tmp.file("gone.zb3d"), good, "Legacy Zembra3D ZB3D source file was not found: "},
        {true, other, good, "Expected an ZB3DXML source file."},
        {false, other, good, "Expected an ZB3D or legacy line-based Vn3D source file."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.reason);
        std::string out, log;
        const bool ok = c.xml_member ? Convert_Legacy_Zb3DXml(c.source, c.upgrader, out, log, 5000)
                                     : Convert_Legacy_Zb3D(c.source, c.upgrader, out, log, 5000);
        EXPECT_FALSE(ok);
        EXPECT_NE(log.find(c.reason), std::string::npos) << log;
    }
    EXPECT_FALSE(fs::exists(marker));
    // A ".VN3D" source in any case goes to the line-based member.
    std::string out, log;
    EXPECT_TRUE(Convert_Legacy_Zb3D(lines, good, out, log, 5000)) << log;
    fs::remove(out);
}

TEST(Legacy_Upgrade, Upgraders_Are_Found_Beside_The_Program_Or_In_The_Converter_Folder)
{
    TempFolder tmp;
    EXPECT_EQ(Find_Zb3DXml_Upgrader(tmp.dir()), "");
    fs::create_directories(tmp.file("Converter_Tool/Zb3DXMLStandalone"));
    std::ofstream(tmp.file("Converter_Tool/Zb3DXMLStandalone/Zb3DXmlUpgrader")) << "x";
    EXPECT_EQ(Find_Zb3DXml_Upgrader(tmp.dir()), tmp.file("Converter_Tool/Zb3DXMLStandalone/Zb3DXmlUpgrader"));
    std::ofstream(tmp.file("Zb3DXmlUpgrader")) << "x";
    EXPECT_EQ(Find_Zb3DXml_Upgrader(tmp.dir()), tmp.file("Zb3DXmlUpgrader"));
    EXPECT_EQ(Find_3D_Scene_Converter(tmp.dir()), "");
}
