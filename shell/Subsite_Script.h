#pragma once
// The playlist and command-script texts of a subsite (command 933, SUBSITE_CMD): the four
// SUBSITE_DIMENSIONS lines from the settings DIMENSION_BUFFER (default 0, two decimals in the
// invariant form, so that a script replays the same under every locale), DISABLE_BOREHOLES
// and ENABLE_BOREHOLES (default false, 0 or 1), the item titles and the lines of a ".VnCmd"
// file. Never raises.

#include <string>
#include <vector>

// "SUBSITE_DIMENSIONS NAME <name>", "... DIMENSION_BUFFER 5.00", "... DISABLE_BOREHOLES 0",
// "... ENABLE_BOREHOLES 0".
std::vector<std::string> AddSubsiteScriptLines(const std::string& Name);
// The long title of 933, " to " and the name in double quotes, a quote inside it doubled.
std::string Subsite_Playlist_Title(const std::string& Name);
// The long title of 933, " to " and the name as it stands.
std::string BuildSubsiteScript(const std::string& Name);
// "EXECUTE: 1 SUBSITE_CMD <title>", the four lines, "END: SUBSITE_CMD" and an empty line.
std::vector<std::string> Subsite_Command_Script(const std::string& Title, const std::string& Name);
