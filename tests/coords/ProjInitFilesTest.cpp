/*
 * Checks how PROJ init files are read, written and looked up. The format tests write small files
 * into a temporary folder, parse them into TInitEntryList and compare identifiers, parameters and
 * comments. The lookup tests work on the installed files instead, going from a "file:code"
 * reference to its parameter text and on to the validity and unit checks. A TDialog_Recorder
 * catches messages that would otherwise be shown, so a test can tell a silent failure from a
 * reported one. The favourites file in the test share folder is shared state: the test that
 * overwrites it puts the old bytes back.
 */
#include "coords/CoordinateTransform.h"
#include "coords/ProjDefinitions.h"
#include "coords/ProjInitFiles.h"
#include "core/CoordServices.h"
#include "tests/coords/CoordsTestEnv.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Starts from a fresh list for every call, so entries of an earlier read cannot mix with the new
// ones. Header and metadata come back through the caller's strings.
TInitEntryList Read(const std::string& path, std::string& header, std::string& metadata)
{
    TInitEntryList list;
    Read_Init_File(path, header, metadata, &list);
    return list;
}

} // namespace

TEST(InitFileFormat, HeaderCommentsEntriesAndMetadata)
{
    TempFolder dir;
    // The comment line directly above an entry belongs to that entry and the lines before it form
    // the header. Of the three "#" lines here, two go to the header and "Zone 2001" goes to
    // <2001>.
    Write_Bytes(dir.file("one"), "# first line\n# second line\n# Zone 2001\n<2001> +proj=tmerc +lat_0=30.5 <>\n");
    std::string header, metadata;
    TInitEntryList list = Read(dir.file("one"), header, metadata);
    EXPECT_EQ(header, "first line\nsecond line\n");
    EXPECT_EQ(metadata, "");
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].Ident, "2001");
    EXPECT_EQ(list[0].Params, "+proj=tmerc +lat_0=30.5");
    EXPECT_EQ(list[0].Comment, "Zone 2001");
    // The authority is the bare file name, without the temporary folder in front of it.
    EXPECT_EQ(list[0].Authority, "one");
    EXPECT_EQ(list[0].InitStr(), "<2001> Zone 2001");

    // One file gathers the harder cases: a metadata block, an entry over three lines with mixed
    // line ends, text after "<>", a +title, and two entries that are never closed.
    Write_Bytes(dir.file("two"),
                "<metadata> +lastupdate=2019-01-01 +origin=EPSG <>\n"
                "# spans lines\n"
                "<long> +proj=lcc\n"
                "\t+lat_1=39d45   +lat_2=38d27\r\n"
                "  +x_0=914401.8289 <> trailing text is ignored\n"
                "<titled> +proj=utm +zone=13 +title=My Zone <>\n"
                "<open> +proj=helmert +x=0.0016\n"
                "<last> +proj=helmert +x=0.0007\n");
    list = Read(dir.file("two"), header, metadata);
    EXPECT_EQ(metadata, "+lastupdate=2019-01-01 +origin=EPSG");
    // Five tags open in the file, but <metadata> is delivered through its own string and is not
    // counted as an entry.
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].Ident, "long");
    // A line break together with the tab or blanks after it folds into one blank, while the three
    // blanks inside a line stay as they are.
    EXPECT_EQ(list[0].Params, "+proj=lcc +lat_1=39d45   +lat_2=38d27 +x_0=914401.8289");
    EXPECT_EQ(list[0].Comment, "spans lines");
    EXPECT_EQ(list[1].Ident, "titled");
    // No comment line stands above <titled>, so its +title value serves as the comment, blank
    // included.
    EXPECT_EQ(list[1].Comment, "My Zone");
    // Entries without "<>" end at the next entry or at the end of the file.
    EXPECT_EQ(list[2].Ident, "open");
    EXPECT_EQ(list[2].Params, "+proj=helmert +x=0.0016");
    EXPECT_EQ(list[3].Ident, "last");
    EXPECT_EQ(list[3].Params, "+proj=helmert +x=0.0007");
}

