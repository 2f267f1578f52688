#pragma once
// dBase III tables: TDbfWriter builds a whole .dbf file in memory and saves it in one step
// through the atomic-replace helper; TDbfReader opens a .dbf file and reads it record by record,
// every value as text. The shapefile writer and reader, the dBase exchange windows and the shape
// conversions use them; neither knows the project or the settings store.
//
// Layout (integers little-endian): a 32-byte header (version 3, date of writing, record count,
// header size 33 + 32 x fields, record size 1 + the field lengths), one 32-byte descriptor per
// field, the byte 0x0D, the records (a deletion flag, blank or '*', then the fields left to
// right, each its length in bytes), the byte 0x1A. Texts are written in the system's code page,
// UTF-8, cut at a character's boundary; the reader takes a file's texts as Latin-1 when the file
// names a code page in its language-driver byte (header byte 29, as GDAL writes it), else as
// UTF-8 where they are UTF-8 and Latin-1 where not.
//
// The reader distrusts the file: a header size, record size, record count or field length that
// the file cannot hold is refused at Open with an EDbfError naming the file, before anything is
// allocated from it. Main thread only; one thread uses an instance.

#include "platform/DbVariant.h"
#include "platform/Exceptions.h"
#include "platform/MemoryStream.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

VN_DECLARE_EXCEPTION(EDbfError, Exception)

#pragma pack(push, 1)
struct TDbfHeader {
    std::uint8_t Version;
    std::uint8_t YY, MM, DD;
    std::uint32_t NumRecs;
    std::uint16_t HeaderSize;
    std::uint16_t RecordSize;
    std::uint8_t Reserved[20];
};

struct TDbfField {
    char FieldName[11];
    char FieldType;
    std::uint32_t DataAddr;   // 0 in the file; the reader's position of the field in the record
    std::uint8_t FieldLen;
    std::uint8_t FieldDec;
    std::uint8_t Reserved[14];

    // "Character", "Numeric", "Float", "Date", "Logical", "Memo"; empty for any other letter.
    std::string FieldTypeDesc() const;
    // The name up to its first zero, as UTF-8 (Latin-1 when its bytes are no UTF-8).
    std::string Name() const;
};
#pragma pack(pop)
static_assert(sizeof(TDbfHeader) == 32 && sizeof(TDbfField) == 32);

class TDbfWriter : public TMemoryStream {
public:
    // The header of today's date, no fields, written at the stream's start.
    TDbfWriter();

    // C: length up to 254; D: 8; F and N: up to 20 with the decimals; L: 1; M: 10. Another type
    // raises '"X" is not a valid dBase III field type.'; a field after the first Insert, or one
    // that takes the record or the header past 65535 bytes, raises too. Returns the field count.
    int AddFieldDef(const std::string& AName, char AType, int ALength, int ADecimals);
    // The field of that name (up to 11 characters, without case); raises "<name> has not been
    // defined." for none.
    int IndexByName(const std::string& Name) const;

    // A new record of blanks (the first one also ends the descriptors with 0x0D).
    void Insert();
    // By the field's type: C the text, D a date, F and N a number, L a Boolean, M nothing.
    void AddValue(const std::string& AFieldName, const std::string& Value);
    void AddValue(const char* AFieldName, const char* Value) { AddValue(std::string(AFieldName), std::string(Value)); }
    void AddValue(const TVariant& AFieldName, const TVariant& Value);
    void AddValue(int Index, const TVariant& Value);
    // The bytes copied into the field as they are (left-aligned, cut at the field's length).
    void AddValue(int Index, const char* Bytes, std::size_t Count);
    void WriteString(int Index, const std::string& Bytes);
    void WriteBoolean(int Index, bool b);
    // yyyymmdd; the date 0 gives eight blanks.
    void WriteDate(int Index, double d);
    // Right-aligned in the field; a negative number one column earlier (its last column blank).
    // With decimals: fixed notation with '.'; without: the integer part (the double) or the
    // value's own text (the variant, shortest form in the user's locale).
    void WriteNumber(int Index, const TVariant& v);
    void WriteNumber(int Index, double r);
    // Appends the record and counts it.
    void Post();
    // The file with the final record count and its 0x1A end, written atomically, and beside it
    // the .cpg naming its code page ("UTF-8"); the writer can go on adding records after it.
    void Save(const std::string& FileName);

    TDbfHeader Header{};
    std::vector<TDbfField> Fields;
    std::vector<std::int32_t> FieldPos;   // 1-based position of each field in the record
    int FieldCount = 0;

private:
    void Check_Index(int Index) const;
    void Put_Number_Text(int Index, std::string digits, bool negative);
    void End_Descriptors();

    std::vector<std::uint8_t> rec;
    bool fDescriptorsEnded = false;
};

class TDbfReader {
public:
    TDbfReader();
    ~TDbfReader();
    TDbfReader(const TDbfReader&) = delete;
    TDbfReader& operator=(const TDbfReader&) = delete;

    const std::string& Filename() const { return fFileName; }
    // A name that differs (without case) closes the open file first.
    void SetFilename(const std::string& Value);
    std::uint32_t RecordCount() const { return Header.NumRecs; }
    std::uint32_t RecNo() const { return fRecNo; }
    void SetRecNo(std::uint32_t N) { Go(N); }

    // Raises "Cannot open file. (<name>)", "Not a DBF file" (versions other than 0x03 and 0x83)
    // or EDbfError for a header the file cannot hold; positions on record 1. Any failure closes
    // the file again.
    void Open();
    void Close();
    bool IsOpen() const { return fDBF != nullptr; }
    void First();
    void Last();
    void Next();
    void Prior();
    bool Eof() const { return fEOF; }
    bool Bof() const { return fBOF; }
    // Raises "Record out of range" for N outside 1..RecordCount.
    void Go(std::uint32_t N);
    bool Deleted() const;
    // Value empty first; raises "Record out of range", "Empty structure" or "Unknown field
    // name"; true when the value is not empty.
    bool GetField(const std::string& FieldName, std::string& Value) const;
    // Raises "Field index out of range (<n>)." outside 0..FieldCount-1.
    std::string AsString(int FieldIndex) const;

    // C and M unchanged; D yyyymmdd as the user's short date (empty for another length or an
    // impossible date); F and N in the user's format (empty for blanks or stars); L "False" for F, f, N,
    // n, empty for blank or '?', else "True".
    static std::string ConvertDate(const std::string& Text);
    static std::string ConvertLogical(const std::string& Text);
    static std::string ConvertNumeric(const std::string& Text);

    TDbfHeader Header{};
    std::vector<TDbfField> Fields;
    std::vector<std::int32_t> FieldPos;
    int FieldCount = 0;

private:
    void Reset_Header();
    [[noreturn]] void Refuse(const std::string& why) const;

    bool fBOF = true, fEOF = true;
    std::vector<std::uint8_t> rec;
    std::string fFileName;
    std::FILE* fDBF = nullptr;
    std::uint32_t fRecNo = 0;
};
