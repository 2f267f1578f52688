/*
 * Loads, saves, copies and draws a numbered library of fill patterns, and keeps one shared library
 * for its callers. TPatternXML wraps the document: text is parsed into it, and TPatternList turns
 * its PATTERN elements into a vector indexed by PINDEX, while saving builds a fresh document from
 * that vector. Global_Pattern_List loads the shared library on first use and again when the
 * configured path changes, so Draw_Pattern_In_Rect may read a file before it paints. Loading
 * builds the new items apart and swaps them in last, so a document that fails to load leaves the
 * previous patterns in place.
 */
#include "symbols/PatternList.h"

#include "core/Atomic_Output.h"
#include "core/File_Paths.h"
#include "core/Geometry.h"
#include "core/TextHelpers.h"
#include "platform/Exceptions.h"
#include "settings/VnDNA.h"
#include "symbols/Table_Paths.h"

#include <QBrush>
#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QPen>
#include <QScreen>

#include <cmath>
#include <map>
#include <sstream>

namespace {

// Owned here through a raw pointer: created by Global_Pattern_List, deleted by
// Free_Global_Pattern_List, and cleared by the list's destructor if it is deleted otherwise.
TPatternList* Global_List = nullptr;

// The hourglass while a library loads, when there is a screen to show it on.
class TBusy_Cursor {
public:
    TBusy_Cursor()
    {
        // The cast gives null without a GUI application, as in a console run. set_ remembers
        // whether a cursor was pushed, since Qt stacks override cursors and each restore must
        // match one push.
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            set_ = true;
        }
    }
    ~TBusy_Cursor()
    {
        if (set_) QGuiApplication::restoreOverrideCursor();
    }
    TBusy_Cursor(const TBusy_Cursor&) = delete;
    TBusy_Cursor& operator=(const TBusy_Cursor&) = delete;

private:
    bool set_ = false;
};

// The number a PINDEX text stands for, or -1: only the plain decimal text of a number counts.
int Pattern_Index_Of(const char* text)
{
    const std::string s = text;
    // Nine digits at most keep std::stoi within int.
    if (s.empty() || s.size() > 9) return -1;
    for (char c : s)
        if (c < '0' || c > '9') return -1;
    const int v = std::stoi(s);
    // Comparing with the number written back rejects leading zeros: "007" gives 7, then "7", hence
    // -1.
    return std::to_string(v) == s ? v : -1;
}

void Add_Declaration(pugi::xml_document& doc)
{
    pugi::xml_node decl = doc.prepend_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "utf-8";
    decl.append_attribute("standalone") = "yes";
}

std::string Parse_Failure(const pugi::xml_parse_result& r)
{
    return std::string(r.description()) + " at offset " + std::to_string(r.offset);
}

} // namespace

// ---- TPatternXML ----

TPatternXML::TPatternXML()
{
    Add_Declaration(FDoc);
    FRoot = FDoc.append_child("PATTERNS");
    FRoot.append_attribute("version") = "1.0";
}

std::unique_ptr<TPatternXML> TPatternXML::CreateFromFile(const std::string& pattern_filename)
{
    auto xml = std::make_unique<TPatternXML>();
    // No file means an empty library here, not an error; callers that need the file must check for
    // it first, as Global_Pattern_List does.
    if (pattern_filename.empty() || !File_Exists(pattern_filename)) return xml;
    TMemoryStream bytes;
    bytes.LoadFromFile(pattern_filename);
    bytes.SetPosition(0);
    return CreateFromStream(bytes);
}

std::unique_ptr<TPatternXML> TPatternXML::CreateFromStream(TStream& s)
{
    auto xml = std::make_unique<TPatternXML>();
    std::string bytes(static_cast<std::size_t>(s.Size()), '\0');
    s.SetPosition(0);
    if (!bytes.empty()) s.ReadBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    pugi::xml_document doc;
    const pugi::xml_parse_result r = doc.load_buffer(bytes.data(), bytes.size());
    if (!r) throw Exception(Parse_Failure(r));
    if (!doc.document_element()) throw Exception("The pattern document has no root element");
    // reset copies the parsed tree and discards the old one, so the FRoot handle into it is
    // cleared and Root looks it up again on demand.
    xml->FDoc.reset(doc);
    xml->FRoot = pugi::xml_node();
    return xml;
}

pugi::xml_node TPatternXML::Root()
{
    if (!FRoot) FRoot = FDoc.document_element();
    return FRoot;
}

int TPatternXML::Count()
{
    // Child elements of any name count, not just PATTERN ones.
    int n = 0;
    for (const pugi::xml_node& c : Root().children())
        if (c.type() == pugi::node_element) ++n;
    return n;
}

