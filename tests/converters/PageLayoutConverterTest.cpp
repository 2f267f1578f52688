// The legacy page-layout converters: the 524-byte header rewritten, everything after its first
// twelve bytes copied byte for byte (checked with cmp and Python's struct), and the identifiers
// each program accepts.

#include "converters/Zap_VN6_To_VnRpt.h"
#include "tests/converters/Converter_Test_Support.h"

#include <gtest/gtest.h>

namespace {

// Builds binary page layouts in memory, converts them and compares the results byte by byte.
// Layout writes the identifier length in byte 0, up to seven identifier characters in bytes 1 to
// 7, and the major and minor versions as little-endian 16-bit numbers in bytes 8 to 11; a pattern
// fills the rest. The first test runs the two programs on headers they accept, and the second
// calls the shared function directly with headers it must refuse. The length is passed separately
// from the identifier so that the two can disagree.
std::string Layout(int length, const std::string& identifier, int major, int minor, std::size_t body)
{
    std::string h(524, '\0');
    h[0] = static_cast<char>(length);
    // Both lengths are cut to seven, so the replacement never changes the size of the header. A
    // shorter identifier leaves zero bytes behind it.
    h.replace(1, std::min<std::size_t>(identifier.size(), 7), identifier.substr(0, 7));
    // The low byte comes first: version 300 is stored as 2C 01.
    h[8] = static_cast<char>(major & 0xFF);
    h[9] = static_cast<char>(major >> 8);
    h[10] = static_cast<char>(minor & 0xFF);
    h[11] = static_cast<char>(minor >> 8);
    // An odd multiplier runs through all 256 byte values before it repeats, zero and the line-end
    // bytes among them. A copy that stopped at a zero, translated line ends or slipped by one byte
    // would therefore differ.
    for (std::size_t i = 12; i < 524; ++i) h[i] = static_cast<char>((i * 31) & 0xFF);
    std::string b(body, '\0');
    for (std::size_t i = 0; i < body; ++i) b[i] = static_cast<char>((i * 131 + 7) & 0xFF);
    return h + b;
}

}  // namespace

TEST(PageLayoutConverter, RewritesTheHeaderAndCopiesTheRestByteForByte)
{
    struct Case {
        std::string program, input;
        std::string bytes;
        std::vector<std::string> lines;
    };
    // The bodies range from none at all to 2,621,443 bytes, an odd size that does not fill a whole
    // number of even-sized copy blocks. Version 65535 must be read as unsigned. Extension and
    // identifier match in any case, and the message repeats the identifier as the file spells it.
    // A VNX15 file is accepted too and gets the same new header.
    const std::vector<Case> cases = {
        {"Vn6Upgrader", "a.vn6", Layout(5, "VNX14", 14, 2, 0),
         {"Info: Converted Folivan VNX14 14.2 header to VNX15 15.0.", "Info: Preserved the serialized report payload byte-for-byte."}},
        {"Vn6Upgrader", "b.vn6", Layout(7, "VNX2006", 300, 65535, 2621443),
         {"Info: Converted Folivan VNX2006 300.65535 header to VNX15 15.0.",
          "Info: Preserved the serialized report payload byte-for-byte."}},
        {"Vn6Upgrader", "c.VN6", Layout(5, "vnx15", 15, 0, 10),
         {"Info: Converted Folivan vnx15 15.0 header to VNX15 15.0.", "Info: Preserved the serialized report payload byte-for-byte."}},
        {"VnxUpgrader", "d.vnx", Layout(7, "VnX2004", 12, 1, 1000),
         {"Info: Converted Folivan VnX2004 12.1 header to VNX15 15.0.", "Info: Preserved the serialized report payload byte-for-byte.",
          "Warning: Pre-Vantrel 2006 Zembra graphics remain in their original form and may be incomplete."}},
    };
    for (const Case& c : cases) {
        TempFolder tmp;
        Write_Bytes(tmp.file(c.input), c.bytes);
        const TRun run = Run_Converter(c.program, {c.input, "out.VnRpt"}, tmp.dir());
        ASSERT_EQ(run.Exit, 0) << run.Out;
        std::vector<std::string> lines = c.lines;
        lines.push_back("Info: Converted legacy Folivan file to: " + tmp.file("out.VnRpt"));
        EXPECT_EQ(run.Lines(), lines);
        EXPECT_EQ(Read_Bytes(tmp.file(c.input)), c.bytes);

        const std::string out = Read_Bytes(tmp.file("out.VnRpt"));
        EXPECT_EQ(out.size(), c.bytes.size()) << c.input;
        std::string message;
        // Skips twelve bytes in both files, so the remaining 512 header bytes are compared along
        // with the body.
        EXPECT_EQ(Run_Tool("cmp", {"-i", "12", tmp.file(c.input), tmp.file("out.VnRpt")}, message), 0) << message;
        const std::string header = Run_Python(
            "import struct, sys\n"
            "data = open(sys.argv[1], 'rb').read(12)\n"
            "length, ident, major, minor = struct.unpack('<B7sHH', data)\n"
            "print(length, ident.hex(), major, minor)\n",
            {tmp.file("out.VnRpt")});
        // The hex text is "VNX15" followed by two zero bytes. Those zeros matter after a
        // seven-character identifier: the end of "VNX2006" must not remain behind the new, shorter
        // one.
        EXPECT_EQ(header, "5 564e583135" "0000 15 0\n") << c.input;
    }
}

