/*
 * Turns the target string of a help item into an action with its argument, and rich text into
 * plain paragraphs, without opening a window itself. The pair tables supply titles and targets;
 * Decide_Help_Target then goes by prefix first and extension second, asking its two callbacks only
 * for documents that may be online or on disk. Url_Reachable fits the first callback and works
 * through the one shared network object, which is made on first use and can be replaced.
 */
#include "commands/Help_Hub.h"

#include "settings/Web_Endpoints.h"

#include "core/VNFiles_OS_Shell.h"
#include "settings/VnDNA.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cctype>
#include <map>

namespace {

std::string Upper(const std::string& s) { return QString::fromStdString(s).toUpper().toStdString(); }

// The prefix has to be given in upper case, because only the text is raised. Searching backwards
// from position 0 tests the start alone.
bool Starts_Upper(const std::string& s, const char* prefix) { return Upper(s).rfind(prefix, 0) == 0; }

bool Is_Web_Address(const std::string& t) { return Starts_Upper(t, "HTTP://") || Starts_Upper(t, "HTTPS://"); }

std::string Program_Folder() { return DNA ? DNA->Vantrel_Folder : std::string(); }

class TQt_Help_Network : public IHelp_Network {
public:
    bool Online() override
    {
        // The instance is null until a backend is loaded, so the load is tried only then. An
        // Unknown answer, or no backend at all, falls through to the system check below.
        if (QNetworkInformation::instance() || QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
            const auto r = QNetworkInformation::instance()->reachability();
            // Only full Online counts; a network that reaches no further than the local site is
            // reported as offline.
            if (r != QNetworkInformation::Reachability::Unknown) return r == QNetworkInformation::Reachability::Online;
        }
        return Internet_Connected();
    }
    int Head_Status(const std::string& Address, int Timeout_Ms) override { return Web_Head_Status(Address, Timeout_Ms); }
};

std::unique_ptr<IHelp_Network>& Network_Slot()
{
    // Empty means that no network has been set or made yet; Help_Network fills it.
    static std::unique_ptr<IHelp_Network> network;
    return network;
}

}  // namespace

std::string Local_Knowledge_Base_Folder() { return DNA ? Program_Folder() + "KnowledgeBase/" : std::string(); }
std::string Local_Help_Source_Folder() { return DNA ? Program_Folder() + "HelpSource/" : std::string(); }

std::string Help_Target_Extension(const std::string& Target)
{
    const std::size_t slash = Target.find_last_of("/\\");
    const std::size_t dot = Target.rfind('.');
    // A dot before the last slash belongs to a folder name: "v1.2/intro" has no extension, while
    // "v1.2/intro.Htm" gives ".HTM".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return std::string();
    return Upper(Target.substr(dot));
}

int Help_Icon_Index(const std::string& Target)
{
    if (Starts_Upper(Target, "RESOURCE:")) return 866;
    const std::string e = Help_Target_Extension(Target);
    if (Is_Web_Address(Target) || e == ".HTML" || e == ".HTM") return 312;
    if (e == ".MP4") return 858;
    if (e == ".PDF") return 433;
    if (e == ".PNG" || e == ".BMP") return 379;
    if (e == ".RTF") return 866;
    if (e == ".ABOUT") return 106;
    // A target without an extension is a browser topic and shares the icon of web pages.
    return e.empty() ? 312 : -1;
}

std::vector<THelp_Pair> Help_Pairs(const std::vector<std::string>& Texts)
{
    std::vector<THelp_Pair> pairs;
    // Comparing i + 1 with the size keeps both reads in range and works for an empty list: five
    // texts give two pairs, one text gives none.
    for (std::size_t i = 0; i + 1 < Texts.size(); i += 2) pairs.push_back({Texts[i], Texts[i + 1]});
    return pairs;
}

std::vector<THelp_Pair> Fixed_Help_Items()
{
    // An address that comes back empty still gets its item; Decide_Help_Target answers that choice
    // with a refusal message.
    return {{"-", ""},
            {"Kelvorn Advisor", Advisor_Page_Address()},
            {"Help Contents", "introduction.htm"},
            {"Vantrel Training", Training_Index_Address()},
            {"Kelvorn Knowledge Base", Knowledge_Base_Index_Address()}};
}

