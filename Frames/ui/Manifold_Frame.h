#pragma once
// The manifold frame (F_Manifold): a named bundle of option pages that many commands share.
// Process makes the frame's own page control and adds the pages of its layout (Manifold) from
// the widget-free page table (Frames/Manifold_Pages.h), each page's condition tested on the
// frame's command as it is added; nested manifolds and page frames are built when their page is
// first shown. For M_Bore_Map a strip above the pages holds BOREHOLE_MAP OMIT_OUTSIDE_PROJECT.
// A layout or command without pages gives an empty page control, no error. The frame saves
// only that binding and the check tabs' states (the base Save); its pages save themselves.

#include "Frames/ui/Base_Frame.h"

class TCheckBox;

class TManifold_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TManifold_Frame(QWidget* AOwner);
    void Process() override;

    TPanel* Borehole_Display_Panel = nullptr;
    TCheckBox* Omit_Outside_Project = nullptr;
};
