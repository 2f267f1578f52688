// Fault exports (triangle file, shapefiles) and imports (bulk importer, triangle file, lookup
// table, 2D-to-3D conversion).

#include "gridding/Fault_Exchange.h"

#include "coords/ShapeFile.h"
#include "core/Atomic_Output.h"
#include "core/File_Paths.h"
#include "core/Conversions.h"
#include "core/CoordServices.h"
#include "datasheet/MiscTables.h"
#include "datasheet/Project_Frame.h"
#include "datasheet/SuperGrid_Core.h"
#include "gridding/Model_Reports.h"
#include "platform/FDConnection.h"
#include "platform/FDQuery.h"
#include "platform/MemoryStream.h"
#include "settings/Settings.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <set>

namespace {

// Writes the bits of d as eight bytes, lowest byte first. The shifts work on the value and not on
// memory, so the result is the same on a host of either byte order. For 1.0, whose bits are
// 3FF0000000000000 in hex, six zero bytes go out, then F0, then 3F. Double_At reads this layout
// back.
void Put_Double(std::string& out, double d)
{
    std::uint64_t u;
    std::memcpy(&u, &d, 8);
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>(u >> (8 * i)));
}

// Rebuilds a double from the bytes at to at + 7, starting with the highest. Nothing here checks
// the length, so the caller must make sure that at + 8 does not pass the end of b.
double Double_At(const std::string& b, std::size_t at)
{
    std::uint64_t u = 0;
    // Without the cast to unsigned char, a byte of 80 hex or more could be sign-extended and
    // overwrite the higher bits already gathered in u.
    for (int i = 7; i >= 0; --i) u = u << 8 | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
    double d;
    std::memcpy(&d, &u, 8);
    return d;
}

// Equal within the relative tolerance of the platform's floating-point comparison.
bool Same_Coordinate(double a, double b)
{
    // The tolerance follows the smaller of the two magnitudes and never drops below 1e-12, which
    // is what lets values near zero match at all. Around 500000 it is 5e-7, so a gap of 1e-7
    // counts as equal and one of 1e-6 does not. A NaN matches nothing.
    const double eps = std::max(std::min(std::fabs(a), std::fabs(b)) * 1e-12, 1e-12);
    return std::fabs(a - b) <= eps;
}

// Removes a fault of either kind: the geometry rows go first, so no triangle or vertex is left
// pointing at a missing fault. It opens no transaction of its own, so inside a caller's
// transaction it stands or falls with that one.
void Delete_Fault_Row(TFDConnection& c, int FaultId)
{
    c.ExecSQL("DELETE FROM {id FaultTriangle} WHERE {id FaultId} = :F", {TVariant(FaultId)});
    c.ExecSQL("DELETE FROM {id FaultPolyline} WHERE {id FaultId} = :F", {TVariant(FaultId)});
    c.ExecSQL("DELETE FROM {id Fault} WHERE {id FaultId} = :F", {TVariant(FaultId)});
}

// Builds the properties for a new fault in layers: the defaults of the wanted kind, then the
// SCRATCH settings on top.
TFault_Properties Scratch_Fault(bool two_dimensional)
{
    TFault_Properties f;
    if (two_dimensional) f.SetDefaults2D();
    else f.SetDefaults3D();
    f.LoadFromIni("SCRATCH");
    // Set after the load so that the argument decides the kind, whatever the load left in this
    // field.
    f.Two_Dimensional = two_dimensional;
    return f;
}

}  // namespace

// ============================================================ exports

void TFaults::Faults_2_Triangle_File(const std::string& Triangle_File_Name)
{
    // The file is gathered in memory as nine doubles, 72 bytes, per triangle, with no header and
    // no mark where one fault ends. Reading it back with Import_Fault_Triangle_File therefore
    // yields a single fault holding the triangles of all the exported ones.
    std::string bytes;
    Reopen_Faults();
    TFault_Triangle_List t;
    for (qFaults->First(); !qFaults->Eof(); qFaults->Next()) {
        if (qFaults->FieldByName("Is2D").AsBoolean() || !qFaults->FieldByName("Enabled").AsBoolean()) continue;
        Model_Say("Adding Fault: " + qFaults->FieldByName("Name").AsString() + " ...");
        Read_Triangles(qFaults->FieldByName("FaultId").AsInteger(), t);
        for (const TFault_Triangle& tri : t)
            for (const xyz_type& v : {tri.V1, tri.V2, tri.V3})
                for (double d : {v.X, v.Y, v.Z}) Put_Double(bytes, d);
    }
    qFaults->Close();
    TMemoryStream s(bytes);
    // The target is touched only after every fault has been read, so an exception during the
    // reading leaves an existing file as it was.
    Atomic_Write_Stream(Triangle_File_Name, &s, "fault triangle file");
}

