// What the BMP codec does with damaged files and failing saves: headers that claim more than
// their file are refused before anything large is allocated, and quickly; runs and moves never
// write outside the image; out of memory is a flag. A save that fails for want of disk space,
// whose rename fails, or that is killed before it ends leaves the old file as it was.

#include "Bmp_Test_Support.h"

#include "core/Atomic_Output.h"
#include "tests/common/Allocation_Watch.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// An old file at the path, and a 64 x 64 24-bit image to save over it.
struct TSave_Over_Old {
    explicit TSave_Over_Old(TempFolder& tmp) : file(tmp.file("symbol.bmp")), image(64, 64, pf24bit)
    {
        Write_Bytes(file, old);
        image.Canvas().SetPixel(3, 3, 0x123456);
    }
    std::string file;
    std::string old = std::string("BM old symbol ") + std::string(500, 'x');
    TDibBitmap image;
};

// Runs the function in a child process; answers its exit code, or -signal when it was killed.
int In_Child(const std::function<int()>& body)
{
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(body());
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

} // namespace

TEST(BmpFileSafety, DamagedFilesAreRefusedQuicklyWithoutALargeAllocation)
{
    TempFolder tmp;
    const std::vector<std::uint32_t> grey = Grey_Entries(256);
    TBytes badType = Bmp_File(4, 4, 8, 0, grey, TBytes(16, 0));
    badType[1] = 'X';
    TBytes farOffset = Bmp_File(4, 4, 8, 0, grey, TBytes(16, 0));
    Put_LE(farOffset, 10, 99999);
    TBytes fewColours = Bmp_File(4, 2, 8, 0, {0, 0xFFFFFF}, TBytes{0, 1, 1, 0, 1, 0, 0, 1});
    Put_LE(fewColours, 46, 2);
    struct Case {
        const char* what;
        TBytes bytes;
        int flags; // -1: EInvalidGraphic
    };
    const std::vector<Case> cases = {
        {"a gigabyte of 8-bit rows in a kilobyte", Bmp_File(32767, 32767, 8, 0, grey, TBytes(100, 0)), bmpUndecodable},
        {"a gigabyte of RLE8", Bmp_File(32767, 32767, 8, 1, grey, TBytes(100, 0)), bmpUndecodable},
        {"half a gigabyte of RLE4", Bmp_File(30000, 30000, 4, 2, Grey_Entries(16), TBytes(100, 0)), bmpUndecodable},
        {"pixels beyond the file", farOffset, bmpUndecodable},
        {"a short header", TBytes{'B', 'M', 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, bmpUnreadable},
        {"not a bitmap", badType, bmpUnreadable},
        {"24 bits claiming 30000 x 30000", Bmp_File(30000, 30000, 24, 0, {}, TBytes(100, 0)), -1},
        {"a palette of the two colours it uses", fewColours, 0},
    };
    const auto start = std::chrono::steady_clock::now();
    for (const Case& c : cases) {
        const std::string file = tmp.file("damaged.bmp");
        Write_File(file, c.bytes);
        TDibBitmap image(2, 2, pf8bit);
        TBmpHeader header{};
        TAllocation_Watch watch;
        int flags = -1;
        try {
            flags = loadBmp(&image, nullptr, file, header, false);
        } catch (const EInvalidGraphic&) {
        }
        EXPECT_EQ(flags, c.flags) << c.what;
        EXPECT_LT(watch.Largest(), std::size_t{1} << 20) << c.what;
    }
    TDibBitmap image;
    TBmpHeader header{};
    EXPECT_EQ(loadBmp(&image, nullptr, tmp.file("missing.bmp"), header, false), bmpUnreadable);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));

    Write_File(tmp.file("few.bmp"), fewColours);
    ASSERT_EQ(loadBmp(&image, nullptr, tmp.file("few.bmp"), header, false), 0);
    EXPECT_EQ(image.Canvas().Pixel(1, 1), 0xFFFFFF) << "bottom row first: 0 1 1 0";
    EXPECT_EQ(image.Canvas().Pixel(0, 0), 0xFFFFFF);

    // Runs, literals and moves that reach past the row or the image write nothing there.
    TBytes overrun = {255, 5, 0, 0, 0, 2, 200, 0, 9, 6, 0, 0, 0, 6, 1, 2, 3, 4, 5, 6, 0, 0, 0, 2, 0, 200};
    Write_File(tmp.file("overrun.bmp"), Bmp_File(4, 4, 8, 1, grey, overrun));
    TDibBitmap small;
    ASSERT_EQ(loadBmp(&small, nullptr, tmp.file("overrun.bmp"), header, false), 0);
    for (int x = 0; x < 4; ++x) EXPECT_EQ(small.RawPixel(x, 3), 5u);
    for (int x = 0; x < 4; ++x) EXPECT_EQ(small.RawPixel(x, 2), 0u) << "the long run and the move stay in their row";
    EXPECT_EQ(small.RawPixel(3, 1), 4u);
    EXPECT_EQ(small.RawPixel(0, 0), 0u);

    // Out of memory for an image the file can hold: flag 1.
    TBytes rows(64 * 64, 7);
    Write_File(tmp.file("big.bmp"), Bmp_File(64, 64, 8, 0, grey, rows));
    const std::int64_t limit = Set_Dib_Memory_Limit(1000);
    TDibBitmap target(2, 2, pf8bit);
    const int flags = loadBmp(&target, nullptr, tmp.file("big.bmp"), header, false);
    Set_Dib_Memory_Limit(limit);
    EXPECT_EQ(flags, bmpOutOfMemory);
    EXPECT_EQ(target.Width(), 2);
}

