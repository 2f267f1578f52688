/*
 * Wraps PROJ for the rest of the program: search folders, checks of definitions, authority codes,
 * CRS files and point transforms. Definition texts mostly pass through Resolve_Proj_Init first,
 * which turns init file references into text PROJ can read, and then become a PJ object. Errors
 * meet in one shared text, Last_Proj_Log, which PROJ's log callback fills, Clear_Error empties
 * before an operation and Error_Text reads after it. TCoordinateTransform keeps one prepared
 * transform and rebuilds it only when its input or output definition changes.
 * Init_Proj_Search_Path installs the callback, so detailed messages depend on it having run.
 */
#include "coords/CoordinateTransform.h"

#include "coords/ProjDefinitions.h"
#include "coords/ProjInitFiles.h"
#include "core/TextHelpers.h"
#include "core/Text_Files.h"
#include "platform/Dialogs.h"

#include <cmath>
#include <filesystem>
#include <memory>

// Cache of authority names: Expand_Authority_Code fills it when it finds it empty, and
// Finalize_Proj_Binding empties it.
std::vector<std::string> Proj_Authorities;

namespace {

const char* const Proj_Library_Name = "libproj";

// Set only after the whole set-up succeeded, so a failed attempt is repeated on the next call.
bool Search_Path_Done = false;
// The last error PROJ logged on the default context; PROJ's error numbers alone say little.
std::string Last_Proj_Log;

struct Pj_Deleter {
    void operator()(PJ* p) const { proj_destroy(p); }
};
using Pj_Ptr = std::unique_ptr<PJ, Pj_Deleter>;

// Needed before a PROJ call whose failure will be reported. Error_Text prefers the logged text, so
// a line left from an earlier failure would otherwise be shown as the cause of the new one.
void Clear_Error() { Last_Proj_Log.clear(); }

// Looks for the error number on the object first and then on the context, but a logged line wins
// over both. With neither a line nor a number the answer is "unknown error".
std::string Error_Text(PJ_CONTEXT* ctx = nullptr, const PJ* p = nullptr)
{
    int err = p ? proj_errno(p) : 0;
    if (err == 0)
        err = proj_context_errno(ctx);
    if (!Last_Proj_Log.empty())
        return Last_Proj_Log;
    const char* s = err ? proj_context_errno_string(ctx, err) : nullptr;
    return s && *s ? s : "unknown error";
}

// PROJ returns null for a text it cannot produce, and building a std::string from null is
// undefined. The copy also outlives the PJ object that owns the original characters.
std::string Text_Or_Empty(const char* s) { return s ? s : ""; }

bool Is_Blank_Text(const std::string& s) { return Trim(s).empty(); }

// Messages of the file routines go to the user.
void Show_Error(const std::string& message) { Message_Dlg(message, mtError, {mbOK}); }

} // namespace

// ------------------------------------------------------------ search path

void Init_Proj_Search_Path()
{
    if (Search_Path_Done)
        return;
    try {
        // The callback has no captures because PROJ takes a plain function pointer; that is why
        // the text lands in a variable of this file. Lines below error level are ignored.
        proj_log_func(nullptr, nullptr, [](void*, int level, const char* msg) {
            if (level == PJ_LOG_ERROR && msg)
                Last_Proj_Log = msg;
        });
        // PROJ's own folders are read before the program's are put in front of them.
        std::vector<std::string> folders;
        // Folder order is search order: a file in the user's share folder hides one of the same
        // name in the program's init folder, and both hide PROJ's own.
        for (const std::string& f : {Proj_Share_Folder, Proj_Program_Init_Folder})
            if (!f.empty())
                folders.push_back(f);
        for (const std::string& f : Proj_Default_Data_Folders())
            folders.push_back(f);
        // These pointers refer to the strings in folders, so they are collected only once that
        // list is complete; adding to it later could move the strings and leave the pointers
        // dangling.
        std::vector<const char*> paths;
        for (const std::string& f : folders)
            paths.push_back(f.c_str());
        proj_context_set_search_paths(nullptr, static_cast<int>(paths.size()), paths.data());
        Search_Path_Done = true;
    } catch (const std::exception&) {
        throw Exception(std::string("Could not load '") + Proj_Library_Name + "'.");
    }
}

// Returns the release text and joins the search folders with ';'. When PROJ lists no single
// folders, its combined search path text is used instead.
std::string Proj_Version_Info(std::string& Paths)
{
    const PJ_INFO info = proj_info();
    Paths.clear();
    if (info.path_count > 0 && info.paths) {
        for (std::size_t i = 0; i < info.path_count; ++i) {
            if (i)
                Paths += ';';
            Paths += Text_Or_Empty(info.paths[i]);
        }
    } else
        Paths = Text_Or_Empty(info.searchpath);
    return Text_Or_Empty(info.release);
}

