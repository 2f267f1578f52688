/*
 * Hands the four corners to OpenGL as a 2 by 2 control net and lets its evaluators build the mesh,
 * first as polygons when filling is asked for, then as grid lines.
 */
#include "Zembra3D/Bilinear_Patch.h"

#include "Zembra3D/DrawGL.h"

#include <GL/gl.h>

#include <algorithm>

void Draw_Bilinear_Patch(const TVector3& p0, const TVector3& p1, const TVector3& p2, const TVector3& p3, int u,
                         int v, const T3DColor& line, const T3DColor& fill, double alpha, bool filled)
{
    if (!Scene_GL_Current()) return;
    u = std::max(1, u);
    v = std::max(1, v);
    // Control points in (u, v) order: p0 (0,0), p1 (1,0), p3 (0,1), p2 (1,1).
    const TVector3* order[4] = {&p0, &p1, &p3, &p2};
    GLfloat ctrl[12];
    for (int k = 0; k < 4; ++k) {
        ctrl[3 * k] = static_cast<GLfloat>(order[k]->X);
        ctrl[3 * k + 1] = static_cast<GLfloat>(order[k]->Y);
        ctrl[3 * k + 2] = static_cast<GLfloat>(order[k]->Z);
    }
    // Neighbours in u lie 3 floats apart and neighbours in v 6 apart, so ctrl must hold both u
    // ends of v = 0 before those of v = 1.
    glMap2f(GL_MAP2_VERTEX_3, 0, 1, 3, 2, 0, 1, 6, 2, ctrl);
    glEnable(GL_MAP2_VERTEX_3);
    glMapGrid2f(u, 0, 1, v, 0, 1);
    if (filled) {
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(1, 1);
        glColor4f(fill.Red, fill.Green, fill.Blue, static_cast<GLfloat>(alpha));
        glEvalMesh2(GL_FILL, 0, u, 0, v);
        glDisable(GL_POLYGON_OFFSET_FILL);
    }
    glColor4f(line.Red, line.Green, line.Blue, 1);
    glEvalMesh2(GL_LINE, 0, u, 0, v);
    glDisable(GL_MAP2_VERTEX_3);
}
