#pragma once
// The enumerations of the raster routines, with the ordinals the settings files store: image
// kinds, image formats (colour depths), pixel formats of bitmaps, TIFF compressions and PNG
// compression levels.

#include "platform/Pixel_Formats.h"

// By extension or leading bytes; no routine gives rsPdf.
enum TRasterStyle { rsUnknown, rsBmp, rsEmf, rsGif, rsJpeg, rsPcx, rsPng, rsTga, rsTiff, rsWmf, rsPdf };

// The colour depth of a picture: 1 bit, 16 greys, 256 greys, 16 colours, 256 colours, true colour.
enum TImageFormat { ifBlackWhite, ifGray16, ifGray256, ifColor16, ifColor256, ifTrueColor };

// TPixelFormat is the platform's (platform/Pixel_Formats.h).

enum TTiffCompression { tcNone, tcPackbits, tcGroup3_1d, tcGroup3_2d, tcGroup4, tcZLib, tcJPEG, tcLZW, tcNotSupported };

enum TPngCompressionLevel { pcLow, pcMedium, pcHigh };
