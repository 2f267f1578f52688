#include "settings/File_Edit_Names.h"

#include "core/File_Paths.h"
#include "core/TextHelpers.h"

namespace {

std::string Dotted(const std::string& ext) { return ext.empty() || ext[0] == '.' ? ext : "." + ext; }

}  // namespace

bool In_Initial_Folder(const std::string& File_Name, const std::string& Initial_Dir)
{
    return Same_Text(Include_Trailing_Separator(Extract_File_Path(File_Name)), Include_Trailing_Separator(Initial_Dir));
}

std::string File_Edit_Shown_Text(const std::string& File_Name, const std::string& Initial_Dir)
{
    if (File_Name.empty()) return std::string();
    return In_Initial_Folder(File_Name, Initial_Dir) ? Extract_File_Name(File_Name) : File_Name;
}

std::string File_Edit_Filename(const std::string& Box_Text, const std::string& Initial_Dir, const std::string& Default_Ext)
{
    if (Box_Text.empty()) return std::string();
    std::string name = Extract_File_Path(Box_Text).empty() ? Include_Trailing_Separator(Initial_Dir) + Box_Text : Box_Text;
    if (!Default_Ext.empty() && Extract_File_Ext(name).empty()) name = Change_File_Ext(name, Dotted(Default_Ext));
    return name;
}

std::string File_Edit_Leave_Text(const std::string& Box_Text, const std::string& Default_Ext)
{
    if (Default_Ext.empty() || Box_Text.empty() || Box_Text.find('.') != std::string::npos) return Box_Text;
    return Box_Text + Dotted(Default_Ext);
}
