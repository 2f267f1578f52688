#include "core/CSVReader.h"

#include "core/File_Paths.h"
#include "platform/Exceptions.h"

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

const char* const kNotActive = "\rOperation is not allowed in Active state";

class StringTextReader : public TCSV_Text_Reader {
public:
    explicit StringTextReader(const std::string& utf8)
    {
        const QString s = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
        text_.assign(reinterpret_cast<const char16_t*>(s.utf16()), static_cast<size_t>(s.size()));
    }
    int Read(char16_t* buffer, int count) override
    {
        const size_t n = std::min(static_cast<size_t>(count), text_.size() - pos_);
        std::copy_n(text_.data() + pos_, n, buffer);
        pos_ += n;
        return static_cast<int>(n);
    }

private:
    std::u16string text_;
    size_t pos_ = 0;
};

// Decodes a file block by block; a byte-order mark of the encoding is skipped, and with
// detectBOM another Unicode mark switches the encoding.
class FileTextReader : public TCSV_Text_Reader {
public:
    FileTextReader(const std::string& fileName, QStringConverter::Encoding encoding, bool detectBOM, int bufferChars)
        : block_(static_cast<size_t>(bufferChars > 0 ? bufferChars : 4096))
    {
        file_ = std::fopen(fileName.c_str(), "rb");
        if (!file_)
            throw EFOpenError("Cannot open file \"" + fileName + "\". " + System_Error_Message(errno));
        fileName_ = fileName;
        const size_t n = std::fread(block_.data(), 1, block_.size(), file_);
        if (detectBOM) {
            if (auto found = QStringConverter::encodingForData(QByteArrayView(block_.data(), static_cast<qsizetype>(n))))
                encoding = *found;
        }
        decoder_ = QStringDecoder(encoding);
        decode(n);
    }
    ~FileTextReader() override
    {
        if (file_) std::fclose(file_);
    }

    int Read(char16_t* buffer, int count) override
    {
        while (pos_ >= pending_.size() && !ended_) {
            const size_t n = std::fread(block_.data(), 1, block_.size(), file_);
            if (n == 0) {
                if (std::ferror(file_))
                    throw EReadError("Cannot read file \"" + fileName_ + "\". " + System_Error_Message(errno));
                ended_ = true;
                break;
            }
            decode(n);
        }
        const size_t n = std::min(static_cast<size_t>(count), pending_.size() - pos_);
        std::copy_n(pending_.data() + pos_, n, buffer);
        pos_ += n;
        return static_cast<int>(n);
    }

private:
    void decode(size_t n)
    {
        const QString s = decoder_.decode(QByteArrayView(block_.data(), static_cast<qsizetype>(n)));
        pending_.assign(reinterpret_cast<const char16_t*>(s.utf16()), static_cast<size_t>(s.size()));
        pos_ = 0;
    }

    std::FILE* file_ = nullptr;
    std::string fileName_;
    std::vector<char> block_;
    QStringDecoder decoder_;
    std::u16string pending_;
    size_t pos_ = 0;
    bool ended_ = false;
};

}  // namespace

TkqrCSVReader::TkqrCSVReader(int bufferCapacityInChars)
    : FBufferReadFromStream(static_cast<size_t>(bufferCapacityInChars > 0 ? bufferCapacityInChars : 512))
{
}

TkqrCSVReader::~TkqrCSVReader() { Reset(); }

void TkqrCSVReader::Raise(const std::string& text) const { throw Exception(std::string(ClassName()) + ": \r" + text); }

void TkqrCSVReader::Check_Inactive(const char* text) const
{
    if (FActive) Raise(std::string(text) + kNotActive);
}

TkqrCSVField& TkqrCSVReader::Fields(int index) const
{
    if (index < 0 || index >= FieldCount())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    return *FFields[static_cast<size_t>(index)];
}

#define VN_CSV_SETTER(Setter, Field, Type, Text)        \
    void TkqrCSVReader::Setter(Type value)              \
    {                                                   \
        if (Field == static_cast<decltype(Field)>(value)) return; \
        Check_Inactive(Text);                           \
        Field = static_cast<decltype(Field)>(value);    \
    }

