/*
 * Reads and edits definition texts in place: Find_Proj_Key locates a whole key, and the get, set
 * and remove functions work from that position on the text itself. For work on whole definitions,
 * Proj_String_To_List cuts the text into "name=value" lines and Proj_List_To_String joins such
 * lines again; labelling and matching use this form. Names for display come from lookup tables,
 * and the summary first expands init references through Resolve_Proj_Init.
 */
#include "coords/ProjDefinitions.h"

#include "coords/SpatialConsts.h"
#include "core/Conversions.h"
#include "core/CoordServices.h"
#include "core/TextHelpers.h"

#include <cmath>

namespace {

// Counts control characters such as tabs and line breaks as blanks; the cast keeps bytes of 128
// and above, negative where char is signed, from counting too.
bool Is_Blank(char c) { return static_cast<unsigned char>(c) <= ' '; }

// End of the parameter that starts at p: the position of the blank after it, or npos.
std::size_t Param_End(const std::string& def, std::size_t p)
{
    while (p < def.size() && !Is_Blank(def[p]))
        ++p;
    return p < def.size() ? p : std::string::npos;
}

// Splits "name=value" at its first '='.
void Split_Line(const std::string& line, std::string& name, std::string& value)
{
    const std::size_t eq = line.find('=');
    name = eq == std::string::npos ? line : line.substr(0, eq);
    value = eq == std::string::npos ? std::string() : line.substr(eq + 1);
}

bool Find_Line_Value(const std::vector<std::string>& list, const std::string& key, std::string& value)
{
    std::string n, v;
    for (const std::string& line : list) {
        Split_Line(line, n, v);
        if (Same_Text(n, key)) {
            value = v;
            return true;
        }
    }
    value.clear();
    return false;
}

} // namespace

std::size_t Find_Proj_Key(const std::string& def, const std::string& Key)
{
    if (Key.empty())
        return std::string::npos;
    std::size_t from = 0;
    while (true) {
        const std::size_t p = Find_Text(def, Key, from);
        if (p == std::string::npos)
            return p;
        const std::size_t after = p + Key.size();
        // In "+vunits=m +units=us-ft" the search for "units" first hits position 2, where the 'v'
        // before it fails this test; the loop resumes at 3 and accepts position 11.
        const bool starts = p == 0 || Is_Blank(def[p - 1]) || def[p - 1] == '+';
        const bool ends = after == def.size() || Is_Blank(def[after]) || def[after] == '=';
        if (starts && ends)
            return p;
        from = p + 1;
    }
}

bool Get_Proj_Param(const std::string& def, const std::string& Key, std::string& Value)
{
    Value.clear();
    const std::size_t p = Find_Proj_Key(def, Key);
    if (p == std::string::npos)
        return false;
    std::size_t i = p + Key.size();
    if (i < def.size() && def[i] == '=')
        for (++i; i < def.size() && !Is_Blank(def[i]); ++i)
            if (def[i] != '=')
                Value += def[i];
    return true;
}

void Set_Proj_Param(std::string& def, const std::string& Key, const std::string& Value)
{
    const std::size_t p = Find_Proj_Key(def, Key);
    if (p == std::string::npos) {
        def = Trim(def + " +" + Key + (Value.empty() ? "" : "=" + Value));
        return;
    }
    std::string old;
    Get_Proj_Param(def, Key, old);
    // A flag set to an empty value ends here and stays; a change of letter case alone is not
    // written either.
    if (Same_Text(old, Value))
        return;
    const std::size_t start = p > 0 && def[p - 1] == '+' ? p - 1 : p;
    const std::size_t end = Param_End(def, p);
    // Replacing rebuilds the text around the parameter: setting zone to 13 in "+proj=utm +zone=12
    // +datum=NAD83" keeps the '+' in the left part, writes "zone=13" and appends the rest after
    // one blank.
    if (!Value.empty() || start == 0) {
        std::string text = Trim(def.substr(0, p) + Key + "=" + Value);
        if (end != std::string::npos && !Trim(def.substr(end + 1)).empty())
            text.append(" ").append(def, end + 1, std::string::npos);
        def = text;
    } else {
        // The blank after the parameter goes with it (hence + 1), so clearing units in "+proj=utm
        // +units=ft +zone=13" leaves a single blank between its neighbours.
        def.erase(start, end == std::string::npos ? std::string::npos : end - start + 1);
        def = Trim(def);
    }
}

