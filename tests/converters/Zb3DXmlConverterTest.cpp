// The legacy XML scene converter: the legacy root's attributes and contents under a new root,
// the default coordinate block only where none is, declarations refused.

#include "converters/Zap_Zb3DXml_To_Vn3D.h"
#include "tests/converters/Converter_Test_Support.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <sstream>

namespace {

// Converts small XML scenes and loads both the source and the result with pugixml, so that the
// comparison is between document trees and differences in layout do not matter. Convert writes the
// source, runs the converter and collects the labelled messages. The first test checks that
// attributes and children arrive unchanged and in order under the new root, with the default
// coordinates added if there were none. The second checks the message for each refused document
// and that no output is left.
struct TConverted {
    bool Ok = false;
    std::vector<std::string> Messages;
};

TConverted Convert(const TempFolder& tmp, const std::string& xml)
{
    Write_Bytes(tmp.file("in.zb3dxml"), xml);
    TZap_Conversion_Result r;
    TConverted c;
    c.Ok = Convert_Zb3DXml_To_Vn3D(tmp.file("in.zb3dxml"), tmp.file("out.Vn3D"), &r);
    for (int i = 0; i < r.Message_Count(); ++i) c.Messages.push_back(TZap_Conversion_Result::Labelled(r.Get_Message(i)));
    return c;
}

// Raw format adds no indentation or line breaks, so two nodes with equal content give equal text
// however their files were laid out. Comments and CDATA sections print as themselves and are
// compared too.
std::string Text_Of(pugi::xml_node n)
{
    std::ostringstream s;
    n.print(s, "", pugi::format_raw);
    return s.str();
}

const std::string Warning =
    "Warning: Legacy file has no coordinate metadata; UTM meters, WGS 84, zone 13 defaults were added.";
// This has to match pugixml's raw output character for character, including the order of the
// attributes and the missing space before the closing slash.
const std::string Defaults = "<COORDINATES XY_Units=\"XY_UTM_Meters\" Z_Units=\"Linear_Meters\"><UTM Datum=\"22\" Zone=\"13\"/></COORDINATES>";

}  // namespace

TEST(Zb3DXmlConverter, CopiesTheSceneUnderANewRootAndAddsCoordinatesWhereNoneAre)
{
    struct Case {
        std::string legacy;
        bool adds_coordinates;
    };
    // The coordinates in the second case stand between two other elements and must stay there. The
    // last case has the element in small letters, which does not count as coordinates, so it is
    // copied like any other child and the defaults are added as well.
    const std::vector<Case> cases = {
        {"<?xml version=\"1.0\"?>\n<ZB3D Version=\"5\" Title=\"Site &amp; wells\">\n  <!-- kept -->\n"
         "  <GROUP Enabled=\"1\"><LINE Enabled=\"0\">1 2 3</LINE><TEXT><![CDATA[a<b]]></TEXT></GROUP>\n"
         "  <INFO>plain</INFO>\n</ZB3D>\n",
         true},
        {"<zb3d a=\"1\" b=\"2\"><GRID/><COORDINATES XY_Units=\"XY_LCS_Feet\" Z_Units=\"Linear_Feet\"><LCS Lat=\"40\"/>"
         "</COORDINATES><LEGEND/></zb3d>",
         false},
        {"<ZB3D/>", true},
        {"<Zb3d><coordinates/></Zb3d>", true},  // the element name is exact
    };
    for (const Case& c : cases) {
        TempFolder tmp;
        const TConverted r = Convert(tmp, c.legacy);
        ASSERT_TRUE(r.Ok) << c.legacy;
        std::vector<std::string> expected = {"Info: Loaded legacy Zembra3D XML: " + tmp.file("in.zb3dxml")};
        if (c.adds_coordinates) expected.push_back(Warning);
        expected.push_back("Info: Converted legacy Zembra3D XML to: " + tmp.file("out.Vn3D"));
        EXPECT_EQ(r.Messages, expected);

        pugi::xml_document in, out;
        // By default pugixml drops comments and the XML declaration. Without the full mode, a lost
        // comment would be missing on both sides and go unnoticed, and the declaration check below
        // could not pass.
        ASSERT_TRUE(in.load_string(c.legacy.c_str(), pugi::parse_full));
        ASSERT_TRUE(out.load_file(tmp.file("out.Vn3D").c_str(), pugi::parse_full));
        ASSERT_EQ(out.first_child().type(), pugi::node_declaration);
        const pugi::xml_node old_root = in.document_element(), root = out.document_element();
        // The new root is in capitals even where the source wrote it in small or mixed letters.
        EXPECT_STREQ(root.name(), "ZB3D");
        std::vector<std::string> old_attributes, attributes;
        for (pugi::xml_attribute a : old_root.attributes()) old_attributes.push_back(std::string(a.name()) + "=" + a.value());
        for (pugi::xml_attribute a : root.attributes()) attributes.push_back(std::string(a.name()) + "=" + a.value());
        EXPECT_EQ(attributes, old_attributes);
        std::vector<std::string> old_children, children;
        // Text directly under the root is left out of the comparison; text deeper down is part of
        // what Text_Of prints.
        for (pugi::xml_node n : old_root.children())
            if (n.type() != pugi::node_pcdata) old_children.push_back(Text_Of(n));
        for (pugi::xml_node n : root.children())
            if (n.type() != pugi::node_pcdata) children.push_back(Text_Of(n));
        // The defaults are expected after all copied children, so the order of the original ones
        // does not change.
        if (c.adds_coordinates) old_children.push_back(Defaults);
        EXPECT_EQ(children, old_children);

        std::string message;
        EXPECT_EQ(Run_Tool("xmllint", {"--noout", tmp.file("out.Vn3D")}, message), 0) << message;
    }
}

