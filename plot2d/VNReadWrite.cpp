/*
 * Turns typed values into a tagged byte stream and back, with a byte buffer on each side. When
 * writing, a Save method puts out the tag, encodes the payload and passes the bytes to Write,
 * which fills the buffer; triangle records go past the buffer straight to the stream. When
 * reading, the caller takes the tag with ReadFlag and must then call the Read method that matches
 * it, in the order of writing, because raw payloads do not describe themselves. Stored counts are
 * checked by Require before memory is allocated for them. The standby hooks are the one piece of
 * state shared by all readers.
 */
#include "plot2d/VNReadWrite.h"

#include "platform/Exceptions.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

// Numbers are copied with memcpy and never byte-swapped, so a big-endian build would write streams
// that other machines misread.
static_assert(std::endian::native == std::endian::little, "the stream copies records as little-endian memory");
// The literals 16 and 72 in the vertex and triangle methods depend on these sizes; padding or an
// extra field would shift every later record.
static_assert(sizeof(xy_type) == 16 && sizeof(triangle_item_type) == 72, "points are copied as raw memory");

const TZbVersion Current_Zb_Version = {'Z', 'B', '3', '2', 0, 0, 0, 0};

namespace {

// Indexed directly by the tag byte, so the names must stand in the order of TZbFlag. A missing
// name would shift those after it and leave a null pointer in the last slot.
const char* const Flag_Names[Zb_Flag_Count] = {
    "zbVersion", "zbStartObject", "zbEOF", "zbAngle", "zbAppendage", "zbAppendSize", "zbAppendSpace",
    "zbAuto", "zbBackground", "zbBiHead", "zbBitmap", "zbBorder", "zbBorderLine", "zbBoundsLeftBottom",
    "zbBoundsRightTop", "zbCellBorder", "zbCellLStyle", "zbCenter", "zbClip", "zbClosed", "zbColor",
    "zbColorScheme", "zbContourInterval", "zbCustomColors", "zbCycles", "zbDecimals", "zbDiagram",
    "zbDivider", "zbElev", "zbEndText", "zbFalseColor", "zbFill", "zbFilter", "zbFontName", "zbForeground",
    "zbFormat", "zbHAlign", "zbHeaderMax", "zbHeaderMin", "zbHeight", "zbHorzLtype", "zbHorzMajor",
    "zbHorzMinor", "zbHost", "zbHyperlink", "zbIllumination", "zbImbedded", "zbIndex", "zbLabelBG",
    "zbLabelFG", "zbLabelInterval", "zbLabelOpaque", "zbLabels", "zbLabelsRight", "zbLayer", "zbLayerCount",
    "zbLayerID", "zbLeft", "zbLeftColor", "zbLeftJustify", "zbLength", "zbLine", "zbLocked", "zbManual",
    "zbManualTicks", "zbMargin", "zbMax", "zbMaxColor", "zbMin", "zbMinColor", "zbmmmMaxColor",
    "zbmmmMidColor", "zbmmmMinColor", "zbName", "zbOpaque", "zbP1Elev", "zbPlotPattern", "zbParallel",
    "zbPattern", "zbPlotHorzDividers", "zbPlotTitle", "zbPlotVertDividers", "zbPostfix", "zbPrefix",
    "zbRadius", "zbRectangle", "zbRectStyle", "zbRight", "zbRightColor", "zbRightJustify", "zbSciNot",
    "zbShaded", "zbSize", "zbSmoothing", "zbSpacing", "zbStretch", "zbStringlist", "zbStyle", "zbSymbol",
    "zbTable", "zbTableName", "zbTickInterval", "zbTicks", "zbTickSize", "zbTickStyle", "zbTitle",
    "zbTitleBG", "zbTitleColor", "zbTitleHeight", "zbTitleParallel", "zbTitleSize", "zbTitleWidth",
    "zbTriangles", "zbTrueColor", "zbVAlign", "zbValue1", "zbValue2", "zbVertExag", "zbVertices",
    "zbVertLtype", "zbVertMajor", "zbVertMinor", "zbVisible", "zbWidth", "zbXMajor", "zbXMax", "zbXMin",
    "zbXMinor", "zbYMajor", "zbYMax", "zbYMin", "zbYMinor", "zbZMax", "zbZMin", "zbCoordSys", "zbCoordType",
    "zbCoordUTMZone", "zbCoordSPCZone", "zbCoordLocal", "zbCoordUnits", "zbCoordDepthUnits",
    "zbCoordUTMDatum", "zbSnapCount", "zbSnapXY", "zbOpacity", "zbProfileCount", "zbProfileXY",
    "zbAppendStyle", "zbOrder", "zbSymbol_Color", "zbLeader", "zbLeaderLine", "zbCoordParams", "zbTickInc",
    "zbLabelInc", "zbDateFormat", "zbCustomFormat", "zbPlotLeader", "zbScaler", "zbManual_Labs",
    "zbManual_Labs_Min", "zbManual_Labs_Max", "zbManual_Labs_Interval", "zbEndStyle", "zbHalo",
    "zbLogarithmic", "zbFontStyle", "zbUnits", "zbOpaque_Background", "zbTableType", "zbSortBy", "zbShape",
    "zbAdjustEnd"
};

// Raised for an unexpected value kind, tag or count; Read_Error is for bytes that are not there.
const char* const Invalid_Value = "Invalid property value";
const char* const Read_Error = "Stream read error";

// A function-local static is built on first use, so hooks can be installed during start-up
// whatever the order of static initialisation. Access is not locked.
TZb_Standby_Hooks& Standby()
{
    static TZb_Standby_Hooks hooks;
    return hooks;
}

// Windows-1252 for the 8-bit string kinds, which the writer uses only for ASCII.
const char16_t Cp1252_High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D,
    0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A,
    0x0153, 0x009D, 0x017E, 0x0178};

