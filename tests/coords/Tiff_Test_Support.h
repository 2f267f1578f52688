#pragma once
// For the GeoTIFF tests: outside programs run with their output caught, a small ASCII grid for
// gdal_translate to turn into GeoTIFF fixtures, and a builder of TIFF files byte by byte for the
// cases no writer makes (keys in other locations, damaged chains and offsets).

#include "settings/Logger.h"
#include "tests/common/Log_Catcher.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

// The command's standard output (its errors dropped); "" when it cannot be started.
inline std::string Run_Program(const std::string& command)
{
    std::string out;
    if (FILE* p = ::popen((command + " 2>/dev/null").c_str(), "r")) {
        char buf[4096];
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;)
            out.append(buf, n);
        ::pclose(p);
    }
    return out;
}

// An ESRI ASCII grid of Columns x Rows values (row 0 the northernmost).
inline std::string Ascii_Grid(int Columns, int Rows, double X_Ll, double Y_Ll, double Cell,
                              const std::function<double(int c, int r)>& Value)
{
    std::string s = "ncols " + std::to_string(Columns) + "\nnrows " + std::to_string(Rows) + "\nxllcorner ";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.6f\nyllcorner %.6f\ncellsize %.6f\n", X_Ll, Y_Ll, Cell);
    s += buf;
    for (int r = 0; r < Rows; ++r) {
        for (int c = 0; c < Columns; ++c) {
            std::snprintf(buf, sizeof buf, "%.17g ", Value(c, r));
            s += buf;
        }
        s += "\n";
    }
    return s;
}

// A TIFF file of one or more directories, entries given with their values in file byte order.
class TTiff_Builder {
public:
    explicit TTiff_Builder(bool Big = false) : big_(Big) {}

    struct TEntry {
        std::uint16_t Tag, Type;
        std::uint32_t Count;
        std::string Bytes;  // the values as stored
    };

    std::string U16(std::uint16_t v) const
    {
        return big_ ? std::string{char(v >> 8), char(v)} : std::string{char(v), char(v >> 8)};
    }
    std::string U32(std::uint32_t v) const
    {
        return big_ ? std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)}
                    : std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    }
    std::string F64(double d) const
    {
        std::uint64_t u;
        std::memcpy(&u, &d, 8);
        return big_ ? U32(static_cast<std::uint32_t>(u >> 32)) + U32(static_cast<std::uint32_t>(u))
                    : U32(static_cast<std::uint32_t>(u)) + U32(static_cast<std::uint32_t>(u >> 32));
    }

    void Short(std::uint16_t tag, std::vector<std::uint16_t> v)
    {
        std::string b;
        for (auto x : v) b += U16(x);
        entries_.push_back({tag, 3, static_cast<std::uint32_t>(v.size()), b});
    }
    void Long(std::uint16_t tag, std::vector<std::uint32_t> v)
    {
        std::string b;
        for (auto x : v) b += U32(x);
        entries_.push_back({tag, 4, static_cast<std::uint32_t>(v.size()), b});
    }
    void Double(std::uint16_t tag, std::vector<double> v)
    {
        std::string b;
        for (auto x : v) b += F64(x);
        entries_.push_back({tag, 12, static_cast<std::uint32_t>(v.size()), b});
    }
    void Ascii(std::uint16_t tag, const std::string& text)
    {
        entries_.push_back({tag, 2, static_cast<std::uint32_t>(text.size() + 1), text + std::string(1, '\0')});
    }
    // A projected 16-bit image of Columns x Rows samples (row after row) in one strip, with
    // the tie point (I, J) -> (X, Y), pixel size 10 x 10 and the given keys.
    void Simple_Image(int Columns, int Rows, const std::vector<std::int16_t>& Samples, std::vector<std::uint16_t> Keys)
    {
        Short(256, {static_cast<std::uint16_t>(Columns)});
        Short(257, {static_cast<std::uint16_t>(Rows)});
        Short(258, {16});
        Short(259, {1});
        Short(262, {1});
        std::string px;
        for (auto s : Samples) px += U16(static_cast<std::uint16_t>(s));
        pixels_ = px;
        Long(273, {0});  // placed by Build
        Short(277, {1});
        Long(279, {static_cast<std::uint32_t>(px.size())});
        Short(339, {2});
        Double(33550, {10, 10, 0});
        Double(33922, {0, 0, 0, 500000, 4400000, 0});
        Short(34735, Keys);
    }

    std::vector<TEntry>& Entries() { return entries_; }
    std::string& Pixels() { return pixels_; }
    // Next-directory offset written in the directory (0: none; -1: the directory itself).
    std::int64_t Next = 0;

    std::string Build() const
    {
        std::vector<TEntry> e = entries_;
        std::sort(e.begin(), e.end(), [](const TEntry& a, const TEntry& b) { return a.Tag < b.Tag; });
        const std::uint32_t ifd = 8;
        const std::uint32_t ifd_size = 2 + 12 * static_cast<std::uint32_t>(e.size()) + 4;
        std::string data;
        std::uint32_t data_at = ifd + ifd_size;
        const std::uint32_t pixel_at = data_at + [&] {
            std::uint32_t n = 0;
            for (const TEntry& x : e)
                if (x.Bytes.size() > 4) n += static_cast<std::uint32_t>(x.Bytes.size());
            return n;
        }();
        std::string dir = U16(static_cast<std::uint16_t>(e.size()));
        for (TEntry& x : e) {
            if (x.Tag == 273 && x.Bytes == U32(0)) x.Bytes = U32(pixel_at);
            dir += U16(x.Tag) + U16(x.Type) + U32(x.Count);
            if (x.Bytes.size() <= 4) {
                dir += x.Bytes + std::string(4 - x.Bytes.size(), '\0');
            } else {
                dir += U32(data_at);
                data += x.Bytes;
                data_at += static_cast<std::uint32_t>(x.Bytes.size());
            }
        }
        dir += U32(Next < 0 ? ifd : static_cast<std::uint32_t>(Next));
        const std::string head = (big_ ? std::string("MM") : std::string("II")) + U16(42) + U32(ifd);
        return head + dir + data + pixels_;
    }

private:
    bool big_;
    std::vector<TEntry> entries_;
    std::string pixels_;
};

