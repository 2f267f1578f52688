#include "gridding/Faults.h"

#include "core/Geometry.h"
#include "core/Geometry_Shapes.h"
#include "core/TextHelpers.h"
#include "database/VnDmF.h"
#include "gridding/Model_Reports.h"
#include "gridding/Neighbour_Queues.h"
#include "gridding/VN_Grid.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/FDConnection.h"
#include "platform/FDQuery.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>
#include <utility>

TFaults* Faults = nullptr;

bool With_Faults(const std::function<bool(TFaults&)>& Step)
{
    if (Faults) return Step(*Faults);
    if (!dmf) {
        Current_Logger->Add("Error: No project database is open.");
        return false;
    }
    TFaults local;
    return Step(local);
}

namespace {

TFault_Dialog_Runner& Dialog_Runner()
{
    static TFault_Dialog_Runner runner;
    return runner;
}

bool Run_Dialog(int command)
{
    const TFault_Dialog_Runner& r = Dialog_Runner();
    return r ? r(command) : false;
}

std::string Same_Name_Caption(const std::string& name) { return "'" + name + "' already exists"; }

void Widen(double& lo, double& hi, double v) { Update_Real_Range(lo, hi, v); }

}  // namespace

// ============================================================ TFault_Properties

TFault_Properties::TFault_Properties() { Line_Style.SetToDefault(); }

void TFault_Properties::SetDefaults2D()
{
    fId = 0;
    Name = "New 2D Fault";
    Enabled = true;
    G_Value = No_Data_Value;
    Line_Style.SetToDefault();
    Fill_Color = 32768;
    Comment.clear();
    Two_Dimensional = true;
    Symbol_Type = 3;
    Custom_Symbol = Symbol_Rec{1, 0};
    Symbol_Thickness = 1;
}

void TFault_Properties::SetDefaults3D()
{
    SetDefaults2D();
    Name = "New 3D Fault";
    Fill_Color = 16711680;
    Two_Dimensional = false;
}

void TFault_Properties::LoadFromDB(const TDataSet& D)
{
    auto f = [&D](const char* name) -> const TField& { return D.FieldByName(name); };
    fId = static_cast<std::uint32_t>(f("FaultId").AsInteger());
    Name = f("Name").AsString();
    Enabled = !f("Enabled").IsNull() && f("Enabled").AsBoolean();
    G_Value = f("GValue").IsNull() ? No_Data_Value : f("GValue").AsFloat();
    Line_Style.Style = static_cast<TPenStyle>(f("LineStyle").AsInteger());
    Line_Style.Width = f("LineWidth").AsInteger();
    Line_Style.Color = static_cast<TColor>(f("LineColor").AsInteger());
    Line_Style.WavAmp = f("LineWavAmp").AsInteger();  // stored as a number, read back whole
    Fill_Color = static_cast<TColor>(f("FillColor").AsInteger());
    Comment = f("Comment").AsString();
    Two_Dimensional = !f("Is2D").IsNull() && f("Is2D").AsBoolean();
    Symbol_Type = f("SymbolType").AsInteger();
    Custom_Symbol.Number = f("SymbolTypeId").AsInteger();
    Custom_Symbol.Color = static_cast<TColor>(f("SymbolColor").AsInteger());
    Symbol_Thickness = f("SymbolThickness").AsInteger();
}

void TFault_Properties::SaveToDB(TDataSet& D) const
{
    auto f = [&D](const char* name) -> TField& { return D.FieldByName(name); };
    f("Name").SetAsString(Name);
    f("Enabled").SetAsBoolean(Enabled);
    f("GValue").SetAsFloat(G_Value);
    f("LineStyle").SetAsInteger(static_cast<int>(Line_Style.Style));
    f("LineWidth").SetAsInteger(Line_Style.Width);
    f("LineColor").SetAsInteger(static_cast<int>(Line_Style.Color));
    f("LineWavAmp").SetAsFloat(Line_Style.WavAmp);
    f("FillColor").SetAsInteger(static_cast<int>(Fill_Color));
    f("Comment").SetAsString(Comment);
    if (!f("Is2D").ReadOnly()) f("Is2D").SetAsBoolean(Two_Dimensional);
    f("SymbolType").SetAsInteger(Symbol_Type);
    f("SymbolTypeId").SetAsInteger(Custom_Symbol.Number);
    f("SymbolColor").SetAsInteger(static_cast<int>(Custom_Symbol.Color));
    f("SymbolThickness").SetAsInteger(Symbol_Thickness);
}

