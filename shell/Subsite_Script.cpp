/*
 * Turns a subsite name into playlist titles and into the block of lines that replays the command.
 * The block puts the four settings lines between an EXECUTE and an END line. The settings are read
 * on each call, so a text holds the values of that moment and does not follow later changes.
 */
#include "shell/Subsite_Script.h"

#include "commands/dmCommand.h"
#include "core/Conversions.h"
#include "settings/Settings.h"

namespace {

constexpr int kSubsite_Command = 933;

std::string Long_Title()
{
    return Command_Long_Title_Of(kSubsite_Command);
}

}  // namespace

std::vector<std::string> AddSubsiteScriptLines(const std::string& Name)
{
    const double buffer = Read_Opt_Float("SUBSITE_DIMENSIONS", "DIMENSION_BUFFER", 0);
    const bool disable = Read_Opt_Bool("SUBSITE_DIMENSIONS", "DISABLE_BOREHOLES", false);
    const bool enable = Read_Opt_Bool("SUBSITE_DIMENSIONS", "ENABLE_BOREHOLES", false);
    return {"SUBSITE_DIMENSIONS NAME " + Name,
            "SUBSITE_DIMENSIONS DIMENSION_BUFFER " + Float_To_Fixed_Text(buffer, 2, Fixed_Format),
            std::string("SUBSITE_DIMENSIONS DISABLE_BOREHOLES ") + (disable ? "1" : "0"),
            std::string("SUBSITE_DIMENSIONS ENABLE_BOREHOLES ") + (enable ? "1" : "0")};
}

std::string Subsite_Playlist_Title(const std::string& Name)
{
    std::string quoted;
    // Doubling keeps an inner quote from ending the quoted name early: Pit "A" becomes Pit ""A""
    // between the outer quotes.
    for (char c : Name) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return Long_Title() + " to \"" + quoted + "\"";
}

std::string BuildSubsiteScript(const std::string& Name)
{
    return Long_Title() + " to " + Name;
}

std::vector<std::string> Subsite_Command_Script(const std::string& Title, const std::string& Name)
{
    std::vector<std::string> lines{"EXECUTE: 1 SUBSITE_CMD " + Title};
    for (std::string& l : AddSubsiteScriptLines(Name)) lines.push_back(std::move(l));
    lines.push_back("END: SUBSITE_CMD");
    lines.push_back("");
    return lines;
}
