// The voxel model item: the embedded MODEL read back and written again unchanged, the header
// and block rejections, the exposed faces drawn through the recording back-end, and the volume.

#include "Zembra3D/Zb3D_Solid_Model.h"

#include "platform/Exceptions.h"
#include "tests/Zembra3D/Recording_Draw.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// A MODEL3D element of nx x ny x nz voxels of spacing 10 holding 1 + x + y + z; the voxels
// listed in nulls are null.
std::string Model_Xml(int nx, int ny, int nz, std::vector<int> nulls = {})
{
    T3DSolidModel s(td3DModel, "", nullptr);
    s.XNodes = nx, s.YNodes = ny, s.ZNodes = nz;
    s.XSpacing = s.YSpacing = s.ZSpacing = 10;
    s.Model.resize(static_cast<std::size_t>(nx) * ny * nz);
    for (int x = 0; x < nx; ++x)
        for (int y = 0; y < ny; ++y)
            for (int z = 0; z < nz; ++z) s.Model[s.Index(x, y, z)] = 1 + x + y + z;
    for (int k : nulls) s.Model[k] = -1e27;
    pugi::xml_document d;
    pugi::xml_node e = d.append_child("MODEL3D");
    e.append_attribute("Enabled") = "true";
    e.append_child("MODEL_TYPE").text() = "mtVoxels";
    pugi::xml_node m = e.append_child("MODEL");
    m.append_attribute("Embedded") = "y";
    const char* names[] = {"X", "X_NODES", "X_SPACING", "Y", "Y_NODES", "Y_SPACING", "Z", "Z_NODES", "Z_SPACING"};
    const double values[] = {0, double(nx), 10, 0, double(ny), 10, 0, double(nz), 10};
    for (int k = 0; k < 9; ++k) m.append_child(names[k]).text() = values[k];
    s.WriteModelData(m);
    std::ostringstream o;
    d.save(o, "  ");
    return o.str();
}

std::unique_ptr<T3DSolidModel> Read(const std::string& xml)
{
    pugi::xml_document d;
    EXPECT_TRUE(d.load_string(xml.c_str()));
    auto s = std::make_unique<T3DSolidModel>(td3DModel, "", nullptr);
    EXPECT_TRUE(s->XMLRead(d.first_child()));
    return s;
}

std::string Replace(std::string s, const std::string& from, const std::string& to)
{
    const std::size_t p = s.find(from);
    EXPECT_NE(p, std::string::npos) << from;
    return p == std::string::npos ? s : s.replace(p, from.size(), to);
}

} // namespace

TEST(Solid_Model, Embedded_Model_Round_Trip)
{
    const std::string xml = Model_Xml(2, 3, 4, {5});
    auto s = Read(xml);
    ASSERT_TRUE(s->ModelLoaded);
    EXPECT_EQ(s->Value(1, 2, 3), 7);
    EXPECT_TRUE(s->HasNulls);
    EXPECT_EQ(s->GMin, 1);
    EXPECT_EQ(s->GMax, 7);
    pugi::xml_document out;
    s->XMLWrite(out);
    std::ostringstream o;
    out.save(o, "  ");
    EXPECT_EQ(o.str(), xml);
}

TEST(Solid_Model, Symmetric_Range_Is_Kept)
{
    std::string xml = Model_Xml(1, 1, 2);
    auto s = Read(xml);
    s->Model = {-5, 5};
    pugi::xml_document d;
    s->XMLWrite(d);
    std::ostringstream o;
    d.save(o);
    auto t = Read(o.str());
    EXPECT_EQ(t->GMin, -5);
    EXPECT_EQ(t->GMax, 5);
}

