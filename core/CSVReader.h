#pragma once
// A record-at-a-time reader of delimited text: records end at CR, LF or CR LF, fields at a
// configurable separator; quoted fields may hold separators, line ends and doubled quotes;
// the first record may give the field names. Options are fixed while the reader is active.
//
// Use: set the options and the source, Open() (which delivers the first record), then while
// !Eof() read Fields(i) and call Next(). Failures raise Exception with the reader's class name,
// ": ", a CR and the text; parse failures add the record and field number.

#include <QStringConverter>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TkqrCSVField {
public:
    const std::string& Value() const { return FValue; }
    void SetValue(const std::string& v) { FValue = v; }
    const std::string& Name() const { return FName; }
    void SetName(const std::string& n) { FName = n; }

private:
    std::string FValue;
    std::string FName;
};

// The characters of a source, in UTF-16 code units.
class TCSV_Text_Reader {
public:
    virtual ~TCSV_Text_Reader() = default;
    // Up to count code units; 0 at the end of the input.
    virtual int Read(char16_t* buffer, int count) = 0;
};

class TkqrCSVReader {
public:
    enum TCSVParserState {
        psChkBegOfRecord = 0,
        psChkBegOfField = 1,
        psNotQuoted = 2,
        psQuoted = 3,
        psChkIntrnQuote = 4,
        psChkAfterCR = 5
    };

    // The read-ahead block holds bufferCapacityInChars code units (512 when 0 or less).
    explicit TkqrCSVReader(int bufferCapacityInChars = 512);
    virtual ~TkqrCSVReader();
    TkqrCSVReader(const TkqrCSVReader&) = delete;
    TkqrCSVReader& operator=(const TkqrCSVReader&) = delete;

    // Field of the current record; EListError outside 0 .. FieldCount() - 1.
    TkqrCSVField& Fields(int index) const;
    TkqrCSVField& GetFields(int index) const { return Fields(index); }

    bool HeaderPresent() const { return FHeaderPresent; }
    void SetHeaderPresent(bool value);
    bool FieldCount_AutoDetect() const { return FFieldCount_AutoDetect; }
    void SetFieldCount_AutoDetect(bool value);
    int FieldCount() const { return static_cast<int>(FFields.size()); }
    void SetFieldCount(int value);
    int FieldSeparatorCharCode() const { return FFieldSeparatorChar; }
    void SetFieldSeparatorCharCode(int value);
    bool UseFieldQuoting() const { return FUseFieldQuoting; }
    void SetUseFieldQuoting(bool value);
    int QuoteCharCod() const { return FQuoteChar; }
    void SetQuoteCharCod(int value);
    bool IgnoreEmptyLines() const { return FIgnoreEmptyLines; }
    void SetIgnoreEmptyLines(bool value);
    bool ASCIIonly() const { return FASCIIonly; }
    void SetASCIIonly(bool value);
    bool IgnoreSpecialCharacters() const { return FIgnoreSpecialCharacters; }
    void SetIgnoreSpecialCharacters(bool value);

    bool Active() const { return FActive; }
    void SetActive(bool value);
    bool Bof() const { return FBof; }
    bool Eof() const { return FEof; }
    // Records completed so far; a header row counts.
    int RecordCountProcessedSoFar() const
    {
        return FIndexOfLastProcessedRecord < 0 ? 0 : FIndexOfLastProcessedRecord + 1;
    }

    std::function<void(TkqrCSVReader&)> OnFieldCountAutoDetectComplete;

    void Open() { SetActive(true); }
    void Close() { SetActive(false); }
    void Next();

protected:
    virtual std::unique_ptr<TCSV_Text_Reader> CreateTextReader() = 0;
    virtual void DoFieldCountAutoDetectComplete();
    virtual const char* ClassName() const = 0;

    [[noreturn]] void Raise(const std::string& text) const;
    // Options may change only while inactive.
    void Check_Inactive(const char* text) const;

private:
    enum class CharClass { Normal, Quote, Separator, CR, LF, End };

    void Reset();
    CharClass Read_Char(char16_t& c);
    void Append(char16_t c);
    void End_Field();
    void End_Record();
    void End_Field_Record()
    {
        End_Field();
        End_Record();
    }
    void Empty_Line();
    void Finish();
    void Quote_At_Start(char16_t c);
    [[noreturn]] void Parse_Error(const char* text);
    void Run_State_Machine();
    std::string Buffer_Text() const;

    bool FActive = false;
    std::vector<std::unique_ptr<TkqrCSVField>> FFields;
    std::unique_ptr<TCSV_Text_Reader> FCSVTextReader;
    bool FBof = false;
    bool FEof = false;
    bool FHeaderPresent = false;
    bool FReadingHeader = false;
    bool FFlag_ExitMainLoop = false;
    bool FInput_Ended = false;
    int FIndexOfLastProcessedField = -1;
    int FIndexOfLastProcessedRecord = -1;
    std::u16string FBuffer_FieldValue;
    TCSVParserState FParserState = psChkBegOfRecord;
    bool FIgnoreSpecialCharacters = false;
    bool FUseFieldQuoting = true;
    bool FIgnoreEmptyLines = false;
    bool FFieldCount_AutoDetect = true;
    bool FFieldCount_AutoDetect_InProgress = false;
    char16_t FFieldSeparatorChar = 44;
    char16_t FQuoteChar = 34;
    bool FASCIIonly = false;
    std::vector<char16_t> FBufferReadFromStream;
    int FBufferReadFromStream_ContentLength = 0;
    int FBufferReadFromStream_NextCharIndex = 0;
};

enum TStreamReaderConstructorKind { srckFile = 0, srckFileBOM = 1, srckFileEncodingBOMBuffsize = 2 };

class TkqrCSVFileReader : public TkqrCSVReader {
public:
    using TkqrCSVReader::TkqrCSVReader;
    // UTF-8 with byte-order-mark detection.
    void SetFile(const std::string& fileName);
    // UTF-8; a byte-order mark is honoured only with detectBOM.
    void SetFile(const std::string& fileName, bool detectBOM);
    void SetFile(const std::string& fileName, QStringConverter::Encoding encoding, bool detectBOM,
                 int internBufferSize);

    const std::string& FileName() const { return FFileName; }
    QStringConverter::Encoding StreamReader_Encoding() const { return FStreamReader_Encoding; }
    bool StreamReader_DetectBOM() const { return FStreamReader_DetectBOM; }
    int StreamReader_InternBufferSize() const { return FStreamReader_InternBufferSize; }
    TStreamReaderConstructorKind StreamReader_ConstructorKind() const { return FStreamReader_ConstructorKind; }

protected:
    std::unique_ptr<TCSV_Text_Reader> CreateTextReader() override;
    const char* ClassName() const override { return "TkqrCSVFileReader"; }

private:
    std::string FFileName;
    QStringConverter::Encoding FStreamReader_Encoding = QStringConverter::Utf8;
    bool FStreamReader_DetectBOM = false;
    int FStreamReader_InternBufferSize = 0;
    TStreamReaderConstructorKind FStreamReader_ConstructorKind = srckFile;
};

class TkqrCSVStringReader : public TkqrCSVReader {
public:
    using TkqrCSVReader::TkqrCSVReader;
    const std::string& DataString() const { return FDataString; }
    // UTF-8 text.
    void SetDataString(const std::string& value);

protected:
    std::unique_ptr<TCSV_Text_Reader> CreateTextReader() override;
    const char* ClassName() const override { return "TkqrCSVStringReader"; }

private:
    std::string FDataString;
};
