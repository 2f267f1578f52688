#pragma once
// The test seam of the program log: while it lives, Current_Logger is this object and every
// line is kept.

#include "settings/Logger.h"

#include <algorithm>
#include <string>
#include <vector>

class TLog_Catcher : public TConsoleLogger {
public:
    TLog_Catcher() { Set_Current_Logger(this); }
    ~TLog_Catcher() override { Set_Current_Logger(nullptr); }
    using ILogger::Add;
    void Add(const std::string& Value) override { Lines.push_back(Value); }
    void Percent(double, double) override {}
    bool Has(const std::string& part) const
    {
        return std::any_of(Lines.begin(), Lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
    std::vector<std::string> Lines;
};
