// The exchange settings read from the project settings file.

#include "tests/database/DmfTestEnv.h"

#include "import/tabular/BM_Exchange_Settings.h"
#include "platform/IniFile.h"

// Values go into the open project's ini first, then come back through settings objects that are
// told only a section name. GetValue answers by short name: "IDAT" finds INCLUDE_IDAT, while the
// full key and an unknown name both read as false.
TEST_F(DmfFixture, ExchangeSettingsFromTheProjectFile)
{
    TMemIniFile& ini = *proj->Ini();
    ini.WriteString("BM_EXCHANGE", "INCLUDE_IDAT", "1");
    ini.WriteString("BM_EXCHANGE", "INCLUDE_PDAT", "0");
    ini.WriteString("BM_EXCHANGE", "REPORT_NAME", "Report.txt");
    ini.WriteString("BM_EXCHANGE", "XYZ", " 1,0 ");
    ini.WriteString("DB_DELETE", "BOREHOLES_TO_INCLUDE", "1");
    TBMExchangeSettings s("GENERAL");
    EXPECT_EQ(s.IncludeBoreholes, ibhAll);
    EXPECT_EQ(s.Current_BhId, -1);
    // Built on GENERAL, the object holds its starting values; Initialize then loads another
    // section into the same object.
    s.Initialize("BM_EXCHANGE");
    EXPECT_TRUE(s.GetValue("IDAT"));
    EXPECT_FALSE(s.GetValue("PDAT"));
    EXPECT_FALSE(s.GetValue("INCLUDE_IDAT"));
    EXPECT_FALSE(s.GetValue("NONE"));
    EXPECT_TRUE(s.GetValue("XYZ"));
    EXPECT_EQ(s.GetFilename("REPORT_NAME", "x.txt"), folder + "Report.txt");
    EXPECT_EQ(s.GetStrValue("REPORT_NAME"), folder + "Report.txt");
    // With no key and an empty default the result stays empty, without the folder in front.
    EXPECT_EQ(s.GetFilename("OTHER", ""), "");
    EXPECT_EQ(TBMExchangeSettings("DB_DELETE").IncludeBoreholes, ibhEnabled);

    ASSERT_EQ(Exchange_Table_Keys().size(), 36u);
    EXPECT_EQ(Exchange_Table_Keys().front(), (std::pair<std::string, std::string>{"PROJECT_UNITS", "Units"}));
    EXPECT_EQ(Exchange_Table_Keys().back(), (std::pair<std::string, std::string>{"BITMAPS", "Bitmap"}));
    TBMExchangeSettings archive("GENERAL");
    // Switches every table key on and moves Current_BhId from -1 to 0.
    archive.SetForArchive();
    EXPECT_EQ(archive.Current_BhId, 0);
    EXPECT_TRUE(archive.GetValue("COMMENTS"));
    EXPECT_FALSE(archive.GetValue("XYZ"));
    for (const auto& [key, table] : Exchange_Table_Keys()) EXPECT_TRUE(archive.GetValue(key)) << key;
    EXPECT_EQ(archive.GetStrValue("REPORT_NAME"), proj->BackupFolder() + "Archive.txt");
}
