// The vector symbol library: the 606-byte fixture three.sym (record 0 empty, 1 a plus from -10
// to 10, 2 a dot), records read and written whole (checked with Python's struct), drawing
// that never changes the file, the default symbol, fitting to extents, and sizes on images at
// screen and print resolutions.

#include "Symbols_Env.h"

#include "symbols/Table_Paths.h"

#include <QPixmap>
#include <QProcess>

#include <filesystem>

namespace {

// Checks the symbol library from raw record bytes up to painted pixels. Each test builds its own
// library in the temporary folder, either by encoding records or by copying the fixture, so the
// source data is never written to. File tests compare sizes, fields and log lines. Drawing tests
// paint on an off-screen image and judge the result by counting or sampling pixels that differ
// from the background. Python reads one saved file independently, so a mistake shared by the
// program's reader and writer would still show.
std::string Python(const std::string& code)
{
    QProcess p;
    p.start(VN_PYTHON3, {"-c", QString::fromStdString(code)});
    p.waitForFinished(30000);
    return (p.readAllStandardOutput() + p.readAllStandardError()).trimmed().toStdString();
}

// The default of 41 pixels gives a side of 40 and a whole centre pixel at (20, 20), which the
// tests below rely on. The painter is ended before the image is returned, so nothing is still
// painting on it.
QImage Draw_In(const std::function<void(QPainter*)>& draw, int w = 41, int h = 41)
{
    QImage img = White_Image(w, h);
    QPainter p(&img);
    draw(&p);
    p.end();
    return img;
}

} // namespace

class SymbolLibrary : public Symbols_Env {
protected:
    // Encodes every record at full length, so the file is 202 bytes times the number of records. A
    // test that needs two libraries must give them different names.
    std::string Library(const std::vector<symbol_type>& records, const std::string& name = "lib.sym")
    {
        const std::string file = tmp.file(name);
        Write_Bytes(file, Symbol_Bytes(records));
        return file;
    }
    // Copies the fixture so that a test may open it for any purpose. The plain copy_file fails
    // when the target exists, so call this once per test.
    std::string Fixture()
    {
        const std::string file = tmp.file("three.sym");
        std::filesystem::copy_file(Symbol_Test_Data() + "three.sym", file);
        return file;
    }
};

TEST_F(SymbolLibrary, ThreeRecordsLoadAndSaveAsSixHundredSixBytes)
{
    TSymbolList list;
    ASSERT_TRUE(list.LoadFromFile(Fixture()));
    ASSERT_EQ(list.List().size(), 3u);
    EXPECT_EQ(list.List()[0].total_segments, 0);
    EXPECT_EQ(list.List()[1].total_segments, 2);
    EXPECT_EQ(list.List()[1].segment[0].x1, -10);

    // Four different values with mixed signs reveal swapped coordinates as well as lost signs.
    list.List()[2] = Make_Symbol({{-3, -4, 5, 6}});
    const std::string out = tmp.file("saved.sym");
    ASSERT_TRUE(list.SaveToFile(out));
    EXPECT_EQ(std::filesystem::file_size(out), 606u);
    // Each record is a little-endian 16-bit count followed by signed bytes in the order x1, y1,
    // x2, y2. The segments of record 2 therefore begin at byte 2 * 202 + 2 = 406.
    EXPECT_EQ(Python("import struct\n"
                     "b = open('" + out + "', 'rb').read()\n"
                     "n = [struct.unpack_from('<H', b, 202 * i)[0] for i in range(len(b) // 202)]\n"
                     "print(len(b), n, struct.unpack_from('<4b', b, 2 * 202 + 2))"),
              "606 [0, 2, 1] (-3, -4, 5, 6)");
}