TEST(InitFileFormat, WrittenFileRoundTripsAndDropsMetadata)
{
    TempFolder dir;
    Write_Bytes(dir.file("src"),
                "# Header one\n# Header two\n# Entry comment\n<metadata> +lastupdate=2020-02-02 <>\n"
                "<A> +proj=utm\n +zone=13 <>\n<B> +proj=longlat +datum=WGS84 <>\n");
    std::string header, metadata;
    const TInitEntryList list = Read(dir.file("src"), header, metadata);
    Write_Init_File(dir.file("out"), header, list);
    const std::string bytes = Read_Bytes(dir.file("out"));
    // The written file opens with the three-byte UTF-8 mark, which is why the text comparison
    // starts at offset 3.
    EXPECT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
    // "Entry comment" stood directly above the metadata block and disappears with it. The two
    // source lines of <A> come out as one, and line ends become CR LF.
    EXPECT_EQ(bytes.substr(3), "# Header one\r\n# Header two\r\n<A> +proj=utm +zone=13 <>\r\n<B> +proj=longlat +datum=WGS84 <>\r\n");

    std::string header2, metadata2;
    const TInitEntryList again = Read(dir.file("out"), header2, metadata2);
    // Must stop the test on a mismatch, because the loop indexes both lists with the same counter.
    ASSERT_EQ(again.size(), list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Only identifiers and parameters are compared. In the written file "Header two" stands
        // directly above <A>, so by the reading rule it now counts as that entry's comment and no
        // longer as header text.
        EXPECT_EQ(again[i].Ident, list[i].Ident);
        EXPECT_EQ(again[i].Params, list[i].Params);
    }
}

TEST(InitFileFormat, EntriesOrderByTextThenFile)
{
    TInitEntry a("/x/nad83"), b("/y/RIZazizo"), c("world");
    a.SetInitStr("<502> Colorado Central");
    // Same text as the first entry, so only the file name can decide the order between the two.
    b.SetInitStr("<502> Colorado Central");
    c.SetInitStr("<CH1903> Swiss");
    EXPECT_EQ(a.Ident, "502");
    EXPECT_EQ(a.Comment, "Colorado Central");
    EXPECT_EQ(a.Authority, "nad83");
    const TInitComparer cmp;
    // Case must be ignored here: in plain ASCII "R" sorts before "n", which would turn the result
    // round.
    EXPECT_LT(cmp.Compare(a, b), 0);  // "nad83" before "rizazizo"
    EXPECT_LT(cmp.Compare(b, c), 0);  // "<5" before "<c"
    EXPECT_EQ(cmp.Compare(a, a), 0);
}

TEST(InitLookup, ReferencesResolveThroughTheInitFiles)
{
    std::string params;
    // A leading plus and blanks around the colon are accepted in a reference.
    EXPECT_TRUE(Lookup_Init_Entry("+nad83 : 2001", params));
    // This text begins without a plus sign, whereas the ITRF2014 entry further down begins with
    // "+proj". Code that uses the result has to cope with both forms.
    EXPECT_EQ(params.rfind("proj=lcc", 0), 0u) << params;
    // Without a colon there is no code to look for. The failed call also empties the text left by
    // the successful one before it.
    EXPECT_FALSE(Lookup_Init_Entry("nad83", params));
    EXPECT_EQ(params, "");
    EXPECT_FALSE(Lookup_Init_Entry("nad83:99999", params));

    // The init reference of a State Plane system, file name in any case.
    for (const char* def : {"+init=nad83:502", "+init=NAD83:502 +type=crs"}) {
        const std::string resolved = Resolve_Proj_Init(def);
        EXPECT_NE(resolved.find("proj=lcc"), std::string::npos) << resolved;
        EXPECT_NE(resolved.find("lat_1=39d45"), std::string::npos) << resolved;
        // The resolved text carries no plus signs at all, even when the definition has a further
        // parameter such as +type=crs.
        EXPECT_EQ(resolved.find('+'), std::string::npos) << resolved;
        std::string msg;
        // Starts as true so that the later false proves the check wrote it; a projected system is
        // not latitude/longitude.
        bool latlong = true;
        EXPECT_TRUE(Check_Proj_String(def, msg, latlong)) << msg;
        EXPECT_FALSE(latlong);
    }
    std::string units, msg;
    // Starts at puNull, so finding puMeter shows that the call set the unit.
    TPlainUnits pu = puNull;
    ASSERT_TRUE(Get_Proj_Units("+init=nad83:502", msg, units, pu)) << msg;
    EXPECT_EQ(pu, puMeter);

    // Authority references are PROJ's: no init file is looked for and nobody is asked.
    TDialog_Recorder dialogs;
    // Only the "+init=" prefix is removed; the authority code is left for PROJ to interpret.
    EXPECT_EQ(Resolve_Proj_Init("+init=epsg:26913"), "epsg:26913");
    // The two texts have nothing in common as strings, so equality has to come from what they
    // define: UTM zone 13 on NAD83 in metres.
    EXPECT_TRUE(Proj_Strings_Equivalent("+init=epsg:26913", "+proj=utm +zone=13 +datum=NAD83 +units=m"));
    EXPECT_TRUE(dialogs.asked.empty());
}

