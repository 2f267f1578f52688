// The scene-to-picture command: the refusals before any render, the copy and the PDF of the
// temporary picture, the report capture, and an older picture left untouched by every failure.

#include "commands/Output_Services.h"
#include "commands/Scene_Export_Commands.h"
#include "settings/Settings.h"
#include "tests/commands/Output_Test_Env.h"

#include <QImage>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// Replaces the renderer and the report capture by lambdas that record their calls in the fixture's
// fields. The tests thus check the command's own steps without rendering a scene.
class Scene_Export : public Output_Env {
protected:
    void SetUp() override
    {
        Output_Env::SetUp();
        scene = tmp.file("scene.Vn3D");
        std::ofstream(scene) << "<ZB3D/>";
        png = tmp.file("out.png");
        pdf = tmp.file("out.pdf");
        // Text rather than a picture, so a later read tells at once whether the command touched
        // the file.
        std::ofstream(png) << "older";
        Write_Opt_String(nullptr, "ZB3DTOPNG", "INPUT_FILE", scene);
        Write_Opt_String(nullptr, "ZB3DTOPNG", "OUTPUT_PNG", png);
        Write_Opt_String(nullptr, "ZB3DTOPNG", "OUTPUT_PDF", pdf);
        Write_Opt_Bool(nullptr, "ZB3DTOPNG", "SAVE_PNG", true);
        Write_Opt_Bool(nullptr, "ZB3DTOPNG", "SAVE_PDF", false);
        Output_Services().Capture_Report_Image = [this](const std::string& f) { captured.push_back(f); };
        Output_Services().Suspend_Report_Image_Capture = [this](bool on) { suspends.push_back(on); };
    }
    // mode 0: writes a picture; 1: fails; 2: answers true without writing anything.
    void Install_Renderer(int mode)
    {
        Output_Services().Render_Scene_To_PNG = [this, mode](int, const std::string& file, bool, const std::string& out,
                                                             Zb3D_Object*) {
            // Counted before the mode is looked at, so a failing render is counted as well.
            ++renders;
            rendered_from = file;
            if (mode == 1) return false;
            if (mode == 2) return true;
            QImage img(40, 20, QImage::Format_RGB32);
            img.fill(Qt::blue);
            // Keeps the name the command chose for its temporary picture, so that a test can check
            // that it was deleted.
            temp = out;
            return img.save(QString::fromStdString(out), "PNG");
        };
    }
    std::string Png_Text() const
    {
        std::ifstream in(png, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::string scene, png, pdf, temp, rendered_from;
    int renders = 0;
    std::vector<std::string> captured;
    std::vector<bool> suspends;
};

TEST_F(Scene_Export, Refusals_Render_Nothing_And_Leave_The_Older_Picture)
{
    Install_Renderer(0);
    // Each case fits one refusal: nothing selected, a PDF without a name, the same name twice, and
    // a PNG in a folder that does not exist. Where `line` is only "Error: ", the wording is left
    // open.
    const struct {
        bool save_png, save_pdf;
        std::string pdf_name;
        const char* line;
    } cases[] = {
        {false, false, "", "Error: Select PNG and/or PDF output."},
        {true, true, "", "Error: "},
        {true, true, "SAME", "Error: PNG and PDF output filenames must be different."},
        {true, false, "", "Error: "},
    };
    int i = 0;
    for (const auto& c : cases) {
        // Without clearing, the error of an earlier case would satisfy the search for a plain
        // "Error: ".
        log.Lines.clear();
        Write_Opt_Bool(nullptr, "ZB3DTOPNG", "SAVE_PNG", c.save_png);
        Write_Opt_Bool(nullptr, "ZB3DTOPNG", "SAVE_PDF", c.save_pdf);
        // "SAME" is a marker, not a file name. It becomes OUT.PNG, which differs from the PNG's
        // out.png only in case, so the comparison must ignore case.
        Write_Opt_String(nullptr, "ZB3DTOPNG", "OUTPUT_PDF", c.pdf_name == "SAME" ? tmp.file("OUT.PNG") : "");
        // This setting is not put back, so the case has to remain the last one.
        if (i == 3) Write_Opt_String(nullptr, "ZB3DTOPNG", "OUTPUT_PNG", tmp.file("no/such/folder/x.png"));
        EXPECT_FALSE(Scene_Export_Commands::Scene_To_Pictures(1092)) << i;
        EXPECT_TRUE(Logged(c.line)) << i << ::testing::PrintToString(log.Lines);
        ++i;
    }
    EXPECT_EQ(renders, 0);
    EXPECT_EQ(Png_Text(), "older");
}

TEST_F(Scene_Export, A_Render_Is_Copied_Captured_And_Made_Into_A_Pdf)
{
    Install_Renderer(0);
    Write_Opt_Bool(nullptr, "ZB3DTOPNG", "SAVE_PDF", true);
    Write_Opt_Bool(nullptr, "ZB3DTOPNG", "DISPLAY_PNG", true);
    ASSERT_TRUE(Scene_Export_Commands::Scene_To_Pictures(1092)) << ::testing::PrintToString(log.Lines);
    EXPECT_EQ(rendered_from, scene);
    EXPECT_EQ(QImage(QString::fromStdString(png)).size(), QSize(40, 20));
    // The report receives the final file, once, and not the temporary picture.
    EXPECT_EQ(captured, std::vector<std::string>{png});
    // One suspension followed by one release; a missing release would leave the report capture off
    // for later commands.
    EXPECT_EQ(suspends, (std::vector<bool>{true, false}));
    EXPECT_EQ(opened, std::vector<std::string>{png});
    std::ifstream in(pdf, std::ios::binary);
    // Four bytes are read into five, so the last one stays zero and ends the string.
    char head[5] = {};
    in.read(head, 4);
    EXPECT_EQ(std::string(head), "%PDF");
    EXPECT_FALSE(std::ifstream(temp).good()) << "the temporary picture is deleted";
}

TEST_F(Scene_Export, A_Failed_Or_Empty_Render_Writes_Nothing)
{
    for (int mode : {1, 2}) {
        Install_Renderer(mode);
        EXPECT_FALSE(Scene_Export_Commands::Scene_To_Pictures(1092)) << mode;
        EXPECT_EQ(Png_Text(), "older") << mode;
        EXPECT_TRUE(captured.empty());
        // The capture is released after a failed render too, not only after a successful one.
        EXPECT_EQ(suspends.back(), false);
    }
    // With no renderer installed the command has to refuse with a message instead of calling an
    // empty function.
    Output_Services().Render_Scene_To_PNG = nullptr;
    EXPECT_FALSE(Scene_Export_Commands::Scene_To_Pictures(1092));
    EXPECT_TRUE(Logged("is not built yet"));
}

} // namespace
