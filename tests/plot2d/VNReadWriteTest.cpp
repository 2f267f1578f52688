/*
 * Pins down the byte format that TVNWriter produces and TVNReader takes back. A value is a kind
 * byte followed by a little-endian payload, and a record puts a flag byte in front, which the
 * caller fetches with ReadFlag before choosing the matching read method. Tests typically write
 * into a string, compare it with bytes spelled out by hand, and read it back. Others cover failing
 * reads, the buffering on both sides and the stream position left behind. At the end a Python
 * script decodes a stream on its own, so an error shared by writer and reader would still show.
 */
#include "plot2d/VNReadWrite.h"

#include "Plot2dTestSupport.h"
#include "platform/Exceptions.h"
#include "tests/core/TempFolder.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <cstring>

namespace {

// Turns a thrown exception into its message, so that the wrong message and no exception at all
// both fail as a plain text comparison.
template <class F>
std::string Error_Of(F&& f)
{
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(no error)";
}

// A stream that counts how many times bytes were handed to it.
class Counting_Stream : public TMemoryStream {
public:
    // Storing is left to the base class, so a test can check the content as well as the number of
    // hand-overs.
    std::int64_t Write(const void* buffer, std::int64_t count) override
    {
        ++writes;
        return TMemoryStream::Write(buffer, count);
    }
    int writes = 0;
};

}  // namespace

TEST(VNStream, IntegersTakeTheSmallestKindThatHoldsThem)
{
    // The cases sit on both sides of each limit: kind 2 holds one byte, kind 3 two and kind 4
    // four. So -128 fits in one byte, while -129 needs two and is stored as 7F FF, low byte first.
    const struct {
        std::int32_t value;
        std::string bytes;
    } cases[] = {
        {0, B({0x02, 0x00})},
        {127, B({0x02, 0x7F})},
        {-128, B({0x02, 0x80})},
        {128, B({0x03, 0x80, 0x00})},
        {-129, B({0x03, 0x7F, 0xFF})},
        {32767, B({0x03, 0xFF, 0x7F})},
        {-32768, B({0x03, 0x00, 0x80})},
        {32768, B({0x04, 0x00, 0x80, 0x00, 0x00})},
        {-32769, B({0x04, 0xFF, 0x7F, 0xFF, 0xFF})},
        {2147483647, B({0x04, 0xFF, 0xFF, 0xFF, 0x7F})},
        {-2147483647 - 1, B({0x04, 0x00, 0x00, 0x00, 0x80})},
    };
    for (const auto& c : cases) {
        // SaveInteger puts the flag in front of the value, so the flag is added to the expected
        // bytes and read first.
        const std::string bytes = Written([&](TVNWriter& w) { w.SaveInteger(zbColor, c.value); });
        EXPECT_EQ(Hex(bytes), Hex(std::string(1, char(zbColor)) + c.bytes)) << c.value;
        TMemoryStream ms(bytes);
        TVNReader r(ms, 16);
        EXPECT_EQ(r.ReadFlag(), zbColor);
        EXPECT_EQ(r.ReadInteger(), c.value);
        // The position at the end shows that the value was consumed in full, with nothing left
        // over.
        EXPECT_EQ(r.Position(), r.Size);
    }
}

TEST(VNStream, SixtyFourBitIntegersInsideThe32BitRangeAreWrittenAsIntegers)
{
    // 4294967296 is 2 to the power 32, so only the fifth payload byte is 1. Values that fit into
    // 32 bits use the smaller kinds, which ReadInt64 therefore has to accept too.
    const struct {
        std::int64_t value;
        std::string bytes;
    } cases[] = {
        {5, B({0x02, 0x05})},
        {2147483647, B({0x04, 0xFF, 0xFF, 0xFF, 0x7F})},
        {4294967296LL, B({0x13, 0, 0, 0, 0, 1, 0, 0, 0})},
        {-2147483649LL, B({0x13, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF})},
    };
    for (const auto& c : cases) {
        const std::string bytes = Written([&](TVNWriter& w) { w.WriteInt64(c.value); });
        EXPECT_EQ(Hex(bytes), Hex(c.bytes)) << c.value;
        TMemoryStream ms(bytes);
        TVNReader r(ms, 16);
        EXPECT_EQ(r.ReadInt64(), c.value);
    }
    // The 32-bit read does not take the 64-bit kind.
    TMemoryStream ms(B({0x13, 0, 0, 0, 0, 1, 0, 0, 0}));
    TVNReader r(ms, 16);
    EXPECT_EQ(Error_Of([&] { r.ReadInteger(); }), "Invalid property value");
}