TEST_F(SymbolLibrary, ListEdgeCases)
{
    TSymbolList list;
    const std::string untouched = Library({Make_Symbol({{0, 0, 1, 1}})}, "keep.sym");
    // A list with no records refuses to save and leaves the existing 202-byte file alone, rather
    // than truncating it.
    EXPECT_FALSE(list.SaveToFile(untouched));
    EXPECT_EQ(std::filesystem::file_size(untouched), 202u);

    // A missing file or one that cannot be read keeps the list.
    ASSERT_TRUE(list.LoadFromFile(Fixture()));
    EXPECT_FALSE(list.LoadFromFile(tmp.file("none.sym")));
    EXPECT_EQ(list.List().size(), 3u);

    // A final partial record becomes an item padded with zeros.
    TMemoryStream partial(Symbol_Bytes({Make_Symbol({{1, 2, 3, 4}})}).substr(0, 5));
    // The five bytes are 1, 0, 1, 2, 3: a count of 1, then x1 = 1, y1 = 2 and x2 = 3. Only y2 of
    // the first segment is cut off, so it must read as zero. The three records loaded before are
    // replaced.
    ASSERT_TRUE(list.LoadFromStream(partial));
    ASSERT_EQ(list.List().size(), 1u);
    EXPECT_EQ(list.List()[0].total_segments, 1);
    EXPECT_EQ(list.List()[0].segment[0].x2, 3);  // the fifth byte
    EXPECT_EQ(list.List()[0].segment[0].y2, 0);
}

TEST_F(SymbolLibrary, DrawingOpensTheLibraryReadOnly)
{
    const std::string file = Fixture();
    // Taken before any drawing, so that even a rewrite with identical contents would show at the
    // end.
    const auto stamp = std::filesystem::last_write_time(file);
    const QImage img = Draw_In([&](QPainter* p) { Draw_Symbol_In_Rect(file, 1, 0, p, {0, 0, 41, 41}, 20); });
    EXPECT_FALSE(Is_White(img, 20, 20));
    // A number past the end of the short file draws nothing and the file stays as it is.
    EXPECT_EQ(Count_Non_White(Draw_In([&](QPainter* p) { Draw_Symbol_In_Rect(file, 600, 0, p, {0, 0, 41, 41}, 20); })),
              0);
    EXPECT_EQ(std::filesystem::file_size(file), 606u);
    EXPECT_EQ(std::filesystem::last_write_time(file), stamp);
    // Expanding a short library is reported in the log, so an empty log is further evidence that
    // drawing did not take the writer's path.
    EXPECT_TRUE(log.Lines.empty());
}

TEST_F(SymbolLibrary, WriterExpandsShortLibraries)
{
    const std::string short_lib = Library(std::vector<symbol_type>(999), "short.sym");
    {
        // Opening with true brings a library of fewer than 1000 records up to 1001, numbers 0 to
        // 1000. The inner scope destroys the writer before the size on disk is measured.
        TSymbolFile f(short_lib, true);
        EXPECT_EQ(f.Record_Count(), 1001);
    }
    EXPECT_EQ(std::filesystem::file_size(short_lib), 1001u * 202);
    // Has compares whole lines, so the wording, the double space and the path must all match
    // exactly.
    EXPECT_TRUE(log.Has("Info: Your symbol library size has been automatically expanded from 999 maximum records to "
                        "the new maximum of 1000 records.  File Name = " +
                        short_lib));

    // A library of exactly 1000 records is left as it is. Its last number is 999, so loading 1000
    // throws until Save(1000) has added that record.
    const std::string full = Library(std::vector<symbol_type>(1000), "full.sym");
    TSymbolFile f(full, true);
    EXPECT_EQ(f.Record_Count(), 1000);
    try {
        f.Load(1000);
        // Reached only if Load did not throw.
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Error 1037, Loading Symbol = 1000");
    }
    // Load and Save both work through the symbol member: set it before saving, and expect a load
    // to overwrite it.
    f.symbol = Make_Symbol({{1, 1, 2, 2}});
    f.Save(1000);
    f.Load(1000);
    EXPECT_EQ(f.symbol.total_segments, 1);

    // Without the file every load is an empty symbol.
    TSymbolFile none(tmp.file("none.sym"));
    // A missing file does not throw on opening, and loads then give an empty symbol. This differs
    // from an open library, where a number past the end raises an error.
    EXPECT_FALSE(none.Symbol_File_Open);
    none.Load(3);
    EXPECT_EQ(none.symbol.total_segments, 0);
}

