#pragma once
// The enumerations of the raster routines, with the ordinals the settings files store: image
// kinds, image formats (colour depths), pixel formats of bitmaps, TIFF compressions and PNG
// compression levels.

// By extension or leading bytes; no routine gives rsPdf.
enum TRasterStyle { rsUnknown, rsBmp, rsEmf, rsGif, rsJpeg, rsPcx, rsPng, rsTga, rsTiff, rsWmf, rsPdf };

// The colour depth of a picture: 1 bit, 16 greys, 256 greys, 16 colours, 256 colours, true colour.
enum TImageFormat { ifBlackWhite, ifGray16, ifGray256, ifColor16, ifColor256, ifTrueColor };

enum TPixelFormat { pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit, pfCustom };

enum TTiffCompression { tcNone, tcPackbits, tcGroup3_1d, tcGroup3_2d, tcGroup4, tcZLib, tcJPEG, tcLZW, tcNotSupported };

enum TPngCompressionLevel { pcLow, pcMedium, pcHigh };