TEST(PageLayoutConverter, HeadersOfOtherKindsFail)
{
    struct Case {
        std::string input, bytes;
        bool legacy;
        std::string error;
    };
    // 523 bytes is one short of a header. A length of 8 exceeds the seven characters available,
    // and 255 must not be taken for -1. The length decides how much is read, so 4 turns "VNX14"
    // into "VNX1". The byte C9 is shown as its UTF-8 form C3 89; the literal is split there
    // because the hex escape would otherwise swallow the 5. In the last case the extension is
    // refused before the header is considered.
    const std::vector<Case> cases = {
        {"a.vn6", Layout(5, "VNX14", 14, 2, 0).substr(0, 523), false, "Folivan file is shorter than its required header."},
        {"a.vn6", "", false, "Folivan file is shorter than its required header."},
        {"a.vn6", Layout(8, "VNX2006", 14, 2, 5), false, "Invalid Folivan header identifier length."},
        {"a.vn6", Layout(255, "VNX2006", 14, 2, 5), false, "Invalid Folivan header identifier length."},
        {"a.vn6", Layout(7, "VNX2004", 14, 2, 5), false, "Unsupported Folivan VN6 header: VNX2004."},
        {"a.vn6", Layout(4, "VNX14", 14, 2, 5), false, "Unsupported Folivan VN6 header: VNX1."},
        {"a.vn6", Layout(0, "", 14, 2, 5), false, "Unsupported Folivan VN6 header: ."},
        {"a.vnx", Layout(7, "VNX2006", 14, 2, 5), true, "Unsupported Folivan VNX header: VNX2006."},
        {"a.vnx", Layout(5, "VNX\xC9" "5", 14, 2, 5), true, "Unsupported Folivan VNX header: VNX\xC3\x89" "5."},
        {"a.vn6", Layout(5, "VNX14", 14, 2, 5), true, "Input must be a legacy Folivan VNX file."},
    };
    for (const Case& c : cases) {
        TempFolder tmp;
        Write_Bytes(tmp.file(c.input), c.bytes);
        TZap_Conversion_Result r;
        EXPECT_FALSE(Convert_Legacy_Report(tmp.file(c.input), tmp.file("out.VnRpt"), c.legacy ? ".vnx" : ".vn6", c.legacy, &r));
        ASSERT_EQ(r.Message_Count(), 1) << c.error;
        // The text is compared without its label, unlike the lines that the programs print.
        EXPECT_EQ(r.Get_Message(0).Text, c.error);
        EXPECT_EQ(tmp.names(), std::vector<std::string>{c.input}) << c.error;
    }
    TempFolder tmp;
    TZap_Conversion_Result r;
    EXPECT_FALSE(Convert_Legacy_Report(tmp.file("none.vn6"), tmp.file("out.VnRpt"), ".vn6", false, &r));
    EXPECT_EQ(r.Get_Message(0).Text, "Input file does not exist: " + tmp.file("none.vn6"));
}
