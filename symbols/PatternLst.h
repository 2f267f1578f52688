#pragma once
// One fill pattern: an ordered list of elements (item 0 drawn first, at the back) with the
// drawing state the elements read (painter, colour, line factor, resolution) and the pattern's
// extent in design units. A pattern list owns its elements; the designer's selection is a
// second, non-owning list of elements that belong to another list (their Owner).
//
// Drawing fields are not reset after drawing: each caller sets the fields it needs just
// before Draw. Main thread only.

#include "symbols/BaseGraphic.h"

#include <QPoint>

#include <pugixml.hpp>

#include <vector>

class QPainter;

class TPatternLst {
public:
    explicit TPatternLst(QPainter* ACanvas = nullptr, bool OwnsList = true);
    ~TPatternLst();
    TPatternLst(const TPatternLst&) = delete;
    TPatternLst& operator=(const TPatternLst&) = delete;

    QPainter* Canvas = nullptr;
    TColor Foreground = 0x800000;
    TColor Background = 0xFFFFFF;
    // Largest x and largest y reached by any vertex, from (0, 0).
    QPoint Size;
    int LineFactor = 1;
    int RealDPI = 96;

    // ---- the list ----
    bool OwnsObjects() const { return fOwns; }
    int Count() const { return static_cast<int>(fItems.size()); }
    bool Empty() const { return fItems.empty(); }
    TBaseGraphic* Items(int i) const { return fItems[i]; }
    int IndexOf(const TBaseGraphic* g) const;
    // Appends (the list takes the element when it owns its items); returns the index.
    int Add(TBaseGraphic* g);
    void Insert(int Index, TBaseGraphic* g);
    // Takes the element out without freeing it.
    void Extract(TBaseGraphic* g);
    // Removes the element and frees it when the list owns its items.
    void Remove(TBaseGraphic* g);
    void Delete(int Index);
    void Move(int CurIndex, int NewIndex);
    // Frees the elements when the list owns them, and empties it.
    void Clear();

    // ---- drawing ----
    void Draw(const TRect& aRect, bool Designer);
    // Device points of design vertices. In x, aRect.Left is the left edge and aRect.Right the
    // width; in y, Top and Bottom are the edges. The denominator is (1500, 1500) for the
    // designer, else Size: x' = Left + MulDiv(x, Right, den.x), y' = Bottom - MulDiv(y,
    // Bottom - Top, den.y).
    TPoints ScaleVertices(const TRect& aRect, const TPoints& Vertices, bool Designer) const;
    // Recomputes Size from the elements' bounding boxes.
    QPoint GetSize();

    // ---- designer operations ----
    void MoveItems(int dx, int dy);
    TBaseGraphic* FindGraphic(int X, int Y);
    bool Inside(int X, int Y);
    // Fills the selection list Select with the elements inside aRect (front-most first; a
    // single point selects one element); returns the selection's count.
    int FindSelection(const TDesign_Rect& aRect, TPatternLst& Select, bool Append);
    // Clears every element's Selected and empties the list (a pattern list frees its elements;
    // a selection list leaves them in their pattern).
    void ClearSelected();
    void ClearAll() { ClearSelected(); }
    // For a selection list: deletes its elements from their owners; returns how many.
    int DeleteSelected();
    // For a selection list: moves its elements within their owners to the back or the front.
    void ChangeZOrder(bool SendToBack);

    // ---- XML ----
    // A node named CLIPBOARD appends its elements; any other node replaces the list. Raises
    // Exception "Unable to load pattern - ..." on failure (elements read before it stay).
    bool Load(const pugi::xml_node& sNode);
    // Replaces sNode's children by the elements; raises "failed to save pattern".
    bool Save(pugi::xml_node& sNode);

private:
    std::vector<TBaseGraphic*> fItems;
    bool fOwns;
};

// The pattern designer's frame, in design units.
inline constexpr int Pattern_Design_Frame = 1500;