TEST_F(SymbolLibrary, NumbersOutsideTheLibraryDrawTheDefaultSymbol)
{
    // Fifteen records are the fewest that include number 14, the one drawn in place of a number
    // outside the library.
    std::vector<symbol_type> records(15);
    records[14] = Make_Symbol({{-10, 0, 10, 0}});
    const std::string file = Library(records);
    const QImage fourteen = Draw_In([&](QPainter* p) { Draw_Library_Symbol(file, 14, 0, false, p, {0, 0, 41, 41}, 20, 0); });
    // Makes sure the reference image really has ink; otherwise the comparisons below could pass
    // with two blank images.
    EXPECT_GT(Count_Non_White(fourteen), 30);
    for (int number : {-5, 2000}) {
        EXPECT_EQ(Draw_In([&](QPainter* p) { Draw_Library_Symbol(file, number, 0, false, p, {0, 0, 41, 41}, 20, 0); }),
                  fourteen)
            << number;
        // Fitting to extents has no such fallback: the same numbers leave the image white.
        EXPECT_EQ(Count_Non_White(Draw_In([&](QPainter* p) {
                      Draw_Symbol_Fit_Extents(file, number, 0, false, p, {0, 0, 41, 41}, true, 0);
                  })),
                  0)
            << number;
    }
}

TEST_F(SymbolLibrary, EmptyRecordsDrawNothingNotEvenTheFill)
{
    const std::string file = Library({symbol_type{}, Make_Symbol({{0, 0, 0, 0}})});
    // On black, either a white background or red ink would change the sampled pixel.
    QImage black = White_Image(20, 20);
    black.fill(Qt::black);
    {
        // Qt allows one painter at a time on an image, so this one must be gone before the pixel
        // is read and the second painter starts.
        QPainter p(&black);
        Draw_Symbol_In_Rect(file, 0, 0xFF, &p, {0, 0, 20, 20}, 20);
        Draw_Symbol_Fit_Extents(file, 0, 0xFF, true, &p, {0, 0, 20, 20}, false, 0);
    }
    EXPECT_EQ(black.pixel(10, 10), qRgb(0, 0, 0));
    TSymbolList list;
    list.List().push_back(symbol_type{});
    QPainter p(&black);
    list.DrawSymbol(&p, {0, 0, 20, 20}, 0, 0xFF, 0, true);
    // Index 5 is past the end of a list holding one record and must be ignored, not read.
    list.DrawSymbol(&p, {0, 0, 20, 20}, 5, 0xFF, 0, true);
    p.end();
    EXPECT_EQ(black.pixel(10, 10), qRgb(0, 0, 0));
}

TEST_F(SymbolLibrary, ADotIsExactlyOnePixel)
{
    // A segment whose two ends coincide is a dot. At side 40 the 20 units from -10 to 10 take 2
    // pixels each and y points up, so x = 20 + 2 * 2 and y = 20 - 2 * 2.
    const std::string file = Library({symbol_type{}, Make_Symbol({{2, 2, 2, 2}})});
    const QImage img = Draw_In([&](QPainter* p) { Draw_Library_Symbol(file, 1, 0xFF, false, p, {0, 0, 41, 41}, 20, 3); });
    EXPECT_EQ(Count_Non_White(img), 1);
    // side 40, centre (20, 20): (2, 2) lands at (24, 16).
    EXPECT_EQ(img.pixel(24, 16), qRgb(255, 0, 0));
}

