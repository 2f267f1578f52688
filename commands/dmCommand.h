#pragma once
// The command catalogue: "Commands.sdb" in the program-data folder, an SQLite database read
// through the data-access layer. Table "CommandName" gives every command number its script
// name, titles, description, icon, picture, help address and flags; "Sample" and "Video" list
// the sample datasheets and help videos of a command by its NameId. One instance, dmCommand,
// lives from start-up to the end of the program. A column that an older catalogue lacks reads
// as NULL; NULL reads as empty text, 0 or false. Main thread only.

#include "platform/FDConnection.h"
#include "platform/FDQuery.h"

#include <string>
#include <vector>

class QObject;

class TdmCommand {
public:
    TdmCommand();
    ~TdmCommand();
    TdmCommand(const TdmCommand&) = delete;
    TdmCommand& operator=(const TdmCommand&) = delete;

    // Opens the catalogue in Folder, creating it from "CommandDDL.txt" when it is missing.
    void Open(const std::string& Folder);

    std::string Command_Name(int Number);
    // Raises when no row has the name.
    int Command_Number(const std::string& Name);
    // Texts with every ">" shown as an arrow.
    std::string Description(int Number);
    std::string Location(int Number);
    std::string Long_Title(int Number);
    std::string Short_Title(int Number);
    std::string Tags(int Number);
    std::string URL(int Number);
    int Icon(int Number);
    int Image(int Number);
    std::vector<std::string> Sample(int Number);
    std::vector<std::string> Video(int Number);
    std::vector<std::string> Get_Samples(int NameId);
    std::vector<std::string> Get_Videos(int NameId);
    bool Close_Upon_Completion(int Number);
    void Set_Close_Upon_Completion(int Number, bool Value);
    bool Disable_Boreholes(int Number);
    bool Flyout(int Number);
    bool Modal(int Number);
    bool KvclAble(int Number);
    bool SpatialFilter(int Number);
    bool StratRules(int Number);
    bool TimeFilter(int Number);
    bool Log2D(int Number);
    bool Log3D(int Number);
    bool Section(int Number);
    bool ProSection(int Number);
    bool Profile(int Number);
    bool Fence(int Number);
    bool Represents_Group(int Number);

    // Public for the application search, which asks it for the highest command number.
    TFDConnection CmdConn;

    // How often each query was opened (the one-row cache keeps these low).
    int Data_Query_Runs() const { return dataRuns_; }
    int Sample_Query_Runs() const { return sampleRuns_; }

private:
    TVariant Read_Column(int Number, const char* Column);
    std::string Read_Text(int Number, const char* Column);
    bool Read_Bool(int Number, const char* Column);
    void Select_Command(int Number);
    std::vector<std::string> Name_List(TFDQuery& Query, int NameId);
    void Create_From_Script(const std::string& Script, const std::string& Path);
    void Add_Missing_Tags();
    void Set_Params(const std::string& Path);

    TFDQuery qCommandData;
    TFDQuery qSamples;
    TFDQuery qVideos;
    int dataRuns_ = 0;
    int sampleRuns_ = 0;
};

// The one catalogue; null until Open_Command_Catalogue.
extern TdmCommand* dmCommand;

// Creates dmCommand, freed with Owner when one is given, and opens or creates the catalogue in
// Folder. Raises "Cannot open CommandDDL.txt" when the catalogue is missing and its script
// cannot be found or read; then no catalogue file is left behind.
void Open_Command_Catalogue(QObject* Owner, const std::string& Folder);
void Close_Command_Catalogue();

// Where "CommandDDL.txt" is looked for, in this order: the folder of the executable, the
// catalogue's folder, the program's tables folder. The first can be moved (tests).
std::vector<std::string> Command_Script_Candidates(const std::string& Folder);
void Set_Command_Script_Program_Folder(const std::string& Folder);

// The interface the rest of the program uses. A number that the catalogue lacks reads as
// empty text, 0 or false.
std::string Command_Name_Of(int Number, bool Strip_CMD);
// 0 with the reason in Error when the name is empty or no command has it.
int Command_Number_Of(const std::string& Name, std::string& Error);
bool Command_Close_Upon_Completion(int Number);
std::string Command_Description_Of(int Number);
bool Command_Disable_Boreholes(int Number);
bool Command_Flyout(int Number);
int Command_Icon_Of(int Number);
int Command_Image_Of(int Number);
std::string Command_Long_Title_Of(int Number);
bool Command_Modal(int Number);
bool Command_Kvcl_Able(int Number);
bool Command_Is_Group(int Number);
std::vector<std::string> Command_Samples_Of(int Number);
std::string Command_Short_Title_Of(int Number);
std::string Command_Tags_Of(int Number);
std::string Command_URL_Of(int Number);
std::vector<std::string> Command_Videos_Of(int Number);
// The nine shared-page flags of the options window.
void Command_Frame_Flags(int Number, bool& SpatialFilter, bool& StratRules, bool& TimeFilter, bool& Log2D,
                         bool& Log3D, bool& Section, bool& ProSection, bool& Profile, bool& Fence);
