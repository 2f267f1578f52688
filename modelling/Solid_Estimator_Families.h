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
