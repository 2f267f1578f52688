#pragma once
// Helpers of the import tests: a private folder, a log that keeps its lines (installed as the
// program's log), readers over text written into the folder, and the duplicate-borehole
// question with scripted answers.

#include "database/DictData.h"
#include "import/tabular/Import_Readers.h"
#include "import/tabular/Overwrite_Options.h"
#include "settings/Logger.h"
#include "tests/database/DbTestEnv.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// The duplicate question with scripted answers, one per question asked (an empty name: the
// name asked about).
class TScripted_Overwrite : public TOverwrite_Options {
public:
    std::vector<std::pair<TOverWriteOption, std::string>> Answers;
    std::vector<std::string> Asked;
    TOverWriteOption ShowDupDlg(const std::string& aName) override
    {
        Asked.push_back(aName);
        if (Asked.size() > Answers.size()) throw std::logic_error("unexpected duplicate question for " + aName);
        const auto& a = Answers[Asked.size() - 1];
        BhName = a.second.empty() ? aName : a.second;
        return a.first;
    }
    TOverWriteOption OverwriteOption() const override { return owoCreateNew; }
    void SetOverwriteOption(int) override {}
};

// The master data dictionary copied into dir (made) and opened there.
inline void Open_Master_Dictionary(TdmDict& dict, const std::string& dir, const std::string& work, ILogger& log)
{
    std::filesystem::create_directories(dir);
    for (const char* f : {"FieldType.xml", "Table.xml", "Field.xml", "Index.xml", "IndexField.xml", "TabSheet.xml",
                          "TabColumn.xml", "Key.xml", "DD_Defs.txt"})
        std::filesystem::copy_file(Master_Folder() + f, dir + f);
    dict.Configure(dir, work, Borrowed_Logger(&log));
    dict.OpenDictionary(dir, nullptr, false, false);
}

class ImportTest : public ::testing::Test {
protected:
    void SetUp() override { Set_Current_Logger(&log); }
    void TearDown() override { Set_Current_Logger(nullptr); }

    // A file of the folder with the text; its full name.
    std::string Write(const std::string& name, const std::string& text)
    {
        Write_Bytes(tmp.file(name), text);
        return tmp.file(name);
    }
    // A project text reader on the text, its blocks listed.
    std::unique_ptr<TASCIIReaderVn> Text_Reader(const std::string& text, bool titles = true, bool units = false)
    {
        auto r = std::make_unique<TASCIIReaderVn>();
        r->SetFilename(Write("in.txt", text));
        r->Current().hasColTitles = titles;
        r->Current().hasColUnits = units;
        r->GetAvailableBlocks();
        return r;
    }
    int Lines_With(const std::string& part) const
    {
        int n = 0;
        for (const auto& l : log.Lines) n += l.find(part) != std::string::npos;
        return n;
    }

    TempFolder tmp;
    TRecordingLogger log;
};
