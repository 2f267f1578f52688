/*
 * Converts borehole positions between the collar columns, Easting and Northing in the project's
 * system, and the column groups that hold the same position in another system. New_Convertor picks
 * the convertor for a system; it builds a transform, moves values between a row and an X/Y pair,
 * and tells whether the row's values are missing. A TProj4CoordinateConverter joins that transform
 * to the project's own, in either direction, for one row or a whole query. The convertor keeps
 * only a bare pointer to the transform, so GetTransform must run before values are read and the
 * converter must stay alive meanwhile.
 */
#include "database/Other_Coordinates.h"

#include "coords/ConverterShared.h"
#include "coords/ConverterTransforms.h"
#include "coords/PLSS_Footage.h"
#include "coords/QuillGrid.h"
#include "core/Cancellation.h"
#include "core/TextHelpers.h"
#include "database/VnDmF.h"
#include "platform/DataSet.h"
#include "platform/Dialogs.h"
#include "platform/FDQuery.h"
#include "platform/Field.h"
#include "platform/SQLPreprocessor.h"
#include "settings/Devavu2.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"

namespace {

bool Is_Null(TDataSet& d, const char* f) { return d.FieldByName(f).IsNull(); }
// A null reads as 0 here and in Int, so a caller that must tell an empty column from a real 0 has
// to ask Is_Null first.
double Num(TDataSet& d, const char* f) { return d.FieldByName(f).IsNull() ? 0.0 : d.FieldByName(f).AsFloat(); }
int Int(TDataSet& d, const char* f) { return d.FieldByName(f).IsNull() ? 0 : d.FieldByName(f).AsInteger(); }
std::string Name_Of(TDataSet& d) { return d.FieldByName("Name").AsString(); }
// Being noreturn, it ends the caller's path without a return statement. The dataset must carry a
// Name column, because the message names the borehole.
[[noreturn]] void Missing(const std::string& what, TDataSet& d) { throw Exception("Missing " + what + " for '" + Name_Of(d) + "'"); }

// Without a current logger the line is dropped, so conversions also run where no log is open.
void Log(const std::string& line)
{
    if (Current_Logger) Current_Logger->Add(line);
}

// Returns a copy, so the settings read through it do not change under the caller. With no project
// open it yields a default TUnitz instead of dereferencing null.
const TUnitz Project_Unitz() { return Project ? Project->UnitZ() : TUnitz(); }

// Longitude travels as X and latitude as Y. There is no zone, unit or datum column in this group,
// so the transform takes nothing from the row.
class TLonLatConv : public TCustomENConvertor {
public:
    TLonLatConv() : TCustomENConvertor(Coord_System_Title(qcsDD)) {}
    std::unique_ptr<TTransform> GetTransform(TDataSet&) override
    {
        auto t = std::make_unique<TLonLatTransform>();
        // The pointer is taken before the return hands ownership to the caller. It is valid only
        // as long as the caller keeps the transform.
        fTransform = t.get();
        return t;
    }
    xy_type GetDBValues(TDataSet& d) override
    {
        if (Is_Null(d, "dd_lon") || Is_Null(d, "dd_lat")) Missing("Longitude/Latitude values", d);
        return {Num(d, "dd_lon"), Num(d, "dd_lat")};
    }
    void SetDBValues(TDataSet& d, const xy_type& XY) override
    {
        d.FieldByName("dd_lon").SetAsFloat(XY.X);
        d.FieldByName("dd_lat").SetAsFloat(XY.Y);
    }
    // One null half makes the pair unusable. A longitude or latitude of 0 still counts as present,
    // so a point on the equator is kept.
    void Filter(TDataSet& d, bool& Accept) override { Accept = Is_Null(d, "dd_lon") || Is_Null(d, "dd_lat"); }
    std::vector<std::string> GetFields() const override { return {"dd_lon", "dd_lat"}; }
};

// Local coordinates carry a unit per row, while their origin comes from the project and is shared
// by the rows of a run.
class TLCSConv : public TCustomENConvertor {
public:
    TLCSConv() : TCustomENConvertor(Coord_System_Title(qcsLCS)) {}
    std::unique_ptr<TTransform> GetTransform(TDataSet& d) override
    {
        auto t = std::make_unique<TLCSTransform>();
        t->SetUnits(Int(d, "lcs_unit"));
        // The origin is set once, when the transform is made; GetDBValues later changes just the
        // unit.
        t->SetOrigin(Project_Unitz().GetLCSOrigin());
        fTransform = t.get();
        return t;
    }
    xy_type GetDBValues(TDataSet& d) override
    {
        if (Is_Null(d, "lcs_x") || Is_Null(d, "lcs_y")) Missing("Local Coordinates values", d);
        // One transform serves the whole batch, so the unit has to be set again for each row;
        // otherwise a row would be read in the unit of the row before it.
        fTransform->SetUnits(Int(d, "lcs_unit"));
        return {Num(d, "lcs_x"), Num(d, "lcs_y")};
    }
    void SetDBValues(TDataSet& d, const xy_type& XY) override
    {
        // The unit is stored beside the values because GetDBValues depends on it to read them
        // back.
        d.FieldByName("lcs_unit").SetAsInteger(fTransform->GetUnits());
        d.FieldByName("lcs_x").SetAsFloat(XY.X);
        d.FieldByName("lcs_y").SetAsFloat(XY.Y);
    }
    void Filter(TDataSet& d, bool& Accept) override { Accept = Is_Null(d, "lcs_x") || Is_Null(d, "lcs_y"); }
    std::vector<std::string> GetFields() const override { return {"lcs_x", "lcs_y", "lcs_unit"}; }
};

class TSPCConv : public TCustomENConvertor {
public:
    TSPCConv() : TCustomENConvertor(Coord_System_Title(qcsSPC)) {}
    std::unique_ptr<TTransform> GetTransform(TDataSet& d) override
    {
        auto t = std::make_unique<TSPCTransform>();
        // The project's zone is a starting value. When State Plane is the source, GetDBValues
        // replaces it with the row's own zone.
        t->SetZone(Project_Unitz().SPC_Zone);
        t->SetUnits(Int(d, "spc_unit"));
        fSPC = t.get();
        fTransform = t.get();
        return t;
    }
    xy_type GetDBValues(TDataSet& d) override
    {
        // Zone and values are checked before the transform is touched, so a row that raises leaves
        // the previous zone and unit in place.
        if (Is_Null(d, "spc_zone")) Missing("State Plane Zone", d);
        if (Is_Null(d, "spc_x") || Is_Null(d, "spc_y")) Missing("State Plane values", d);
        fSPC->SetZone(Int(d, "spc_zone"));
        fSPC->SetUnits(Int(d, "spc_unit"));
        return {Num(d, "spc_x"), Num(d, "spc_y")};
    }
    void SetDBValues(TDataSet& d, const xy_type& XY) override
    {
        // Unit and zone are read back from the transform, so the row records the settings that the
        // conversion really used.
        d.FieldByName("spc_unit").SetAsInteger(fSPC->GetUnits());
        d.FieldByName("spc_x").SetAsFloat(XY.X);
        d.FieldByName("spc_y").SetAsFloat(XY.Y);
        d.FieldByName("spc_zone").SetAsInteger(fSPC->Zone());
    }
    void Filter(TDataSet& d, bool& Accept) override
    {
        Accept = Is_Null(d, "spc_zone") || Is_Null(d, "spc_x") || Is_Null(d, "spc_y");
    }
    std::vector<std::string> GetFields() const override { return {"spc_x", "spc_y", "spc_unit", "spc_zone"}; }

private:
    // The same object as fTransform, kept under its own type so that the zone can be reached
    // without a cast. Not owned.
    TSPCTransform* fSPC = nullptr;
};

// UTM rows need a zone and a datum besides the two values. A missing unit is tolerated and read as
// unit 0.
class TUTMConv : public TCustomENConvertor {
public:
    TUTMConv() : TCustomENConvertor(Coord_System_Title(qcsUTM)) {}
    std::unique_ptr<TTransform> GetTransform(TDataSet& d) override
    {
        auto t = std::make_unique<TUTMTransform>();
        const TUnitz u = Project_Unitz();
        // Zone and datum start from the project and the unit from the row at hand. They hold when
        // writing, unless Apply_Page changes them, and are replaced row by row when reading.
        t->SetZone(u.UTM_Zone);
        t->SetDatum(u.DatumIdx);
        t->SetUnits(Int(d, "utm_unit"));
        fUTM = t.get();
        fTransform = t.get();
        return t;
    }
    xy_type GetDBValues(TDataSet& d) override
    {
        if (Is_Null(d, "utm_zone")) Missing("UTM Zone", d);
        if (Is_Null(d, "utm_datum")) Missing("UTM Datum", d);
        if (Is_Null(d, "utm_x") || Is_Null(d, "utm_y")) Missing("UTM values", d);
        // All three settings belong to the row, so a batch may mix zones and datums as long as
        // they are set before Process runs.
        fUTM->SetUnits(Int(d, "utm_unit"));
        fUTM->SetDatum(Int(d, "utm_datum"));
        fUTM->SetZone(Int(d, "utm_zone"));
        return {Num(d, "utm_x"), Num(d, "utm_y")};
    }
    void SetDBValues(TDataSet& d, const xy_type& XY) override
    {
        d.FieldByName("utm_unit").SetAsInteger(fUTM->GetUnits());
        d.FieldByName("utm_x").SetAsFloat(XY.X);
        d.FieldByName("utm_y").SetAsFloat(XY.Y);
        d.FieldByName("utm_zone").SetAsInteger(fUTM->Zone());
        d.FieldByName("utm_datum").SetAsInteger(fUTM->Datum());
    }
    void Filter(TDataSet& d, bool& Accept) override
    {
        Accept = Is_Null(d, "utm_zone") || Is_Null(d, "utm_datum") || Is_Null(d, "utm_x") || Is_Null(d, "utm_y");
    }
    std::vector<std::string> GetFields() const override { return {"utm_x", "utm_y", "utm_unit", "utm_datum", "utm_zone"}; }

private:
    TUTMTransform* fUTM = nullptr;
};

// Each row carries its own system; Page is the system chosen on the page, for rows without one.
class TPJ4Conv : public TCustomENConvertor {
public:
    TPJ4Conv() : TCustomENConvertor(Coord_System_Title(qcsPJ4)) {}
    std::unique_ptr<TTransform> GetTransform(TDataSet& d) override
    {
        auto t = std::make_unique<TTransform>();
        // In a batch this is the first row's system. Use_Row_System replaces it before a row is
        // converted.
        t->SetParamStr(d.FieldByName("pj4_paramstr").AsString());
        fTransform = t.get();
        return t;
    }
    // The row's own system, else the page's.
    void Use_Row_System(TDataSet& d)
    {
        const std::string own = d.FieldByName("pj4_paramstr").IsNull() ? "" : d.FieldByName("pj4_paramstr").AsString();
        // The parameters are set in both cases. If row A has its own system and row B has none, B
        // returns to the page's system instead of inheriting A's.
        fTransform->SetParamStr(own.empty() ? Page_Params : own);
    }
    xy_type GetDBValues(TDataSet& d) override
    {
        if (Is_Null(d, "pj4_x") || Is_Null(d, "pj4_y")) Missing("Custom Projection values", d);
        Use_Row_System(d);
        return {Num(d, "pj4_x"), Num(d, "pj4_y")};
    }
    void SetDBValues(TDataSet& d, const xy_type& XY) override
    {
        d.FieldByName("pj4_x").SetAsFloat(XY.X);
        d.FieldByName("pj4_y").SetAsFloat(XY.Y);
        // A system already recorded on the row is left alone. It matches the new values because
        // Use_Row_System selected it before the conversion.
        if (d.FieldByName("pj4_paramstr").AsString().empty()) d.FieldByName("pj4_paramstr").SetAsString(fTransform->fParamStr);
    }
    void Filter(TDataSet& d, bool& Accept) override
    {
        // Values without a recorded system count as missing: as a source the row is skipped, and
        // as a target under Only_Unset it is computed again.
        Accept = Is_Null(d, "pj4_x") || Is_Null(d, "pj4_y") || d.FieldByName("pj4_paramstr").AsString().empty();
    }
    std::vector<std::string> GetFields() const override { return {"pj4_x", "pj4_y", "pj4_paramstr"}; }
    // Filled by Apply_Page. It stays empty in a conversion that is given no page.
    std::string Page_Params;
};

// A PLSS location is not an X/Y pair, so it passes through the shared converter: GetDBValues puts
// the row's location there and SetDBValues takes the result from PLS_Out.
class TPLSSConv : public TCustomENConvertor {
public:
    TPLSSConv() : TCustomENConvertor(Coord_System_Title(qcsPLS)) {}
    std::unique_ptr<TTransform> GetTransform(TDataSet&) override
    {
        auto t = std::make_unique<TPLSSTransform>();
        fTransform = t.get();
        return t;
    }
    xy_type GetDBValues(TDataSet& d) override
    {
        // Meridian, range, township and section are numbered from 1, so 0 is treated like null
        // here, unlike in the systems with plain coordinates.
        if (Int(d, "pls_meridian") == 0) Missing("PLSS Meridian", d);
        if (Num(d, "pls_range") == 0) Missing("PLSS Range", d);
        if (Num(d, "pls_township") == 0) Missing("PLSS Township", d);
        if (Int(d, "pls_section") == 0) Missing("PLSS Section", d);
        const TPLSS p = Read_PLSS_Fields(d);
        Shared_Converter().SetQuillValues(p);
        // A placeholder pair; the location itself was handed over in the line above.
        return {0, 0};
    }
    void SetDBValues(TDataSet& d, const xy_type&) override { Write_PLSS_Fields(d, Shared_Converter().PLS_Out); }
    void Filter(TDataSet& d, bool& Accept) override
    {
        Accept = Int(d, "pls_meridian") == 0 || Num(d, "pls_range") == 0 || Num(d, "pls_township") == 0 || Int(d, "pls_section") == 0;
    }
    std::vector<std::string> GetFields() const override
    {
        // Batch_SQL selects these names, so a column that Read_PLSS_Fields looks for but this list
        // omits would read as empty in a batch.
        return {"pls_meridian", "pls_range", "pls_township", "pls_section", "pls_offset_based",
                "pls_x_offset", "pls_fwl",   "pls_y_offset", "pls_fsl",     "pls_description"};
    }
};

// The flag is the state before Edit was called. A row that the caller had already put in edit
// stays open, for the caller to post.
void Post_If_Browsing(TDataSet& d, bool browsing)
{
    if (browsing) d.Post();
}

std::string Scope_Text(bool All, bool Only_Unset)
{
    return std::string(All ? " <b>for all boreholes</b>" : " <b>for all Enabled boreholes</b>") +
           (Only_Unset ? " where no values have been set" : "");
}

const char* const Continue_Question = "<br> <p><font size=\"1\" color=\"blue\"><i>Do you wish to continue?</i></font></p>";

// Selects the collar, the name used in messages and the convertor's own columns. Whatever Filter,
// GetDBValues or SetDBValues touches must therefore be listed in GetFields.
std::string Batch_SQL(const TCustomENConvertor& c, bool All)
{
    return "SELECT {id BhId}, {id Name}, {id Easting}, {id Northing}" + Field_List_SQL(c.GetFields()) + " FROM {id Location} " +
           (All ? "" : "WHERE {id Enabled} = {l True}");
}

// Call it after GetTransform, since it needs the finished transform. A custom projection also
// keeps the page's parameters, because its rows may switch to their own system and back.
void Apply_Page(TCustomENConvertor& c, TTransform& t, const TUnitz& Unitz)
{
    t.Update(Unitz);
    if (auto* pj = dynamic_cast<TPJ4Conv*>(&c)) pj->Page_Params = Unitz.PJ_Params;
}

}  // namespace