// Only bytes 0x80 to 0x9F differ from their Unicode code points and go through the table, 0x80
// taking entry 0; every other byte is its own code point, so 0xE9 becomes U+00E9.
std::string Decode_Cp1252(const std::string& bytes)
{
    std::u16string u;
    u.reserve(bytes.size());
    for (unsigned char b : bytes)
        u += (b >= 0x80 && b < 0xA0) ? Cp1252_High[b - 0x80] : static_cast<char16_t>(b);
    return Utf16_To_Utf8(u);
}

// Builds each unit from two bytes, so p needs no alignment, but 2 * units bytes must be readable
// there. The bytes AC 20 give 0x20AC.
std::u16string Utf16_From_LE(const std::uint8_t* p, size_t units)
{
    std::u16string u(units, u'\0');
    for (size_t i = 0; i < units; ++i)
        u[i] = static_cast<char16_t>(p[2 * i] | (p[2 * i + 1] << 8));
    return u;
}

// Low byte first, the inverse of Utf16_From_LE: 0x20AC is appended as AC 20.
void Append_LE(std::string& out, const std::u16string& u)
{
    for (char16_t c : u) {
        out += static_cast<char>(c & 0xFF);
        out += static_cast<char>(c >> 8);
    }
}

// One line per entry: the breaks inside an entry become blanks.
std::string One_Line(const std::string& entry)
{
    if (entry.find_first_of("\r\n") == std::string::npos)
        return entry;
    std::string out;
    out.reserve(entry.size());
    for (size_t i = 0; i < entry.size(); ++i) {
        if (entry[i] == '\r' || entry[i] == '\n') {
            // CR LF counts as one break and gives one blank, so "a\r\nb" becomes "a b", while
            // "a\n\nb" keeps two blanks.
            if (entry[i] == '\r' && i + 1 < entry.size() && entry[i + 1] == '\n')
                ++i;
            out += ' ';
        } else {
            out += entry[i];
        }
    }
    return out;
}

// 4 + 8 + 4 + 4 + 4 bytes without gaps. The fields are copied one by one so that the stored record
// does not depend on how the compiler lays out Pattern_Rec. Pack_Pattern and Unpack_Pattern must
// keep the same offsets.
constexpr size_t Pattern_Bytes = 24;

void Pack_Pattern(const Pattern_Rec& p, std::uint8_t* b)
{
    std::memcpy(b, &p.Number, 4);
    std::memcpy(b + 4, &p.Size, 8);
    std::memcpy(b + 12, &p.Background, 4);
    std::memcpy(b + 16, &p.Foreground, 4);
    std::memcpy(b + 20, &p.Thickness, 4);
}

Pattern_Rec Unpack_Pattern(const std::uint8_t* b)
{
    Pattern_Rec p{};
    std::memcpy(&p.Number, b, 4);
    std::memcpy(&p.Size, b + 4, 8);
    std::memcpy(&p.Background, b + 12, 4);
    std::memcpy(&p.Foreground, b + 16, 4);
    std::memcpy(&p.Thickness, b + 20, 4);
    return p;
}

}  // namespace

// Takes an int rather than a TZbFlag, so any number can be reported: -1 gives "-1 out of range".
std::string FlagName(int Flag)
{
    if (Flag >= 0 && Flag < Zb_Flag_Count)
        return Flag_Names[Flag];
    return std::to_string(Flag) + " out of range";
}

