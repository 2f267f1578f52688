// The units frame's texts: the output-units list and the HTML confirmation, checked against
// golden text and read by Python's html.parser with PROJ's texts intact.

#include "coords/UnitsChoice.h"
#include "platform/Exceptions.h"
#include "tests/coords/ConverterTestEnv.h"
#include "tests/coords/CoordsTestEnv.h"
#include "tests/common/Outside_Tools.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The text content of an HTML page as Python's html.parser reads it, blanks between pieces.
std::string Html_Text(const std::string& html)
{
    // The page goes in through standard input, so its quotes and markup need no escaping on a
    // command line. convert_charrefs turns entities back into characters, so the result shows what
    // a reader of the page would see.
    return Run_Program(VN_PYTHON3,
                       {"-c", "import sys, html.parser\n"
                              "class P(html.parser.HTMLParser):\n"
                              "    def __init__(self):\n"
                              "        super().__init__(convert_charrefs=True); self.out = []\n"
                              "    def handle_data(self, d): self.out.append(d)\n"
                              "p = P(); p.feed(sys.stdin.read()); p.close()\n"
                              "sys.stdout.write(' '.join(p.out))\n"},
                       html);
}

// Horizontal metres with vertical feet: because the two differ, the expected texts show which of
// them the output units follow.
TUnitz Utm_Metres()
{
    TUnitz u;
    u.XY_Units = XY_UTM_Meters;
    u.UTM_Zone = 13;
    u.DatumIdx = 22;
    u.Z_Units = Linear_Feet;
    return u;
}

// The definition may be a PROJ string or an authority code such as EPSG:2232; both are used below.
TUnitz Custom(const char* Definition)
{
    TUnitz u;
    u.XY_Units = XY_Custom;
    u.PJ_Params = Definition;
    u.Z_Units = Linear_Feet;
    return u;
}

// Head, Tail and Lead are plain pointers, so each expected page starts from std::string(Head); two
// pointers cannot be joined with +.
const char* const Head = "<br><font size=\"1\" color=\"blue\"> Please confirm your choice of Units:</font>\n<hr>\n";
const char* const Tail = "<hr>\n<p><font size=\"1\" color=\"blue\"><i> Do you wish to use these settings?</i></font></p>\n";
const char* const Lead = "&#160;&#160;&#160;&#160;&#160;- ";

} // namespace

TEST(UnitsChoice, OutputListFollowsTheSystemAndTheVerticalUnits)
{
    const TUnits_Output_Summary utm = Units_Output_Summary(Utm_Metres(), Linear_Feet);
    ASSERT_TRUE(utm.Valid);
    // The size is asserted, not just expected, because the lines below index the list and would
    // read past a shorter one.
    ASSERT_EQ(utm.Items.size(), 2u);
    EXPECT_EQ(utm.Items[0], "Horizontal: UTM Meters - Datum = WGS 84, Zone = 13 (Northern Hemisphere); Vertical: Meters");
    EXPECT_EQ(utm.Items[1], "Horizontal: UTM Feet - Datum = WGS 84, Zone = 13 (Northern Hemisphere); Vertical: Feet");
    EXPECT_TRUE(utm.Enabled);
    // The horizontal kind is moved to the vertical unit where a counterpart exists: UTM metres
    // with feet gives UTM feet. A custom system stays custom, since its definition holds the unit,
    // and decimal degrees have no linear counterpart, so the result is undefined.
    EXPECT_EQ(Output_XY_Units_In_Z(XY_UTM_Meters, Linear_Feet), XY_UTM_Feet);
    EXPECT_EQ(Output_XY_Units_In_Z(XY_Custom, Linear_Feet), XY_Custom);
    EXPECT_EQ(Output_XY_Units_In_Z(XY_DD, Linear_Feet), Units_Undefined);

    TUnitz dd;
    dd.XY_Units = XY_DD;
    const TUnits_Output_Summary deg = Units_Output_Summary(dd, Linear_Meters);
    // Degrees leave a single entry, and the list is disabled because there is nothing to choose.
    EXPECT_EQ(deg.Items.size(), 1u);
    EXPECT_FALSE(deg.Enabled);

    // An authority code in US survey feet turns the vertical units to feet.
    const TUnits_Output_Summary us = Units_Output_Summary(Custom("EPSG:2232"), Linear_Meters);
    ASSERT_TRUE(us.Valid) << us.Message;
    // The caller asked for metres, so this value can only come from the definition. Code that uses
    // the summary has to take Z_Units from it and not from its own argument.
    EXPECT_EQ(us.Z_Units, Linear_Feet);
    EXPECT_FALSE(us.Hide_Z);
    ASSERT_EQ(us.Items.size(), 1u);

    // Kilometres: the vertical units cannot follow; their name is shown in one item.
    const TUnits_Output_Summary km = Units_Output_Summary(Custom("+proj=utm +zone=13 +ellps=WGS84 +units=km"), Linear_Meters);
    ASSERT_TRUE(km.Valid) << km.Message;
    EXPECT_TRUE(km.Hide_Z);
    EXPECT_EQ(km.Vertical_Label, "Kilometer");
    ASSERT_EQ(km.Items.size(), 1u);
    EXPECT_NE(km.Items[0].find("; Vertical: Kilometer"), std::string::npos) << km.Items[0];

    // A geographic definition is reported through Valid and Message with an empty list, not by an
    // exception. Units_Choice_Html throws for the same definition, so its callers need a handler.
    const TUnits_Output_Summary geo = Units_Output_Summary(Custom("+proj=longlat +datum=WGS84"), Linear_Meters);
    EXPECT_FALSE(geo.Valid);
    EXPECT_EQ(geo.Message.rfind("Invalid projection projection is Lat/Long (Geographic)\r\n", 0), 0u) << geo.Message;
    EXPECT_TRUE(geo.Items.empty());
}