TEST(VNStream, StringsChooseTheirKindByContent)
{
    // Kind 06 has a one-byte length and so ends at 255 characters; 0C has a four-byte length, 300
    // being 2C 01 00 00. For other text the shorter encoding wins: "Café" takes 5 bytes in UTF-8
    // (kind 14) against 8 in UTF-16 (kind 12), and a tie goes to UTF-16. Kind 14 counts bytes but
    // kind 12 counts 16-bit units, hence 2 for the one character outside the basic plane.
    const std::string ascii300(300, 'x');
    const std::string ascii255(255, 'y');
    const struct {
        std::string text;
        std::string bytes;
    } cases[] = {
        {"", B({0x12, 0, 0, 0, 0})},
        {"ABC", B({0x06, 0x03, 'A', 'B', 'C'})},
        {ascii255, B({0x06, 0xFF}) + ascii255},
        {ascii300, B({0x0C, 0x2C, 0x01, 0, 0}) + ascii300},
        // Greek letters: UTF-8 is not shorter than UTF-16.
        {"\xCE\xB1\xCE\xB2\xCE\xB3", B({0x12, 3, 0, 0, 0, 0xB1, 0x03, 0xB2, 0x03, 0xB3, 0x03})},
        // One accented letter among ASCII letters.
        {"Caf\xC3\xA9", B({0x14, 5, 0, 0, 0, 'C', 'a', 'f', 0xC3, 0xA9})},
        // Outside the basic plane: a surrogate pair.
        {"\xF0\x9F\x98\x80", B({0x12, 2, 0, 0, 0, 0x3D, 0xD8, 0x00, 0xDE})},
    };
    for (const auto& c : cases) {
        const std::string bytes = Written([&](TVNWriter& w) { w.WriteString(c.text); });
        EXPECT_EQ(Hex(bytes), Hex(c.bytes)) << c.text;
        TMemoryStream ms(bytes);
        TVNReader r(ms, 16);
        EXPECT_EQ(r.ReadString(), c.text);
        EXPECT_EQ(r.Position(), r.Size);
    }
}

TEST(VNStream, EightBitStringsOfOtherWritersReadAsWindows1252)
{
    // Byte 80 is the euro sign in Windows-1252 but a control character in Latin-1, so it tells the
    // two apart. The results come back as UTF-8.
    TMemoryStream ms(B({0x06, 3, 'a', 0xE9, 0x80}) + B({0x0C, 1, 0, 0, 0, 0xFC}));
    TVNReader r(ms, 16);
    EXPECT_EQ(r.ReadString(), "a\xC3\xA9\xE2\x82\xAC");
    EXPECT_EQ(r.ReadString(), "\xC3\xBC");
}

TEST(VNStream, BooleansAndReals)
{
    // A boolean has no payload; the kind byte itself is the value, 09 for true and 08 for false.
    EXPECT_EQ(Hex(Written([](TVNWriter& w) {
                  w.SaveBoolean(zbFill, true);
                  w.SaveBoolean(zbFill, false);
              })),
              Hex(B({31, 0x09, 31, 0x08})));
    const double v = -12.5;
    std::string real = B({0x15});
    real.append(reinterpret_cast<const char*>(&v), 8);
    EXPECT_EQ(Hex(Written([&](TVNWriter& w) { w.WriteDouble(v); })), Hex(real));

    // Another writer's integer and 64-bit integer read back through the double read.
    TMemoryStream ms(B({0x02, 0x05}) + B({0x13, 0, 0, 0, 0, 1, 0, 0, 0}) + real + B({0x09, 0x08}));
    // Widening works in one direction: the double read accepts integer kinds, while the integer
    // read refuses a real, as the next test shows.
    TVNReader r(ms, 16);
    EXPECT_EQ(r.ReadDouble(), 5.0);
    EXPECT_EQ(r.ReadDouble(), 4294967296.0);
    EXPECT_EQ(r.ReadDouble(), -12.5);
    EXPECT_TRUE(r.ReadBoolean());
    EXPECT_FALSE(r.ReadBoolean());
}

TEST(VNStream, ReadsOfTheWrongKindOrPastTheEndFail)
{
    // Two failures are told apart: a kind that the read method does not accept, and a stream that
    // ends before the announced data. Some cases announce huge sizes, 7FFFFFFF text units or a
    // string list of 2 to the power 60 bytes, and must end in the same read error and not in a
    // failed allocation.
    const struct {
        std::string bytes;
        std::function<void(TVNReader&)> read;
        std::string error;
    } cases[] = {
        {B({0x15, 0, 0, 0, 0, 0, 0, 0, 0}), [](TVNReader& r) { r.ReadInteger(); }, "Invalid property value"},
        {B({0x02, 0x01}), [](TVNReader& r) { r.ReadBoolean(); }, "Invalid property value"},
        {B({0x02, 0x01}), [](TVNReader& r) { r.ReadString(); }, "Invalid property value"},
        {B({0x06, 0x01, 'a'}), [](TVNReader& r) { r.ReadDouble(); }, "Invalid property value"},
        {B({0x04, 0x01, 0x00}), [](TVNReader& r) { r.ReadInteger(); }, "Stream read error"},
        {B({0x06, 0x05, 'a', 'b'}), [](TVNReader& r) { r.ReadString(); }, "Stream read error"},
        {B({0x12, 0xFF, 0xFF, 0xFF, 0x7F}), [](TVNReader& r) { r.ReadString(); }, "Stream read error"},
        {B({0x02, 0x03, 1, 2}), [](TVNReader& r) {
             TXYArray a;
             r.ReadVertices(a);
         }, "Stream read error"},
        {B({0x13, 0, 0, 0, 0, 0, 0, 0, 0x10}), [](TVNReader& r) {
             std::vector<std::string> s;
             r.ReadStringlist(s);
         }, "Stream read error"},
        {B({}), [](TVNReader& r) { r.ReadFlag(); }, "Stream read error"},
    };
    for (const auto& c : cases) {
        TMemoryStream ms(c.bytes);
        TVNReader r(ms, 16);
        EXPECT_EQ(Error_Of([&] { c.read(r); }), c.error) << Hex(c.bytes);
    }
}

