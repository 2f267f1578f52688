// The shapefile writer: main header, index entries, records and the attribute table.

#include "coords/ShapeFile.h"

#include "coords/ConverterTransforms.h"
#include "coords/CoordinateTransform.h"
#include "core/Atomic_Output.h"
#include "core/File_Paths.h"
#include "core/Logged_File_Ops.h"
#include "core/TextHelpers.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"

#include <algorithm>
#include <cstring>

namespace {

// Start value for the range searches: an ordinary coordinate lies below Big and above -Big, so the
// first one replaces both ends. If nothing is compared, the pair stays inverted, with min above
// max.
constexpr double Big = 1.7e308;

// The file code, the file length, record headers and index entries are big-endian; the other
// numbers are little-endian. Shifting gives the same bytes on any host: 9994 (0x270A) comes out as
// 00 00 27 0A.
void Put_Big(std::string& out, std::int32_t v)
{
    const auto u = static_cast<std::uint32_t>(v);
    const char b[4] = {char(u >> 24), char(u >> 16), char(u >> 8), char(u)};
    out.append(b, 4);
}

void Put_Little(std::string& out, std::int32_t v)
{
    const auto u = static_cast<std::uint32_t>(v);
    const char b[4] = {char(u), char(u >> 8), char(u >> 16), char(u >> 24)};
    out.append(b, 4);
}

// The bits are copied with memcpy because reading a double through an integer pointer is undefined
// behaviour. The lowest byte goes out first.
void Put_Double(std::string& out, double d)
{
    std::uint64_t u;
    std::memcpy(&u, &d, 8);
    for (int i = 0; i < 8; ++i) out.push_back(char(u >> (8 * i)));
}

void Append(TMemoryStream& s, const std::string& bytes)
{
    s.Seek(0, TSeekOrigin::soEnd);
    s.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
}

// Overwrites bytes already in the stream, then moves back to the end. The bytes must fit inside
// the present contents, as the rewrite of the 100-byte header does.
void Write_At(TMemoryStream& s, std::int64_t pos, const std::string& bytes)
{
    s.SetPosition(pos);
    s.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    s.Seek(0, TSeekOrigin::soEnd);
}

// Turns a dBase column number back into a field name for the warning in Write_Attributes. The &&
// skips the increment for inactive fields, so with active, inactive, active fields column 1 gives
// the third name. Empty without a list or such a column.
std::string Field_Name_Of(const TShapeDbfHeader* fields, int active_index)
{
    if (!fields) return {};
    int seen = 0;
    for (int i = 0; i < fields->RecordCount(); ++i) {
        bool active;
        std::string name;
        char type;
        std::int32_t len, dec;
        fields->GetFieldRecord(i, active, name, type, len, dec);
        if (active && seen++ == active_index) return name;
    }
    return {};
}

}  // namespace

// Each Z code is the plain code plus 10.
std::int32_t Shape_Type_Code(TShapeType Type)
{
    switch (Type) {
    case shpPoint: return 1;
    case shpPolyline: return 3;
    case shpPolygon: return 5;
    case shpPointZ: return 11;
    case shpPolylineZ: return 13;
    case shpPolygonZ: return 15;
    case shpNone: break;
    }
    return 0;
}

// The 20 zero bytes are the unused integers of the format. They put the length at byte 24, the
// version at 28, the type at 32 and the eight doubles at 36 to 99, the offsets from which
// TShapeReader takes type and ranges.
std::string Shape_Header_Bytes(const TShapeMainHeader& h)
{
    std::string out;
    out.reserve(100);
    Put_Big(out, h.FileCode);
    out.append(20, '\0');
    Put_Big(out, h.FileLength);
    Put_Little(out, h.Version);
    Put_Little(out, h.ShapeType);
    for (double d : {h.Xmin, h.Ymin, h.Xmax, h.Ymax, h.Zmin, h.Zmax, h.Mmin, h.Mmax}) Put_Double(out, d);
    return out;
}

