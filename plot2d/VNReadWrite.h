#pragma once
// The tagged binary stream of 2D documents, item copies and the 2D clipboard. A value is one tag
// byte (a TZbFlag) and a payload whose layout depends on the operation that wrote it. Integers,
// 64-bit integers, Booleans, doubles and strings carry a one-byte value kind before their bytes;
// every other payload is raw little-endian bytes. Objects begin with zbStartObject and their class
// name and end where the next object or the final zbEOF begins.
//
// Both filers are buffered: the writer hands its buffer to the stream when it is full, when it is
// flushed and when it is destroyed; the reader's position is the stream's less the bytes buffered
// and not yet consumed, and destroying the reader puts the stream just after the last value read.

#include "core/TypeDefs.h"
#include "core/Int_Rect.h"
#include "core/Legend_Lists.h"
#include "core/TextHelpers.h"
#include "platform/MemoryStream.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

enum TZbFlag : std::uint8_t {
    zbVersion, zbStartObject, zbEOF, zbAngle, zbAppendage, zbAppendSize, zbAppendSpace, zbAuto, zbBackground,
    zbBiHead, zbBitmap, zbBorder, zbBorderLine, zbBoundsLeftBottom, zbBoundsRightTop, zbCellBorder, zbCellLStyle,
    zbCenter, zbClip, zbClosed, zbColor, zbColorScheme, zbContourInterval, zbCustomColors, zbCycles, zbDecimals,
    zbDiagram, zbDivider, zbElev, zbEndText, zbFalseColor, zbFill, zbFilter, zbFontName, zbForeground, zbFormat,
    zbHAlign, zbHeaderMax, zbHeaderMin, zbHeight, zbHorzLtype, zbHorzMajor, zbHorzMinor, zbHost, zbHyperlink,
    zbIllumination, zbImbedded, zbIndex, zbLabelBG, zbLabelFG, zbLabelInterval, zbLabelOpaque, zbLabels,
    zbLabelsRight, zbLayer, zbLayerCount, zbLayerID, zbLeft, zbLeftColor, zbLeftJustify, zbLength, zbLine,
    zbLocked, zbManual, zbManualTicks, zbMargin, zbMax, zbMaxColor, zbMin, zbMinColor, zbmmmMaxColor,
    zbmmmMidColor, zbmmmMinColor, zbName, zbOpaque, zbP1Elev, zbPlotPattern, zbParallel, zbPattern,
    zbPlotHorzDividers, zbPlotTitle, zbPlotVertDividers, zbPostfix, zbPrefix, zbRadius, zbRectangle, zbRectStyle,
    zbRight, zbRightColor, zbRightJustify, zbSciNot, zbShaded, zbSize, zbSmoothing, zbSpacing, zbStretch,
    zbStringlist, zbStyle, zbSymbol, zbTable, zbTableName, zbTickInterval, zbTicks, zbTickSize, zbTickStyle,
    zbTitle, zbTitleBG, zbTitleColor, zbTitleHeight, zbTitleParallel, zbTitleSize, zbTitleWidth, zbTriangles,
    zbTrueColor, zbVAlign, zbValue1, zbValue2, zbVertExag, zbVertices, zbVertLtype, zbVertMajor, zbVertMinor,
    zbVisible, zbWidth, zbXMajor, zbXMax, zbXMin, zbXMinor, zbYMajor, zbYMax, zbYMin, zbYMinor, zbZMax, zbZMin,
    zbCoordSys, zbCoordType, zbCoordUTMZone, zbCoordSPCZone, zbCoordLocal, zbCoordUnits, zbCoordDepthUnits,
    zbCoordUTMDatum, zbSnapCount, zbSnapXY, zbOpacity, zbProfileCount, zbProfileXY, zbAppendStyle, zbOrder,
    zbSymbol_Color, zbLeader, zbLeaderLine, zbCoordParams, zbTickInc, zbLabelInc, zbDateFormat, zbCustomFormat,
    zbPlotLeader, zbScaler, zbManual_Labs, zbManual_Labs_Min, zbManual_Labs_Max, zbManual_Labs_Interval,
    zbEndStyle, zbHalo, zbLogarithmic, zbFontStyle, zbUnits, zbOpaque_Background, zbTableType, zbSortBy, zbShape,
    zbAdjustEnd
};
inline constexpr int Zb_Flag_Count = 173;