bool TFaults::Fault2D_2_Dxf(const std::string&)
{
    Model_Say("Error: DXF export is not built yet");
    return false;
}

bool TFaults::Fault3D_2_Dxf(const std::string&)
{
    Model_Say("Error: DXF export is not built yet");
    return false;
}

// Writes one polyline record for each enabled 2D fault, with the fault's name as its text.
bool TFaults::Fault2D_2_Shp(const std::string& ShpName)
{
    // Declared before shp, which is handed the bare pointer, so that the fields are destroyed
    // after it.
    auto fields = Layer_Text_Value_Fields();
    TShapeFile shp(ShpName, fields.get());
    shp.CreateShapeAndIndexHeader(shpPolyline);
    Reopen_Faults();
    std::vector<xy_type> v;
    for (qFaults->First(); !qFaults->Eof(); qFaults->Next()) {
        if (!qFaults->FieldByName("Is2D").AsBoolean() || !qFaults->FieldByName("Enabled").AsBoolean()) continue;
        Read_Polyline(qFaults->FieldByName("FaultId").AsInteger(), v);
        // 3 is the shapefile type code for a polyline and has to agree with the type given in the
        // header above.
        shp.WritePolyShape(3, v.data(), static_cast<std::int32_t>(v.size()),
                           {qFaults->FieldByName("Name").AsString(), "Fault", 0});
    }
    qFaults->Close();
    shp.CloseShapeFiles();
    return true;
}

// Writes one PolygonZ record per triangle, not per fault: a fault of 200 triangles gives 200
// records that share its name.
bool TFaults::Fault3D_2_Shp(const std::string& ShpName)
{
    auto fields = Layer_Text_Value_Fields();
    TShapeFile shp(ShpName, fields.get());
    shp.CreateShapeAndIndexHeader(shpPolygonZ);
    Reopen_Faults();
    TFault_Triangle_List t;
    for (qFaults->First(); !qFaults->Eof(); qFaults->Next()) {
        if (qFaults->FieldByName("Is2D").AsBoolean() || !qFaults->FieldByName("Enabled").AsBoolean()) continue;
        const std::string name = qFaults->FieldByName("Name").AsString();
        Read_Triangles(qFaults->FieldByName("FaultId").AsInteger(), t);
        for (const TFault_Triangle& tri : t) {
            // Shapefile rings close on their first point, and an outer ring runs clockwise.
            const double area2 = (tri.V2.X - tri.V1.X) * (tri.V3.Y - tri.V1.Y) -
                                 (tri.V3.X - tri.V1.X) * (tri.V2.Y - tri.V1.Y);
            // area2 is twice the signed area seen from above, positive when the corners run
            // counterclockwise; V2 and V3 are then swapped. For (0,0), (1,0), (0,1) it is 1, so
            // the ring becomes (0,0), (0,1), (1,0), (0,0), which is clockwise. A vertical triangle
            // has area 0 and keeps its stored order.
            const xyz_type& b = area2 > 0 ? tri.V3 : tri.V2;
            const xyz_type& c = area2 > 0 ? tri.V2 : tri.V3;
            const xy_type ring[4] = {{tri.V1.X, tri.V1.Y}, {b.X, b.Y}, {c.X, c.Y}, {tri.V1.X, tri.V1.Y}};
            // The heights must follow the swapped order of the ring, closing point included, or
            // they would land on the wrong corners.
            const double z[4] = {tri.V1.Z, b.Z, c.Z, tri.V1.Z};
            shp.WritePolyZShape(15, ring, z, 4, {name, "Fault", 0});
        }
    }
    qFaults->Close();
    shp.CloseShapeFiles();
    return true;
}

namespace {

// The fault row of that name (any case), enabled and of the wanted kind; its id or -1.
int Find_Named_Fault(TFDQuery& q, const std::string& name, bool want_2d)
{
    // An empty name is refused before the query is touched. Otherwise the query is reopened so
    // that the search runs on current rows, and it is left closed whether or not a fault is found,
    // so callers can't rely on its cursor afterwards.
    if (name.empty()) return -1;
    q.Close();
    q.Open();
    int id = -1;
    if (q.Locate("Name", TVariant(name), loCaseInsensitive) && q.FieldByName("Enabled").AsBoolean() &&
        q.FieldByName("Is2D").AsBoolean() == want_2d)
        id = q.FieldByName("FaultId").AsInteger();
    q.Close();
    return id;
}

// Fixed-decimal text of a coordinate, used for comparing vertices and not for display.
std::string Invariant(double v, int decimals) { return Float_To_Fixed_Text(v, decimals, Fixed_Format); }

}  // namespace