TEST(VNStream, FixedRecordsAreRawLittleEndianBytes)
{
    LType line{psDashDot, 3, 0x00FF8040, 2.5};
    const std::string lt = Written([&](TVNWriter& w) { w.SaveLType(zbLine, line); });
    // One byte of style, four of width and four of colour follow the flag. The colour 00FF8040
    // appears as 40 80 FF 00.
    EXPECT_EQ(Hex(lt), Hex(B({61, 0x03, 3, 0, 0, 0, 0x40, 0x80, 0xFF, 0x00})));

    // The record is 4 + 8 + 4 + 4 + 4 = 24 bytes. The size follows the number directly, without
    // the gap a compiler may leave before a double in memory.
    const Pattern_Rec pat{7, 2.0, 0xFFFFFF, 0x0000FF, 4};
    std::string expected = B({78, 7, 0, 0, 0});
    const double size = 2.0;
    expected.append(reinterpret_cast<const char*>(&size), 8);
    expected += B({0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0x00, 0x00, 0x00, 4, 0, 0, 0});
    EXPECT_EQ(Hex(Written([&](TVNWriter& w) { w.SavePattern(zbPattern, pat); })), Hex(expected));

    EXPECT_EQ(Hex(Written([](TVNWriter& w) { w.SaveRectangle(zbRectangle, {1, -2, 300, 4}); })),
              Hex(B({85, 1, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 0x2C, 0x01, 0, 0, 4, 0, 0, 0})));

    // Back through the reader: the wave amplitude is not stored.
    TMemoryStream ms(Written([&](TVNWriter& w) {
        w.SaveLType(zbLine, line);
        w.SavePattern(zbPattern, pat);
        w.SaveRectangle(zbRectangle, {1, -2, 300, 4});
        w.SaveXYVertex(zbSnapXY, {1.5, -2.25});
        w.SaveXYZ(zbMin, {1, 2, 3});
    }));
    TVNReader r(ms, 16);
    // Fixed records carry no kind byte or length, so they must be read in the order written, each
    // with its own method; a wrong one would shift everything after it.
    ASSERT_EQ(r.ReadFlag(), zbLine);
    const LType l = r.ReadLType();
    EXPECT_EQ(l.Style, psDashDot);
    EXPECT_EQ(l.Width, 3);
    EXPECT_EQ(l.Color, 0x00FF8040);
    EXPECT_EQ(l.WavAmp, 0.0);
    ASSERT_EQ(r.ReadFlag(), zbPattern);
    EXPECT_EQ(r.ReadPattern(), pat);
    ASSERT_EQ(r.ReadFlag(), zbRectangle);
    EXPECT_EQ(r.ReadRectangle(), (TRect{1, -2, 300, 4}));
    ASSERT_EQ(r.ReadFlag(), zbSnapXY);
    const xy_type p = r.ReadXYVertex();
    EXPECT_EQ(p.X, 1.5);
    EXPECT_EQ(p.Y, -2.25);
    ASSERT_EQ(r.ReadFlag(), zbMin);
    const xyz_type q = r.ReadXYZ();
    EXPECT_EQ(q.Z, 3.0);
}

TEST(VNStream, VerticesWriteOnlyThePointsInUse)
{
    // A count of 0 writes nothing, not even the flag, although the array has five entries.
    EXPECT_EQ(Written([](TVNWriter& w) { w.SaveVertices(0, TXYArray(5)); }), "");

    // The array has room for 128 points but only 3 are in use; the nines after them must not reach
    // the stream. That leaves 1 byte of flag, 2 of count and 3 * 16 of coordinates.
    TXYArray data(128, xy_type{9, 9});
    data[0] = {1, 2};
    data[1] = {3, 4};
    data[2] = {5, 6};
    const std::string bytes = Written([&](TVNWriter& w) { w.SaveVertices(3, data); });
    ASSERT_EQ(bytes.size(), 1u + 2u + 48u);
    EXPECT_EQ(Hex(bytes.substr(0, 3)), Hex(B({118, 0x02, 0x03})));

    TMemoryStream ms(bytes);
    TVNReader r(ms, 16);
    ASSERT_EQ(r.ReadFlag(), zbVertices);
    // The array starts longer than the stored data to show that reading shrinks it to 3.
    TXYArray back(50);
    EXPECT_EQ(r.ReadVertices(back), 3u);
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back[2].X, 5.0);
    EXPECT_EQ(back[2].Y, 6.0);
}

