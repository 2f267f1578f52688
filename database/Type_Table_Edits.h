#pragma once
// The whole-table edits of the type tables (lithology types, stratigraphic units, aquifer
// names ...) on a plain connection: counting, moving and removing the data rows that refer to a
// type, purging idle types, renumbering the G values, copying the lithology or stratigraphy
// types across, the duplicate G value check, the column sort of the editor's statement, and the
// pattern assistant's keyword rows applied to a type table. The referencing rows refer to a type
// through a column named like the type table's key. "Stratigraphy" and "Production" both refer
// to the stratigraphic units; either name stands for the pair. Names go through {id} escapes,
// values are bound; database errors pass on. Main thread.

#include "core/TypeDefs.h"

#include <string>
#include <utility>
#include <vector>

class TFDConnection;

// "Production" for "Stratigraphy" and back (without regard to case); empty for any other table.
std::string Fk_Paired_Table(const std::string& Fk_Table);

// The rows of Fk_Table (and of its paired table) whose Key is Value.
int Count_Fk_References(TFDConnection& Conn, const std::string& Fk_Table, const std::string& Key, int Value);
// Deletes the types of Type_Table that no row of Fk_Table (nor of its paired table) refers to
// and whose ShowInLegend is false; answers the number deleted.
int Delete_Unused_Types(TFDConnection& Conn, const std::string& Type_Table, const std::string& Key,
                        const std::string& Fk_Table);
// (key, name) of every other type, by name.
std::vector<std::pair<int, std::string>> Fk_Other_Types(TFDConnection& Conn, const std::string& Type_Table,
                                                        const std::string& Key, int Value);
// The rows that refer to From now refer to Into; With_Pair: in the paired table too.
void Move_Fk_References(TFDConnection& Conn, const std::string& Fk_Table, const std::string& Key, int From, int Into,
                        bool With_Pair);
// Removes the rows that refer to Value, in the paired table too.
void Delete_Fk_References(TFDConnection& Conn, const std::string& Fk_Table, const std::string& Key, int Value);

// GValue := 1, 2, ... in the order of Names, by Name in one array command (two rows of the same
// name both get the last number given to it).
void Renumber_Type_GValues(TFDConnection& Conn, const std::string& Type_Table, const std::vector<std::string>& Names);

// The source type table of the copy entry of a kind: StratType for lithology, LithType for the
// stratigraphic and hydrostratigraphic units; empty for the others.
std::string Copy_Types_Source(TLayerTrackType Kind);
// The copy statement: the types of Source whose names Target lacks, their G values after
// Target's highest in Source's order (from 1 when Target has none).
std::string Copy_Types_SQL(const std::string& Target, const std::string& Source);
// Runs it; answers the number of types copied.
int Copy_Missing_Types(TFDConnection& Conn, const std::string& Target, const std::string& Source);

// True when two types of the table share a G value.
bool Has_Duplicate_GValues(TFDConnection& Conn, const std::string& Type_Table);
// The closing question's title and text from the Name and GValue column titles.
std::string Duplicate_GValue_Title(const std::string& GValue_Title);
std::string Duplicate_GValue_Question(const std::string& Name_Title, const std::string& GValue_Title);

// The editor's statement sorted by a field: from its " ORDER BY " on (letter case aside) the old
// clause is replaced by " ORDER BY {id Field}", with " DESC" when the old clause named the field
// without DESC. The rest of the statement stays as it was written.
std::string Fk_Sort_SQL(const std::string& SQL, const std::string& Field);
// The first column of the statement's ORDER BY (escapes, table and direction stripped), empty
// without one; Descending tells its direction.
std::string Fk_Order_Field(const std::string& SQL, bool* Descending = nullptr);

// ---- the pattern assistant's keyword rows
struct TPattern_Keyword {
    std::string Use;      // "1" enables the row; anything else leaves it out
    std::string Keyword;
    std::string Pattern;  // number/size/background/foreground/thickness
};
// Inserts a type for every enabled keyword the table lacks (without regard to case), in row
// order, with its pattern, shown in legends and G values after the table's highest; answers the
// number added.
int Add_Pattern_Keywords(TFDConnection& Conn, const std::string& Type_Table, const std::vector<TPattern_Keyword>& Rows);
// Sets the five pattern columns of every type whose name an enabled keyword matches (the last
// matching row wins); answers the number of types changed.
int Replace_Pattern_Keywords(TFDConnection& Conn, const std::string& Type_Table,
                             const std::vector<TPattern_Keyword>& Rows);
// The keyword sheet's file of a kind ("Lithology_Patterns.vnDat"); empty for kinds without one.
std::string Pattern_Keyword_File(TLayerTrackType Kind);