// Format 0 lists the distinct vertices, one per row; format 1 lists one triangle per row in nine
// columns. Any other format defines no columns and adds no rows, yet still returns true when the
// fault exists.
bool TFaults::Fault_2_Ledger(const std::string& FaultName, int Export_Format, TSuperGrid& Ledger)
{
    const int xy_dec = Default_Decimals_For_Units(Ledger.Unitz.XY_Units);
    const int z_dec = Default_Decimals_For_Units(Ledger.Unitz.Z_Units);
    int row = Ledger.FixedRows();
    const int first = Ledger.FixedCols() + 1;
    auto define = [&](const std::vector<std::string>& titles) {
        for (std::size_t i = 0; i < titles.size(); ++i) {
            // Titles come in X, Y, Z triples, so the indexes 2, 5 and 8 are the Z columns and take
            // the Z units.
            const bool z = i % 3 == 2;
            Ledger.Define_Column(first + static_cast<int>(i), titles[i], z ? ctZVALUE : ctXY,
                                 z ? Ledger.Unitz.Z_Units : Ledger.Unitz.XY_Units, 10, taRightJustify);
        }
    };
    if (Export_Format == 0) define({"X", "Y", "Z"});
    else if (Export_Format == 1) define({"X1", "Y1", "Z1", "X2", "Y2", "Z2", "X3", "Y3", "Z3"});
    // The columns are already defined here, so an unknown, disabled or 2D fault leaves a ledger
    // with headings and no data.
    const int id = Find_Named_Fault(*qFaults, FaultName, false);
    if (id < 0) return false;
    TFault_Triangle_List t;
    Read_Triangles(id, t);
    std::set<std::string> seen;
    for (const TFault_Triangle& tri : t) {
        if (Export_Format == 0) {
            for (const xyz_type& v : {tri.V1, tri.V2, tri.V3}) {
                // Neighbouring triangles share corners, so vertices are compared as rounded text
                // at the ledger's own decimals. With two decimals, 10.001 and 10.004 both read
                // 10.00 and count as one if the other coordinates agree too. The first one met is
                // the one listed, with its unrounded values.
                const std::string key = Invariant(v.X, xy_dec) + "|" + Invariant(v.Y, xy_dec) + "|" + Invariant(v.Z, z_dec);
                if (!seen.insert(key).second) continue;
                Ledger.Add(first, row, v.X, xy_dec);
                Ledger.Add(first + 1, row, v.Y, xy_dec);
                Ledger.Add(first + 2, row, v.Z, z_dec);
                ++row;
            }
        } else if (Export_Format == 1) {
            int col = first;
            for (const xyz_type& v : {tri.V1, tri.V2, tri.V3}) {
                Ledger.Add(col++, row, v.X, xy_dec);
                Ledger.Add(col++, row, v.Y, xy_dec);
                Ledger.Add(col++, row, v.Z, z_dec);
            }
            ++row;
        }
    }
    return true;
}

// Lists the vertices of a 2D fault in the order they are read. Unlike the 3D point list it drops
// no duplicates, since a trace may pass through the same point twice.
bool TFaults::Fault_2_Ledger_2D(const std::string& FaultName, TSuperGrid& Ledger)
{
    const int xy_dec = Default_Decimals_For_Units(Ledger.Unitz.XY_Units);
    const int first = Ledger.FixedCols() + 1;
    Ledger.Define_Column(first, "X", ctXY, Ledger.Unitz.XY_Units, 10, taRightJustify);
    Ledger.Define_Column(first + 1, "Y", ctXY, Ledger.Unitz.XY_Units, 10, taRightJustify);
    const int id = Find_Named_Fault(*qFaults, FaultName, true);
    if (id < 0) return false;
    std::vector<xy_type> v;
    Read_Polyline(id, v);
    int row = Ledger.FixedRows();
    for (const xy_type& p : v) {
        Ledger.Add(first, row, p.X, xy_dec);
        Ledger.Add(first + 1, row, p.Y, xy_dec);
        ++row;
    }
    return true;
}

