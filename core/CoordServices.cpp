/*
 * Turns PROJ definition texts into coordinate reference systems, reports their validity, units and
 * description, edits their units and moves points between two of them. A definition first passes
 * through Resolve_Proj_Init, which expands init references; Create_Crs then builds the PJ object
 * that the checks, the unit reader and the point transform work on. The PROJ context, its last
 * error and the cached transformation exist once per thread, so Error_Text has to run on the
 * failing thread before another PROJ step clears the message. TTransform holds a definition text
 * and relies on the same free functions. The rest supplies default decimals and captions for
 * datums and zones.
 */
#include "core/CoordServices.h"

#include "core/Conversions.h"
#include "core/TextHelpers.h"

#include <proj.h>

#include <cmath>
#include <algorithm>
#include <charconv>
#include <memory>

namespace {

// PROJ's messages go to the context of the calling thread instead of standard error, so that
// the last one can be shown with the failure.
struct Proj_Context {
    PJ_CONTEXT* Ctx = nullptr;
    std::string Last_Error;

    // The log callback keeps the address of this object, so an instance must stay where it was
    // built and must not be copied; a copy would also destroy the same context twice.
    Proj_Context()
    {
        Ctx = proj_context_create();
        proj_log_func(Ctx, this, [](void* data, int level, const char* msg) {
            // Only error-level messages are kept, and a later one overwrites an earlier one.
            if (level == PJ_LOG_ERROR && msg)
                static_cast<Proj_Context*>(data)->Last_Error = msg;
        });
    }
    ~Proj_Context() { proj_context_destroy(Ctx); }
};

// One context per thread, built on first use. A PROJ context must not be used by two threads at
// once, so a PJ made from it should stay on its thread too.
Proj_Context& Context()
{
    thread_local Proj_Context ctx;
    return ctx;
}

struct Pj_Deleter {
    void operator()(PJ* p) const { proj_destroy(p); }
};
using Pj_Ptr = std::unique_ptr<PJ, Pj_Deleter>;

// Prefers the logged message because it is usually more specific than the text for the error
// number. Callers clear Last_Error before the step they want reported; otherwise the message of an
// earlier failure would be shown.
std::string Error_Text()
{
    Proj_Context& c = Context();
    std::string text = c.Last_Error;
    const int err = proj_context_errno(c.Ctx);
    if (text.empty() && err != 0) {
        const char* s = proj_context_errno_string(c.Ctx, err);
        text = s ? s : "";
    }
    return text.empty() ? "unknown error" : text;
}

// A definition handed to PROJ: resolved, and as a coordinate reference system when it is a
// parameter text (PROJ makes a bare operation of it otherwise).
Pj_Ptr Create_Crs(const std::string& PJParams)
{
    Proj_Context& c = Context();
    c.Last_Error.clear();
    std::string def = Trim(Resolve_Proj_Init(PJParams));
    if (def.empty()) {
        // No PROJ call happens for an empty definition, so the reason is stored by hand for
        // Error_Text to find.
        c.Last_Error = "empty projection definition";
        return nullptr;
    }
    // An '=' marks a parameter text; "EPSG:26913" has none and goes straight to the plain attempt
    // below. The suffix needs no '+' because Resolve_Proj_Init has removed them all, giving for
    // example "proj=utm zone=13 type=crs".
    if (def.find('=') != std::string::npos && Find_Text(def, "type=crs") == std::string::npos) {
        Pj_Ptr p(proj_create(c.Ctx, (def + " type=crs").c_str()));
        if (p)
            return p;
    }
    // Drops the message of the first attempt, so a failure reports what PROJ said about the
    // definition as written.
    c.Last_Error.clear();
    return Pj_Ptr(proj_create(c.Ctx, def.c_str()));
}

bool Is_Geographic(const PJ* p)
{
    const PJ_TYPE t = proj_get_type(p);
    return t == PJ_TYPE_GEOGRAPHIC_CRS || t == PJ_TYPE_GEOGRAPHIC_2D_CRS || t == PJ_TYPE_GEOGRAPHIC_3D_CRS;
}

// Where a whole parameter key starts ("units" does not match "vunits"), from pos; npos if none.
std::size_t Find_Param_Key(const std::string& def, const std::string& key, std::size_t pos = 0)
{
    // A hit inside a longer word is skipped and the search resumes one character further on. In
    // "+vunits=m +units=ft" the key "units" is first met at 2, after a 'v', and is accepted at 11,
    // after the '+'.
    while (true) {
        const std::size_t p = Find_Text(def, key, pos);
        if (p == std::string::npos)
            return p;
        const bool starts = p == 0 || def[p - 1] == ' ' || def[p - 1] == '+';
        const std::size_t after = p + key.size();
        const bool ends = after == def.size() || def[after] == ' ' || def[after] == '=';
        if (starts && ends)
            return p;
        // Moving past the rejected hit is what makes the loop end.
        pos = p + 1;
    }
}

// The value of a whole parameter key; flags give "".
bool Get_Param(const std::string& def, const std::string& key, std::string& value)
{
    // When the key is absent, value keeps its old content, so callers must test the result first.
    const std::size_t p = Find_Param_Key(def, key);
    if (p == std::string::npos)
        return false;
    const std::size_t after = p + key.size();
    // Clears what the caller's string held from an earlier key, so that a flag without '=' really
    // gives empty text.
    value.clear();
    if (after < def.size() && def[after] == '=') {
        const std::size_t end = def.find(' ', after + 1);
        value = def.substr(after + 1, end == std::string::npos ? std::string::npos : end - after - 1);
    }
    return true;
}

// Removes the first whole occurrence together with its '+', its value and one following blank.
// Taking "zone" out of "+proj=utm +zone=13 +units=ft" erases nine characters from position 10 and
// leaves "+proj=utm +units=ft". An absent key leaves the text alone.
void Remove_Param(std::string& def, const std::string& key)
{
    std::size_t pos = 0;
    while (true) {
        std::size_t p = Find_Text(def, key, pos);
        if (p == std::string::npos)
            return;
        const std::size_t after = p + key.size();
        const bool starts = p == 0 || def[p - 1] == ' ' || def[p - 1] == '+';
        const bool ends = after == def.size() || def[after] == ' ' || def[after] == '=';
        if (starts && ends) {
            if (p > 0 && def[p - 1] == '+')
                --p;
            std::size_t end = def.find(' ', after);
            def.erase(p, end == std::string::npos ? std::string::npos : end - p + 1);
            def = Trim(def);
            return;
        }
        pos = p + 1;
    }
}

// The parameter moves to the end of the text even if it stood elsewhere before. An empty value
// writes a bare flag such as "+south".
void Set_Param(std::string& def, const std::string& key, const std::string& value)
{
    Remove_Param(def, key);
    def = Trim(def + " +" + key + (value.empty() ? "" : "=" + value));
}

// First line of PROJ's own description of a projection identifier.
std::string Projection_Description(const std::string& id)
{
    for (const PJ_OPERATIONS* op = proj_list_operations(); op && op->id; ++op)
        if (id == op->id && op->descr && *op->descr) {
            // descr points to a pointer to the text, hence the two dereferences here and in the
            // test above.
            std::string d = *op->descr;
            const std::size_t nl = d.find('\n');
            return Trim(nl == std::string::npos ? d : d.substr(0, nl));
        }
    return {};
}

// Like the projection and datum lookups, gives empty text for an unknown id, which makes the
// verbose description leave that line out.
std::string Ellipsoid_Name(const std::string& id)
{
    for (const PJ_ELLPS* e = proj_list_ellps(); e && e->id; ++e)
        if (Same_Text(id, e->id))
            return e->name ? e->name : "";
    return {};
}

// PROJ's classic datum list.
std::string Datum_Name(const std::string& id)
{
    static const struct {
        const char* Id;
        const char* Name;
    } datums[] = {{"WGS84", "WGS84"},
                  {"GGRS87", "Greek Geodetic Reference System 1987"},
                  {"NAD83", "North American Datum 1983"},
                  {"NAD27", "North American Datum 1927"},
                  {"potsdam", "Potsdam Rauenberg 1950 DHDN"},
                  {"carthage", "Carthage 1934 Tunisia"},
                  {"hermannskogel", "Hermannskogel"},
                  {"ire65", "Ireland 1965"},
                  {"nzgd49", "New Zealand Geodetic Datum 1949"},
                  {"OSGB36", "Airy 1830"}};
    for (const auto& d : datums)
        if (Same_Text(id, d.Id))
            return d.Name;
    return {};
}

// The row number doubles as a TPlainUnits value elsewhere; -1 means the id is not a linear unit in
// the table.
int Unit_Row(const std::string& id)
{
    for (int i = 0; i < Linear_Unit_Count; ++i)
        if (Same_Text(id, Proj_Units_Table[i].Id))
            return i;
    return -1;
}

std::string Horizontal_Units_Error(TPlainUnits pu, const std::string& units)
{
    // puNull stands both for degrees and for a unit outside the table, and must not index the
    // table here. The unit text tells them apart: "dd" is shown as "degrees", anything else as it
    // came from the definition.
    const std::string name = pu == puNull ? (units == "dd" ? "degrees" : units) : Proj_Units_Table[pu].Name;
    return "The horizontal units are \"" + name + "\", Vantrel is expecting international feet or meters.";
}

// Reads the unit or raises EProjError with the reason.
TPlainUnits Units_Or_Raise(const std::string& PJParams, std::string& units)
{
    std::string msg;
    TPlainUnits pu = puNull;
    if (!Get_Proj_Units(PJParams, msg, units, pu))
        throw EProjError(msg);
    return pu;
}

} // namespace