// The old set is moved out before the new one moves in, so a caller can restore it later by
// passing the returned value back.
TZb_Standby_Hooks Set_Zb_Standby_Hooks(TZb_Standby_Hooks hooks)
{
    TZb_Standby_Hooks old = std::move(Standby());
    Standby() = std::move(hooks);
    return old;
}

// ---------------------------------------------------------------- writer

TVNWriter::TVNWriter(TStream& Stream, int BufSize)
    : strm(Stream), fBuffer(static_cast<size_t>(std::max(BufSize, 16)))
{
}

TVNWriter::~TVNWriter()
{
    // An exception leaving a destructor would end the program, so a failed last flush is dropped
    // here.
    try {
        FlushBuffer();
    } catch (...) {
    }
}

void TVNWriter::FlushBuffer()
{
    if (fBufPos == 0)
        return;
    const size_t n = fBufPos;
    // Reset before the write: if the stream throws, the same bytes are not sent a second time by a
    // later flush or by the destructor.
    fBufPos = 0;
    strm.WriteBuffer(fBuffer.data(), static_cast<std::int64_t>(n));
}

void TVNWriter::Write(const void* Buf, std::int64_t Count)
{
    if (Count <= 0)
        return;
    const auto* p = static_cast<const std::uint8_t*>(Buf);
    auto left = static_cast<size_t>(Count);
    // With a 16-byte buffer already holding 10 bytes, a Write of 40 first copies 6, then flushes
    // the full buffer, then sends the remaining 34 directly.
    while (left > 0) {
        if (fBufPos == fBuffer.size())
            FlushBuffer();
        // The direct path is taken only when the buffer is empty; otherwise these bytes would
        // overtake the ones still waiting in it.
        if (fBufPos == 0 && left >= fBuffer.size()) {
            strm.WriteBuffer(p, static_cast<std::int64_t>(left));
            return;
        }
        const size_t n = std::min(left, fBuffer.size() - fBufPos);
        std::memcpy(fBuffer.data() + fBufPos, p, n);
        fBufPos += n;
        p += n;
        left -= n;
    }
}

// The kind byte tells the reader how many bytes follow: 127 is stored as 02 7F, 128 as 03 80 00,
// and 40000 takes kind 04 with four bytes.
void TVNWriter::WriteInteger(std::int32_t Value)
{
    if (Value >= -128 && Value <= 127) {
        WriteValue(vaInt8);
        const auto v = static_cast<std::int8_t>(Value);
        Write(&v, 1);
    } else if (Value >= -32768 && Value <= 32767) {
        WriteValue(vaInt16);
        const auto v = static_cast<std::int16_t>(Value);
        Write(&v, 2);
    } else {
        WriteValue(vaInt32);
        Write(&Value, 4);
    }
}

// Values within 32 bits take the shorter kinds, so ReadInteger can read them as well. 3000000000
// is above 2147483647 and is stored as kind 0x13 with eight bytes.
void TVNWriter::WriteInt64(std::int64_t Value)
{
    if (Value >= std::numeric_limits<std::int32_t>::min() && Value <= std::numeric_limits<std::int32_t>::max()) {
        WriteInteger(static_cast<std::int32_t>(Value));
    } else {
        WriteValue(vaInt64);
        Write(&Value, 8);
    }
}

// The kind byte is itself the value; no payload follows.
void TVNWriter::WriteBoolean(bool Value) { WriteValue(Value ? vaTrue : vaFalse); }

// Nine bytes even for whole numbers; the value is not shortened to an integer kind.
void TVNWriter::WriteDouble(double Value)
{
    WriteValue(vaDouble);
    Write(&Value, 8);
}

void TVNWriter::WriteString(const std::string& Value)
{
    // Text goes to UTF-16 and back first, so the two lengths compared below describe the same
    // units.
    const std::u16string units = Utf8_To_Utf16(Value);
    const std::string utf8 = Utf16_To_Utf8(units);
    // The shorter encoding wins and a tie goes to UTF-16. "abc" is 3 bytes against 6 and is stored
    // as vaString; "éa" is 3 against 4 and becomes vaUTF8String; "é" is 2 against 2 and becomes
    // vaWString. An empty string is 0 against 0, hence vaWString with count 0.
    if (utf8.size() < 2 * units.size()) {
        const bool ascii = std::all_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        const auto n = static_cast<std::int32_t>(utf8.size());
        if (!ascii) {
            WriteValue(vaUTF8String);
            Write(&n, 4);
        } else if (n <= 255) {
            // vaString has a one-byte length, so ASCII text of 256 characters or more needs
            // vaLString and its four-byte length.
            WriteValue(vaString);
            WriteByte(static_cast<std::uint8_t>(n));
        } else {
            WriteValue(vaLString);
            Write(&n, 4);
        }
        Write(utf8.data(), n);
        return;
    }
    WriteValue(vaWString);
    // The count is in 16-bit units, not bytes; ReadString doubles it.
    const auto n = static_cast<std::int32_t>(units.size());
    Write(&n, 4);
    std::string bytes;
    Append_LE(bytes, units);
    Write(bytes.data(), static_cast<std::int64_t>(bytes.size()));
}

