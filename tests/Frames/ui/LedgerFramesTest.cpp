// The ledger and file-format pages offscreen: the shared LEDGER naming and display keys beside
// each command's own file name, the enable rules, the text page's destination and import
// format rules, the import datasheet's first free name, the KMZ name and view, the OBJ axis and
// zip rules and the shapefile page's type keys.

#include "Frames/ui/Ledger_Frames.h"

#include "Frames/Frame_Registry.h"
#include "coords/ui/CoordEntryFrames.h"
#include "platform/ui/Pack_Controls.h"
#include "platform/ui/Std_Controls.h"
#include "settings/Settings.h"
#include "settings/ui/File_Edit.h"
#include "tests/Frames/ui/Output_Frames_Env.h"

#include <QGroupBox>

#include <gtest/gtest.h>

#include <fstream>

namespace {

using LedgerFrames = Output_Frames_Env;

// Automatic naming is one key per file type in the LEDGER section, while the manual name lies in
// the section of the command. The frame is made for 842, and the name of 450 serves to show that
// other commands are left alone.
TEST_F(LedgerFrames, TheNamingChoiceIsSharedAndEachCommandKeepsItsOwnFileName)
{
    const struct {
        TFrame_Type type;
        const char* prefix;  // OUTPUT_<prefix>_AUTOMATIC / _FILE
        const char* ending;  // the Automatic hint's example
    } cases[] = {{F_Output_CSV, "CSV", "_n.csv\""},
                 {F_Output_RTF, "RTF", "_3.rtf\""},
                 {F_Output_Txt, "TXT", "_n.txt\""},
                 {F_Output_VnDat, "VNDAT", "_n.VnDat\""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefix);
        // For the prefix CSV this gives OUTPUT_CSV_AUTOMATIC and, below, OUTPUT_CSV_FILE.
        const std::string automatic = std::string("OUTPUT_") + c.prefix + "_AUTOMATIC";
        const std::string file = std::string("OUTPUT_") + c.prefix + "_FILE";
        const std::string a = Command_Section_Name(842);
        const std::string b = Command_Section_Name(450);
        const std::string ini = "[LEDGER]\n" + automatic + "=0\nOUTPUT_TXT_SAVE=1\nOUTPUT_VNDAT_SAVE=1\n[" + a + "]\n" +
                                file + "=a_report\n[" + b + "]\n" + file + "=b_report\n";
        // Each class through the registry, as the options window makes it.
        Open_Project(ini);
        lines.clear();
        frames_host = std::make_unique<QWidget>();
        // The registry returns a general frame pointer. The cast to the base that the four pages
        // share has to succeed before its File and Automatic members can be used, so a null ends
        // the test here.
        auto* f = dynamic_cast<TLedger_File_Frame*>(Frame_Class_Of(c.type)->Make(frames_host.get()));
        ASSERT_NE(f, nullptr);
        f->Initialize(frames_host.get(), c.type, 842, nullptr, "", &lines);
        EXPECT_EQ(f->Section, a);
        EXPECT_TRUE(f->File->isEnabled());
        // The hint's example starts with the section name of the command, so for CSV it reads that
        // name followed by _n.csv and the closing quote.
        EXPECT_NE(f->Automatic->toolTip().toStdString().find("Example: \"" + a + c.ending), std::string::npos)
            << f->Automatic->toolTip().toStdString();
        // A new name is entered first and automatic naming switched on after it. The new name must
        // then not be written, as its control is disabled when Save runs.
        f->File->SetFilename(project_folder + "a_new");
        f->Automatic->click();
        EXPECT_FALSE(f->File->isEnabled());
        f->Save();
        EXPECT_EQ(Line("LEDGER", automatic), "LEDGER " + automatic + " 1");
        // Disabled while automatic: the old manual name stays; the other command's name is untouched.
        EXPECT_EQ(Line(a, file), "");
        EXPECT_NE(Stored(a, file).find("a_report"), std::string::npos);
        EXPECT_NE(Stored(b, file).find("b_report"), std::string::npos);
    }
}

TEST_F(LedgerFrames, TheTextPageMovesOffDefaultProgramWithoutSavingAndKeepsImportFormatFor205)
{
    // Destination 2 needs a saved file: without saving it falls back to 1, with saving it stays.
    // With neither saving nor display the page warns, and the destination is not compared. Command
    // 205 writes BEAUTIFY_TXT as 0 although 1 is stored.
    const struct {
        int command;
        const char* ini;
        const char* destination;
        const char* beautify;
        bool warning;
    } cases[] = {{842, "OUTPUT_TXT_SAVE=0\nOUTPUT_TXT_DISPLAY=1\nOUTPUT_TXT_DESTINATION=2\nBEAUTIFY_TXT=1\n", "1", "1", false},
                 {842, "OUTPUT_TXT_SAVE=1\nOUTPUT_TXT_DISPLAY=1\nOUTPUT_TXT_DESTINATION=2\nBEAUTIFY_TXT=1\n", "2", "1", false},
                 {842, "OUTPUT_TXT_SAVE=0\nOUTPUT_TXT_DISPLAY=0\nBEAUTIFY_TXT=1\n", "0", "1", true},
                 {205, "OUTPUT_TXT_SAVE=1\nOUTPUT_TXT_DISPLAY=1\nBEAUTIFY_TXT=1\n", "0", "0", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ini);
        auto* f = Make<TOutput_TXT_Frame>(F_Output_Txt, c.command, std::string("[LEDGER]\n") + c.ini);
        // isVisibleTo answers as if the frame were shown, so the page does not have to be put on
        // screen.
        EXPECT_EQ(f->Warning->isVisibleTo(f), c.warning);
        // The state is asked relative to the display group, so the group being off does not count.
        // What remains is the choice's own rule, that it follows the save check.
        EXPECT_EQ(f->Destination[2]->isEnabledTo(f->Display_Group), f->Save_Group->isChecked());
        f->Save();
        EXPECT_EQ(Stored("LEDGER", "BEAUTIFY_TXT"), c.beautify);
        if (f->Display_Group->isChecked()) EXPECT_EQ(Stored("LEDGER", "OUTPUT_TXT_DESTINATION"), c.destination);
    }
}

TEST_F(LedgerFrames, TheImportDatasheetTakesTheFirstFreeNumberedName)
{
    // Each temporary stream closes its file at the end of the statement, so both names are taken
    // on disk before the page looks for a free one. With 01 and 02 present the answer is 03.
    std::ofstream(project_folder + "IMPORT_01.VnDat").put('x');
    std::ofstream(project_folder + "IMPORT_02.VnDat").put('x');
    auto* f = Make<TOutput_VnDat2_Frame>(F_Output_VnDat2, 842, "[IMPORT]\nOUTPUT_VNDAT_AUTOMATIC=0\nOUTPUT_VNDAT_FILE=\n", "IMPORT");
    EXPECT_EQ(f->Section, "IMPORT");
    const std::string name = f->File->Filename();
    EXPECT_GE(name.size(), 15u);
    // IMPORT_03.VnDat has fifteen characters. Only the end is compared, as the name may have a
    // folder before it.
    EXPECT_EQ(name.substr(name.size() - 15), "IMPORT_03.VnDat") << name;
    // A stored name is kept; without a parameter the section is the keyword.
    auto* g = Make<TOutput_VnDat2_Frame>(F_Output_VnDat2, 842,
                                         "[" + Command_Section_Name(842) + "]\nOUTPUT_VNDAT_FILE=Mine.VnDat\n");
    EXPECT_EQ(g->Section, Command_Section_Name(842));
    EXPECT_NE(g->File->Filename().find("Mine.VnDat"), std::string::npos);
}

TEST_F(LedgerFrames, AKMLNameBecomesKMZAndTheViewPointIsSaved)
{
    const std::string s = Command_Section_Name(842);
    auto* f = Make<TOutput_KMZ_Frame>(F_Output_KMZ, 842,
                                      "[" + s + "]\nOUTPUT_KMZ_AUTOMATIC=0\nOUTPUT_KMZ_FILE=view.KML\n"
                                      "OUTPUT_KMZ_DISPLAY=1\n[KMZ_VIEW]\nCUSTOM_VIEW=1\nCUSTOM_LONGITUDE=-97.5\nCUSTOM_LATITUDE=38.25\nCUSTOM_TILT=45\n");
    // The name is already changed when the page has loaded, before any Save, and the capitals of
    // the old ending do not matter.
    const std::string shown = f->File->Filename();
    EXPECT_EQ(shown.substr(shown.size() - 8), "view.kmz") << shown;
    // X holds the longitude and Y the latitude. The two values differ, so a mix-up of the pair
    // would be seen.
    EXPECT_DOUBLE_EQ(f->Lon_Lat->GetCoord().X, -97.5);
    EXPECT_DOUBLE_EQ(f->Lon_Lat->GetCoord().Y, 38.25);
    f->Save();
    EXPECT_NE(Line(s, "OUTPUT_KMZ_FILE").find("view.kmz"), std::string::npos);
    EXPECT_EQ(Line("KMZ_VIEW", "CUSTOM_LONGITUDE"), "KMZ_VIEW CUSTOM_LONGITUDE -97.5");
    EXPECT_EQ(Line("KMZ_VIEW", "CUSTOM_LATITUDE"), "KMZ_VIEW CUSTOM_LATITUDE 38.25");
    EXPECT_EQ(Line("KMZ_VIEW", "CUSTOM_TILT"), "KMZ_VIEW CUSTOM_TILT 45");
}

TEST_F(LedgerFrames, TheOBJNameFollowsTheZipSwitchAndZUpStoresRealWorldCoordinates)
{
    // The ending is made to fit the switch whatever was stored: model.txt becomes model.obj.zip
    // with the switch on and model.obj with it off. A name that already fits, as in the last case,
    // must not get a second .zip.
    const struct {
        const char* file;
        bool zip;
        const char* shown;
    } cases[] = {{"model.obj.zip", false, "model.obj"},
                 {"model.obj", true, "model.obj.zip"},
                 {"model.txt", true, "model.obj.zip"},
                 {"model.txt", false, "model.obj"},
                 {"model.obj.zip", true, "model.obj.zip"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        auto* f = Make<TObj_Export_Frame>(F_Obj_Export, 1,
                                          std::string("[OBJ_EXPORT]\nOUTPUT_FILE=") + c.file +
                                              "\nZIP_FILES=" + (c.zip ? "1" : "0") + "\n");
        const std::string shown = f->File->Filename();
        // Takes the name after the last slash. Without a slash rfind gives npos, and adding 1
        // wraps to 0, so the whole name is compared.
        EXPECT_EQ(shown.substr(shown.rfind('/') + 1), c.shown);
        EXPECT_EQ(f->File_Group->title().toStdString(),
                  c.zip ? "Wavefront OBJ File (Zipped)" : "Wavefront OBJ File (Unzipped)");
    }
    auto* f = Make<TObj_Export_Frame>(F_Obj_Export, 1, "[OBJ_EXPORT]\nOUTPUT_FILE=model.obj.zip\nZIP_FILES=1\n");
    // The name follows each click at once: nine characters are compared for model.obj, thirteen
    // for model.obj.zip.
    f->Zip_Files->click();
    EXPECT_EQ(f->File->Filename().substr(f->File->Filename().size() - 9), "model.obj");
    f->Zip_Files->click();
    EXPECT_EQ(f->File->Filename().substr(f->File->Filename().size() - 13), "model.obj.zip");

    // Y up unless Z up is stored; Z up forces real-world coordinates and no exaggeration.
    f = Make<TObj_Export_Frame>(F_Obj_Export, 1, "[OBJ_EXPORT]\nAXIS_ORIENTATION=7\nVERT_EXAG=3\n");
    // The stored 7 is no known orientation and must leave Y up selected.
    EXPECT_TRUE(f->Y_Up->isChecked());
    f->Z_Up->setChecked(true);
    f->Save();
    // Choosing Z up overrides the page's other values when it saves: the exaggeration of 3 is
    // written as 1.
    EXPECT_EQ(Line("OBJ_EXPORT", "REAL_WORLD_COORDS"), "OBJ_EXPORT REAL_WORLD_COORDS 1");
    EXPECT_EQ(Line("OBJ_EXPORT", "VERT_EXAG"), "OBJ_EXPORT VERT_EXAG 1");
    f = Make<TObj_Export_Frame>(F_Obj_Export, 1, "[OBJ_EXPORT]\nAXIS_ORIENTATION=1\nREAL_WORLD_COORDS=0\n");
    // Z up is stored here, so real-world coordinates show as checked against the stored 0. After
    // the change to Y up that 0 is written again, so the forced check must not replace the user's
    // own choice.
    EXPECT_TRUE(f->Real_World->isChecked());
    f->Y_Up->setChecked(true);
    f->Save();
    EXPECT_EQ(Line("OBJ_EXPORT", "REAL_WORLD_COORDS"), "OBJ_EXPORT REAL_WORLD_COORDS 0");
}

TEST_F(LedgerFrames, TheShapefileTypeRowsExistOnlyForTheSixCommands)
{
    // Three commands that have the type rows stand beside 842, which has not. The file name must
    // be written for all four.
    for (const int command : {943, 949, 829, 842}) {
        SCOPED_TRACE(command);
        const bool typed = command != 842;
        auto* f = Make<TShape_Output_Frame>(F_Shape_Output, command, "[SHAPE_OUTPUT]\nFILE_NAME=out.shp\n");
        EXPECT_EQ(f->Type_Group->isVisibleTo(f), typed);
        EXPECT_EQ(f->Null_Row->isVisibleTo(f), typed);
        f->Save();
        EXPECT_FALSE(Line("SHAPE_OUTPUT", "FILE_NAME").empty());
        // A hidden type row must also stay out of the project: for 842 neither a POLYLINE line nor
        // a NULL_VALUE key may appear.
        EXPECT_EQ(!Line("SHAPE_OUTPUT", "POLYLINE").empty(), typed);
        EXPECT_EQ(Stored_At_All("SHAPE_OUTPUT", "NULL_VALUE"), typed);
    }
}

TEST_F(LedgerFrames, TheLeapfrogPageBindsEveryTableAndItsFile)
{
    auto* f = Make<TLeapfrog_Export_Frame>(F_Leapfrog_Export, 1, "[LEAPFROG_EXPORT]\nSURVEY=1\nUSE_ELEVATION=0\n");
    // SURVEY=1 ticks the second table, and USE_ELEVATION=0 selects the collar button of its pair.
    EXPECT_TRUE(f->Table[1]->isChecked());
    EXPECT_TRUE(f->Use_Collar->isChecked());
    f->Save();
    // Apart from USE_ELEVATION these keys are missing from the ini, so their lines show that the
    // page binds them without a stored value.
    for (const char* key : {"LOCATIONS", "LOCATIONS_FILE", "IDATA_FILE", "USE_ELEVATION", "VIEW_OUTPUT"})
        EXPECT_FALSE(Line("LEAPFROG_EXPORT", key).empty()) << key;
}

}  // namespace
