/*
 * Keeps a pattern's elements as raw pointers and draws, scales, searches, loads and saves them. A
 * flag fixed at construction decides whether removing an entry also frees it, so one class serves
 * both as the owner of elements and as a selection pointing into another list. DeleteSelected and
 * ChangeZOrder go through each element's Owner to change the list it belongs to.
 */
#include "symbols/PatternLst.h"

#include "core/TextHelpers.h"
#include "platform/Exceptions.h"

#include <algorithm>
#include <memory>

TPatternLst::TPatternLst(QPainter* ACanvas, bool OwnsList) : Canvas(ACanvas), fOwns(OwnsList) {}

TPatternLst::~TPatternLst() { Clear(); }

int TPatternLst::IndexOf(const TBaseGraphic* g) const
{
    const auto it = std::find(fItems.begin(), fItems.end(), g);
    return it == fItems.end() ? -1 : static_cast<int>(it - fItems.begin());
}

int TPatternLst::Add(TBaseGraphic* g)
{
    fItems.push_back(g);
    return Count() - 1;
}

void TPatternLst::Insert(int Index, TBaseGraphic* g) { fItems.insert(fItems.begin() + Index, g); }

void TPatternLst::Extract(TBaseGraphic* g)
{
    const int i = IndexOf(g);
    if (i >= 0) fItems.erase(fItems.begin() + i);
}

void TPatternLst::Remove(TBaseGraphic* g)
{
    const int i = IndexOf(g);
    if (i >= 0) Delete(i);
}

void TPatternLst::Delete(int Index)
{
    TBaseGraphic* g = fItems[Index];
    fItems.erase(fItems.begin() + Index);
    if (fOwns) delete g;
}

// NewIndex is the position in the finished list and must be at most Count() - 1: with A, B, C,
// Move(0, 2) gives B, C, A.
void TPatternLst::Move(int CurIndex, int NewIndex)
{
    if (CurIndex == NewIndex) return;
    TBaseGraphic* g = fItems[CurIndex];
    fItems.erase(fItems.begin() + CurIndex);
    fItems.insert(fItems.begin() + NewIndex, g);
}

void TPatternLst::Clear()
{
    std::vector<TBaseGraphic*> items;
    // Swapping first means the list is already empty while the elements are being destroyed.
    items.swap(fItems);
    if (fOwns)
        for (TBaseGraphic* g : items) delete g;
}

void TPatternLst::Draw(const TRect& aRect, bool Designer)
{
    for (TBaseGraphic* g : fItems) g->Draw(aRect, Designer);
}

// With Size (100, 100) and aRect Left 10, Top 0, Right 50, Bottom 40, vertex (50, 25) becomes (10
// + 25, 40 - 10) = (35, 30). Subtracting from Bottom turns upward design y into downward device y.
TPoints TPatternLst::ScaleVertices(const TRect& aRect, const TPoints& Vertices, bool Designer) const
{
    const int denX = Designer ? Pattern_Design_Frame : Size.x();
    const int denY = Designer ? Pattern_Design_Frame : Size.y();
    TPoints out;
    out.reserve(Vertices.size());
    for (const QPoint& v : Vertices)
        out.emplace_back(aRect.Left + Sym_MulDiv(v.x(), aRect.Right, denX),
                         aRect.Bottom - Sym_MulDiv(v.y(), aRect.Bottom - aRect.Top, denY));
    return out;
}

QPoint TPatternLst::GetSize()
{
    // Starting from zero keeps the origin inside the extent, so elements lying wholly at negative
    // coordinates add nothing. Top is the larger y of a design rectangle.
    Size = QPoint(0, 0);
    for (const TBaseGraphic* g : fItems) {
        const TDesign_Rect r = g->BoundsRect();
        Size.setX(std::max(Size.x(), r.Right));
        Size.setY(std::max(Size.y(), r.Top));
    }
    return Size;
}

void TPatternLst::MoveItems(int dx, int dy)
{
    for (TBaseGraphic* g : fItems) g->Move(dx, dy);
}

