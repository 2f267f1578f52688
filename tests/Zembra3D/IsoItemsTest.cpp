// Iso-surface and morph items read from elements the scene writer makes, with models in their
// own files: the surface and its X level are drawn through the drawing interface, the level is
// clamped, the morph frames run from the first model exactly to the last and back, the report
// and captions; each element survives write -> read -> write unchanged and xmllint accepts it.
// Their option dialogs are tested on a viewer (ui/IsoDialogsTest.cpp).

#include "Zembra3D/Zb3D_Morph_Model.h"
#include "Zembra3D/Zb3D_Object.h"

#include "core/Conversions.h"
#include "modelling/Solid_Core.h"
#include "tests/Zembra3D/Cube_Model_File.h"
#include "tests/Zembra3D/Recording_Draw.h"
#include "tests/Zembra3D/Scene_Fragment.h"
#include "tests/Zembra3D/Scene_Writer_Env.h"

#include "Zembra3D/Scene_Edit_Commands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

class Iso_Items : public Scene_Writer_Env {
protected:
    // An n x n x n model of spacing 1 from the origin, saved as name in the test folder.
    std::string Save(const std::string& name, int n, const std::function<double(int, int, int)>& f)
    {
        const std::string path = tmp.dir() + name;
        Save_Cube_Model(path, n, f);
        return path;
    }
    // The element as a one-item group, with step and model names made full paths.
    static std::string Group(pugi::xml_node e, const std::string& folder)
    {
        for (pugi::xml_node m : e.children("MODEL_NAME")) m.text() = (folder + m.text().get()).c_str();
        for (pugi::xml_node s : e.children("MODEL_STEP"))
            s.attribute("MNAME") = (folder + s.attribute("MNAME").value()).c_str();
        std::ostringstream s;
        e.print(s, "", pugi::format_raw);
        return "<GROUP>" + s.str() + "</GROUP>";
    }
    // Written again after a second read: the same text, and xmllint takes it. The written names
    // have no folder: they are found from the current folder, as from the viewer's project.
    void Expect_Stable(const TFragment& first)
    {
        const std::string once = first.Written();
        const std::filesystem::path here = std::filesystem::current_path();
        std::filesystem::current_path(tmp.dir());
        TFragment again(once);
        std::filesystem::current_path(here);
        ASSERT_EQ(again.tree.Roots().size(), 1u);
        EXPECT_EQ(again.Written(), once);
        if (!Have_Xmllint()) return;
        const std::string file = tmp.dir() + "round.xml";
        std::ofstream(file) << once;
        EXPECT_TRUE(Xmllint_Ok(file));
    }
    static int Triangles(const TRecording_Draw& d)
    {
        std::size_t n = 0;
        for (const auto& p : d.Primitives)
            if (p.Mode == Gl_Mode::Triangles) n += p.Vertices.size() / 3;
        return static_cast<int>(n);
    }
    TSolid unused;
};

