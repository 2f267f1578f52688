// The shapefile reader: header checks, record checks against their content length, the items.

#include "coords/ShapeReader.h"

#include "coords/CoordinateTransform.h"
#include "core/File_Paths.h"
#include "settings/Logger.h"

#include <cstring>
#include <fstream>
#include <sstream>

namespace {

// The bytes are read as unsigned, since a negative char would spread its sign bits over the higher
// bytes. There is no bounds check in these three readers: the caller must have checked the size.
std::int32_t Big_At(const std::string& b, std::size_t at)
{
    const auto* p = reinterpret_cast<const unsigned char*>(b.data() + at);
    return static_cast<std::int32_t>(std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 |
                                     p[3]);
}

std::int32_t Int_At(const std::string& b, std::size_t at)
{
    const auto* p = reinterpret_cast<const unsigned char*>(b.data() + at);
    return static_cast<std::int32_t>(std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
                                     std::uint32_t(p[3]) << 24);
}

// Builds the value from the highest byte (offset 7) down, so the result does not depend on the
// host's byte order.
double Double_At(const std::string& b, std::size_t at)
{
    std::uint64_t u = 0;
    for (int i = 7; i >= 0; --i) u = u << 8 | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
    double d;
    std::memcpy(&d, &u, 8);
    return d;
}

// Used to decide whether the main header's Z range is taken over; the M types do not count.
bool Is_Z_Type(std::int32_t t) { return t == 11 || t == 13 || t == 15 || t == 18; }

}  // namespace

std::string Shape_Type_Text(std::int32_t Code)
{
    switch (Code) {
    case 0: return "Null";
    case 1: return "Point";
    case 3: return "Polyline";
    case 5: return "Polygon";
    case 8: return "MultiPoint";
    case 11: return "PointZ";
    case 13: return "PolylineZ";
    case 15: return "PolygonZ";
    case 18: return "MultiPointZ";
    case 21: return "PointM";
    case 23: return "PolylineM";
    case 25: return "PolygonM";
    case 28: return "MultiPointM";
    case 31: return "MultiPatch";
    default: return "Unknown Type, #=" + std::to_string(Code);
    }
}

// Groups the codes by kind of geometry, so the plain, Z and M variants of a shape share one word.
std::string Shape_Geometry_Text(std::int32_t Code)
{
    switch (Code) {
    case 0: return "Null";
    case 1: case 8: case 11: case 18: case 21: case 28: return "Point";
    case 3: case 13: case 23: return "Line";
    case 5: case 15: case 25: return "Polygon";
    case 31: return "Surface Patch";
    default: return "Unknown Type, #=" + std::to_string(Code);
    }
}

