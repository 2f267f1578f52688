#pragma once
// Points of a grid's slope directions: one per node (column by column), X3, Y3 the node, Z3 its
// value, Azi1 the aspect, Dip1 the slope in percent, Dip2 the second derivative; for a
// stereonet also the great-circle line of "STEREO" "GREAT_CIRCLE_LTYPE".

#include "datasheet/Particle_Core.h"

#include <string>

bool Grid_To_Direction_Particles(const std::string& Grid_File, bool Fill_Nulls, double Fill_Value, bool Include_Nulls,
                                 bool For_Stereonet, TParticles& Particles);
