// The data text tracks: their labels and the placing of zero-thickness rows as tables, and the
// I-text, T-data text, I-data text and point-text tracks drawn by the engine for the vertical
// fixture borehole (skipped rows, stacked T-data samples).

#include "tests/compilers/striplog/Log_Test_Env.h"

#include "compilers/striplog/Interval_Tracks.h"
#include "compilers/striplog/Text_Tracks.h"

#include <cmath>

namespace {

// Checks the text tracks from label building up to drawn output. The label functions and the
// zero-thickness helpers are called directly, under a guard that fixes the number format and puts
// the old one back. The track tests insert rows for the fixture borehole, set the options inside a
// drawing step and compare the recorded Save_Text calls by content and page height. Rows go in
// before the first Draw, which opens the project once for the whole test.
struct Fixed_Format_Guard {
    // The member initializer runs before the constructor body, so this holds the format from
    // before the change.
    TFormatSettings saved = User_Format;
    Fixed_Format_Guard() { Set_User_Format(Fixed_Format); }
    ~Fixed_Format_Guard() { Set_User_Format(saved); }
};

}  // namespace

TEST(Text_Tracks, Labels)
{
    // This test does not use the borehole fixture, which would set the format itself. As a local
    // object the guard also restores it when an ASSERT leaves the test early.
    Fixed_Format_Guard format;
    struct Case {
        bool depths, thicknesses, values;
        const char* idata;
        const char* itext;
    } cases[] = {
        {false, false, true, "2.5", "sandy"},
        {true, false, true, "12.0-20.25: 2.5", "12.0-20.25: sandy"},
        {false, true, true, "8.25: 2.5", "8.25: sandy"},
        {true, true, false, "12.0-20.25: 8.25: ", "12.0-20.25: 8.25: sandy"},
    };
    for (const Case& c : cases) {
        TIdata_Text i;
        // Acts as an upper limit in these labels: 20.25 keeps both decimals, while 12 is shown as
        // 12.0 and 2.5 stays 2.5.
        i.Decimals = 2;
        i.Plot_Depths = c.depths;
        i.Plot_Thicknesses = c.thicknesses;
        // Switching the value off still leaves the separator after the last prefix, as in
        // "12.0-20.25: 8.25: ". The interval text has no such switch.
        i.Plot_Values = c.values;
        EXPECT_EQ(Idata_Text_Label(i, 12, 20.25, 2.5), c.idata);
        TItext t;
        t.Decimals = 2;
        t.Plot_Depths = c.depths;
        t.Plot_Thicknesses = c.thicknesses;
        EXPECT_EQ(Itext_Label(t, 12, 20.25, "sandy"), c.itext) << "the text is always shown";
    }
    TTdata_Text t;
    t.Decimals = 1;
    t.Plot_Depths = true;
    t.Plot_Dates = true;
    t.Plot_Values = true;
    t.Date_Format = "yyyy-MM-dd";
    // 45413 is 1 May 2024.
    EXPECT_EQ(Tdata_Text_Label(t, 3, 4, 45413, 7.25), "3.0-4.0: 2024-05-01: 7.3");
    TPtext p;
    p.Decimals = 1;
    EXPECT_EQ(Ptext_Label(p, 12, "gouge"), "gouge");
    p.Plot_Depths = true;
    EXPECT_EQ(Ptext_Label(p, 12, "gouge"), "12.0: gouge");

    // A zero-thickness row is centred on its depth in the data texts and hangs below it in the
    // free interval texts.
    TMisc misc;
    misc.Zed_Replacement = 2;
    double top = 10, base = 10;
    // Both ends are changed in place: a replacement thickness of 2 moves 10..10 to 9..11.
    ASSERT_TRUE(Zed_Interval(misc, top, base));
    EXPECT_DOUBLE_EQ(top, 9);
    EXPECT_DOUBLE_EQ(base, 11);
    // The previous call moved base to 11, so it is set back to make the interval zero-thick again.
    // Hanging leaves the top alone and puts the full 2 below it.
    base = 10;
    ASSERT_TRUE(Hanging_Zed_Interval(misc, 10, base));
    EXPECT_DOUBLE_EQ(base, 12);
    // An interval with real thickness is accepted and keeps its base.
    base = 14;
    ASSERT_TRUE(Hanging_Zed_Interval(misc, 10, base));
    EXPECT_DOUBLE_EQ(base, 14);
    misc.Omit_Zeds = true;
    base = 10;
    // False tells the caller to leave the row out.
    EXPECT_FALSE(Hanging_Zed_Interval(misc, 10, base));
}

