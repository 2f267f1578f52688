// The HyperMap page of the example's borehole location map (93) run from a playlist with the
// program's services: the page is written, Python's html.parser reads it, and the embedded
// picture is a PNG and the embedded PDF the linked file's bytes.

#include "commands/Playlist_Command_Line.h"
#include "tests/common/Outside_Tools.h"
#include "tests/shell/Example_Program_Env.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

const char* Check = R"(
import base64, html.parser, json, re, sys
class P(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.img, self.script, self.inside = None, '', False
    def handle_starttag(self, tag, attrs):
        if tag == 'img': self.img = dict(attrs)
        self.inside = tag == 'script'
    def handle_data(self, data):
        if self.inside: self.script += data
p = P()
p.feed(open(sys.argv[1], encoding='utf-8').read())
png = base64.b64decode(p.img['src'].split(',', 1)[1])
pdf = base64.b64decode(re.search(r"const pdfBase64='([^']*)';", p.script).group(1))
print(json.dumps({'png': png[:8] == b'\x89PNG\r\n\x1a\n', 'pdf': pdf == open(sys.argv[2], 'rb').read()}))
)";

class Example_HyperMap : public Example_Program_Env {
protected:
    void SetUp() override
    {
        Example_Program_Env::SetUp();
        Open_Program({"M3-logs.VnPlaylist"});
    }
};

}  // namespace

TEST_F(Example_HyperMap, BoreholeMapRunWritesThePage)
{
    REQUIRE_PYTHON();
    std::ifstream in(folder + "M3-logs.VnPlaylist", std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    const std::string text = all.str();
    const std::size_t from = text.find("EXECUTE: 1 BHMAP_CMD"), to = text.find("END: BHMAP_CMD");
    ASSERT_NE(from, std::string::npos);
    ASSERT_NE(to, std::string::npos);
    const std::string pdf = folder + "Logs.pdf";
    std::ofstream(pdf, std::ios::binary) << "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj << >> endobj\ntrailer << >>\n%%EOF\n";
    const std::string playlist = folder + "M3-hypermap.VnPlaylist";
    std::ofstream(playlist, std::ios::binary) << text.substr(from, to - from)
                                              << "DEFINE: BHMAP OUTPUT_2D_HYPERMAP 1\r\n"
                                                 "DEFINE: BHMAP OUTPUT_2D_HYPERMAP_HTML_FILE Demo-HyperMap.html\r\n"
                                                 "DEFINE: BHMAP OUTPUT_2D_HYPERMAP_PDF_FILE Logs.pdf\r\n"
                                                 "END: BHMAP_CMD\r\n";
    ASSERT_EQ(Run_Command_Line_Playlist(playlist), 0) << Logged();
    ASSERT_TRUE(fs::exists(folder + "Demo-HyperMap.html")) << Logged();
    const QJsonObject r = Python_Json(Check, {folder + "Demo-HyperMap.html", pdf});
    EXPECT_TRUE(r["png"].toBool());
    EXPECT_TRUE(r["pdf"].toBool());
}