void Finalize_Proj_Binding()
{
    Proj_Share_Folder.clear();
    Proj_Authorities.clear();
}

// ------------------------------------------------------------ checks

bool Validate_Proj_Definition(const std::string& def, std::string& Msg, std::string& Resolved,
                              std::string& Description, std::string& ProjString)
{
    // On failure only Msg is set; Resolved, Description and ProjString keep what the caller had in
    // them. The message quotes the definition as given, not the resolved one.
    Clear_Error();
    const std::string r = Resolve_Proj_Init(def);
    Pj_Ptr p(proj_create(nullptr, r.c_str()));
    if (!p) {
        Msg = "Could not set coordinate projection: \n" + def + "\n" + Error_Text();
        return false;
    }
    Msg = "Projection is valid.";
    Resolved = r;
    Description = Text_Or_Empty(proj_pj_info(p.get()).description);
    ProjString = Text_Or_Empty(proj_as_proj_string(nullptr, p.get(), PJ_PROJ_5, nullptr));
    return true;
}

bool Check_Proj_Definition(const std::string& def, std::string& Msg, bool& IsLatLong)
{
    return Check_Proj_String(def, Msg, IsLatLong);
}

bool Unit_Name_From_Database(const std::string& Authority, const std::string& Code, std::string& Name)
{
    Clear_Error();
    const char* name = nullptr;
    double factor = 0;
    const char* category = nullptr;
    // Name is left alone when the database has no such unit.
    if (!proj_uom_get_info_from_database(nullptr, Authority.c_str(), Code.c_str(), &name, &factor, &category))
        return false;
    Name = Text_Or_Empty(name);
    return true;
}

bool Proj_Definitions_Equivalent(const std::string& DefA, const std::string& DefB)
{
    return Proj_Strings_Equivalent(DefA, DefB);
}

// ------------------------------------------------------------ authorities

void Load_Proj_Authorities()
{
    Proj_Authorities.clear();
    // Works in a context of its own, which is destroyed at the end. If none can be made the list
    // stays empty, and the next Expand_Authority_Code tries again.
    PJ_CONTEXT* ctx = proj_context_create();
    if (!ctx)
        return;
    if (PROJ_STRING_LIST list = proj_get_authorities_from_database(ctx)) {
        // The list ends with a null pointer. Leaving out "proj" means Expand_Authority_Code does
        // not take that name for an authority.
        for (PROJ_STRING_LIST s = list; *s; ++s)
            if (!Same_Text(*s, "proj"))
                Proj_Authorities.emplace_back(*s);
        proj_string_list_destroy(list);
    }
    proj_context_destroy(ctx);
}

std::string Authority_Code_To_Proj_String(const std::string& Authority, const std::string& Code)
{
    Clear_Error();
    // The result is empty both for a code PROJ does not know and for an object that has no PROJ
    // string form.
    Pj_Ptr p(proj_create(nullptr, (Authority + ":" + Code).c_str()));
    if (!p)
        return {};
    return Text_Or_Empty(proj_as_proj_string(nullptr, p.get(), PJ_PROJ_5, nullptr));
}

// With Expand false this only tells whether def contains an authority reference, and def is merely
// trimmed. With Expand true the reference is looked up and def becomes the PROJ string.
bool Expand_Authority_Code(std::string& def, bool Expand)
{
    if (def.empty())
        return false;
    if (Proj_Authorities.empty())
        Load_Proj_Authorities();
    def = Trim(def);
    for (const std::string& auth : Proj_Authorities) {
        // The name must open a token and be followed by its separator: "EPSG:26913",
        // "+init=epsg:26913"; a title or value that merely contains the letters does not count.
        std::size_t p = 0;
        bool found = false;
        while ((p = Find_Text(def, auth, p)) != std::string::npos) {
            const bool starts = p == 0 || def[p - 1] == ' ' || def[p - 1] == '+' || def[p - 1] == '=';
            const std::size_t sep = p + auth.size();
            if (starts && sep < def.size() && def[sep] == ':') {
                found = true;
                break;
            }
            // A hit that does not qualify moves the search on by one character, so a proper
            // reference later in the text is still found.
            ++p;
        }
        if (!found)
            continue;
        if (!Expand)
            return true;
        // In "+init=epsg:26913 +units=m" the name is found at 6 and the next space at 16. The
        // token is therefore "epsg:26913", and the code, which starts after the four letters and
        // the colon, is "26913". The other parameters of the text are dropped.
        const std::size_t end = def.find(' ', p);
        def = def.substr(p, end == std::string::npos ? std::string::npos : end - p);
        // The limit keeps substr from raising an exception when nothing follows the separator.
        const std::string code = def.substr(std::min(def.size(), auth.size() + 1), 99);
        if (std::string text = Authority_Code_To_Proj_String(auth, code); !text.empty()) {
            def = text;
            return true;
        }
    }
    return false;
}

