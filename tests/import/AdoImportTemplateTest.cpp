// The import template file on its own: the coordinate system read from and written to it, the
// table defaults, the order of a new template's elements, and files that are not templates.

#include "tests/import/Import_Env.h"

#include "import/tabular/Ado_Import_Template.h"

namespace {

// The root element is left open on purpose: a case appends its body and the closing tag, and the
// cut-off file further down is made by leaving that tag out.
const char* const kHead = "<?xml version=\"1.0\"?>\n<AdoImportTemplate>";

}  // namespace

TEST_F(ImportTest, GetUnitzStartsFromTheCallersValues)
{
    // The caller's numbers all differ from the defaults, so a result shows where it came from: 7,
    // 8, 1, 2 and 3 were kept from the caller, while 0, 502, 13 and 22 are the defaults for absent
    // elements.
    TUnitz caller;
    caller.XY_Units = XY_LCS_Feet;
    caller.Z_Units = Linear_Feet;
    caller.LCS_Lon = 7;
    caller.LCS_Lat = 8;
    caller.SPC_Zone = 1;
    caller.UTM_Zone = 2;
    caller.DatumIdx = 3;
    caller.PJ_Params = "+proj=caller";
    struct Case {
        const char* what;
        std::string body;
        TVN_Units xy, z;
        double lon, lat;
        int spc, utm, datum;
        const char* pj;
    };
    // Two fallbacks are told apart. An absent or empty number replaces the caller's value with the
    // default, while text that is no number leaves the caller's value alone. Units differ: an
    // absent or unusable caption keeps the caller's unit. Longitude is read before latitude, so a
    // bad longitude stops both, but a bad latitude comes too late to undo the longitude.
    const Case cases[] = {
        {"only tables: the defaults and the caller's units", "<Table><TableName>A</TableName></Table>", XY_LCS_Feet,
         Linear_Feet, 0, 0, 502, 13, 22, "+proj=utm +zone=13 +ellps=WGS84"},
        {"geographic XY is ignored, UTM feet taken", "<XYUnits>XY_DD</XYUnits><ZUnits>Linear_Meters</ZUnits>", XY_LCS_Feet,
         Linear_Meters, 0, 0, 502, 13, 22, "+proj=utm +zone=13 +ellps=WGS84"},
        {"a caption names the kind, any case", "<XYUnits>xy_utm_feet</XYUnits><ZUnits>Linear_Inches</ZUnits>", XY_UTM_Feet,
         Linear_Feet, 0, 0, 502, 13, 22, "+proj=utm +zone=13 +ellps=WGS84"},
        {"abc in SPCZone leaves that zone only", "<SPCZone>abc</SPCZone><UTMZone>14</UTMZone><UTMDatum>5</UTMDatum>"
         "<PJParams>+proj=x</PJParams>", XY_LCS_Feet, Linear_Feet, 0, 0, 1, 14, 5, "+proj=x"},
        {"a bad longitude skips the whole origin", "<LCSLon>east</LCSLon><LCSLat>40.5</LCSLat>", XY_LCS_Feet, Linear_Feet,
         7, 8, 502, 13, 22, "+proj=utm +zone=13 +ellps=WGS84"},
        {"a bad latitude keeps the longitude read", "<LCSLon>-105.25</LCSLon><LCSLat>north</LCSLat>", XY_LCS_Feet,
         Linear_Feet, -105.25, 8, 502, 13, 22, "+proj=utm +zone=13 +ellps=WGS84"},
        {"empty elements read as defaults", "<SPCZone/><UTMZone> </UTMZone><PJParams></PJParams>", XY_LCS_Feet, Linear_Feet,
         0, 0, 502, 13, 22, "+proj=utm +zone=13 +ellps=WGS84"},
    };
    for (const Case& c : cases) {
        const std::string file = Write("t.xml", kHead + c.body + "</AdoImportTemplate>\n");
        // A fresh copy for each case, since GetUnitz changes its argument and one case must not
        // start from the results of another.
        TUnitz u = caller;
        Load_Ado_Import_Template(file)->GetUnitz(u);
        EXPECT_EQ(u.XY_Units, c.xy) << c.what;
        EXPECT_EQ(u.Z_Units, c.z) << c.what;
        EXPECT_DOUBLE_EQ(u.LCS_Lon, c.lon) << c.what;
        EXPECT_DOUBLE_EQ(u.LCS_Lat, c.lat) << c.what;
        EXPECT_EQ(u.SPC_Zone, c.spc) << c.what;
        EXPECT_EQ(u.UTM_Zone, c.utm) << c.what;
        EXPECT_EQ(u.DatumIdx, c.datum) << c.what;
        EXPECT_EQ(u.PJ_Params, c.pj) << c.what;
    }
    // Outside GetUnitz a number that is not one raises.
    const std::string bad = Write("bad.xml", std::string(kHead) + "<UTMZone>z13</UTMZone></AdoImportTemplate>");
    EXPECT_THROW(Load_Ado_Import_Template(bad)->UTMZone(), EVariantTypeCastError);
}

