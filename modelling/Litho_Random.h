#pragma once
// The random draws of the lithology estimators (the shuffle and percentages of lateral
// blending's "FULLY_RANDOM", the limb fractions of tri-layering): a uniform integer in
// 0..Range - 1 from a seeded engine, or from the source a test installs.

#include <functional>

using TLitho_Random = std::function<int(int Range)>;
// Installs a source and returns the one replaced. The program installs Engine_Litho_Random;
// tests install fixed draws.
TLitho_Random Set_Litho_Random_Source(TLitho_Random Source);
// The seeded engine (one for the whole program, shared by every thread).
int Engine_Litho_Random(int Range);
// A uniform integer in 0..Range - 1 (Range at least 1).
int Litho_Random(int Range);