// Searches from item 0, so where elements overlap the one furthest back is returned; FindSelection
// searches from the front.
TBaseGraphic* TPatternLst::FindGraphic(int X, int Y)
{
    for (TBaseGraphic* g : fItems)
        if (g->Hit(X, Y) >= 0) return g;
    return nullptr;
}

bool TPatternLst::Inside(int X, int Y)
{
    bool any = false;
    for (TBaseGraphic* g : fItems)
        if (g->Hit(X, Y) >= 0) any = true;
    return any;
}

int TPatternLst::FindSelection(const TDesign_Rect& aRect, TPatternLst& Select, bool Append)
{
    if (!Append) Select.ClearSelected();
    TDesign_Rect r = aRect;
    const bool point = r.Left == r.Right && r.Top == r.Bottom;
    if (!point) {
        // Puts the corners in order for a box given in any direction; design y grows upward, so
        // Top must be the larger value.
        if (r.Right < r.Left) std::swap(r.Left, r.Right);
        if (r.Top < r.Bottom) std::swap(r.Top, r.Bottom);
    }
    for (int i = Count() - 1; i >= 0; --i) {
        TBaseGraphic* g = fItems[i];
        if (!g->InsideRect(r)) continue;
        // With Append an element may already be selected; the check keeps it from being listed
        // twice.
        if (Select.IndexOf(g) < 0) Select.Add(g);
        g->SetSelected(true);
        if (point) break;
    }
    return Select.Count();
}

void TPatternLst::ClearSelected()
{
    // The flags must be reset before Clear, which may free the elements.
    for (TBaseGraphic* g : fItems) g->SetSelected(false);
    Clear();
}

int TPatternLst::DeleteSelected()
{
    const int n = Count();
    std::vector<TBaseGraphic*> items;
    // Emptied before any element is freed, so the selection never holds a dangling pointer.
    // Owner->Remove frees the element only if that owner owns its items.
    items.swap(fItems);
    for (TBaseGraphic* g : items) {
        if (g->Owner && g->Owner != this)
            g->Owner->Remove(g);
        else if (fOwns)
            delete g;
    }
    return n;
}

void TPatternLst::ChangeZOrder(bool SendToBack)
{
    for (TBaseGraphic* g : fItems) {
        TPatternLst* owner = g->Owner;
        if (!owner || owner == this) continue;
        const int i = owner->IndexOf(g);
        if (i < 0) continue;
        // Each element goes to the very end of its owner, so the last one handled lies outermost:
        // a selection C, B sent to the back leaves B behind C.
        owner->Move(i, SendToBack ? 0 : owner->Count() - 1);
    }
}

bool TPatternLst::Load(const pugi::xml_node& sNode)
{
    if (!Same_Text(sNode.name(), "CLIPBOARD")) Clear();
    Size = QPoint(0, 0);
    try {
        for (const pugi::xml_node& c : sNode.children()) {
            if (c.type() != pugi::node_element) continue;
            std::unique_ptr<TBaseGraphic> g;
            if (Same_Text(c.name(), "CIRCLE"))
                g = std::make_unique<TPatCircle>(this);
            else if (Same_Text(c.name(), "RECT"))
                g = std::make_unique<TPatRect>(this);
            else if (Same_Text(c.name(), "LINE"))
                g = std::make_unique<TPatLine>(this);
            else if (Same_Text(c.name(), "POLY"))
                g = std::make_unique<TPatPoly>(this);
            else
                throw Exception("invalid name [" + std::string(c.name()) + "]");
            // Until the element has loaded, the unique_ptr holds it, so a failure frees it and the
            // list never receives a half-read element.
            if (!g->Load(c)) throw Exception("error loading " + std::string(sNode.name()));
            Add(g.release());
        }
    } catch (const std::exception& e) {
        throw Exception(std::string("Unable to load pattern - ") + e.what());
    }
    return true;
}

// Old children go first, so saving twice does not duplicate elements; the node's attributes stay.
bool TPatternLst::Save(pugi::xml_node& sNode)
{
    while (pugi::xml_node c = sNode.first_child()) sNode.remove_child(c);
    for (TBaseGraphic* g : fItems)
        if (!g->Save(sNode)) throw Exception("failed to save pattern");
    return true;
}
