// The second playlist's lithology scene exported from the 3D viewer as OBJ, DXF and Collada,
// each file checked by outside readers: the OBJ archive by unzip and assimp, the DXF by ezdxf
// (its audit included) and GDAL, the Collada model by python3-collada's schema validation.

#include "Zembra3D/ui/Render_To_PNG.h"
#include "commands/Output_Services.h"
#include "commands/Playlist_Command_Line.h"
#include "tests/common/Outside_Tools.h"
#include "tests/shell/Example_Program_Env.h"
#include "tests/shell/gl/Viewer_Geometry_Exports.h"

#include <gtest/gtest.h>

#include <QJsonArray>

#include <filesystem>

class Example_Geometry_Exports : public Example_Program_Env {
protected:
    void SetUp() override
    {
        Example_Program_Env::SetUp();
        Open_Program({"M2-solid.VnPlaylist"});
        Register_Render_Scene_To_PNG();
    }
    void TearDown() override
    {
        Release_Persistent_Viewer();
        Example_Program_Env::TearDown();
    }
};

TEST_F(Example_Geometry_Exports, TheLithologySceneReachesObjDxfAndCollada)
{
    REQUIRE_TOOL("unzip");
    REQUIRE_TOOL("assimp", "assimp-utils");
    REQUIRE_TOOL("ogrinfo", "gdal-bin");
    REQUIRE_PYTHON_MODULES({"ezdxf"}, "python3-ezdxf");
    REQUIRE_PYTHON_MODULES({"collada", "lxml"}, "python3-collada");
    ASSERT_EQ(Run_Command_Line_Playlist(folder + "M2-solid.VnPlaylist"), 0) << Logged();
    const std::string zip = folder + "Demo-Lith.Obj.Zip", dxf = folder + "Demo-Lith.dxf",
                      dae = folder + "Demo-Lith.dae";
    ASSERT_TRUE(Export_Scene_Geometry(folder + "Demo-Lith.Vn3D", zip, dxf, dae));

    // The archive is sound and assimp loads the OBJ out of it with its materials.
    ASSERT_TRUE(std::filesystem::exists(zip)) << Logged();
    EXPECT_EQ(RunProgram("unzip", {"-t", zip}).exitCode, 0);
    const std::string unpacked = tmp.file("obj/");
    std::filesystem::create_directories(unpacked);
    ASSERT_EQ(RunProgram("unzip", {"-o", "-d", unpacked, zip}).exitCode, 0);
    const TProgramResult assimp = RunProgram("assimp", {"info", unpacked + "Demo-Lith.Obj"});
    EXPECT_EQ(assimp.exitCode, 0) << assimp.err;
    EXPECT_NE(assimp.out.find("Faces:"), std::string::npos) << assimp.out;
    EXPECT_EQ(assimp.out.find("Faces:              0\n"), std::string::npos) << assimp.out;

    // ezdxf reads the drawing, its audit finds no error, every face has a handle and a layer of
    // its own item; GDAL opens it.
    ASSERT_TRUE(std::filesystem::exists(dxf)) << Logged();
    const QJsonObject d = Python_Json("import ezdxf, json, sys\n"
                                      "doc = ezdxf.readfile(sys.argv[1])\n"
                                      "a = doc.audit()\n"
                                      "faces = doc.modelspace().query('3DFACE')\n"
                                      "print(json.dumps({'errors': [e.message for e in a.errors], 'faces': len(faces),\n"
                                      "  'unhandled': sum(1 for f in faces if not f.dxf.hasattr('handle')),\n"
                                      "  'layer0': sum(1 for f in faces if f.dxf.layer == '0')}))\n",
                                      {dxf});
    EXPECT_TRUE(d["errors"].toArray().isEmpty()) << QJsonDocument(d).toJson().toStdString();
    EXPECT_GT(d["faces"].toInt(), 0);
    EXPECT_EQ(d["unhandled"].toInt(), 0);
    EXPECT_EQ(d["layer0"].toInt(), 0);
    const TProgramResult ogr = RunProgram("ogrinfo", {"-ro", "-so", "-al", dxf});
    EXPECT_EQ(ogr.exitCode, 0) << ogr.err;

    // The Collada model of the first item validates against the schema.
    ASSERT_TRUE(std::filesystem::exists(dae)) << Logged();
    const QJsonObject c = Python_Json("import collada, collada.schema, json, sys\n"
                                      "from lxml import etree\n"
                                      "collada.Collada(sys.argv[1])\n"
                                      "v = collada.schema.ColladaValidator()\n"
                                      "ok = v.validate(etree.parse(sys.argv[1]))\n"
                                      "print(json.dumps({'valid': bool(ok), 'log': str(v.COLLADA_SCHEMA_1_4_1_INSTANCE.error_log)}))\n",
                                      {dae});
    EXPECT_TRUE(c["valid"].toBool()) << c["log"].toString().toStdString();
}
