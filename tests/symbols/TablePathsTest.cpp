// Table paths, the project folder, the keyword file search and the backup beside a file; and
// the installed pattern and symbol libraries with the numbers the defaults use.

#include "Symbols_Env.h"

#include "core/File_Paths.h"
#include "core/VNFiles_OS.h"
#include "platform/DialogScript.h"
#include "platform/Dialogs.h"
#include "settings/Settings.h"
#include "symbols/Table_Paths.h"

#include <QProcess>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

// Points the path and keyword lookups at temporary folders, then checks which candidate wins as
// settings, registry entries and files are added or removed. The search folders and the remembered
// keyword file are shared by the whole process, so they are reset both before and after each test.
// Tests must clear that memory themselves when they want a second search. The installed-library
// tests at the end do without this fixture and read the shipped tables directly.
class TablePaths : public Symbols_Env {
protected:
    void SetUp() override
    {
        // Must come first: it creates the dna object whose folder is changed below.
        Symbols_Env::SetUp();
        // The machine registry lives in the program-data folder: a temporary one here.
        dna->Vantrel_PrgData_Folder = tmp.dir() + "prgdata/";
        fs::create_directories(dna->Vantrel_PrgData_Folder);
        program_data = tmp.dir() + "programdata/";
        documents = tmp.dir() + "documents/";
        fs::create_directories(program_data);
        fs::create_directories(documents);
        Set_Keyword_Search_Folders(program_data, documents);
        // A keyword file found by an earlier test would otherwise be returned without looking in
        // the new folders.
        Clear_Keyword_File_Cache();
    }
    void TearDown() override
    {
        // Drops the temporary paths from the shared state before the base class takes the
        // environment down.
        Set_Keyword_Search_Folders("", "");
        Clear_Keyword_File_Cache();
        Symbols_Env::TearDown();
    }
    // Creates the parent folders first, since writing a file does not create them, and returns the
    // path so that a test can compare against it. The contents are only a placeholder.
    std::string Make_File(const std::string& path)
    {
        fs::create_directories(fs::path(path).parent_path());
        Write_Bytes(path, "keywords");
        return path;
    }
    void Registry(const std::string& text) { Write_Bytes(dna->Vantrel_PrgData_Folder + "Registry.ini", text); }

    std::string program_data, documents;
};

TEST_F(TablePaths, SettingsOfThePatternAndSymbolTables)
{
    // A new application settings file names the installed libraries.
    EXPECT_TRUE(File_Exists(Get_Pattern_Table_Path()));
    EXPECT_EQ(Extract_File_Name(Get_Pattern_Table_Path()), "Tessily.VaVuz");
    EXPECT_EQ(Extract_File_Name(Symbol_Table_File()), "vn_sym.sym");
    EXPECT_TRUE(File_Exists(Symbol_Table_File()));
    Set_Symbol_Table_Path("");
    // An empty setting falls back to the standard library name in the tables folder.
    EXPECT_EQ(Symbol_Table_File(), Shipped_Tables() + "vn_sym.sym");
    Set_Pattern_Table_Path("/data/p.vavuz");
    Set_Symbol_Table_Path("mine.sym");
    EXPECT_EQ(Get_Pattern_Table_Path(), "/data/p.vavuz");
    // The setting keeps the bare name as given. The tables folder is added only when the path is
    // asked for, while an absolute path is used unchanged.
    EXPECT_EQ(DNA->Global_INI->ReadString("SYS", "SYMBOL_TABLE", ""), "mine.sym");
    EXPECT_EQ(Symbol_Table_File(), Shipped_Tables() + "mine.sym");
    Set_Symbol_Table_Path("/elsewhere/mine.sym");
    EXPECT_EQ(Symbol_Table_File(), "/elsewhere/mine.sym");
}

TEST_F(TablePaths, ProjectFolderComesFromTheOpenProject)
{
    // With no project open, the folder remembered in the settings is the answer.
    Write_Opt_String(nullptr, "SYS", "PROJECT_FOLDER", "/last/project");
    EXPECT_EQ(Get_Project_Folder(), "/last/project");
    TProjectData project;
    const std::string folder = tmp.dir() + "Wells/";
    fs::create_directories(folder + "System");
    project.Open_Settings(folder);
    Project = &project;
    // An open project takes precedence over the remembered folder.
    EXPECT_EQ(Get_Project_Folder(), folder);
    // The project is a local object, so the global pointer must not outlive it.
    Project = nullptr;
}

TEST_F(TablePaths, RegistryValueWithAnEnvironmentVariable)
{
    fs::create_directories(program_data + "Kelvorn/Dravel8");
    const std::string keys = Make_File(tmp.dir() + "kw/My.dvkey");
    ::setenv("VN_TEST_KEYWORDS", (tmp.dir() + "kw").c_str(), 1);
    // The value has spaces on both sides and a variable in percent signs. It must be trimmed and
    // expanded before the file is looked for. No default keyword file exists here, so the registry
    // alone can supply the result.
    Registry("[Software/Kelvorn/Dravel8]\nKeywords= %VN_TEST_KEYWORDS%/My.dvkey \n");
    EXPECT_EQ(Find_Keyword_File(), keys);
    ::unsetenv("VN_TEST_KEYWORDS");
}