// ============================================================ TArray_2_Fault_Compiler

TArray_2_Fault_Compiler::TArray_2_Fault_Compiler(TFaults& Owner) : fFaults(Owner) {}

TArray_2_Fault_Compiler::~TArray_2_Fault_Compiler() = default;

void TArray_2_Fault_Compiler::SetQuery()
{
    // Fault.Two_Dimensional must be set before this call, because it picks the table. Afterwards
    // only the matching method may be used, Add_Point for 2D or Add_Triangle for 3D, as values are
    // bound by position. The fault id is not fixed here: each row takes the fId that Fault holds
    // when the row is added.
    cnt = 0;
    Ordr = 1;
    qry = std::make_unique<TFDCommand>(&fFaults.Connection());
    if (Fault.Two_Dimensional)
        qry->SetCommandText("INSERT INTO {id FaultPolyline} ({id FaultId}, {id SortOrder}, {id X}, {id Y}) "
                            "VALUES (:F, :S, :X, :Y)");
    else
        qry->SetCommandText("INSERT INTO {id FaultTriangle} ({id FaultId}, {id X1}, {id Y1}, {id Z1}, {id X2}, "
                            "{id Y2}, {id Z2}, {id X3}, {id Y3}, {id Z3}) "
                            "VALUES (:F, :X1, :Y1, :Z1, :X2, :Y2, :Z2, :X3, :Y3, :Z3)");
    qry->Prepare();
    qry->Params().SetArraySize(0);
}

// Sizes the parameter arrays ahead so that Row need not grow them one row at a time. It only ever
// enlarges them and does nothing before SetQuery, so a wrong estimate costs memory or time but no
// rows.
void TArray_2_Fault_Compiler::Reserve(int n)
{
    if (qry && n > qry->Params().ArraySize()) qry->Params().SetArraySize(n);
}

// Stores one row in the parameter arrays at index cnt; nothing reaches the database until
// ExecuteQry. The values must stand in the order of the placeholders in the SetQuery statement,
// and SetQuery must have run.
void TArray_2_Fault_Compiler::Row(const std::vector<TVariant>& values)
{
    TFDParams& p = qry->Params();
    if (p.ArraySize() < cnt + 1) p.SetArraySize(cnt + 1);
    for (std::size_t i = 0; i < values.size(); ++i) p[static_cast<int>(i)].SetValues(cnt, values[i]);
    ++cnt;
}

void TArray_2_Fault_Compiler::Add_Point(double X, double Y)
{
    Row({TVariant(static_cast<long long>(Fault.fId)), TVariant(Ordr), TVariant(X), TVariant(Y)});
    // Ordr becomes SortOrder, which records the vertex order along the trace. A caller that puts
    // several faults in one batch must set it back to 1 for each.
    ++Ordr;
}

void TArray_2_Fault_Compiler::Add_Triangle(const xyz_type& V1, const xyz_type& V2, const xyz_type& V3)
{
    Row({TVariant(static_cast<long long>(Fault.fId)), TVariant(V1.X), TVariant(V1.Y), TVariant(V1.Z), TVariant(V2.X),
         TVariant(V2.Y), TVariant(V2.Z), TVariant(V3.X), TVariant(V3.Y), TVariant(V3.Z)});
}

// Sends all the gathered rows as one array insert; with no rows it returns without a message. cnt
// keeps its value afterwards, so it has to be zeroed before the same object gathers another batch.
void TArray_2_Fault_Compiler::ExecuteQry()
{
    if (cnt <= 0) return;
    // Reserve may have made more room than was filled. Cutting the arrays to cnt keeps them to the
    // rows that hold values.
    qry->Params().SetArraySize(cnt);
    qry->Execute(cnt, 0);
    Model_Say("Fault import completed.");
}

// Stores a trace under the id already in Fault.fId; the caller creates the fault row and calls
// SetQuery for the 2D kind first. The INT_MAX limit keeps the cast in Reserve within range. Rows
// gathered earlier but not sent are dropped by zeroing cnt.
bool TArray_2_Fault_Compiler::Insert2DFault(const std::vector<double>& X, const std::vector<double>& Y)
{
    if (X.size() != Y.size() || X.size() < 2 || X.size() > static_cast<std::size_t>(INT_MAX)) {
        Model_Say("Error: At least two matching X/Y points are required to create a 2D fault.");
        return false;
    }
    cnt = 0;
    Reserve(static_cast<int>(X.size()));
    for (std::size_t i = 0; i < X.size(); ++i) Add_Point(X[i], Y[i]);
    ExecuteQry();
    return true;
}

