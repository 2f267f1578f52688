#pragma once
// The datasheet option frame: a datasheet file (the frame's parameter) shown in an embedded
// datasheet frame of an options window, written back when the options are saved (through the
// save-datasheet command, so the sheet's own save rules apply). Main thread.

#include "Frames/ui/Base_Frame.h"

class TDatasheet_Frame;

class TDataMan_Frame : public TBase_Frame {
public:
    explicit TDataMan_Frame(QWidget* AOwner);
    void Process() override;
    void Save() override;

    TDatasheet_Frame* DataMan = nullptr;
};