TEST_F(Iso_Items, IsoSurface_With_An_X_Level)
{
    const std::string model = Save("ball.VnMod", 11, [](int x, int y, int z) {
        return std::sqrt((x - 5.2) * (x - 5.2) + (y - 4.9) * (y - 4.9) + (z - 5.1) * (z - 5.1));
    });
    Zb3D_Object w("", true, 100);
    std::vector<TIso_Shell> shells(2);
    shells[0] = {true, "Ball", false, 0x0000FF, 1, 3};
    shells[1] = {true, "Outer", true, 0x00FF00, 0.5, 4};
    TScene_Element* e = w.IsoShells(w.DataNode, model, unused, 0, 8, shells, -1e27);
    e->Node.child("MODEL_NAME").text() = model.c_str();
    TFragment f(Group(e->Node, ""));
    ASSERT_EQ(f.tree.Roots().size(), 1u);
    auto* iso = dynamic_cast<T3DIsoSurface*>(f.Item(0));
    ASSERT_TRUE(iso);
    EXPECT_TRUE(iso->ModelLoaded);
    EXPECT_DOUBLE_EQ(iso->IsoLevel(), 3);
    EXPECT_EQ(iso->FIsoStyle, isContoured);
    TScene_Tree_Node* x_node = f.tree.Roots()[0]->FirstChild();
    ASSERT_TRUE(x_node);
    auto* x = dynamic_cast<T3DXIsoSurface*>(x_node->Item());
    ASSERT_TRUE(x);
    EXPECT_EQ(x->ModelParent, iso);
    EXPECT_FALSE(x->ModelLoaded);

    // The X level keeps its own opacity.
    EXPECT_DOUBLE_EQ(x->Transparency(), 0.5);
    TRecording_Draw d, see_through;
    iso->Draw(&d, false, dmOpaque);
    iso->Draw(&see_through, false, dmTransparent);
    // The parent's surface in the opaque pass, the half-opaque X level's in the other, each one batch.
    EXPECT_TRUE(x->ModelLoaded);
    EXPECT_EQ(x->XNodes, 11);
    EXPECT_GT(x->Surface.TriCount, 0);
    EXPECT_EQ(Triangles(d), iso->Surface.TriCount);
    EXPECT_EQ(Triangles(see_through), x->Surface.TriCount);
    // The batch is the mesh expanded: each triangle's corners, with its first corner's normal
    // and the colour of its value.
    {
        const TIso_Builder& m = iso->Surface;
        const TRecording_Draw::Primitive* batch = nullptr;
        for (const auto& p : d.Primitives)
            if (p.Mode == Gl_Mode::Triangles) batch = &p;
        ASSERT_TRUE(batch);
        ASSERT_EQ(batch->Vertices.size(), 3u * m.TriCount);
        for (std::size_t k = 0; k < batch->Vertices.size(); ++k) {
            const TVector3 &got = batch->Vertices[k], &want = m.Corner(k);
            ASSERT_TRUE(got.X == want.X && got.Y == want.Y && got.Z == want.Z) << "corner " << k;
            const TFVector3 n = m.Corner_Normal(k - k % 3);
            ASSERT_TRUE(batch->Normals[k].X == n.X && batch->Normals[k].Y == n.Y && batch->Normals[k].Z == n.Z)
                << "corner " << k;
            ASSERT_TRUE(batch->Colors[k].Equal(m.ValueColor(m.TriValue[k / 3]))) << "corner " << k;
        }
    }
    EXPECT_NE(std::find(d.Calls.begin(), d.Calls.end(), "SetObjName Ball - 3.00000"), d.Calls.end());
    // Fast drawing skips the surfaces.
    TRecording_Draw fast;
    iso->Draw(&fast, true, dmOpaque);
    EXPECT_EQ(Triangles(fast), 0);

    // The level is clamped to the scheme's range.
    struct Case {
        double asked, kept;
    };
    for (const Case c : {Case{-5, 0}, Case{50, 8}, Case{2.5, 2.5}}) {
        iso->SetIsoLevel(c.asked);
        EXPECT_DOUBLE_EQ(iso->IsoLevel(), c.kept) << c.asked;
    }
    iso->SetIsoLevel(3);
    // Nodes at or above the level: the box less the ball.
    const double ball = 4.0 / 3.0 * M_PI * 27;
    EXPECT_NEAR(1331 - iso->GetVolume(), ball, 0.1 * ball);

    // A new X level of an item at the top of its range.
    iso->SetIsoLevel(8);
    TScene_Tree_Node* added = iso->AddXIsoSurface();
    ASSERT_TRUE(added);
    auto* nx = static_cast<T3DXIsoSurface*>(added->Item());
    EXPECT_DOUBLE_EQ(nx->IsoLevel(), 6);
    EXPECT_EQ(added->Text(), "IsoSurface = 6");
    added->Remove();
    // The same through the viewer's edit command, which the family's registration fills.
    ASSERT_TRUE(Scene_Edit_Dialogs().Add_X_IsoSurface);
    added = Scene_Edit_Dialogs().Add_X_IsoSurface(*iso);
    ASSERT_TRUE(added);
    EXPECT_EQ(added->Text(), "IsoSurface = 6");
    added->Remove();
    iso->SetIsoLevel(3);
    Expect_Stable(f);

    // A cut-out at the south-east top corner: the walk stays in the model and opens the corner;
    // switched off, the whole model is walked again.
    ASSERT_TRUE(iso->BuildIsoTriangles());
    const int whole = iso->Surface.TriCount;
    TCutout cut;
    cut.Quadrant = 1, cut.Level = 1, cut.xmin = 5, cut.xmax = 10, cut.ymin = 0, cut.ymax = 5, cut.zmin = 5, cut.zmax = 10;
    ASSERT_TRUE(iso->AddCutout(cut));
    ASSERT_TRUE(iso->BuildIsoTriangles());
    EXPECT_NE(iso->Surface.TriCount, whole);
    for (const TVector3& p : iso->Surface.Vertices) {
        EXPECT_GE(std::min({p.X, p.Y, p.Z}), -1e-9);
        EXPECT_LE(std::max({p.X, p.Y, p.Z}), 10 + 1e-9);
    }
    TScene_Tree_Node* cut_node = nullptr;
    for (TScene_Tree_Node* c = f.tree.Roots()[0]->FirstChild(); c; c = c->NextSibling())
        if (c->Item() && c->Item()->Key == tdCutout) cut_node = c;
    ASSERT_TRUE(cut_node);
    cut_node->SetChecked(false);
    iso->BuildIsoTriangles();
    EXPECT_EQ(iso->Surface.TriCount, whole);
    cut_node->Remove();

    // The legacy text: the item's lines, then its X level's block, each at its tree level.
    const int level = f.tree.Roots()[0]->Level() + 3, x_level = x_node->Level();
    std::ostringstream text;
    iso->Write(text, level, true);
    std::vector<std::string> lines;
    std::istringstream in(text.str());
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    ASSERT_EQ(lines.size(), 2u * 14);
    const std::string tabs = T3DBase::Tabs(level);
    EXPECT_EQ(lines[0], tabs + "<ISOSURFACE> <ON> Ball");
    EXPECT_EQ(lines[1], tabs + "\t\"ball.VnMod\"");
    EXPECT_EQ(lines[9], tabs + "\t3");
    EXPECT_EQ(lines[13], T3DBase::Tabs(x_level) + "<ISOSURFACE> <ON> Outer");
    EXPECT_EQ(lines[14], T3DBase::Tabs(x_level) + "\t");
    EXPECT_EQ(lines.back(), tabs + "\t</ISOSURFACE>");
}