// Raises a trace into a vertical wall. Extents is not a map position here: its X is the lower Z of
// the wall and its Y the upper. SetQuery must have run for the 3D kind.
bool TArray_2_Fault_Compiler::Insert3DFault(const std::vector<double>& X, const std::vector<double>& Y,
                                            const xy_type& Extents)
{
    if (X.size() != Y.size() || X.size() < 2 || X.size() > static_cast<std::size_t>(INT_MAX)) {
        Model_Say("Error: At least two matching X/Y points are required to create a 3D fault.");
        return false;
    }
    cnt = 0;
    // n points make n - 1 panels of two triangles each, so 4 points need 6 rows.
    Reserve(static_cast<int>(2 * (X.size() - 1)));
    for (std::size_t i = 1; i < X.size(); ++i)
        Add_Vertical_Panel(*this, {X[i - 1], Y[i - 1]}, {X[i], Y[i]}, Extents.X, Extents.Y);
    ExecuteQry();
    return true;
}

// Splits the upright rectangle over the segment A to B along the diagonal from the bottom of A to
// the top of B. Both triangles run the same way round, so the panel has one consistent facing.
void Add_Vertical_Panel(TArray_2_Fault_Compiler& Importer, const xy_type& A, const xy_type& B, double Z_Min,
                        double Z_Max)
{
    Importer.Add_Triangle({A.X, A.Y, Z_Min}, {A.X, A.Y, Z_Max}, {B.X, B.Y, Z_Max});
    Importer.Add_Triangle({B.X, B.Y, Z_Max}, {B.X, B.Y, Z_Min}, {A.X, A.Y, Z_Min});
}

// ============================================================ one fault in one transaction

namespace {

// Creates the fault row and its geometry in one transaction, with Fill supplying the rows. Rows is
// checked before the database is touched, and Commit is reached only when both the fault row and
// the insert have gone through. Database exceptions are reported here and turned into false.
bool Save_In_Transaction(TFaults& Faults, TFault_Properties& Fault, std::size_t Rows,
                         const std::function<void(TArray_2_Fault_Compiler&)>& Fill)
{
    if (Rows == 0 || Rows > static_cast<std::size_t>(INT_MAX)) {
        Model_Say("Fault table import failed.  The fault has no " +
                  std::string(Fault.Two_Dimensional ? "vertices." : "triangles."));
        return false;
    }
    TFDConnection& c = Faults.Connection();
    try {
        TTransaction_Guard transaction(c);
        const int id = Faults.Start_New_Fault(Fault);
        if (Faults.qFaults) Faults.qFaults->Close();
        if (id <= 0) return false;
        TArray_2_Fault_Compiler importer(Faults);
        // The importer works on a copy that must carry the kind and the new id before SetQuery and
        // Fill run: the kind selects the statement and the id goes into every row.
        importer.Fault = Fault;
        importer.Fault.fId = static_cast<std::uint32_t>(id);
        importer.SetQuery();
        importer.Reserve(static_cast<int>(Rows));
        Fill(importer);
        importer.ExecuteQry();
        transaction.Commit();
        // The caller's id is assigned here only after Commit has returned.
        Fault.fId = static_cast<std::uint32_t>(id);
        return true;
    } catch (const Exception& e) {
        if (Faults.qFaults) Faults.qFaults->Close();
        Model_Say("Fault table import failed.  " + std::string(e.what()));
        return false;
    }
}

}  // namespace

// Forces the 3D kind whatever the caller set, since the kind decides which insert statement is
// prepared for these triangles.
bool Save_New_Fault(TFaults& Faults, TFault_Properties& Fault, const TFault_Triangle_List& Triangles)
{
    Fault.Two_Dimensional = false;
    return Save_In_Transaction(Faults, Fault, Triangles.size(), [&](TArray_2_Fault_Compiler& importer) {
        for (const TFault_Triangle& t : Triangles) importer.Add_Triangle(t.V1, t.V2, t.V3);
    });
}

// Forces the 2D kind; the order of Trace becomes the stored vertex order.
bool Save_New_Fault(TFaults& Faults, TFault_Properties& Fault, const std::vector<xy_type>& Trace)
{
    Fault.Two_Dimensional = true;
    return Save_In_Transaction(Faults, Fault, Trace.size(), [&](TArray_2_Fault_Compiler& importer) {
        for (const xy_type& p : Trace) importer.Add_Point(p.X, p.Y);
    });
}