TEST(VNStream, TrianglesMoveInLargeBlocksAndLoadInChunksWithProgress)
{
    // The index is worked into each triangle, so a lost or misplaced record would change the
    // compared bytes.
    TTriangleArray tris(250);
    for (size_t i = 0; i < tris.size(); ++i)
        tris[i] = {{double(i), 0, 1}, {0, double(i), 2}, {1, 1, double(i)}};

    Counting_Stream out;
    {
        TVNWriter w(out, 2048);
        // The checks run while the writer still exists, so they show that the records reached the
        // stream without waiting for its destructor. The count 250 is above 127 and takes three
        // bytes, which puts the records at offset 4.
        w.SaveTriangles(tris);
        // The tag and count, then the records as they lie in memory, handed over at once.
        EXPECT_EQ(out.Size(), 1 + 3 + 250 * 72);
        EXPECT_EQ(out.writes, 2);
        EXPECT_EQ(std::memcmp(out.Memory() + 4, tris.data(), 250 * 72), 0);
    }
    {
        // More than one block of records: still in order, in few writes.
        TTriangleArray many(65536 + 10, tris[7]);
        // The last record differs from the rest, so a tail that is cut off or repeated would be
        // noticed.
        many.back() = tris[9];
        Counting_Stream big;
        TVNWriter w(big, 2048);
        w.SaveTriangles(many);
        EXPECT_EQ(big.Size(), 1 + 5 + static_cast<std::int64_t>(many.size()) * 72);
        // One write carries the flag and count, and two carry the 65546 records. That count needs
        // kind 4 with five bytes, so the records start at offset 6.
        EXPECT_EQ(big.writes, 3);
        EXPECT_EQ(std::memcmp(big.Memory() + 6, many.data(), many.size() * 72), 0);
    }
    EXPECT_EQ(Written([](TVNWriter& w) { w.SaveTriangles({}); }), "");

    std::vector<std::string> events;
    // The hooks are global and these lambdas refer to the local events vector, so the former hooks
    // are put back right after the read, before an assertion can leave the test.
    TZb_Standby_Hooks old = Set_Zb_Standby_Hooks(
        {[&](const std::string& title, bool abort) { events.push_back(title + (abort ? " abort" : " no abort")); },
         [&](double done, double total) { events.push_back(std::to_string(int(done)) + "/" + std::to_string(int(total))); },
         [&] { events.push_back("close"); }});
    TMemoryStream in(out.ToString());
    TVNReader r(in, 2048);
    ASSERT_EQ(r.ReadFlag(), zbTriangles);
    TTriangleArray back;
    EXPECT_EQ(r.ReadTriangles(back), 250);
    Set_Zb_Standby_Hooks(old);
    ASSERT_EQ(back.size(), 250u);
    EXPECT_EQ(back[249].P3.Z, 249.0);
    // Progress is reported after each 100 triangles and once more for the remaining 50, between
    // opening and closing the notice.
    EXPECT_EQ(events, (std::vector<std::string>{"Loading triangles ... no abort", "100/250", "200/250", "250/250", "close"}));

    // A count of 0 leaves the array alone.
    TMemoryStream zero(B({0x02, 0x00}));
    TVNReader rz(zero, 16);
    EXPECT_EQ(rz.ReadTriangles(back), 0);
    EXPECT_EQ(back.size(), 250u);
}

TEST(VNStream, CustomColorsAreTwentyFourByteRecordsWithZeroPadding)
{
    TColorfill_Array table(2);
    // Fills the gaps between the fields with AB before the fields are set. A writer that copied
    // the memory as it lies would carry that filling into the stream instead of zeros.
    std::memset(static_cast<void*>(table.data()), 0xAB, sizeof(TColorfill_interval) * 2);
    table[0].Min = 0;
    table[0].Max = 10;
    table[0].Color = 255;
    table[0].ShowLabel = true;
    table[1].Min = 10;
    table[1].Max = 20;
    table[1].Color = 0x00FF00;
    table[1].ShowLabel = false;
    const std::string bytes = Written([&](TVNWriter& w) { w.SaveCustomColors(table); });
    ASSERT_EQ(bytes.size(), 1u + 2u + 48u);
    EXPECT_EQ(Hex(bytes.substr(0, 3)), Hex(B({23, 0x02, 0x02})));
    // The record starts after 3 bytes of flag and count, and its two doubles take 16 more. What
    // follows is the colour, one byte for the label switch and three zero bytes. The second record
    // starts at 3 + 24 = 27.
    EXPECT_EQ(Hex(bytes.substr(3 + 16, 8)), Hex(B({0xFF, 0, 0, 0, 1, 0, 0, 0})));
    EXPECT_EQ(Hex(bytes.substr(27 + 16, 8)), Hex(B({0, 0xFF, 0, 0, 0, 0, 0, 0})));
    EXPECT_EQ(Written([](TVNWriter& w) { w.SaveCustomColors({}); }), "");

    TMemoryStream ms(bytes);
    TVNReader r(ms, 16);
    r.ReadFlag();
    TColorfill_Array back;
    EXPECT_EQ(r.ReadCustomColors(back), 2);
    EXPECT_TRUE(back[0].ShowLabel);
    EXPECT_FALSE(back[1].ShowLabel);
    EXPECT_EQ(back[1].Max, 20.0);
    EXPECT_EQ(back[1].Color, 0x00FF00);
}

