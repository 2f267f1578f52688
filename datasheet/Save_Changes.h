#pragma once
// The save-changes question of documents that may be replaced: "Save warning ...", asked
// through the dialog service. Its reminder options live with each document.

#include <string>

enum TSaveOption : unsigned { soSkipUntitled = 1u << 0, soShowAllOpt = 1u << 1, soShowReminders = 1u << 2 };
using TSaveOpts = unsigned;

// 6 (save), 7 (do not save) or 2 (cancel). An untitled file (empty name, or a name beginning
// "untitled") is asked about unless Opts holds soSkipUntitled; a named file only while Opts
// holds soShowReminders, else 7 at once. The two do-not-remind answers remove soShowReminders
// and count as 6, or as 7 with soSkipUntitled added. help_context is kept for callers.
int Confirm_Save_Changes(const std::string& file_name, const std::string& what, int help_context, TSaveOpts& Opts);