// Projects add the optional PLSS columns they use: an absent one reads as empty.
TPLSS Read_PLSS_Fields(TDataSet& d)
{
    const auto num = [&d](const char* f) {
        const TField* x = d.FindField(f);
        return x && !x->IsNull() ? x->AsFloat() : 0.0;
    };
    const auto flag = [&d](const char* f) {
        const TField* x = d.FindField(f);
        return x && !x->IsNull() && x->AsBoolean();
    };
    // Defaults come first, so that members not assigned below have a defined value.
    TPLSS p;
    p.SetDefault();
    p.Meridian = static_cast<std::int32_t>(num("pls_meridian"));
    p.Range = static_cast<float>(num("pls_range"));
    p.Township = static_cast<float>(num("pls_township"));
    p.Section = static_cast<std::int32_t>(num("pls_section"));
    const TField* desc = d.FindField("pls_description");
    // The offsets are stored as distances with a direction flag each; an absent or null flag reads
    // as false, and an absent distance as 0.
    p.BuildLegalDesc(desc && !desc->IsNull() ? desc->AsString() : std::string(), flag("pls_offset_based"), num("pls_x_offset"),
                     flag("pls_fwl"), num("pls_y_offset"), flag("pls_fsl"));
    return p;
}

void Write_PLSS_Fields(TDataSet& d, const TPLSS& p)
{
    // A column that the project does not have is passed over, matching the way Read_PLSS_Fields
    // treats it.
    const auto put = [&d](const char* f, const TVariant& v) {
        if (TField* x = d.FindField(f)) x->SetValue(v);
    };
    put("pls_meridian", TVariant(p.Meridian));
    put("pls_section", TVariant(p.Section));
    put("pls_range", TVariant(static_cast<double>(p.Range)));
    put("pls_township", TVariant(static_cast<double>(p.Township)));
    xy_type offset{0, 0};
    std::string desc;
    if (p.Is_Offset_Based(offset, desc)) {
        put("pls_offset_based", TVariant(true));
        // The sign is split into a distance and a flag: an X offset of -660 is stored as 660 with
        // pls_fwl false, and 660 as 660 with pls_fwl true.
        put("pls_x_offset", TVariant(std::abs(offset.X)));
        put("pls_fwl", TVariant(offset.X > 0));
        put("pls_y_offset", TVariant(std::abs(offset.Y)));
        put("pls_fsl", TVariant(offset.Y > 0));
        put("pls_description", TVariant(std::string()));
    } else {
        // In this case the offset and direction columns keep what they held; pls_offset_based
        // tells a reader to go by the description.
        put("pls_offset_based", TVariant(false));
        put("pls_description", TVariant(desc));
    }
}