// The tag's name ("zbAdjustEnd"); "173 out of range" past the last tag.
std::string FlagName(int Flag);

// Value kinds of the filer encodings.
enum TValueType : std::uint8_t {
    vaInt8 = 0x02, vaInt16 = 0x03, vaInt32 = 0x04, vaString = 0x06, vaFalse = 0x08, vaTrue = 0x09,
    vaLString = 0x0C, vaWString = 0x12, vaInt64 = 0x13, vaUTF8String = 0x14, vaDouble = 0x15
};

using TZbVersion = std::array<std::uint8_t, 8>;
// "ZB32" and four zero bytes.
extern const TZbVersion Current_Zb_Version;

// A string list: one entry per line.
using TZbStrings = std::vector<std::string>;

// The standby window shown while a large triangle array loads. The settings layer installs
// its window at start-up; without hooks nothing is shown.
struct TZb_Standby_Hooks {
    std::function<void(const std::string& title, bool showAbort)> Show;
    std::function<void(double done, double total)> Progress;
    std::function<void()> Close;
};
// Installs the hooks and returns the ones they replace. Main thread only.
TZb_Standby_Hooks Set_Zb_Standby_Hooks(TZb_Standby_Hooks hooks);

class TVNWriter {
public:
    TVNWriter(TStream& Stream, int BufSize);
    // Flushes what is buffered; a failure there is lost, so callers that must know call
    // FlushBuffer first.
    ~TVNWriter();
    TVNWriter(const TVNWriter&) = delete;
    TVNWriter& operator=(const TVNWriter&) = delete;

    // Hands the buffered bytes to the stream (raises EWriteError when it refuses them).
    void FlushBuffer();

    // ---- untagged filer encodings ----
    void Write(const void* Buf, std::int64_t Count);
    void WriteValue(TValueType Value) { WriteByte(Value); }
    void WriteByte(std::uint8_t b) { Write(&b, 1); }
    // Smallest of the three integer kinds that holds the value.
    void WriteInteger(std::int32_t Value);
    // As an integer inside the 32-bit range, else kind 0x13 and 8 bytes.
    void WriteInt64(std::int64_t Value);
    void WriteBoolean(bool Value);
    void WriteDouble(double Value);
    // 0x06/0x0C for ASCII, 0x14 when UTF-8 is shorter than UTF-16, else 0x12 (also for "").
    void WriteString(const std::string& Value);

    // ---- tagged values ----
    void SaveFlag(TZbFlag Flag);
    void SaveInteger(TZbFlag Flag, std::int32_t Value);
    void SaveInt64(TZbFlag Flag, std::int64_t Value);
    void SaveBoolean(TZbFlag Flag, bool Value);
    void SaveReal(TZbFlag Flag, double Value);
    void SaveString(TZbFlag Flag, const std::string& Value);
    // 9 bytes: style, width, colour; the wave amplitude is not stored.
    void SaveLType(TZbFlag Flag, const LType& line_type);
    // 24 bytes: number, size, background, foreground, thickness.
    void SavePattern(TZbFlag Flag, const Pattern_Rec& Value);
    void SaveRectangle(TZbFlag Flag, const TRect& Value);
    void SaveXYVertex(TZbFlag Flag, const xy_type& xy);
    void SaveXYZ(TZbFlag Flag, const xyz_type& xyz);
    // A 64-bit count and the bytes.
    void SaveBlock(TZbFlag Flag, const void* PBlock, std::int64_t Size);
    // All bytes of S, whatever its position.
    void SaveStream(TZbFlag Flag, const TMemoryStream& S);
    // Count, the patterns, then (for at least one item) the captions as a tagged string list.
    void SavePatternLegend(TZbFlag Flag, const TUniPatLegend& Items);
    // zbStartObject and the class name.
    void SaveClass(const std::string& AClassName);
    // zbVertices, the count and the first Count points; nothing at all when Count is 0.
    void SaveVertices(std::int32_t Count, const TXYArray& Data);
    // zbTriangles, the count and the triangles as 72-byte records, handed to the stream in
    // large blocks as they lie in memory; nothing for an empty array.
    void SaveTriangles(const TTriangleArray& Triangles);
    // The same in runs: zbTriangles and Count (nothing when Count is 0), then Write_Triangles
    // with the triangles in order, Count in all.
    void Begin_Triangles(std::int32_t Count);
    void Write_Triangles(const triangle_item_type* Triangles, std::size_t Count);
    // zbCustomColors and 24-byte records with zero padding; nothing for an empty table.
    void SaveCustomColors(const TColorfill_Array& CustColors);
    void SaveFilter(bool LoFilter, double LoCutoff, bool HiFilter, double HiCutoff);
    // zbStringlist and a block of UTF-16LE text with a byte-order mark, CR LF after every line;
    // nothing for an empty list. A line break inside an entry is written as a blank, so that
    // every entry stays one line and the entries after it keep their places.
    void SaveStringlist(const TZbStrings& S);
    // zbVersion (the byte 0x00) and "ZB32" with four zero bytes.
    void SaveVersion();

