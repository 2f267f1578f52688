#include "settings/Window_Layout.h"

#include "core/TextHelpers.h"

#include <algorithm>
#include <cstdint>

TCorner Corner_At(int X, int Y, int Width, int Height)
{
    const bool left = X < Sizing_Band, right = X > Width - Sizing_Band;
    const bool top = Y < Sizing_Band, bottom = Y > Height - Sizing_Band;
    if (left) return top ? cNW : bottom ? cSW : cWest;
    if (right) return top ? cNE : bottom ? cSE : cEast;
    return bottom ? cSouth : top ? cNorth : cNone;
}

TSizing_Cursor Corner_Cursor(TCorner Corner)
{
    switch (Corner) {
    case cNorth:
    case cSouth: return TSizing_Cursor::North_South;
    case cWest:
    case cEast: return TSizing_Cursor::West_East;
    case cNW:
    case cSE: return TSizing_Cursor::NW_SE;
    case cNE:
    case cSW: return TSizing_Cursor::NE_SW;
    case cNone: break;
    }
    return TSizing_Cursor::Unchanged;
}

void Drag_Corner(TRect& r, TCorner Corner, int X, int Y)
{
    switch (Corner) {
    case cNorth: r.Top = Y; break;
    case cWest: r.Left = X; break;
    case cSouth: r.Bottom = Y; break;
    case cEast: r.Right = X; break;
    case cNW: r.Left = X, r.Top = Y; break;
    case cNE: r.Top = Y, r.Right = X; break;
    case cSW: r.Bottom = Y, r.Left = X; break;
    case cSE: r.Right = X, r.Bottom = Y; break;
    case cNone: break;
    }
}

TRect Released_Bounds(const TRect& p)
{
    return Rect_Of(p.Left, p.Top, std::max(Rect_Width(p), Min_Dragged_Width), std::max(Rect_Height(p), Min_Dragged_Height));
}

bool Visible_On_Monitors(const TRect& b, const std::vector<TRect>& Work_Areas)
{
    const std::int64_t area = static_cast<std::int64_t>(Rect_Width(b)) * Rect_Height(b);
    if (area <= 0) return false;
    for (const TRect& w : Work_Areas) {
        const int iw = std::min(b.Right, w.Right) - std::max(b.Left, w.Left);
        const int ih = std::min(b.Bottom, w.Bottom) - std::max(b.Top, w.Top);
        if (iw <= 0 || ih <= 0) continue;
        if (static_cast<double>(static_cast<std::int64_t>(iw) * ih) / static_cast<double>(area) >= 0.2) return true;
    }
    return false;
}

TRect Move_Into_Work_Area(const TRect& b, const TRect& a)
{
    const int w = Rect_Width(b), h = Rect_Height(b);
    int left = b.Left, top = b.Top;
    if (left < a.Left) left = a.Left;
    if (top < a.Top) top = a.Top;
    if (left + w > a.Right) left = a.Right - w;
    if (top + h > a.Bottom) top = a.Bottom - h;
    return Rect_Of(left, top, w, h);
}

TRect Limit_Moving_Rect(const TRect& p, const TRect& d)
{
    TRect r = p;
    if (r.Left < d.Left) {
        r.Right += d.Left - r.Left;
        r.Left = d.Left;
    }
    if (r.Top < d.Top) {
        r.Bottom += d.Top - r.Top;
        r.Top = d.Top;
    }
    return r;
}

TRect Fit_Rect_To_Desktop(const TRect& win, const TRect& d)
{
    int w = Rect_Width(win), h = Rect_Height(win), left = win.Left, top = win.Top;
    if (h > Rect_Height(d)) h = Rect_Height(d);
    if (w > Rect_Width(d)) w = Rect_Width(d);
    if (left < d.Left) left = d.Left;
    else if (left + w > d.Right) left = d.Right - w;
    if (top < d.Top) top = d.Top;
    else if (top + h > d.Bottom) top = d.Bottom - h;
    return Rect_Of(left, top, w, h);
}

bool Is_Main_Window_Name(const std::string& Name) { return Same_Text(Name, "VN"); }

bool Takes_Part_In_Arrange(const std::string& Name)
{
    if (Is_Main_Window_Name(Name)) return true;
    for (const char* part : {"Launch_Form", "Zb2dFrm", "Zb3dMainFrm", "VnReportFrm"})
        if (Find_Text(Name, part) != std::string::npos) return true;
    return false;
}