// Stricter than the convertors' Filter: an lcs_x of 0 counts as not set here, while Filter looks
// for null alone.
bool Other_Fields_Missing(TVN_Coord_System cs, TDataSet& d)
{
    for (const std::string& name : New_Convertor(cs)->GetFields()) {
        const TField* f = d.FindField(name);
        if (!f || f->IsNull()) return true;
        const TFieldType t = f->DataType();
        if (IsFloatType(t) && f->AsFloat() == 0) return true;
        if (IsIntegerType(t)) {
            // 0 is a valid unit choice, so names containing "unit" are exempt, as with lcs_unit. A
            // utm_zone of 0 still counts as missing.
            if (f->AsInteger() == 0 && Lower_Case(name).find("unit") == std::string::npos) return true;
        } else if (t != ftBoolean && f->AsString().empty())
            return true;
    }
    return false;
}

void TCustomENConvertor::FltrEN(TDataSet& DataSet, bool& Accept)
{
    // The collar columns are required and default to 0: a collar never placed reads 0, 0,
    // while a single 0 is a position.
    const TField& e = DataSet.FieldByName("Easting");
    const TField& n = DataSet.FieldByName("Northing");
    Accept = e.IsNull() || n.IsNull() || (e.AsFloat() == 0 && n.AsFloat() == 0);
}

