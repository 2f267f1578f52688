#pragma once
// A billboard maker for tests: it records the panels it is handed and whether the document was
// packed, in a log the test keeps.

#include "commands/Output_Services.h"
#include "plot2d/Diagram.h"

#include <memory>
#include <string>
#include <vector>

// What a billboard maker was handed; Fail_Title's panel reports a failure.
struct TBillboard_Log {
    struct TPanel {
        std::string Title;
        double Longitude = 0, Latitude = 0;
        int Items = 0;
    };
    std::string Document_Title;
    std::vector<TPanel> Panels;
    int Finished = 0;
    std::string Fail_Title;
};

class TRecording_Billboard_Maker : public IBillboard_Maker {
public:
    explicit TRecording_Billboard_Maker(TBillboard_Log& A_Log) : Log(A_Log) {}
    bool Draw(const std::string& Title, Zb2D_Object& Diagram, double Longitude, double Latitude) override
    {
        Log.Panels.push_back({Title, Longitude, Latitude, Diagram.Count()});
        return Title != Log.Fail_Title;
    }
    bool Finish() override
    {
        ++Log.Finished;
        return true;
    }

private:
    TBillboard_Log& Log;
};

inline void Install_Billboard_Maker(TBillboard_Log& Log)
{
    Output_Services().Create_Billboard_Maker = [&Log](const std::string& Title, TSuperGrid*) {
        Log.Document_Title = Title;
        return std::make_unique<TRecording_Billboard_Maker>(Log);
    };
}

