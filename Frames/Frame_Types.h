#pragma once
// The names of the kinds of option frame (TFrame_Type) and of the page layouts of the manifold
// frame (TManifold), whose values live in commands/Frame_Type_Values.h. The names are shown to
// users in the frames' error messages. Pure data, any thread.

#include "commands/Frame_Type_Values.h"

#include <string>

// The enumerator name ("F_TY_Col_Abs"); "F_<n>" for a value outside the enumeration.
std::string Frame_Type_Name(int Frame_Type);
// The enumerator name ("M_Grid_Create"); "M_<n>" outside the enumeration.
std::string Manifold_Name(int Manifold);
// The value of a name (exact case); false when no value has it.
bool Frame_Type_Of_Name(const std::string& Name, TFrame_Type& Frame_Type);
bool Manifold_Of_Name(const std::string& Name, TManifold& Manifold);
// The class that stands for a frame type: "T" + the name less "F_" + "_Frame", except the
// frames named otherwise ("TStereo_Frame" for both stereonet types). Empty for F_More_Info,
// which has no class, and outside the enumeration.
std::string Frame_Class_Name_Of(int Frame_Type);