// Each row holds the PROJ id, the length in metres and the display name. Rows are indexed by
// TPlainUnits and Get_Proj_Units casts row numbers back to it, so their order must match that
// enumeration; inserting or sorting rows breaks both directions.
const TProj_Unit_Row Proj_Units_Table[22] = {
    {"km", 1000, "Kilometer"},
    {"m", 1, "Meter"},
    {"dm", 0.1, "Decimeter"},
    {"cm", 0.01, "Centimeter"},
    {"mm", 0.001, "Millimeter"},
    {"kmi", 1852, "International Nautical Mile"},
    {"in", 0.0254, "International Inch"},
    {"ft", 0.3048, "International Foot"},
    {"yd", 0.9144, "International Yard"},
    {"mi", 1609.344, "International Statute Mile"},
    {"fath", 1.8288, "International Fathom"},
    {"ch", 20.1168, "International Chain"},
    {"link", 0.201168, "International Link"},
    {"us-in", 0.0254000508001016, "U.S. Surveyor\u00b4s Inch"},
    {"us-ft", 0.304800609601219, "U.S. Surveyor\u00b4s Foot"},
    {"us-yd", 0.914401828803658, "U.S. Surveyor\u00b4s Yard"},
    {"us-ch", 20.11684023368047, "U.S. Surveyor\u00b4s Chain"},
    {"us-mi", 1609.347218694437, "U.S. Surveyor\u00b4s Statute Mile"},
    {"ind-yd", 0.91439523, "Indian Yard"},
    {"ind-ft", 0.30479841, "Indian Foot"},
    {"ind-ch", 20.11669506, "Indian Chain"},
    {"", 0, ""},
};

