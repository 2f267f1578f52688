// A type table to a datasheet and back: the columns the export defines, the rows it writes, the
// columns an import finds by title or type, and the records it reads.

#include "datasheet/Lookup_Table_Datasheet.h"

#include "platform/FDConnection.h"
#include "platform/FDQuery.h"
#include "platform/Field.h"
#include "tests/datasheet/Datasheet_Env.h"

#include <gtest/gtest.h>

namespace {

// Takes lithology types from an in-memory SQLite table to a datasheet and back into unit records.
// The fixture opens a query on two types, Sand and Clay, and gives some of its fields display
// labels; the label set taken from that query supplies the titles for the export and the titles
// the import searches for. The import test runs the export first and reads the same grid, so a
// change to the cell format has to be made on both sides.
class LookupTableDatasheet : public Datasheet_Env {
protected:
    TFDConnection c;
    std::unique_ptr<TFDQuery> q;

    void SetUp() override
    {
        Datasheet_Env::SetUp();
        c.Params().SetDriverID("SQLite");
        c.Params().SetDatabase(":memory:");
        c.Open();
        c.ExecSQL("CREATE TABLE LithType (LithTypeId INTEGER PRIMARY KEY, Name NVARCHAR(50), PatternTypeId INT,"
                  " PatternSize FLOAT, PatternThick INT, Background INT, Foreground INT, FillPercent INT, Density FLOAT,"
                  " ShowInLegend BIT, GValue FLOAT)");
        c.ExecSQL("INSERT INTO LithType VALUES (1, 'Sand', 5, 1.5, 1, 16777215, 0, 80, 2.65, 1, 1),"
                  " (2, 'Clay', 7, 2, 2, 255, 65535, 100, 1.8, 0, 2)");
        q = std::make_unique<TFDQuery>(&c);
        // Rows reach the sheet in the query's order. Sorting by GValue puts Sand on the first data
        // row and Clay on the second, which the tests rely on.
        q->SetSQL("SELECT * FROM LithType ORDER BY GValue");
        q->Open();
        q->FieldByName("Name").SetDisplayLabel("Litho Type");
        q->FieldByName("GValue").SetDisplayLabel("G-Value");
        q->FieldByName("FillPercent").SetDisplayLabel("Fill %");
    }
};

}   // namespace