namespace {

class TextTracks : public Strip_Log_Fixture {
protected:
    // Argument 10 of a Save_Text call is the text itself. The parser keeps quoted texts whole, so
    // a comma inside a text does not shift the index.
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> out;
        for (const TLog_Call& c : Named("Save_Text")) out.push_back(c.Args[10]);
        return out;
    }
    // The recorded texts' page y in drawing order.
    std::vector<double> Text_Y() const
    {
        std::vector<double> out;
        for (const TLog_Call& c : Named("Save_Text")) out.push_back(c.Num(2));
        return out;
    }
    static Font2d Font() { return Font2d{"Arial", 1, 0, 90}; }
};

}  // namespace

TEST_F(TextTracks, IntervalTextsSkipEmptyRowsAndHangZeds)
{
    const std::string b = std::to_string(bh);
    Sql("INSERT INTO ITextType (ITextTypeId, Name) VALUES (1, 'Notes');"
        "INSERT INTO IText (BhId, ITextTypeId, Depth1, Depth2, Value) VALUES (" + b + ", 1, 5, 10, 'sandy'), (" + b +
        ", 1, 20, 20, 'marker'), (" + b + ", 1, 30, 40, NULL), (" + b + ", 1, 40, 50, '')");
    // Both passes draw the same four rows; only the zero-thickness marker at 20 depends on the
    // option. The NULL and the empty text are dropped either way.
    for (bool omit : {false, true}) {
        Draw([&](TBorePlot2D& p) {
            TL2_Vars& v = p.Vars();
            v.Misc.Omit_Zeds = omit;
            v.Misc.Zed_Replacement = 4;
            TItext& t = v.Itext[1];
        // Starts from default options, so nothing already in the plot's variables affects the
        // result.
        t = TItext{};
            t.Col = Log_Column(10, 1000, "Notes");
            t.Font = Font();
            t.Track = 1;
            t.Text_Position = 1;
            Plot_Interval_Text_Track(p, 1, false);
        });
        if (omit) {
            EXPECT_EQ(Texts(), (std::vector<std::string>{"Notes", "sandy"}));
            // Without the marker there is no third text for the height check below to index.
            continue;
        }
        ASSERT_EQ(Texts(), (std::vector<std::string>{"Notes", "sandy", "marker"}));
        // The marker hangs from 20 to 24 with the replacement of 4, so its middle is depth 22,
        // elevation 78; the tolerance of 1 allows for the placing of the text itself.
        EXPECT_NEAR(Text_Y()[2], 100 - 22, 1) << "centred on 20..24";
    }
}

TEST_F(TextTracks, TimeSamplesOnOneIntervalStack)
{
    const std::string b = std::to_string(bh);
    // Three samples share the interval 10 to 30 and have to be stacked. The fourth, with value
    // 0.5, has its own interval, so leaving it out cannot disturb the stack.
    Sql("INSERT INTO TmIntervalType (TmIntervalTypeId, Name) VALUES (1, 'Nitrate');"
        "INSERT INTO TmInterval (BhId, TmIntervalTypeId, Depth1, Depth2, SampleDate, Value) VALUES (" + b +
        ", 1, 10, 30, '2020-01-02 00:00:00', 1.5), (" + b + ", 1, 10, 30, '2021-01-02 00:00:00', 2.5), (" + b +
        ", 1, 10, 30, '2022-01-02 00:00:00', 3.5), (" + b + ", 1, 50, 60, '2022-01-02 00:00:00', 0.5)");
    Draw([&](TBorePlot2D& p) {
        TL2_Vars& v = p.Vars();
        // The track number is set on the Tdata entry, while the column, font and label options
        // belong to the Tdata_Text entry of the same index.
        v.Tdata[1].Track = 1;
        TTdata_Text& t = v.Tdata_Text[1];
        t = TTdata_Text{};
        t.Col = Log_Column(10, 1000);
        t.Font = Font();
        t.Decimals = 1;
        t.Plot_Values = true;
        t.Plot_Text_Border = true;
        t.Omit_Lows = true;
        // Together with Omit_Lows this drops 0.5 and keeps 1.5 and above.
        t.Low_Cutoff = 1;
        Plot_Tdata_Text(p, 1);
    });
    // Stops the test unless there are exactly three texts, since the heights below are read by
    // index.
    ASSERT_EQ(Texts(), (std::vector<std::string>{"1.5", "2.5", "3.5"})) << "the low value is left out";
    const std::vector<double> y = Text_Y();
    EXPECT_NEAR(y[0], 90, 1.5) << "the first at the interval's top";
    EXPECT_GT(y[0], y[1]) << "one below the other";
    EXPECT_GT(y[1], y[2]);
    // The interval's base at depth 30 is elevation 70, so even the third text has to stay above
    // it.
    EXPECT_GT(y[2], 70) << "inside the interval";
    EXPECT_EQ(Named("Save_Polyfill").size(), 1u) << "only the first with the border";
}