std::unique_ptr<TCustomENConvertor> New_Convertor(TVN_Coord_System cs)
{
    switch (cs) {
    case qcsDD: return std::make_unique<TLonLatConv>();
    case qcsLCS: return std::make_unique<TLCSConv>();
    case qcsPLS: return std::make_unique<TPLSSConv>();
    case qcsSPC: return std::make_unique<TSPCConv>();
    case qcsUTM: return std::make_unique<TUTMConv>();
    case qcsPJ4: return std::make_unique<TPJ4Conv>();
    default: throw Exception("Unknown Coordinate System");
    }
}

std::unique_ptr<TTransform> Project_Transform() { return TProj4CoordinateConverter::SetUnitz(Project_Unitz()); }

// The leading comma lets the result follow a fixed column list directly, and an empty list adds
// nothing.
std::string Field_List_SQL(const std::vector<std::string>& Names)
{
    std::string r;
    for (const std::string& n : Names) r += ", " + Id_Macro(n);
    return r;
}

bool Convert_Row_To_Collar(TVN_Coord_System cs, TDataSet& Query)
{
    std::unique_ptr<TCustomENConvertor> c = New_Convertor(cs);
    TProj4CoordinateConverter conv;
    // GetTransform must come before GetDBValues, which sets the row's unit, zone or datum through
    // the pointer stored here.
    conv.InTrans = c->GetTransform(Query);
    conv.OutTrans = Project_Transform();
    conv.XYValue = c->GetDBValues(Query);
    if (!conv.Process(1)) return false;
    // Noted before Edit, which changes the state; afterwards it could no longer be told who opened
    // the edit.
    const bool browsing = Query.State() == dsBrowse;
    if (browsing) Query.Edit();
    Query.FieldByName("Easting").SetAsFloat(conv.XYValue.X);
    Query.FieldByName("Northing").SetAsFloat(conv.XYValue.Y);
    Post_If_Browsing(Query, browsing);
    return true;
}