TEST(VNStream, FilterIsTwoFlagsAndTwoReals)
{
    const std::string bytes = Written([](TVNWriter& w) { w.SaveFilter(true, 1.5, false, 2.5); });
    ASSERT_EQ(bytes.size(), 1u + 1 + 9 + 1 + 9);
    EXPECT_EQ(uint8_t(bytes[0]), zbFilter);
    EXPECT_EQ(uint8_t(bytes[1]), 0x09);
    EXPECT_EQ(uint8_t(bytes[2]), 0x15);
    // The second switch follows the flag, the first switch and a nine-byte real: 1 + 1 + 9 = 11.
    EXPECT_EQ(uint8_t(bytes[11]), 0x08);
    TMemoryStream ms(bytes);
    TVNReader r(ms, 16);
    r.ReadFlag();
    // The switches start with the opposite of the expected values, so a read that left them alone
    // would fail.
    bool lo = false, hi = true;
    double loc = 0, hic = 0;
    r.ReadFilter(lo, loc, hi, hic);
    EXPECT_TRUE(lo);
    EXPECT_FALSE(hi);
    EXPECT_EQ(loc, 1.5);
    EXPECT_EQ(hic, 2.5);
}

TEST(VNStream, StringListsAreUtf16TextBlocks)
{
    // An empty list leaves no record, while a list with one empty entry gives a byte-order mark
    // and one line end, 6 bytes. The two therefore stay different in the stream.
    EXPECT_EQ(Written([](TVNWriter& w) { w.SaveStringlist({}); }), "");
    EXPECT_EQ(Hex(Written([](TVNWriter& w) { w.SaveStringlist({""}); })),
              Hex(B({96, 0x02, 0x06, 0xFF, 0xFE, 0x0D, 0x00, 0x0A, 0x00})));
    EXPECT_EQ(Hex(Written([](TVNWriter& w) { w.SaveStringlist({"A", "\xC3\xA9"}); })),
              Hex(B({96, 0x02, 0x0E, 0xFF, 0xFE, 'A', 0, 0x0D, 0, 0x0A, 0, 0xE9, 0, 0x0D, 0, 0x0A, 0})));

    // The reader takes CR LF, CR or LF, with or without the byte-order mark.
    const struct {
        std::string block;
        std::vector<std::string> lines;
    } cases[] = {
        {B({0xFF, 0xFE, 'a', 0, 0x0D, 0, 0x0A, 0, 'b', 0}), {"a", "b"}},
        {B({'a', 0, 0x0D, 0, 'b', 0, 0x0A, 0, 0x0A, 0, 'c', 0}), {"a", "b", "", "c"}},
        {B({0xFF, 0xFE, 0x0D, 0, 0x0A, 0}), {""}},
        {B({0xFF, 0xFE}), {}},
    };
    for (const auto& c : cases) {
        // The block goes out under the string list flag byte for byte, which allows line ends and
        // missing marks that SaveStringlist does not write.
        const std::string bytes = Written([&](TVNWriter& w) { w.SaveBlock(zbStringlist, c.block.data(), c.block.size()); });
        TMemoryStream ms(bytes);
        TVNReader r(ms, 16);
        r.ReadFlag();
        // The old entry must be gone afterwards, also when the block holds just a mark and gives
        // no lines. A line end closes its line and does not open another empty one.
        std::vector<std::string> lines{"old"};
        EXPECT_EQ(r.ReadStringlist(lines), int(c.lines.size()));
        EXPECT_EQ(lines, c.lines) << Hex(c.block);
    }
}

TEST(VNStream, LineBreaksInsideEntriesDoNotShiftLaterEntries)
{
    // Entries are separated by line ends, so a break inside one would be read as two entries. The
    // writer turns it into a single blank, and CR LF counts as one break.
    TMemoryStream ms(Written([](TVNWriter& w) { w.SaveStringlist({"Left\r\nside", "two\nlines\rhere", "last"}); }));
    TVNReader r(ms, 16);
    r.ReadFlag();
    std::vector<std::string> lines;
    r.ReadStringlist(lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"Left side", "two lines here", "last"}));

    // In a legend the captions are matched to the patterns by position; an extra line from the
    // first caption would give "gravel" to the second pattern.
    TUniPatLegend legend;
    legend.AddItem(0xFFFFFF, 0, 3, 1.5, 1, "Sand and\r\ngravel");
    legend.AddItem(0xFFFFFF, 0, 4, 1.5, 1, "Clay");
    TMemoryStream ms2(Written([&](TVNWriter& w) { w.SavePatternLegend(zbTable, legend); }));
    TVNReader r2(ms2, 16);
    r2.ReadFlag();
    TUniPatLegend back;
    EXPECT_EQ(r2.ReadPatternLegend(back), 2);
    ASSERT_EQ(back.Count(), 2);
    EXPECT_EQ(back.Items(0).Caption, "Sand and gravel");
    EXPECT_EQ(back.Items(1).Caption, "Clay");
    EXPECT_EQ(back.Items(1).Pattern.Number, 4);
}