TEST_F(Iso_Items, A_Model_That_Does_Not_Load_Drops_The_Item)
{
    Zb3D_Object w("", true, 100);
    std::vector<TIso_Shell> shells(1);
    shells[0] = {true, "Lost", false, 0x0000FF, 1, 3};
    TScene_Element* e = w.IsoShells(w.DataNode, tmp.dir() + "missing.VnMod", unused, 0, 8, shells, -1e27);
    e->Node.child("MODEL_NAME").text() = (tmp.dir() + "missing.VnMod").c_str();
    TFragment f(Group(e->Node, ""));
    EXPECT_EQ(f.tree.Roots().size(), 0u);
}

TEST_F(Iso_Items, Morph_Frames_Run_Through_The_Step_Models)
{
    Save("a.VnMod", 3, [](int, int, int) { return 0; });
    Save("b.VnMod", 3, [](int, int, int) { return 10; });
    Save("c.VnMod", 3, [](int, int, int) { return 30; });
    Save("d.VnMod", 4, [](int, int, int) { return 5; });
    struct Case {
        bool voxels;
        std::vector<std::pair<std::string, int>> steps;
        std::vector<double> frames;
    };
    const Case cases[] = {
        {false, {{"a.VnMod", 4}, {"b.VnMod", 0}}, {0, 2, 4, 6, 8, 10}},
        {false, {{"a.VnMod", 2}, {"b.VnMod", 3}, {"c.VnMod", 0}}, {0, 10.0 / 3, 20.0 / 3, 10, 15, 20, 25, 30}},
        {true, {{"a.VnMod", 1}, {"b.VnMod", 1}}, {0, 5, 10, 10}},
        // Another node count: the frames hold the model they start from.
        {true, {{"a.VnMod", 1}, {"d.VnMod", 0}}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        Zb3D_Object w("", true, 100);
        TScene_Element* e =
            c.voxels ? w.save_morph_voxel_model(w.DataNode, "Vox",
                                                {.Draw_Type = dsSolid, .G_Max = 30, .C_Max = 255, .Voxel_Style = 1})
                     : w.save_morph_model(w.DataNode, "Morph",
                                          {.Draw_Type = dsSolid,
                                           .Skin_Color = 0x00FF00,
                                           .G_Max = 30,
                                           .C_Min = 0x112233,
                                           .C_Max = 0x445566,
                                           .Contour_Interval = 1,
                                           .Iso_Level = 3});
        for (const auto& [name, count] : c.steps) w.add_morph_model_step(e, name, count);
        w.morph_model_finish(e, 0, 0, 0, 3, 3, 3, 1, 1, 1);
        TFragment f(Group(e->Node, tmp.dir()));
        ASSERT_EQ(f.tree.Roots().size(), 1u);
        T3DSolidModel* model = dynamic_cast<T3DSolidModel*>(f.Item(0));
        ASSERT_TRUE(model);
        auto* morph = dynamic_cast<T3DMorphModel*>(model);
        auto* vox = dynamic_cast<TZb3DVoxelMorph*>(model);
        ASSERT_EQ(vox != nullptr, c.voxels);
        const auto forward = [&](bool cont) { return morph ? morph->DoFrameForward(cont) : vox->DoFrameForward(cont); };
        const auto back = [&] { return morph ? morph->DoFrameBackward(false) : vox->DoFrameBackward(false); };
        const auto rewind = [&] { return morph ? morph->Rewind() : vox->Rewind(); };
        EXPECT_FALSE(back());
        EXPECT_FALSE(rewind());
        std::vector<double> seen{model->Model[13]};
        while (forward(false)) seen.push_back(model->Model[13]);
        ASSERT_EQ(seen.size(), c.frames.size());
        for (std::size_t k = 0; k < seen.size(); ++k) EXPECT_NEAR(seen[k], c.frames[k], 1e-5) << k;
        EXPECT_EQ(model->Model.front(), c.frames.back());
        while (back()) {}
        EXPECT_EQ(model->Model.back(), 0);
        forward(false);
        EXPECT_TRUE(rewind());
        EXPECT_EQ(model->Model[13], 0);
        Expect_Stable(f);
    }
}

TEST_F(Iso_Items, Morph_Report_And_Captions)
{
    Save("a.VnMod", 3, [](int x, int, int) { return x; });
    Save("b.VnMod", 3, [](int, int, int) { return 10; });
    Zb3D_Object w("", true, 100);
    TScene_Element* e = w.save_morph_model(
        w.DataNode, "Morph", {.Draw_Type = dsSolid, .G_Max = 10, .C_Max = 255, .Contour_Interval = 1, .Iso_Level = 3});
    w.add_morph_model_step(e, "a.VnMod", 6);
    w.add_morph_model_step(e, "b.VnMod", 0);
    w.morph_model_finish(e, 0, 0, 0, 3, 3, 3, 1, 1, 1);
    pugi::xml_node labels = e->Node.append_child("LABELS");
    labels.append_attribute("POSITION") = "lpUpLeft";
    for (const char* c : {" one ", "two", "  "}) labels.append_child("CAPTION").text() = c;
    // A step without a model name is refused.
    e->Node.insert_child_before("MODEL_STEP", e->Node.child("MODEL")).append_attribute("STEPS") = "2";
    TFragment f(Group(e->Node, tmp.dir()));
    auto* morph = dynamic_cast<T3DMorphModel*>(f.Item(0));
    ASSERT_TRUE(morph);
    EXPECT_EQ(morph->FMorphStepCount(), 2);
    EXPECT_EQ(morph->TotalFrames(), 8);
    std::vector<std::string> text;
    morph->PrepareReport(text, 2);
    ASSERT_GE(text.size(), 8u);
    EXPECT_EQ(text[0], "Frame = 1");
    EXPECT_EQ(text[1], "Model = " + tmp.dir() + "a.VnMod");
    EXPECT_EQ(text[2], "  Model Step = 0");
    EXPECT_EQ(text[3], "  X Nodes    = 3");
    EXPECT_EQ(text[6], "  Max Value  = " + Float_To_Text(2, 2));
    EXPECT_EQ(text[7], "  Min Value  = " + Float_To_Text(0, 2));
    std::vector<std::string> captions{morph->Frame_Caption()};
    while (morph->DoFrameForward(false)) captions.push_back(morph->Frame_Caption());
    EXPECT_EQ(captions, (std::vector<std::string>{"one", "two", "", "", "", "", "", ""}));
    // One step is no animation.
    Zb3D_Object one("", true, 100);
    TScene_Element* o = one.save_morph_model(
        one.DataNode, "One", {.Draw_Type = dsSolid, .G_Max = 10, .C_Max = 255, .Contour_Interval = 1, .Iso_Level = 3});
    one.add_morph_model_step(o, "a.VnMod", 2);
    TFragment g(Group(o->Node, tmp.dir()));
    EXPECT_EQ(g.tree.Roots().size(), 0u);
}

}  // namespace
