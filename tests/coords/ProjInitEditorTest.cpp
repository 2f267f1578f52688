#include "coords/ProjInitEditor.h"
#include "coords/ProjInitEdits.h"
#include "coords/ProjInitFiles.h"
#include "tests/coords/CoordsTestEnv.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A favourites file with everything a rewrite used to lose: header, metadata, a section comment
// of nobody's, blank lines, an entry over two lines, CR LF line ends.
const std::string Favourites =
    "\xEF\xBB\xBF# My favourites\r\n"
    "# kept by hand\r\n"
    "<metadata> +version=3 +lastupdate=2024-05-01 <>\r\n"
    "\r\n"
    "# WGS 84 longitude/latitude\r\n"
    "<WGS84_LL> +proj=longlat +datum=WGS84 +no_defs <>\r\n"
    "# ---- Colorado ----\r\n"
    "\r\n"
    "# Central, feet\r\n"
    "<CO_FT> +proj=lcc +lat_0=37.8333333333333 +lon_0=-105.5\r\n"
    "   +lat_1=39.75 +lat_2=38.45 +datum=NAD83 +units=us-ft <>\r\n"
    "<UTM13> +proj=utm +zone=13 +datum=WGS84 <>   trailing words\r\n";

struct TFavourites {
    TFavourites() : path(Test_Share_Folder() + "RIZazizo"), saved(Read_Bytes(path)) { Write_Bytes(path, Favourites); }
    ~TFavourites() { Write_Bytes(path, saved); }
    std::string path, saved;
};

std::string Replaced(const std::string& text, const std::string& from, const std::string& to)
{
    std::string out = text;
    const std::size_t at = out.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        out.replace(at, from.size(), to);
    return out;
}

} // namespace

TEST(InitFileEdits, OnlyTheEditedEntryChanges)
{
    const TFavourites fav;
    TProj_Init_Editor ed;
    ed.Open_File("RIZazizo", true);
    ASSERT_TRUE(ed.Editing);
    ASSERT_EQ(ed.List.size(), 3u);
    EXPECT_EQ(ed.Caption(""), "Proj.4 Init - File: RIZAZIZO [Version: 3 Updated: 2024-05-01] - "
                              "Favorites: Frequently used and User-defined definitions");

    // Added: appended in the file's line ends; nothing else moves.
    TInitEntry* added = nullptr;
    ASSERT_EQ(ed.Add_Entry("NEW", "A new one", added), "");
    ASSERT_EQ(ed.Add_Param(*added, "proj", "utm"), "");
    ASSERT_EQ(ed.Add_Param(*added, "zone", "14"), "");
    ed.Save();
    std::string want = Favourites + "# A new one\r\n<NEW> +proj=utm +zone=14 <>\r\n";
    EXPECT_EQ(Read_Bytes(fav.path), want);
    EXPECT_FALSE(ed.Modified);

    // Renamed: its comment line and its two lines become one entry line; the section comment
    // above and the blank line stay.
    TInitEntry* co = ed.Search("CO_FT").at(0);
    ASSERT_EQ(ed.Edit_Entry(*co, "CO_CENTRAL", "Central, US feet"), "");
    ed.Save();
    want = Replaced(want,
                    "# Central, feet\r\n<CO_FT> +proj=lcc +lat_0=37.8333333333333 +lon_0=-105.5\r\n"
                    "   +lat_1=39.75 +lat_2=38.45 +datum=NAD83 +units=us-ft <>\r\n",
                    "# Central, US feet\r\n<CO_CENTRAL> +proj=lcc +lat_0=37.8333333333333 +lon_0=-105.5 +lat_1=39.75 "
                    "+lat_2=38.45 +datum=NAD83 +units=us-ft <>\r\n");
    EXPECT_EQ(Read_Bytes(fav.path), want);

    // Deleted: its lines go, with nothing around them.
    ed.Delete_Entry(ed.Search("<WGS84_LL>").at(0));
    ed.Save();
    want = Replaced(want, "# WGS 84 longitude/latitude\r\n<WGS84_LL> +proj=longlat +datum=WGS84 +no_defs <>\r\n", "");
    EXPECT_EQ(Read_Bytes(fav.path), want);

    // The file reads back with its metadata and header.
    TProj_Init_Editor again;
    again.Open_File("RIZazizo", true);
    EXPECT_EQ(again.Metadata, "+version=3 +lastupdate=2024-05-01");
    EXPECT_EQ(again.fHeader, "My favourites\n");  // the last comment before the first "<" is not the header's
    ASSERT_EQ(again.List.size(), 3u);
    EXPECT_EQ(again.List[0]->Ident, "CO_CENTRAL");
    EXPECT_EQ(again.List[2]->Ident, "NEW");

    // Favourites added from elsewhere are appended the same way.
    TInitEntry fav_entry("nad83");
    fav_entry.Ident = "NEW";
    fav_entry.Params = "+proj=longlat";
    Add_Custom_Init_Entry(fav_entry);
    EXPECT_EQ(Read_Bytes(fav.path), want + "<NEW_1> +proj=longlat <>\r\n");
}