TEST(Solid_Model, Rejections)
{
    const std::string good = Model_Xml(2, 2, 2);
    struct Case {
        std::string xml, message;
    } cases[] = {
        {Replace(good, "<X>0</X>", ""), "The model header is incomplete:"},
        {Replace(good, "Block_Count=\"2\"", "Block_Count=\"0\""), "No Solid Model Data Found (old file format)"},
        {Replace(Replace(good, "<BLOCK2>", "<BLOCKX>"), "</BLOCK2>", "</BLOCKX>"), "Missing Data BLOCK2 of 2"},
        // A header that asks for more nodes than the text holds is refused before allocation.
        {Replace(good, "<Z_NODES>2</Z_NODES>", "<Z_NODES>2000000000</Z_NODES>"), "Data BLOCK1 is shorter"},
        {Replace(good, "<Y_NODES>2</Y_NODES>", "<Y_NODES>1</Y_NODES>"), "Data BLOCK1 holds 16 bytes"},
        {Replace(good, "<X_NODES>2</X_NODES>", "<X_NODES>3</X_NODES>"), "The model has 2 data blocks, its header needs 3"},
    };
    for (const Case& c : cases) {
        pugi::xml_document d;
        ASSERT_TRUE(d.load_string(c.xml.c_str()));
        T3DSolidModel s(td3DModel, "", nullptr);
        try {
            s.XMLRead(d.first_child());
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const Exception& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
        }
    }
}

TEST(Solid_Model, Exposed_Faces_And_Volume)
{
    auto one = Read(Model_Xml(1, 1, 1));
    TRecording_Draw r1;
    one->DrawVoxelBoxes(&r1);
    EXPECT_EQ(r1.Vertex_Count(), 6u * 4);

    auto two = Read(Model_Xml(2, 1, 1));
    EXPECT_EQ(two->ExposedFaces(0, 0, 0), 63 & ~8);
    TRecording_Draw r2;
    two->DrawVoxelBoxes(&r2);
    EXPECT_EQ(r2.Vertex_Count(), 10u * 4);

    auto eight = Read(Model_Xml(2, 2, 2, {0}));
    EXPECT_DOUBLE_EQ(eight->GetVolume(false, 0, 0), 7000);
    EXPECT_DOUBLE_EQ(eight->GetVolume(true, 3, 4), 4000);
}

#include "Zembra3D/Zb3D_Object.h"
#include "modelling/Solid_Core.h"
#include "tests/Zembra3D/Scene_Writer_Env.h"

#include <fstream>

// What the scene writer embeds reads back value for value and writes again to the same XML,
// which xmllint accepts.
class Solid_Model_Written : public Scene_Writer_Env {};

TEST_F(Solid_Model_Written, WriterModelsReadBackAndWriteAgainUnchanged)
{
    TSolid model;
    model.X_Min = 100, model.Y_Min = 200, model.Z_Min = 300;
    model.X_Spacing = 1, model.Y_Spacing = 2, model.Z_Spacing = 3;
    model.X_Nodes = 3, model.Y_Nodes = 2, model.Z_Nodes = 4;
    model.X_Max = 102, model.Y_Max = 202, model.Z_Max = 309;
    model.Initialize(0);
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 2; ++y)
            for (int z = 0; z < 4; ++z) model.Save_Node(x, y, z, static_cast<float>(100 * x + 10 * y + z - 150));
    model.Save_Node(2, 1, 3, Null_Voxel);
    model.MetaData = {"first", "second"};
    Zb3D_Object w("", true, 100);
    w.Solid(w.DataNode, "/data/rock.VnMod", model, "Rock", false, false, 1, 0, 0, false, 0, 0, false, -1e27);
    w.color_solid(w.DataNode, model, "/data/rock.VnMod", "Colours", 2, 0);
    for (const char* tag : {"MODEL3D", "COLOR3D"}) {
        SCOPED_TRACE(tag);
        pugi::xml_node e = w.DataNode->Node.child(tag);
        ASSERT_TRUE(e);
        T3DSolidModel s(Scene_Tag_To_Kind(tag), "", nullptr);
        ASSERT_TRUE(s.XMLRead(e));
        ASSERT_TRUE(s.ModelLoaded);
        EXPECT_EQ(s.Value(1, 1, 2), -38);
        EXPECT_TRUE(s.IsNull(2, 1, 3));
        EXPECT_EQ(s.Metadata, model.MetaData);
        pugi::xml_document a, b;
        a.append_copy(e);
        s.XMLWrite(b);
        std::ostringstream sa, sb;
        a.save(sa), b.save(sb);
        EXPECT_EQ(sb.str(), sa.str());
        const std::string file = tmp.dir() + tag + ".xml";
        ASSERT_TRUE(b.save_file(file.c_str()));
        if (Have_Xmllint()) EXPECT_TRUE(Xmllint_Ok(file));
    }
}