// ------------------------------------------------------------ projection files

std::string Prj_File_To_Proj_String(const std::string& FileName)
{
    try {
        std::string text;
        TZap_Conversion_Result result;
        if (!Load_Text_String(FileName, text, true, &result))
            throw EInOutError(result.Message_Count() > 0 ? result.Get_Message(result.Message_Count() - 1).Text
                                                         : "Cannot read file \"" + FileName + "\".");
        // Too short to be a definition: the result is empty and no message is shown. Text that
        // PROJ cannot parse below ends the same way, while a file that cannot be read does show
        // one.
        if (Utf8_Length(text) < 3)
            return {};
        Clear_Error();
        Pj_Ptr p(proj_create(nullptr, text.c_str()));
        if (!p)
            return {};
        return Text_Or_Empty(proj_as_proj_string(nullptr, p.get(), PJ_PROJ_5, nullptr));
    } catch (const Exception& e) {
        Show_Error(e.what());
        return {};
    }
}

std::string Crs_Format_Name(int Format)
{
    switch (Format) {
    case 0: return "text";
    case 1: return "ESRI Shape Prj";
    case 2: return "Well Known Text";
    case 3: return "PROJJSON";
    default: return {};
    }
}

namespace {

// An empty result means that PROJ cannot express this object in the chosen format; the exporter
// tests for that. An unknown format number raises EProjError instead.
std::string Render_Crs(PJ* p, int Format)
{
    switch (Format) {
    case 0: return Text_Or_Empty(proj_as_proj_string(nullptr, p, PJ_PROJ_5, nullptr));
    case 1: return Text_Or_Empty(proj_as_wkt(nullptr, p, PJ_WKT1_ESRI, nullptr));
    case 2: return Text_Or_Empty(proj_as_wkt(nullptr, p, PJ_WKT2_2019, nullptr));
    case 3: return Text_Or_Empty(proj_as_projjson(nullptr, p, nullptr));
    default: throw EProjError("Invalid output format requested for CRS.");
    }
}

} // namespace

// Tries the definition as given, then with "type=crs" added if PROJ rejects it. Nothing is written
// unless a text could be produced; the user sees a message in that case.
void Export_Crs_To_File(const std::string& def, const std::string& FileName, int Format)
{
    try {
        Clear_Error();
        std::string resolved = Resolve_Proj_Init(def);
        Pj_Ptr p(proj_create(nullptr, resolved.c_str()));
        std::string typed = def;
        Set_Proj_Param(typed, "type", "crs");
        if (!p) {
            resolved = Resolve_Proj_Init(typed);
            p.reset(proj_create(nullptr, resolved.c_str()));
            if (!p) {
                Show_Error("Could not create a projection from: " + resolved);
                return;
            }
        }
        std::string text = Render_Crs(p.get(), Format);
        if (Format == 1 && Is_Blank_Text(text)) {
            // ESRI's form exists for coordinate reference systems only; a bare projection
            // becomes one.
            Clear_Error();
            const std::string r = Resolve_Proj_Init(typed);
            if (Pj_Ptr crs{proj_create(nullptr, r.c_str())}) {
                text = Render_Crs(crs.get(), Format);
                // The replacement is taken over only if it gives a text. Otherwise p and resolved
                // still belong together, and the dialog below describes the object that was first
                // built.
                if (!Is_Blank_Text(text)) {
                    resolved = r;
                    p = std::move(crs);
                }
            }
        }
        if (Is_Blank_Text(text)) {
            TTaskDialog dlg;
            dlg.Caption = "Incompatible Output Format";
            dlg.Title = "Cannot Export the CRS into this format.";
            dlg.Text = "This CRS is not compatible with an export to a " + Crs_Format_Name(Format) + " file.";
            dlg.CommonButtons = {mbOK};
            dlg.MainIcon = mtWarning;
            dlg.ExpandButtonCaption = "CRS definition";
            dlg.ExpandedText = resolved + "\nIt is a " + Text_Or_Empty(proj_pj_info(p.get()).description);
            dlg.BatchResult = mrOk;
            dlg.Execute();
            return;
        }
        TZap_Conversion_Result result;
        if (!Save_Text_String(FileName, text, std::nullopt, &result))
            throw EWriteError(result.Message_Count() > 0 ? result.Get_Message(result.Message_Count() - 1).Text
                                                         : "Cannot write file \"" + FileName + "\".");
    } catch (const Exception& e) {
        Show_Error(e.what());
    }
}