    TStream& strm;

private:
    std::vector<std::uint8_t> fBuffer;
    size_t fBufPos = 0;
};

class TVNReader {
public:
    TVNReader(TStream& Stream, int BufSize);
    // Moves the stream back by the bytes buffered and not consumed.
    ~TVNReader();
    TVNReader(const TVNReader&) = delete;
    TVNReader& operator=(const TVNReader&) = delete;

    // Logical position: just after the last byte consumed.
    std::int64_t Position() const;
    // Raises EReadError "Stream read error" when the stream holds fewer bytes.
    void Read(void* Buf, std::int64_t Count);
    std::uint8_t ReadByte();
    TValueType ReadValue() { return static_cast<TValueType>(ReadByte()); }

    TZbFlag ReadFlag();
    // Kinds 0x02, 0x03, 0x04; any other kind fails with "Invalid property value".
    std::int32_t ReadInteger();
    // Also 0x13.
    std::int64_t ReadInt64();
    bool ReadBoolean();
    // Also the integer kinds, converted.
    double ReadDouble();
    std::string ReadString();
    LType ReadLType();
    Pattern_Rec ReadPattern();
    TRect ReadRectangle();
    xy_type ReadXYVertex();
    xyz_type ReadXYZ();
    // Reads a block; at most Capacity bytes go into Block and the rest is passed over. Answers
    // the stored byte count, or 0 when reading the bytes failed (Block may then be partly filled).
    std::int64_t ReadBlock(void* Block, std::int64_t Capacity);
    // The block into MS, resized to the count; failures name the count.
    std::int64_t ReadMemoryStream(TMemoryStream& MS);
    // Data holds exactly the points read.
    std::uint32_t ReadVertices(TXYArray& Data);
    // A count of 0 or below leaves the array as it was.
    std::int32_t ReadTriangles(TTriangleArray& Triangles);
    std::int32_t ReadCustomColors(TColorfill_Array& CustomColors);
    void ReadFilter(bool& LoFilter, double& LoCutoff, bool& HiFilter, double& HiCutoff);
    // Replaces S by the lines read; answers their number.
    int ReadStringlist(TZbStrings& S);
    // Items is cleared, then gets one entry per stored pattern.
    std::int32_t ReadPatternLegend(TUniPatLegend& Items);
    // Tag included: a first byte other than 0x00 means no version (eight zero bytes).
    TZbVersion ReadVersion();

    // Stream size when the reader was made.
    std::int64_t Size;

private:
    // Fails with "Stream read error" unless Count more bytes exist.
    void Require(std::int64_t Count) const;

    TStream& strm;
    std::vector<std::uint8_t> fBuffer;
    size_t fBufPos = 0;
    size_t fBufEnd = 0;
};
