/*
 * Reads named colours through a registered reader, finds the one nearest to a colour, and keeps
 * the list of colour systems with their check marks. Build must run first to fill the list;
 * Set_Filter then puts stored choices into the check marks and Filter turns them back into ids.
 * Ids are kept as text, as in the settings lines, and become numbers only for the filter.
 */
#include "symbols/Color_Names.h"

#include "core/Conversions.h"
#include "platform/Exceptions.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>

namespace {

TColor_Name_Reader& Reader()
{
    // Created on first use, so a reader can be registered even while other static objects are
    // still being set up.
    static TColor_Name_Reader r;
    return r;
}

std::int64_t Distance(TColor a, TColor b)
{
    std::int64_t d = 0;
    for (int shift : {0, 8, 16}) {
        const std::int64_t x = static_cast<std::int64_t>((a >> shift) & 0xFF) - ((b >> shift) & 0xFF);
        d += x * x;
    }
    return d;
}

}  // namespace

TColor_Name_Reader Set_Color_Name_Reader(TColor_Name_Reader r) { return std::exchange(Reader(), std::move(r)); }

bool Color_Name_Reader_Installed() { return static_cast<bool>(Reader()); }

std::vector<TColor_Name_Entry> Read_Color_Names(bool Filtered)
{
    if (!Reader()) throw Exception(Color_Names_Not_Built);
    return Reader()(Filtered);
}

int Nearest_Named_Color(const std::vector<TColor_Name_Entry>& Names, TColor Color)
{
    int best = -1;
    std::int64_t bestDist = 0;
    for (int i = 0; i < static_cast<int>(Names.size()); ++i) {
        const std::int64_t d = Distance(Names[static_cast<std::size_t>(i)].Color, Color);
        // The strict comparison keeps the earlier line on a tie, and best < 0 lets the first line
        // in whatever its distance.
        if (best < 0 || d < bestDist) {
            best = i;
            bestDist = d;
        }
    }
    return best;
}

// Counting comes last, so systems 1 and 2 may be added and dropped again. Lines "1=" and "3=Rock"
// with colours of systems 3, 7 and 3 first give 1, 3, 2 and 7; only 3 (count 2) and 7 (count 1,
// named "7") remain.
void TColor_System_List::Build(const std::vector<std::string>& Section_Lines, const std::vector<TColor_Name_Entry>& Names)
{
    Items.clear();
    // The pointer leads into Items and is good only until the next push_back, so it is used at
    // once and not kept.
    auto find = [this](const std::string& id) -> TColor_System* {
        for (TColor_System& s : Items)
            if (s.Id == id) return &s;
        return nullptr;
    };
    for (const std::string& line : Section_Lines) {
        const std::size_t eq = line.find('=');
        const std::string id = eq == std::string::npos ? line : line.substr(0, eq);
        // The first line of an id wins; later duplicates and lines without an id are ignored.
        if (id.empty() || find(id)) continue;
        Items.push_back({id, eq == std::string::npos ? std::string() : line.substr(eq + 1), 0, true});
    }
    for (const auto& [id, name] : {std::pair{"1", Default_Color_System_Name}, std::pair{"2", Munsell_Color_System_Name}}) {
        if (TColor_System* s = find(id)) {
            if (s->Name.empty()) s->Name = name;
        } else {
            Items.push_back({id, name, 0, true});
        }
    }
    // Systems by their count of named colours, in the order the table first names them.
    std::vector<std::string> order;
    // The map sorts ids as text, "10" before "2", so the order of first appearance is kept in a
    // separate list.
    std::map<std::string, int> counts;
    for (const TColor_Name_Entry& c : Names) {
        const std::string id = std::to_string(c.ColorSystem);
        if (counts[id]++ == 0) order.push_back(id);
    }
    for (const std::string& id : order)
        if (!find(id)) Items.push_back({id, id, 0, true});
    for (TColor_System& s : Items) s.Count = counts.count(s.Id) ? counts[s.Id] : 0;
    Items.erase(std::remove_if(Items.begin(), Items.end(), [](const TColor_System& s) { return s.Count == 0; }), Items.end());
    for (TColor_System& s : Items)
        if (s.Name.empty()) s.Name = s.Id;
}

std::string TColor_System_List::Line_Text(int Index) const
{
    const TColor_System& s = Items[static_cast<std::size_t>(Index)];
    return s.Name + " (System " + s.Id + "=" + std::to_string(s.Count) + " values)";
}

std::string TColor_System_List::Name_Of_Line(const std::string& Line)
{
    const std::size_t p = Line.find(" (");
    return p == std::string::npos ? Line : Line.substr(0, p);
}

// An empty result can mean that all systems are checked or that none is; None_Checked tells the
// two apart. Checked ids that cannot be read as numbers are left out, and if nothing else is
// checked, that also counts as none.
TFilterList TColor_System_List::Filter(bool* None_Checked) const
{
    if (None_Checked) *None_Checked = false;
    TFilterList out;
    if (Items.empty() || std::all_of(Items.begin(), Items.end(), [](const TColor_System& s) { return s.Checked; }))
        return out;
    for (const TColor_System& s : Items) {
        int id = 0;
        if (s.Checked && Try_Val_Text_To_Int(s.Id, id)) out.push_back(id);
    }
    if (out.empty() && None_Checked) *None_Checked = true;
    return out;
}

void TColor_System_List::Set_Filter(const TFilterList& Filter)
{
    if (Filter.empty()) return;
    for (TColor_System& s : Items) {
        int id = 0;
        // A system whose id is not a number can never match the list, so it ends unchecked.
        s.Checked = Try_Val_Text_To_Int(s.Id, id) && std::find(Filter.begin(), Filter.end(), id) != Filter.end();
    }
}

std::vector<std::string> TColor_System_List::Section_Lines() const
{
    std::vector<std::string> out;
    for (const TColor_System& s : Items) out.push_back(s.Id + "=" + s.Name);
    return out;
}