TEST_F(TablePaths, RegistryNamingAMissingFileFallsBackToTheDefault)
{
    const std::string fallback = Make_File(program_data + "Kelvorn/Dravel/Dravel8.dvkey");
    // WOW6432Node is where Windows keeps the 32-bit view, so the 64-bit lookup below finds no
    // entry and fails. The 32-bit lookup finds an entry naming a missing file and succeeds with
    // the default file instead.
    Registry("[Software/WOW6432Node/Kelvorn/Dravel]\nKeywords=/nowhere/x.dvkey\n");
    std::string path;
    EXPECT_FALSE(Keyword_File_From_Registry(rv64Bit, path));
    EXPECT_TRUE(Keyword_File_From_Registry(rv32Bit, path));
    EXPECT_EQ(path, fallback);
    // Makes the full search run afresh instead of relying on anything the direct lookups may have
    // left behind.
    Clear_Keyword_File_Cache();
    EXPECT_EQ(Find_Keyword_File(), fallback);
}

TEST_F(TablePaths, LegacyKeyFileAndTheCache)
{
    Make_File(documents + "Dravel 7/System/Dravel 7.ini");
    // Overwrites the placeholder with settings that name a missing key file, so the search must go
    // on to Dravel.key in the same folder.
    Write_Bytes(documents + "Dravel 7/System/Dravel 7.ini", "[FILES]\nKey Words=/nowhere/k.key\n");
    const std::string legacy = Make_File(documents + "Dravel 7/System/Dravel.key");
    EXPECT_EQ(Find_Keyword_File(), legacy);
    fs::remove(legacy);
    EXPECT_EQ(Find_Keyword_File(), legacy);  // found once, kept for the run
    Clear_Keyword_File_Cache();
    // Once the memory is cleared, the deleted file is no longer found and the result is empty.
    EXPECT_EQ(Find_Keyword_File(), "");
    EXPECT_FALSE(Use_Keyword_File_If_Exists(""));
}

TEST_F(TablePaths, BackupBesideTheFileAndItsFailure)
{
    const std::string file = tmp.file("notes.txt");
    Write_Bytes(file, "text");
    Backup_File_To_Folder(file);
    // Counts the directory entries: exactly one backup was made, in a Backup folder beside the
    // file.
    EXPECT_EQ(std::distance(fs::directory_iterator(tmp.dir() + "Backup"), fs::directory_iterator{}), 1);
    Backup_File_To_Folder(tmp.file("missing.txt"));  // nothing to do, no question

    // A "Backup" that is a file cannot take backups: the user is warned.
    const std::string sub = tmp.dir() + "blocked/";
    fs::create_directories(sub);
    Write_Bytes(sub + "Backup", "in the way");
    Write_Bytes(sub + "data.txt", "text");
    // Answers the warning in place of a user; without it the failed backup would have nobody to
    // press OK.
    TScriptedDialogs script;
    script.Expect(TDialogKind::dkTask, "Backup Failed", mrOk);
    Backup_File_To_Folder(sub + "data.txt");
    script.Verify();
    ASSERT_EQ(script.Asked().size(), 1u);
    EXPECT_EQ(script.Asked()[0].DlgType, mtWarning);
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the rest of the message free.
    EXPECT_EQ(script.Asked()[0].Text.rfind("Could not backup your file: \"data.txt\"\n\n", 0), 0u);
}

TEST_F(TablePaths, LocationFieldsConnection)
{
    // The database path follows the redirected program-data folder, so the expected string is
    // built from it.
    EXPECT_EQ(Loc_Fields_Connection_String(),
              "DriverId=SQLite;Database=" + program_data + "Kelvorn/LocFields.sqlite;LockingMode=Normal;Synchronous=Normal");
}

// ---- the installed libraries ----

TEST(InstalledTables, PatternLibraryHoldsTheNumbersInUse)
{
    TPatternList lib;
    lib.LoadFromFile(Shipped_Tables() + Installed_Pattern_Library, false);
    EXPECT_TRUE(lib.Items(0)->Empty());  // reserved: background only
    for (int n : {1, 3, 5, 7, 12, 14}) EXPECT_FALSE(lib.Items(n)->Empty()) << n;
    // The library ends with a pattern in use, with no empty ones trailing after it.
    EXPECT_EQ(lib.LastNonEmptyIndex(), lib.Count() - 1);
    QProcess p;
    // With --noout the tool prints no document, and exit code 0 means that the XML is well formed.
    p.start("xmllint", {"--noout", QString::fromStdString(Shipped_Tables() + Installed_Pattern_Library)});
    p.waitForFinished(30000);
    EXPECT_EQ(p.exitCode(), 0);
}

TEST(InstalledTables, SymbolLibraryIsCompleteWithTheDefaultSymbols)
{
    const std::string file = Shipped_Tables() + "vn_sym.sym";
    // Numbers 0 to 1000 are all present, 202,202 bytes, so a writer has no reason to expand the
    // shipped file.
    EXPECT_EQ(fs::file_size(file), 1001u * 202);
    TSymbolList list;
    ASSERT_TRUE(list.LoadFromFile(file));
    EXPECT_EQ(list.List()[0].total_segments, 0);
    for (int n : {1, 5, 14, 34, 40}) EXPECT_GT(list.List()[n].total_segments, 0) << n;
    // Every segment stays on the editor's grid.
    QProcess p;
    // Adds one for each record that has more than 50 segments or a coordinate beyond 10 in either
    // direction. A script that fails prints nothing to standard output, which does not equal "0"
    // either.
    p.start(VN_PYTHON3, {"-c", QString::fromStdString("import struct\n"
                                                      "b = open('" + file + "', 'rb').read()\n"
                                                      "bad = 0\n"
                                                      "for r in range(1001):\n"
                                                      "    n = struct.unpack_from('<H', b, 202 * r)[0]\n"
                                                      "    v = struct.unpack_from('<%db' % (4 * n), b, 202 * r + 2)\n"
                                                      "    bad += n > 50 or any(abs(x) > 10 for x in v)\n"
                                                      "print(bad)")});
    p.waitForFinished(30000);
    EXPECT_EQ(p.readAllStandardOutput().trimmed().toStdString(), "0");
}
