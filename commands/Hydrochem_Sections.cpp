/*
 * Looks the command up in a fixed switch; 745 and 746 return one section and so share their
 * options.
 */
#include "commands/Hydrochem_Sections.h"

std::string Hydrochem_Nitrate_Section(int Command)
{
    switch (Command) {
    case 200: return "DUROV";
    case 361: return "HYDROCHEM_BALANCE";
    case 532: return "PIPER";
    case 745:
    case 746: return "STIFF";
    case 796: return "HYDROCHEM_TDS";
    case 921: return "HYDROCHEM_REPORT";
    case 1024: return "SCHOELLER";
    default: return "";
    }
}