// Save methods put the tag first. Their reading counterparts, ReadVersion aside, expect ReadFlag
// to have taken it already.
void TVNWriter::SaveFlag(TZbFlag Flag) { WriteByte(Flag); }

void TVNWriter::SaveInteger(TZbFlag Flag, std::int32_t Value)
{
    SaveFlag(Flag);
    WriteInteger(Value);
}

void TVNWriter::SaveInt64(TZbFlag Flag, std::int64_t Value)
{
    SaveFlag(Flag);
    WriteInt64(Value);
}

void TVNWriter::SaveBoolean(TZbFlag Flag, bool Value)
{
    SaveFlag(Flag);
    WriteBoolean(Value);
}

void TVNWriter::SaveReal(TZbFlag Flag, double Value)
{
    SaveFlag(Flag);
    WriteDouble(Value);
}

void TVNWriter::SaveString(TZbFlag Flag, const std::string& Value)
{
    SaveFlag(Flag);
    WriteString(Value);
}

void TVNWriter::SaveLType(TZbFlag Flag, const LType& line_type)
{
    SaveFlag(Flag);
    // Packed without gaps, so width and colour lie at the unaligned offsets 1 and 5 and must be
    // copied with memcpy.
    std::uint8_t b[9];
    b[0] = static_cast<std::uint8_t>(line_type.Style);
    std::memcpy(b + 1, &line_type.Width, 4);
    std::memcpy(b + 5, &line_type.Color, 4);
    Write(b, sizeof b);
}

void TVNWriter::SavePattern(TZbFlag Flag, const Pattern_Rec& Value)
{
    SaveFlag(Flag);
    std::uint8_t b[Pattern_Bytes];
    Pack_Pattern(Value, b);
    Write(b, sizeof b);
}

void TVNWriter::SaveRectangle(TZbFlag Flag, const TRect& Value)
{
    SaveFlag(Flag);
    const std::int32_t v[4] = {Value.Left, Value.Top, Value.Right, Value.Bottom};
    Write(v, sizeof v);
}

void TVNWriter::SaveXYVertex(TZbFlag Flag, const xy_type& xy)
{
    SaveFlag(Flag);
    Write(&xy, 16);
}

void TVNWriter::SaveXYZ(TZbFlag Flag, const xyz_type& xyz)
{
    SaveFlag(Flag);
    // Copied into an array first, so the 24 stored bytes do not depend on the layout of xyz_type.
    const double v[3] = {xyz.X, xyz.Y, xyz.Z};
    Write(v, sizeof v);
}

// The count goes through WriteInt64, so it takes from 2 to 9 bytes. A Size of 0 still writes the
// tag and the count, with no bytes after them.
void TVNWriter::SaveBlock(TZbFlag Flag, const void* PBlock, std::int64_t Size)
{
    SaveFlag(Flag);
    WriteInt64(Size);
    Write(PBlock, Size);
}

void TVNWriter::SaveStream(TZbFlag Flag, const TMemoryStream& S) { SaveBlock(Flag, S.Memory(), S.Size()); }

void TVNWriter::SavePatternLegend(TZbFlag Flag, const TUniPatLegend& Items)
{
    SaveFlag(Flag);
    WriteInteger(Items.Count());
    TZbStrings captions;
    std::uint8_t b[Pattern_Bytes];
    // All pattern records come before the captions, so the captions are collected here and written
    // as one list at the end.
    for (int i = 0; i < Items.Count(); ++i) {
        Pack_Pattern(Items.Items(i).Pattern, b);
        Write(b, sizeof b);
        captions.push_back(Items.Items(i).Caption);
    }
    // For an empty legend this writes nothing, which matches ReadPatternLegend: it looks for a
    // caption list only when the count is above 0.
    SaveStringlist(captions);
}

void TVNWriter::SaveClass(const std::string& AClassName) { SaveString(zbStartObject, AClassName); }

void TVNWriter::SaveVertices(std::int32_t Count, const TXYArray& Data)
{
    if (Count == 0)
        return;
    // Checked before the tag is written, so a bad count leaves no half-written value in the
    // stream. Data may be longer than Count; the surplus is ignored.
    if (Count < 0 || static_cast<size_t>(Count) > Data.size())
        throw EArgumentOutOfRangeException("Vertex count " + std::to_string(Count) + " exceeds the vertex array");
    SaveFlag(zbVertices);
    WriteInteger(Count);
    Write(Data.data(), 16 * static_cast<std::int64_t>(Count));
}

