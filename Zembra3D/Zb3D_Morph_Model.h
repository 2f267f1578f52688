#pragma once
// Morph animations: T3DMorphModel ("MORPH_MODEL"), an iso-surface whose model moves through a
// series of solid model files, and TZb3DVoxelMorph ("VOXEL_MORPH"), the same shown as voxels.
// The frames (TMorph_Frames) change the item's model in place; each frame is worked out from the
// two models of its step. The frame caption is the frame's line of the captions.

#include "Zembra3D/Morph_Frames.h"
#include "Zembra3D/Zb3D_Iso_Surface.h"

#include <functional>
#include <string>
#include <vector>

struct TMorph_Labels {
    TlPosition Position = lpLowRight;
    bool AutoColor = false;
    std::string FontName = "Arial";
    std::int32_t FontSize = 10;
    TColor FontColor = 0;
    TFontFlags FontStyle = 0;
    double HorzOffset = 0, VertOffset = 0;
    std::vector<std::string> Captions;
};

// What both morph items share: the steps, the value range of every frame, the captions.
class TMorph_State {
public:
    TMorph_Frames Frames;
    double FGMin = 0, FGMax = 0;
    TMorph_Labels LabelAttr;

    int FMorphStepCount() const { return static_cast<int>(Frames.Steps.size()); }
    int TotalFrames() const { return Frames.TotalFrames(); }
    // The frame's caption with blanks trimmed; empty past the last caption.
    std::string Frame_Caption() const;
    // The frames move the item's model; each step that moved recolours it.
    bool DoFrameForward(bool Continuous);
    bool DoFrameBackward(bool Continuous);
    bool Rewind();
    int FrameCounter() const { return Frames.FrameCounter; }

protected:
    // MODEL_STEP and LABELS; true when the child was one of them.
    bool Read_Morph_Child(pugi::xml_node c);
    void Write_Steps(pugi::xml_node e) const;
    void Write_Labels(pugi::xml_node e) const;
    void Report_Lines(std::vector<std::string>& Text, int dec, const T3DSolidModel& m) const;
    // Step files are loaded with the item's folder rules; failures are logged.
    void Wire_Frames(T3DSolidModel& item);
public:
    // The frame's caption straight to OpenGL, over the view, when a context is current.
    void DrawFrameLabel(const TScene_Frame* frame);

protected:
    // The first frame of the item from step 0's model, recoloured; false without two steps or
    // when the model does not load.
    bool Start(T3DSolidModel& item, std::function<void()> recolour);

private:
    bool Moved(bool moved);
    T3DSolidModel* Item = nullptr;
    std::function<void()> Recolour;
};

class T3DMorphModel : public T3DIsoSurface, public TMorph_State {
public:
    using T3DIsoSurface::T3DIsoSurface;
    bool XMLRead(pugi::xml_node PXNode) override;
    void XMLWrite(pugi::xml_node PXNode) override;
    void ReadModel() override;
    void PrepareReport(std::vector<std::string>& Text, int dec);

    void Draw(TDrawBase* dObj, bool Fast, TDrawMode DrawMode) override;
    bool InitMorphModel();
};

class TZb3DVoxelMorph : public T3DSolidModel, public TMorph_State {
public:
    using T3DSolidModel::T3DSolidModel;
    bool XMLRead(pugi::xml_node PXNode) override;
    void XMLWrite(pugi::xml_node PXNode) override;
    bool Kept_Unread() const override { return false; }
    void PrepareReport(std::vector<std::string>& Text, int dec);
    void Draw(TDrawBase* dObj, bool Fast, TDrawMode DrawMode) override;

    bool InitMorphModel();
};