bool Data_Type_Help_Pairs(const std::string& Keyword, std::vector<THelp_Pair>& Pairs)
{
    // Keys must be in upper case, because the keyword is raised before the lookup. The table is
    // built once, at the first call.
    static const std::map<std::string, std::vector<THelp_Pair>> table = {
        {"AQUIFER", {{"Overview", "data_bh_waterlevel.htm"}}},
        {"BITMAP", {{"Overview", "data_bh_images.htm"}, {"Video Description", "2023_03_17_Adding_Raster_Logs.mp4"}}},
        {"FRACTURE", {{"Overview", "data_bh_fracs.htm"}, {"Fracture Modeling", "Fracture Modeling.pdf"}}},
        {"INTERVAL", {{"Overview", "data_bh_idata.htm"}}},
        {"ITEXT", {{"Overview", "data_bh_idata.htm"}}},
        {"LITHOLOGY", {{"Overview", "data_bh_lith.htm"}}},
        {"ORIENTATION", {{"Overview", "data_bh_orientation.htm"}, {"Video Description", "2023_04_08_Orientation_Table.mp4"}}},
        {"PATTERN", {{"Overview", "data_bh_patterns.htm"}}},
        {"POINT", {{"Overview", "data_bh_pdata.htm"}}},
        {"PTEXT", {{"Overview", "data_bh_pdata.htm"}}},
        {"PRODUCTION", {{"Overview", "data_bh_production.htm"}, {"Example: Production \"Spindles\"", "EC_2013-01-18 Oil Production 03.mp4"}}},
        {"ROCKCOLOR", {{"Overview", "data_bh_colors.htm"}}},
        {"STRATIGRAPHY", {{"Overview", "data_bh_strat.htm"}}},
        {"SYMBOL", {{"Overview", "data_bh_symbols.htm"}}},
        {"TAG3D", {{"Overview", "Tag3D.mp4"}}},
        {"TMINTERVAL", {{"Overview", "data_bh_tdata.htm"}}},
        {"VECTOR", {{"Overview", "data_bh_vectors.htm"}, {"Example: Showing Vector Data in 3D", "dam_deflection_03.pdf"},
                    {"Example: Modeling Voids/Caves", "super_cave_01.pdf"}}},
        {"WELLCONSTRUCTION", {{"Overview", "data_bh_wellconst.htm"}}},
    };
    const auto it = table.find(Upper(Keyword));
    // Pairs keeps its former content for an unknown keyword; a known one replaces it whole.
    if (it == table.end()) return false;
    Pairs = it->second;
    return true;
}

THelp_Decision Decide_Help_Target(const std::string& T, const std::function<bool(const std::string&)>& Reachable,
                                  const std::function<bool(const std::string&)>& Exists)
{
    // A support-site item whose address is not set.
    if (T.empty()) return {THelp_Action::Refused, Web_Address_Not_Set("WEB_BASE_ADDRESS")};
    // The prefix is nine characters long, so "resource:Intro" gives the name "Intro" in its own
    // letter case.
    if (Starts_Upper(T, "RESOURCE:")) return {THelp_Action::Rtf_Resource, T.substr(9)};
    const std::string e = Help_Target_Extension(T);
    if (Is_Web_Address(T) || e == ".HTML") return {THelp_Action::Shell, T};
    if (e == ".HTM") return {THelp_Action::Topic, T};
    if (e == ".MP4" || e == ".PDF" || e == ".PNG") {
        // Online when it answers, else a copy here, else the address anyway.
        const std::string base = Knowledge_Base_Documents_Address();
        // No separator is put between the two parts, so the base address has to end with its own.
        const std::string online = base.empty() ? std::string() : base + T;
        if (!online.empty() && Reachable(online)) return {THelp_Action::Shell, online};
        // The target is tried as it stands before the knowledge-base folder, which lets a full
        // path win.
        if (Exists(T)) return {THelp_Action::Shell, T};
        const std::string local = Local_Knowledge_Base_Folder() + T;
        // Without a program folder the local name would be the bare target again, which has just
        // been tested.
        if (!Local_Knowledge_Base_Folder().empty() && Exists(local)) return {THelp_Action::Shell, local};
        if (online.empty()) return {THelp_Action::Refused, Web_Address_Not_Set("KNOWLEDGE_BASE_ADDRESS")};
        // An address that did not answer is still opened when no copy was found, leaving the
        // browser to show what happens.
        return {THelp_Action::Shell, online};
    }
    if (e == ".BMP") return {THelp_Action::Bitmap, T};
    if (e == ".RTF") return {THelp_Action::Rtf_File, T};
    if (e == ".ABOUT") return {THelp_Action::About, T};
    if (!e.empty()) return {THelp_Action::Refused, "Unrecognized file name extension: " + e};
    // A bare name is a topic; Help_Browser_Address can turn it into an address.
    return {THelp_Action::Browser, T};
}

