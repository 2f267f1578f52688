#pragma once
// The families of solid estimators that register in the estimator registry (Solid_Estimators.h);
// the program's install routine calls each once. Kept apart from the registry so that the
// install routine does not see the estimators' types.

// The inverse distance, closest point and distance estimators: codes 4, 9, 10 and 12
// ("TModeler_Distance_To_Point", "TModeler_IDW2", "TModeler_Anisotropic",
// "TModeler_Closest_Point").
void Register_Solid_Estimators();

// The lithology and geometric estimators: codes 5 (flavours 0-2), 13, 15, 20, 22 and 23
// ("TBiased_Path", "TLateral_Extrusion", "TLateral_Blending", "TTriLayering",
// "Interpolate_ABOS_Solid", "Interpolate_Tetrahedral_Solid").
void Register_Lithology_Estimators();

// The continuous estimators: codes 5 (flavour 3, "TModeler_Dweight"), 7 ("TModeler_IDWTB"),
// 8 (the three advanced searches), 14 ("THighest_Probability"), 16 ("TKriging3D"), 17 and 18
// (the trend solids), 19 ("Run_Layer_Stacker"), 21 ("TRBF") and the colour build. Directional
// weighting's flavours 0 to 2 are the lithology family's ("TBiased_Path").
void Register_Continuous_Solid_Estimators();

// The modeller's clock (the elapsed-time lines: the steady clock) and the lithology estimators'
// random draws (the one seeded engine).
void Install_Solid_Modeller_Sources();