// ============================================================ triangle file import

bool Import_Fault_Triangle_File(TFaults& Faults, const std::string& File_Name)
{
    if (!File_Exists(File_Name)) {
        Model_Say("Warning: Fault file (" + File_Name + ") does not exist.");
        return false;
    }
    TArray_2_Fault_Compiler importer(Faults);
    importer.Fault = Scratch_Fault(false);
    // The fault row is made before the file is read and outside any transaction of this function.
    // That is why the failures found after it are collected in problem and lead to the delete at
    // the end.
    const int id = Faults.Start_New_Fault(importer.Fault);
    if (id <= 0) {
        if (Faults.qFaults) Faults.qFaults->Close();
        return false;
    }
    Model_Say("Adding Fault: " + importer.Fault.Name + " ...");
    importer.SetQuery();
    std::string bytes;
    bool read = false;
    {
        // The inner block closes the file before any database work starts. read stays false if the
        // file can't be opened or the stream goes bad while reading.
        std::ifstream in(File_Name, std::ios::binary);
        if (in) {
            bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            read = !in.bad();
        }
    }
    std::string problem;
    if (!read)
        problem = "Error: Unable to read fault triangle file (" + File_Name + ").";
    else if (bytes.size() % 72 != 0)
        problem = "Warning: Invalid fault triangle file size for " + File_Name + ".";
    else if (bytes.size() / 72 > static_cast<std::size_t>(INT_MAX))
        problem = "Warning: Fault triangle file contains too many triangles: " + File_Name + ".";
    // Double_At checks no bounds, so decoding may start only once the size is known to be a whole
    // number of 72-byte triangles.
    if (problem.empty()) {
        const int n = static_cast<int>(bytes.size() / 72);
        importer.Reserve(n);
        for (int r = 0; r < n; ++r) {
            const std::size_t at = static_cast<std::size_t>(r) * 72;
            // Reads corner k, 0 to 2, of the current triangle: each corner takes 24 bytes, X, Y
            // and Z at 8 each. For triangle 2 and corner 1, Y starts at 2 * 72 + 24 + 8 = 176.
            auto v = [&](int k) {
                return xyz_type{Double_At(bytes, at + 24 * static_cast<std::size_t>(k)),
                                Double_At(bytes, at + 24 * static_cast<std::size_t>(k) + 8),
                                Double_At(bytes, at + 24 * static_cast<std::size_t>(k) + 16)};
            };
            importer.Add_Triangle(v(0), v(1), v(2));
        }
        try {
            importer.ExecuteQry();
            return true;
        } catch (const Exception& e) {
            problem = "Fault table import failed.  " + std::string(e.what());
        }
    }
    Model_Say(problem);
    // Takes back the fault row created above, so a failed import leaves no fault without
    // triangles.
    Delete_Fault_Row(Faults.Connection(), id);
    return false;
}

// ============================================================ TPlin_2_Fault_Compiler

TPlin_2_Fault_Compiler::TPlin_2_Fault_Compiler(TFaults& Owner, int Command, TSuperGrid* Grid)
    : TDataGator(Command, Grid, false), fFaults(Owner)
{
}

void TPlin_2_Fault_Compiler::Initialize()
{
    // Written before Scratch_Fault loads the same section, so that the stored setting agrees with
    // the 2D fault being made.
    Write_Opt_Bool(nullptr, "SCRATCH", "TWO_DIMENSIONAL", true);
    TFault_Properties f = Scratch_Fault(true);
    FaultId = fFaults.Start_New_Fault(f);
    if (FaultId <= 0) {
        // Without a fault row there is no id to store vertices under, so the run is stopped before
        // the columns are set up.
        Aborting = true;
        return;
    }
    Is2D = f.Two_Dimensional;
    // Columns handed in by the caller win over the ones chosen in the MAP settings.
    if (External_X > 0) DefCol(XY, External_X, External_Y, true, true, Project_Out_XY_Units());
    else DefCol(XY, "MAP", "X_COLUMN", "Y_COLUMN", true, true, Project_Out_XY_Units());
    Z_Min = Read_Opt_Float("FAULTS", "MIN", 0);
    Z_Max = Read_Opt_Float("FAULTS", "MAX", 0);
    Particles.clear();
    Model_Say("Converting polyline vertices to fault ...");
}

