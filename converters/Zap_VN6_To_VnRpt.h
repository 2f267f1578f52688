#pragma once
// Vn6Upgrader and VnxUpgrader: a legacy page layout (".vn6" of the later versions, ".vnx" of the
// earliest) into the page-layout file (".VnRpt"). The page body kept its serialized form across
// these versions; only the 524-byte header differs: byte 0 the identifier's length (0 to 7),
// bytes 1-7 the identifier (Windows ANSI), bytes 8-9 and 10-11 the major and minor version
// (unsigned 16-bit little-endian), bytes 12-523 the document's own. The conversion writes the
// identifier "VNX15" and version 15.0 and copies everything else byte for byte.

#include "core/Zap_Types.h"

#include <string>

inline constexpr int Page_Layout_Header_Size = 524;

// Vn6Upgrader: extension ".vn6", legacy flag false, identifiers "VNX2006", "VNX14", "VNX15";
// VnxUpgrader: ".vnx", true, "VNX2004" (identifiers compared without regard to case). True when
// the file is in place; every failure is one error message of the result (which may be absent).
bool Convert_Legacy_Report(const std::string& input, const std::string& output, const std::string& input_extension,
                           bool legacy, TZap_Conversion_Result* result);