std::string Help_Browser_Address(const std::string& Path, const std::string& Base, const std::string& Help_Source_Folder)
{
    // With the base "B/", "wells#depth" becomes "B/wells.htm#depth"; with the folder "H/",
    // ">wells#depth" becomes "H/wells.htm#depth". The anchor keeps its "#", and both prefixes need
    // their closing slash.
    const std::size_t hash = Path.find('#');
    std::string topic = hash == std::string::npos ? Path : Path.substr(0, hash);
    const std::string anchor = hash == std::string::npos ? std::string() : Path.substr(hash);
    const std::string address =
        !topic.empty() && topic.front() == '>' ? Help_Source_Folder + topic.substr(1) + ".htm" : Base + topic + ".htm";
    return address + anchor;
}

int Rtf_Window_Height(int Lines, int Work_Area_Height)
{
    // 10 lines ask for 360 and get 420, 30 lines get 720, and 40 lines ask for 900 and get 800.
    // The work area has the last word: at a height of 500 the window is 380 high, below the usual
    // minimum.
    return std::min(std::clamp(18 * Lines + 180, 420, 800), Work_Area_Height - 120);
}

// A work area 1000 wide gives 880; from 1020 upwards the width stays at 900.
int Rtf_Window_Width(int Work_Area_Width) { return std::min(900, Work_Area_Width - 120); }

void Set_Help_Network(std::unique_ptr<IHelp_Network> Network) { Network_Slot() = std::move(Network); }

IHelp_Network& Help_Network()
{
    // Made on demand, so setting nullptr brings the Qt network back at the next call. The returned
    // reference holds until the network is next replaced.
    if (!Network_Slot()) Network_Slot() = std::make_unique<TQt_Help_Network>();
    return *Network_Slot();
}

bool Url_Reachable(const std::string& Address)
{
    // A failed request or a time-out gives 0, which falls below the accepted range.
    const int status = Help_Network().Head_Status(Address, 5000);
    return status >= 200 && status <= 399;
}

// ---- Rich-text help

bool Is_Rtf_Text(const std::string& Text)
{
    // The three bytes of a UTF-8 byte order mark are passed over together with white space, so a
    // file saved with one is still recognized.
    const std::size_t start = Text.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
    return start != std::string::npos && Text.compare(start, 5, "{\\rtf") == 0;
}

