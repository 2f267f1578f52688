#pragma once
// Start-up of the coordinate subsystem: where its files live and the hooks through which core's
// coordinate services reach them. The application shell calls Register_Coordinate_Services
// once, after the program environment (DNA) exists and before any coordinate is converted;
// tests call it with folders of their own.

#include <string>

struct TCoord_Services_Setup {
    // The user's share folder (init files the user changes, RIZazizo); empty: the
    // configuration folder + "share/". Created when missing.
    std::string Share_Folder;
    // The program's tables folder (Datums.xml, "share/" with the shipped init files); empty:
    // the tables folder of the program environment.
    std::string Tables_Folder;
};

// Sets the share folder, the program's init folder and the datum file path, copies the
// shipped RIZazizo into the share folder when it has none, gives PROJ its search path and
// installs core's lookups: "+init=file:id" references resolve through the init files (PROJ's
// authorities such as "epsg:26913" are left to PROJ) and datum indexes get their names from the
// datum file; Shared_Converter() becomes core's Global_Coordinate_Converter. Raises EOSError
// when the share folder cannot be made.
void Register_Coordinate_Services(const TCoord_Services_Setup& setup = {});
// Removes the lookups, puts core's base converter back and clears the paths (end of the run).
void Unregister_Coordinate_Services();
