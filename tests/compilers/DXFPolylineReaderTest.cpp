// The ribbons' DXF polyline reader on drawings written by ezdxf and on small hand-made files:
// polylines joined in file order, closed ones back on their first vertex, the filled circle,
// VERTEX flag 128 and other entities adding nothing, names without case, Latin-1 text, the
// warnings of a bad number or group code naming line and value, progress lines, a missing file.

#include "compilers/scenecontent/DXF_Polyline_Reader.h"

#include "core/Cancellation.h"
#include "core/File_Paths.h"
#include "datasheet/Particle_Core.h"
#include "platform/Exceptions.h"
#include "tests/common/Outside_Tools.h"
#include "tests/common/Python_Check.h"
#include "tests/compilers/Compiler_Test_Env.h"
#include "tests/core/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

namespace {

using TXY = std::vector<std::pair<double, double>>;

class DXF_Polyline_Reader : public ::testing::Test {
protected:
    void SetUp() override
    {
        old = Current_Logger;
        Set_Current_Logger(&log);
    }
    void TearDown() override { Set_Current_Logger(old); }
    TXY Read(const std::string& file, TDXF_Read_Result& result)
    {
        TParticles p;
        result = Read_DXF_Polyline_Vertices(file, p);
        TXY out;
        for (int i = 0; i < p.Population; ++i) out.emplace_back(p.X3.Dat[i], p.Y3.Dat[i]);
        return out;
    }
    std::string Write(const std::string& name, const std::string& bytes)
    {
        const std::string f = tmp.file(name);
        std::ofstream(f, std::ios::binary) << bytes;
        return f;
    }
    std::string Logged() const
    {
        std::string s;
        for (const std::string& l : log.Lines) s += l + "\n";
        return s;
    }

    TempFolder tmp;
    TLines_Logger log;

private:
    ILogger* old = nullptr;
};

// The drawings, and for the damaged copies the line (from 1) of the damage.
const char* const Drawings = R"PY(
import ezdxf
out = '@DIR@'
def new():
    doc = ezdxf.new('R2000')
    return doc, doc.modelspace()
doc, msp = new()
msp.add_lwpolyline([(0, 0), (1, 0), (2, 1)])
msp.add_lwpolyline([(5, 5), (6, 5), (7, 6)])
doc.saveas(out + 'two_lw.dxf')
doc, msp = new()
msp.add_lwpolyline([(0, 0), (2, 0), (2, 2), (0, 2)], close=True)
doc.saveas(out + 'closed_lw.dxf')
doc, msp = new()
msp.add_polyline2d([(0, 0), (3, 0), (3, 3)], close=True)
msp.add_lwpolyline([(9, 9), (8, 8)])
doc.saveas(out + 'closed_2d.dxf')
doc, msp = new()
pl = msp.add_polyline2d([(0, 0), (1, 1), (2, 2)])
pl.vertices[1].dxf.flags = 128
doc.saveas(out + 'v128.dxf')
doc, msp = new()
msp.add_lwpolyline([(0, 5), (2, 5)], close=True, dxfattribs={'const_width': 2})
msp.add_lwpolyline([(0, 5), (2, 5)], close=True, dxfattribs={'const_width': 4})
doc.saveas(out + 'circle.dxf')
doc, msp = new()
msp.add_line((0, 0), (4, 4))
msp.add_line((4, 4), (8, 0))
msp.add_circle((1, 1), 3)
msp.add_text('Tr\xe9s')
doc.saveas(out + 'lines.dxf', encoding='cp1252')

# Damaged copies of two_lw.dxf: the first X of the second polyline, and the group code after it.
lines = open(out + 'two_lw.dxf', 'rb').read().split(b'\n')
second = [i for i, l in enumerate(lines) if l.strip() == b'LWPOLYLINE'][1]
x = next(i for i in range(second, len(lines)) if lines[i].strip() == b'10') + 1
for name, at, text in (('abc', x, b'abc'), ('latin1', x, b'ab\xe9'), ('code', x + 1, b'2x')):
    copy = list(lines)
    copy[at] = text
    open(out + name + '.dxf', 'wb').write(b'\n'.join(copy))
    print(name, at + 1)
)PY";

