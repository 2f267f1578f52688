#pragma once
// The families of solid estimators that register in the estimator registry (Solid_Estimators.h);
// the program's install routine calls each once. Kept apart from the registry so that the
// install routine does not see the estimators' types.

// The inverse distance, closest point and distance estimators: codes 4, 9, 10 and 12
// ("TModeler_Distance_To_Point", "TModeler_IDW2", "TModeler_Anisotropic",
// "TModeler_Closest_Point").
void Register_Solid_Estimators();

// The continuous estimators: codes 5 (flavour 3, "TModeler_Dweight"), 7 ("TModeler_IDWTB"),
// 8 (the three advanced searches), 14 ("THighest_Probability"), 16 ("TKriging3D"), 17 and 18
// (the trend solids), 19 ("Run_Layer_Stacker"), 21 ("TRBF") and the colour build. Directional weighting's
// flavours 0 to 2 have no entry yet.
void Register_Continuous_Solid_Estimators();