TEST(VNStream, PatternLegends)
{
    TUniPatLegend empty;
    // Unlike vertices or string lists, an empty legend is written, as its flag and a count of 0.
    // No caption list follows, so the reader must stop there and leave the next flag to its
    // caller.
    const std::string none = Written([&](TVNWriter& w) {
        w.SavePatternLegend(zbTable, empty);
        w.SaveFlag(zbEOF);
    });
    EXPECT_EQ(Hex(none), Hex(B({99, 0x02, 0x00, 2})));
    {
        TMemoryStream ms(none);
        TVNReader r(ms, 16);
        r.ReadFlag();
        TUniPatLegend back;
        // Filled beforehand to show that reading an empty legend clears what the target held.
        back.AddItem(1, 2, 3, 4, 5, "stale");
        EXPECT_EQ(r.ReadPatternLegend(back), 0);
        EXPECT_EQ(back.Count(), 0);
        EXPECT_EQ(r.ReadFlag(), zbEOF);
    }

    TUniPatLegend legend;
    legend.AddItem(0x00FFFF, 0x0000FF, 12, 2.5, 3, "Sandstone");
    legend.AddItem(0xFFFFFF, 0, 1, 1.0, 1, "");
    const std::string bytes = Written([&](TVNWriter& w) { w.SavePatternLegend(zbTable, legend); });
    // Tag, count, two 24-byte patterns, then a tagged caption list.
    ASSERT_GT(bytes.size(), 3u + 48u);
    EXPECT_EQ(uint8_t(bytes[3 + 48]), zbStringlist);
    TMemoryStream ms(bytes);
    TVNReader r(ms, 16);
    r.ReadFlag();
    TUniPatLegend back;
    EXPECT_EQ(r.ReadPatternLegend(back), 2);
    EXPECT_EQ(back.Items(0).Pattern, legend.Items(0).Pattern);
    EXPECT_EQ(back.Items(0).Caption, "Sandstone");
    // An empty caption is kept as an empty line, so the number of captions still equals the number
    // of patterns.
    EXPECT_EQ(back.Items(1).Caption, "");
    EXPECT_EQ(r.Position(), r.Size);
}

TEST(VNStream, VersionRecord)
{
    EXPECT_EQ(Hex(Written([](TVNWriter& w) { w.SaveVersion(); })),
              Hex(B({0x00, 'Z', 'B', '3', '2', 0, 0, 0, 0})));
    {
        TMemoryStream ms(B({0x00, 'Z', 'B', '3', '2', 0, 0, 0, 0}));
        TVNReader r(ms, 16);
        // ReadVersion fetches the flag byte itself, so no ReadFlag comes before it.
        EXPECT_EQ(r.ReadVersion(), Current_Zb_Version);
    }
    // No version record: one byte consumed, eight zero bytes answered.
    TMemoryStream ms(B({0x01, 'Z', 'B'}));
    TVNReader r(ms, 16);
    EXPECT_EQ(r.ReadVersion(), TZbVersion{});
    EXPECT_EQ(r.Position(), 1);
}

TEST(VNStream, BlocksAndMemoryStreams)
{
    const std::string payload = "0123456789";
    const std::string bytes = Written([&](TVNWriter& w) {
        w.SaveBlock(zbBitmap, payload.data(), payload.size());
        w.SaveFlag(zbEOF);
    });
    EXPECT_EQ(Hex(bytes.substr(0, 3)), Hex(B({10, 0x02, 0x0A})));
    {
        // A block longer than the caller's buffer is cut, and the rest passed over.
        TMemoryStream ms(bytes);
        // The reader's own buffer is smaller than the block too, so the block cannot be served
        // from a single filling.
        TVNReader r(ms, 4);
        r.ReadFlag();
        char buf[4] = {};
        // The answer is the stored length, not the 4 bytes copied, so a caller can tell that its
        // buffer was too short. The flag read next shows that the other 6 bytes were skipped.
        EXPECT_EQ(r.ReadBlock(buf, 4), 10);
        EXPECT_EQ(std::string(buf, 4), "0123");
        EXPECT_EQ(r.ReadFlag(), zbEOF);
    }
    {
        TMemoryStream ms(bytes);
        TVNReader r(ms, 16);
        r.ReadFlag();
        // The old contents are longer than the 10 bytes read, so the target has to be cut and not
        // merely overwritten.
        TMemoryStream target("stale contents here");
        EXPECT_EQ(r.ReadMemoryStream(target), 10);
        EXPECT_EQ(target.ToString(), payload);
    }
    {
        // A block that the stream does not hold: ReadBlock answers 0, ReadMemoryStream names the count.
        TMemoryStream ms(B({0x02, 100, 'a'}));
        TVNReader r(ms, 16);
        char buf[100];
        EXPECT_EQ(r.ReadBlock(buf, 100), 0);
        TMemoryStream ms2(B({0x02, 100, 'a'}));
        TVNReader r2(ms2, 16);
        TMemoryStream target;
        EXPECT_EQ(Error_Of([&] { r2.ReadMemoryStream(target); }),
                  "Stream read error - Unable to read or allocate 100 bytes.");
    }
    // SaveStream writes all bytes whatever the position.
    TMemoryStream source(payload);
    // A copy starting at the current position would write only the last three bytes.
    source.SetPosition(7);
    EXPECT_EQ(Written([&](TVNWriter& w) { w.SaveStream(zbTable, source); }), B({99, 0x02, 0x0A}) + payload);
}

