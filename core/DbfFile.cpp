#include "core/DbfFile.h"

#include "core/Atomic_Output.h"
#include "core/Conversions.h"
#include "core/File_Paths.h"
#include "core/TextHelpers.h"

#include <QString>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <ctime>

namespace {

constexpr std::uint8_t kEndOfDescriptors = 0x0D;
constexpr std::uint8_t kEndOfFile = 0x1A;
constexpr char kCodePage[] = "UTF-8";
constexpr std::size_t kMaxSize = 65535;   // header and record sizes are 16-bit
constexpr std::size_t kLanguageDriver = 29 - 12;   // header byte 29, in the reserved bytes

bool Valid_Utf8(const char* bytes, std::size_t n)
{
    QStringDecoder d(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString s = d.decode(QByteArrayView(bytes, static_cast<qsizetype>(n)));
    return !d.hasError();
}

// Text of a file: Latin-1 when the file names a code page (its language driver byte is set,
// as GDAL writes it), else UTF-8 when the bytes are UTF-8, else Latin-1.
std::string Decode(const char* bytes, std::size_t n, bool code_page)
{
    if (!code_page && Valid_Utf8(bytes, n)) return std::string(bytes, n);
    return QString::fromLatin1(bytes, static_cast<qsizetype>(n)).toStdString();
}

void Today(TDbfHeader& h)
{
    const std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    h.YY = static_cast<std::uint8_t>(t.tm_year & 0xFF);   // years since 1900
    h.MM = static_cast<std::uint8_t>(t.tm_mon + 1);
    h.DD = static_cast<std::uint8_t>(t.tm_mday);
}

// Decimal digits of a non-negative value rounded to at most `significant` digits, with `dec`
// decimals and '.'.
std::string Fixed_Digits(double v, int significant, int dec)
{
    char buf[512];
    std::snprintf(buf, sizeof buf, "%.*e", std::clamp(significant, 1, 17) - 1, v);
    const double rounded = std::strtod(buf, nullptr);
    std::snprintf(buf, sizeof buf, "%.*f", dec, rounded);
    return buf;
}

std::string Shortest_User_Text(double v) { return Float_To_General_Text(v, User_Format); }

}  // namespace

// ---------------------------------------------------------------- descriptors

std::string TDbfField::FieldTypeDesc() const
{
    switch (FieldType) {
    case 'C': return "Character";
    case 'N': return "Numeric";
    case 'F': return "Float";
    case 'D': return "Date";
    case 'L': return "Logical";
    case 'M': return "Memo";
    default: return std::string();
    }
}

std::string TDbfField::Name() const
{
    return Decode(FieldName, strnlen(FieldName, sizeof FieldName), false);
}

// ---------------------------------------------------------------- writer

TDbfWriter::TDbfWriter()
{
    Header.Version = 3;
    Today(Header);
    Header.HeaderSize = 33;
    Header.RecordSize = 1;
    WriteBuffer(&Header, sizeof Header);
}

int TDbfWriter::AddFieldDef(const std::string& AName, char AType, int ALength, int ADecimals)
{
    if (std::strchr("CDFLMN", AType) == nullptr || AType == 0)
        throw EDbfError("\"" + std::string(1, AType) + "\" is not a valid dBase III field type.");
    if (fDescriptorsEnded) throw EDbfError("Fields must be defined before the first record of a dBase table.");
    TDbfField f{};
    const std::string name = Utf8_Head_Bytes(AName, sizeof f.FieldName);
    std::memcpy(f.FieldName, name.data(), std::min<std::size_t>(name.size(), sizeof f.FieldName));
    f.FieldType = AType;
    switch (AType) {
    case 'C': f.FieldLen = static_cast<std::uint8_t>(std::clamp(ALength, 1, 254)); break;
    case 'D': f.FieldLen = 8; break;
    case 'F':
    case 'N':
        f.FieldLen = static_cast<std::uint8_t>(std::clamp(ALength, 1, 20));
        f.FieldDec = static_cast<std::uint8_t>(std::clamp(ADecimals, 0, 255));
        break;
    case 'L': f.FieldLen = 1; break;
    case 'M': f.FieldLen = 10; break;
    }
    if (Header.RecordSize + std::size_t{f.FieldLen} > kMaxSize || Header.HeaderSize + std::size_t{32} > kMaxSize)
        throw EDbfError("The dBase table cannot hold the field " + AName + ": its record or header would pass 65535 bytes.");
    FieldPos.push_back(Header.RecordSize);
    Header.RecordSize = static_cast<std::uint16_t>(Header.RecordSize + f.FieldLen);
    Header.HeaderSize = static_cast<std::uint16_t>(Header.HeaderSize + 32);
    Fields.push_back(f);
    Seek(0, TSeekOrigin::soEnd);
    WriteBuffer(&f, sizeof f);
    return ++FieldCount;
}

int TDbfWriter::IndexByName(const std::string& Name) const
{
    for (int i = 0; i < FieldCount; ++i)
        if (Same_Text(Fields[static_cast<std::size_t>(i)].Name(), Name)) return i;
    throw EDbfError(Name + " has not been defined.");
}

void TDbfWriter::End_Descriptors()
{
    if (fDescriptorsEnded) return;
    Seek(0, TSeekOrigin::soEnd);
    WriteBuffer(&kEndOfDescriptors, 1);
    fDescriptorsEnded = true;
}

void TDbfWriter::Insert()
{
    End_Descriptors();
    rec.assign(Header.RecordSize, ' ');
}

void TDbfWriter::Check_Index(int Index) const
{
    if (Index < 0 || Index >= FieldCount) throw EDbfError("Field index out of range (" + std::to_string(Index) + ").");
    if (rec.size() != Header.RecordSize) throw EDbfError("A dBase record must be inserted before values are added.");
}

void TDbfWriter::AddValue(const std::string& AFieldName, const std::string& Value)
{
    AddValue(IndexByName(AFieldName), TVariant(Value));
}

void TDbfWriter::AddValue(const TVariant& AFieldName, const TVariant& Value) { AddValue(IndexByName(AFieldName.AsString()), Value); }

void TDbfWriter::AddValue(int Index, const TVariant& Value)
{
    Check_Index(Index);
    switch (Fields[static_cast<std::size_t>(Index)].FieldType) {
    case 'C': WriteString(Index, Utf8_Head_Bytes(Value.AsString(), Fields[static_cast<std::size_t>(Index)].FieldLen)); break;
    case 'D': WriteDate(Index, Value.IsNull() ? 0.0 : Value.AsDateTime()); break;
    case 'F':
    case 'N': WriteNumber(Index, Value); break;
    case 'L': WriteBoolean(Index, Value.AsBoolean()); break;
    default: break;   // memo: the field stays blank
    }
}

void TDbfWriter::AddValue(int Index, const char* Bytes, std::size_t Count) { WriteString(Index, std::string(Bytes, Count)); }

void TDbfWriter::WriteString(int Index, const std::string& Bytes)
{
    Check_Index(Index);
    const std::size_t len = Fields[static_cast<std::size_t>(Index)].FieldLen;
    std::memcpy(rec.data() + FieldPos[static_cast<std::size_t>(Index)], Bytes.data(), std::min(len, Bytes.size()));
}

void TDbfWriter::WriteBoolean(int Index, bool b) { WriteString(Index, b ? "T" : "F"); }

void TDbfWriter::WriteDate(int Index, double d)
{
    if (d == 0) {
        WriteString(Index, "        ");
        return;
    }
    int y = 0, m = 0, day = 0;
    Decode_Date(d, y, m, day);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d", y, m, day);
    WriteString(Index, buf);
}

void TDbfWriter::Put_Number_Text(int Index, std::string digits, bool negative)
{
    Check_Index(Index);
    const int len = Fields[static_cast<std::size_t>(Index)].FieldLen;
    const int width = negative ? len - 1 : len;
    if (negative) digits = "-" + digits;
    if (static_cast<int>(digits.size()) < width) digits.insert(0, static_cast<std::size_t>(width) - digits.size(), ' ');
    WriteString(Index, digits);
}

void TDbfWriter::WriteNumber(int Index, double r)
{
    Check_Index(Index);
    const TDbfField& f = Fields[static_cast<std::size_t>(Index)];
    const bool negative = !(r >= 0);
    const double v = negative ? std::fabs(r) : r;
    std::string digits;
    if (!std::isfinite(v)) digits = "0";
    else if (f.FieldDec > 0) digits = Fixed_Digits(v, f.FieldLen, f.FieldDec);
    else {
        char buf[512];
        std::snprintf(buf, sizeof buf, "%.0f", std::trunc(v));
        digits = buf;
    }
    Put_Number_Text(Index, digits, negative);
}

void TDbfWriter::WriteNumber(int Index, const TVariant& v)
{
    Check_Index(Index);
    const TDbfField& f = Fields[static_cast<std::size_t>(Index)];
    if (v.Kind() == vkInteger) {
        const std::int64_t i = v.RawInt();
        const bool negative = i < 0;
        const std::uint64_t m = negative ? 0 - static_cast<std::uint64_t>(i) : static_cast<std::uint64_t>(i);
        if (f.FieldDec > 0) Put_Number_Text(Index, Fixed_Digits(static_cast<double>(m), f.FieldLen, f.FieldDec), negative);
        else Put_Number_Text(Index, std::to_string(m), negative);
        return;
    }
    const double r = v.AsFloat();
    if (f.FieldDec > 0 || !std::isfinite(r)) {
        WriteNumber(Index, r);
        return;
    }
    const bool negative = !(r >= 0);
    Put_Number_Text(Index, Shortest_User_Text(std::fabs(r)), negative);
}

void TDbfWriter::Post()
{
    if (rec.size() != Header.RecordSize) throw EDbfError("A dBase record must be inserted before it is posted.");
    Seek(0, TSeekOrigin::soEnd);
    WriteBuffer(rec.data(), static_cast<std::int64_t>(rec.size()));
    ++Header.NumRecs;
}

void TDbfWriter::Save(const std::string& FileName)
{
    End_Descriptors();
    const std::int64_t keep = Position();
    Seek(0, TSeekOrigin::soBeginning);
    WriteBuffer(&Header, sizeof Header);
    Seek(0, TSeekOrigin::soEnd);
    const std::int64_t end = Size();
    WriteBuffer(&kEndOfFile, 1);
    try {
        Atomic_Write_Stream(FileName, this, "dBase table");
    } catch (...) {
        SetSize(end);
        SetPosition(keep);
        throw;
    }
    // The end mark belongs to the saved file only; later records go before it.
    SetSize(end);
    SetPosition(keep);
    // The header has no byte for UTF-8; GIS readers take the code page from a .cpg beside the table.
    TMemoryStream cpg;
    cpg.WriteBuffer(kCodePage, sizeof kCodePage - 1);
    Atomic_Write_Stream(Change_File_Ext(FileName, ".cpg"), &cpg, "dBase code page file");
}

// ---------------------------------------------------------------- reader

TDbfReader::TDbfReader() { Reset_Header(); }

TDbfReader::~TDbfReader() { Close(); }

void TDbfReader::Reset_Header()
{
    Header = TDbfHeader{};
    Header.Version = 3;
    Today(Header);
    Header.RecordSize = 1;
    Header.HeaderSize = 33;
}

void TDbfReader::SetFilename(const std::string& Value)
{
    if (!Same_Text(Value, fFileName)) Close();
    fFileName = Value;
}

void TDbfReader::Refuse(const std::string& why) const
{
    throw EDbfError("The dBase file " + fFileName + " is damaged: " + why + ".");
}

void TDbfReader::Open()
{
    Close();
    fDBF = std::fopen(fFileName.c_str(), "rb");
    if (!fDBF) throw EDbfError("Cannot open file. (" + fFileName + ")");
    try {
        if (std::fseek(fDBF, 0, SEEK_END) != 0) Refuse("its size cannot be read");
        const long size = std::ftell(fDBF);
        std::rewind(fDBF);
        if (size < 0) Refuse("its size cannot be read");
        const std::uint64_t fileSize = static_cast<std::uint64_t>(size);
        TDbfHeader h{};
        const std::size_t got = std::fread(&h, 1, sizeof h, fDBF);
        if (got >= 1 && h.Version != 0x03 && h.Version != 0x83) throw EDbfError("Not a DBF file");
        if (got != sizeof h) Refuse("the header is cut short");
        if (h.HeaderSize < 33) Refuse("the header size " + std::to_string(h.HeaderSize) + " is too small");
        if (h.HeaderSize > fileSize)
            Refuse("the header size " + std::to_string(h.HeaderSize) + " is past the end of the file (" +
                   std::to_string(fileSize) + " bytes)");
        if (h.RecordSize < 1) Refuse("the record size is 0");
        if (std::uint64_t{h.HeaderSize} + std::uint64_t{h.NumRecs} * h.RecordSize > fileSize)
            Refuse(std::to_string(h.NumRecs) + " records of " + std::to_string(h.RecordSize) +
                   " bytes do not fit in the file (" + std::to_string(fileSize) + " bytes)");
        const int count = (h.HeaderSize - 33) / 32;
        std::vector<TDbfField> fields(static_cast<std::size_t>(count));
        std::vector<std::int32_t> pos;
        std::uint32_t at = 1;
        for (TDbfField& f : fields) {
            if (std::fread(&f, 1, sizeof f, fDBF) != sizeof f) Refuse("a field descriptor is cut short");
            f.DataAddr = at;
            pos.push_back(static_cast<std::int32_t>(at));
            at += f.FieldLen;
            if (at > h.RecordSize)
                Refuse("the field " + f.Name() + " ends at byte " + std::to_string(at) + ", past the record size " +
                       std::to_string(h.RecordSize));
        }
        Header = h;
        Fields = std::move(fields);
        FieldPos = std::move(pos);
        FieldCount = count;
        rec.assign(h.RecordSize, 0);
        First();
    } catch (...) {
        Close();
        throw;
    }
}

void TDbfReader::Close()
{
    if (fDBF) std::fclose(fDBF);
    fDBF = nullptr;
    Fields.clear();
    FieldPos.clear();
    rec.clear();
    fBOF = fEOF = true;
    FieldCount = 0;
    fRecNo = 0;
    Reset_Header();
}

void TDbfReader::First()
{
    if (Header.NumRecs > 0) {
        Go(1);
        fBOF = fEOF = false;
    } else fBOF = fEOF = true;
}

void TDbfReader::Last()
{
    if (Header.NumRecs > 0) {
        Go(Header.NumRecs);
        fBOF = fEOF = false;
    } else fBOF = fEOF = true;
}

void TDbfReader::Next()
{
    fEOF = fRecNo >= Header.NumRecs;
    fBOF = fRecNo == 0;
    if (fRecNo >= 1 && fRecNo < Header.NumRecs) Go(fRecNo + 1);
}

void TDbfReader::Prior()
{
    fEOF = Header.NumRecs == 0;
    fBOF = fRecNo < 2;
    if (Header.NumRecs > 0 && fRecNo > 1) Go(fRecNo - 1);
}

void TDbfReader::Go(std::uint32_t N)
{
    fRecNo = 0;
    if (!fDBF || N < 1 || N > Header.NumRecs) throw EDbfError("Record out of range");
    const std::uint64_t at = std::uint64_t{Header.HeaderSize} + std::uint64_t{N - 1} * Header.RecordSize;
    if (std::fseek(fDBF, static_cast<long>(at), SEEK_SET) != 0)
        throw EDbfError("Error positioning file (" + std::to_string(errno) + ").");
    if (std::fread(rec.data(), 1, rec.size(), fDBF) != rec.size())
        throw EDbfError("Error reading from file (" + std::to_string(std::ferror(fDBF) ? errno : EIO) + ").");
    fRecNo = N;
}

bool TDbfReader::Deleted() const
{
    if (fRecNo == 0) throw EDbfError("Record out of range");
    return rec[0] == '*';
}

bool TDbfReader::GetField(const std::string& FieldName, std::string& Value) const
{
    Value.clear();
    if (fRecNo == 0) throw EDbfError("Record out of range");
    if (FieldCount == 0) throw EDbfError("Empty structure");
    for (int i = 0; i < FieldCount; ++i)
        if (Same_Text(Fields[static_cast<std::size_t>(i)].Name(), FieldName)) {
            Value = AsString(i);
            return !Value.empty();
        }
    throw EDbfError("Unknown field name");
}

std::string TDbfReader::AsString(int FieldIndex) const
{
    if (FieldIndex < 0 || FieldIndex >= FieldCount)
        throw EDbfError("Field index out of range (" + std::to_string(FieldIndex) + ").");
    if (fRecNo == 0) throw EDbfError("Record out of range");
    const TDbfField& f = Fields[static_cast<std::size_t>(FieldIndex)];
    const char* start = reinterpret_cast<const char*>(rec.data()) + f.DataAddr;
    std::size_t n = strnlen(start, f.FieldLen);
    while (n > 0 && start[n - 1] == ' ') --n;
    const std::string text = Decode(start, n, Header.Reserved[kLanguageDriver] != 0);
    switch (f.FieldType) {
    case 'D': return ConvertDate(text);
    case 'F':
    case 'N': return ConvertNumeric(text);
    case 'L': return ConvertLogical(text);
    default: return text;
    }
}

std::string TDbfReader::ConvertDate(const std::string& Text)
{
    if (Text.size() != 8) return std::string();
    const int y = Val_Text_To_Int(Text.substr(0, 4));
    const int m = Val_Text_To_Int(Text.substr(4, 2));
    const int d = Val_Text_To_Int(Text.substr(6, 2));
    TDateTime value = 0;
    if (!Try_Encode_Date(y, m, d, value)) return std::string();
    return Date_To_Text(value, User_Format);
}

std::string TDbfReader::ConvertLogical(const std::string& Text)
{
    const std::string t = Trim(Text);
    if (t.empty() || t == "?") return std::string();
    switch (t[0]) {
    case 'F':
    case 'f':
    case 'N':
    case 'n': return "False";
    default: return "True";
    }
}

std::string TDbfReader::ConvertNumeric(const std::string& Text)
{
    const std::string t = Trim(Text);
    // Writers mark a missing number (or one too wide for its field) with stars.
    if (t.empty() || t.find_first_not_of('*') == std::string::npos) return std::string();
    return Shortest_User_Text(Number_Text_To_Float(t));
}