// Reads the whole .shp into memory and checks its main header; the records wait for LoadShapes. A
// missing or too short .shp or a refused type raises EShapeError, while the .dbf and .prj are
// optional.
TShapeReader::TShapeReader(const std::string& Filename)
{
    FPath = Extract_File_Path(Filename);
    FName = Extract_File_Base(Filename);
    Count = -1;
    const std::string shp = ShapeName() + ".shp";
    Current_Logger->Add("Opening " + shp);
    {
        std::ifstream in(shp, std::ios::binary);
        if (!in) throw EShapeError("Cannot open file \"" + shp + "\".");
        std::ostringstream s;
        s << in.rdbuf();
        fBytes = s.str();
    }
    const std::string dbf = ShapeName() + ".dbf";
    Current_Logger->Add("Opening " + dbf);
    if (File_Exists(dbf)) {
        AttribTable = std::make_unique<TDbfReader>();
        try {
            AttribTable->SetFilename(dbf);
            AttribTable->Open();
            DbfExists = true;
        } catch (const Exception&) {
            AttribTable.reset();
            DbfExists = false;
            Current_Logger->Add("Error loading DBF [" + dbf + "]");
        }
    }
    const std::string prj = ShapeName() + ".prj";
    PrjExists = File_Exists(prj);
    if (PrjExists) PJ_Params = Prj_File_To_Proj_String(prj);

    // This must come before the fixed-offset reads below, which reach up to byte 83.
    if (fBytes.size() < 100) throw EShapeError("The shapefile " + shp + " is too short for its header.");
    ShapeHeader = fBytes.substr(0, 100);
    const std::int32_t type = Int_At(fBytes, 32);
    switch (type) {
    // Null (0) and MultiPatch (31) are refused as file types although the text functions can name
    // them. 28 passes here, but LoadShapes raises at its first record that is not null.
    case 1: case 3: case 5: case 8: case 11: case 13: case 15: case 18: case 21: case 23: case 25: case 28: break;
    default: throw EShapeError("Error: Invalid ShapeType " + std::to_string(type));
    }
    ShapeType = type & 0xFF;
    Bounds_X_Min = Double_At(fBytes, 36);
    Bounds_Y_Min = Double_At(fBytes, 44);
    Bounds_X_Max = Double_At(fBytes, 52);
    Bounds_Y_Max = Double_At(fBytes, 60);
    if (Is_Z_Type(ShapeType)) {
        Z_Min = Double_At(fBytes, 68);
        Z_Max = Double_At(fBytes, 76);
    }
    Count = 0;
    Current_Logger->Hide_Gauges();
}

TShapeReader::~TShapeReader()
{
    if (AttribTable) AttribTable->Close();
}

std::string TShapeReader::ShapeTypeAsText() const { return Shape_Type_Text(ShapeType); }
std::string TShapeReader::ShapeTypeAsText2() const { return Shape_Geometry_Text(ShapeType); }

// Gives the item index where the record in slot n (from 0) starts, which is also one past the last
// item of slot n - 1. Beyond the last slot it is the end of ShapeList. Three Point records give
// ShapeIdx 0, 1, 2, so End_Item(1) is 1 and End_Item(3) is 3.
std::size_t TShapeReader::End_Item(int n) const
{
    return static_cast<std::size_t>(n) < ShapeIdx.size() ? static_cast<std::size_t>(ShapeIdx[static_cast<std::size_t>(n)])
                                                         : ShapeList.size();
}

// Always raises, so the code after a failed check can rely on the checked condition. Records are
// numbered from 1.
void TShapeReader::Damaged(int record, const std::string& why) const
{
    throw EShapeError("The shapefile " + ShapeName() + ".shp is damaged at record " + std::to_string(record) + ": " +
                      why + ".");
}