void Set_Proj_Param(std::string& def, const std::string& Key, double Value)
{
    Set_Proj_Param(def, Key, Float_To_Invariant_Text(Value));
}

// Unlike Set_Proj_Param it does not trim: removing no_defs from "+proj=utm +no_defs" leaves the
// blank after utm, which Proj_String_To_List skips.
void Remove_Proj_Param(std::string& def, const std::string& Key)
{
    const std::size_t p = Find_Proj_Key(def, Key);
    if (p == std::string::npos)
        return;
    const std::size_t start = p > 0 && def[p - 1] == '+' ? p - 1 : p;
    const std::size_t end = Param_End(def, p);
    def.erase(start, end == std::string::npos ? std::string::npos : end - start + 1);
}

void Proj_String_To_List(const std::string& def, std::vector<std::string>& List)
{
    List.clear();
    const std::size_t n = def.size();
    std::size_t i = 0;
    while (i < n) {
        while (i < n && (Is_Blank(def[i]) || def[i] == '+'))
            ++i;
        if (i >= n)
            break;
        const std::size_t name_start = i;
        while (i < n && !Is_Blank(def[i]) && def[i] != '=')
            ++i;
        const std::string name = Trim(def.substr(name_start, i - name_start));
        if (i >= n || def[i] != '=') {
            List.push_back(name + "=");
            continue;
        }
        ++i;  // the '='
        const std::size_t value_start = i;
        // A title may hold blanks, so its end is found from the next parameter: in "title=My grid
        // +proj=utm" the next '=' follows proj, and the last blank before it ends the title at "My
        // grid". With no further '=' the title takes the rest of the text.
        if (Same_Text(name, "title")) {
            const std::size_t eq = def.find('=', i);
            if (eq == std::string::npos)
                i = n;
            else {
                const std::size_t blank = def.find_last_of(" \t", eq);
                i = blank == std::string::npos || blank < value_start ? eq : blank;
            }
        } else
            while (i < n && !Is_Blank(def[i]) && def[i] != '=')
                ++i;
        List.push_back(name + "=" + Trim(def.substr(value_start, i - value_start)));
    }
}

std::string Proj_List_To_String(const std::vector<std::string>& List)
{
    std::string text;
    std::string name, value;
    for (const std::string& line : List) {
        Split_Line(line, name, value);
        // A line with an empty value becomes a flag, so "south=" from Proj_String_To_List turns
        // back into "+south".
        text += value.empty() ? "+" + name + " " : "+" + name + "=" + value + " ";
    }
    return Trim(text);
}

// Gives one output line per input line, in the same order, except for no_defs;
// TProj_Init_Editor::Find_Param relies on this to get from a label back to its parameter. Names
// without a label pass unchanged.
void Label_Proj_List(std::vector<std::string>& List)
{
    std::string dummy;
    // Looked up before the loop because south may follow zone in the list.
    const bool has_south = Find_Line_Value(List, "south", dummy);
    std::vector<std::string> out;
    std::string name, value;
    for (const std::string& line : List) {
        Split_Line(line, name, value);
        if (Same_Text(name, "no_defs"))
            continue;
        const TProj_Name_Pair* label = Find_Proj_Param_Label(name);
        if (!label) {
            out.push_back(line);
            continue;
        }
        const std::string key = label->Id;
        if (key == "datum") {
            if (const TProj_Datum_Row* d = Find_Proj_Datum(value, true))
                value = d->Name;
        } else if (key == "proj") {
            if (const TProj_Name_Pair* p = Find_Proj_Projection(value, true))
                value = p->Description;
        } else if (key == "units") {
            if (const TProj_Unit_Row* u = Find_Proj_Unit(value))
                value = u->Name;
        } else if (key == "ellps") {
            if (const TProj_Ellipsoid_Row* e = Find_Proj_Ellipsoid(value, true))
                value = e->Name;
        } else if (key == "type") {
            if (const TProj_Name_Pair* t = Find_Proj_Type(value))
                value = t->Description;
        } else if (key == "zone" && !has_south)
            value += " North";
        out.push_back(std::string(label->Description) + "=" + value);
    }
    List = std::move(out);
}

