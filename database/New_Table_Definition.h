#pragma once
// The dictionary side of a new borehole data table: the typed texts completed and checked, then
// the table record (when the dictionary lacks it), its key, borehole and depth fields with the
// coordinate fields, the key and borehole indexes, and a tab sheet marked for creation. Only
// dictionary records are written; the project database gets the table when the dictionary is
// next applied. A field that exists already or a missing field type stops the additions and
// removes the new table's records again. Point tables have one depth ("Depth", X, Y, Z),
// interval tables two ("Depth1", "Depth2", X1 ... Z2); both are tied to Location by "BhId".

#include <string>

class TdmDict;
class TFDConnection;

struct TNew_Table_Request {
    std::string Name;
    std::string Label;
    std::string Description;
    // 0 point table, 1 interval table, -1 none chosen.
    int Table_Type = 0;
};

// The name as an identifier: from the first letter or "_", letters, digits and "_" only;
// "12 Wells!" gives "Wells", "123" gives "_123", punctuation alone "_" and ten random letters.
std::string Clean_Table_Name(const std::string& Text);
// Leaving the name box: a blank label becomes the name, a blank description the label, and the
// name is cleaned.
void Complete_Table_Texts(TNew_Table_Request& Request);
// OK's own completion: an empty name is made from the label. Empty when valid, else the
// warning ("You must enter a Display Label.", "You must choose a Table Type.").
std::string Validate_Table_Request(TNew_Table_Request& Request);

// Whether the database behind Connection already has a table, view or synonym of the name.
bool Database_Has_Table(TFDConnection& Connection, const std::string& Name);

// Writes the records; true when the table's records (or the existing table's) and its tab sheet
// stand. Raises Exception "Location table was not found in dictionary", "BhId field was not
// found in Location table in dictionary" or "Name field was not found in Location table in
// dictionary" before writing anything.
bool Write_New_Table(TdmDict& Dict, const TNew_Table_Request& Request);
