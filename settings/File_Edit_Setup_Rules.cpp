#include "settings/File_Edit_Setup_Rules.h"

#include "core/File_Kind_Table.h"
#include "core/File_Paths.h"
#include "core/TextHelpers.h"

std::string Filter_Default_Ext(const std::string& Filter)
{
    const TFile_Kind* kind = Find_File_Kind_By_Filter(Filter);
    return kind ? std::string(".") + kind->Extension : std::string();
}

std::string With_All_Files_Filter(const std::string& Filter)
{
    if (Filter.empty() || Same_Text(Filter, All_Files_Filter)) return All_Files_Filter;
    return Filter + "|" + All_Files_Filter;
}

std::string Input_File_Title(const std::string& What) { return "Select Existing " + What + " ..."; }

std::string Output_File_Title(const std::string& What)
{
    return Find_Text(What, "File") != std::string::npos ? "Enter " + What + " Name ..." : "Enter " + What + " File Name ...";
}

std::string Output_Default_Ext(const std::string& Filter)
{
    std::string ext = Filter_Default_Ext(Filter);
    if (!ext.empty() || Same_Text(Filter, All_Files_Filter)) return ext;
    const std::size_t at = Filter.find("*.");
    return at == std::string::npos ? std::string() : Filter.substr(at + 1, 4);
}

std::string Output_Initial_Name(const std::string& File_Name, const std::string& Default_Ext,
                                const std::string& Project_Folder)
{
    if (!Default_Ext.empty() && Same_Text(Extract_File_Name(File_Name), Default_Ext))
        return Include_Trailing_Separator(Project_Folder) + "untitled" + Default_Ext;
    return File_Name;
}

std::string Output_Exit_Name(const std::string& File_Name, const std::string& Default_Ext)
{
    if (File_Name.empty() || Same_Text(Extract_File_Ext(File_Name), Default_Ext)) return File_Name;
    return File_Name + Default_Ext;
}

bool Outside_Project_Folder(const std::string& File_Name, const std::string& Project_Folder)
{
    const std::string folder = Extract_File_Path(File_Name);
    return !folder.empty() && !Same_Text(Include_Trailing_Separator(folder), Include_Trailing_Separator(Project_Folder));
}