void TVNWriter::SaveTriangles(const TTriangleArray& Triangles)
{
    Begin_Triangles(static_cast<std::int32_t>(Triangles.size()));
    Write_Triangles(Triangles.data(), Triangles.size());
}

// Count is stored at once and cannot be corrected later. If the runs written after it add up to
// another number, the reader takes the wrong bytes as triangles and misreads what follows.
void TVNWriter::Begin_Triangles(std::int32_t Count)
{
    if (Count <= 0)
        return;
    SaveFlag(zbTriangles);
    WriteInteger(Count);
}

void TVNWriter::Write_Triangles(const triangle_item_type* Triangles, std::size_t Count)
{
    static_assert(sizeof(triangle_item_type) == 72, "a triangle record is nine doubles");
    if (Count == 0)
        return;
    // What is buffered goes first; the records then go to the stream as they lie in memory.
    FlushBuffer();
    // 65536 records, or 4718592 bytes, per write. 100000 triangles go out as 65536 and then 34464.
    constexpr std::size_t Block = std::size_t{1} << 16;
    for (std::size_t start = 0; start < Count; start += Block) {
        const std::size_t chunk = std::min(Block, Count - start);
        strm.WriteBuffer(Triangles + start, 72 * static_cast<std::int64_t>(chunk));
    }
}

void TVNWriter::SaveCustomColors(const TColorfill_Array& CustColors)
{
    if (CustColors.empty())
        return;
    SaveFlag(zbCustomColors);
    WriteInteger(static_cast<std::int32_t>(CustColors.size()));
    // Each record has Min at 0, Max at 8, Color at 16 and the label flag at 20; bytes 21 to 23
    // keep the zero set here, so equal tables give equal bytes.
    std::vector<std::uint8_t> bytes(24 * CustColors.size(), 0);
    for (size_t i = 0; i < CustColors.size(); ++i) {
        std::uint8_t* b = bytes.data() + 24 * i;
        std::memcpy(b, &CustColors[i].Min, 8);
        std::memcpy(b + 8, &CustColors[i].Max, 8);
        std::memcpy(b + 16, &CustColors[i].Color, 4);
        b[20] = CustColors[i].ShowLabel ? 1 : 0;
    }
    Write(bytes.data(), static_cast<std::int64_t>(bytes.size()));
}

// One tag covers four values, each with its own kind byte; ReadFilter must take them in this
// order.
void TVNWriter::SaveFilter(bool LoFilter, double LoCutoff, bool HiFilter, double HiCutoff)
{
    SaveFlag(zbFilter);
    WriteBoolean(LoFilter);
    WriteDouble(LoCutoff);
    WriteBoolean(HiFilter);
    WriteDouble(HiCutoff);
}

void TVNWriter::SaveStringlist(const TZbStrings& S)
{
    if (S.empty())
        return;
    // The list {"a", "b"} makes a block of 14 bytes: 2 for the byte-order mark and 2 + 4 for each
    // line.
    std::string bytes = "\xFF\xFE";
    for (const std::string& line : S) {
        Append_LE(bytes, Utf8_To_Utf16(One_Line(line)));
        // The explicit length is needed because the literal contains zero bytes; without it the
        // append would stop after the CR.
        bytes.append("\r\0\n\0", 4);
    }
    SaveBlock(zbStringlist, bytes.data(), static_cast<std::int64_t>(bytes.size()));
}

void TVNWriter::SaveVersion()
{
    SaveFlag(zbVersion);
    // Raw bytes with neither kind nor count, so the version field is fixed at 9 bytes including
    // its tag.
    Write(Current_Zb_Version.data(), 8);
}

// ---------------------------------------------------------------- reader

TVNReader::TVNReader(TStream& Stream, int BufSize)
    : Size(Stream.Size()), strm(Stream), fBuffer(static_cast<size_t>(std::max(BufSize, 16)))
{
}

// The buffer reads ahead of what was asked for. Without this step back, whoever uses the stream
// next would start after the last refill instead of after the last value.
TVNReader::~TVNReader()
{
    const size_t unread = fBufEnd - fBufPos;
    if (unread > 0)
        strm.Seek(-static_cast<std::int64_t>(unread), TSeekOrigin::soCurrent);
}

std::int64_t TVNReader::Position() const
{
    // If a refill moved the stream to 4096 and 100 of those bytes are consumed, 3996 are unread
    // and the answer is 100.
    return const_cast<TStream&>(strm).Position() - static_cast<std::int64_t>(fBufEnd - fBufPos);
}