VN_CSV_SETTER(SetHeaderPresent, FHeaderPresent, bool, "Modifying HeaderPresent input parameter.")
VN_CSV_SETTER(SetFieldCount_AutoDetect, FFieldCount_AutoDetect, bool,
              "Modifying FieldCount_AutoDetect input parameter.")
VN_CSV_SETTER(SetFieldSeparatorCharCode, FFieldSeparatorChar, int,
              "Modifying FieldSeparatorCharCode input parameter.")
VN_CSV_SETTER(SetUseFieldQuoting, FUseFieldQuoting, bool, "Modifying UseFieldDblQuoting input parameter.")
VN_CSV_SETTER(SetQuoteCharCod, FQuoteChar, int, "Modifying QuoteCharCode input parameter.")
VN_CSV_SETTER(SetIgnoreEmptyLines, FIgnoreEmptyLines, bool, "Modifuing IgnoreEmptyLines input parameter.")
VN_CSV_SETTER(SetASCIIonly, FASCIIonly, bool, "Modifying ASCIIonly input parameter.")
VN_CSV_SETTER(SetIgnoreSpecialCharacters, FIgnoreSpecialCharacters, bool,
              "Modifying IgnoreSpecialCharacters input parameter.")
#undef VN_CSV_SETTER

void TkqrCSVReader::SetFieldCount(int value)
{
    if (value < 0 || value == FieldCount()) return;
    if (!FFieldCount_AutoDetect_InProgress) Check_Inactive("Modifying field count.");
    while (FieldCount() < value) FFields.push_back(std::make_unique<TkqrCSVField>());
    FFields.resize(static_cast<size_t>(value));
}

void TkqrCSVReader::DoFieldCountAutoDetectComplete()
{
    if (OnFieldCountAutoDetectComplete) OnFieldCountAutoDetectComplete(*this);
}

void TkqrCSVReader::Reset()
{
    FBuffer_FieldValue.clear();
    FBuffer_FieldValue.shrink_to_fit();
    FBufferReadFromStream_ContentLength = 0;
    FBufferReadFromStream_NextCharIndex = 0;
    FFieldCount_AutoDetect_InProgress = false;
    FCSVTextReader.reset();
    FInput_Ended = false;
    for (auto& f : FFields) {
        f->SetValue(std::string());
        f->SetName(std::string());
    }
    FIndexOfLastProcessedRecord = -1;
    FIndexOfLastProcessedField = -1;
    FBof = FEof = false;
    FParserState = psChkBegOfRecord;
}

void TkqrCSVReader::SetActive(bool value)
{
    if (value == FActive) return;
    if (!value) {
        FActive = false;
        Reset();
        return;
    }
    FActive = true;
    try {
        Reset();
        FCSVTextReader = CreateTextReader();
        FBof = true;
        // Filling the read-ahead block tells whether there is anything to read.
        FBufferReadFromStream_ContentLength =
            FCSVTextReader->Read(FBufferReadFromStream.data(), static_cast<int>(FBufferReadFromStream.size()));
        if (FBufferReadFromStream_ContentLength <= 0) {
            FBufferReadFromStream_ContentLength = 0;
            FEof = true;
        }
        if (FFieldCount_AutoDetect && !FEof) {
            FFieldCount_AutoDetect_InProgress = true;
            SetFieldCount(0);
        }
        if (FHeaderPresent && !FEof) {
            FReadingHeader = true;
            try {
                Next();
            } catch (...) {
                FReadingHeader = false;
                throw;
            }
            FReadingHeader = false;
        }
        if (!FEof) Next();
    } catch (...) {
        Reset();
        FActive = false;
        throw;
    }
}

void TkqrCSVReader::Next()
{
    if (!FActive) Raise(std::string("Getting next record.") + kNotActive);
    if (FEof) return;
    FFlag_ExitMainLoop = false;
    try {
        Run_State_Machine();
    } catch (...) {
        SetActive(false);
        throw;
    }
    FBof = false;
}