// Only collects the points; they are stored in Finalize, once the number of usable rows is known.
// The row order of the datasheet becomes the order of the trace.
void TPlin_2_Fault_Compiler::Process_Row(int)
{
    if (XY) Particles.push_back({XY->X, XY->Y});
}

bool TPlin_2_Fault_Compiler::Finalize()
{
    TDataGator::Finalize();
    TFDConnection& c = fFaults.Connection();
    if (Particles.size() < 2) {
        Model_Say("Error: At least 2 data points are required.");
        // Initialize has already created the fault row, so giving up here must remove it.
        Delete_Fault_Row(c, FaultId);
        return false;
    }
    TArray_2_Fault_Compiler importer(fFaults);
    // The id and the kind are the only properties the importer reads, so the rest of Fault can
    // stay at its defaults.
    importer.Fault.fId = static_cast<std::uint32_t>(FaultId);
    importer.Fault.Two_Dimensional = Is2D;
    importer.SetQuery();
    c.StartTransaction();
    try {
        importer.Reserve(static_cast<int>(Particles.size()));
        for (const xy_type& p : Particles) importer.Add_Point(p.X, p.Y);
        importer.ExecuteQry();
        c.Commit();
        return true;
    } catch (const Exception& e) {
        // The rollback must come before the delete below; the other way round it would undo the
        // delete as well.
        c.Rollback();
        Model_Say("Fault table import failed.  " + std::string(e.what()));
        // The fault row was made before the transaction: without its vertices it must go too.
        Delete_Fault_Row(c, FaultId);
        return false;
    }
}

// ============================================================ TFault_2_Fault_Compiler

void TFault_2_Fault_Compiler::Initialize()
{
    Z_Min = Read_Opt_Float("FAULTS", "MIN", 0);
    Z_Max = Read_Opt_Float("FAULTS", "MAX", 0);
    TableName = Read_Opt_String("TABLES", "FAULT_TABLE", "");
    Model_Say("Converting Fault table to a 3D fault ...");
    FaultId = -1;
}

// Turns a table of segments into faults by chaining. A row that starts where the previous one
// ended continues the current fault, and any other row starts a new one. All the faults and their
// geometry share one transaction, so a failure at any row stores none of them.
bool TFault_2_Fault_Compiler::Process()
{
    Initialize();
    TFDConnection& c = fFaults.Connection();
    TFaultsTable table;
    // The type must match as well as the name, so a project table of another type with this name
    // is refused before it is loaded.
    if (TableName.empty() ||
        c.ExecSQLScalar("SELECT COUNT(*) FROM {id ProjectTables} WHERE {id TableName} = :N AND {id TableType} = :T",
                        {TVariant(TableName), TVariant(table.TableTypeName())})
                .AsInteger() == 0)
        return false;
    table.LoadTableDefinition(TableName, &c);
    if (!table.DataSet) return false;
    table.Open();
    TDataSet& rows = *table.DataSet;
    TArray_2_Fault_Compiler importer(fFaults);
    importer.Fault = Scratch_Fault(Read_Opt_Bool("SCRATCH", "TWO_DIMENSIONAL", false));
    // The plain name is kept apart because Fault.Name is rewritten for each new fault; building on
    // that instead would pile up the suffixes.
    FaultName = importer.Fault.Name;
    importer.SetQuery();
    const int count = rows.RecordCount();
    // In 3D each segment gives two triangles. In 2D each chain also stores its starting point, so
    // 3 joined segments need 4 rows and Row grows the arrays past this figure.
    importer.Reserve(importer.Fault.Two_Dimensional ? count : 2 * count);
    c.StartTransaction();
    try {
        int counter = 0;
        bool first = true;
        double last_x = 0, last_y = 0;
        for (rows.First(); !rows.Eof(); rows.Next()) {
            const double x1 = rows.FieldByName("X1").AsFloat(), y1 = rows.FieldByName("Y1").AsFloat();
            const double x2 = rows.FieldByName("X2").AsFloat(), y2 = rows.FieldByName("Y2").AsFloat();
            // With the rows (0,0)-(1,0), (1,0)-(2,0) and (5,5)-(6,5), the first two form one fault
            // and the third opens another. The comparison has a tolerance so that rounding in the
            // table does not break a chain.
            if (first || !Same_Coordinate(x1, last_x) || !Same_Coordinate(y1, last_y)) {
                char suffix[16] = "";
                // The first fault keeps the plain name and later ones get a two-digit number:
                // Main, Main01, Main02.
                if (counter > 0) std::snprintf(suffix, sizeof suffix, "%.2d", counter);
                importer.Fault.Name = FaultName + suffix;
                ++counter;
                FaultId = fFaults.Start_New_Fault(importer.Fault);
                if (FaultId <= 0) {
                    Model_Say("Warning: Could not create new Fault from table \"" + TableName + "\".");
                    // Drops the faults already created for earlier chains too, not just the one
                    // that failed.
                    c.Rollback();
                    return false;
                }
                if (importer.Fault.Two_Dimensional) {
                    // The vertex order starts again at 1 for the new fault, while cnt runs on
                    // because all the faults share one batch.
                    importer.Ordr = 1;
                    // Only the first row of a chain stores its starting point. After that each row
                    // adds just its end, so a joint between two segments is stored once.
                    importer.Add_Point(x1, y1);
                }
                first = false;
            }
            if (importer.Fault.Two_Dimensional) importer.Add_Point(x2, y2);
            else Add_Vertical_Panel(importer, {x1, y1}, {x2, y2}, Z_Min, Z_Max);
            last_x = x2;
            last_y = y2;
        }
        // The insert waits until the table has been read through, by which time every fault row
        // its ids refer to exists.
        importer.ExecuteQry();
        c.Commit();
        return true;
    } catch (const Exception& e) {
        c.Rollback();
        Model_Say("Fault table import failed.  " + std::string(e.what()));
        return false;
    }
}

