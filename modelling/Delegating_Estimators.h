#pragma once
// Estimators that hand the control points and the solid to a modelling object of their own
// and return its result: TBiased_Path (code 5, flavours 0-2, biased-path weighting) and
// TTriLayering (code 20, tri-layered lithology modelling).

#include "modelling/Modeler_Core.h"

class TBiased_Path : public TModeler_Core {
public:
    // The delegate works on its own copy of the control points.
    bool Process_Model() override;
};

class TTriLayering : public TModeler_Core {
public:
    // Reads the "TRILAYERING" options; the input filter range is passed but never applied.
    bool Process_Model() override;
};