TEST(VNStream, FlagNames)
{
    EXPECT_EQ(FlagName(0), "zbVersion");
    EXPECT_EQ(FlagName(54), "zbLayer");
    EXPECT_EQ(FlagName(118), "zbVertices");
    EXPECT_EQ(FlagName(172), "zbAdjustEnd");
    // 172 is the last flag with a name; higher numbers answer a text with the number instead of
    // failing.
    EXPECT_EQ(FlagName(173), "173 out of range");
    EXPECT_EQ(FlagName(255), "255 out of range");
}

TEST(VNStream, ReaderLeavesTheStreamAfterTheLastValueRead)
{
    // The reader takes bytes ahead into its buffer, and its destructor moves the stream back to
    // the first byte not used. This lets a second reader carry on where the first stopped.
    TMemoryStream ms(Written([](TVNWriter& w) {
        w.SaveInteger(zbColor, 1000);
        w.SaveString(zbName, "layer");
        w.SaveFlag(zbEOF);
    }));
    {
        TVNReader r(ms, 2048);
        r.ReadFlag();
        EXPECT_EQ(r.ReadInteger(), 1000);
        // 1000 takes two payload bytes, so the position is 1 for the flag, 1 for the kind and 2
        // for the value, although the stream itself is already at its end.
        EXPECT_EQ(r.Position(), 4);
        EXPECT_EQ(ms.Position(), ms.Size());  // the whole stream sits in the buffer
    }
    EXPECT_EQ(ms.Position(), 4);
    TVNReader again(ms, 2048);
    EXPECT_EQ(again.ReadFlag(), zbName);
    EXPECT_EQ(again.ReadString(), "layer");
}

TEST(VNStream, WriterHandsItsBufferOverWhenFullAndWhenDestroyed)
{
    Counting_Stream out;
    {
        TVNWriter w(out, 16);
        // Five values of 6 bytes make 30. The buffer is handed over when exactly 16 bytes are in
        // it, in the middle of the third value, and the destructor delivers the remaining 14.
        for (int i = 0; i < 5; ++i) w.SaveInteger(zbColor, 100000);  // 6 bytes each
        EXPECT_EQ(out.Size(), 16);
    }
    EXPECT_EQ(out.Size(), 30);
    EXPECT_EQ(out.writes, 2);
}