// The caller owns the list and must keep it alive while a TShapeFile writes records with it, as
// that holds only the raw pointer. Record values then go in the order LAYER, TEXT, VALUE.
std::unique_ptr<TShapeDbfHeader> Layer_Text_Value_Fields()
{
    auto f = std::make_unique<TShapeDbfHeader>();
    f->AddFieldRecord(true, "LAYER", 'C', 80, 0);
    f->AddFieldRecord(true, "TEXT", 'C', 255, 0);
    f->AddFieldRecord(true, "VALUE", 'N', 20, 6);
    return f;
}

// ------------------------------------------------------------ TShapeDbfHeader

void TShapeDbfHeader::AddFieldRecord(bool Active, const std::string& Name, char DataType, std::int32_t Length,
                                     std::int32_t Decimals)
{
    TShapeDbfField f;
    f.Active = Active;
    // Names that agree in their first 10 characters become equal here.
    f.Name = Name.substr(0, 10);
    f.DataType = DataType;
    f.Length = DataType == 'D' ? 8 : DataType == 'L' ? 1 : Length;
    f.Decimals = Decimals;
    fFields.push_back(std::move(f));
}

bool TShapeDbfHeader::GetFieldRecord(int Index, bool& Active, std::string& Name, char& DataType, std::int32_t& Length,
                                     std::int32_t& Decimals) const
{
    if (Index < 0 || Index >= RecordCount()) return false;
    const TShapeDbfField& f = fFields[static_cast<std::size_t>(Index)];
    Active = f.Active;
    Name = f.Name;
    DataType = f.DataType;
    Length = f.Length;
    Decimals = f.Decimals;
    return true;
}

bool TShapeDbfHeader::FieldActivated(int Index) const
{
    return Index >= 0 && Index < RecordCount() && fFields[static_cast<std::size_t>(Index)].Active;
}

// ------------------------------------------------------------ TShapeFile

TShapeFile::TShapeFile(const std::string& Filename, TShapeDbfHeader* Fields) : FieldList(Fields)
{
    FPath = Extract_File_Path(Filename);
    FName = Lower_Case(Extract_File_Base(Filename));
    const std::string base = Base_Name();
    // Without these deletions, a set that ends up with no .prj would sit beside one from an
    // earlier run.
    Delete_File_If_Present(base + ".shp", "previous SHP file");
    Delete_File_If_Present(base + ".shx", "previous SHX file");
    Delete_File_If_Present(base + ".dbf", "previous DBF file");
    Delete_File_If_Present(base + ".cpg", "previous CPG file");
    Delete_File_If_Present(base + ".prj", "previous PRJ file");
    std::string error;
    // A blank name part leaves only the extension: that is a blank name too.
    const std::string shp = FName.empty() ? std::string() : base + ".shp";
    if (!Check_Output_File_Logged(shp, "SHP output file", error)) throw Exception(error);
    if (!Check_Output_File_Logged(base + ".shx", "SHX output file", error)) throw Exception(error);

    DbfWriter = std::make_unique<TDbfWriter>();
    if (FieldList) {
        for (int i = 0; i < FieldList->RecordCount(); ++i) {
            bool active;
            std::string name;
            char type;
            std::int32_t len, dec;
            FieldList->GetFieldRecord(i, active, name, type, len, dec);
            // Only active fields become columns, so the writer's column numbers count active
            // fields, not list positions.
            if (active) DbfWriter->AddFieldDef(name, type, len, dec);
        }
    }
    RecNum = 0;
    // This is only a default: PJ_Params is not used until CloseShapeFiles, so a later Set_PJ_Str
    // still takes effect.
    if (Project) Set_PJ_Str(Project->OutUnitZ());
    ShapeType = shpNone;
}

TShapeFile::~TShapeFile()
{
    // An exception leaving a destructor would end the program, so failures are only logged. If
    // CloseShapeFiles was never called, the streams saved here still carry the zero lengths and
    // ranges of the first header.
    try {
        if (!fClosed && fHeaders) Save_Main_Files();
        DbfWriter->Save(Base_Name() + ".dbf");
    } catch (const std::exception& e) {
        Current_Logger->Add("Error: " + std::string(e.what()));
    }
}