TEST(Zb3DXmlConverter, DeclarationsAndOtherDocumentsAreRefused)
{
    struct Case {
        std::string legacy, error;
        // Tells whether the document was read before it failed: a wrong root is noticed only after
        // loading, so the line about loading comes before the error.
        bool loaded;
    };
    const std::string refused = "Error: Unable to read legacy Zembra3D XML: document type/entity declarations are unsupported.";
    // A document type is refused even when it declares nothing, and an entity naming an outside
    // file gets the same message as an inline one. The offset counts from zero: in the mismatched
    // example, 11 is the first letter of the name in the closing tag.
    const std::vector<Case> cases = {
        {"<!DOCTYPE ZB3D><ZB3D/>", refused, false},
        {"<!DOCTYPE ZB3D [<!ENTITY e \"expanded\">]><ZB3D>&e;</ZB3D>", refused, false},
        {"<?xml version=\"1.0\"?><!DOCTYPE ZB3D [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><ZB3D>&x;</ZB3D>", refused, false},
        {"<ZB3D><a></ZB3D>", "Error: Unable to read legacy Zembra3D XML: Start-end tags mismatch (offset 11)", false},
        {"", "Error: Unable to read legacy Zembra3D XML: No document element found (offset 0)", false},
        {"<SCENE/>", "Error: Expected an ZB3D document root.", true},
    };
    for (const Case& c : cases) {
        TempFolder tmp;
        const TConverted r = Convert(tmp, c.legacy);
        EXPECT_FALSE(r.Ok) << c.legacy;
        std::vector<std::string> expected;
        if (c.loaded) expected.push_back("Info: Loaded legacy Zembra3D XML: " + tmp.file("in.zb3dxml"));
        expected.push_back(c.error);
        EXPECT_EQ(r.Messages, expected) << c.legacy;
        EXPECT_EQ(tmp.names(), std::vector<std::string>{"in.zb3dxml"});
    }
    // Without a declaration an unknown entity stays text: it is never expanded.
    TempFolder tmp;
    // Only the predefined entities and character references are decoded, so an unknown name is
    // ordinary text. It is compared after reloading, which shows that writing and reading it back
    // leaves it unchanged.
    ASSERT_TRUE(Convert(tmp, "<ZB3D>&e;</ZB3D>").Ok);
    pugi::xml_document out;
    ASSERT_TRUE(out.load_file(tmp.file("out.Vn3D").c_str()));
    EXPECT_STREQ(out.document_element().child_value(), "&e;");
}
