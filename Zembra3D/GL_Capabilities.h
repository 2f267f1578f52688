#pragma once
// What the OpenGL driver supports, read once when the viewer starts OpenGL and kept for the
// process (all 0 before), and the render scale that off-screen rendering and printing set for
// their output (1 and no width addend on screen). Scene items and the OpenGL back-end scale
// and clamp their line widths, point sizes and stipple factors through these. Main thread only.

struct TGL_Capabilities {
    float Line_Width_Low = 0, Line_Width_High = 0;
    int Point_Size_Low = 0, Point_Size_High = 0;
    int Max_Texture_Size = 0;
};

TGL_Capabilities& GL_Capabilities();
// Queries the current OpenGL context; does nothing without one.
void Read_GL_Capabilities();

// The render scale and the line-width addend of the output being drawn.
double& Render_Line_Scale();
float& Render_Line_Width_Adjust();

// Width x scale + addend, clamped into the driver's range (low <= 0 counts as 1, high below
// low as low).
float Scaled_Line_Width(float width);
// Size x scale, clamped into the driver's point-size range (low at least 1).
float Scaled_Point_Size(float size);
// A width clamped into the driver's line-width range; unchanged while the range is unknown.
float Clamp_To_Line_Width_Range(float width);
// The factor of line stipple patterns: the render scale rounded, 1..256.
int Stipple_Factor();