TEST(InitLookup, FileNamesCannotLeaveTheInitFolders)
{
    TDialog_Recorder dialogs;
    std::string params;
    // Covers a step to the parent folder, an absolute path, a backslash, a bare ".." and a plain
    // subfolder. Each has to be refused by its name alone, even where a file might exist at that
    // place.
    for (const char* ref : {"../nad83:502", "/usr/share/proj/nad83:502", "sub\\nad83:502", "..:502", "proj/nad83:502"}) {
        // Cleared for every reference, so that a count of one means exactly one message for this
        // reference.
        dialogs.asked.clear();
        EXPECT_FALSE(Lookup_Init_Entry(ref, params)) << ref;
        EXPECT_EQ(params, "");
        ASSERT_EQ(dialogs.asked.size(), 1u) << ref;
        EXPECT_NE(dialogs.asked[0].Text.find("is not valid"), std::string::npos) << dialogs.asked[0].Text;
    }
    EXPECT_FALSE(Is_Plain_Init_File_Name(""));
    EXPECT_TRUE(Is_Plain_Init_File_Name("nad83"));
    // The search function applies the rule itself and answers with an empty path, so calling it
    // directly does not get round the name check.
    EXPECT_TRUE(Find_Init_File("../proj/nad83").empty());

    // Such a reference never becomes a readable definition.
    std::string msg;
    bool latlong = false;
    EXPECT_FALSE(Check_Proj_String("+init=../../../usr/share/proj/nad83:502", msg, latlong));

    // The recorder still holds messages from the checks above, which would spoil the count of one.
    dialogs.asked.clear();
    EXPECT_FALSE(Lookup_Init_Entry("nosuchfile:1", params));
    ASSERT_EQ(dialogs.asked.size(), 1u);
    // A well-formed name that is not found gets a different message, which gives the full path in
    // the user's share folder.
    EXPECT_EQ(dialogs.asked[0].Text, "The CRS Init file \"" + Test_Share_Folder() + "nosuchfile\" does not exist.");
}