TkqrCSVReader::CharClass TkqrCSVReader::Read_Char(char16_t& c)
{
    for (;;) {
        if (FInput_Ended) return CharClass::End;
        if (FBufferReadFromStream_NextCharIndex >= FBufferReadFromStream_ContentLength) {
            FBufferReadFromStream_NextCharIndex = 0;
            FBufferReadFromStream_ContentLength =
                FCSVTextReader ? FCSVTextReader->Read(FBufferReadFromStream.data(),
                                                      static_cast<int>(FBufferReadFromStream.size()))
                               : 0;
            if (FBufferReadFromStream_ContentLength <= 0) {
                FBufferReadFromStream_ContentLength = 0;
                FInput_Ended = true;
                return CharClass::End;
            }
        }
        c = FBufferReadFromStream[static_cast<size_t>(FBufferReadFromStream_NextCharIndex++)];
        // A NUL ends the input for good.
        if (c == 0) {
            FInput_Ended = true;
            return CharClass::End;
        }
        if (c == 13) return CharClass::CR;
        if (c == 10) return CharClass::LF;
        if (c == FFieldSeparatorChar) return CharClass::Separator;
        if (c == FQuoteChar) return CharClass::Quote;
        if (c >= 32 && (!FASCIIonly || c <= 126)) return CharClass::Normal;
        if (FIgnoreSpecialCharacters) continue;
        char text[80];
        std::snprintf(text, sizeof text, "Invalid character (HexCode = %.8x). Input file is invalid.",
                      static_cast<unsigned>(c));
        Parse_Error(text);
    }
}

void TkqrCSVReader::Append(char16_t c)
{
    // Grow in steps of 128 characters, not per character.
    if (FBuffer_FieldValue.size() == FBuffer_FieldValue.capacity())
        FBuffer_FieldValue.reserve(FBuffer_FieldValue.capacity() + 128);
    FBuffer_FieldValue.push_back(c);
}

std::string TkqrCSVReader::Buffer_Text() const
{
    return QString::fromUtf16(FBuffer_FieldValue.data(), static_cast<qsizetype>(FBuffer_FieldValue.size()))
        .toStdString();
}

void TkqrCSVReader::End_Field()
{
    if (FFieldCount_AutoDetect_InProgress) SetFieldCount(FieldCount() + 1);
    if (FIndexOfLastProcessedField == FieldCount() - 1) Parse_Error("Wrong number of fields.");
    ++FIndexOfLastProcessedField;
    TkqrCSVField& f = *FFields[static_cast<size_t>(FIndexOfLastProcessedField)];
    if (FReadingHeader)
        f.SetName(Buffer_Text());
    else
        f.SetValue(Buffer_Text());
    FBuffer_FieldValue.clear();
}

void TkqrCSVReader::End_Record()
{
    for (int i = FIndexOfLastProcessedField + 1; i < FieldCount(); ++i) FFields[static_cast<size_t>(i)]->SetValue("");
    FIndexOfLastProcessedField = -1;
    ++FIndexOfLastProcessedRecord;
    FFlag_ExitMainLoop = true;
    if (FFieldCount_AutoDetect_InProgress) {
        FFieldCount_AutoDetect_InProgress = false;
        DoFieldCountAutoDetectComplete();
    }
}

void TkqrCSVReader::Empty_Line()
{
    if (!FIgnoreEmptyLines) End_Field_Record();
}

void TkqrCSVReader::Finish()
{
    FEof = true;
    FCSVTextReader.reset();
    for (auto& f : FFields) f->SetValue("");
    FFlag_ExitMainLoop = true;
}

void TkqrCSVReader::Quote_At_Start(char16_t c)
{
    if (FUseFieldQuoting) {
        FParserState = psQuoted;
    } else {
        Append(c);
        FParserState = psNotQuoted;
    }
}

void TkqrCSVReader::Parse_Error(const char* text)
{
    FParserState = psChkBegOfRecord;
    Raise(std::string(text) + "\rRecord #: " + std::to_string(FIndexOfLastProcessedRecord + 2) +
          "; Field #: " + std::to_string(FIndexOfLastProcessedField + 2) + " (both start from 1)");
}

