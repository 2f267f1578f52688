#pragma once
// The search for projected coordinate reference systems by words of their names, in the view
// crs_view of PROJ's own database "proj.db", opened read-only. The terms are bound as values
// of the query, never put into its text: an apostrophe or a quote searches as itself. A term
// matches a name that contains it (SQLite's LIKE between two '%': ASCII letters without case,
// '_' and '%' in a term act as LIKE's wildcards); the terms combine with And or with Or.
// Results are lines "EPSG:32613 - WGS 84 / UTM zone 13N", sorted.

#include <string>
#include <vector>

class TFDConnection;

// The database PROJ uses (its context's path, else "proj.db" in its first data folder).
std::string Proj_Database_Path();

class TCrs_Search {
public:
    // Appends the term unless it is empty or already a term (without case); true when added.
    bool Add(const std::string& Term);
    void Remove(std::size_t Index);
    void Clear() { Terms.clear(); }

    // The query, with one parameter :T0, :T1 ... per term.
    std::string SQL() const;
    // The result lines over an open connection; none without terms. Database errors raise.
    std::vector<std::string> Run(TFDConnection& Database) const;

    std::vector<std::string> Terms;
    bool Use_Or = false;
};

// The connection to PROJ's database, read-only. Raises the data-access layer's errors.
void Open_Proj_Database(TFDConnection& Connection, const std::string& Path);

// A result line's authority and code: everything from the first " - " on removed.
std::string Crs_Result_Code(const std::string& Line);
