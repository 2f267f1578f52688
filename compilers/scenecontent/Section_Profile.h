#pragma once
// A saved section or profile diagram stood upright in a 3D scene: the diagram is rendered into
// one image (white see-through), cut into vertical strips, one per trace segment plus the parts
// before the first and after the last profile point, and each strip hangs as a bitmap panel on
// its segment from the diagram's bottom to its top elevation (options SECTION_PROFILE). Command
// 606 and the executor's 2D-to-3D conversion of section diagrams use it. Main thread only.

#include "core/TypeDefs.h"

#include <QImage>

#include <memory>
#include <string>
#include <vector>

class Zb2D_Object;
class Zb3D_Object;
struct TOutput_Services;

// One strip: image columns [Left, Right) standing from Start (at Left) to End (at Right).
struct TSection_Strip {
    int Left = 0, Right = 0;
    xy_type Start{}, End{};
};

// The strips of a trace over an image Width pixels wide whose horizontal axis runs X_Min to
// X_Min + Range; the caller has checked at least two points, a trace length and a range above
// zero. Strips may be empty or reach outside the image; Process clamps them.
std::vector<TSection_Strip> Section_Strips(const std::vector<xy_type>& Points, double X_Min, double Range, int Width);

class TSectionProfile {
public:
    TSectionProfile(Zb3D_Object* Scene, const std::string& Input_Name);
    ~TSectionProfile();
    TSectionProfile(const TSectionProfile&) = delete;
    TSectionProfile& operator=(const TSectionProfile&) = delete;

    bool Process();
    bool Render_Section_Bitmap();

    std::string fInputName;
    std::string fDibName;
    std::unique_ptr<QImage> png;
    std::unique_ptr<Zb2D_Object> VnzList;
    Zb3D_Object* Zb3D = nullptr;
};

// The executor's conversion of a section diagram into a scene.
void Install_Section_Profile_To_3D(TOutput_Services& Services);
