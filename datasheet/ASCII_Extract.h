#pragma once
// Point sets from delimited text files, the text-file twins of the datasheet extractors: the
// XYZ reader (X, Y, optional Z, optional direction and dip) and the XYZG reader (X, Y, Z and G
// with the G rules, decimation, duplicate removal and the summary). The numbers are stored as
// written (no unit conversion); every point has ID -1. Lines whose needed fields do not parse
// (titles, blanks, comments) are passed over without a message. Files are read as UTF-8
// unless a byte-order mark names UTF-16; a file that cannot be opened raises EFOpenError.

#include "datasheet/Particle_Core.h"
#include "datasheet/XYZ_Extract.h"

#include <string>

class TASCII_XYZ_Extractor {
public:
    // Columns are 1-based field numbers; Z_Column, Azi_Column and Dip_Column may be -1. The
    // fields are cut at every delimiter (two in a row give an empty field).
    bool Process(int X_Column, int Y_Column, int Z_Column, int Azi_Column, int Dip_Column,
                 const std::string& ascii_file_name, int ascii_delimiter, int Minimum_Points, bool Check_ProDim,
                 TParticles& Particles);
};

bool Extract_ASCII_XYZ(int X_Column, int Y_Column, int Z_Column, int Azi_Column, int Dip_Column,
                       const std::string& ascii_file_name, int ascii_delimiter, int Minimum_Points, bool Check_ProDim,
                       TParticles& Particles);

class TASCII_XYZG_Extractor : public TXYZG_Rules {
public:
    // The decimation picks every n-th line of the file before it is parsed; a blank delimiter
    // merges runs of blanks. An interval below 1 is refused with an error line and false.
    bool Extract(int Minimum_Points, bool Check_ProDim, TParticles& Particles);

    int X_Column = 1, Y_Column = 2, Z_Column = 3, G_Column = 4;
    std::string ascii_file_name;
    int ascii_delimiter = 9;
    TXYZG_Sieve Sieve;
};

bool Extract_ASCII_XYZG(int X_Column, int Y_Column, int Z_Column, int G_Column, const std::string& ascii_file_name,
                        int ascii_delimiter, const TXYZG_Rules& rules, int Minimum_Points, bool Check_ProDim,
                        TParticles& Particles);