bool Proj_Values_Equal(const std::string& A, const std::string& B)
{
    double a = 0, b = 0;
    // Both sides have to read as numbers; then "0.9996" equals "0.99960". The tolerance is
    // absolute, whatever the size of the numbers.
    if (Try_Val_Text_To_Float(Trim(A), a) && Try_Val_Text_To_Float(Trim(B), b))
        return std::fabs(a - b) <= 1e-7;
    return Same_Text(Trim(A), Trim(B));
}

// The test is one-sided: "+proj=utm +zone=13" matches "+proj=utm +zone=13 +datum=NAD83", but not
// the other way round. Init references are compared as they stand, and an empty DefA matches any
// DefB.
bool Proj_Params_Match(const std::string& DefA, const std::string& DefB)
{
    std::string a = DefA, b = DefB;
    for (std::string* d : {&a, &b}) {
        Remove_Proj_Param(*d, "type");
        Remove_Proj_Param(*d, "no_defs");
    }
    std::vector<std::string> la, lb;
    Proj_String_To_List(a, la);
    Proj_String_To_List(b, lb);
    std::string name, value, other;
    for (const std::string& line : la) {
        Split_Line(line, name, value);
        // A parameter B lacks is a difference, a flag ("south") as much as a value.
        if (!Find_Line_Value(lb, name, other) || !Proj_Values_Equal(value, other))
            return false;
    }
    return true;
}

std::string Proj_Projection_Name(const std::string& def)
{
    std::string v;
    if (Get_Proj_Param(def, "proj", v)) {
        const TProj_Name_Pair* p = Find_Proj_Projection(v, false);
        // An unknown proj value gives an empty text; init is not tried then.
        return p ? p->Description : "";
    }
    if (Get_Proj_Param(def, "init", v))
        return v;
    return {};
}

std::string Proj_Summary_Text(const std::string& def, bool Verbose)
{
    // Expanding first lets a definition that is just an init reference show its datum and
    // projection.
    const std::string r = Resolve_Proj_Init(def);
    std::string text, v;
    if (Get_Proj_Param(r, "datum", v)) {
        const TProj_Datum_Row* d = Verbose ? Find_Proj_Datum(v, false) : nullptr;
        text += (d ? d->Name : v) + std::string(" / ");
    }
    if (Get_Proj_Param(r, "proj", v)) {
        if (v == "utm") {
            std::string zone;
            if (!Get_Proj_Param(r, "zone", zone))
                text += "UTM ";
            else {
                const bool south = Find_Proj_Key(r, "south") != std::string::npos;
                text += "UTM zone " + zone + (Verbose ? (south ? " South" : " North") : (south ? "S" : "N"));
            }
        } else if (Verbose) {
            const TProj_Name_Pair* p = Find_Proj_Projection(v, false);
            text += p ? std::string(p->Description) : v;
        } else
            text += "Proj: " + Upper_Case(v);
    }
    if (Get_Proj_Param(r, "ellps", v)) {
        if (Verbose) {
            const TProj_Ellipsoid_Row* e = Find_Proj_Ellipsoid(v, false);
            text += " - Ellipsoid: " + (e ? std::string(e->Name) : v);
        } else
            text += " - Ellps: " + v;
    }
    // Takes NAD and the two characters after it from the first place it occurs, such as NAD83 or
    // NAD27. The search is case sensitive, and a text that starts with NAD gets no suffix.
    const std::size_t nad = r.find("NAD");
    if (nad != std::string::npos && nad > 0)
        text += " - " + r.substr(nad, 5);
    return text;
}
