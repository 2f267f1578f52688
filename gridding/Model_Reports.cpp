/*
 * Tests Devavu at each error or warning, so the route can change during a run; plain lines and
 * progress bypass it and need Current_Logger set.
 */
#include "gridding/Model_Reports.h"

#include "settings/Devavu.h"
#include "settings/Logger.h"

void Model_Error(const std::string& text)
{
    if (Devavu)
        Devavu_Error(text, 0);
    else
        Current_Logger->Add("Error: " + text);
}

void Model_Warning(const std::string& text)
{
    if (Devavu)
        Devavu_Warning(text, 0);
    else
        Current_Logger->Add("Warning: " + text);
}

void Model_Say(const std::string& line) { Current_Logger->Add(line); }

void Model_Percent(double n, double total) { Current_Logger->Percent(n, total); }