TEST_F(TextTracks, DataAndPointTexts)
{
    const std::string b = std::to_string(bh);
    Sql("INSERT INTO IntervalType (IntervalTypeId, Name) VALUES (1, 'Grade');"
        "INSERT INTO Interval (BhId, IntervalTypeId, Depth1, Depth2, Value) VALUES (" + b + ", 1, 0, 20, 1), (" + b +
        ", 1, 20, 40, 3);"
        "INSERT INTO PTextType (PTextTypeId, Name) VALUES (1, 'Remarks');"
        "INSERT INTO PText (BhId, PTextTypeId, Depth, Value) VALUES (" + b + ", 1, 12, 'gouge'), (" + b + ", 1, 20, NULL)");
    Draw([&](TBorePlot2D& p) {
        TL2_Vars& v = p.Vars();
        v.Idata[1].Track = 1;
        TIdata_Text& t = v.Idata_Text[1];
        t = TIdata_Text{};
        t.Col = Log_Column(10, 1000);
        t.Font = Font();
        t.Plot_Depths = true;
        t.Plot_Values = true;
        Plot_Idata_Text(p, 1);
    });
    // The default number of decimals shows whole depths and values without a fraction. The
    // intervals share the boundary at 20, and each row still gets its own label.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"0-20: 1", "20-40: 3"}));

    // Draw clears the recorded calls first, so the interval labels do not show up among the point
    // texts.
    Draw([&](TBorePlot2D& p) {
        TPtext& t = p.Vars().Ptext[1];
        t = TPtext{};
        t.Col = Log_Column(10, 1000);
        t.Font = Font();
        t.Track = 1;
        t.Plot_Depths = true;
        t.Decimals = 1;
        Plot_Point_Text_Track(p, 1);
    });
    ASSERT_EQ(Texts(), (std::vector<std::string>{"12.0: gouge"})) << "the empty row is skipped";
    // Depth 12 is elevation 88, and the text has to lie within the 2 m below it.
    EXPECT_LT(Text_Y()[0], 88 + 1e-9) << "from the depth downward";
    EXPECT_GT(Text_Y()[0], 86);
}

TEST_F(TextTracks, TimeTextsPassTheTimeFilter)
{
    const std::string b = std::to_string(bh);
    Sql("INSERT INTO TTextType (TTextTypeId, Name) VALUES (1, 'Field notes');"
        "INSERT INTO TText (BhId, TTextTypeId, Depth1, Depth2, SampleDate, Value) VALUES (" + b +
        ", 1, 5, 10, '2020-01-02 00:00:00', 'damp'), (" + b + ", 1, 5, 10, '2021-06-01 00:00:00', 'dry')");
    for (bool filter : {false, true}) {
        // The options are written before each draw so that the track sees them. The date settings
        // are the same in both passes, so the filter switch alone decides whether the 2021 row is
        // drawn.
        Write_Opt_Bool(nullptr, "TIME", "FILTER", filter);
        Write_Opt_Bool(nullptr, "TIME", "EXACT_DATE", true);
        Write_Opt_DateTime(nullptr, "TIME", "TARGET_DATE", 43832);  // 2 January 2020
        Draw([&](TBorePlot2D& p) {
            TItext& t = p.Vars().Ttext[1];
            t = TItext{};
            t.Col = Log_Column(10, 1000);
            t.Font = Font();
            t.Track = 1;
            // The last argument selects the time texts, with options from Ttext instead of Itext.
            Plot_Interval_Text_Track(p, 1, true);
        });
        const std::vector<std::string> expected =
            filter ? std::vector<std::string>{"damp"} : std::vector<std::string>{"damp", "dry"};
        EXPECT_EQ(Texts(), expected) << "filter " << filter;
    }
}