void TFault_Properties::LoadFromIni(const std::string& P)
{
    Name = Read_Opt_String(P, "FAULT_NAME", "");
    G_Value = Read_Opt_Float(P, "G_VALUE", No_Data_Value);
    Line_Style = Read_Opt_LType(P, "LINE_STYLE");
    Fill_Color = Read_Opt_Color(P, "FILL_COLOR", 0);
    Comment = Read_Opt_String(P, "COMMENT", "");
    Two_Dimensional = Read_Opt_Bool(P, "TWO_DIMENSIONAL", false);
    Symbol_Type = Read_Opt_Int(P, "SYMBOL_TYPE", 0);
    Custom_Symbol = Read_Opt_Symbol(P, "CUSTOM_SYMBOL");
    Symbol_Thickness = Read_Opt_Int(P, "SYMBOL_THICKNESS", 0);
}

void TFault_Properties::SaveToIni(const std::string& P) const
{
    Write_Opt_String(nullptr, P, "FAULT_NAME", Name);
    Write_Opt_Double(nullptr, P, "G_VALUE", G_Value);
    Write_Opt_LType(nullptr, P, "LINE_STYLE", Line_Style);
    Write_Opt_Int(nullptr, P, "FILL_COLOR", static_cast<int>(Fill_Color));
    Write_Opt_String(nullptr, P, "COMMENT", Comment);
    Write_Opt_Bool(nullptr, P, "TWO_DIMENSIONAL", Two_Dimensional);
    Write_Opt_Int(nullptr, P, "SYMBOL_TYPE", Symbol_Type);
    Write_Opt_Symbol(nullptr, P, "CUSTOM_SYMBOL", Custom_Symbol);
    Write_Opt_Int(nullptr, P, "SYMBOL_THICKNESS", Symbol_Thickness);
}

// ============================================================ TFaults

TFaults::TFaults(TFDConnection* Connection) : connection_(Connection)
{
    if (!connection_) {
        if (!dmf) throw Exception("The faults need the project database module.");
        connection_ = &dmf->dmConnection;
    }
    qFaults = std::make_unique<TFDQuery>(connection_);
    qFaults->SetSQL("SELECT * FROM {id Fault}");
    AdjustQuery(*qFaults);
    qTriangles = std::make_unique<TFDQuery>(connection_);
    qTriangles->SetSQL("SELECT * FROM {id FaultTriangle} WHERE {id FaultId} = :Id ORDER BY {id FaultTriangleId}");
    qPolyline = std::make_unique<TFDQuery>(connection_);
    qPolyline->SetSQL(
        "SELECT * FROM {id FaultPolyline} WHERE {id FaultId} = :Id ORDER BY {id SortOrder}, {id FaultPolylineId}");
    Install_Fault_Hooks();
}

TFaults::~TFaults() = default;

void TFaults::AdjustQuery(TDataSet& DataSet)
{
    DataSet.AfterInsert = [](TDataSet& d) { d.FieldByName("Enabled").SetAsBoolean(true); };
}

void TFaults::Reopen_Faults()
{
    qFaults->Close();
    qFaults->Open();
}

int TFaults::CurrentFaultCount()
{
    const TVariant v = connection_->ExecSQLScalar("SELECT COUNT(*) FROM {id Fault}");
    return v.IsNull() ? 0 : v.AsInteger();
}

int TFaults::CurrentMaxFaultId()
{
    const TVariant v = connection_->ExecSQLScalar("SELECT MAX({id FaultId}) FROM {id Fault}");
    return v.IsNull() ? 0 : v.AsInteger();
}

