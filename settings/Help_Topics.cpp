#include "settings/Help_Topics.h"

#include "settings/Web_Endpoints.h"

#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "core/Text_Files.h"
#include "core/VNFiles_OS_Shell.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"

#include <optional>

namespace {

std::optional<std::string>& Base()
{
    static std::optional<std::string> base;
    return base;
}

std::string Resource_Folder()
{
    if (!DNA || DNA->Vantrel_Tables_Folder.empty()) return std::string();
    return Include_Trailing_Separator(DNA->Vantrel_Tables_Folder) + "resources/";
}

}  // namespace

std::string Help_Base_Address()
{
    if (!Base()) Base() = Read_Opt_String("SYS", "HELP_BASE_ADDRESS", Default_Help_Base_Address);
    return *Base();
}

void Clear_Help_Base_Address() { Base().reset(); }

std::string Help_Topic_Address(const std::string& Base_Address, const std::string& Topic)
{
    const bool has_htm = Topic.size() > 1 && Find_Text(Topic, ".htm", 1) != std::string::npos;
    return Base_Address + Topic + (has_htm ? "" : ".htm");
}

void Open_Help_Topic(const std::string& Topic)
{
    const std::string base = Help_Base_Address();
    Open_Web_Address(base.empty() ? std::string() : Help_Topic_Address(base, Topic), "HELP_BASE_ADDRESS");
}

std::string Program_Resource_File(const std::string& Name, const std::string& Kind)
{
    const std::string folder = Resource_Folder();
    if (folder.empty() || Name.empty()) return std::string();
    const std::string ext = Same_Text(Kind, "PNG") ? ".png" : Same_Text(Kind, "GIF") ? ".gif" : ".txt";
    const std::string file = folder + Name + ext;
    return File_Exists(file) ? file : std::string();
}

bool Load_Resource_Lines(const std::string& Name, std::vector<std::string>& Lines)
{
    const std::string file = Program_Resource_File(Name, "RCDATA");
    if (file.empty()) return false;
    std::vector<std::string> lines;
    Load_Text_List(file, &lines);
    Lines = std::move(lines);
    return true;
}

bool Load_Resource_Xml(const std::string& Name, std::unique_ptr<pugi::xml_document>& Document)
{
    Document.reset();
    const std::string file = Program_Resource_File(Name, "RCDATA");
    if (file.empty()) return false;
    Document = std::make_unique<pugi::xml_document>();
    Document->load_file(file.c_str());
    return true;
}