// ============================================================ TConvert_Fault_Compiler

void TConvert_Fault_Compiler::Initialize()
{
    Z_Min = Read_Opt_Float("FAULTS", "MIN", 0);
    Z_Max = Read_Opt_Float("FAULTS", "MAX", 0);
    FaultName = Read_Opt_String("FAULTS", "TITLE", "");
    Model_Say("Converting a 2D fault to a 3D fault ...");
    FaultId = -1;
}

// Copies a named fault's trace into a new 3D fault as a wall from Z_Min to Z_Max. The source fault
// is only read; the new one takes its name and other properties from the SCRATCH settings.
bool TConvert_Fault_Compiler::Process()
{
    Initialize();
    TFDConnection& c = fFaults.Connection();
    if (!fFaults.qFaults->Active()) fFaults.qFaults->Open();
    c.StartTransaction();
    try {
        // Reopened inside the transaction so that the search by name sees current rows.
        fFaults.qFaults->Close();
        fFaults.qFaults->Open();
        if (FaultName.empty() || !fFaults.qFaults->Locate("Name", TVariant(FaultName), loCaseInsensitive)) {
            c.Rollback();
            Model_Say("Warning: Fault \"" + FaultName + "\" Not found.");
            return false;
        }
        const int source = fFaults.qFaults->FieldByName("FaultId").AsInteger();
        // The query is closed before its parameter changes, so that opening it again fetches the
        // vertices of this source.
        fFaults.qPolyline->Close();
        fFaults.qPolyline->ParamByName("Id").SetAsInteger(source);
        fFaults.qPolyline->Open();
        std::vector<xy_type> v;
        for (fFaults.qPolyline->First(); !fFaults.qPolyline->Eof(); fFaults.qPolyline->Next())
            v.push_back({fFaults.qPolyline->FieldByName("X").AsFloat(), fFaults.qPolyline->FieldByName("Y").AsFloat()});
        // The vertices are now held in v, so the query is no longer needed when the new fault is
        // created.
        fFaults.qPolyline->Close();
        TArray_2_Fault_Compiler importer(fFaults);
        importer.Fault = Scratch_Fault(false);
        FaultId = fFaults.Start_New_Fault(importer.Fault);
        if (FaultId <= 0) {
            Model_Say("Warning: Could not create converted 3D fault named \"" + importer.Fault.Name + "\".");
            c.Rollback();
            return false;
        }
        importer.SetQuery();
        importer.Reserve(2 * static_cast<int>(v.size()));
        // Each panel joins a vertex to the one before it, hence the start at 1. Five vertices give
        // 4 panels and 8 triangles; the room reserved for 10 is cut back in ExecuteQry.
        for (std::size_t i = 1; i < v.size(); ++i) Add_Vertical_Panel(importer, v[i - 1], v[i], Z_Min, Z_Max);
        importer.ExecuteQry();
        c.Commit();
        return true;
    } catch (const Exception& e) {
        // Undoes the new fault row together with its triangles, so no separate delete is needed
        // here.
        c.Rollback();
        Model_Say("Fault table import failed.  " + std::string(e.what()));
        return false;
    }
}