// Walks the records in file order by their content lengths, without the .shx. Each record adds one
// ShapeIdx entry, the place of its first item in ShapeList, and then its items. The lists are
// cleared first, so it can be called again.
int TShapeReader::LoadShapes()
{
    ShapeList.clear();
    ShapeIdx.clear();
    Count = 0;
    Current_Logger->Add("Loading Shape '" + FName + "'.");
    const std::size_t size = fBytes.size();
    std::size_t pos = 100;
    int percent = 0;
    while (pos < size) {
        // Counted by position; the number stored in the record header is not read.
        const int record = Count + 1;
        if (size - pos < 8) Damaged(record, "the record header is cut short");
        const std::int32_t words = Big_At(fBytes, pos + 4);
        const std::size_t at = pos + 8;
        // Words are doubled in 64 bits so that a huge length cannot wrap round. The check above
        // ensures at is not past size, so the subtraction cannot wrap either.
        if (words < 0 || static_cast<std::uint64_t>(words) * 2 > size - at)
            Damaged(record, "its content length passes the end of the file");
        const std::size_t length = static_cast<std::size_t>(words) * 2;
        // Lies at least 8 bytes after pos, so the loop moves on even when the content is empty.
        const std::size_t next = at + length;
        ++Count;
        if (ShapeIdx.size() == ShapeIdx.capacity()) ShapeIdx.reserve(ShapeIdx.size() + 10000);
        // Stored before the items are added, and for null records too: such a record gets the same
        // start as the next one, an empty range, and record numbers keep matching the file.
        ShapeIdx.push_back(static_cast<std::int32_t>(ShapeList.size()));

        // A null record may stand in a file of any type. One shorter than 4 bytes does not count
        // as null and fails the length check of its type.
        const bool null_record = length >= 4 && Int_At(fBytes, at) == 0;
        if (!null_record) {
            switch (ShapeType) {
            case 1:
            case 21:
            case 11: {
                // Type and X, Y take 4 + 16 = 20 bytes; PointZ and PointM have a further double.
                const std::size_t need = ShapeType == 1 ? 20 : 28;
                if (length < need) Damaged(record, "the point record is too short");
                TShapeItem p;
                p.ShapeType = Int_At(fBytes, at);
                p.X = Double_At(fBytes, at + 4);
                p.Y = Double_At(fBytes, at + 12);
                if (ShapeType == 11) {
                    p.Z = Double_At(fBytes, at + 20);
                    // M is optional in PointZ, so a 28-byte record that ends after Z is accepted.
                    if (length >= 36) p.M = Double_At(fBytes, at + 28);
                }
                ShapeList.push_back(p);
                break;
            }
            case 3: case 5: case 23: case 25: Read_Poly(record, at, length, false); break;
            case 13: case 15: Read_Poly(record, at, length, true); break;
            case 8: Read_MultiPoint(record, at, length, false); break;
            case 18: Read_MultiPoint(record, at, length, true); break;
            default:
                throw EShapeError("ShapeType " + std::to_string(ShapeType) + ", is not handled by the ShapeFileReader");
            }
        } else if (length < 4) {
            Damaged(record, "the record has no shape type");
        }
        pos = next;
        const int now = static_cast<int>(100.0 * static_cast<double>(pos) / static_cast<double>(size));
        // Reports only when a whole percent is gained, not for each record: at byte 125 of 1000,
        // now is 12.
        if (now > percent) {
            percent = now;
            Current_Logger->Percent(static_cast<double>(pos), static_cast<double>(size));
        }
        if (Current_Logger->Aborted()) {
            Current_Logger->Add("Warning: Loading Shape '" + FName + "' Aborted.");
            // An aborted load counts as nothing loaded: with Count at 0, the lines after the loop
            // empty both lists and 0 is returned.
            Count = 0;
            break;
        }
    }
    ShapeIdx.resize(static_cast<std::size_t>(Count));
    if (Count == 0) ShapeList.clear();
    Current_Logger->Hide_Gauges();
    return Count;
}

// Needs at least 36 bytes of content, which both callers check first. PointCount is left for them
// to set.
TShapeItem TShapeReader::Header_Item(int record, std::size_t at) const
{
    TShapeItem head;
    head.IsHeader = true;
    head.ShapeType = Int_At(fBytes, at);
    head.X_Min = Double_At(fBytes, at + 4);
    head.Y_Min = Double_At(fBytes, at + 12);
    head.X_Max = Double_At(fBytes, at + 20);
    head.Y_Max = Double_At(fBytes, at + 28);
    head.ShapeNumber = record;
    return head;
}