bool TFaults::FindFault(std::uint32_t Id)
{
    if (!qFaults->Active()) qFaults->Open();
    return qFaults->Locate("FaultId", TVariant(static_cast<long long>(Id)));
}

void TFaults::LoadFault(TFault_Properties& aFault)
{
    if (!qFaults->Active()) throw Exception("Fault Query is not active.");
    aFault.LoadFromDB(*qFaults);
}

void TFaults::LoadTriangle(TFault_Triangle& t)
{
    auto v = [this](const char* name) { return qTriangles->FieldByName(name).AsFloat(); };
    t.V1 = {v("X1"), v("Y1"), v("Z1")};
    t.V2 = {v("X2"), v("Y2"), v("Z2")};
    t.V3 = {v("X3"), v("Y3"), v("Z3")};
}

std::vector<std::string> TFaults::GetFaultMetadata(bool No2D)
{
    std::vector<std::string> lines;
    Reopen_Faults();
    for (qFaults->First(); !qFaults->Eof(); qFaults->Next()) {
        if (!qFaults->FieldByName("Enabled").AsBoolean()) continue;
        const bool is2d = qFaults->FieldByName("Is2D").AsBoolean();
        if (is2d && No2D) continue;
        lines.push_back((is2d ? "  2D Fault: " : "  3D Fault: ") + qFaults->FieldByName("Name").AsString());
    }
    return lines;
}

int TFaults::Start_New_Fault(TFault_Properties& Fault)
{
    Reopen_Faults();
    if (Fault.Name.empty()) {
        Model_Say("Error: No fault name was specified.");
        return -1;
    }
    std::string candidate = Fault.Name;
    while (qFaults->Locate("Name", TVariant(candidate), loCaseInsensitive)) {
        std::string entered = candidate;
        if (!Input_Query(Same_Name_Caption(candidate), "Enter an unique Fault name:", entered)) {
            Model_Say("Error: The fault name already exists, the fault was not added.");
            return -1;
        }
        candidate = entered;
        Fault.Name = entered;
    }
    qFaults->Append();
    Fault.SaveToDB(*qFaults);
    qFaults->Post();

    // The id of the row just inserted: read back with the row, else the connection's last
    // generated key (never the table's largest id, which another writer may have added).
    std::int64_t id = 0;
    const TField* key = qFaults->FindField("FaultId");
    if (key && !key->IsNull()) id = key->Value().AsInt64();
    if (id <= 0) {
        const TFDRDBMSKind kind = connection_->RDBMSKind();
        if (kind == mkSQLite || kind == mkMSSQL || kind == mkMSAccess) id = connection_->GetLastAutoGenValue("FaultId");
    }
    if (id <= 0) {
        Model_Say("Error: Could not obtain the new \"FaultId\"");
        return 0;
    }
    Fault.fId = static_cast<std::uint32_t>(id);
    return static_cast<int>(id);
}

int TFaults::Start_New_Fault()
{
    TFault_Properties f;
    f.SetDefaults2D();
    f.LoadFromIni("SCRATCH");
    return Start_New_Fault(f);
}

void TFaults::Add_Point(int FaultId, double Ordr, double X, double Y)
{
    connection_->ExecSQL("INSERT INTO {id FaultPolyline} ({id FaultId}, {id SortOrder}, {id X}, {id Y}) "
                         "VALUES (:F, :S, :X, :Y)",
                         {TVariant(FaultId), TVariant(Ordr), TVariant(X), TVariant(Y)});
}

void TFaults::Add_Point(int FaultId, double Ordr, const xy_type& Pt) { Add_Point(FaultId, Ordr, Pt.X, Pt.Y); }

void TFaults::Add_Triangle(int FaultId, const xyz_type& A, const xyz_type& B, const xyz_type& C)
{
    connection_->ExecSQL(
        "INSERT INTO {id FaultTriangle} ({id FaultId}, {id X1}, {id Y1}, {id Z1}, {id X2}, {id Y2}, {id Z2}, "
        "{id X3}, {id Y3}, {id Z3}) VALUES (:F, :X1, :Y1, :Z1, :X2, :Y2, :Z2, :X3, :Y3, :Z3)",
        {TVariant(FaultId), TVariant(A.X), TVariant(A.Y), TVariant(A.Z), TVariant(B.X), TVariant(B.Y), TVariant(B.Z),
         TVariant(C.X), TVariant(C.Y), TVariant(C.Z)});
}

