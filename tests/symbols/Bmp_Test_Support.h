/*
 * Builds bitmap files byte by byte in memory, and reads finished files back through a separate
 * Python process. Bmp_File lays out header, palette and data with Put_LE, and Write_File puts such
 * bytes on disk. For the way back, Pillow_Python finds an interpreter whose path the caller hands
 * to Read_Outside; the script there prints one JSON object keyed by file name, which becomes one
 * TOutside_View per file.
 */
#pragma once
// Shared helpers of the BMP tests: byte builders of bitmap files, file reading, and the
// outside reader (Python's struct for the header fields, Pillow for the pixels).

#include "symbols/BmpFile.h"
#include "tests/core/TempFolder.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

using TBytes = std::vector<std::uint8_t>;

// Writes the low n bytes of v, lowest first, over bytes that must already exist: b is not grown.
// For example v = 40 with n = 4 gives 28 00 00 00 in hex. n may be at most 4, the width of v.
inline void Put_LE(TBytes& b, std::size_t at, std::uint32_t v, int n = 4)
{
    for (int i = 0; i < n; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

inline std::uint32_t Get_LE(const std::string& s, std::size_t at, int n = 4)
{
    std::uint32_t v = 0;
    // The cast to an unsigned byte comes first because char may be signed; a byte 0x80 has to
    // count as 128, not as a negative number.
    for (int i = 0; i < n; ++i) v |= std::uint32_t{static_cast<std::uint8_t>(s[at + i])} << (8 * i);
    return v;
}

// A bitmap file with a 40-byte header, the palette (entries r << 16 | g << 8 | b) and the data.
inline TBytes Bmp_File(std::int32_t w, std::int32_t h, int bits, std::uint32_t compression,
                       const std::vector<std::uint32_t>& palette, const TBytes& data)
{
    // 14 bytes of file header, 40 of info header, then 4 per palette entry: 256 entries put the
    // data at 1078, none at 54.
    const std::uint32_t offset = 54 + 4 * static_cast<std::uint32_t>(palette.size());
    // Zero-filled, so fields not set below, such as the resolution at 38 and 42, stay 0.
    TBytes b(offset, 0);
    b[0] = 'B';
    b[1] = 'M';
    Put_LE(b, 2, offset + static_cast<std::uint32_t>(data.size()));
    Put_LE(b, 10, offset);
    Put_LE(b, 14, 40);
    Put_LE(b, 18, static_cast<std::uint32_t>(w));
    // The cast keeps the bit pattern of a negative height, which in a bitmap means rows stored
    // from the top: -2 becomes FE FF FF FF.
    Put_LE(b, 22, static_cast<std::uint32_t>(h));
    Put_LE(b, 26, 1, 2);
    Put_LE(b, 28, static_cast<std::uint32_t>(bits), 2);
    Put_LE(b, 30, compression);
    Put_LE(b, 34, static_cast<std::uint32_t>(data.size()));
    // Written low byte first, an entry r << 16 | g << 8 | b lands as b, g, r, 0, the palette order
    // of the format.
    for (std::size_t i = 0; i < palette.size(); ++i) Put_LE(b, 54 + 4 * i, palette[i]);
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

inline std::vector<std::uint32_t> Grey_Entries(int n)
{
    std::vector<std::uint32_t> p;
    for (int i = 0; i < n; ++i) {
        // Steps of 17 spread 16 greys over the full range, 15 * 17 = 255. Apart from 256, n must
        // not exceed 16, or v outgrows its byte and spills into the next channel.
        const std::uint32_t v = n == 256 ? i : i * 17;
        p.push_back(v << 16 | v << 8 | v);
    }
    return p;
}

inline void Write_File(const std::string& name, const TBytes& bytes)
{
    Write_Bytes(name, std::string(bytes.begin(), bytes.end()));
}

// A python3 that has Pillow, or empty.
inline std::string Pillow_Python()
{
    for (const char* py : {VN_PYTHON3}) {
        QProcess p;
        p.start(py, {"-c", "import PIL"});
        // An interpreter that cannot be started makes the wait return false, so the loop moves on
        // to the next candidate. The exit code means something only after a normal exit.
        if (p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0) return py;
    }
    return {};
}

// What Python's struct reads from a file's header and what Pillow makes of its pixels.
struct TOutside_View {
    int bits = 0, compression = 0, offset = 0, size = 0, fileSize = 0, dataSize = 0, xppm = 0, yppm = 0;
    int planes = 0, headerSize = 0;
    // Filled only for compression 3, from the three values that follow the 40-byte header.
    std::vector<std::uint32_t> masks;
    int width = 0, height = 0;
    std::vector<TColor> pixels; // row by row from the top, 0x00BBGGRR
    // No range check: x and y must lie inside the image, and pixels must have been filled.
    TColor At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

inline std::map<std::string, TOutside_View> Read_Outside(const std::string& python,
                                                         const std::vector<std::string>& files)
{
    static const char* script = R"(
import json, struct, sys
from PIL import Image
out = {}
for f in sys.argv[1:]:
    b = open(f, 'rb').read()
    bits, = struct.unpack_from('<H', b, 28)
    planes, = struct.unpack_from('<H', b, 26)
    comp, hsize, off, size, datasize = (struct.unpack_from('<I', b, 30)[0], struct.unpack_from('<I', b, 14)[0],
                                        struct.unpack_from('<I', b, 10)[0], struct.unpack_from('<I', b, 2)[0],
                                        struct.unpack_from('<I', b, 34)[0])
    xppm, yppm = struct.unpack_from('<ii', b, 38)
    masks = list(struct.unpack_from('<III', b, 54)) if comp == 3 else []
    im = Image.open(f)
    im.load()
    px = [r | g << 8 | bl << 16 for (r, g, bl) in im.convert('RGB').getdata()]
    out[f] = dict(bits=bits, planes=planes, comp=comp, hsize=hsize, off=off, size=size, filesize=len(b),
                  datasize=datasize, xppm=xppm, yppm=yppm, masks=masks, w=im.size[0], h=im.size[1], px=px)
print(json.dumps(out))
)";
    // With -c the script itself is not part of sys.argv[1:], so that slice holds exactly the file
    // names.
    QStringList args{"-c", script};
    for (const std::string& f : files) args << QString::fromStdString(f);
    QProcess p;
    p.start(QString::fromStdString(python), args);
    p.waitForFinished(60000);
    const QByteArray text = p.readAllStandardOutput();
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    std::map<std::string, TOutside_View> views;
    const QJsonObject all = QJsonDocument::fromJson(text).object();
    for (const std::string& f : files) {
        // A file absent from the output gives an empty object, hence a view of zeros without
        // pixels.
        const QJsonObject o = all.value(QString::fromStdString(f)).toObject();
        TOutside_View v;
        v.bits = o["bits"].toInt();
        v.planes = o["planes"].toInt();
        v.compression = o["comp"].toInt();
        v.headerSize = o["hsize"].toInt();
        v.offset = o["off"].toInt();
        v.size = o["size"].toInt();
        v.fileSize = o["filesize"].toInt();
        v.dataSize = o["datasize"].toInt();
        v.xppm = o["xppm"].toInt();
        v.yppm = o["yppm"].toInt();
        // Read as double because a mask such as 0xFF000000 does not fit an int, for which toInt
        // would return its default of 0.
        for (const QJsonValue m : o["masks"].toArray()) v.masks.push_back(static_cast<std::uint32_t>(m.toDouble()));
        v.width = o["w"].toInt();
        v.height = o["h"].toInt();
        for (const QJsonValue c : o["px"].toArray()) v.pixels.push_back(c.toInt());
        views[f] = v;
    }
    return views;
}
