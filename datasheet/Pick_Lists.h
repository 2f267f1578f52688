#pragma once
// Pick lists: small text files of the values a "Pick List" column allows, one entry a line,
// either a bare value or a value, a colon and a description. The list of a column is the file
// "Pik_<column title>.txt". The user's lists live in the user's data folder (the program-data
// folder, under "PicLists/"), which is writable; lists shipped with the program live under the
// tables folder's "PicLists/" and are only read. A name is looked up in the user's folder
// first. A name holding a path separator or ".." names no list, so no file outside the two
// folders is ever read, written or deleted.

#include <functional>
#include <string>
#include <vector>

std::string User_Pick_List_Folder();
std::string Shipped_Pick_List_Folder();
// False for an empty name and for a name holding '/', '\' or "..".
bool Valid_Pick_List_Name(const std::string& Name);
// The file of a list: the user's when it exists, else the shipped one when that exists, else
// the user's path (where saving creates it). Empty for an invalid name.
std::string Pick_List_File(const std::string& Name);
// Where the list is written: always the user's folder. Empty for an invalid name.
std::string Pick_List_Write_File(const std::string& Name);
// The value of an entry: the text before its first colon, blanks included, or the whole line.
std::string Pick_List_Value(const std::string& Line);
// The index of the last entry whose value equals Value (case counts), or -1.
int Pick_List_Selection(const std::vector<std::string>& Lines, const std::string& Value);
// The names of every list, the user's first, then the shipped ones the user has not
// overridden (names compared without case). Nothing happens without a list.
void List_Pick_Lists(std::vector<std::string>* Strings);
// Removes the user's file of a list; the shipped one stays.
bool Delete_Pick_List(const std::string& Name);

// The chooser window: shows the list file with Value preselected; true with the picked value.
using TPick_List_Chooser = std::function<bool(const std::string& File_Name, std::string& Value)>;
TPick_List_Chooser Set_Pick_List_Chooser(TPick_List_Chooser chooser);
// Shows the chooser for the list Name; a missing file reports "Unable to locate Pick-List file: "
// and its path, an invalid name "Invalid pick list name: " and the name; both give false and
// leave Value alone.
bool Choose_Pick_List_Item(const std::string& Name, std::string& Value);