TEST_F(SymbolLibrary, FittingToExtents)
{
    const std::string file = Library({symbol_type{}, Make_Symbol({{-4, 0, 4, 0}}), Make_Symbol({{0, -4, 0, 4}}),
                                      Make_Symbol({{-10, -5, 10, -5}, {-10, 5, 10, 5}, {-10, -5, -10, 5}, {10, -5, 10, 5}})});
    // One horizontal or vertical line has no height or width to fit.
    for (int n : {1, 2})
        EXPECT_EQ(Count_Non_White(Draw_In([&](QPainter* p) {
                      Draw_Symbol_Fit_Extents(file, n, 0, false, p, {0, 0, 41, 41}, true, 0);
                  })),
                  0);
    // A box twice as wide as high keeps its proportions and fills the width of a square.
    const QImage equal =
        Draw_In([&](QPainter* p) { Draw_Symbol_Fit_Extents(file, 3, 0, false, p, {0, 0, 62, 62}, true, 0); }, 62, 62);
    const TInk_Box b = Ink_Box(equal);
    // The box is 20 by 10 units. Scaled to a width of 61 pixels, its height is about half of that,
    // 31.
    EXPECT_NEAR(b.Width(), 61, 1);
    EXPECT_NEAR(b.Height(), 31, 1);
    const QImage stretched =
        Draw_In([&](QPainter* p) { Draw_Symbol_Fit_Extents(file, 3, 0, false, p, {0, 0, 62, 62}, false, 0); }, 62, 62);
    // Without equal proportions each axis is scaled on its own, so the height fills the square
    // too.
    EXPECT_NEAR(Ink_Box(stretched).Height(), 61, 1);
}

TEST_F(SymbolLibrary, ImagesAndPixmapsAreFilledWithTheWindowColour)
{
    const std::string file = Fixture();
    QImage img = White_Image(30, 30);
    // Starting from black proves that the window colour at (2, 2), a point off the plus, was
    // painted by the call.
    img.fill(Qt::black);
    Draw_Symbol_In_Image(file, 1, 0xFF0000, img, 20);
    EXPECT_EQ(img.pixel(2, 2), Sym_QColor(Sym_Window_Color()).rgb());
    EXPECT_EQ(img.pixel(15, 15), qRgb(0, 0, 255));
    QPixmap pm(30, 30);
    pm.fill(Qt::black);
    Draw_Symbol_In_Bitmap(file, 1, 0xFF0000, pm, 20);
    EXPECT_EQ(pm.toImage().pixel(15, 15), qRgb(0, 0, 255));
}

// Adds a resolution parameter in dots per inch while keeping the library fixture's environment.
class SymbolRender : public SymbolLibrary, public ::testing::WithParamInterface<int> {};

TEST_P(SymbolRender, CirclesScaleWithTheRectangle)
{
    // The installed circle (number 40, radius 9 on the -10..10 grid) in a quarter inch.
    const int dpi = GetParam();
    // The extra pixel makes side - 1 the drawn length: 24 at 96 dpi and 75 at 300 dpi.
    const int side = dpi / 4 + 1;
    QImage img = White_Image(side, side, dpi);
    {
        QPainter p(&img);
        Draw_Library_Symbol(Symbol_Table_File(), 40, 0, false, &p, {0, 0, side, side}, 20, 0);
    }
    const TInk_Box b = Ink_Box(img);
    // Twice the scaled radius plus the centre pixel. At 96 dpi the radius is 24 * 9 / 20 = 10.8
    // before it becomes whole, at 300 dpi 33.75.
    const int expected = 2 * Sym_MulDiv(side - 1, 9, 20) + 1;
    EXPECT_NEAR(b.Width(), expected, 1);
    EXPECT_NEAR(b.Height(), expected, 1);
    // The same size in inches: the diameter is 18 of 20 units, or 0.9 of the quarter inch, within
    // two pixels at either resolution.
    EXPECT_NEAR(b.Width() / static_cast<double>(dpi), 0.9 * 0.25, 2.0 / dpi);
    EXPECT_TRUE(Is_White(img, side / 2, side / 2));  // an outline, hollow
}

INSTANTIATE_TEST_SUITE_P(Resolutions, SymbolRender, ::testing::Values(96, 300));