// ------------------------------------------------------------ TCoordinateTransform

TCoordinateTransform::TCoordinateTransform()
{
    std::error_code ec;
    if (Proj_Share_Folder.empty() || !std::filesystem::is_directory(Proj_Share_Folder, ec))
        throw Exception("Proj toolkit initialization path \"" + Proj_Share_Folder + "\" not found!");
}

TCoordinateTransform::~TCoordinateTransform()
{
    if (fProj)
        proj_destroy(fProj);
}

// Two checks avoid a rebuild: first the texts as given, then the resolved ones. Different
// references that resolve to the same definitions keep the present transform, and only the
// remembered source texts are updated. The CalcTransform functions call this themselves, so
// changing InProjStr or OutProjStr is enough to switch systems.
void TCoordinateTransform::SetProjPJ()
{
    // Resolving reads the init files; the same texts as last time need no second reading.
    if (fProj && InProjStr == fInSource && OutProjStr == fOutSource)
        return;
    const std::string in = Resolve_Proj_Init(InProjStr);
    const std::string out = Resolve_Proj_Init(OutProjStr);
    if (fProj && in == fInProjStr && out == fOutProjStr) {
        fInSource = InProjStr;
        fOutSource = OutProjStr;
        return;
    }
    Clear_Error();
    Pj_Ptr op(proj_create_crs_to_crs(fProjCtx, in.c_str(), out.c_str(), nullptr));
    if (!op)
        throw Exception("Error in setting Coordinate Reference System: " + Error_Text(fProjCtx) + " \n Input: " + in +
                        "\n Output: " + out);
    Clear_Error();
    // Makes points go in and come out as X, Y, that is longitude before latitude. Without it the
    // axis order of the authority would apply, and EPSG:4326 expects latitude first.
    Pj_Ptr norm(proj_normalize_for_visualization(fProjCtx, op.get()));
    if (!norm) {
        const int err = proj_context_errno(fProjCtx);
        // The reason is appended only when PROJ gave a number or logged a line; otherwise the
        // sentence ends with a full stop.
        throw Exception(std::string("Error setting PROJ coordinate axis swap") +
                        (err != 0 || !Last_Proj_Log.empty() ? ": " + Error_Text(fProjCtx) : "."));
    }
    // The old transform is released only after the new one is complete. A failure above leaves the
    // object with its previous transform and source texts, so the next call sees the difference
    // and tries again.
    if (fProj)
        proj_destroy(fProj);
    fProj = norm.release();
    fInProjStr = in;
    fOutProjStr = out;
    fInSource = InProjStr;
    fOutSource = OutProjStr;
    // Counts real rebuilds only; calls answered from the cache do not raise it.
    ++fBuild_Count;
}

bool TCoordinateTransform::CalcTransform(int direction, double& x, double& y)
{
    SetProjPJ();
    Clear_Error();
    // PROJ keeps an error number on the object until it is reset, so an earlier bad point would
    // make this one look failed.
    proj_errno_reset(fProj);
    // A positive direction goes from the input to the output system, a negative one goes back, and
    // 0 returns the point as it is.
    const PJ_DIRECTION dir = direction > 0 ? PJ_FWD : direction < 0 ? PJ_INV : PJ_IDENT;
    const PJ_COORD out = proj_trans(fProj, dir, proj_coord(x, y, 0, 0));
    // A point PROJ cannot place comes back as HUGE_VAL; that is a failure even without an
    // error number.
    if (proj_errno(fProj) != 0 || !std::isfinite(out.xy.x) || !std::isfinite(out.xy.y) || out.xy.x == HUGE_VAL)
        throw Exception("Error in PROJ Coordinate Reference System transform: " + Error_Text(fProjCtx, fProj));
    // Written only after the checks, so x and y keep their old values when the transform raises an
    // exception.
    x = out.xy.x;
    y = out.xy.y;
    return true;
}

bool TCoordinateTransform::CalcTransform(std::size_t n, std::vector<double>& xa, std::vector<double>& ya)
{
    return CalcTransform(n, xa.data(), xa.size(), ya.data(), ya.size());
}

