#include "boreholes/Borehole_Map_Space.h"

#include "core/Geometry.h"

#include <algorithm>
#include <cmath>

namespace {

int Round_Int(double v) { return static_cast<int>(Round_Half_Even(v)); }

double Round_2(double v) { return Round_Half_Even(v * 100.0) / 100.0; }

}  // namespace

Rectangle_Type Pad_Map_Bounds(const Rectangle_Type& bounds)
{
    Rectangle_Type r{};
    r.Create(bounds, true);
    if (r.Get_Width() < Map_Zero_Extent) {
        r.X_Min -= Map_Single_Borehole_Pad;
        r.X_Max += Map_Single_Borehole_Pad;
    }
    if (r.Get_Height() < Map_Zero_Extent) {
        r.Y_Min -= Map_Single_Borehole_Pad;
        r.Y_Max += Map_Single_Borehole_Pad;
    }
    return r;
}

void TSBMap::Set_Bounds(const Rectangle_Type& bounds) { bounds_ = Pad_Map_Bounds(bounds); }

void TSBMap::Set_Picture_Size(int width, int height)
{
    width_ = std::max(1, width);
    height_ = std::max(1, height);
}

int TSBMap::X_Local(double x) const
{
    return Round_Int((x - bounds_.X_Min) / bounds_.Get_Width() * width_);
}

int TSBMap::Y_Local(double y) const
{
    return height_ - Round_Int(height_ * (y - bounds_.Y_Min) / bounds_.Get_Height());
}

double TSBMap::X_Global(double column) const { return bounds_.X_Min + bounds_.Get_Width() * column / width_; }

double TSBMap::Y_Global(double row) const { return bounds_.Y_Min + bounds_.Get_Height() * (height_ - row) / height_; }

Rectangle_Type TSBMap::GlobalRect(const TRect& pixels) const
{
    Rectangle_Type r{};
    r.X_Min = X_Global(pixels.Left);
    r.Y_Min = Y_Global(pixels.Top);
    r.X_Max = X_Global(pixels.Right);
    r.Y_Max = Y_Global(pixels.Bottom);
    r.NormalizeRect();
    r.X_Min = std::clamp(r.X_Min, bounds_.X_Min, bounds_.X_Max);
    r.X_Max = std::clamp(r.X_Max, bounds_.X_Min, bounds_.X_Max);
    r.Y_Min = std::clamp(r.Y_Min, bounds_.Y_Min, bounds_.Y_Max);
    r.Y_Max = std::clamp(r.Y_Max, bounds_.Y_Min, bounds_.Y_Max);
    return r;
}

TRect TSBMap::LocalRect(const Rectangle_Type& world) const
{
    return {X_Local(world.X_Min), Y_Local(world.Y_Min), X_Local(world.X_Max), Y_Local(world.Y_Max)};
}

TPoint TSBMap::xy_control(int x, int y, int control_width, int control_height) const
{
    const double a = double(width_) / height_;
    const double cw = std::max(1, control_width);
    const double ch = std::max(1, control_height);
    if (a > cw / ch)
        return {Round_Int(x * cw / width_), Round_Int(y * (cw / a) / height_)};
    return {Round_Int(x * ch * a / width_), Round_Int(y * ch / height_)};
}

TPoint TSBMap::xy_picture(int x, int y, const TRect& drawn, bool& in_rect) const
{
    const int dw = drawn.Right - drawn.Left;
    const int dh = drawn.Bottom - drawn.Top;
    in_rect = dw > 0 && dh > 0 && x >= drawn.Left && x < drawn.Right && y >= drawn.Top && y < drawn.Bottom;
    if (in_rect)
        return {static_cast<int>(std::trunc(double(x - drawn.Left) / dw * width_)),
                static_cast<int>(std::trunc(double(y - drawn.Top) / dh * height_))};
    return {std::clamp(x, 0, std::max(0, drawn.Right)), std::clamp(y, 0, std::max(0, drawn.Bottom))};
}

TMapCircle CircleFromRect(const Rectangle_Type& world)
{
    const double r = std::min(Round_2(std::fabs(world.Get_Width()) / 2), Round_2(std::fabs(world.Get_Height()) / 2));
    return {world.X_Min + r, world.Y_Min + r, r};
}