// Works on the current row, in the opposite direction to Convert_Row_To_Collar. It posts the row
// in either case, so an edit that the caller had begun also ends here.
bool Convert_Row_From_Collar(TVN_Coord_System cs, TDataSet& Query, const TUnitz* Page)
{
    std::unique_ptr<TCustomENConvertor> c = New_Convertor(cs);
    TProj4CoordinateConverter conv;
    conv.InTrans = Project_Transform();
    conv.OutTrans = c->GetTransform(Query);
    // The page goes in before Use_Row_System, which falls back on the page's parameters when the
    // row has none.
    if (Page) Apply_Page(*c, *conv.OutTrans, *Page);
    if (auto* pj = dynamic_cast<TPJ4Conv*>(c.get())) pj->Use_Row_System(Query);
    conv.XYValue = {Query.FieldByName("Easting").AsFloat(), Query.FieldByName("Northing").AsFloat()};
    if (!conv.Process(1)) return false;
    if (Query.State() == dsBrowse) Query.Edit();
    c->SetDBValues(Query, conv.XYValue);
    Query.Post();
    return true;
}

// Errors inside a row are logged and the loop goes on; errors in opening or preparing the query
// end the run but still reach the totals and the reopening of the database.
TCoordinate_Batch_Result Compute_Collar_Coordinates(Tdmf& Dm, const TUnitz& Unitz, bool All, bool Only_Unset)
{
    TCoordinate_Batch_Result r;
    const std::string title = Coord_System_Title(Unitz.Coord_System());
    const std::string scope = Scope_Text(All, Only_Unset);
    // Declining returns at once with Confirmed false, before the database is touched.
    if (!Html_Confirm(" <p>This will compute collar coordinates from the " + title +
                      " values, overwriting the current Easting and Northing fields.</p>" + " <p><br> <font color=\"red\">" +
                      "WARNING: This will replace current Easting and Northing values" + scope +
                      ". This is not undo-able.</p><br></font><hr>" + Continue_Question))
        return r;
    r.Confirmed = true;
    std::unique_ptr<TCustomENConvertor> c = New_Convertor(Unitz.Coord_System());
    Log("Info: Computing collar coordinates from the " + title + " values to Easting and Northing");
    try {
        TProj4CoordinateConverter conv;
        TFDQuery q(&Dm.dmConnection);
        q.SetSQL(Batch_SQL(*c, All));
        conv.OutTrans = Project_Transform();
        q.Open();
        q.FetchAll();
        // The transform is made from the first row, so an empty result leaves it unset; the loop
        // below then has no row that would need it.
        if (!q.Eof()) {
            conv.InTrans = c->GetTransform(q);
            Apply_Page(*c, *conv.InTrans, Unitz);
        }
        for (q.First(); !q.Eof() && !Global_Abort_Requested(); q.Next()) {
            try {
                bool missing = false;
                // The source is tested before Only_Unset, so a borehole without source values is
                // listed as skipped even when its collar is already placed.
                c->Filter(q, missing);
                if (missing) {
                    r.Skipped.push_back(Name_Of(q));
                    continue;
                }
                bool unset = false;
                TCustomENConvertor::FltrEN(q, unset);
                if (Only_Unset && !unset) continue;
                conv.XYValue = c->GetDBValues(q);
                // When Process returns false the row stays as it was and is counted in neither
                // total.
                if (conv.Process(1)) {
                    q.Edit();
                    q.FieldByName("Easting").SetAsFloat(conv.XYValue.X);
                    q.FieldByName("Northing").SetAsFloat(conv.XYValue.Y);
                    q.Post();
                    ++r.Converted;
                }
            } catch (const EPLSSNotFound& e) {
                // Handled apart from the general case, so that the entry is a warning and carries
                // the borehole's name.
                Log("Warning: " + Name_Of(q) + ": " + e.what());
            } catch (const std::exception& e) {
                Log(std::string("Error: ") + e.what());
            }
        }
    } catch (const std::exception& e) {
        Log(std::string("Error: ") + e.what());
    }
    Log(std::to_string(r.Converted) + " Boreholes converted");
    Log(std::to_string(r.Skipped.size()) + " Boreholes skipped because source coordinates were missing");
    Show_Skipped_Summary(r.Skipped, title + " values");
    Dm.OpenDataBase();
    return r;
}