TEST_F(ImportTest, SetUnitzWritesInOrderAndLeavesAZeroOriginOut)
{
    TUnitz u;
    u.XY_Units = XY_UTM_Meters;
    u.Z_Units = Linear_Meters;
    // Zone 12 is not the default 13, so reading 12 back later proves that the element was saved
    // and loaded.
    u.UTM_Zone = 12;
    IXMLAdoImportTemplateType t = New_Ado_Import_Template();
    t->SetUnitz(u);
    std::vector<std::string> names;
    for (pugi::xml_node n : t->Document().child("AdoImportTemplate").children()) names.push_back(n.name());
    // The comparison covers the whole child list, so an extra LCSLon or LCSLat would fail it as
    // surely as a wrong order.
    EXPECT_EQ(names, (std::vector<std::string>{"XYUnits", "ZUnits", "SPCZone", "UTMZone", "UTMDatum", "PJParams"}));
    // A second write changes the elements in place; an origin off zero is written.
    u.LCS_Lon = -105.125;
    t->SetUnitz(u);
    std::string message;
    ASSERT_TRUE(t->Save(tmp.file("u.xml"), message)) << message;
    TUnitz back;
    // Read into a new object, so the values compared below cannot be left over from u.
    Load_Ado_Import_Template(tmp.file("u.xml"))->GetUnitz(back);
    EXPECT_EQ(back.XY_Units, XY_UTM_Meters);
    EXPECT_EQ(back.UTM_Zone, 12);
    EXPECT_DOUBLE_EQ(back.LCS_Lon, -105.125);
    // The latitude was never set, yet its element is written after the longitude: one nonzero
    // coordinate brings out the pair.
    EXPECT_EQ(t->Document().child("AdoImportTemplate").child("LCSLon").next_sibling().name(), std::string("LCSLat"));
}

TEST_F(ImportTest, TableItemsAndLists)
{
    IXMLAdoImportTemplateType t = New_Ado_Import_Template();
    TXMLTableType a = t->Table().Add();
    EXPECT_TRUE(a.replace()) << "absent replace reads true";
    EXPECT_EQ(a.mode(), "");
    // False is the telling value to store, because true could not be distinguished from an absent
    // setting.
    a.Setreplace(false);
    a.SetTableName("Assays");
    a.Column().Add("Cu");
    a.Column().Add("Zn");
    // Inserting at 0 puts Au ahead of the two columns already added, giving Au, Cu, Zn.
    a.Column().Insert(0, "Au");
    // Inserting at 0 moves the Assays table to index 1, where it is looked up below.
    TXMLTableType b = t->Table().Insert(0);
    b.SetTableName("First");
    ASSERT_EQ(t->Table().Count(), 2);
    EXPECT_EQ(t->Table().Items(0).TableName(), "First");
    // A second handle to the same table sees what was set through the first, so the settings live
    // in the document and not in the handle.
    TXMLTableType again = t->Table().Items(1);
    EXPECT_FALSE(again.replace());
    EXPECT_EQ(again.Column().Count(), 3);
    EXPECT_EQ(again.Column().Items(0), "Au");
    // Removal goes by name and closes the gap: Au, Zn remain, and index 1 is now Zn.
    again.Column().Remove("Cu");
    EXPECT_EQ(again.Column().Items(1), "Zn");
    t->Table().Delete(0);
    EXPECT_EQ(t->Table().Items(0).TableName(), "Assays");
    // One table is left after the deletion, so index 1 is past the end and must raise instead of
    // creating an item.
    EXPECT_THROW(t->Table().Items(1), EListError);
    t->Table().Clear();
    EXPECT_EQ(t->Table().Count(), 0);
}

TEST_F(ImportTest, FilesThatAreNoTemplateRaiseNamingTheFile)
{
    struct Case {
        const char* what;
        const char* name;
        std::string text;  // nullptr-like empty: the file is not written
        std::vector<std::string> parts;
    };
    const Case cases[] = {
        {"not XML", "plain.xml", "Name\tX\nB1\t1\n", {"XML parse error", "byte offset"}},
        {"cut off", "cut.xml", std::string(kHead) + "<Table><TableName>A</TableName>", {"XML parse error", "byte offset"}},
        {"another root", "other.xml", "<?xml version=\"1.0\"?>\n<Scene/>\n", {"not an import template"}},
        {"missing", "missing.xml", "", {"does not exist"}},
    };
    for (const Case& c : cases) {
        // An empty text stands for a file that must not exist: its path is built but nothing is
        // written there.
        const std::string file = c.text.empty() ? tmp.file(c.name) : Write(c.name, c.text);
        try {
            Load_Ado_Import_Template(file);
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << c.what << ": no error";
        } catch (const EImportException& e) {
            const std::string message = e.what();
            // The message has to contain the full path as it was passed in, besides the words that
            // tell the kinds of failure apart.
            EXPECT_NE(message.find(file), std::string::npos) << c.what << ": " << message;
            for (const std::string& p : c.parts) EXPECT_NE(message.find(p), std::string::npos) << c.what << ": " << message;
        }
    }
}