void TVNReader::Require(std::int64_t Count) const
{
    // Compares with what is left rather than adding Count to the position, so a huge stored count
    // cannot overflow. Callers use it before allocating, so a damaged count fails here and not in
    // a giant allocation.
    if (Count < 0 || Count > Size - Position())
        throw EReadError(Read_Error);
}

void TVNReader::Read(void* Buf, std::int64_t Count)
{
    if (Count <= 0)
        return;
    auto* p = static_cast<std::uint8_t*>(Buf);
    auto left = static_cast<size_t>(Count);
    while (left > 0) {
        if (fBufPos == fBufEnd) {
            // Marks the buffer empty before touching the stream, so Position and the destructor do
            // not count stale bytes if the read throws, or after a direct read.
            fBufPos = fBufEnd = 0;
            if (left >= fBuffer.size()) {
                if (strm.Read(p, static_cast<std::int64_t>(left)) != static_cast<std::int64_t>(left))
                    throw EReadError(Read_Error);
                return;
            }
            // A refill may return fewer bytes than the buffer holds, as near the end of the
            // stream, and the loop continues with those. Only an answer of 0 or less is an error,
            // while the direct read above must deliver everything at once.
            const std::int64_t got = strm.Read(fBuffer.data(), static_cast<std::int64_t>(fBuffer.size()));
            if (got <= 0)
                throw EReadError(Read_Error);
            fBufEnd = static_cast<size_t>(got);
        }
        const size_t n = std::min(left, fBufEnd - fBufPos);
        std::memcpy(p, fBuffer.data() + fBufPos, n);
        fBufPos += n;
        p += n;
        left -= n;
    }
}

std::uint8_t TVNReader::ReadByte()
{
    std::uint8_t b = 0;
    Read(&b, 1);
    return b;
}

// The byte is cast without a range check, so callers may receive a value of 173 or above that
// names no tag.
TZbFlag TVNReader::ReadFlag() { return static_cast<TZbFlag>(ReadByte()); }

namespace {

// The kind byte is passed in already consumed, which lets ReadDouble look at it before choosing.
// Reading into a signed variable of the stored width keeps the sign: 02 FF gives -1.
std::int64_t Read_Integer_Payload(TVNReader& r, TValueType kind, bool allow64)
{
    switch (kind) {
    case vaInt8: {
        std::int8_t v = 0;
        r.Read(&v, 1);
        return v;
    }
    case vaInt16: {
        std::int16_t v = 0;
        r.Read(&v, 2);
        return v;
    }
    case vaInt32: {
        std::int32_t v = 0;
        r.Read(&v, 4);
        return v;
    }
    case vaInt64:
        if (allow64) {
            std::int64_t v = 0;
            r.Read(&v, 8);
            return v;
        }
        // A 64-bit value is refused where 32 bits are expected, instead of being cut down.
        [[fallthrough]];
    default:
        throw EReadError(Invalid_Value);
    }
}

}  // namespace

std::int32_t TVNReader::ReadInteger()
{
    // The cast loses nothing, since the 64-bit kind is not allowed here.
    return static_cast<std::int32_t>(Read_Integer_Payload(*this, ReadValue(), false));
}

std::int64_t TVNReader::ReadInt64() { return Read_Integer_Payload(*this, ReadValue(), true); }

bool TVNReader::ReadBoolean()
{
    switch (ReadValue()) {
    case vaTrue: return true;
    case vaFalse: return false;
    default: throw EReadError(Invalid_Value);
    }
}

double TVNReader::ReadDouble()
{
    const TValueType kind = ReadValue();
    if (kind == vaDouble) {
        double v = 0;
        Read(&v, 8);
        return v;
    }
    // Integer kinds are accepted too: 03 2C 01 reads as 300.0. Integers beyond 2^53 may be
    // rounded.
    return static_cast<double>(Read_Integer_Payload(*this, kind, true));
}

std::string TVNReader::ReadString()
{
    const TValueType kind = ReadValue();
    std::int64_t n = 0;
    switch (kind) {
    case vaString: n = ReadByte(); break;
    case vaLString:
    case vaUTF8String:
    case vaWString: {
        // Unsigned, so a length with the top bit set stays positive; doubled below, it still fits
        // the 64-bit n.
        std::uint32_t len = 0;
        Read(&len, 4);
        n = len;
        break;
    }
    default: throw EReadError(Invalid_Value);
    }
    if (kind == vaWString) {
        // Checked before the vector is created; n counts 16-bit units, so twice as many bytes must
        // remain.
        Require(2 * n);
        std::vector<std::uint8_t> bytes(static_cast<size_t>(2 * n));
        Read(bytes.data(), 2 * n);
        return Utf16_To_Utf8(Utf16_From_LE(bytes.data(), static_cast<size_t>(n)));
    }
    Require(n);
    std::string bytes(static_cast<size_t>(n), '\0');
    Read(bytes.data(), n);
    if (kind == vaUTF8String)
        return Utf16_To_Utf8(Utf8_To_Utf16(bytes));
    return Decode_Cp1252(bytes);
}