TEST(InitLookup, EveryKnownFileIsInstalled)
{
    // nad27, nad83, ITRF2000, ITRF2008, ITRF2014, GL27 and world come with PROJ's data; VNDatum
    // and RIZazizo with the program.
    for (const TKnown_Init_File& f : Known_Init_Files) {
        const std::string path = Find_Init_File(f.Name);
        ASSERT_FALSE(path.empty()) << f.Name << " is not installed";
        // A new recorder for each file ties any message to the file being read.
        TDialog_Recorder dialogs;
        std::string header, metadata;
        TInitEntryList list;
        Read_Init_File(path, header, metadata, &list);
        EXPECT_FALSE(list.empty()) << f.Name;
        EXPECT_TRUE(dialogs.asked.empty()) << f.Name;
    }
    // The ITRF files end their entries without "<>".
    std::string params;
    ASSERT_TRUE(Lookup_Init_Entry("ITRF2014:ITRF2008", params));
    EXPECT_EQ(params.rfind("+proj=helmert +x=0.0016 +y=0.0019", 0), 0u) << params;
    // A leftover "<" would mean that the text ran on into the next entry's tag.
    EXPECT_EQ(params.find('<'), std::string::npos) << params;
    ASSERT_TRUE(Lookup_Init_Entry("world:CH1903", params));
    EXPECT_EQ(params.rfind("+proj=somerc", 0), 0u) << params;

    EXPECT_EQ(Init_File_Description("NAD83"), "State plane coordinate systems (SPCC), North American Datum 1983.");
    EXPECT_EQ(Init_File_Description("nosuch"), "");

    // The favourites start as the shipped file in the user's share folder.
    EXPECT_EQ(Find_Init_File("RIZazizo"), Test_Share_Folder() + "RIZazizo");
    // Compares byte for byte, so this holds only while no other test leaves a changed favourites
    // file behind.
    EXPECT_EQ(Read_Bytes(Test_Share_Folder() + "RIZazizo"), Read_Bytes(std::string(VN_TABLES_DIR) + "/share/RIZazizo"));
}

TEST(InitLookup, ShippedDefinitionsAreValid)
{
    for (const char* name : {"RIZazizo", "VNDatum"}) {
        std::string header, metadata;
        TInitEntryList list;
        Read_Init_File(Find_Init_File(name), header, metadata, &list);
        ASSERT_FALSE(list.empty());
        for (const TInitEntry& e : list) {
            std::string def = e.Params;
            // The VNDatum definitions get a zone filled in before they are checked; 13 serves as
            // the sample value. The RIZazizo ones are checked as they stand.
            if (std::string(name) == "VNDatum")
                Set_Proj_Param(def, "zone", "13");
            std::string msg;
            bool latlong = false;
            EXPECT_TRUE(Check_Proj_String(def, msg, latlong)) << name << ":" << e.Ident << " " << msg;
            EXPECT_FALSE(e.Comment.empty()) << name << ":" << e.Ident;
            // The message string is reused here to receive the parameters; its earlier content has
            // already been reported.
            EXPECT_TRUE(Lookup_Init_Entry(std::string(name) + ":" + e.Ident, msg)) << e.Ident;
        }
    }
}

TEST(InitLookup, CustomEntriesGetAFreeIdentifier)
{
    const std::string path = Test_Share_Folder() + "RIZazizo";
    // Keeps the bytes of the shared file so that they can be written back at the end.
    const std::string saved = Read_Bytes(path);
    Write_Bytes(path, "# Favourites\n# first\n<FAV> +proj=longlat +datum=WGS84 <>\n<FAV_1> +proj=utm +zone=13 <>\n");

    // The entry names another file as its authority, yet it is expected to land in the favourites
    // file.
    TInitEntry entry("elsewhere");
    entry.Ident = "FAV";
    entry.Params = "+proj=utm +zone=14 +datum=NAD83";
    entry.Comment = "Mine";
    Add_Custom_Init_Entry(entry);

    std::string header, metadata;
    const TInitEntryList list = Read(path, header, metadata);
    ASSERT_EQ(list.size(), 3u);
    // FAV and FAV_1 are both taken, so the first free suffix is _2. The new entry goes to the end
    // of the list.
    EXPECT_EQ(list[2].Ident, "FAV_2");
    EXPECT_EQ(list[2].Params, entry.Params);
    EXPECT_EQ(list[2].Comment, "Mine");
    EXPECT_EQ(header, "Favourites\n");
    std::string params;
    // Both the file name and the identifier are matched without regard to case.
    EXPECT_TRUE(Lookup_Init_Entry("rizazizo:fav_2", params));
    EXPECT_EQ(params, entry.Params);
    Write_Bytes(path, saved);
}