bool Tile_Shape(int n, int& Columns, int& Rows)
{
    switch (n) {
    case 2: Columns = 1, Rows = 2; return true;
    case 3:
    case 4: Columns = 2, Rows = 2; return true;
    case 5:
    case 6: Columns = 3, Rows = 2; return true;
    case 7:
    case 8:
    case 9: Columns = 3, Rows = 3; return true;
    default: return false;
    }
}

bool Arrange_Windows(TArrange_Kind Kind, const TRect& Area, int n, const std::function<TRect(int, const TRect&)>& Place)
{
    const int aw = Rect_Width(Area), ah = Rect_Height(Area);
    if (n <= 0) return Kind != TArrange_Kind::Tile;
    switch (Kind) {
    case TArrange_Kind::Horizontal: {
        int y = Area.Top;
        for (int i = 0; i < n; ++i) y += Rect_Height(Place(i, Rect_Of(Area.Left, y, aw, ah / n)));
        return true;
    }
    case TArrange_Kind::Vertical: {
        int x = Area.Left;
        for (int i = 0; i < n; ++i) x += Rect_Width(Place(i, Rect_Of(x, Area.Top, aw / n, ah)));
        return true;
    }
    case TArrange_Kind::Cascade: {
        int x = Area.Left, y = Area.Top;
        for (int i = 0; i < n; ++i, x += 20, y += 50) Place(i, Rect_Of(x, y, aw - x, ah - y));
        return true;
    }
    case TArrange_Kind::Tile: {
        int columns = 0, rows = 0;
        if (!Tile_Shape(n, columns, rows)) return false;
        const int cw = aw / columns, ch = ah / rows;
        for (int i = 0; i < n; ++i) Place(i, Rect_Of(Area.Left + (i % columns) * cw, Area.Top + (i / columns) * ch, cw, ch));
        return true;
    }
    case TArrange_Kind::Stretch: break;
    }
    return true;
}

TTwo_Forms_Layout Two_Forms_Layout(int Monitor_Count, int First_Monitor, const TRect& d, bool Side_By_Side)
{
    TTwo_Forms_Layout l;
    if (Monitor_Count <= 1) {
        l.Split = true;
        const int w = Rect_Width(d), h = Rect_Height(d);
        if (Side_By_Side) {
            l.First = Rect_Of(d.Left, d.Top, w / 2, h);
            l.Second = Rect_Of(d.Left + w / 2, d.Top, w / 2, h);
        } else {
            l.First = Rect_Of(d.Left, d.Top, w, h / 2);
            l.Second = Rect_Of(d.Left, d.Top + h / 2, w, h / 2);
        }
        return l;
    }
    for (int m = 0; m < Monitor_Count; ++m)
        if (m != First_Monitor) {
            l.Second_Monitor = m;
            break;
        }
    return l;
}

TGrid_Fit Fit_String_Grid(const std::vector<std::vector<std::string>>& Cells,
                          const std::function<int(const std::string&)>& Text_Width, int Default_Col_Width,
                          int Default_Row_Height, int Grid_Width)
{
    TGrid_Fit fit;
    for (const std::vector<std::string>& column : Cells) {
        int w = 0;
        for (std::size_t row = 0; row < column.size(); ++row) {
            const std::string& text = column[row];
            if (text.empty()) continue;
            w = std::max(w, Text_Width(text));
            const std::size_t cr = text.find('\r'), lf = text.find('\n');
            if ((cr != std::string::npos && cr > 0) || (lf != std::string::npos && lf > 0)) {
                const auto returns = std::count(text.begin(), text.end(), '\r');
                const auto feeds = std::count(text.begin(), text.end(), '\n');
                fit.Row_Heights[static_cast<int>(row)] = static_cast<int>(std::max(returns, feeds) + 1) * Default_Row_Height;
            }
        }
        fit.Col_Widths.push_back(w < Default_Col_Width ? Default_Col_Width : std::min(w + 8, Grid_Width));
    }
    return fit;
}

std::vector<int> Fit_DB_Grid(const std::vector<std::string>& Titles, const std::vector<std::vector<std::string>>& Values,
                             const std::vector<int>& Widths, const std::function<int(const std::string&)>& Text_Width,
                             int Grid_Width)
{
    std::vector<int> result = Widths;
    result.resize(Titles.size(), 0);
    for (std::size_t c = 0; c < Titles.size(); ++c) {
        int w = Text_Width(Titles[c]);
        for (const std::vector<std::string>& record : Values)
            if (c < record.size() && !record[c].empty()) w = std::max(w, Text_Width(record[c]));
        if (result[c] < w) result[c] = std::min(w + 10, Grid_Width);
    }
    return result;
}