TEST(InitFileEdits, EditsAreRefusedWithTheirMessages)
{
    const TFavourites fav;
    TProj_Init_Editor ed;
    ed.Open_File("RIZazizo", true);
    TInitEntry* added = nullptr;
    EXPECT_EQ(ed.Add_Entry("utm13", "", added), "The code \"utm13\" already exists.");
    EXPECT_EQ(added, nullptr);
    TInitEntry& co = *ed.List[1];
    EXPECT_EQ(ed.Edit_Entry(co, "wgs84_ll", "x"), "The code \"wgs84_ll\" already exists.");
    EXPECT_EQ(co.Ident, "CO_FT");
    EXPECT_EQ(ed.Edit_Entry(co, "co_ft", "Own name in other case"), "");
    EXPECT_EQ(co.Ident, "co_ft");
    EXPECT_EQ(ed.Add_Param(co, "DATUM", "NAD27"), "The Parameter \"DATUM\" already exists.");

    // Parameters are found by their grid label; no_defs is not shown and not counted.
    TInitEntry& ll = *ed.List[0];
    std::string name, value;
    const int i = TProj_Init_Editor::Find_Param(ll, "Datum name", name, value);
    ASSERT_EQ(i, 1);
    EXPECT_EQ(name, "datum");
    EXPECT_EQ(value, "WGS84");
    ed.Edit_Param(ll, i, "datum", "NAD83");
    EXPECT_EQ(ll.Params, "+proj=longlat +datum=NAD83 +no_defs");
    EXPECT_EQ(TProj_Init_Editor::Delete_Param_Question("datum", "NAD83", "Datum name", "North American Datum 1983"),
              "Delete the parameter entry: +datum=NAD83\r\nDatum name  = North American Datum 1983?\r\n");
    ed.Delete_Param(ll, i);
    EXPECT_EQ(ll.Params, "+proj=longlat +no_defs");

    // A long value shows whole.
    const std::string grids(150, 'g');
    ASSERT_EQ(ed.Add_Param(ll, "nadgrids", grids), "");
    const auto rows = TProj_Init_Editor::Param_Rows(ll);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].first, "Grid files to use for datum transforms");
    EXPECT_EQ(rows[1].second, grids);

    // The search keeps matching entries in file order.
    EXPECT_EQ(ed.Search("").size(), 3u);
    ASSERT_EQ(ed.Search("LONGITUDE").size(), 1u);
    EXPECT_EQ(ed.Search("LONGITUDE")[0]->Ident, "WGS84_LL");
    EXPECT_EQ(TProj_Init_Editor::Code_Label("VNDatum"), "Vantrel's Code:");
    EXPECT_EQ(TProj_Init_Editor::Code_Label("nad83"), "NAD83 Code:");
}

TEST(InitFileEdits, ASystemFoundInTheDatabaseSelectsItsEntry)
{
    TProj_Init_Editor ed;
    ed.Open_File("nad83", false);
    EXPECT_FALSE(ed.Editing);
    // NAD83 / Colorado Central is the State Plane entry 502.
    const TInitEntry* e = ed.Find_Crs("EPSG:26954");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Ident, "502");
    ASSERT_NE(ed.Find_Crs("EPSG:2001"), nullptr);  // an identifier equal to the code
    EXPECT_EQ(ed.Find_Crs("EPSG:2001")->Ident, "2001");
    EXPECT_EQ(ed.Find_Crs("EPSG:4326"), nullptr);

    ed.Open_All();
    EXPECT_EQ(ed.Caption(""), "Proj.4 Init File:  All files");
    EXPECT_GT(ed.List.size(), 100u);
    EXPECT_FALSE(ed.Editing);
}