LType TVNReader::ReadLType()
{
    std::uint8_t b[9];
    Read(b, sizeof b);
    LType l{};
    l.Style = static_cast<TPenStyle>(b[0]);
    std::memcpy(&l.Width, b + 1, 4);
    std::memcpy(&l.Color, b + 5, 4);
    // The amplitude is not in the stream, so a line type that had one comes back with 0.
    l.WavAmp = 0;
    return l;
}

Pattern_Rec TVNReader::ReadPattern()
{
    std::uint8_t b[Pattern_Bytes];
    Read(b, sizeof b);
    return Unpack_Pattern(b);
}

TRect TVNReader::ReadRectangle()
{
    std::int32_t v[4];
    Read(v, sizeof v);
    // Filled by position, in the order used by SaveRectangle: left, top, right, bottom.
    return {v[0], v[1], v[2], v[3]};
}

xy_type TVNReader::ReadXYVertex()
{
    xy_type p{};
    Read(&p, 16);
    return p;
}

xyz_type TVNReader::ReadXYZ()
{
    double v[3];
    Read(v, sizeof v);
    return {v[0], v[1], v[2]};
}

std::int64_t TVNReader::ReadBlock(void* Block, std::int64_t Capacity)
{
    // Outside the try block, so a wrong kind byte raises an error and is not turned into the
    // answer 0.
    const std::int64_t n = ReadInt64();
    try {
        Require(n);
        // Require has already refused a negative n, so the bounds are in order. A negative
        // Capacity keeps nothing.
        const std::int64_t kept = std::clamp<std::int64_t>(Capacity, 0, n);
        Read(Block, kept);
        // Surplus bytes are read into scratch memory so that the next value starts in the right
        // place. With 10000 stored and a Capacity of 1000, the 9000 left over go in steps of 4096,
        // 4096 and 808. The answer is still 10000, which shows the caller that Block holds only a
        // part.
        std::vector<std::uint8_t> rest(static_cast<size_t>(std::min<std::int64_t>(n - kept, 4096)));
        for (std::int64_t left = n - kept; left > 0;) {
            const std::int64_t step = std::min<std::int64_t>(left, static_cast<std::int64_t>(rest.size()));
            Read(rest.data(), step);
            left -= step;
        }
        return n;
    } catch (const Exception&) {
        // An empty block also answers 0, so the two cases look alike to the caller. When Require
        // fails, the position stays just after the count.
        return 0;
    }
}

std::int64_t TVNReader::ReadMemoryStream(TMemoryStream& MS)
{
    const std::int64_t n = ReadInt64();
    try {
        // Comes before SetSize, so a count larger than the stream leaves MS as it was.
        Require(n);
        MS.SetSize(n);
        Read(MS.Memory(), n);
        // Rewound so that the caller can read the block from its start.
        MS.SetPosition(0);
    } catch (const std::exception& e) {
        throw EReadError(std::string(e.what()) + " - Unable to read or allocate " + std::to_string(n) + " bytes.");
    }
    return n;
}

std::uint32_t TVNReader::ReadVertices(TXYArray& Data)
{
    const std::int32_t n = ReadInteger();
    if (n < 0)
        throw EReadError(Invalid_Value);
    // Widened before multiplying: 200000000 points need 3200000000 bytes, which does not fit in 32
    // bits. The check also precedes the assign, so Data is unchanged if it fails.
    Require(16 * static_cast<std::int64_t>(n));
    Data.assign(static_cast<size_t>(n), xy_type{0, 0});
    Read(Data.data(), 16 * static_cast<std::int64_t>(n));
    return static_cast<std::uint32_t>(n);
}