void TFaults::Add_Panel(int FaultId, const xyz_type& V1, const xyz_type& V2, const xyz_type& V3, const xyz_type& V4)
{
    Add_Triangle(FaultId, V1, V2, V3);
    Add_Triangle(FaultId, V1, V3, V4);
}

void TFaults::UpdateAll(bool Enabled)
{
    connection_->ExecSQL("UPDATE {id Fault} SET {id Enabled} = :E", {TVariant(Enabled)});
}

void TFaults::UpdateGroup(bool Enabled, TFault_Group_Match Match, const std::vector<std::string>& Groups)
{
    if (Groups.empty()) return;
    std::string sql = "UPDATE {id Fault} SET {id Enabled} = :E WHERE {id FaultGroup} ";
    std::vector<TVariant> values{TVariant(Enabled)};
    switch (Match) {
    case TFault_Group_Match::Equal:
        sql += "= :G0";
        values.emplace_back(Groups.front());
        break;
    case TFault_Group_Match::Like:
        sql += "LIKE :G0";
        values.emplace_back(Groups.front());
        break;
    case TFault_Group_Match::In_List:
        sql += "IN (";
        for (std::size_t i = 0; i < Groups.size(); ++i) {
            sql += (i ? ", :G" : ":G") + std::to_string(i);
            values.emplace_back(Groups[i]);
        }
        sql += ")";
        break;
    }
    connection_->ExecSQL(sql, values);
}

void TFaults::Delete_Disabled_Faults()
{
    TTransaction_Guard tx(*connection_);
    connection_->ExecSQL("DELETE FROM {id FaultTriangle} WHERE EXISTS (" +
                             std::string("SELECT 1 FROM {id Fault} f WHERE f.{id FaultId} = {id FaultTriangle}.{id FaultId} "
                                         "AND f.{id Enabled} = :E)"),
                         {TVariant(false)});
    connection_->ExecSQL("DELETE FROM {id FaultPolyline} WHERE EXISTS (" +
                             std::string("SELECT 1 FROM {id Fault} f WHERE f.{id FaultId} = {id FaultPolyline}.{id FaultId} "
                                         "AND f.{id Enabled} = :E)"),
                         {TVariant(false)});
    connection_->ExecSQL("DELETE FROM {id Fault} WHERE {id Enabled} = :E", {TVariant(false)});
    tx.Commit();
}

void TFaults::Read_Polyline(int FaultId, std::vector<xy_type>& vertices)
{
    vertices.clear();
    qPolyline->Close();
    qPolyline->ParamByName("Id").SetAsInteger(FaultId);
    qPolyline->Open();
    for (qPolyline->First(); !qPolyline->Eof(); qPolyline->Next())
        vertices.push_back(xy_type{qPolyline->FieldByName("X").AsFloat(), qPolyline->FieldByName("Y").AsFloat()});
    qPolyline->Close();
}

void TFaults::Read_Triangles(int FaultId, TFault_Triangle_List& triangles)
{
    triangles.clear();
    qTriangles->Close();
    qTriangles->ParamByName("Id").SetAsInteger(FaultId);
    qTriangles->Open();
    for (qTriangles->First(); !qTriangles->Eof(); qTriangles->Next()) {
        TFault_Triangle t;
        LoadTriangle(t);
        triangles.push_back(t);
    }
    qTriangles->Close();
}

void TFaults::Load_PlyList()
{
    Init_Real_Range(PlyList_Min.X, PlyList_Max.X);
    Init_Real_Range(PlyList_Min.Y, PlyList_Max.Y);
    PlyList.clear();
    Reopen_Faults();
    std::vector<xy_type> v;
    for (qFaults->First(); !qFaults->Eof(); qFaults->Next()) {
        if (!qFaults->FieldByName("Is2D").AsBoolean()) continue;
        Model_Say("Loading " + qFaults->FieldByName("Name").AsString() + "...");
        Read_Polyline(qFaults->FieldByName("FaultId").AsInteger(), v);
        for (const xy_type& p : v) {
            PlyList.push_back(p);
            Widen(PlyList_Min.X, PlyList_Max.X, p.X);
            Widen(PlyList_Min.Y, PlyList_Max.Y, p.Y);
        }
    }
    qFaults->Close();
}

