#pragma once
// What the windows that host option frames know of the location pages' index maps (the base of
// those frames carries it): while resize_enabled is set, a resize of the frame redraws its map.
// A closing host clears it first, so that taking the frames down draws nothing.

class TIndex_Map_State {
public:
    virtual ~TIndex_Map_State() = default;
    bool resize_enabled = false;
};