// An independent reader of every kind of value, written with Python's struct module.
TEST(VNStream, PythonStructReadsTheValues)
{
    TempFolder tmp;
    LType line{psDot, 2, 0x123456, 0};
    TUniPatLegend legend;
    legend.AddItem(0xFFFFFF, 0x0000FF, 5, 1.25, 2, "Gr\xC3\xBCn");
    TTriangleArray tris{{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}};
    TColorfill_Array colors{{0.5, 1.5, 255, true}};
    // The order of these calls fixes the indexes used on the JSON array below, and the end flag is
    // what stops the script's loop.
    const std::string bytes = Written([&](TVNWriter& w) {
        w.SaveInteger(zbColor, -129);
        w.SaveInt64(zbLayer, 4294967296LL);
        w.SaveBoolean(zbVisible, true);
        w.SaveReal(zbHeight, 0.1);
        w.SaveString(zbName, "ABC");
        w.SaveString(zbTitle, "\xCE\xA9\xCE\xA8");
        w.SaveString(zbPrefix, "Caf\xC3\xA9");
        w.SaveLType(zbLine, line);
        w.SavePattern(zbPattern, legend.Items(0).Pattern);
        w.SaveXYVertex(zbCoordLocal, {-105.5, 40.25});
        w.SaveXYZ(zbMax, {1, 2, 3});
        w.SaveVertices(2, {{0, 0}, {10, 20}});
        w.SaveTriangles(tris);
        w.SaveCustomColors(colors);
        w.SaveStringlist({"one", "two"});
        w.SavePatternLegend(zbTable, legend);
        w.SaveFlag(zbEOF);
    });
    Write_Bytes(tmp.file("values.bin"), bytes);
    // The script reads a flag and picks the layout from it, with value() decoding those parts that
    // carry a kind byte. A short read, an unknown flag or kind, or bytes left after the end flag
    // raises an error and so gives a non-zero exit code.
    const std::string script = R"PY(
import json, struct, sys
d = open(sys.argv[1], 'rb').read()
p = 0
def take(n):
    global p
    b = d[p:p + n]
    assert len(b) == n, 'short read'
    p += n
    return b
def value():
    k = take(1)[0]
    if k == 2: return struct.unpack('<b', take(1))[0]
    if k == 3: return struct.unpack('<h', take(2))[0]
    if k == 4: return struct.unpack('<i', take(4))[0]
    if k == 0x13: return struct.unpack('<q', take(8))[0]
    if k == 9: return True
    if k == 8: return False
    if k == 0x15: return struct.unpack('<d', take(8))[0]
    if k == 6: return ['a', take(take(1)[0]).decode('ascii')]
    if k == 0x0C: return ['a', take(struct.unpack('<I', take(4))[0]).decode('ascii')]
    if k == 0x14: return ['8', take(struct.unpack('<I', take(4))[0]).decode('utf-8')]
    if k == 0x12: return ['16', take(2 * struct.unpack('<I', take(4))[0]).decode('utf-16-le')]
    raise Exception('kind %d' % k)
out = []
while True:
    tag = take(1)[0]
    if tag == 2: break
    if tag in (20, 54, 122, 39, 73, 105, 83): out.append([tag, value()])
    elif tag == 61:
        s, w, c = struct.unpack('<Bii', take(9)); out.append([tag, s, w, c])
    elif tag == 78: out.append([tag, list(struct.unpack('<idiii', take(24)))])
    elif tag == 138: out.append([tag, list(struct.unpack('<dd', take(16)))])
    elif tag == 66: out.append([tag, list(struct.unpack('<ddd', take(24)))])
    elif tag == 118:
        n = value(); out.append([tag, [list(struct.unpack('<dd', take(16))) for _ in range(n)]])
    elif tag == 112:
        n = value(); out.append([tag, [list(struct.unpack('<9d', take(72))) for _ in range(n)]])
    elif tag == 23:
        n = value(); out.append([tag, [list(struct.unpack('<ddiB3x', take(24))) for _ in range(n)]])
    elif tag == 96:
        n = value(); t = take(n); assert t[:2] == b'\xff\xfe'; out.append([tag, t[2:].decode('utf-16-le').split('\r\n')])
    elif tag == 99:
        n = value(); pats = [list(struct.unpack('<idiii', take(24))) for _ in range(n)]
        assert take(1)[0] == 96
        m = value(); t = take(m); out.append([tag, pats, t[2:].decode('utf-16-le').split('\r\n')])
    else: raise Exception('tag %d' % tag)
assert p == len(d), 'trailing bytes'
print(json.dumps(out))
)PY";
    Write_Bytes(tmp.file("read.py"), script);
    const Python_Result py = Run_Python(tmp.file("read.py"), {tmp.file("values.bin")});
    ASSERT_EQ(py.exitCode, 0) << py.err;
    const QJsonArray v = QJsonDocument::fromJson(QByteArray::fromStdString(py.out)).array();
    // Sixteen records were written before the end flag, which the script does not list.
    ASSERT_EQ(v.size(), 16) << py.out;
    EXPECT_EQ(v[0].toArray()[1].toInt(), -129);
    // Read as a double because the value does not fit into an int, while a double holds it
    // exactly.
    EXPECT_EQ(v[1].toArray()[1].toDouble(), 4294967296.0);
    EXPECT_TRUE(v[2].toArray()[1].toBool());
    EXPECT_EQ(v[3].toArray()[1].toDouble(), 0.1);
    EXPECT_EQ(v[4].toArray()[1].toArray()[0].toString(), "a");
    EXPECT_EQ(v[5].toArray()[1].toArray()[0].toString(), "16");
    EXPECT_EQ(v[5].toArray()[1].toArray()[1].toString(), QString::fromUtf8("\xCE\xA9\xCE\xA8"));
    EXPECT_EQ(v[6].toArray()[1].toArray()[0].toString(), "8");
    // Line records are listed flat as flag, style, width and colour, so the colour is at index 3;
    // most other records nest their values at index 1.
    EXPECT_EQ(v[7].toArray()[3].toInt(), 0x123456);
    EXPECT_EQ(v[8].toArray()[1].toArray()[1].toDouble(), 1.25);
    EXPECT_EQ(v[9].toArray()[1].toArray()[0].toDouble(), -105.5);
    EXPECT_EQ(v[11].toArray()[1].toArray()[1].toArray()[1].toDouble(), 20.0);
    EXPECT_EQ(v[12].toArray()[1].toArray()[0].toArray()[8].toDouble(), 9.0);
    // The script skips the three padding bytes, so the label switch is the fourth number, after
    // the two limits and the colour.
    EXPECT_EQ(v[13].toArray()[1].toArray()[0].toArray()[3].toInt(), 1);
    EXPECT_EQ(v[14].toArray()[1].toArray().size(), 3);  // "one", "two" and the text after the last CR LF
    EXPECT_EQ(v[15].toArray()[2].toArray()[0].toString(), QString::fromUtf8("Gr\xC3\xBCn"));
}
