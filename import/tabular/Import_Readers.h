#pragma once
// The block readers of every table import: a source is a sequence of named blocks handed out
// one at a time in the reader's one reusable TInputBlock. Text files hold tagged blocks
// ("<Name>" ... "</Name>"; a file without tags is one block "untitled"); Field Scout SC900
// penetrometer files are one block of readings; workbooks (.xlsx, through GDAL's XLSX driver)
// give one block per worksheet, .xls workbooks are refused naming the file. The project
// variants (...Vn) know which block names carry which project table (ExpectedBlocks).
// A missing source is reported ("Import error") and aborts silently (EAbort); an unmatched
// closing tag is reported and reading goes on. Main thread only; MoveNext polls the logger's
// abort flag.

#include "import/tabular/Input_Block.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

enum TImportReaderType { irtAscii = 0, irtExcel = 1, irtPenetrometer = 2 };

// A block name with the line index of its opening tag (text) or its 1-based sheet number.
using TBlockList = std::vector<std::pair<std::string, int>>;
// Table name = block name under which the source may carry it.
using TExpectedBlocks = std::vector<std::pair<std::string, std::string>>;

class TCustomReader {
public:
    TCustomReader();
    virtual ~TCustomReader() = default;
    TCustomReader(const TCustomReader&) = delete;
    TCustomReader& operator=(const TCustomReader&) = delete;

    const std::string& Filename() const { return fFilename; }
    virtual void SetFilename(const std::string& Value);
    const std::string& Path() const { return fPath; }
    TInputBlock& Current() { return *fBlock; }

    bool ReadData = true;
    TBlockList AvailableBlocks;
    TExpectedBlocks ExpectedBlocks;

    virtual void Open_Source();
    virtual void Reset_Blocks();
    virtual void CloseFile();
    virtual void FirstBlock() = 0;
    // False after the user's abort; otherwise opens on demand, clears the block and is true.
    virtual bool MoveNext();
    virtual void GetAvailableBlocks();
    virtual bool FindBlock(const std::string& BlockName) = 0;
    // From Idx -1 each further occurrence of the block; false when there is none.
    virtual bool FindBlockN(const std::string& BlockName, int& Idx);
    virtual bool TestDelimiter(char& aDelim);

    void ClearExpectedBlocks() { ExpectedBlocks.clear(); }
    void Ensure_Open();
    bool IsFileOpen() const { return isFileOpen; }

protected:
    virtual std::unique_ptr<TInputBlock> New_Block();
    // Title of Current from ExpectedBlocks (table name of the first pair naming the block);
    // true when that table is "Units", which is always read in full.
    bool Match_Expected(const std::string& BlockName, std::string& Title) const;
    // The block names in title case; the logger hides its window.
    void Finish_Block_List();

    std::string fFilename;
    std::string fPath;
    std::unique_ptr<TInputBlock> fBlock;
    bool isFileOpen = false;
};

// Line-based sources, held whole in memory.
class TCustomASCIIReader : public TCustomReader {
public:
    void Open_Source() override;
    void FirstBlock() override;
    // Copies the lines, marks the reader open, resets the blocks and lists them.
    void OpenFromStringList(const std::vector<std::string>& Source);
    // The next line without leading and trailing blanks and control characters (the
    // delimiter kept, so an empty first cell of a tab line stays a cell); blank lines are
    // skipped; false after the last line.
    virtual bool Next_Line(std::string& Line);
    int LineIndex() const { return fLineIndex; }

    std::vector<std::string> ASCIIFile;

protected:
    virtual char Kept_Character() const { return 0; }
    // " ("<file>", line <n>)" of the line last read, for the reports.
    std::string Where() const;
    int fLineIndex = -1;
};

class TASCIIReader : public TCustomASCIIReader {
public:
    char Delim = '\t';

    bool MoveNext() override;
    void GetAvailableBlocks() override;
    bool FindBlock(const std::string& BlockName) override;
    bool FindBlockN(const std::string& BlockName, int& Idx) override;
    // True when the first non-tag line holds aDelim; otherwise aDelim becomes the first of tab,
    // ",", "/", ";", "\", "|", the broken bar and blank that it holds, and the result is false.
    bool TestDelimiter(char& aDelim) override;

protected:
    char Kept_Character() const override { return Delim; }
};

class TPenReader : public TCustomASCIIReader {
public:
    void Open_Source() override;
    void FirstBlock() override;
    bool MoveNext() override;
    void GetAvailableBlocks() override;
    bool FindBlock(const std::string& BlockName) override;

    bool Metric = false;
    double depth_increment = -1.7e308;
    int Runs() const { return fBlk; }

protected:
    int fBlk = 0;
};

class TExcelReader : public TCustomReader {
public:
    TExcelReader();
    void Open_Source() override;
    void CloseFile() override;
    void FirstBlock() override { fCurExBlock = -1; }
    bool MoveNext() override;
    void GetAvailableBlocks() override;
    bool FindBlock(const std::string& BlockName) override;
    bool FindBlockN(const std::string& BlockName, int& Idx) override;

protected:
    int fCurExBlock = -1;
    std::vector<std::string> fSheetNames;   // as the workbook writes them, by sheet number - 1
};

class TASCIIReaderVn : public TASCIIReader {
public:
    TASCIIReaderVn() { Reset_Blocks(); }
    void Reset_Blocks() override;
};

class TPenReaderVn : public TPenReader {
public:
    TPenReaderVn() { Reset_Blocks(); }
    void Reset_Blocks() override;
};

class TExcelReaderVn : public TExcelReader {
public:
    TExcelReaderVn() { Reset_Blocks(); }
    void Reset_Blocks() override;
};

// The 25 lookup-table types a template import takes, each from the table "t" + type and the
// block named by the type.
const std::vector<std::string>& Import_Lookup_Table_Types();

// The project variant for the kind; none for any other value.
std::unique_ptr<TCustomReader> New_Import_Reader(int Kind);

// The line reader the target tables pull well-log records through.
class TriZazizoReader {
public:
    virtual ~TriZazizoReader() = default;
    virtual std::string BlockTitle() const = 0;
    virtual int LineCount() const = 0;
    virtual bool NextLine() = 0;
};
