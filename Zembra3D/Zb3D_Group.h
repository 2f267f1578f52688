#pragma once
// The container item of the scene tree ("GROUP"): its node's children are the items it holds,
// groups included. It forwards drawing (ticked children only), coordinate conversion and
// saving to them, hands its transparency down on request, and carries the settings of a
// reference cage, written back unchanged and only when complete and usable. The group does
// not own its children: their nodes do.

#include "Zembra3D/Zb3DTypes.h"

class T3DGroup : public T3DBase {
public:
    using T3DBase::T3DBase;
    void Draw(TDrawBase* dObj, bool Fast, TDrawMode DrawMode) override;
    void Write(std::ostream& F, int Level, bool Enabled) override;
    // The group's own data only; the reader reads the nested item elements into its node.
    bool XMLRead(pugi::xml_node PXNode) override;
    void XMLWrite(pugi::xml_node PXNode) override;
    void AdjustCoordinates(TGConvert& Converter) override;
    // Gives every item below, at every level, the group's transparency.
    void UpdateChildTransparency();

    bool CageSettingsValid = false;
    double CageXMin = 0, CageXMax = 0, CageYMin = 0, CageYMax = 0, CageZMin = 0, CageZMax = 0;
    double CageXYFactor = 0, CageZFactor = 0;
    double CageXInterval = 0, CageYInterval = 0, CageZInterval = 0;
    std::int32_t CageXDecimals = 0, CageYDecimals = 0, CageZDecimals = 0;
};
