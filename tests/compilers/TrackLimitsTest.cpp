// The scale limits of a 3D strip-log data track: a manual scale keeps its limits, every other
// scale asks the installed reader; logarithmic limits become decades and Range their distance.

#include "compilers/striplog3d/Track_Limits.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Striplog_3D;

namespace {

struct Case {
    const char* what;
    std::int32_t scale;
    bool log;
    double min, max;
    bool reader_finds;
    bool ok;
    double want_min, want_max;
};

}  // namespace

TEST(Track_Limits, ScaleTypesLogarithmsAndRange)
{
    const Case cases[] = {
        {"manual log 0..1000", Manual_Scale_Type, true, 0, 1000, false, true, 0, 3},
        {"manual reversed", Manual_Scale_Type, false, 50, 10, false, true, 50, 10},
        {"automatic from the reader", Automatic_Scale_Type, false, 0, 0, true, true, -5, 100},
        {"table log, reader's non-positive minimum", Table_Scale_Type, true, 0, 0, true, true, 0, 2},
        {"uniform radius without values", Uniform_Radius_type, false, 7, 8, false, false, -1, -1},
        {"unknown scale type", 4, false, 1, 2, true, false, 1, 2},
    };
    int reads = 0;
    bool finds = false;
    const TTrack_Limits_Reader saved = Set_Track_Limits_Reader([&](int Kind, TData_Info& Info) {
        ++reads;
        EXPECT_EQ(Kind, 1);
        if (!finds) {
            Info.Min = Info.Max = -1;
            return false;
        }
        Info.Title = "Gamma";
        Info.Min = -5;
        Info.Max = 100;
        return true;
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reads = 0;
        finds = c.reader_finds;
        TData_Info info;
        info.Scale_Type = c.scale;
        info.Logarithmic = c.log;
        info.Min = c.min;
        info.Max = c.max;
        EXPECT_EQ(Get_Track_Limits(1, info), c.ok);
        EXPECT_DOUBLE_EQ(info.Min, c.want_min);
        EXPECT_DOUBLE_EQ(info.Max, c.want_max);
        if (c.ok) EXPECT_DOUBLE_EQ(info.Range, std::fabs(c.want_max - c.want_min));
        EXPECT_EQ(reads, c.scale == Manual_Scale_Type || c.scale > Uniform_Radius_type ? 0 : 1);
    }
    Set_Track_Limits_Reader(saved);
}