void TFaults::Load_TriList()
{
    Init_Real_Range(TriList_Min.X, TriList_Max.X);
    Init_Real_Range(TriList_Min.Y, TriList_Max.Y);
    Init_Real_Range(TriList_Min.Z, TriList_Max.Z);
    TriList.clear();
    const double zmin = Project ? Project->Z.Min : 0, zmax = Project ? Project->Z.Max : 0;
    Reopen_Faults();
    std::vector<xy_type> v;
    TFault_Triangle_List t;
    for (qFaults->First(); !qFaults->Eof(); qFaults->Next()) {
        if (!qFaults->FieldByName("Enabled").AsBoolean()) continue;
        Model_Say("Loading " + qFaults->FieldByName("Name").AsString() + "...");
        const int id = qFaults->FieldByName("FaultId").AsInteger();
        if (qFaults->FieldByName("Is2D").AsBoolean()) {
            Read_Polyline(id, v);
            for (std::size_t k = 0; k < v.size(); ++k) {
                const xy_type& c = v[k];
                if (k == 0) {
                    Widen(TriList_Min.Z, TriList_Max.Z, zmin);
                    Widen(TriList_Min.Z, TriList_Max.Z, zmax);
                } else {
                    const xy_type& p = v[k - 1];
                    TriList.push_back({{p.X, p.Y, zmax}, {c.X, c.Y, zmax}, {c.X, c.Y, zmin}});
                    TriList.push_back({{c.X, c.Y, zmin}, {p.X, p.Y, zmin}, {p.X, p.Y, zmax}});
                }
                Widen(TriList_Min.X, TriList_Max.X, c.X);
                Widen(TriList_Min.Y, TriList_Max.Y, c.Y);
            }
        } else {
            Read_Triangles(id, t);
            for (const TFault_Triangle& tr : t) {
                TriList.push_back(tr);
                for (const xyz_type* p : {&tr.V1, &tr.V2, &tr.V3}) {
                    Widen(TriList_Min.X, TriList_Max.X, p->X);
                    Widen(TriList_Min.Y, TriList_Max.Y, p->Y);
                    Widen(TriList_Min.Z, TriList_Max.Z, p->Z);
                }
            }
        }
    }
    qFaults->Close();
    Rebuild_Boxes();
}

void TFaults::Rebuild_Boxes()
{
    boxes_.clear();
    boxes_.reserve(TriList.size());
    for (const TFault_Triangle& t : TriList) {
        TBox b{std::min({t.V1.X, t.V2.X, t.V3.X}), std::min({t.V1.Y, t.V2.Y, t.V3.Y}),
               std::min({t.V1.Z, t.V2.Z, t.V3.Z}), std::max({t.V1.X, t.V2.X, t.V3.X}),
               std::max({t.V1.Y, t.V2.Y, t.V3.Y}), std::max({t.V1.Z, t.V2.Z, t.V3.Z})};
        boxes_.push_back(b);
    }
}

