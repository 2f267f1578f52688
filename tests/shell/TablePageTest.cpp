// The table page frame on the example project: a Lithology page's columns as the tab tables of
// the dictionary hold them, a moved, resized and hidden column that survives a reload, the width
// rule of text columns, memo first lines and the depth table groups.

#include "tests/shell/Example_Project_Env.h"

#include "manager/ui/AbstractDbBob.h"
#include "database/DictData.h"
#include "platform/DataSetModel.h"
#include "platform/FDQuery.h"
#include "platform/Field.h"

#include <QHeaderView>
#include <QTableView>

#include <map>

namespace {

class TLithology_Page : public TAbstractDbBob {
public:
    explicit TLithology_Page(TFDConnection& c) : q(&c)
    {
        q.SetSQL("SELECT * FROM Lithology");
        RefreshDataset();
    }
    void RefreshDataset() override
    {
        if (!q.Active()) q.Open();
        Set_Table("Lithology", &q);
    }
    TFDQuery q;
};

struct TColumn {
    std::string Field;
    int Width;
    bool Hidden;
    bool operator==(const TColumn&) const = default;
};

std::vector<TColumn> Layout(const TAbstractDbBob& p)
{
    std::vector<TColumn> r;
    QHeaderView* h = p.Grid->horizontalHeader();
    for (int v = 0; v < p.Model->columnCount(); ++v) {
        const int logical = h->logicalIndex(v);
        if (h->isSectionHidden(logical)) continue;
        r.push_back({p.Model->FieldOfColumn(logical)->FieldName(), h->sectionSize(logical), false});
    }
    return r;
}

class Table_Page : public Example_Project_Env {};

}  // namespace

TEST_F(Table_Page, ColumnLayoutSurvivesAReloadFromTheTabTables)
{
    Open_Example();
    std::vector<TColumn> first;
    {
        TLithology_Page page(dm->dmConnection);
        page.CreateGridColumns(true);
        // The default layout: one column per field in field order.
        const std::vector<TColumn> defaults = Layout(page);
        ASSERT_GE(defaults.size(), 3u);
        for (size_t i = 0; i < defaults.size(); ++i) EXPECT_EQ(defaults[i].Field, page.q.Fields()[i].FieldName()) << i;
        page.SaveTabSettings();

        // The user moves the third column to the front, widens the first and hides the last.
        QHeaderView* h = page.Grid->horizontalHeader();
        h->moveSection(2, 0);
        h->resizeSection(h->logicalIndex(1), 123);
        h->setSectionHidden(h->logicalIndex(static_cast<int>(defaults.size()) - 1), true);
        first = Layout(page);
        page.SaveTabSettings();
    }
    TLithology_Page again(dm->dmConnection);
    again.CreateGridColumns(false);
    EXPECT_EQ(Layout(again), first);
    EXPECT_EQ(Layout(again)[1].Width, 123);
    // Reset brings the fields back in field order.
    again.ResetTabColumns();
    EXPECT_EQ(Layout(again).front().Field, again.q.Fields()[0].FieldName());
}

// The stored layout gives the Lithology page's "Litho Type" column 60 pixels, too narrow for its
// caption: every shown column is at least as wide as its header asks, a wider one keeps its width.
TEST_F(Table_Page, StoredColumnsShowTheirWholeCaption)
{
    Open_Example();
    TLithology_Page page(dm->dmConnection);
    page.CreateGridColumns(false);
    QHeaderView* h = page.Grid->horizontalHeader();
    std::map<std::string, int> widths;
    for (int logical = 0; logical < page.Model->columnCount(); ++logical) {
        if (h->isSectionHidden(logical)) continue;
        const std::string caption = page.Model->headerData(logical, Qt::Horizontal).toString().toStdString();
        widths[caption] = h->sectionSize(logical);
        EXPECT_GE(h->sectionSize(logical), h->sectionSizeHint(logical)) << caption;
    }
    ASSERT_TRUE(widths.count("Litho Type")) << "the stored caption of the type column";
    EXPECT_GT(widths.at("Litho Type"), 60);
    ASSERT_TRUE(widths.count("Comment"));
    EXPECT_EQ(widths.at("Comment"), 200);

    // A hidden column shown later shows its caption whole as well.
    for (int logical = 0; logical < page.Model->columnCount(); ++logical) {
        if (!h->isSectionHidden(logical)) continue;
        h->setSectionHidden(logical, false);
        EXPECT_GE(h->sectionSize(logical), h->sectionSizeHint(logical)) << page.Model->headerData(logical, Qt::Horizontal).toString().toStdString();
    }
}

TEST(Table_Page_Rules, TextWidthsMemoLinesAndDepthGroups)
{
    struct Width {
        int size, display, expected;
    };
    for (const Width& w : {Width{8, 8, 64}, Width{10, 10, 64}, Width{200, 100, 150}, Width{60, 30, 60}, Width{51, 5, 20}, Width{30, 30, 100}})
        EXPECT_EQ(Text_Column_Width(w.size, w.display, 100), w.expected) << w.size << " " << w.display;
    EXPECT_EQ(Memo_First_Line("first\rsecond"), "first");
    EXPECT_EQ(Memo_First_Line(std::string(100, 'x')), std::string(80, 'x'));

    struct Group : TAbstractDbBob {
        void RefreshDataset() override {}
        std::vector<std::string> Of(const std::string& t)
        {
            fTableName = t;
            std::vector<std::string> r;
            DepthTableGroup(r);
            return r;
        }
    } g;
    using L = std::vector<std::string>;
    EXPECT_EQ(g.Of("itext"), (L{"Interval", "IText"}));
    EXPECT_EQ(g.Of("Point"), (L{"Point", "PText"}));
    EXPECT_EQ(g.Of("TText"), (L{"TmInterval", "TText"}));
    EXPECT_EQ(g.Of("Lithology"), (L{"Lithology"}));
}
