/*
 * Declares the adapter through which project-opening code reaches the database layer: callers see
 * the two interfaces, and the class holds a reference to the borehole database module that stands
 * behind them. Connection settings, notifications, dictionary work, checks and database creation
 * are thus offered by one object. Its only data member is that reference, so whatever state lasts
 * between calls lives outside it.
 */
#pragma once
// The database layer's side of a project folder change (settings/ProjectDatabase.h): the
// borehole database module's connection, notifications and after-connect step, and the data
// dictionary module (dmDict, which must exist while a project is opened). The borehole module
// owns one and registers it when it is the program's module.

#include "settings/ProjectDatabase.h"
#include "settings/Project_Backup.h"

// Forward declarations are enough here because both classes are used only by reference; their full
// headers are needed where members are called.
class Tdmf;
class TdmDict;

class TDmfProjectOpener : public IProjectOpener, public IProject_Files {
public:
    // Binds to the module without owning it, so the module must outlive this object. A reference
    // cannot be reseated: another module needs another opener.
    explicit TDmfProjectOpener(Tdmf& dm) : dm_(dm) {}

    // Returned by value, so editing the list does not by itself touch the connection.
    std::vector<std::string> Connection_Params() override;
    void Set_Connection_Params(const std::vector<std::string>& Params) override;
    std::string Connection_Driver() override;
    std::string RDBMS_Name(const std::string& Driver) override;
    void Close_Project() override;
    void Close_Connection() override;
    void Close_Dictionary() override;
    void Connect() override;
    bool Database_Missing() override;
    bool Database_On_Server(const std::vector<std::string>& Params, const std::string& Catalog) override;
    std::string Failed_SQL(const std::exception& E) override;
    TFolderDescription Describe_Folder(const std::string& Folder) override;
    void Suspend_Notifications() override;
    void Resume_Notifications() override;
    void Detach_After_Connect() override;
    void Attach_After_Connect() override;
    void After_Connect() override;
    void Notify_Connected() override;
    void Open_Database() override;
    bool Location_List_Active() override;
    void Close_Location_List() override;
    void Open_Location_List() override;
    bool Dictionary_Exists(const std::string& Folder, std::string& Msg) override;
    void Copy_Master_Dictionary(const std::string& Folder) override;
    void Open_Dictionary(const std::string& Folder, bool SkipTest, bool ExecuteScripts) override;
    std::vector<std::string> Dictionary_Files() override;
    std::string Dictionary_Folder() override;
    bool Test_Dictionary_Upgrade(const std::string& Folder) override;
    void Fix_Tables_For_Unicode(const std::string& Folder) override;
    bool Dictionary_Open() override;
    int Dictionary_Version() override;
    void Update_Dictionary(bool ExecuteScripts) override;
    void Check_Database(bool ExecuteScripts) override;
    void Check_Tables() override;
    void Repair_Composite_Page_Dictionary() override;
    int Data_Version() override;
    void Set_Data_Version(int Value) override;
    void Report_Creation_Script(const std::string& DatabaseName) override;
    void Create_Database(const std::string& Folder, const std::string& DatabaseName, const std::string& TemplateFolder,
                         bool ExecuteScripts) override;
    // The unique_ptr hands the wizard to the caller, who destroys it.
    std::unique_ptr<INewProjectWizard> Create_Wizard() override;

private:
    TdmDict& Dict() const;
    Tdmf& dm_;
};