bool TCoordinateTransform::CalcTransform(std::size_t n, double* xa, std::size_t x_length, double* ya,
                                         std::size_t y_length)
{
    // Both lengths are checked before any access. With n = 5 and arrays of 5 and 4 the Y test
    // raises and neither array is changed.
    if (n > x_length)
        throw EArgumentOutOfRangeException("Coordinate count (" + std::to_string(n) + ") exceeds the X array length (" +
                                           std::to_string(x_length) + ").");
    if (n > y_length)
        throw EArgumentOutOfRangeException("Coordinate count (" + std::to_string(n) + ") exceeds the Y array length (" +
                                           std::to_string(y_length) + ").");
    // Returns before SetProjPJ, so an empty batch succeeds even if the definitions are not usable.
    if (n == 0)
        return true;
    SetProjPJ();
    Clear_Error();
    proj_errno_reset(fProj);
    // PROJ works on this copy, so the caller's arrays are overwritten only when the whole batch
    // came back without an error.
    std::vector<PJ_COORD> coords(n);
    for (std::size_t i = 0; i < n; ++i)
        coords[i] = proj_coord(xa[i], ya[i], 0, 0);
    if (proj_trans_array(fProj, PJ_FWD, n, coords.data()) != 0)
        throw Exception("Error in PROJ CRS transform: " + Error_Text(fProjCtx, fProj));
    for (std::size_t i = 0; i < n; ++i) {
        xa[i] = coords[i].xy.x;
        ya[i] = coords[i].xy.y;
    }
    return true;
}

// Lets PROJ work in place on the caller's memory. Each coordinate has its own start, step in bytes
// (sx, sy, sz, st) and count, so fields inside an array of records can be transformed without
// copying: two doubles per record make a step of 16. Values may already have changed when an
// exception is raised.
bool TCoordinateTransform::CalcTransform_Generic(int direction, double* px, std::size_t sx, std::size_t nx, double* py,
                                                 std::size_t sy, std::size_t ny, double* pz, std::size_t sz,
                                                 std::size_t nz, double* pt, std::size_t st, std::size_t nt)
{
    // A null pointer is allowed for a coordinate that is not used, provided that its count is 0.
    if (!px && nx != 0)
        throw EArgumentNilException("X coordinate pointer is nil.");
    if (!py && ny != 0)
        throw EArgumentNilException("Y coordinate pointer is nil.");
    if (!pz && nz != 0)
        throw EArgumentNilException("Z coordinate pointer is nil.");
    if (!pt && nt != 0)
        throw EArgumentNilException("Time coordinate pointer is nil.");
    SetProjPJ();
    Clear_Error();
    proj_errno_reset(fProj);
    const PJ_DIRECTION dir = direction > 0 ? PJ_FWD : direction < 0 ? PJ_INV : PJ_IDENT;
    const std::size_t done = proj_trans_generic(fProj, dir, px, sx, nx, py, sy, ny, pz, sz, nz, pt, st, nt);
    if (proj_errno(fProj) != 0)
        throw Exception("Error in PROJ Coordinate Reference System transform: " + Error_Text(fProjCtx, fProj));
    // Zero points transformed counts as success only when all four counts were 0.
    return done > 0 || (nx == 0 && ny == 0 && nz == 0 && nt == 0);
}

bool TCoordinateTransform::PjIsLatLong(const std::string& Params)
{
    const std::string r = Resolve_Proj_Init(Params);
    std::string v;
    // The name in the text decides without building an object: "longlat" and "latlong" contain
    // both parts and give true, "utm" gives false. Only a text without "proj", such as an
    // authority code, goes on to PROJ.
    if (Get_Proj_Param(r, "proj", v))
        return Find_Text(v, "lon") != std::string::npos && Find_Text(v, "lat") != std::string::npos;
    Clear_Error();
    Pj_Ptr p(proj_create(nullptr, r.c_str()));
    if (!p)
        throw EProjError("Could not set coordinate projection:\n" + Error_Text());
    return PjIsLatLong(p.get());
}

bool TCoordinateTransform::PjIsLatLong(const PJ* aProjPJ)
{
    // Projected and geocentric systems give false, as does a plain operation that is not a CRS.
    const PJ_TYPE t = proj_get_type(aProjPJ);
    return t == PJ_TYPE_GEOGRAPHIC_CRS || t == PJ_TYPE_GEOGRAPHIC_2D_CRS || t == PJ_TYPE_GEOGRAPHIC_3D_CRS;
}

bool TCoordinateTransform::GetUnits(const std::string& params, std::string& msg, std::string& units, TPlainUnits& PU)
{
    return Get_Proj_Units(params, msg, units, PU);
}
