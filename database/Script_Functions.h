#pragma once
// The built-in functions a playlist item of command 5 names on its "CALL <name>" line, with
// their parameters as "KEY=value" lines after the first. The one function is "NameDepth": every
// row of a laboratory-data table whose label column holds "name (top-bottom)" or
// "name top bottom" gets the name and the two depths in three other columns of the row.
// Table and column names come from the item's text and reach SQL only as quoted identifiers;
// the update of every parsed row is one array execution in one transaction, so a failing row
// leaves the table as it was. Reports through Current_Logger; database errors reach the caller.
// Main thread, inside the playlist run.

#include <string>
#include <vector>

class TFDConnection;

// Runs the function the item names; false (with "Error: The function [<first line>] has not
// been implemented.") for any other name.
bool Run_Script_Function(const std::vector<std::string>& Lines);

// "NameDepth" on the borehole module's connection; keys TABLENAME ("Lab Data_test"), TARGET
// ("Sample Name"), IDFIELD ("A_TestId"), D1FIELD ("Start Depth"), D2FIELD ("End Depth"),
// NAMEFIELD ("Location Name"). A missing table is an "Info: " line, not a failure.
bool Update_Lab_Name_Depths(const std::vector<std::string>& Lines);
bool Update_Lab_Name_Depths(const std::vector<std::string>& Lines, TFDConnection& Connection);

// The value of the first line after the first that begins with Key (letter case ignored): the
// text after the key and one separator character, at most 99 characters, trimmed; else Default.
std::string Script_Key_Value(const std::string& Key, const std::string& Default, const std::vector<std::string>& Lines);

// "MW-1 (10-20)" and "MW-1 10 20" give MW-1, 10 and 20; two separators in a row, a missing
// second depth or no "(" or blank at all fail. Numbers use the user's decimal separator.
struct TSample_Name_Depths {
    bool Ok = false;
    std::string Name;
    double Top = 0, Bottom = 0;
};
TSample_Name_Depths Parse_Sample_Name_Depths(const std::string& Text);