// Optional hook that fills in the parameters for an init reference and returns true if it knows
// it. When it is unset or returns false, the reference itself is used.
std::function<bool(const std::string&, std::string&)> Proj_Init_Lookup;

// "+init=epsg:26913 +no_defs" becomes "epsg:26913 " when the hook has no parameters for it: the
// reference replaces the init parameter, then no_defs and every '+' go. A blank can remain at
// either end, so callers that need a clean text trim it. Only the first init parameter is
// expanded.
std::string Resolve_Proj_Init(const std::string& PJParams)
{
    std::string def = PJParams;
    const std::size_t init = Find_Param_Key(def, "init");
    if (init != std::string::npos) {
        std::size_t start = init;
        if (start > 0 && def[start - 1] == '+')
            --start;
        std::size_t ref_start = init + 4;
        if (ref_start < def.size() && def[ref_start] == '=')
            ++ref_start;
        const std::size_t end = def.find(' ', ref_start);
        const std::string ref = Trim(def.substr(ref_start, end == std::string::npos ? std::string::npos : end - ref_start));
        std::string params;
        const std::string replacement = Proj_Init_Lookup && Proj_Init_Lookup(ref, params) ? params : ref;
        def.replace(start, (end == std::string::npos ? def.size() : end) - start, replacement);
    }
    // Runs until no whole no_defs key is left, since the expanded parameters may bring in a second
    // one.
    for (std::size_t nd; (nd = Find_Param_Key(def, "no_defs")) != std::string::npos;) {
        const std::size_t end = nd + 7;
        if (nd > 0 && def[nd - 1] == '+')
            --nd;
        def.erase(nd, end - nd);
    }
    def.erase(std::remove(def.begin(), def.end(), '+'), def.end());
    return def;
}

// Message and IsLatLong are set on success and on failure alike.
bool Check_Proj_String(const std::string& PJParams, std::string& Message, bool& IsLatLong)
{
    Pj_Ptr p = Create_Crs(PJParams);
    if (!p) {
        Message = "Could not set coordinate projection:\n" + Error_Text();
        IsLatLong = false;
        return false;
    }
    IsLatLong = Is_Geographic(p.get());
    Message = "Projection is valid.";
    return true;
}