bool TFaults::Line_Intersects_TriList(const xyz_type& P1, const xyz_type& P2) const
{
    if (TriList.empty()) return false;
    double azimuth = 0, plunge = 0, length = 0;
    XYZ_Azimuth_Plunge(P1, P2, azimuth, plunge, length);
    const xyz_type d = Normalize_XYZ(Direction_Vector_From_Azimuth_Plunge(azimuth * Deg_To_Rad, plunge * Deg_To_Rad));
    // A hit lies on the segment, so a triangle whose box misses the segment's box (widened
    // for rounding) cannot be hit.
    const double m = 1e-6 * (1 + length);
    const double sx0 = std::min(P1.X, P2.X) - m, sx1 = std::max(P1.X, P2.X) + m;
    const double sy0 = std::min(P1.Y, P2.Y) - m, sy1 = std::max(P1.Y, P2.Y) + m;
    const double sz0 = std::min(P1.Z, P2.Z) - m, sz1 = std::max(P1.Z, P2.Z) + m;
    const bool boxed = boxes_.size() == TriList.size();
    for (std::size_t i = 0; i < TriList.size(); ++i) {
        if (boxed) {
            const TBox& b = boxes_[i];
            if (b.x1 < sx0 || b.x0 > sx1 || b.y1 < sy0 || b.y0 > sy1 || b.z1 < sz0 || b.z0 > sz1) continue;
        }
        const TFault_Triangle& t = TriList[i];
        double hit = 0;
        if (Ray_Triangle_Intersection(P1, d, t.V1, t.V2, t.V3, hit) && hit <= length) return true;
    }
    return false;
}

// ============================================================ globals and dialogs

void Install_Fault_Hooks()
{
    Set_Segment_Crosses_Fault(
        [](const xyz_type& from, const xyz_type& to) { return Faults && Faults->Line_Intersects_TriList(from, to); });
    Set_Grid_Fault_Segments_Builder([](TVN_Grid& grid) {
        if (!Faults) return;
        Faults->Faults_To_Grid_Segments(&grid);
        grid.Fault_Segments = Faults->Segments;
    });
}

bool Faults_To_Grid_Segments(const TVN_Grid* Grid) { return Faults && Faults->Faults_To_Grid_Segments(Grid); }

bool Faults_To_Point_Segments(const TParticles& Points, double X_Min, double X_Max, double Y_Min, double Y_Max)
{
    return Faults && Faults->Faults_To_Point_Segments(Points, X_Min, X_Max, Y_Min, Y_Max);
}

void Add_Faults(TVN_Grid& grid)
{
    if (!Faults) return;
    for (const std::string& line : Faults->GetFaultMetadata(false)) grid.MetaData.push_back(line);
}

TFault_Dialog_Runner Set_Fault_Dialog_Runner(TFault_Dialog_Runner runner)
{
    return std::exchange(Dialog_Runner(), std::move(runner));
}

bool Ask_2D_Fault_Properties(TFault_Properties& Fault)
{
    Fault.SetDefaults2D();
    Fault.SaveToIni("SCRATCH");
    if (!Run_Dialog(954)) return false;
    Fault.LoadFromIni("SCRATCH");
    return true;
}

bool Ask_3D_Fault_Properties(TFault_Properties& Fault, xy_type& Z_Range)
{
    Fault.SetDefaults3D();
    Fault.SaveToIni("SCRATCH");
    if (!Run_Dialog(962)) return false;
    Fault.LoadFromIni("SCRATCH");
    Z_Range = xy_type{Read_Opt_Float("FAULTS", "MIN", 0.0), Read_Opt_Float("FAULTS", "MAX", 0.0)};
    return true;
}

bool Edit_Fault_Row(TDataSet& DataSet)
{
    TFault_Properties f;
    f.LoadFromDB(DataSet);
    const std::string old_name = f.Name;
    const std::uint32_t id = f.fId;
    f.SaveToIni("SCRATCH");
    if (!Run_Dialog(954)) return false;
    f.LoadFromIni("SCRATCH");
    f.fId = id;
    // Any row found under a name that differs from the old one is another fault.
    auto clashes = [&](const std::string& name) {
        return !Same_Text(name, old_name) && DataSet.Locate("Name", TVariant(name), loCaseInsensitive);
    };
    while (clashes(f.Name)) {
        std::string entered = f.Name;
        if (!Input_Query(Same_Name_Caption(f.Name), "Enter an unique Fault name:", entered)) {
            Show_Message("Error: The new fault name already exists, the fault was not updated.");
            return false;
        }
        f.Name = entered;
    }
    if (!DataSet.Locate("FaultId", TVariant(static_cast<long long>(id)))) return false;
    DataSet.Edit();
    f.SaveToDB(DataSet);
    DataSet.Post();
    return true;
}
