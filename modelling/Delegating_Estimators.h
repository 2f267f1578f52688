#pragma once
// Estimators that hand the control points and the solid to a modelling object of their own
// and return its result: TTriLayering (code 20, tri-layered lithology modelling).

#include "modelling/Modeler_Core.h"

class TTriLayering : public TModeler_Core {
public:
    // Reads the "TRILAYERING" options; the input filter range is passed but never applied.
    bool Process_Model() override;
};