TEST_F(DXF_Polyline_Reader, DrawingsOfEzdxfGiveTheirPolylinesInFileOrder)
{
    REQUIRE_PYTHON_MODULES({"ezdxf"}, "python3-ezdxf");
    std::string out;
    std::string program = Drawings;
    program.replace(program.find("@DIR@"), 5, tmp.dir());
    ASSERT_TRUE(Run_Python(tmp.file("drawings.py"), program, out)) << out;
    std::map<std::string, long long> damaged;
    {
        std::istringstream in(out);
        std::string name;
        for (long long line; in >> name >> line;) damaged[name] = line;
    }
    const TXY first = {{0, 0}, {1, 0}, {2, 1}};
    struct Case {
        const char* file;
        TXY vertices;
        std::string warning;  // with the damaged line's number in place of "@"
        TDXF_Failure kind = TDXF_Failure::None;
    };
    const std::vector<Case> cases = {
        {"two_lw", {{0, 0}, {1, 0}, {2, 1}, {5, 5}, {6, 5}, {7, 6}}, ""},
        {"closed_lw", {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}}, ""},
        {"closed_2d", {{0, 0}, {3, 0}, {3, 3}, {0, 0}, {9, 9}, {8, 8}}, ""},
        {"v128", {{0, 0}, {2, 2}}, ""},
        // Only the polyline as wide as its two vertices are apart is a filled circle.
        {"circle", {{0, 5}, {2, 5}, {0, 5}}, ""},
        {"lines", {}, ""},
        {"abc", first, "Warning: Invalid polyline-image real number on line @: abc", TDXF_Failure::Invalid_Real},
        {"latin1", first, "Warning: Invalid polyline-image real number on line @: ab\xc3\xa9", TDXF_Failure::Invalid_Real},
        {"code", first, "Warning: Invalid or missing DXF group code on line @.", TDXF_Failure::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        log.Lines.clear();
        TDXF_Read_Result r;
        EXPECT_EQ(Read(tmp.file(std::string(c.file) + ".dxf"), r), c.vertices);
        EXPECT_EQ(r.Failed, !c.warning.empty()) << Logged();
        if (c.warning.empty()) {
            EXPECT_TRUE(log.Has("Line = 1,000")) << "a progress line every 1000 lines";
            continue;
        }
        ASSERT_TRUE(damaged.count(c.file)) << out;
        std::string warning = c.warning;
        warning.replace(warning.find('@'), 1, std::to_string(damaged[c.file]));
        EXPECT_TRUE(log.Has(warning)) << Logged();
        EXPECT_EQ(r.Kind, c.kind);
        EXPECT_EQ(r.Line, damaged[c.file]);
        if (c.kind == TDXF_Failure::None)
            EXPECT_TRUE(log.Has("Warning: Invalid polyline-image record on line " + std::to_string(damaged[c.file])))
                << Logged();
    }
}

TEST_F(DXF_Polyline_Reader, SmallFilesOfOtherWritersAndTheirFaults)
{
    const std::string lw = "  0\r\nlwpolyline\r\n 10\r\n1\r\n 20\r\n2\r\n 10\r\n3.5\r\n 20\r\n-4\r\n";
    struct Case {
        const char* what;
        std::string text;
        TXY vertices;
        std::string warning;
    };
    const std::vector<Case> cases = {
        {"names without case, CR LF", "0\nSECTION\n2\nentities\n" + lw + "0\nendsec\n0\neof\n", {{1, 2}, {3.5, -4}}, ""},
        {"outside ENTITIES nothing counts", "0\nSECTION\n2\nBLOCKS\n" + lw + "0\nENDSEC\n0\nEOF\n", {}, ""},
        {"nothing after EOF", "0\nSECTION\n2\nENTITIES\n0\nEOF\n" + lw, {}, ""},
        {"a VERTEX outside a POLYLINE", "0\nSECTION\n2\nENTITIES\n0\nVERTEX\n10\n1\n20\n1\n0\nENDSEC\n", {}, ""},
        {"a vertex needs X and Y", "0\nSECTION\n2\nENTITIES\n0\nPOLYLINE\n70\n0\n0\nVERTEX\n10\n1\n0\nVERTEX\n10\n2\n20\n2\n"
                                   "0\nSEQEND\n0\nENDSEC\n", {{2, 2}}, ""},
        {"a bad integer", "0\nSECTION\n2\nENTITIES\n0\nPOLYLINE\n70\nclosed\n0\nSEQEND\n", {},
         "Warning: Invalid polyline-image integer on line 8: closed"},
        {"a value line missing", "0\nSECTION\n2\nENTITIES\n0", {}, "Warning: Invalid or missing DXF group code on line 5."},
        {"a blank last line ends the file", "0\nSECTION\n2\nENTITIES\n" + lw + "\n", {{1, 2}, {3.5, -4}}, ""},
        {"a huge number", "0\nSECTION\n2\nENTITIES\n0\nLWPOLYLINE\n10\n1e999\n", {},
         "Warning: Invalid polyline-image real number on line 8: 1e999"},
        // Lines of a drawing are short: a value line of 100000 characters is refused unread.
        {"an endless line", "0\nSECTION\n2\nENTITIES\n" + lw + "0\nTEXT\n1\n" + std::string(100000, 'x') + "\n",
         {{1, 2}, {3.5, -4}}, "Warning: Invalid polyline-image record on line 18: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.Lines.clear();
        TDXF_Read_Result r;
        EXPECT_EQ(Read(Write("small.dxf", c.text), r), c.vertices);
        EXPECT_EQ(r.Failed, !c.warning.empty());
        if (!c.warning.empty()) EXPECT_TRUE(log.Has(c.warning)) << Logged();
    }
    // The user's abort stops the reading as a bad record does.
    log.Lines.clear();
    log.SetAborted(true);
    TDXF_Read_Result r;
    EXPECT_TRUE(Read(Write("small.dxf", cases[0].text), r).empty());
    Clear_Global_Abort();
    EXPECT_TRUE(r.Failed);
    EXPECT_TRUE(log.Has("Warning: Invalid polyline-image record on line 4: entities")) << Logged();
    try {
        Read(tmp.file("none.dxf"), r);
        ADD_FAILURE() << "a missing file raises";
    } catch (const EFOpenError& e) {
        EXPECT_NE(std::string(e.what()).find(tmp.file("none.dxf")), std::string::npos) << e.what();
    }
}

}  // namespace