std::vector<std::string> Rtf_Paragraphs(const std::string& Rtf)
{
    std::vector<std::string> paragraphs;
    std::string current;
    // One entry for each open group, above a base entry for the text outside groups. A new group
    // inherits its parent's value, so everything nested in a skipped group is skipped too, and
    // closing a group restores the state around it.
    std::vector<bool> skip_stack = {false};
    // Appends one UTF-16 unit as UTF-8: code 233 adds the two bytes of "é".
    auto append_latin = [&current](unsigned code) { current += QString(QChar(static_cast<char16_t>(code))).toStdString(); };
    std::size_t i = 0;
    int skip_chars = 0;  // the fallback characters after \uN
    while (i < Rtf.size()) {
        const char c = Rtf[i];
        const bool skipping = skip_stack.back();
        if (c == '{') {
            skip_stack.push_back(skipping);
            ++i;
            continue;
        }
        if (c == '}') {
            // The base entry stays, so a surplus closing brace cannot empty the stack that back()
            // reads.
            if (skip_stack.size() > 1) skip_stack.pop_back();
            ++i;
            continue;
        }
        // Line breaks in the source only wrap the file; paragraphs end at \par or \line.
        if (c == '\r' || c == '\n') {
            ++i;
            continue;
        }
        if (c != '\\') {
            if (!skipping) {
                if (skip_chars > 0) --skip_chars;
                else current += c;
            }
            ++i;
            continue;
        }
        // A control word or symbol.
        ++i;
        if (i >= Rtf.size()) break;
        const char s = Rtf[i];
        if (s == '\\' || s == '{' || s == '}') {
            if (!skipping) current += s;
            ++i;
            continue;
        }
        // \* marks a group that a reader may ignore if it does not know it, so the rest of the
        // group is skipped.
        if (s == '*') {
            skip_stack.back() = true;
            ++i;
            continue;
        }
        if (s == '\'') {
            if (i + 2 < Rtf.size() + 0 && !skipping) {
                const unsigned code = static_cast<unsigned>(std::stoul(Rtf.substr(i + 1, 2), nullptr, 16));
                if (skip_chars > 0) --skip_chars;
                else append_latin(code);
            }
            // Passes the quote and its two digits, in skipped groups as well.
            i += 3;
            continue;
        }
        if (!std::isalpha(static_cast<unsigned char>(s))) {
            // The no-break space becomes a plain space; other symbols, such as the optional
            // hyphen, leave nothing.
            if (s == '~' && !skipping) current += ' ';
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < Rtf.size() && std::isalpha(static_cast<unsigned char>(Rtf[j]))) ++j;
        const std::string word = Rtf.substr(i, j - i);
        std::size_t k = j;
        if (k < Rtf.size() && (Rtf[k] == '-' || std::isdigit(static_cast<unsigned char>(Rtf[k])))) ++k;
        while (k < Rtf.size() && std::isdigit(static_cast<unsigned char>(Rtf[k]))) ++k;
        const std::string number = Rtf.substr(j, k - j);
        // One space after a control word is its delimiter and not text; a second space is kept.
        if (k < Rtf.size() && Rtf[k] == ' ') ++k;
        i = k;
        // These words open groups that hold tables, pictures or page furniture, whose content
        // would otherwise turn up as text. The flag goes on the group that contains the word.
        static const char* const destinations[] = {"fonttbl", "colortbl", "stylesheet", "info", "pict", "header",
                                                   "footer", "listtable", "listoverridetable", "generator"};
        if (std::find_if(std::begin(destinations), std::end(destinations), [&word](const char* d) { return word == d; }) !=
            std::end(destinations)) {
            skip_stack.back() = true;
            continue;
        }
        // Inside a skipped group the words are parsed, to move past them, but have no effect.
        if (skipping) continue;
        if (word == "par" || word == "line") {
            // An empty line is kept, so two \par in a row give an empty paragraph.
            paragraphs.push_back(current);
            current.clear();
        } else if (word == "tab") {
            current += '\t';
        } else if (word == "u" && !number.empty()) {
            int code = std::stoi(number);
            // RTF writes the code as a signed 16-bit number, so values above 32767 appear
            // negative: -3913 stands for 61623.
            if (code < 0) code += 65536;
            append_latin(static_cast<unsigned>(code));
            skip_chars = 1;
        }
    }
    // Text after the last \par still becomes a paragraph, while a document that ends in \par gets
    // no empty one added.
    if (!current.empty()) paragraphs.push_back(current);
    return paragraphs;
}

// ---- The 3D viewer's about box

std::vector<std::string> About_Memo_Lines(const TOpenGL_Report& r)
{
    auto d = [](int v) { return std::to_string(v); };
    // Six decimals with a point in any locale: 0.5 shows as "0.500000".
    auto f = [](double v) { return QString::asprintf("%f", v).toStdString(); };
    return {"Windows Memory Load = " + d(r.Memory_Load) + "%",
            "",
            "Zembra 3D",
            "-----------",
            "Driver Vendor:   " + r.Vendor,
            "Driver Renderer: " + r.Renderer,
            "Driver Version:  " + r.Version,
            "-----------------",
            "Max Screen Size = " + d(r.Max_Viewport_Width) + " x " + d(r.Max_Viewport_Height),
            "Max Texture Size = " + d(r.Max_Texture_Size) + " x " + d(r.Max_Texture_Size),
            "Max Point Size Range= " + d(r.Point_Size_Min) + " to " + d(r.Point_Size_Max),
            "Max Line Width Range = " + f(r.Line_Width_Min) + " to " + f(r.Line_Width_Max),
            "Max Lights = " + d(r.Max_Lights),
            "Max Clipping Planes = " + d(r.Max_Clip_Planes),
            "Max Evaluator Rows = " + d(r.Max_Eval_Order),
            "Max Vertex Elements in Draw Array = " + d(r.Max_Elements_Vertices),
            "Max Indice Elements in Draw Array = " + d(r.Max_Elements_Indices),
            r.Extensions.find("GL_EXT_vertex_array") != std::string::npos ? "GL_VERTEX_ARRAY supported"
                                                                          : "GL_VERTEX_ARRAY not supported"};
}