void TShapeFile::CreateShapeAndIndexHeader(TShapeType AShapeType)
{
    ShapeType = AShapeType;
    ShapeHeader = TShapeMainHeader{};
    ShapeHeader.ShapeType = Shape_Type_Code(AShapeType);
    // Both streams get this header before the ranges below are inverted. It reserves the first 100
    // bytes, so records can be appended at once and CloseShapeFiles can overwrite it in place.
    const std::string bytes = Shape_Header_Bytes(ShapeHeader);
    Shp.Clear();
    IndexFile.Clear();
    Append(Shp, bytes);
    Append(IndexFile, bytes);
    ShapeHeader.Xmin = ShapeHeader.Ymin = ShapeHeader.Zmin = Big;
    ShapeHeader.Xmax = ShapeHeader.Ymax = ShapeHeader.Zmax = -Big;
    fHeaders = true;
}

// Opens a record in the .shp, .shx and .dbf together, which keeps their record order equal. The
// caller must then append exactly ContentBytes bytes to Shp. The index entry comes first, while
// Shp.Size() is still the record's start. Offsets and lengths count 16-bit words: the first record
// is at 100 / 2 = 50, and after a 20-byte Point the next is at (100 + 8 + 20) / 2 = 64.
void TShapeFile::Begin_Record(std::int32_t ContentBytes, const TValues& DbfData)
{
    std::string index;
    Put_Big(index, static_cast<std::int32_t>(Shp.Size() / 2));
    Put_Big(index, ContentBytes / 2);
    Append(IndexFile, index);
    ++RecNum;
    std::string head;
    Put_Big(head, RecNum);
    Put_Big(head, ContentBytes / 2);
    Append(Shp, head);
    Write_Attributes(DbfData);
}

// Walks the field list and DbfData side by side, inactive fields included, while column counts
// active fields only. With active, inactive, active fields, value 2 goes to column 1. Surplus
// values are ignored, and a row is posted even when there are no values, so each shape has its
// row.
void TShapeFile::Write_Attributes(const TValues& DbfData)
{
    DbfWriter->Insert();
    int column = 0;
    const int fields = FieldList ? FieldList->RecordCount() : 0;
    for (int i = 0; i < fields && i < static_cast<int>(DbfData.size()); ++i) {
        if (!FieldList->FieldActivated(i)) continue;
        try {
            DbfWriter->AddValue(column, DbfData[static_cast<std::size_t>(i)]);
        } catch (const Exception& e) {
            Current_Logger->Add("Warning: The value of field " + Field_Name_Of(FieldList, column) + " in record " +
                                std::to_string(RecNum) + " of " + FName + ".dbf was left blank: " + e.what());
        }
        // This stands outside the try so that a refused value still uses up its column; otherwise
        // the later values would slide one column to the left.
        ++column;
    }
    DbfWriter->Post();
}

void TShapeFile::Widen_Header(double x0, double y0, double x1, double y1, double z0, double z1)
{
    ShapeHeader.Xmin = std::min(ShapeHeader.Xmin, x0);
    ShapeHeader.Ymin = std::min(ShapeHeader.Ymin, y0);
    ShapeHeader.Xmax = std::max(ShapeHeader.Xmax, x1);
    ShapeHeader.Ymax = std::max(ShapeHeader.Ymax, y1);
    ShapeHeader.Zmin = std::min(ShapeHeader.Zmin, z0);
    ShapeHeader.Zmax = std::max(ShapeHeader.Zmax, z1);
}

void TShapeFile::WritePoint(double X, double Y, const TValues& DbfData)
{
    // Content is the 4-byte type and two doubles: 4 + 16 = 20.
    Begin_Record(20, DbfData);
    std::string c;
    Put_Little(c, 1);
    Put_Double(c, X);
    Put_Double(c, Y);
    Append(Shp, c);
    Widen_Header(X, Y, X, Y, 0, 0);
}

void TShapeFile::WritePointZ(double X, double Y, double Z, double M, const TValues& DbfData)
{
    Begin_Record(36, DbfData);
    std::string c;
    Put_Little(c, 11);
    for (double d : {X, Y, Z, M}) Put_Double(c, d);
    Append(Shp, c);
    Widen_Header(X, Y, X, Y, Z, Z);
}

void TShapeFile::WritePolyShape(std::int32_t Shape, const xy_type* Points, std::int32_t PCnt, const TValues& DbfData)
{
    Write_Poly(Shape, Points, nullptr, PCnt, DbfData);
}

