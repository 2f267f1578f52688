// The output pages offscreen: the 2D and 3D output pages of several commands (stored keys in,
// script lines out), their enable rules and shared keys, the DXF options window's lines, the
// conversion pages' stored methods, and every command whose page table holds one of these
// frames opening it as a real frame.

#include "Frames/ui/Output_Frames.h"

#include "Frames/Command_Pages.h"
#include "Frames/Frame_Registry.h"
#include "platform/ui/Pack_Controls.h"
#include "platform/ui/Std_Controls.h"
#include "settings/Settings.h"
#include "settings/ui/File_Edit.h"
#include "tests/Frames/ui/Output_Frames_Env.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using OutputFrames = Output_Frames_Env;

TEST_F(OutputFrames, The2DPageSavesItsFlagsAndFilesAsTheExecutorReadsThem)
{
    const struct {
        int command;
        const char* parameter;
        const char* section;
        bool hypermap;
    } cases[] = {{842, "", "XYZ2GRID", false},
                 {93, "", "", true},
                 {205, "", "", false},
                 {842, "_PROFILE", "XYZ2GRID_PROFILE", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        // A section named in the table is taken as it stands, as in "XYZ2GRID_PROFILE" for command
        // 842 with the parameter "_PROFILE". Where it is empty the root is the command's own
        // section name plus its parameter, which is empty for 93 and 205.
        const std::string root = (c.section[0] ? std::string(c.section) : Command_Section_Name(c.command)) +
                                 (c.section[0] ? "" : c.parameter);
        const std::string ini = "[" + root +
                                "]\nOUTPUT_2D_SAVE=1\nOUTPUT_2D_DISPLAY=0\nOUTPUT_2D_EXPORT=1\nOUTPUT_2D_EXPORT_PDF=0\n"
                                "OUTPUT_2D_EXPORT_PNG=1\nOUTPUT_2D_EXPORT_DXF=0\nOUTPUT_2D_AUTOMATIC=0\n"
                                "OUTPUT_2D_FILE=Demo.Vn2D\nOUTPUT_2D_HYPERMAP=1\nOUTPUT_2D_PDF_CUSTOM_WIDTH=1\n"
                                "OUTPUT_2D_PDF_WIDTH_PIXELS=5120\nOUTPUT_2D_NEW_WINDOW=0\n";
        auto* f = Make<TOutput_2D_Frame>(F_Output_2D, c.command, ini, c.parameter);
        EXPECT_EQ(f->Root, root);
        // OUTPUT_2D_HYPERMAP=1 is stored in every case, yet only command 93 may show the sheet and
        // carry the flag: the command decides, not the key.
        EXPECT_EQ(f->HyperMap_Sheet->TabVisible(), c.hypermap);
        EXPECT_EQ(f->HyperMap_Flag, c.hypermap);
        // Follows from OUTPUT_2D_AUTOMATIC=0, and the PDF width below from
        // OUTPUT_2D_PDF_CUSTOM_WIDTH=1; both are the manual choice, which leaves the control open
        // for editing.
        EXPECT_TRUE(f->Output_File->isEnabled());
        EXPECT_TRUE(f->PDF_Width->isEnabled());
        EXPECT_EQ(f->Save_Sheet->ImageIndex(), Tab_Image_Ticked);
        EXPECT_EQ(f->Display_Sheet->ImageIndex(), Tab_Image_Unticked);
        // The user ticks Display and unticks PNG.
        const QPoint d = Tab_Image_Point(f->Display_Sheet);
        f->PC1_OnMouseDown(d.x(), d.y());
        // The Export page is brought to the front before the PNG tab's position is taken, since
        // that tab belongs to the second page control, PC2.
        f->PC1->SetActivePage(f->Export_Sheet);
        const QPoint p = Tab_Image_Point(f->PNG_Sheet);
        f->PC2_OnMouseDown(p.x(), p.y());
        f->Save();
        // SAVE stays at its stored 1, while the two clicks turn DISPLAY from 0 to 1 and EXPORT_PNG
        // from 1 to 0.
        EXPECT_EQ(Line(root, "OUTPUT_2D_SAVE"), root + " OUTPUT_2D_SAVE 1");
        EXPECT_EQ(Line(root, "OUTPUT_2D_DISPLAY"), root + " OUTPUT_2D_DISPLAY 1");
        EXPECT_EQ(Line(root, "OUTPUT_2D_EXPORT_PNG"), root + " OUTPUT_2D_EXPORT_PNG 0");
        EXPECT_EQ(Line(root, "OUTPUT_2D_PDF_WIDTH_PIXELS"), root + " OUTPUT_2D_PDF_WIDTH_PIXELS 5120");
        EXPECT_EQ(Line(root, "OUTPUT_2D_NEW_WINDOW"), root + " OUTPUT_2D_NEW_WINDOW 0");
        EXPECT_NE(Line(root, "OUTPUT_2D_FILE").find("Demo.Vn2D"), std::string::npos);
        // Save has to write the settings as well as record the script line, so the value is
        // checked in both places.
        EXPECT_EQ(Stored(root, "OUTPUT_2D_DISPLAY"), "1");
        // The hypermap lines must be recorded for a hypermap command and be absent for the others,
        // even though the key was present in their settings.
        EXPECT_EQ(!Line(root, "OUTPUT_2D_HYPERMAP").empty(), c.hypermap);
        EXPECT_EQ(!Line(root, "OUTPUT_2D_HYPERMAP_HTML_FILE").empty(), c.hypermap);
        EXPECT_EQ(!Line(root, "OUTPUT_2D_HYPERMAP_CREATE_ZIP").empty(), c.hypermap);
        // Replaying the lines into a fresh project stores the same values.
        const TScript_List recorded = lines;
        // The recorded lines were copied first, and the empty project drops the stored values, so
        // what is read below can only come from the replay or a default. The width 5120 differs
        // from the default of 4800 that a fresh project saves for command 842.
        Open_Project("");
        TScript_List replay;
        for (const std::string& l : recorded) EXPECT_TRUE(Apply_Script_Line(&replay, l)) << l;
        EXPECT_EQ(Stored(root, "OUTPUT_2D_SAVE"), "1");
        EXPECT_EQ(Stored(root, "OUTPUT_2D_PDF_WIDTH_PIXELS"), "5120");
        EXPECT_EQ(Stored(root, "OUTPUT_2D_EXPORT_PNG"), "0");
    }
}

TEST_F(OutputFrames, AutomaticNamingAndAutomaticWidthGreyTheirControlsAndKeepTheStoredValues)
{
    auto* f = Make<TOutput_2D_Frame>(F_Output_2D, 842,
                                     "[XYZ2GRID]\nOUTPUT_2D_AUTOMATIC=1\nOUTPUT_2D_FILE=Kept.Vn2D\n"
                                     "OUTPUT_2D_PDF_CUSTOM_WIDTH=0\nOUTPUT_2D_PDF_WIDTH_PIXELS=1024\n");
    EXPECT_FALSE(f->Output_File->isEnabled());
    EXPECT_FALSE(f->File_Group->isEnabled());
    EXPECT_FALSE(f->PDF_Width->isEnabled());
    // Puts another name into the greyed control to show that Save skips it: with automatic naming
    // on, the stored "Kept.Vn2D" must survive.
    f->Output_File->SetFilename("Other.Vn2D");
    f->Save();
    EXPECT_NE(Stored("XYZ2GRID", "OUTPUT_2D_FILE").find("Kept.Vn2D"), std::string::npos);
    // The width behaves the same way: automatic width leaves the stored 1024 alone and does not
    // replace it by a default.
    EXPECT_EQ(Stored("XYZ2GRID", "OUTPUT_2D_PDF_WIDTH_PIXELS"), "1024");
    // Manual enables them again.
    f->Manual->click();
    // click() acts like the user's click and emits the signals, so the enabling code behind the
    // radio buttons runs.
    f->PDF_Manual_Width->click();
    EXPECT_TRUE(f->Output_File->isEnabled());
    EXPECT_TRUE(f->PDF_Width->isEnabled());
}

TEST_F(OutputFrames, AFreshProjectSavesTheBuiltInDefaults)
{
    auto* f = Make<TOutput_2D_Frame>(F_Output_2D, 842, "");
    f->Save();
    // The default name is built on the section name. A substring is searched, so a folder in front
    // of the file name does no harm.
    EXPECT_NE(Stored("XYZ2GRID", "OUTPUT_2D_FILE").find("XYZ2GRID.Vn2D"), std::string::npos)
        << Stored("XYZ2GRID", "OUTPUT_2D_FILE");
    EXPECT_EQ(Stored("XYZ2GRID", "OUTPUT_2D_PDF_WIDTH_PIXELS"), "4800");
}

TEST_F(OutputFrames, The3DPageSharesDisplayAndExportsAndShowsItsGroupRowAndWarning)
{
    const struct {
        int command;
        bool group_row;
    } cases[] = {{450, true}, {842, false}, {1092, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        const std::string root = Command_Section_Name(c.command);
        // Starts with display and save off and export on, a state in which the warning must
        // already be visible.
        auto* f = Make<TOutput_3D_Frame>(F_Output_3D, c.command,
                                         "[GENERAL]\nDISPLAY_3D=0\n[" + root + "]\nOUTPUT_3D_SAVE=0\nOUTPUT_3D_EXPORT=1\n");
        // isVisibleTo asks whether the row would be seen if the frame were shown, so the answer
        // does not depend on the frame being on screen.
        EXPECT_EQ(f->Group_Row->isVisibleTo(f), c.group_row);
        EXPECT_TRUE(f->Warning->isVisibleTo(f));
        // A first use shows embedding on.
        EXPECT_TRUE(f->Embed_Images->isChecked());
        const QPoint d = Tab_Image_Point(f->Display_Sheet);
        // Display goes from 0 to 1 and the warning disappears; the same click repeated below sets
        // it back to 0.
        f->PC1_OnMouseDown(d.x(), d.y());
        EXPECT_FALSE(f->Warning->isVisibleTo(f));
        f->PC1_OnMouseDown(d.x(), d.y());
        const QPoint e = Tab_Image_Point(f->Export_Sheet);
        f->PC1_OnMouseDown(e.x(), e.y());
        // The export flag does not count for the warning.
        EXPECT_TRUE(f->Warning->isVisibleTo(f));
        const QPoint s = Tab_Image_Point(f->Save_Sheet);
        // Save goes from 0 to 1, which is enough to remove the warning although display and export
        // are both off by now.
        f->PC1_OnMouseDown(s.x(), s.y());
        EXPECT_FALSE(f->Warning->isVisibleTo(f));
        f->Save();
        // The display flag is kept in GENERAL and not in the command's own section, so all 3D
        // pages share it. Two clicks have brought it back to 0.
        EXPECT_EQ(Line("GENERAL", "DISPLAY_3D"), "GENERAL DISPLAY_3D 0");
        EXPECT_EQ(Line(root, "OUTPUT_3D_SAVE"), root + " OUTPUT_3D_SAVE 1");
        EXPECT_EQ(Line(root, "OUTPUT_3D_EXPORT"), root + " OUTPUT_3D_EXPORT 0");
        EXPECT_EQ(Line(root, "OUTPUT_3D_EMBED_IMAGES"), root + " OUTPUT_3D_EMBED_IMAGES 1");
        // The group line follows the visible row: commands 450 and 1092 record it, 842 must not.
        EXPECT_EQ(!Line(root, "OUTPUT_3D_GROUP").empty(), c.group_row);
        // The PNG and PDF exports have fixed sections of their own, shared by the commands, so
        // they are looked up there and not under root.
        EXPECT_FALSE(Line("ZB3D_PNG", "ACTIVE").empty());
        EXPECT_FALSE(Line("ZB3D_PDF", "PDF_NAME").empty());
        // The order the executor expects: the display flag first, the shared exports last.
        const auto at = [&](const std::string& l) { return std::find(lines.begin(), lines.end(), l) - lines.begin(); };
        // Compares positions in the recorded script, where a smaller index means an earlier line.
        EXPECT_LT(at(Line("GENERAL", "DISPLAY_3D")), at(Line(root, "OUTPUT_3D_SAVE")));
        EXPECT_LT(at(Line(root, "OUTPUT_3D_EXPORT")), at(Line("ZB3D_PDF", "ACTIVE")));
    }
}

// The counterpart of the first-use rule: embedding starts checked only when the key is missing,
// and a stored 0 must not be taken for a missing value.
TEST_F(OutputFrames, AStoredEmbedImagesChoiceIsKept)
{
    auto* f = Make<TOutput_3D_Frame>(F_Output_3D, 450, "[" + Command_Section_Name(450) + "]\nOUTPUT_3D_EMBED_IMAGES=0\n");
    EXPECT_FALSE(f->Embed_Images->isChecked());
}

TEST_F(OutputFrames, TheDXFOptionsWindowRecordsItsLinesOnOKAndNothingOnCancel)
{
    auto* f = Make<TOutput_2D_Frame>(F_Output_2D, 842, "[VNZ2DXF]\nLAYER_NAME=Old\nPEN_COLOR=2\n");
    // This callback takes the place of the user in the options window: it receives the window's
    // frame, may edit it, and returns true for OK or false for Cancel.
    f->DXF_Window_Answer = [](TBase_Frame* Frame) {
        auto* dxf = dynamic_cast<TVNZ_2_DXF_Frame*>(Frame);
        // The ASSERT macros return without a value and cannot be used in a lambda that returns
        // bool, so the check is followed by a plain test of the pointer.
        EXPECT_NE(dxf, nullptr);
        if (dxf) dxf->Layer_Name->setText("Cancelled");
        return false;
    };
    f->DXF_Options_Click();
    // The text "Cancelled" was typed into the frame, so finding "Old" here, with no line recorded,
    // shows that Cancel drops the edits.
    EXPECT_EQ(Stored("VNZ2DXF", "LAYER_NAME"), "Old");
    EXPECT_TRUE(Line("VNZ2DXF", "LAYER_NAME").empty());

    f->DXF_Window_Answer = [](TBase_Frame* Frame) {
        auto* dxf = static_cast<TVNZ_2_DXF_Frame*>(Frame);
        // The window shows what is stored.
        EXPECT_TRUE(dxf->Pen_Color[static_cast<std::size_t>(Read_Opt_Int("VNZ2DXF", "PEN_COLOR", 0))]->isChecked());
        dxf->Layer_Name->setText("Contours");
        // The button's index is the stored number: checking Pen_Color[5] must give "PEN_COLOR 5".
        dxf->Pen_Color[5]->setChecked(true);
        return true;
    };
    f->DXF_Options_Click();
    // Written at once, before the command's own options are saved, and recorded for the playlist.
    EXPECT_EQ(Stored("VNZ2DXF", "LAYER_NAME"), "Contours");
    EXPECT_EQ(Line("VNZ2DXF", "LAYER_NAME"), "VNZ2DXF LAYER_NAME Contours");
    EXPECT_EQ(Line("VNZ2DXF", "PEN_COLOR"), "VNZ2DXF PEN_COLOR 5");
    // A second OK replaces the lines rather than adding to them.
    f->DXF_Options_Click();
    // The trailing space in the prefix limits the count to the LAYER_NAME key itself. The callback
    // enters the same name on both runs, so two lines here would mean the second OK had appended.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.rfind("VNZ2DXF LAYER_NAME ", 0) == 0; }),
              1);
    // Saving the page itself must leave the line recorded by the options window in the script.
    f->Save();
    EXPECT_EQ(Line("VNZ2DXF", "LAYER_NAME"), "VNZ2DXF LAYER_NAME Contours");
}

TEST_F(OutputFrames, TheConversionPagesKeepTheirStoredMethodsAndFormats)
{
    // Each row gives the stored methods and the tab images they must produce. Size is lit for
    // scaling method 1 and Manual for pattern method 0. The last row stores 7 and 5, which match
    // neither tab, so both stay unlit, yet Save must write the same numbers back.
    const struct {
        const char* ini;
        int scaling;
        int pattern;
        int size_image;
        int manual_image;
    } png_cases[] = {{"", 0, 0, Tab_Image_Radio_Off, Tab_Image_Radio_On},
                     {"SCALING_METHOD=1\nPATTERN_SCALING_METHOD=1\n", 1, 1, Tab_Image_Radio_On, Tab_Image_Radio_Off},
                     {"SCALING_METHOD=2\nPATTERN_SCALING_METHOD=0\n", 2, 0, Tab_Image_Radio_Off, Tab_Image_Radio_On},
                     {"SCALING_METHOD=7\nPATTERN_SCALING_METHOD=5\n", 7, 5, Tab_Image_Radio_Off, Tab_Image_Radio_Off}};
    for (const auto& c : png_cases) {
        SCOPED_TRACE(c.ini);
        // The row's keys are appended under the same section header. PNG_COMPRESSION is set in
        // every row to show that a value nobody touched is saved unchanged.
        auto* f = Make<TPNG_Options_Frame>(F_PNG_Options, 1, std::string("[RASTER_EXPORT]\nPNG_COMPRESSION=2\n") + c.ini);
        EXPECT_EQ(f->Size_Sheet->ImageIndex(), c.size_image);
        EXPECT_EQ(f->Pattern_Manual_Sheet->ImageIndex(), c.manual_image);
        f->Save();
        EXPECT_EQ(Line("RASTER_EXPORT", "SCALING_METHOD"), "RASTER_EXPORT SCALING_METHOD " + std::to_string(c.scaling));
        EXPECT_EQ(Line("RASTER_EXPORT", "PATTERN_SCALING_METHOD"),
                  "RASTER_EXPORT PATTERN_SCALING_METHOD " + std::to_string(c.pattern));
        EXPECT_EQ(Line("RASTER_EXPORT", "PNG_COMPRESSION"), "RASTER_EXPORT PNG_COMPRESSION 2");
    }
    {
        auto* f = Make<TPNG_Options_Frame>(F_PNG_Options, 1, "[RASTER_EXPORT]\nSCALE_UNITS_METRIC=1\n");
        EXPECT_EQ(f->Scale_Prompt->text().toStdString(), "Scale (Units/cm):");
        // Switching the units must rewrite the prompts at once, here from centimetres to inches,
        // without a save in between.
        f->Imperial->click();
        EXPECT_EQ(f->Resolution_Prompt->text().toStdString(), "Resolution (Pixels/Inch):");
        const QPoint p = Tab_Image_Point(f->Scale_Sheet);
        // Clicking the image of the Scale tab selects it as the method, which is number 2.
        f->Dimensions_Page_Control_MouseDown(p.x(), p.y());
        EXPECT_EQ(f->Scaling_Method, 2);
    }
    // Formats 0 to 3 each light their own tab. Format 9 has no tab, so all four must show the
    // unlit image.
    for (const int format : {0, 1, 2, 3, 9}) {
        SCOPED_TRACE(format);
        auto* f = Make<TRaster_Export_Frame>(F_Raster_Export, 1,
                                             "[RASTER_EXPORT]\nOUTPUT_FORMAT=" + std::to_string(format) + "\n");
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(f->Format_Sheets[static_cast<std::size_t>(i)]->ImageIndex(),
                      i == format ? Tab_Image_Radio_On : Tab_Image_Radio_Off);
        const QPoint p = Tab_Image_Point(f->Format_Sheets[1]);
        // Whatever was stored, a click on tab 1 must end at format 1. With 1 already chosen the
        // click must leave it chosen, since these tabs act as radio buttons and do not toggle.
        f->Format_Page_Control_MouseDown(p.x(), p.y());
        f->Save();
        EXPECT_EQ(Line("RASTER_EXPORT", "OUTPUT_FORMAT"), "RASTER_EXPORT OUTPUT_FORMAT 1");
        // The quality was not in the settings, but Save must still record a line for it.
        EXPECT_FALSE(Line("RASTER_EXPORT", "JPG_QUALITY").empty());
    }
}

TEST_F(OutputFrames, ThePageOptionPagesSaveTheirFixedSections)
{
    {
        auto* f = Make<TWMF_Frame>(F_WMF, 1, "[WMF]\nSCALING=2\nPAGE_WIDTH=8.5\n");
        EXPECT_TRUE(f->Scaling[2]->isChecked());
        // The array index is the stored value: button 2 was lit by SCALING=2, and checking button
        // 1 must save "SCALING 1".
        f->Scaling[1]->setChecked(true);
        f->Save();
        EXPECT_EQ(Line("WMF", "SCALING"), "WMF SCALING 1");
        // The page width was not edited, so it has to come back as 8.5 with its decimal point and
        // no added digits.
        EXPECT_EQ(Line("WMF", "PAGE_WIDTH"), "WMF PAGE_WIDTH 8.5");
    }
    {
        auto* f = Make<TVector_PDF_Frame>(F_Vector_PDF, 1, "[VECTOR_PDF]\nPAGE_SIZE=3\nLEFT_MARGIN=0.75\n");
        EXPECT_EQ(f->Page_Size->ItemIndex(), 3);
        f->Orientation->SetItemIndex(2);
        f->Save();
        EXPECT_EQ(Line("VECTOR_PDF", "ORIENTATION"), "VECTOR_PDF ORIENTATION 2");
        EXPECT_EQ(Line("VECTOR_PDF", "LEFT_MARGIN"), "VECTOR_PDF LEFT_MARGIN 0.75");
    }
    {
        auto* f = Make<TVNZ_2_DXF_Frame>(F_VNZ_2_DXF, 560, "[VNZ2DXF]\nSEPARATE_LAYERS=2\nEXPORT_TEXT=1\n");
        EXPECT_TRUE(f->Layers[2]->isChecked());
        // EXPORT_TEXT=1 shows up in the box with index 6.
        EXPECT_TRUE(f->Export_Kind[6]->isChecked());
        f->Save();
        // None of these keys was in the settings given above; Save must record them all the same,
        // so that the script carries the full set of options.
        for (const char* key : {"EXPORT_ARCS", "ARC_LAYER", "TEXT_LAYER", "DXF_VERSION", "DEFAULT_ELEVATION"})
            EXPECT_FALSE(Line("VNZ2DXF", key).empty()) << key;
    }
}

TEST_F(OutputFrames, EveryCommandWhosePagesHoldTheseFramesOpensThemReal)
{
    const std::vector<int> mine = {F_Output_2D, F_Output_3D, F_PNG_Options, F_Raster_Export,
                                   F_WMF,       F_Vector_PDF, F_VNZ_2_DXF};
    std::vector<std::string> names;
    // The dump lists unbuilt frames by name, so the type numbers are turned into names once,
    // before the loop.
    for (int t : mine) names.push_back(Frame_Type_Name(t));
    int opened = 0;
    for (const TCommand_Pages_Row& row : Command_Pages_Table()) {
        // A row counts if one of its Page entries uses one of these frames, or if one of its
        // entries has the method Add_3D_Options, which names no frame in this list and would be
        // missed by the first test.
        const bool holds = std::any_of(row.Entries.begin(), row.Entries.end(), [&](const TPage_Entry& e) {
            return (e.Kind == TPage_Entry_Kind::Page &&
                    std::find(mine.begin(), mine.end(), e.Frame) != mine.end()) ||
                   e.Method == TPage_Method::Add_3D_Options;
        });
        // The second condition protects front() below, which is undefined on an empty list.
        if (!holds || row.Numbers.empty()) continue;
        const int command = row.Numbers.front();
        SCOPED_TRACE(command);
        Open_Command(command, "", true);
        // Each page is built before the dump, so a frame of this list without a real
        // implementation would be reported as unbuilt.
        mother->BuildAllPages();
        const std::vector<std::string> unbuilt = Dump().Unbuilt;
        // Only the names gathered above are checked; frames of other kinds may still be unbuilt
        // without failing this test.
        for (const std::string& n : names) EXPECT_EQ(std::count(unbuilt.begin(), unbuilt.end(), n), 0) << n;
        ++opened;
    }
    // Without this the test would pass with nothing checked if no row of the table matched.
    EXPECT_GT(opened, 0);
}

}  // namespace