std::unique_ptr<TPatternLst> TPatternXML::Load(int pattern_number)
{
    auto pattern = std::make_unique<TPatternLst>(nullptr, true);
    const std::string key = std::to_string(pattern_number);
    for (const pugi::xml_node& c : Root().children()) {
        if (c.type() != pugi::node_element || !Same_Text(c.name(), "PATTERN")) continue;
        // The first match wins; without one the pattern is returned empty.
        if (!Same_Text(c.attribute("PINDEX").value(), key)) continue;
        try {
            pattern->Load(c);
        } catch (const std::exception& e) {
            throw Exception("pattern " + key + " : " + e.what());
        }
        break;
    }
    return pattern;
}

void TPatternXML::Save(int pattern_number, TPatternLst& Pattern)
{
    // Appends without looking for the number, so save each number once per document: Load would
    // still find the earlier element.
    pugi::xml_node node = Root().append_child("PATTERN");
    node.append_attribute("PINDEX") = std::to_string(pattern_number).c_str();
    Pattern.Save(node);
}

std::string TPatternXML::Text()
{
    std::ostringstream out;
    FDoc.save(out, "\t", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

// ---- TPatternList ----

TPatternList::~TPatternList()
{
    if (Global_List == this) Global_List = nullptr;
}

void TPatternList::Load_Document(TPatternXML& xml)
{
    // Pattern i is the first PATTERN with PINDEX i; the count reaches the highest one found.
    std::map<int, pugi::xml_node> nodes;
    // Elements with PINDEX 0, 1 and 7 start the count at 3 and raise it to 8, with empty patterns
    // at 2 to 6.
    int count = xml.Count();
    for (const pugi::xml_node& c : xml.Root().children()) {
        if (c.type() != pugi::node_element || !Same_Text(c.name(), "PATTERN")) continue;
        const int index = Pattern_Index_Of(c.attribute("PINDEX").value());
        // The upper limit keeps one stray large index from creating a huge list of empty patterns.
        if (index < 0 || index > Max_Pattern_Index) continue;
        nodes.emplace(index, c);
        count = std::max(count, index + 1);
    }
    std::vector<std::unique_ptr<TPatternLst>> items;
    items.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        auto pattern = std::make_unique<TPatternLst>(nullptr, true);
        if (const auto it = nodes.find(i); it != nodes.end()) {
            try {
                pattern->Load(it->second);
            } catch (const std::exception& e) {
                throw Exception("pattern " + std::to_string(i) + " : " + e.what());
            }
        }
        items.push_back(std::move(pattern));
    }
    fItems.swap(items);
}

int TPatternList::LoadFromFile(const std::string& aFilename, bool UpdateFilename)
{
    TBusy_Cursor busy;
    try {
        std::unique_ptr<TPatternXML> xml = TPatternXML::CreateFromFile(aFilename);
        Load_Document(*xml);
        // Reached only after a successful load, so neither the name nor the stored path is
        // switched to a library that failed.
        fFilename = aFilename;
        if (UpdateFilename) Set_Pattern_Table_Path(aFilename);
    } catch (const std::exception& e) {
        const std::string ext = Extract_File_Ext(aFilename);
        if (Same_Text(ext, ".vavuz")) throw Exception("Could not open the Pattern file");
        if (Same_Text(ext, ".pat"))
            throw Exception("Could not open the Pattern file, this looks like the old style 'pat' file. ");
        throw Exception(std::string("Could not open the Pattern file, please ensure it is a 'VaVuz' file. \r") +
                        e.what());
    }
    return Count();
}

int TPatternList::LoadFromStream(TStream& s)
{
    std::unique_ptr<TPatternXML> xml = TPatternXML::CreateFromStream(s);
    Load_Document(*xml);
    fFilename.clear();
    return Count();
}

std::string TPatternList::Document_Text()
{
    TPatternXML xml;
    // Empty patterns are written too, which keeps the count.
    for (int i = 0; i < Count(); ++i) xml.Save(i, *fItems[i]);
    return xml.Text();
}

bool TPatternList::SaveToFile(const std::string& aFilename)
{
    TMemoryStream bytes(Document_Text());
    Atomic_Write_Stream(aFilename, &bytes, "pattern library");
    fFilename = aFilename;
    return true;
}

bool TPatternList::SaveToStream(TStream& s)
{
    const std::string text = Document_Text();
    // Cut to nothing first, or a shorter document would leave the old tail behind it.
    s.SetSize(0);
    s.SetPosition(0);
    s.WriteBuffer(text.data(), static_cast<std::int64_t>(text.size()));
    return s.Size() > 0;
}

void TPatternList::PadPatterns(int Index)
{
    while (Count() <= Index) fItems.push_back(std::make_unique<TPatternLst>(nullptr, true));
}

int TPatternList::LastNonEmptyIndex() const
{
    for (int i = Count() - 1; i >= 0; --i)
        if (!fItems[i]->Empty()) return i;
    return -1;
}

int TPatternList::NonEmptyCount() const
{
    int n = 0;
    for (const auto& p : fItems)
        if (!p->Empty()) ++n;
    return n;
}

// Copies through a temporary XML node. The source is written out before the target is cleared,
// which lets a pattern be copied onto itself.
void TPatternList::CopyPatternFrom(TPatternList& pSrc, int iSrc, int iDst)
{
    pugi::xml_document doc;
    pugi::xml_node node = doc.append_child("Pattern");
    node.append_attribute("id") = iSrc;
    pSrc.Items(iSrc)->Save(node);
    TPatternLst* dst = Items(iDst);
    dst->Clear();
    dst->Load(node);
}

void TPatternList::Draw_Pattern(QPainter* aCanvas, const Pattern_Rec& Pattern, const TRect& aRect, bool Border,
                                bool Clip, int HDpi, int VDpi)
{
    if (!aCanvas) return;
    aCanvas->save();
    const QRect area(aRect.Left, aRect.Top, aRect.Right - aRect.Left, aRect.Bottom - aRect.Top);
    if (Clip) aCanvas->setClipRect(area, Qt::IntersectClip);
    // A negative thickness leaves what lies beneath visible.
    if (Pattern.Thickness >= 0) aCanvas->fillRect(area, Sym_QColor(Pattern.Background));
    if (Border) {
        aCanvas->setPen(QPen(Sym_QColor(Pattern.Foreground), 0, Qt::SolidLine));
        aCanvas->setBrush(Qt::NoBrush);
        // Qt draws an outline one pixel wider and higher than the rectangle given, hence the - 1.
        aCanvas->drawRect(QRect(aRect.Left, aRect.Top, area.width() - 1, area.height() - 1));
    }
    if (Pattern.Number >= 0 && Pattern.Number < Count() && !fItems[Pattern.Number]->Empty()) {
        TPatternLst& p = *fItems[Pattern.Number];
        p.Canvas = aCanvas;
        p.Foreground = Pattern.Foreground;
        p.LineFactor = Pattern.Thickness;
        // With p.Size.x() 500, HDpi 96 and Pattern.Size 10 a tile is 500 * 96 * 10 * 0.1 / 500 =
        // 96 pixels wide.
        const double tw = Round_Half_Even(p.Size.x() * static_cast<double>(HDpi) * Pattern.Size * 0.1 / 500);
        const double th = Round_Half_Even(p.Size.y() * static_cast<double>(VDpi) * Pattern.Size * 0.1 / 500);
        // A tile rounded to 0 would never advance the loops below; the upper bound keeps the casts
        // to int in range.
        if (tw > 0 && th > 0 && tw < 1e9 && th < 1e9) {
            const int w = static_cast<int>(tw), h = static_cast<int>(th);
            // 64-bit counters can step past the last tile without overflow. Tiles start at the
            // rectangle's top left and may overhang it, which Clip cuts off.
            for (std::int64_t top = aRect.Top; top < aRect.Bottom; top += h)
                for (std::int64_t left = aRect.Left; left < aRect.Right; left += w)
                    p.Draw({static_cast<int>(left), static_cast<int>(top), w, static_cast<int>(top + h)}, false);
        }
    }
    aCanvas->restore();
}

void TPatternList::Draw_Pattern(QPainter* aCanvas, const Pattern_Rec& Pattern, const TRect& aRect, bool Border,
                                bool Clip)
{
    const int dpi = Screen_Pixels_Per_Inch();
    Draw_Pattern(aCanvas, Pattern, aRect, Border, Clip, dpi, dpi);
}

// ---- the program's library ----

TPatternList& Global_Pattern_List()
{
    std::string path = Get_Pattern_Table_Path();
    if (path.empty() && DNA) path = DNA->Vantrel_Tables_Folder + Installed_Pattern_Library;
    if (Global_List && Same_Text(Global_List->Filename(), path)) return *Global_List;
    if (!File_Exists(path)) throw Exception("Pattern file [" + path + "] is missing.");
    if (!Global_List) {
        // Held by unique_ptr until loaded, so a throwing load leaves no half-made global.
        auto list = std::make_unique<TPatternList>();
        list->LoadFromFile(path, true);
        Global_List = list.release();
    } else {
        // Reloaded in place: references to the list stay good, but pointers to its items do not
        // survive the swap.
        Global_List->LoadFromFile(path, true);
    }
    return *Global_List;
}

void Free_Global_Pattern_List()
{
    TPatternList* list = Global_List;
    Global_List = nullptr;
    delete list;
}

// Asks without triggering a load.
bool Global_Pattern_List_Exists() { return Global_List != nullptr; }

void Draw_Pattern_In_Rect(QPainter* aCanvas, const Pattern_Rec& Pattern, int Left, int Top, int Right, int Bottom,
                          bool Border, bool Clip)
{
    Global_Pattern_List().Draw_Pattern(aCanvas, Pattern, {Left, Top, Right, Bottom}, Border, Clip);
}

int Screen_Pixels_Per_Inch()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        if (const QScreen* s = QGuiApplication::primaryScreen())
            return static_cast<int>(std::lround(s->logicalDotsPerInch()));
    // Used without a GUI application or a screen.
    return 96;
}