// Adds one header item per part that has points, each followed by its points. The type of the
// file, not of the record, decides whether Z is read; M values are passed over.
void TShapeReader::Read_Poly(int record, std::size_t at, std::size_t length, bool withZ)
{
    // Type 4, box 32 and two counts of 4 make 44.
    if (length < 44) Damaged(record, "the record is too short for its box and counts");
    const std::int32_t parts = Int_At(fBytes, at + 36);
    const std::int32_t points = Int_At(fBytes, at + 40);
    // Without parts no items are added, but the record keeps its ShapeIdx entry and so counts as
    // empty.
    if (parts <= 0) return;
    if (points < 0) Damaged(record, "its point count is negative");
    // Computed in 64 bits so that large counts cannot wrap, and checked before the part list is
    // allocated. One part with 5 points needs 44 + 4 + 80 = 128 bytes, or 184 with Z. The M block
    // is not demanded, as it may be absent.
    const std::uint64_t need = 44 + 4ull * std::uint64_t(parts) + 16ull * std::uint64_t(points) +
                               (withZ ? 16 + 8ull * std::uint64_t(points) : 0);
    if (need > length) Damaged(record, "its part and point counts pass its content length");
    const std::size_t part_at = at + 44;
    std::vector<std::int32_t> starts(static_cast<std::size_t>(parts));
    for (std::int32_t i = 0; i < parts; ++i) {
        starts[static_cast<std::size_t>(i)] = Int_At(fBytes, part_at + 4 * static_cast<std::size_t>(i));
        const std::int32_t s = starts[static_cast<std::size_t>(i)];
        // Starts must lie within 0 to points and never fall, which keeps the point reads below
        // inside the checked length. Equal starts are allowed and mean an empty part.
        if (s < 0 || s > points || (i > 0 && s < starts[static_cast<std::size_t>(i - 1)]))
            Damaged(record, "its part indices are out of order");
    }
    TShapeItem head = Header_Item(record, at);
    const std::size_t xy_at = part_at + 4 * static_cast<std::size_t>(parts);
    // The last 16 skip the Z range that stands before the Z values.
    const std::size_t z_at = xy_at + 16 * static_cast<std::size_t>(points) + 16;
    for (std::int32_t p = 0; p < parts; ++p) {
        const std::int32_t first = starts[static_cast<std::size_t>(p)];
        // A part ends where the next one starts, the last one at the point count. Starts 0 and 4
        // with 9 points give parts of 4 and 5 points.
        const std::int32_t end = p + 1 < parts ? starts[static_cast<std::size_t>(p + 1)] : points;
        if (end <= first) continue;
        head.PointCount = end - first;
        // A copy is stored, so each part carries the box and number of the whole record and only
        // PointCount differs.
        ShapeList.push_back(head);
        for (std::int32_t i = first; i < end; ++i) {
            TShapeItem pt;
            pt.X = Double_At(fBytes, xy_at + 16 * static_cast<std::size_t>(i));
            pt.Y = Double_At(fBytes, xy_at + 16 * static_cast<std::size_t>(i) + 8);
            if (withZ) pt.Z = Double_At(fBytes, z_at + 8 * static_cast<std::size_t>(i));
            ShapeList.push_back(pt);
        }
    }
}

// Like Read_Poly without the part list, so its fixed part is 4 + 32 + 4 = 40 bytes. Exactly one
// header item is added, even for 0 points.
void TShapeReader::Read_MultiPoint(int record, std::size_t at, std::size_t length, bool withZ)
{
    if (length < 40) Damaged(record, "the record is too short for its box and count");
    const std::int32_t points = Int_At(fBytes, at + 36);
    if (points < 0) Damaged(record, "its point count is negative");
    // Three points need 40 + 48 = 88 bytes, or 88 + 16 + 24 = 128 with Z.
    const std::uint64_t need = 40 + 16ull * std::uint64_t(points) + (withZ ? 16 + 8ull * std::uint64_t(points) : 0);
    if (need > length) Damaged(record, "its point count passes its content length");
    TShapeItem head = Header_Item(record, at);
    head.PointCount = points;
    ShapeList.push_back(head);
    const std::size_t xy_at = at + 40;
    const std::size_t z_at = xy_at + 16 * static_cast<std::size_t>(points) + 16;
    for (std::int32_t i = 0; i < points; ++i) {
        TShapeItem pt;
        pt.X = Double_At(fBytes, xy_at + 16 * static_cast<std::size_t>(i));
        pt.Y = Double_At(fBytes, xy_at + 16 * static_cast<std::size_t>(i) + 8);
        if (withZ) pt.Z = Double_At(fBytes, z_at + 8 * static_cast<std::size_t>(i));
        ShapeList.push_back(pt);
    }
}