// False also covers a definition PROJ cannot read, so it does not prove that the system is
// projected.
bool Proj_Is_Lat_Long(const std::string& PJParams)
{
    std::string msg;
    bool latlong = false;
    return Check_Proj_String(PJParams, msg, latlong) && latlong;
}

bool Proj_Strings_Equivalent(const std::string& PJParams1, const std::string& PJParams2)
{
    Pj_Ptr a = Create_Crs(PJParams1);
    Pj_Ptr b = Create_Crs(PJParams2);
    if (!a || !b)
        return false;
    // This criterion ignores differences in naming but still counts axis order, so a
    // latitude-first geographic system does not equal a longitude-first one.
    return proj_is_equivalent_to_with_ctx(Context().Ctx, a.get(), b.get(), PJ_COMP_EQUIVALENT) != 0;
}

// Builds one line per known parameter. The short form of "+proj=utm +zone=13 +ellps=GRS80
// +units=m" is "Proj: utm", "Zone: 13N", "Elps: GRS80", "m"; the verbose form replaces ids by full
// names.
void Describe_Proj_String(const std::string& PJParams, std::vector<std::string>& Lines, bool Verbose)
{
    Lines.clear();
    const std::string def = Trim(Resolve_Proj_Init(PJParams));

    // An authority code ("EPSG:26913") is described by PROJ itself.
    if (def.find('=') == std::string::npos && def.find(':') != std::string::npos) {
        // If PROJ does not know the code, control falls through; no parameter is found then, and
        // the code itself becomes the only line.
        if (Pj_Ptr p = Create_Crs(def)) {
            const char* name = proj_get_name(p.get());
            Lines.push_back(def + " - " + Replace_All(name ? name : "", "_", " "));
            return;
        }
    }

    std::string v;
    if (Get_Param(def, "proj", v)) {
        if (!Verbose)
            Lines.push_back("Proj: " + v);
        else if (const std::string d = Projection_Description(v); !d.empty())
            Lines.push_back("Projection: " + d);
    }
    if (Get_Param(def, "zone", v)) {
        int zone = 0;
        Try_Val_Text_To_Int(v, zone);
        // A negative zone means the southern hemisphere, the same convention as in
        // UTM_Zone_Caption.
        if (Find_Text(def, "south") != std::string::npos)
            zone = -zone;
        std::string z;
        if (Verbose)
            z = std::to_string(zone) + (zone < 0 ? " South" : " North");
        else if (zone == 0)
            z = "0";
        else
            z = std::to_string(std::abs(zone)) + (zone < 0 ? "S" : "N");
        Lines.push_back("Zone: " + z);
    }
    if (Get_Param(def, "ellps", v)) {
        if (!Verbose)
            Lines.push_back("Elps: " + v);
        else if (const std::string n = Ellipsoid_Name(v); !n.empty())
            Lines.push_back("Ellipsoid: " + n);
    }
    if (Get_Param(def, "datum", v)) {
        if (!Verbose)
            Lines.push_back(v);
        else if (const std::string n = Datum_Name(v); !n.empty())
            Lines.push_back("Datum: " + n);
    }
    if (const std::size_t nad = def.find("NAD"); nad != std::string::npos && nad > 0 && !Verbose)
        Lines.push_back(def.substr(nad, 5));
    if (Get_Param(def, "units", v)) {
        if (!Verbose)
            Lines.push_back(v);
        else if (const int row = Unit_Row(v); row >= 0)
            Lines.push_back(std::string("Units: ") + Proj_Units_Table[row].Name);
    } else if (Verbose)
        Lines.push_back(std::string("Units: ") + Proj_Units_Table[puMeter].Name);
    // Guarantees at least one line, so the caller can show the result without testing for an empty
    // list.
    if (Lines.empty())
        Lines.push_back(def);
}

