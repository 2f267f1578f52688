#pragma once
// The pictures the program ships in the tables folder's resources/ as PNG files (drawn by
// tables/make-resource-pictures.py), found by name: "PROJECT_DIMENSIONS", "ZOOM", "ARROW_01".
// A missing or unreadable file gives a null image, which the controls show as no picture.

#include <QImage>

#include <string>

std::string Resource_Picture_File(const std::string& Name);
QImage Load_Resource_Picture(const std::string& Name);
// A bitmap drawn transparently: every pixel of its bottom-left pixel's colour becomes clear.
QImage Load_Transparent_Resource_Bitmap(const std::string& Name);
