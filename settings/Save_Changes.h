#pragma once
// The program's one save-changes prompt, "Save warning ...", used by every window that closes a
// modified document (datasheets, playlists, text editors, the viewers). What it remembers lives
// in the caller's TSaveOpts, one set per document or per group of documents closed together.

#include <string>

enum TSaveOption : unsigned { soSkipUntitled = 1u << 0, soShowAllOpt = 1u << 1, soShowReminders = 1u << 2 };
using TSaveOpts = unsigned;

// The document counts as untitled: its name (without the folder) holds "untitled", in any
// case, and Opts does not say to skip untitled documents.
bool Save_Changes_Untitled(const std::string& File_Name, TSaveOpts Opts);
// "Do you want to save changes to the [untitled ]<Descriptor>?", a titled document's full name
// two lines below in double quotes (inner quotes doubled); no " to the ..." without Descriptor.
std::string Save_Changes_Question(const std::string& File_Name, const std::string& Descriptor, bool Untitled);

// 6 (save), 7 (discard) or 2 (cancel). A titled document is asked about only while Opts holds
// soShowReminders (else 7 at once); an untitled one always. The message box offers Yes, No,
// Cancel and, with soShowAllOpt, No to All, which removes soShowReminders, adds soSkipUntitled
// and answers 7, so later calls with the same Opts answer 7 without asking. No is the default;
// in batch mode the answer is 7. Help_Context is kept for callers.
int Confirm_Save_Changes(const std::string& File_Name, const std::string& Descriptor, int Help_Context, TSaveOpts& Opts);
