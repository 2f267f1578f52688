#pragma once
// Shared fixtures of the symbol tests: a program environment on temporary folders with the
// shipped tables, a logger that keeps the lines it is given, image helpers, record writers and
// the outside readers' runner.

#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/VnDNA.h"
#include "symbols/PatternList.h"
#include "symbols/SymbolFile.h"
#include "tests/core/TempFolder.h"

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Runs an outside tool to its end (30 s at most): its output and errors, trimmed.
inline std::string Run_Tool(const QString& program, const QStringList& args, int* exitCode = nullptr)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    if (exitCode) *exitCode = p.exitCode();
    return (p.readAllStandardOutput() + p.readAllStandardError()).trimmed().toStdString();
}

inline std::string Shipped_Tables() { return std::string(VN_TABLES_DIR) + "/"; }
inline std::string Symbol_Test_Data() { return std::string(VN_TEST_DATA_DIR) + "/symbols/"; }

class TLine_Catcher : public ILogger {
public:
    std::vector<std::string> Lines;
    bool GetAborted() override { return false; }
    int GetProgress() override { return 0; }
    bool GetGaugeVisible() override { return false; }
    void SetProgress(int) override {}
    void SetGaugeVisible(bool) override {}
    void SetAborted(bool) override {}
    using ILogger::Add;
    void Add(const std::string& Value) override { Lines.push_back(Value); }
    void Overall_Percent(const std::string&, double, double) override {}
    void Percent(double, double) override {}
    void Hide_Gauges() override {}
    void Hides() override {}
    bool Has(const std::string& line) const
    {
        for (const std::string& l : Lines)
            if (l == line) return true;
        return false;
    }
};

// The program environment over temporary folders, the shipped tables as the tables folder,
// and the logger catching the reports.
class Symbols_Env : public ::testing::Test {
protected:
    void SetUp() override
    {
        dna = std::make_unique<TDNA>();
        dna->Set_Tables_Folder(Shipped_Tables());
        dna->Set_Config_Folder(tmp.dir() + "config");
        dna->Set_User_Root_Folder(tmp.dir() + "data");
        DNA = dna.get();
        dna->Set_Global_INI();
        Set_Current_Logger(&log);
    }
    void TearDown() override
    {
        Free_Global_Pattern_List();
        Set_Current_Logger(nullptr);
        Project = nullptr;
        DNA = nullptr;
    }

    TempFolder tmp;
    std::unique_ptr<TDNA> dna;
    TLine_Catcher log;
};

// A white image with the resolution set, and pixel tests on it.
inline QImage White_Image(int w, int h, int dpi = 96)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    const int dpm = static_cast<int>(dpi / 0.0254 + 0.5);
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    return img;
}

inline bool Is_White(const QImage& img, int x, int y) { return img.pixel(x, y) == qRgb(255, 255, 255); }

inline int Count_Non_White(const QImage& img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (!Is_White(img, x, y)) ++n;
    return n;
}

// The box of pixels that are not white: left, top, right, bottom (inclusive); -1s when none.
struct TInk_Box {
    int Left = -1, Top = -1, Right = -1, Bottom = -1;
    int Width() const { return Left < 0 ? 0 : Right - Left + 1; }
    int Height() const { return Top < 0 ? 0 : Bottom - Top + 1; }
};

inline TInk_Box Ink_Box(const QImage& img)
{
    TInk_Box b;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            if (Is_White(img, x, y)) continue;
            if (b.Left < 0 || x < b.Left) b.Left = x;
            if (b.Right < 0 || x > b.Right) b.Right = x;
            if (b.Top < 0) b.Top = y;
            b.Bottom = y;
        }
    return b;
}

// A symbol record of segments (x1, y1, x2, y2).
inline symbol_type Make_Symbol(const std::vector<std::array<int, 4>>& segs)
{
    symbol_type s{};
    s.total_segments = static_cast<std::uint16_t>(segs.size());
    for (std::size_t i = 0; i < segs.size(); ++i)
        s.segment[i] = {static_cast<std::int8_t>(segs[i][0]), static_cast<std::int8_t>(segs[i][1]),
                        static_cast<std::int8_t>(segs[i][2]), static_cast<std::int8_t>(segs[i][3])};
    return s;
}

inline std::string Symbol_Bytes(const std::vector<symbol_type>& records)
{
    std::string out;
    for (const symbol_type& r : records) {
        std::uint8_t b[Symbol_Record_Size];
        Encode_Symbol(r, b);
        out.append(reinterpret_cast<const char*>(b), Symbol_Record_Size);
    }
    return out;
}
