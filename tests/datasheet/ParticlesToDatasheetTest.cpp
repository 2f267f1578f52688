// Point sets laid out as datasheets on the two-borehole fixture: titles of an empty set, the
// aquifer date after the type name, whole colour numbers, the stratigraphy dip columns that
// follow the dictionary, and the ledger written by the executor read back by Python's csv.

#include "datasheet/Particles_To_Datasheet.h"

#include "commands/Master_Outputs.h"
#include "plot2d/Diagram.h"
#include "Zembra3D/Zb3D_Object.h"
#include "database/DictData.h"
#include "datasheet/Borehole_Particles.h"
#include "datasheet/SuperGrid_Core.h"
#include "tests/datasheet/Borehole_Env.h"
#include "tests/platform/DbTestUtil.h"

#include <filesystem>

namespace {

class ParticlesToDatasheet : public BoreholeParticles {
protected:
    static std::vector<std::string> Row(const TSuperGrid& g, int row)
    {
        std::vector<std::string> out;
        for (int c = 2; c < g.ColCount() && !g.Cells(c, 0).empty(); ++c) out.push_back(g.Cells(c, row));
        return out;
    }
    void Aquifers()
    {
        Sql("INSERT INTO AquiferType (AquiferTypeId, Name) VALUES (1, 'Upper');"
            "INSERT INTO Aquifer (BhId, AquiferTypeId, Depth1, Depth2, SampleDate) VALUES (" +
            std::to_string(b1) + ", 1, 10, 25, '2020-01-02 00:00:00')");
    }
};

}  // namespace

TEST_F(ParticlesToDatasheet, AquifersEmptyAndFilled)
{
    Aquifers();
    Open();
    TParticles empty;
    empty.Initialize(Aquifer_Particles);
    TSuperGrid g;
    Particles_To_Datasheet(empty, g, 0);
    const std::vector<std::string> titles = Row(g, 0);
    ASSERT_GE(titles.size(), 3u);
    EXPECT_EQ(titles[1], "Aquifer Name");
    EXPECT_EQ(g.ColType[4], ctDATE) << "the date follows the type name";
    EXPECT_EQ(g.Cells(2, 1), "") << "titles only";

    TParticles p;
    ASSERT_TRUE(Aquifer_To_Particles(false, "Upper", 3, 1, false, p, false, 0));
    TSuperGrid full;
    Particles_To_Datasheet(p, full, 0);
    const std::vector<std::string> row = Row(full, 1);
    ASSERT_GE(row.size(), 6u);
    EXPECT_EQ(row[0], "B-1");
    EXPECT_EQ(row[1], "Upper");
    EXPECT_EQ(row[2], Date_To_Text(Encode_Date(2020, 1, 2), User_Format));
    EXPECT_EQ(full.Cells(2, 2), "") << "one point, one row";
    EXPECT_TRUE(full.Modified());
}

TEST_F(ParticlesToDatasheet, ColourNumbersAndStratigraphyDips)
{
    Sql("INSERT INTO RockColor (BhId, Depth1, Depth2, Color) VALUES (" + std::to_string(b1) + ", 0, 10, 255)");
    Sql("INSERT INTO StratType (StratTypeId, Name, GValue) VALUES (1, 'Sand', 1);"
        "INSERT INTO Stratigraphy (BhId, StratTypeId, Depth1, Depth2) VALUES (" + std::to_string(b1) + ", 1, 12, 20)");
    Open();
    TParticles colours;
    ASSERT_TRUE(Color_To_Particles(false, 0, 1, false, colours));
    TSuperGrid c;
    Particles_To_Datasheet(colours, c, 1);
    int gcol = -1;
    for (int col = 2; col < c.ColCount(); ++col)
        if (c.Cells(col, 0) == colours.G.Title) gcol = col;
    ASSERT_GT(gcol, 0);
    EXPECT_EQ(c.ColType[gcol], ctCOLOR);
    EXPECT_EQ(c.Cells(gcol, 1), "255");

    TdmDict dict;
    auto dlog = std::make_shared<TRecordingLogger>();
    Open_Project_Dictionary(dict, tmp.dir(), dlog);
    dmDict = &dict;
    Write_Opt_Bool(nullptr, "STRAT_TYPE", "TABLE", true);
    TParticles strat;
    ASSERT_TRUE(Stratigraphy_To_Particles(lttStrat, false, "Sand", 1, 1, false, strat));
    auto has_dips = [&] {
        TSuperGrid s;
        Particles_To_Datasheet(strat, s, 7);
        const std::vector<std::string> titles = Row(s, 0);
        EXPECT_EQ(titles.at(1), "Stratigraphy Unit");
        EXPECT_EQ(Row(s, 1).at(1), "Sand");
        return std::find(titles.begin(), titles.end(), strat.Azi1.Title) != titles.end();
    };
    EXPECT_TRUE(has_dips()) << "the master dictionary shows the dip fields";
    dict.PositionTable("Stratigraphy");
    for (dict.cdField.First(); !dict.cdField.Eof(); dict.cdField.Next())
        if (dict.cdField.FieldByName("FieldName").AsString().find("Dip") != std::string::npos) {
            dict.cdField.Edit();
            dict.cdField.FieldByName("IsDisplayed").SetAsBoolean(false);
            dict.cdField.Post();
        }
    EXPECT_FALSE(has_dips()) << "no dip field shown, no Azi and Dip columns";
    dmDict = nullptr;
    dict.CloseDictionary();
}

TEST_F(ParticlesToDatasheet, TheExecutorsLedgerIsReadByPythonCsv)
{
    Aquifers();
    Open();
    TParticles p;
    ASSERT_TRUE(Aquifer_To_Particles(false, "Upper", 3, 1, false, p, false, 0));
    Write_Opt_Bool(nullptr, "LEDGER", "OUTPUT_CSV", true);
    Write_Opt_Bool(nullptr, "LEDGER", "OUTPUT_CSV_AUTOMATIC", true);
    TMaster_Outputs m;
    m.Command = 175;
    m.Output_Title = "Aquifers";
    m.Prepare_Output(4);
    ASSERT_NE(m.Ledger, nullptr);
    Particles_To_Datasheet(p, *m.Ledger, 0);
    ASSERT_TRUE(m.Finish_Output(4)) << ::testing::PrintToString(log.Lines);
    std::string csv;
    for (const auto& e : std::filesystem::recursive_directory_iterator(tmp.dir()))
        if (e.path().extension() == ".csv") csv = e.path().string();
    ASSERT_FALSE(csv.empty());
    const TProgramResult r = RunProgram(VN_PYTHON3, {"-c",
                                                    "import csv, sys\n"
                                                    "with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:\n"
                                                    "    for row in csv.reader(f): print('|'.join(row))\n",
                                                    csv});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string date = Date_To_Text(Encode_Date(2020, 1, 2), User_Format);
    EXPECT_EQ(r.out, "Borehole ID|Aquifer Name|Date/Time|X (Easting)|Y (Northing)|Z3 (Thickness)\nB-1|Upper|" + date +
                         "|1,000.0|2,000.0|15.0\n")
        << "the thousands separators stay inside their quoted fields";
}
