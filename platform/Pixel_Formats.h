#pragma once
// The pixel formats of the platform's bitmaps, with the platform's ordinal codes (the settings
// files store them): device-dependent, 1, 4, 8, 15, 16, 24 and 32 bits, and custom.

enum TPixelFormat { pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit, pfCustom };
