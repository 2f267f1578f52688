#pragma once
// The tables of the command catalogue, for tests that build a catalogue of their own.

inline constexpr const char* kCatalogue_Schema =
    "CREATE TABLE CommandName (OrdValue INTEGER NOT NULL PRIMARY KEY, Name NVARCHAR(64), NameId INTEGER,"
    " Description NVARCHAR(2000), Short_Title NVARCHAR(128), Long_Title NVARCHAR(255), Icon INTEGER,"
    " Image INTEGER, Flyout BOOLEAN, Modal BOOLEAN, Close_Fin BOOLEAN, Disable_Boreholes BOOLEAN,"
    " Kvcl_Able BOOLEAN, Spatial_Filters BOOLEAN, Strat_Rules BOOLEAN, Time_Filters BOOLEAN, Log2D BOOLEAN,"
    " Log3D BOOLEAN, Section BOOLEAN, ProSection BOOLEAN, Profile BOOLEAN, Fence BOOLEAN, Tags NVARCHAR(255),"
    " Help_URL NVARCHAR(255));\n"
    "CREATE TABLE Sample (NameId INTEGER NOT NULL, Name NVARCHAR(255) NOT NULL);\n"
    "CREATE TABLE Video (NameId INTEGER NOT NULL, Name NVARCHAR(255) NOT NULL);\n";