TCoordinate_Batch_Result Compute_Other_Coordinates(Tdmf& Dm, const TUnitz& Unitz, bool All, bool Only_Unset)
{
    TCoordinate_Batch_Result r;
    // Made before the question because the text needs its title; an unknown system therefore
    // raises before the user is asked.
    std::unique_ptr<TCustomENConvertor> c = New_Convertor(Unitz.Coord_System());
    const std::string scope = Scope_Text(All, Only_Unset);
    if (Html_Confirm(" <p>This will use the current Easting and Northing fields (Collar Coordinates tab) and compute the " + c->Title +
                     " (Other Coords tab) for these locations.</p> <p><br> <font color=\"red\">" + "WARNING: This will replace the current " +
                     c->Title + " values" + scope + ". This is not undo-able.</p><br></font><hr>" + Continue_Question)) {
        r.Confirmed = true;
        Log("Info: Computing the " + c->Title + " values from Easting and Northing");
        try {
            TProj4CoordinateConverter conv;
            conv.InTrans = Project_Transform();
            TFDQuery q(&Dm.dmConnection);
            q.SetSQL(Batch_SQL(*c, All));
            q.Open();
            q.FetchAll();
            if (!q.Eof()) {
                conv.OutTrans = c->GetTransform(q);
                // The page's settings stay in force for the rows that follow, except for custom
                // projection rows with a system of their own.
                Apply_Page(*c, *conv.OutTrans, Unitz);
            }
            auto* pj = dynamic_cast<TPJ4Conv*>(c.get());
            for (q.First(); !q.Eof() && !Global_Abort_Requested(); q.Next()) {
                try {
                    bool missing = false;
                    TCustomENConvertor::FltrEN(q, missing);
                    if (missing) {
                        r.Skipped.push_back(Name_Of(q));
                        continue;
                    }
                    bool target_missing = false;
                    c->Filter(q, target_missing);
                    // Here the target is what must be unset, so the convertor's Filter decides,
                    // while FltrEN above tests the source.
                    if (Only_Unset && !target_missing) continue;
                    // Has to precede Process, which converts into whatever system the transform
                    // holds at that moment.
                    if (pj) pj->Use_Row_System(q);
                    conv.XYValue = {q.FieldByName("Easting").AsFloat(), q.FieldByName("Northing").AsFloat()};
                    // The flag is checked again because it may be raised while Process runs; the
                    // result is then dropped and the row keeps its old values.
                    if (conv.Process(1) && !Global_Abort_Requested()) {
                        q.Edit();
                        c->SetDBValues(q, conv.XYValue);
                        q.Post();
                        ++r.Converted;
                    }
                } catch (const EPLSSNotFound& e) {
                    Log("Warning: " + Name_Of(q) + ": " + e.what());
                } catch (const std::exception& e) {
                    Log(std::string("Error: ") + e.what());
                }
            }
        } catch (const std::exception& e) {
            Log(std::string("Error: ") + e.what());
        }
        Log(std::to_string(r.Converted) + " Boreholes converted");
        Log(std::to_string(r.Skipped.size()) + " Boreholes skipped because Collar Coordinates were missing");
        Show_Skipped_Summary(r.Skipped, "Collar Coordinates");
    }
    Dm.OpenDataBase();
    return r;
}

void Show_Skipped_Summary(const std::vector<std::string>& Skipped, const std::string& What)
{
    if (Skipped.empty()) return;
    // The first line ends in a break and each name starts with one, so a blank line separates the
    // count from the names.
    std::string text = std::to_string(Skipped.size()) + " boreholes were skipped because " + What + " were missing:\n";
    for (const std::string& n : Skipped) text += "\n" + n;
    Log(text);
    Message_Box("Coordinate Conversion Summary", text, mtInformation, {mbOK});
}