// Gives the unit id in Units and its table row in PU. Geographic systems give "dd" with puNull; a
// unit outside the table keeps its id with puNull and still returns true, so callers must check PU
// as well. On failure only Msg is set, and Units and PU keep their old values.
bool Get_Proj_Units(const std::string& PJParams, std::string& Msg, std::string& Units, TPlainUnits& PU)
{
    Msg.clear();
    Pj_Ptr p = Create_Crs(PJParams);
    if (!p) {
        Msg = "Could not set coordinate projection:\n" + Error_Text();
        return false;
    }
    const std::string def = Resolve_Proj_Init(PJParams);
    // The text tests catch latitude/longitude definitions for which PROJ built something other
    // than a geographic CRS, such as a bare operation.
    if (Is_Geographic(p.get()) || Find_Text(def, "proj=latlon") != std::string::npos ||
        Find_Text(def, "proj=lonlat") != std::string::npos) {
        Units = "dd";
        PU = puNull;
        return true;
    }
    // PROJ's own rendering names the unit of a CRS given by an authority code as well.
    const char* text = proj_as_proj_string(Context().Ctx, p.get(), PJ_PROJ_5, nullptr);
    // The rendered text belongs to the PJ object, so it is copied. PROJ returns null for a system
    // it cannot express this way, and the definition is searched instead.
    std::string rendered = text ? text : def;
    std::string v;
    // A projected system without a units parameter is in metres, PROJ's default.
    Units = Get_Param(rendered, "units", v) && !v.empty() ? v : "m";
    if (Units == "m" && Get_Param(rendered, "to_meter", v)) {
        // A plain factor counts as the unit whose length it is.
        double f = 0;
        if (Try_Val_Text_To_Float(v, f))
            for (int i = 0; i < Linear_Unit_Count; ++i)
                if (std::fabs(Proj_Units_Table[i].Meters - f) <= 1e-12 * std::max(1.0, f)) {
                    Units = Proj_Units_Table[i].Id;
                    break;
                }
    }
    PU = puMeter;
    for (int i = 0; i < Linear_Unit_Count; ++i)
        if (Units == Proj_Units_Table[i].Id) {
            PU = static_cast<TPlainUnits>(i);
            break;
        }
    // puMeter was only the starting value of the search. If it is left over while the id is not
    // "m", no row matched.
    if (PU == puMeter && Units != "m")
        PU = puNull;
    return true;
}

// True for metres, false for international or US survey feet, and EProjError for everything else,
// degrees and unreadable definitions included. Callers that need to tell the two feet apart use
// Proj_Horizontal_Unit_Text.
bool Proj_Units_Are_Meters(const std::string& PJParams)
{
    std::string units;
    const TPlainUnits pu = Units_Or_Raise(PJParams, units);
    if (pu == puMeter)
        return true;
    if (pu == puIntlFoot || pu == puUSSurvFoot)
        return false;
    throw EProjError(Horizontal_Units_Error(pu, units));
}

std::string Proj_Horizontal_Unit_Text(const std::string& PJParams)
{
    std::string units;
    const TPlainUnits pu = Units_Or_Raise(PJParams, units);
    switch (pu) {
    case puMeter: return "meters";
    case puIntlFoot: return "feet";
    case puUSSurvFoot: return "US-feet";
    default: throw EProjError(Horizontal_Units_Error(pu, units));
    }
}

// ------------------------------------------------------------ TTransform

std::string TTransform::GetParamStr() const { return Resolve_Proj_Init(fParamStr); }

// Joins the short description lines with ", ", for example "Proj: utm, Zone: 13N, m".
std::string TTransform::GetDescription() const
{
    std::vector<std::string> lines;
    Describe_Proj_String(fParamStr, lines, false);
    std::string text;
    for (const std::string& l : lines)
        text += (text.empty() ? "" : ", ") + l;
    return text;
}

// 1 for metres, 0 for either kind of foot; raises EProjError for degrees or other units, so this
// getter can throw.
int TTransform::GetUnits() const { return Proj_Units_Are_Meters(fParamStr) ? 1 : 0; }

// Both codes go through the text overload, which does the editing. Other codes raise before the
// definition is touched.
void TTransform::SetUnits(int code)
{
    if (code == 0)
        SetUnits(std::string("ft"));
    else if (code == 1)
        SetUnits(std::string("meters"));
    else
        throw EProjError("Invalid unit (" + std::to_string(code) + ")");
}

