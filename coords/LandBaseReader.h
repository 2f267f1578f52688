#pragma once
// The land-base reader behind the converters' land-base interface: the converters speak true
// township and range values (3.5 for 3½), the land-base files store quarters in the tenths
// digit (3.2), so the two are translated here.

#include "coords/ConverterLandBase.h"

// Land-base value (quarters in the tenths digit) from a true value and back.
double Land_Base_Value(double True_Value);
double True_Land_Value(double Land_Base_Value);

// A land base that reads the land-base files of a folder.
std::unique_ptr<TLand_Base> Create_Quill_Land_Base();

// Makes the converters use the land-base reader.
void Register_Quill_Land_Base();
