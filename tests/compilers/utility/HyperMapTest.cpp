// The HyperMap page read back by Python's html.parser: the embedded picture and PDF decode to
// the input bytes, the hot spots carry their places and pages, and "<" and "&" are escaped;
// missing inputs are refused with their messages; the script literal escapes.

#include "compilers/utility/HyperMap_Builder.h"

#include "tests/common/Python_Check.h"
#include "tests/platform/DbTestUtil.h"
#include "tests/settings/Settings_Env.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

const char* Parse = R"(
import base64, html.parser, json, re, sys
class P(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.out = {'title': '', 'img': None, 'hotspots': [], 'script': ''}
        self.where = None
    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        if tag == 'img':
            self.out['img'] = a
        if tag == 'button' and a.get('class') == 'hotspot':
            self.out['hotspots'].append(a)
        self.where = tag
    def handle_endtag(self, tag):
        self.where = None
    def handle_data(self, data):
        if self.where == 'title':
            self.out['title'] += data
        if self.where == 'script':
            self.out['script'] += data
p = P()
p.feed(open(sys.argv[1], encoding='utf-8').read())
p.close()
o = p.out
png = base64.b64decode(o['img']['src'].split(',', 1)[1])
pdf = base64.b64decode(re.search(r"const pdfBase64='([^']*)';", o['script']).group(1))
o['png_ok'] = png == open(sys.argv[2], 'rb').read()
o['pdf_ok'] = pdf == open(sys.argv[3], 'rb').read()
o['img'] = {k: v for k, v in o['img'].items() if k != 'src'}
del o['script']
print(json.dumps(o))
)";

class HyperMap : public Settings_Env {
protected:
    void SetUp() override
    {
        Settings_Env::SetUp();
        std::string png("\x89PNG\r\n\x1a\n", 8), pdf = "%PDF-1.4\n";
        for (int i = 0; i < 300; ++i) png += static_cast<char>(i * 7), pdf += static_cast<char>(255 - i);
        Write_Bytes(png_file = tmp.file("map.png"), png);
        Write_Bytes(pdf_file = tmp.file("logs.pdf"), pdf);
    }
    QJsonObject Parsed(const std::string& html)
    {
        std::string out;
        const std::string py = tmp.file("parse.py");
        std::ofstream(py) << Parse;
        const TProgramResult r = RunProgram(VN_PYTHON3, {py, html, png_file, pdf_file});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return QJsonDocument::fromJson(QByteArray::fromStdString(r.out)).object();
    }
    std::string png_file, pdf_file;
};

}  // namespace

TEST_F(HyperMap, PageEmbedsBothFilesAndItsHotSpots)
{
    REQUIRE_PYTHON();
    const std::string html = tmp.file("page.html");
    const THyperMapTargets targets = {{"B-1 <deep> & \"wet\"", "B-1", 3, 12.5, 80}, {"B-2", "dest&2", 7, 100.0 / 3, 0}};
    std::string message = "stale";
    ASSERT_TRUE(Write_HyperMap_Html(html, png_file, pdf_file, "Wells < 2 & more", targets, message)) << message;
    EXPECT_EQ(message, "");
    const std::string text = Read_Bytes(html);
    EXPECT_NE(text.find("<title>Wells &lt; 2 &amp; more</title>"), std::string::npos);
    EXPECT_NE(text.find("style=\"left:33.333333%;top:0.000000%\""), std::string::npos);
    const QJsonObject o = Parsed(html);
    EXPECT_TRUE(o["png_ok"].toBool());
    EXPECT_TRUE(o["pdf_ok"].toBool());
    EXPECT_EQ(o["title"].toString(), "Wells < 2 & more");
    EXPECT_EQ(o["img"].toObject()["alt"].toString(), "Wells < 2 & more");
    EXPECT_EQ(o["img"].toObject()["id"].toString(), "mapImage");
    const QJsonArray spots = o["hotspots"].toArray();
    ASSERT_EQ(spots.size(), 2);
    const QJsonObject first = spots[0].toObject();
    EXPECT_EQ(first["title"].toString(), "B-1 <deep> & \"wet\"");
    EXPECT_EQ(first["aria-label"].toString(), "B-1 <deep> & \"wet\"");
    EXPECT_EQ(first["data-page"].toString(), "3");
    EXPECT_EQ(first["style"].toString(), "left:12.500000%;top:80.000000%");
    EXPECT_EQ(spots[1].toObject()["data-destination"].toString(), "dest&2");

    ASSERT_TRUE(Write_HyperMap_Html(html, png_file, pdf_file, "None", {}, message)) << message;
    EXPECT_TRUE(Parsed(html)["hotspots"].toArray().isEmpty());
    EXPECT_NE(Read_Bytes(html).find("id=\"zoomFit\""), std::string::npos) << "the toolbars stay";
}

TEST_F(HyperMap, MissingInputsAreRefusedWithTheirPaths)
{
    std::string message;
    const std::string html = tmp.file("page.html");
    EXPECT_FALSE(Write_HyperMap_Html(html, tmp.file("no.png"), pdf_file, "t", {}, message));
    EXPECT_EQ(message, "The HyperMap map image was not found: " + tmp.file("no.png"));
    EXPECT_FALSE(Write_HyperMap_Html(html, png_file, tmp.file("no.pdf"), "t", {}, message));
    EXPECT_EQ(message, "The HyperMap PDF was not found: " + tmp.file("no.pdf"));
    EXPECT_FALSE(std::filesystem::exists(html));
}

TEST(HyperMapText, ScriptLiteralEscapes)
{
    EXPECT_EQ(Js_String_Literal(std::string("a'b\"c\\d\b\t\n\f\r\x01z", 14)),
              "'a\\'b\\\"c\\\\d\\b\\t\\n\\f\\r\\u0001z'");
    EXPECT_EQ(Html_Encode("<a href=\"x\">&</a>"), "&lt;a href=&quot;x&quot;&gt;&amp;&lt;/a&gt;");
}