std::int32_t TVNReader::ReadTriangles(TTriangleArray& Triangles)
{
    const std::int32_t n = ReadInteger();
    if (n <= 0)
        return n;
    Require(72 * static_cast<std::int64_t>(n));
    TZb_Standby_Hooks& hooks = Standby();
    if (hooks.Show)
        hooks.Show("Loading triangles ...", false);
    // Closes the window on every way out, including a read error in the loop. It is created after
    // Show, so Close does not run if Show itself throws.
    struct Closer {
        TZb_Standby_Hooks& h;
        ~Closer()
        {
            if (h.Close) h.Close();
        }
    } closer{hooks};
    Triangles.resize(static_cast<size_t>(n));
    // Small chunks let the progress hook run often: 250 triangles report 100, 200 and 250 of 250.
    for (std::int32_t start = 0; start < n; start += 100) {
        const std::int32_t chunk = std::min<std::int32_t>(100, n - start);
        Read(Triangles.data() + start, 72 * static_cast<std::int64_t>(chunk));
        if (hooks.Progress)
            hooks.Progress(start + chunk, n);
    }
    return n;
}

std::int32_t TVNReader::ReadCustomColors(TColorfill_Array& CustomColors)
{
    const std::int32_t n = ReadInteger();
    if (n <= 0)
        return n;
    Require(24 * static_cast<std::int64_t>(n));
    // The records are read into a temporary buffer first, so a failed read leaves CustomColors
    // untouched.
    std::vector<std::uint8_t> bytes(24 * static_cast<size_t>(n));
    Read(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    CustomColors.resize(static_cast<size_t>(n));
    for (size_t i = 0; i < CustomColors.size(); ++i) {
        const std::uint8_t* b = bytes.data() + 24 * i;
        std::memcpy(&CustomColors[i].Min, b, 8);
        std::memcpy(&CustomColors[i].Max, b + 8, 8);
        std::memcpy(&CustomColors[i].Color, b + 16, 4);
        CustomColors[i].ShowLabel = b[20] != 0;
    }
    return n;
}

void TVNReader::ReadFilter(bool& LoFilter, double& LoCutoff, bool& HiFilter, double& HiCutoff)
{
    LoFilter = ReadBoolean();
    LoCutoff = ReadDouble();
    HiFilter = ReadBoolean();
    HiCutoff = ReadDouble();
}

int TVNReader::ReadStringlist(TZbStrings& S)
{
    const std::int64_t n = ReadInt64();
    Require(n);
    std::vector<std::uint8_t> bytes(static_cast<size_t>(n));
    Read(bytes.data(), n);
    size_t start = 0;
    // The mark is optional; without it the text starts at byte 0 and is still taken as
    // little-endian. An odd last byte is dropped by the division by 2.
    if (n >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE)
        start = 2;
    const std::u16string text = Utf16_From_LE(bytes.data() + start, (bytes.size() - start) / 2);
    // Cleared only after the block was read, so S keeps its old lines if reading fails.
    S.clear();
    size_t i = 0;
    while (i < text.size()) {
        size_t j = i;
        while (j < text.size() && text[j] != u'\r' && text[j] != u'\n') ++j;
        S.push_back(Utf16_To_Utf8(std::u16string_view(text).substr(i, j - i)));
        // CR LF, a lone CR and a lone LF each end one line. The final break adds no extra entry:
        // "a\r\nb\r\n" gives two lines, and "\r\n" alone gives one empty line.
        if (j < text.size() && text[j] == u'\r') ++j;
        if (j < text.size() && text[j] == u'\n') ++j;
        i = j;
    }
    return static_cast<int>(S.size());
}

std::int32_t TVNReader::ReadPatternLegend(TUniPatLegend& Items)
{
    const std::int32_t n = ReadInteger();
    std::vector<Pattern_Rec> patterns;
    TZbStrings captions;
    if (n > 0) {
        Require(static_cast<std::int64_t>(Pattern_Bytes) * n);
        std::uint8_t b[Pattern_Bytes];
        for (std::int32_t i = 0; i < n; ++i) {
            Read(b, sizeof b);
            patterns.push_back(Unpack_Pattern(b));
        }
        // The caption list carries its own tag, which has to be consumed here before its block can
        // be read.
        if (ReadFlag() != zbStringlist)
            throw EReadError(Invalid_Value);
        ReadStringlist(captions);
    }
    // Everything has been read by now, so an error above leaves Items as it was. A count of 0 or
    // less also clears it.
    Items.Clear();
    for (size_t i = 0; i < patterns.size(); ++i) {
        const Pattern_Rec& p = patterns[i];
        // Captions are matched by index; a pattern without one gets an empty string, and surplus
        // captions are ignored.
        Items.AddItem(p.Background, p.Foreground, p.Number, p.Size, p.Thickness,
                      i < captions.size() ? captions[i] : std::string());
    }
    return n;
}

TZbVersion TVNReader::ReadVersion()
{
    TZbVersion v{};
    // The byte is consumed even when it is not the version tag, so a caller that gets eight zero
    // bytes is already one byte further on.
    if (ReadByte() != zbVersion)
        return v;
    Read(v.data(), 8);
    return v;
}
