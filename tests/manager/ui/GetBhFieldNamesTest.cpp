// The "Borehole Name Field" window offscreen: filling from delimited texts, the mover buttons'
// order, drops onto the destination list and the joined result.

#include "manager/ui/GetBhFieldNames.h"

#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Exercises the two lists of the field picker without showing it: SetBhNameFields fills them, the
// move and drop methods are called directly on entries that Select has marked, and Entries and
// GetBhNameFields read the outcome back.
std::vector<std::string> Entries(QListWidget* List)
{
    std::vector<std::string> out;
    for (int i = 0; i < List->count(); ++i) out.push_back(List->item(i)->text().toStdString());
    return out;
}

// Replaces the earlier selection. A name must be in the list, since front() of an empty result is
// undefined.
void Select(QListWidget* List, std::initializer_list<const char*> Names)
{
    List->clearSelection();
    for (const char* n : Names) List->findItems(n, Qt::MatchExactly).front()->setSelected(true);
}

}  // namespace

TEST(Borehole_Name_Fields, FillsAndJoinsWithTheDelimiter)
{
    TdlgGetBhFieldNames dlg;
    // Names match without regard to case and take the source's spelling, while the second text
    // gives the order: "northing" comes out first as "Northing". Matched fields leave the source
    // list.
    dlg.SetBhNameFields("Name,Easting,Northing,Elevation", "northing,Gone,NAME", ',', false);
    EXPECT_EQ(Entries(dlg.lstSrc), (std::vector<std::string>{"Easting", "Elevation"})) << "sorted";
    EXPECT_EQ(Entries(dlg.lstDst), (std::vector<std::string>{"Northing", "Name"})) << "a field the source lacks is dropped";
    EXPECT_EQ(dlg.GetBhNameFields(), "Northing,Name");
    EXPECT_TRUE(dlg.btnExclude->isEnabled());
    dlg.ExcludeAll();
    EXPECT_EQ(dlg.GetBhNameFields(), "");
    EXPECT_FALSE(dlg.btnExcludeAll->isEnabled());
    // Excluded fields return to their sorted places, not to the end.
    EXPECT_EQ(Entries(dlg.lstSrc), (std::vector<std::string>{"Easting", "Elevation", "Name", "Northing"}));
}

TEST(Borehole_Name_Fields, MovesAndDropsKeepTheirOrder)
{
    TdlgGetBhFieldNames dlg;
    dlg.SetBhNameFields("A,B,C,D,E,F", "", ',', false);
    Select(dlg.lstSrc, {"A", "B"});
    dlg.IncludeSelected();
    EXPECT_EQ(Entries(dlg.lstDst), (std::vector<std::string>{"B", "A"})) << "\">\" appends in reverse list order";
    Select(dlg.lstSrc, {"C", "D"});
    // Row 1 is the insertion point, so C and D go in front of A.
    dlg.DropOnto(dlg.lstSrc, dlg.lstDst, 1);
    EXPECT_EQ(Entries(dlg.lstDst), (std::vector<std::string>{"B", "C", "D", "A"})) << "a drop onto an entry keeps list order";
    Select(dlg.lstDst, {"D", "A"});
    dlg.DropOnto(dlg.lstDst, dlg.lstDst, 0);
    EXPECT_EQ(Entries(dlg.lstDst), (std::vector<std::string>{"D", "A", "B", "C"})) << "third and fourth onto the first";
    Select(dlg.lstSrc, {"E"});
    dlg.DropOnto(dlg.lstSrc, dlg.lstSrc, 0);
    EXPECT_EQ(Entries(dlg.lstSrc), (std::vector<std::string>{"E", "F"})) << "the source list onto itself stays";
    // A row equal to the count means past the last entry. E is still selected from the drop
    // before.
    dlg.DropOnto(dlg.lstSrc, dlg.lstDst, dlg.lstDst->count());
    EXPECT_EQ(dlg.GetBhNameFields(), "D,A,B,C,E");
}