TEST(BmpFileSafety, ASaveThatRunsOutOfDiskSpaceKeepsTheOldFile)
{
    TempFolder tmp;
    TSave_Over_Old save(tmp);
    // The child may write no file past 2000 bytes: the 12 KB of the new file do not fit.
    const int code = In_Child([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit small{2000, 2000};
        ::setrlimit(RLIMIT_FSIZE, &small);
        return saveBmp(&save.image, save.file, false, false, 0, 0) ? 0 : 1;
    });
    EXPECT_EQ(code, 1) << "the save reports its failure";
    EXPECT_EQ(Read_Bytes(save.file), save.old) << "the old file is as it was";
    EXPECT_EQ(tmp.names(), std::vector<std::string>{"symbol.bmp"}) << "no temporary file is left";

    ASSERT_TRUE(saveBmp(&save.image, save.file, false, false, 0, 0));
    TDibBitmap back;
    TBmpHeader header{};
    ASSERT_EQ(loadBmp(&back, nullptr, save.file, header, false), 0);
    EXPECT_EQ(back.Canvas().Pixel(3, 3), 0x123456);
}

TEST(BmpFileSafety, AFailedOrKilledSaveKeepsTheOldFile)
{
    TempFolder tmp;
    TSave_Over_Old save(tmp);

    const TAtomic_Write_Hooks old = Set_Atomic_Write_Hooks({[](const std::string&, const std::string&) { return EIO; }, {}, {}});
    EXPECT_FALSE(saveBmp(&save.image, save.file, false, false, 0, 0));
    Set_Atomic_Write_Hooks(old);
    EXPECT_EQ(Read_Bytes(save.file), save.old);

    // Killed after the new bytes are written, before they replace the old file.
    const int code = In_Child([&] {
        Set_Atomic_Write_Hooks({{}, [](int) {
                                    std::raise(SIGKILL);
                                    return 0;
                                },
                                {}});
        saveBmp(&save.image, save.file, false, false, 0, 0);
        return 0;
    });
    EXPECT_EQ(code, -SIGKILL);
    EXPECT_EQ(Read_Bytes(save.file), save.old);
    EXPECT_EQ(tmp.names().size(), 2u) << "the killed save's temporary file";
    ASSERT_TRUE(saveBmp(&save.image, save.file, true, false, 0, 0));
    EXPECT_EQ(tmp.names(), std::vector<std::string>{"symbol.bmp"}) << "the next save clears it away";

    EXPECT_FALSE(saveBmp(&save.image, tmp.file("no/such/folder.bmp"), false, false, 0, 0));
    EXPECT_FALSE(saveBmp(&save.image, "", false, false, 0, 0));
    EXPECT_FALSE(saveBmp(nullptr, save.file, false, false, 0, 0));

    // A memory channel that cannot grow writes what fits and reports the failure.
    TByteChannel channel(100);
    const TBytes bytes(60, 1);
    EXPECT_TRUE(channel.Write(bytes.data(), 60));
    EXPECT_TRUE(channel.Write(bytes.data(), 30)) << "60 + 30 + 30 would pass the limit, 90 does not";
    EXPECT_FALSE(channel.Write(bytes.data(), 20));
    EXPECT_EQ(channel.Size(), 90);
    EXPECT_FALSE(channel.Seek(91));
    EXPECT_TRUE(channel.Seek(80));
    EXPECT_TRUE(channel.Write(bytes.data(), 20));
    EXPECT_EQ(channel.Size(), 100);
}

TEST(BmpFileSafety, PlatformWriterAndTheResolutionPatch)
{
    TempFolder tmp;
    TDibBitmap mono(10, 3, pf1bit);
    mono.SetRawPixel(9, 1, 1);
    ASSERT_TRUE(saveBmp(&mono, tmp.file("mono.bmp"), true, true, 4000, 5000));
    std::string bytes = Read_Bytes(tmp.file("mono.bmp"));
    EXPECT_EQ(Get_LE(bytes, 28, 2), 1u);
    EXPECT_EQ(Get_LE(bytes, 38), 4000u);
    EXPECT_EQ(Get_LE(bytes, 42), 5000u);

    resetIoState();
    ASSERT_TRUE(patchBmpResolution(tmp.file("mono.bmp"), 11, 12));
    bytes = Read_Bytes(tmp.file("mono.bmp"));
    EXPECT_EQ(Get_LE(bytes, 38), 11u);
    EXPECT_EQ(Get_LE(bytes, 42), 12u);
    TDibBitmap back;
    TBmpHeader header{};
    ASSERT_EQ(loadBmp(&back, nullptr, tmp.file("mono.bmp"), header, false), 0);
    EXPECT_EQ(back.RawPixel(9, 1), 1u);
    EXPECT_EQ(back.RawPixel(8, 1), 0u);

    Write_Bytes(tmp.file("text.bmp"), std::string(60, 'z'));
    resetIoState();
    EXPECT_TRUE(patchBmpResolution(tmp.file("text.bmp"), 1, 1));
    EXPECT_EQ(Read_Bytes(tmp.file("text.bmp")), std::string(60, 'z')) << "not a bitmap: left alone";
    resetIoState();
    EXPECT_FALSE(patchBmpResolution(tmp.file("none.bmp"), 1, 1));
}