void TkqrCSVReader::Run_State_Machine()
{
    while (!FFlag_ExitMainLoop) {
        char16_t c = 0;
        const CharClass k = Read_Char(c);
        switch (FParserState) {
        case psChkBegOfRecord:
        case psChkBegOfField:
        case psChkAfterCR: {
            const TCSVParserState s = FParserState;
            switch (k) {
            case CharClass::Normal:
                Append(c);
                FParserState = psNotQuoted;
                break;
            case CharClass::Quote: Quote_At_Start(c); break;
            case CharClass::Separator:
                FParserState = psChkBegOfField;
                End_Field();
                break;
            case CharClass::CR:
                FParserState = psChkAfterCR;
                if (s == psChkBegOfField) End_Field_Record(); else Empty_Line();
                break;
            case CharClass::LF:
                if (s == psChkBegOfField) {
                    FParserState = psChkBegOfRecord;
                    End_Field_Record();
                } else if (s == psChkBegOfRecord) {
                    Empty_Line();
                } else {
                    FParserState = psChkBegOfRecord;  // the LF of a CR LF
                }
                break;
            case CharClass::End:
                FParserState = psChkBegOfRecord;
                if (s == psChkBegOfField) End_Field_Record(); else Finish();
                break;
            }
            break;
        }
        case psNotQuoted:
            switch (k) {
            case CharClass::Normal:
            case CharClass::Quote: Append(c); break;
            case CharClass::Separator:
                FParserState = psChkBegOfField;
                End_Field();
                break;
            case CharClass::CR:
                FParserState = psChkAfterCR;
                End_Field_Record();
                break;
            case CharClass::LF:
            case CharClass::End:
                FParserState = psChkBegOfRecord;
                End_Field_Record();
                break;
            }
            break;
        case psQuoted:
            switch (k) {
            case CharClass::Quote: FParserState = psChkIntrnQuote; break;
            case CharClass::End: Parse_Error("Wrong format of field value.");
            default: Append(c); break;
            }
            break;
        case psChkIntrnQuote:
            switch (k) {
            case CharClass::Normal: Parse_Error("Wrong format of field value.");
            case CharClass::Quote:
                Append(c);
                FParserState = psQuoted;
                break;
            case CharClass::Separator:
                FParserState = psChkBegOfField;
                End_Field();
                break;
            case CharClass::CR:
                FParserState = psChkAfterCR;
                End_Field_Record();
                break;
            case CharClass::LF:
            case CharClass::End:
                FParserState = psChkBegOfRecord;
                End_Field_Record();
                break;
            }
            break;
        }
    }
}

void TkqrCSVFileReader::SetFile(const std::string& fileName)
{
    Check_Inactive("TkqrCSVFileReader.SetFile.");
    FFileName = fileName;
    FStreamReader_ConstructorKind = srckFile;
}

void TkqrCSVFileReader::SetFile(const std::string& fileName, bool detectBOM)
{
    Check_Inactive("TkqrCSVFileReader.SetFile.");
    FFileName = fileName;
    FStreamReader_DetectBOM = detectBOM;
    FStreamReader_ConstructorKind = srckFileBOM;
}

void TkqrCSVFileReader::SetFile(const std::string& fileName, QStringConverter::Encoding encoding, bool detectBOM,
                                int internBufferSize)
{
    Check_Inactive("TkqrCSVFileReader.SetFile.");
    FFileName = fileName;
    FStreamReader_Encoding = encoding;
    FStreamReader_DetectBOM = detectBOM;
    FStreamReader_InternBufferSize = internBufferSize;
    FStreamReader_ConstructorKind = srckFileEncodingBOMBuffsize;
}

std::unique_ptr<TCSV_Text_Reader> TkqrCSVFileReader::CreateTextReader()
{
    switch (FStreamReader_ConstructorKind) {
    case srckFile: return std::make_unique<FileTextReader>(FFileName, QStringConverter::Utf8, true, 4096);
    case srckFileBOM:
        return std::make_unique<FileTextReader>(FFileName, QStringConverter::Utf8, FStreamReader_DetectBOM, 4096);
    case srckFileEncodingBOMBuffsize: break;
    }
    return std::make_unique<FileTextReader>(FFileName, FStreamReader_Encoding, FStreamReader_DetectBOM,
                                            FStreamReader_InternBufferSize);
}

void TkqrCSVStringReader::SetDataString(const std::string& value)
{
    Check_Inactive("Modifying input CSV string.");
    FDataString = value;
}

std::unique_ptr<TCSV_Text_Reader> TkqrCSVStringReader::CreateTextReader()
{
    return std::make_unique<StringTextReader>(FDataString);
}