namespace {

// A metres-per-unit factor: invariant digits, or digits with the user's decimal separator;
// never digit groups, which would turn "0,3048" into 3048.
bool Parse_Unit_Factor(const std::string& text, double& factor)
{
    std::string t = Trim(text);
    auto parse = [&factor](const std::string& s) {
        const char* end = s.data() + s.size();
        const auto r = std::from_chars(s.data(), end, factor);
        // The whole text must be consumed, so "0,3048" fails here because reading stops at the
        // comma. The finite test is needed since from_chars also accepts "inf" and "nan". A failed
        // attempt may already have written factor, so it counts only when the function returns
        // true.
        return !s.empty() && r.ec == std::errc() && r.ptr == end && std::isfinite(factor);
    };
    if (parse(t))
        return true;
    const std::string& dec = User_Format.DecimalSeparator;
    // This test also keeps the loop below finite: an empty separator would be found forever, and
    // replacing "." by "." would never use up the matches. Text that already holds a '.' is
    // refused, so "1.234,5" is not taken for a number with groups.
    if (dec.empty() || dec == "." || t.find('.') != std::string::npos)
        return false;
    for (std::size_t p; (p = t.find(dec)) != std::string::npos;)
        t.replace(p, dec.size(), ".");
    // With ',' as the user's decimal separator "0,3048" arrives here as "0.3048" and is accepted;
    // "1,234,5" became "1.234.5" and still fails.
    return parse(t);
}

} // namespace

// Accepts a factor, the word "meters" or a unit id from the table. Each branch removes the
// competing parameter, so units and to_meter do not contradict each other. With "0.3048",
// "+proj=utm +zone=13 +units=m" becomes "+proj=utm +zone=13 +to_meter=0.3048". Unknown text raises
// EProjError and leaves the definition unchanged.
void TTransform::SetUnits(const std::string& value)
{
    // Factors in PROJ texts are invariant ('.' decimals) whatever the user's locale.
    double factor = 0;
    if (Parse_Unit_Factor(value, factor)) {
        Remove_Param(fParamStr, "units");
        Set_Param(fParamStr, "to_meter", Float_To_Invariant_Text(factor));
    } else if (Same_Text(value, "meters")) {
        // Metres need no parameter because PROJ assumes them.
        Remove_Param(fParamStr, "units");
        Remove_Param(fParamStr, "to_meter");
    } else if (Unit_Row(value) >= 0) {
        Remove_Param(fParamStr, "to_meter");
        // The table's ids are lower case and Get_Proj_Units compares with them exactly, so the
        // case the user typed is not kept.
        Set_Param(fParamStr, "units", Lower_Case(value));
    } else
        throw EProjError("Invalid unit (" + value + ")");
}

// ------------------------------------------------------------ decimals and captions

int Default_PLS_Meridian = 6;
double Default_PLS_Range = 0;
double Default_PLS_Township = 0;
int Default_PLS_Section = 0;

// These are variables, not constants: Default_Decimals_For_Units reads them at each call, so a
// changed value applies from the next call on.
int Decimals_Feet = 1;
int Decimals_Meters = 2;
int Decimals_Degrees = 6;
int Decimals_General = 7;
int Decimals_XY = 2;
int Decimals_Z = 2;

// Named linear and grid units come first, then the geographic units as a group; every remaining
// code gets the number from Units_Decimals.
int Default_Decimals_For_Units(TVN_Units Code)
{
    switch (Code) {
    case Linear_Meters:
    case XY_LCS_Meters:
    case XY_SPC_Meters:
    case XY_UTM_Meters: return Decimals_Meters;
    case Linear_Feet:
    case XY_LCS_Feet:
    case XY_SPC_Feet:
    case XY_UTM_Feet: return Decimals_Feet;
    case XY_PLS:
    case XY_Custom: return Decimals_XY;
    default: break;
    }
    if (Is_Geographic_Units(Code))
        return Decimals_Degrees;
    return Units_Decimals(Code);
}

// Optional hook from datum index to name; while it is unset, captions carry an empty name.
std::function<std::string(int)> Datum_Name_Lookup;

std::string Datum_Index_Caption(int Index, bool WithPrefix)
{
    // Index -2 is the marker for no choice. It is answered before the hook is asked, and
    // WithPrefix has no effect on it.
    if (Index == -2)
        return "not set";
    const std::string name = Datum_Name_Lookup ? Datum_Name_Lookup(Index) : std::string();
    return WithPrefix ? "Datum = " + name : name;
}

