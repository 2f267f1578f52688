// Converting a legacy ".pat" library: the fixture small.pat holds five 206-byte records (0 never
// converted; 1 a dot at (3, 4) and a diagonal 0..15; 2 a line reaching x = 30; 3 items with
// negative coordinates; 4 empty). The file is only read: it never changes, and a failed
// conversion keeps the library.

#include "Symbols_Env.h"

#include "core/File_Paths.h"
#include "symbols/PatternFile.h"

#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>

namespace {

// While alive, no new file can be opened: the soft limit of open files is the lowest free one.
class TNo_Free_Files {
public:
    TNo_Free_Files()
    {
        getrlimit(RLIMIT_NOFILE, &saved_);
        const int next = dup(0);
        close(next);
        rlimit limited = saved_;
        limited.rlim_cur = static_cast<rlim_t>(next);
        setrlimit(RLIMIT_NOFILE, &limited);
    }
    ~TNo_Free_Files() { setrlimit(RLIMIT_NOFILE, &saved_); }

private:
    rlimit saved_{};
};

std::vector<QPoint> Vertices(const TBaseGraphic* g) { return g->FVertices; }

void Some_Library(TPatternList& lib)
{
    lib.PadPatterns(2);
    auto* l = new TPatLine(lib.Items(2));
    l->AddPoint({0, 0});
    l->AddPoint({10, 10});
    lib.Items(2)->Add(l);
}

} // namespace

class LegacyPatterns : public Symbols_Env {
protected:
    std::string Copy_Fixture(const std::string& name = "small.pat")
    {
        const std::string file = tmp.file(name);
        std::filesystem::copy_file(Symbol_Test_Data() + "small.pat", file);
        return file;
    }
};

TEST_F(LegacyPatterns, FixtureConvertsToAThousandAndOnePatterns)
{
    const std::string file = Copy_Fixture();
    const std::string before = Read_Bytes(file);
    TPatternList lib;
    Some_Library(lib);
    ASSERT_TRUE(lib.ImportPatternFile(file));
    EXPECT_EQ(lib.Count(), 1001);
    EXPECT_EQ(lib.NonEmptyCount(), 3);
    EXPECT_TRUE(lib.Items(0)->Empty());
    EXPECT_TRUE(lib.Items(4)->Empty());
    EXPECT_EQ(lib.Filename(), "");

    // A dot becomes a solid disc of 20 units; a line keeps width 1 and no smoothing.
    const TPatternLst& one = *lib.Items(1);
    ASSERT_EQ(one.Count(), 2);
    EXPECT_EQ(one.Items(0)->gType, gxCircle);
    EXPECT_EQ(one.Items(0)->FillStyle, fsSolid);
    EXPECT_EQ(Vertices(one.Items(0)), (std::vector<QPoint>{{290, 410}, {310, 390}}));
    EXPECT_EQ(one.Items(1)->gType, gxLine);
    EXPECT_EQ(Vertices(one.Items(1)), (std::vector<QPoint>{{0, 0}, {1500, 1500}}));
    EXPECT_EQ(one.Size, QPoint(1500, 1500));

    // Reaching x = 30 squeezes x into 15 units; y (range 10) stays.
    EXPECT_EQ(Vertices(lib.Items(2)->Items(0)), (std::vector<QPoint>{{0, 0}, {1500, 1000}}));

    // The smallest coordinates move to 0.
    const TPatternLst& three = *lib.Items(3);
    EXPECT_EQ(Vertices(three.Items(0)), (std::vector<QPoint>{{0, 500}, {1000, 500}}));
    EXPECT_EQ(Vertices(three.Items(1)), (std::vector<QPoint>{{-10, 10}, {10, -10}}));

    // Opened read-only: the short file is not expanded on disk.
    EXPECT_EQ(Read_Bytes(file), before);
    EXPECT_TRUE(log.Lines.empty());
}

TEST_F(LegacyPatterns, ConvertedLibrarySavesAndReloads)
{
    TPatternList lib;
    ASSERT_TRUE(lib.ImportPatternFile(Copy_Fixture()));
    const std::string out = tmp.file("converted.vavuz");
    lib.SaveToFile(out);
    TPatternList back;
    EXPECT_EQ(back.LoadFromFile(out, false), 1001);
    EXPECT_EQ(back.NonEmptyCount(), 3);
    EXPECT_EQ(back.Document_Text(), lib.Document_Text());
}

TEST_F(LegacyPatterns, MissingFileLeavesTheLibraryAndOpeningItNamesIt)
{
    TPatternList lib;
    Some_Library(lib);
    EXPECT_FALSE(lib.ImportPatternFile(tmp.file("none.pat")));
    EXPECT_EQ(lib.Count(), 3);
    try {
        TPatternFile f(tmp.file("none.pat"));
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Error 1034, Loading Pattern File \"" + tmp.file("none.pat") + "\"");
    }
}

TEST_F(LegacyPatterns, FileThatCannotBeOpenedKeepsTheLibrary)
{
    const std::string file = Copy_Fixture();
    TPatternList lib;
    Some_Library(lib);
    {
        TNo_Free_Files limit;
        EXPECT_THROW(lib.ImportPatternFile(file), EAbort);
    }
    EXPECT_EQ(lib.Count(), 3);
    EXPECT_EQ(lib.Items(2)->Count(), 1);
    ASSERT_EQ(log.Lines.size(), 1u);
    EXPECT_EQ(log.Lines[0], "Error: Error opening Pattern file - " + System_Error_Message(EMFILE) + "\r  " + file);
}

TEST_F(LegacyPatterns, RecordsBeyondTheEndAndTheWriterExpansion)
{
    // 500 records: reading does not touch the file; records past the end read as empty.
    const std::string file = tmp.file("five_hundred.pat");
    std::string bytes(500 * Pattern_Record_Size, '\0');
    bytes[206 * 7] = 1;  // record 7: one item (0, 0, 0, 0), a dot at the origin
    Write_Bytes(file, bytes);
    {
        TPatternFile f(file);
        EXPECT_EQ(f.Record_Count(), 500);
        f.Load(7);
        EXPECT_EQ(f.pat.total_segments, 1);
        f.Load(900);
        EXPECT_EQ(f.pat.total_segments, 0);
        f.Load(1001);  // outside the numbers: the buffer stays
        EXPECT_EQ(f.pat.total_segments, 0);
        EXPECT_THROW(f.Save(3), EInOutError);
    }
    EXPECT_EQ(std::filesystem::file_size(file), 500u * Pattern_Record_Size);

    // The writer grows the file to 1001 records and says so.
    {
        TPatternFile f(file, true);
        EXPECT_EQ(f.Record_Count(), 1001);
    }
    EXPECT_EQ(std::filesystem::file_size(file), 1001u * Pattern_Record_Size);
    EXPECT_TRUE(log.Has("Info: Your pattern library size has been automatically expanded from 500 maximum records to "
                        "the new maximum of 1000 records.  File Name = " +
                        file));

    // A writer of a 1000-record file grows nothing and cannot read record 1000.
    const std::string full = tmp.file("thousand.pat");
    Write_Bytes(full, std::string(1000 * Pattern_Record_Size, '\0'));
    TPatternFile f(full, true);
    EXPECT_EQ(f.Record_Count(), 1000);
    try {
        f.Load(1000);
        ADD_FAILURE();
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.Message(), "Read beyond end of file, Loading Pattern 1000");
    }
}