TEST_F(LookupTableDatasheet, ExportWritesTheKindsColumnsAndOneRowPerRecord)
{
    struct Case {
        bool fill;
        std::vector<std::string> titles;
        std::vector<std::string> clay;   // Use, then the data columns
    } cases[] = {
        {true, {"Litho Type", "Pattern", "Fill %", "Density", "G-Value"}, {"0", "Clay", "7/2/255/65535/2", "100", "1.8", "2"}},
        {false, {"Litho Type", "Pattern", "G-Value"}, {"0", "Clay", "7/2/255/65535/2", "2"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.fill);
        TSuperGrid g(Datasheet_Personality);
        // The grid starts much larger than two records need, so the row count checked below shows
        // that the export sets the size itself.
        g.Clear(20, 100);
        Fill_Datasheet_From_Types(g, *q, Type_Column_Labels(*q), k.fill, Density_Grams_Per_Cubic_Centimeter);
        // Data columns start at 2, after the Use column. Without the fill columns, G-Value moves
        // from column 6 to column 4.
        for (std::size_t i = 0; i < k.titles.size(); ++i) EXPECT_EQ(g.Column_Name(static_cast<int>(i) + 2), k.titles[i]);
        EXPECT_EQ(g.ColType[3], ctPATTERN);
        if (k.fill) {
            EXPECT_EQ(g.ColType[5], ctDENSITY);
            EXPECT_EQ(g.ColUnit[5], Density_Grams_Per_Cubic_Centimeter);
            EXPECT_EQ(g.ColAlign[4], taCenter);
        }
        // Two records, the heading rows, and one spare row at the end.
        EXPECT_EQ(g.RowCount(), 2 + g.FixedRows() + 1);
        const int clay = g.FixedRows() + 1;
        // The pattern is a single cell with its parts joined by slashes. Clay's holds pattern type
        // 7, background 255 and foreground 65535, with its size and thickness both 2.
        for (std::size_t i = 0; i < k.clay.size(); ++i) EXPECT_EQ(g.Cells(static_cast<int>(i) + 1, clay), k.clay[i]) << i;
        EXPECT_EQ(g.Cells(1, g.FixedRows()), "1");
    }
}

TEST_F(LookupTableDatasheet, ImportFindsTheColumnsAndReadsTheRowsBack)
{
    TSuperGrid g(Datasheet_Personality);
    g.Clear(20, 100);
    const TType_Column_Labels labels = Type_Column_Labels(*q);
    Fill_Datasheet_From_Types(g, *q, labels, true, Units_Undefined);
    // The column numbers come in the fixed order of the labels checked next, not in sheet order:
    // G-Value is fourth in the list but stands in column 6. Datasheet_Geo_Units takes this list as
    // it is.
    EXPECT_EQ(Find_Type_Columns(g, labels, true), (std::vector<int>{1, 2, 3, 6, 4, 5}));
    EXPECT_EQ(Type_Column_Map_Labels(labels, true),
              (std::vector<std::string>{"ShowInLegend", "Litho Type", "Pattern", "G-Value", "Fill %", "Density"}));

    // A row without a name is skipped; an empty G value reads 1.0, an empty fill 100.
    g.SetRowCount(10);
    // Row 5 has a Use mark and a pattern but no name, so the name alone decides whether a row
    // counts. The untouched rows up to the tenth are passed over as well.
    g.Set_Cell(1, 5, "1");
    g.Set_Cell(3, 5, "9/1/0/0/1");
    g.Set_Cell(1, 6, "1");
    g.Set_Cell(2, 6, "Peat");
    g.Set_Cell(3, 6, "3/1/0/0/1");
    const std::vector<TGeoUnit> units = Datasheet_Geo_Units(g, Find_Type_Columns(g, labels, true), true);
    ASSERT_EQ(units.size(), 3u);
    EXPECT_EQ(units[0].Name, "Sand");
    EXPECT_TRUE(units[0].Show);
    EXPECT_EQ(units[0].Pattern, (Pattern_Rec{5, 1.5, 16777215, 0, 1}));
    EXPECT_EQ(units[0].Percent, 80);
    EXPECT_DOUBLE_EQ(units[0].Rock_Density, 2.65);
    EXPECT_DOUBLE_EQ(units[0].GValue, 1);
    EXPECT_EQ(units[1].Name, "Clay");
    EXPECT_FALSE(units[1].Show);
    EXPECT_DOUBLE_EQ(units[1].GValue, 2);
    EXPECT_EQ(units[2].Name, "Peat");
    EXPECT_EQ(units[2].Percent, 100);
    // An empty density also reads as 1.0.
    EXPECT_DOUBLE_EQ(units[2].Rock_Density, 1.0);
    EXPECT_DOUBLE_EQ(units[2].GValue, 1.0);
}

TEST_F(LookupTableDatasheet, ColumnsAreFoundByTypeBeforeTitleAndWithoutCase)
{
    TSuperGrid g(Datasheet_Personality);
    g.Clear(10, 10);
    g.Define_Column(2, "LITHO TYPE", taLeftJustify);
    g.Define_Column(3, "Pattern", taLeftJustify);
    g.Define_Column(4, "Fill", ctPATTERN, Units_Undefined, taLeftJustify);
    g.Define_Column(5, "Weight", ctDENSITY, Units_Undefined, taLeftJustify);
    g.Define_Column(6, "Density", taLeftJustify);
    const std::vector<int> c = Find_Type_Columns(g, Type_Column_Labels(*q), true);
    // Column 4 wins as the pattern because of its type, although column 3 bears the title, and
    // "Weight" likewise beats "Density". "Fill" does not match the label "Fill %", so that entry
    // is -1, as is the absent G-Value.
    EXPECT_EQ(c, (std::vector<int>{1, 2, 4, -1, -1, 5}));
    // This search goes by title, so it returns the column named Density and not the one typed as
    // density.
    EXPECT_EQ(Find_Datasheet_Column(g, "density"), 6);
    EXPECT_EQ(Find_Datasheet_Column(g, "none"), -1);
}
