#pragma once
// The preview of a project colour table on the colour pages: the image filled white and outlined
// in black, then one cell per colour of the table built in the table-based scheme, Width div
// Count pixels wide, each next cell one white pixel after the previous one's end (so a table
// with more colours than pixels shows only the one-pixel steps). No rows: the outline alone.

#include "core/TypeDefs.h"

#include <QImage>

#include <string>

void Paint_Color_Table_Preview(QImage& Image, const std::string& Table_Name, const TColorfill_Array& Rows);
