// The voxel models the scene writer makes (MODEL3D, COLOR3D and LITH_MODEL) read back value for
// value by the scene items, whose element reads back and writes again to the same XML, which
// xmllint accepts.

#include "Zembra3D/Zb3D_Lith_Model.h"
#include "Zembra3D/Zb3D_Object.h"
#include "modelling/Solid_Core.h"
#include "tests/Zembra3D/Scene_Writer_Env.h"
#include "tests/database/DmfTestEnv.h"
#include "tests/common/Outside_Tools.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// The writer's element read by the item and written; that read again and written once more.
template <class T>
void Expect_Round_Trip(pugi::xml_node e, const std::string& file, const TSolid& model)
{
    // The kind comes from the element's own tag, so one template serves all three model elements.
    // An ASSERT that fails in here leaves this function, not the calling test.
    T s(Scene_Tag_To_Kind(e.name()), "", nullptr);
    ASSERT_TRUE(s.XMLRead(e));
    ASSERT_TRUE(s.ModelLoaded);
    // Fill gives this voxel 100 + 10 + 2 - 150 = -38, and (2, 1, 3) on the next line is the null
    // one.
    EXPECT_EQ(s.Value(1, 1, 2), model.Node(1, 1, 2));
    EXPECT_EQ(s.IsNull(2, 1, 3), TSolid::Is_Null(model.Node(2, 1, 3)));
    EXPECT_EQ(s.Metadata_Lines(), model.MetaData);
    pugi::xml_document a, b;
    s.XMLWrite(a);
    T t(Scene_Tag_To_Kind(e.name()), "", nullptr);
    ASSERT_TRUE(t.XMLRead(a.first_child()));
    // s was read from the scene writer's element and t from what s wrote, so equal arrays show
    // that the item's own writing keeps every value.
    EXPECT_EQ(t.Model, s.Model);
    EXPECT_EQ(t.Metadata, s.Metadata);
    t.XMLWrite(b);
    std::ostringstream sa, sb;
    a.save(sa), b.save(sb);
    // The two texts come from the item, not from the scene writer, whose layout may differ.
    EXPECT_EQ(sb.str(), sa.str());
    ASSERT_TRUE(b.save_file(file.c_str()));
    if (Have_Outside_Tool("xmllint", "libxml2-utils"))
        EXPECT_EQ(std::system(("xmllint --noout '" + file + "'").c_str()), 0);
}

// Values run from -150 up to 62, so negative numbers are covered; the null replaces 63, the
// highest. The metadata gives the read something to compare besides voxels.
void Fill(TSolid& model)
{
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
}

class Solid_Model_Written : public Scene_Writer_Env {};

TEST_F(Solid_Model_Written, WriterModelsReadBackAndWriteAgainUnchanged)
{
    TSolid model;
    Fill(model);
    // Both models go under the same DataNode, where each is found again by its tag.
    Zb3D_Object w("", true, 100);
    w.Solid(w.DataNode, "/data/rock.VnMod", model, "Rock", 0, 0, -1e27, {.Voxel_Style = 1});
    w.color_solid(w.DataNode, model, "/data/rock.VnMod", "Colours", 2, 0);
    SCOPED_TRACE("MODEL3D");
    Expect_Round_Trip<T3DSolidModel>(w.DataNode->Node.child("MODEL3D"), tmp.dir() + "MODEL3D.xml", model);
    SCOPED_TRACE("COLOR3D");
    Expect_Round_Trip<T3DColorModel>(w.DataNode->Node.child("COLOR3D"), tmp.dir() + "COLOR3D.xml", model);
}

class Lith_Model_Written : public DmfFixture {
protected:
    // dmf is a borrowed pointer to the database that the fixture holds. It is cleared first, so it
    // does not point to a closed database once the base class has cleaned up.
    void TearDown() override
    {
        dmf = nullptr;
        DmfFixture::TearDown();
    }
};

TEST_F(Lith_Model_Written, TheLithologyElementReadsBackAndWritesAgainUnchanged)
{
    Open();
    dmf = dm.get();
    // Clay has no density, so the lithology element is written with one defined and one undefined
    // density.
    Sql("DELETE FROM LithType; INSERT INTO LithType (Name, GValue, Density, ShowInLegend) VALUES "
        "('Sand', -150, 2.05, 1), ('Clay', -40, NULL, 1)");
    TSolid model;
    Fill(model);
    Zb3D_Object w("", true, 100);
    w.Lithology(w.DataNode, "/data/lith.VnMod", model, "Lith", -150, 150, {.Voxel_Style = 1});
    pugi::xml_node e = w.DataNode->Node.child("LITH_MODEL");
    ASSERT_TRUE(e);
    Expect_Round_Trip<T3DLithModel>(e, tmp.dir() + "LITH_MODEL.xml", model);
}

} // namespace
