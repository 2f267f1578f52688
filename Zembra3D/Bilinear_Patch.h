#pragma once
// A flat four-cornered patch drawn straight with OpenGL evaluators (not through TDrawBase):
// p0, p1, p2, p3 follow each other around it; u divisions along p0->p1, v along p1->p2. When
// filled, the mesh is drawn as polygons in the fill colour with the opacity, pushed back a
// little so that its grid lines, drawn after it in the opaque line colour, stay visible. Does
// nothing without a current OpenGL context.

#include "core/Vector3.h"

void Draw_Bilinear_Patch(const TVector3& p0, const TVector3& p1, const TVector3& p2, const TVector3& p3, int u,
                         int v, const T3DColor& line, const T3DColor& fill, double alpha, bool filled);