TEST(UnitsChoice, ConfirmationMatchesGoldenHtml)
{
    TUnits_Choice utm;
    utm.Unitz = Utm_Metres();
    // The output follows the vertical unit here, so the page names feet as the output although the
    // horizontal unit is metres.
    utm.Output_Vertical = true;
    // The whole page is compared, line breaks included, so any change in the markup or wording has
    // to be made here too.
    EXPECT_EQ(Units_Choice_Html(utm),
              std::string(Head) + "<p><br> The Coordinate System: <b> Universal Transverse Mercator (UTM).</b><br>\n" +
                  Lead + "<b>Ellipsoid = WGS 84</b><br><b>" + Lead + "Zone = 13 (Northern Hemisphere)</b>\n" +
                  "<br> The units: horizontal: <b>Meters</b>, vertical: <b>Feet</b>.<br>\n\n"
                  "<br> The Output Units (horizontal and vertical): <b>Feet</b>.</p><br>\n" +
                  Tail);

    // Decimal degrees supply no system name, so the page has only the full stop between the bold
    // tags and no indented detail lines.
    TUnits_Choice dd;
    dd.Unitz.XY_Units = XY_DD;
    dd.Unitz.Z_Units = Linear_Meters;
    dd.Allow_DecDeg = true;
    EXPECT_EQ(Units_Choice_Html(dd),
              std::string(Head) + "<p><br> The Coordinate System: <b>.</b><br>\n\n" +
                  "<br> The units: horizontal: <b>Decimal degrees</b>, vertical: <b>Meters</b>.<br>\n\n"
                  "<br> The Output Units (horizontal and vertical): <b>Decimal degrees</b>.</p><br>\n" +
                  Tail);

    // PROJ's texts hold '&': they are escaped, as is the host's warning.
    TUnits_Choice us;
    // The us-ft of the definition gives US-feet both as the horizontal unit and as the output,
    // while the vertical unit stays the plain feet set by Custom.
    us.Unitz = Custom("+proj=hammer +ellps=aust_SA +units=us-ft");
    us.ExtraWarning = "Check <all> wells & logs";
    const std::string html = Units_Choice_Html(us);
    EXPECT_EQ(html, std::string(Head) +
                        "<p><br> The Coordinate System: <b> Projection: Hammer &amp; Eckert-Greifendorff.</b><br>\n" +
                        Lead + "<b>Ellipsoid: Australian Natl &amp; S. Amer. 1969</b><br>" + Lead +
                        "<b>Units: U.S. Surveyor\u00b4s Foot</b>\n"
                        "<br> The units: horizontal: <b>US-feet</b>, vertical: <b>Feet</b>.<br>\n\n"
                        "<br> The Output Units (horizontal and vertical): <b>US-feet</b>.</p><br>\n"
                        "<p><br><font size=\"0\" color=\"red\"><b>\nCheck &lt;all&gt; wells &amp; logs\n"
                        "</font></b><br></p>\n" +
                        Tail);
    // Python is needed only from here on, so the golden comparisons above run without it.
    REQUIRE_PYTHON();
    const std::string text = Html_Text(html);
    // These texts contain the bare characters again: what the page holds as &amp; and &lt; must
    // come back as & and <, which shows that each was escaped exactly once.
    EXPECT_NE(text.find("Projection: Hammer & Eckert-Greifendorff."), std::string::npos) << text;
    EXPECT_NE(text.find("Ellipsoid: Australian Natl & S. Amer. 1969"), std::string::npos) << text;
    EXPECT_NE(text.find("Check <all> wells & logs"), std::string::npos) << text;
}

TEST(UnitsChoice, ConfirmationRefusesWhatCannotBeUsed)
{
    TUnits_Choice km;
    // Units_Output_Summary accepts this same kilometre definition and only hides the vertical
    // choice, whereas the confirmation refuses it.
    km.Unitz = Custom("+proj=utm +zone=13 +ellps=WGS84 +units=km");
    EXPECT_THROW(Units_Choice_Html(km), EProjError);

    TUnits_Choice geo;
    geo.Unitz = Custom("+proj=longlat +datum=WGS84");
    try {
        Units_Choice_Html(geo);
        ADD_FAILURE() << "a geographic definition was accepted";
    } catch (const std::exception& e) {
        // Only the first line is compared; the text after the line break is left open.
        EXPECT_EQ(std::string(e.what()).rfind("Invalid projection: the projection is Lat/Long (Geographic).\r\n", 0), 0u);
    }

    TUnits_Choice bad;
    bad.Unitz = Custom("+proj=nothing_like_this");
    // An unknown projection only has to throw something derived from std::exception; neither the
    // exact class nor the message is fixed here.
    EXPECT_THROW(Units_Choice_Html(bad), std::exception);
}
