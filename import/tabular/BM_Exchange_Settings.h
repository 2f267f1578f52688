#pragma once
// The settings of one borehole data exchange (export, archive, database comparison or
// deletion, import of excluded tables), read from a section of the project settings file
// directly (no defaults written): which boreholes, which of the 36 exchange tables, and the
// file names it uses. Keys "INCLUDE_X" are kept as "X". Holds a snapshot taken by Initialize.

#include "core/TypeDefs.h"

#include <string>
#include <utility>
#include <vector>

// The 36 settings keys of the exchange tables and the project table each stands for.
const std::vector<std::pair<std::string, std::string>>& Exchange_Table_Keys();

class TBMExchangeSettings {
public:
    // The current borehole ("GENERAL", "BOREHOLE_NAME") and "BOREHOLES_TO_INCLUDE" of Section
    // (ibhAll when absent).
    explicit TBMExchangeSettings(const std::string& Section);
    // Loads every key=value line of Section.
    void Initialize(const std::string& Section);
    // The text of a key, empty when absent.
    std::string GetStrValue(const std::string& Ident) const;
    // True when the value reads as an integer other than 0.
    bool GetValue(const std::string& Ident) const;
    // The value (or DefaultName when it is empty) completed with the project folder and stored
    // back; an empty result stays empty.
    std::string GetFilename(const std::string& Ident, const std::string& DefaultName);
    // A full archive: every borehole and table, comments, one file, column titles, no XYZ,
    // no editing, the report in the project's backup folder.
    void SetForArchive();

    std::vector<std::string> Values;
    TIncludeBoreholes IncludeBoreholes = ibhAll;
    std::int32_t Current_BhId = -1;
    std::string Current_BhName;

private:
    void Set(const std::string& Ident, const std::string& Value);
};
