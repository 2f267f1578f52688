#pragma once
// Command 1023: which enabled wells merit resampling of a T-data track. A well merits it when
// its own maximum, or that of its nearest well within the cutoff in any compass sector,
// reaches the non-detect threshold. The report is plain text with CRLF line ends (".txt" by
// default); when the requested file cannot be written the first free "<name>_NN<ext>" is.

#include <string>
#include <vector>

class TZap_Conversion_Result;

class TZap_TData_TemProx_Report {
public:
    TZap_TData_TemProx_Report(const std::string& Output_File, const std::string& Track_Title,
                              const std::string& Sector_Width_Text, const std::string& Max_Distance_Text,
                              const std::string& Threshold_Text, const std::vector<std::string>* No_Resample_List,
                              const std::vector<std::string>* Resample_List, int Resamples, int No_Resamples,
                              TZap_Conversion_Result* Result_List);
    bool Execute();

    std::string F_Output_File;
    std::string F_Track_Title, F_Sector_Width_Text, F_Max_Distance_Text, F_Threshold_Text;
    const std::vector<std::string>* F_No_Resample_List;
    const std::vector<std::string>* F_Resample_List;
    int F_Resamples, F_No_Resamples;
    TZap_Conversion_Result* F_Result_List;
};

bool Write_TemProx_Report(std::string& Output_File, const std::string& Track_Title, const std::string& Sector_Width_Text,
                          const std::string& Max_Distance_Text, const std::string& Threshold_Text,
                          const std::vector<std::string>* No_Resample_List, const std::vector<std::string>* Resample_List,
                          int Resamples, int No_Resamples, TZap_Conversion_Result* Result_List);

class TTdata_TemProx_Compiler {
public:
    TTdata_TemProx_Compiler();
    int Track = 0;
    double Threshold = 0;
    double Max_Distance = 0;
    int Total_Sectors = 16;
    bool Process();
};
