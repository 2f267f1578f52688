#pragma once
// The rectangle and circle the user drags on the borehole selection map, in picture pixels.
// Window-free: a drag only changes the rubber-band rectangle, which the map widget paints as an
// overlay on its next repaint, so nothing here draws.

#include "core/Int_Rect.h"

class TSBMap;

enum class TEditMode { emNone, emMove, emHandle };

// The cursor a handle index asks for.
enum class TSBCursor { SizeNWSE, SizeNESW, SizeNS, SizeWE, SizeAll };

// Handle indexes: 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left, 4 top, 5 right,
// 6 bottom, 7 left.
class TSBBase {
public:
    explicit TSBBase(const TSBMap* map) : map_(map) {}
    virtual ~TSBBase() = default;

    const TSBMap* MapSpace() const { return map_; }
    void SetRect(const TRect& r) { localRect_ = r; }
    TRect GetRect() const { return localRect_; }
    // The rubber band while a move or handle drag runs.
    TRect MoveRect() const { return moveRect_; }
    bool Dragging() const { return dragging_; }

    virtual bool Hit(const TPoint& pt) const;
    // The handle under pt within the handle size, or -1; corners before edges.
    int SizeHit(const TPoint& pt, const TPoint& handle_size) const;
    static TSBCursor SetCursor(int handle_index, TEditMode& edit_mode);

    void StartMove();
    void Move(const TPoint& d);
    // d' = start - current, so the shape ends where its rubber band was.
    void EndMove(const TPoint& d_end);
    void StartHandleDrag();
    virtual void HandleDrag(int x_incr, int y_incr, int vtx_index);
    virtual void EndHandleDrag(int x_incr, int y_incr, int vtx_index);

protected:
    static TRect Move_Sides(TRect r, int x_incr, int y_incr, int vtx_index);
    TRect localRect_{};
    TRect moveRect_{};
    bool dragging_ = false;

private:
    const TSBMap* map_;
};

class TSBRectangle : public TSBBase {
public:
    using TSBBase::TSBBase;
};

// The ellipse inscribed in its rectangle; handles grow or shrink it evenly on all sides.
class TSBCircle : public TSBBase {
public:
    using TSBBase::TSBBase;
    bool Hit(const TPoint& pt) const override;
    void HandleDrag(int x_incr, int y_incr, int vtx_index) override;
    void EndHandleDrag(int x_incr, int y_incr, int vtx_index) override;

private:
    static int Growth(int x_incr, int y_incr, int vtx_index);
};
