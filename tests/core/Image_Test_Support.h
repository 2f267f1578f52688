#pragma once
// Pictures for the image tests, a pixel comparison and a runner of the outside programs that
// check the files we write (tiffinfo, qpdf, gdalinfo, python3).

#include <QImage>
#include <QProcess>
#include <QStringList>

#include <string>
#include <vector>

// Every pixel a different colour, opaque.
inline QImage Test_Picture(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb((x * 37 + y * 11) & 255, (x * 5 + y * 53) & 255, ((x * 17) ^ (y * 29)) & 255));
    return img;
}

// A picture with a palette of `colours` entries, each used.
inline QImage Indexed_Picture(int w, int h, int colours)
{
    QImage img(w, h, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int i = 0; i < colours; ++i) table.append(qRgb((i * 67) & 255, (i * 31 + 9) & 255, (255 - i * 13) & 255));
    img.setColorTable(table);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, (x + 3 * y) % colours);
    return img;
}

// Black and white squares.
inline QImage Mono_Picture(int w, int h)
{
    QImage img(w, h, QImage::Format_Mono);
    img.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, ((x / 3 + y / 2) & 1));
    return img;
}

// The first pixel that differs ("" when the pictures match pixel for pixel).
inline std::string Pixel_Difference(const QImage& a, const QImage& b, bool with_alpha = false)
{
    if (a.size() != b.size())
        return "size " + std::to_string(a.width()) + "x" + std::to_string(a.height()) + " against " +
               std::to_string(b.width()) + "x" + std::to_string(b.height());
    const QRgb mask = with_alpha ? 0xFFFFFFFFu : 0x00FFFFFFu;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if ((a.pixel(x, y) & mask) != (b.pixel(x, y) & mask))
                return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    return std::string();
}

struct TTool_Run {
    int Exit = -1;          // -1 when the program did not run to its end
    std::string Output;     // standard output and error
};

inline TTool_Run Run_Tool(const std::string& program, const std::vector<std::string>& args)
{
    QStringList list;
    for (const std::string& a : args) list << QString::fromStdString(a);
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QString::fromStdString(program), list);
    TTool_Run r;
    if (!p.waitForStarted(10000)) return r;
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished(5000);
        return r;
    }
    r.Output = p.readAll().toStdString();
    r.Exit = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return r;
}

// The chunk types of a PNG file in order, and the data of one of them, read by Python's struct.
inline std::string Png_Chunks(const std::string& file)
{
    return Run_Tool(VN_PYTHON3, {"-c",
                                "import struct,sys\n"
                                "d=open(sys.argv[1],'rb').read();i=8;out=[]\n"
                                "w,h,bd,ct=struct.unpack('>IIBB',d[16:26])\n"
                                "print('IHDR',w,h,bd,ct)\n"
                                "while i<len(d):\n"
                                " n,=struct.unpack('>I',d[i:i+4]);t=d[i+4:i+8].decode()\n"
                                " if t in('tRNS','bKGD'): print(t,struct.unpack('>HHH',d[i+8:i+14]))\n"
                                " i+=12+n\n",
                                file})
        .Output;
}