// Rows are grouped by state name, not sorted by code (5001 stands between 102 and 201), so a
// search by code has to scan. The vector is filled during static initialisation, so initialisers
// in other source files must not rely on its contents.
const std::vector<TSPC_Zone_Row> SPC_Zones = {
    {101, "Alabama East"},
    {102, "Alabama West"},
    {5001, "Alaska Zone 1"},
    {5002, "Alaska Zone 2"},
    {5003, "Alaska Zone 3"},
    {5004, "Alaska Zone 4"},
    {5005, "Alaska Zone 5"},
    {5006, "Alaska Zone 6"},
    {5007, "Alaska Zone 7"},
    {5008, "Alaska Zone 8"},
    {5009, "Alaska Zone 9"},
    {5010, "Alaska Zone 10"},
    {201, "Arizona East"},
    {202, "Arizona Central"},
    {203, "Arizona West"},
    {301, "Arkansas North"},
    {302, "Arkansas South"},
    {401, "California Zone 1"},
    {402, "California Zone 2"},
    {403, "California Zone 3"},
    {404, "California Zone 4"},
    {405, "California Zone 5"},
    {406, "California Zone 6"},
    {501, "Colorado North"},
    {502, "Colorado Central"},
    {503, "Colorado South"},
    {600, "Connecticut"},
    {700, "Delaware"},
    {901, "Florida East"},
    {902, "Florida West"},
    {903, "Florida North"},
    {1001, "Georgia East"},
    {1002, "Georgia West"},
    {5101, "Hawaii Zone 1"},
    {5102, "Hawaii Zone 2"},
    {5103, "Hawaii Zone 3"},
    {5104, "Hawaii Zone 4"},
    {5105, "Hawaii Zone 5"},
    {1101, "Idaho East"},
    {1102, "Idaho Central"},
    {1103, "Idaho West"},
    {1201, "Illinois East"},
    {1202, "Illinois West"},
    {1301, "Indiana East"},
    {1302, "Indiana West"},
    {1401, "Iowa North"},
    {1402, "Iowa South"},
    {1501, "Kansas North"},
    {1502, "Kansas South"},
    {1600, "Kentucky Single Zone"},
    {1601, "Kentucky North"},
    {1602, "Kentucky South"},
    {1701, "Louisiana North"},
    {1702, "Louisiana South"},
    {1703, "Louisiana Offshore"},
    {1801, "Maine East"},
    {1802, "Maine West"},
    {1900, "Maryland"},
    {2001, "Massachusetts Mainland"},
    {2002, "Massachusetts Island"},
    {2111, "Michigan North"},
    {2112, "Michigan Central"},
    {2113, "Michigan South"},
    {2201, "Minnesota North"},
    {2202, "Minnesota Central"},
    {2203, "Minnesota South"},
    {2301, "Mississippi East"},
    {2302, "Mississippi West"},
    {2401, "Missouri East"},
    {2402, "Missouri Central"},
    {2403, "Missouri West"},
    {2500, "Montana"},
    {2600, "Nebraska"},
    {2701, "Nevada East"},
    {2702, "Nevada Central"},
    {2703, "Nevada West"},
    {2800, "New Hampshire"},
    {2900, "New Jersey"},
    {3001, "New Mexico East"},
    {3002, "New Mexico Central"},
    {3003, "New Mexico West"},
    {3101, "New York East"},
    {3102, "New York Central"},
    {3103, "New York West"},
    {3104, "New York Long Island"},
    {3200, "North Carolina"},
    {3301, "North Dakota North"},
    {3302, "North Dakota South"},
    {3401, "Ohio North"},
    {3402, "Ohio South"},
    {3501, "Oklahoma North"},
    {3502, "Oklahoma South"},
    {3601, "Oregon North"},
    {3602, "Oregon South"},
    {3701, "Pennsylvania North"},
    {3702, "Pennsylvania South"},
    {3800, "Rhode Island"},
    {3900, "South Carolina"},
    {4001, "South Dakota North"},
    {4002, "South Dakota South"},
    {4100, "Tennessee"},
    {4201, "Texas North"},
    {4202, "Texas North Central"},
    {4203, "Texas Central"},
    {4204, "Texas South Central"},
    {4205, "Texas South"},
    {4301, "Utah North"},
    {4302, "Utah Central"},
    {4303, "Utah South"},
    {4400, "Vermont"},
    {4501, "Virginia North"},
    {4502, "Virginia South"},
    {4601, "Washington North"},
    {4602, "Washington South"},
    {4701, "West Virginia North"},
    {4702, "West Virginia South"},
    {4801, "Wisconsin North"},
    {4802, "Wisconsin Central"},
    {4803, "Wisconsin South"},
    {4901, "Wyoming East"},
    {4902, "Wyoming East Central"},
    {4903, "Wyoming West Central"},
    {4904, "Wyoming West"},
    {5200, "Puerto Rico & Virgin Islands"},
    {5400, "Guam Island"},
    {5401, "Guam Island New"},
};