void TShapeFile::WritePolyZShape(std::int32_t Shape, const xy_type* Points, const double* Z, std::int32_t PCnt,
                                 const TValues& DbfData)
{
    Write_Poly(Shape, Points, Z, PCnt, DbfData);
}

// Shared body of the plain and Z writers; a null Z selects the plain layout. A count of 0 or less
// gives a record with an empty part, whose box keeps the inverted start values and so leaves the
// header's X and Y ranges alone.
void TShapeFile::Write_Poly(std::int32_t Shape, const xy_type* Points, const double* Z, std::int32_t PCnt,
                            const TValues& DbfData)
{
    const std::int32_t n = std::max(PCnt, 0);
    const bool withZ = Z != nullptr;
    // Plain: type 4, box 32, two counts 8 and one part index 4 make 48, plus 16 per point. Z adds
    // a Z range and an M range of 16 each and two doubles per point. Five points give 128 or 240
    // bytes.
    Begin_Record(withZ ? 80 + 32 * n : 48 + 16 * n, DbfData);
    double x0 = Big, y0 = Big, x1 = -Big, y1 = -Big, z0 = Big, z1 = -Big;
    for (std::int32_t i = 0; i < n; ++i) {
        x0 = std::min(x0, Points[i].X);
        y0 = std::min(y0, Points[i].Y);
        x1 = std::max(x1, Points[i].X);
        y1 = std::max(y1, Points[i].Y);
        if (withZ) {
            z0 = std::min(z0, Z[i]);
            z1 = std::max(z1, Z[i]);
        }
    }
    std::string c;
    Put_Little(c, Shape);
    for (double d : {x0, y0, x1, y1}) Put_Double(c, d);
    // One part, n points, and the index of the part's first point.
    Put_Little(c, 1);
    Put_Little(c, n);
    Put_Little(c, 0);
    for (std::int32_t i = 0; i < n; ++i) {
        Put_Double(c, Points[i].X);
        Put_Double(c, Points[i].Y);
    }
    if (withZ) {
        Put_Double(c, z0);
        Put_Double(c, z1);
        for (std::int32_t i = 0; i < n; ++i) Put_Double(c, Z[i]);
        // The M range and one M per point. They are counted in 80 + 32 * n, so leaving them out
        // would make the record shorter than its stated length.
        Put_Double(c, 0);
        Put_Double(c, 0);
        for (std::int32_t i = 0; i < n; ++i) Put_Double(c, 0);
    }
    Append(Shp, c);
    Widen_Header(x0, y0, x1, y1, withZ ? z0 : 0, withZ ? z1 : 0);
}

// A failed conversion only costs the .prj: PJ_Params is emptied, and CloseShapeFiles then skips
// that file.
void TShapeFile::Set_PJ_Str(const TUnitz& Unitz)
{
    try {
        PJ_Params = TProj4CoordinateConverter::SetUnitz(Unitz)->GetParamStr();
    } catch (const Exception& e) {
        Current_Logger->Add("Warning: " + std::string(e.what()));
        PJ_Params.clear();
    }
}

void TShapeFile::Save_Main_Files()
{
    const std::string base = Base_Name();
    Atomic_Write_Stream(base + ".shp", &Shp, "SHP output file");
    Atomic_Write_Stream(base + ".shx", &IndexFile, "SHX output file");
}

void TShapeFile::CloseShapeFiles()
{
    // One header serves both files, so the length is set and written for each in turn. With three
    // records the index holds 100 + 3 * 8 = 124 bytes, which is 62 words.
    ShapeHeader.FileLength = static_cast<std::int32_t>(Shp.Size() / 2);
    Write_At(Shp, 0, Shape_Header_Bytes(ShapeHeader));
    ShapeHeader.FileLength = static_cast<std::int32_t>(IndexFile.Size() / 2);
    Write_At(IndexFile, 0, Shape_Header_Bytes(ShapeHeader));
    Save_Main_Files();
    // Set only after the save returns; if that raises, the destructor tries to write both files
    // again.
    fClosed = true;
    if (!Trim(PJ_Params).empty()) Export_Crs_To_File(PJ_Params, Base_Name() + ".prj", 1);
}