// Zone 101 gives "Zone = Alabama East (101)" with the prefix and "Alabama East" without. A code
// outside the table is no error but gives the prompt text, which suits a zone not chosen yet.
std::string SPC_Zone_Caption(int Zone, bool WithPrefix)
{
    for (const auto& z : SPC_Zones)
        if (z.Code == Zone)
            return WithPrefix ? "Zone = " + std::string(z.Name) + " (" + std::to_string(Zone) + ")" : z.Name;
    return WithPrefix ? "Select SPC Zone" : "SPC Zone";
}

// The sign carries the hemisphere and 0 means no zone: -13 gives "Zone = -13 (Southern
// Hemisphere)", or just "-13" without the prefix.
std::string UTM_Zone_Caption(int Zone, bool WithPrefix)
{
    if (Zone == 0)
        return WithPrefix ? "Select UTM Zone" : "UTM Zone";
    const std::string z = std::to_string(Zone);
    if (!WithPrefix)
        return z;
    return "Zone = " + z + " (" + (Zone < 0 ? "Southern" : "Northern") + " Hemisphere)";
}

// ------------------------------------------------------------ transforming points

namespace {
// The transformation of the last pair of definitions, kept for repeated points.
struct Cached_Transform {
    // The key is the pair of texts as passed in, before Resolve_Proj_Init, so a repeated pair
    // costs two string comparisons and does not ask Proj_Init_Lookup again.
    std::string In, Out;
    Pj_Ptr Pj;
    // Remembered because the output CRS object is released once the transformation has been built.
    bool Out_Geographic = false;
};
} // namespace

// Replaces x and y by the transformed point. On failure they and out_is_latlong stay unchanged and
// message gives the reason; on success message is not touched. Only one pair is cached per thread,
// so grouping points by pair avoids a rebuild each time the pair changes.
bool Proj_Transform_Point(const std::string& in_def, const std::string& out_def, double& x, double& y,
                          bool& out_is_latlong, std::string& message)
{
    thread_local Cached_Transform cache;
    Proj_Context& c = Context();
    if (!cache.Pj || cache.In != in_def || cache.Out != out_def) {
        // Emptying the cache first means that a failure in any step below leaves no
        // transformation, and the next call tries again even with the same texts.
        cache.Pj.reset();
        Pj_Ptr a = Create_Crs(in_def);
        if (!a) {
            message = "Could not set coordinate projection:\n" + Error_Text();
            return false;
        }
        Pj_Ptr b = Create_Crs(out_def);
        if (!b) {
            message = "Could not set coordinate projection:\n" + Error_Text();
            return false;
        }
        c.Last_Error.clear();
        Pj_Ptr op(proj_create_crs_to_crs_from_pj(c.Ctx, a.get(), b.get(), nullptr, nullptr));
        if (!op) {
            message = "Error in setting Coordinate Reference System: " + Error_Text() + "\n Input: " +
                      Resolve_Proj_Init(in_def) + "\n Output: " + Resolve_Proj_Init(out_def);
            return false;
        }
        // Authority definitions may put latitude or northing first. The normalised copy always
        // takes and returns x as longitude or easting and y as latitude or northing. It is a
        // separate object, so op can be released.
        Pj_Ptr norm(proj_normalize_for_visualization(c.Ctx, op.get()));
        if (!norm) {
            message = "Error setting PROJ coordinate axis swap: " + Error_Text();
            return false;
        }
        // Stored only after every step has succeeded, so the key always describes the
        // transformation beside it.
        cache.In = in_def;
        cache.Out = out_def;
        cache.Pj = std::move(norm);
        cache.Out_Geographic = Is_Geographic(b.get());
    }
    // The error number of a PJ stays set until it is reset. Without these two lines one bad point
    // would make later good points on the cached transformation fail or show an old message.
    c.Last_Error.clear();
    proj_errno_reset(cache.Pj.get());
    PJ_COORD in = proj_coord(x, y, 0, 0);
    PJ_COORD out = proj_trans(cache.Pj.get(), PJ_FWD, in);
    // The coordinates are tested besides the error number because PROJ marks a point it cannot
    // transform with HUGE_VAL.
    if (proj_errno(cache.Pj.get()) != 0 || !std::isfinite(out.xy.x) || !std::isfinite(out.xy.y) ||
        out.xy.x == HUGE_VAL) {
        message = "Error in PROJ Coordinate Reference System transform: " + Error_Text();
        return false;
    }
    x = out.xy.x;
    y = out.xy.y;
    out_is_latlong = cache.Out_Geographic;
    return true;
}
