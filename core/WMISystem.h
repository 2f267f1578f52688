#pragma once
// System information in the shape of Windows Management Instrumentation queries. This
// platform has no WMI: every query fails with "WMI is not available on this system." and the
// processor count comes from the processors this process may run on (as nproc counts them).
// The table helpers work on result tables of any origin.

#include <string>
#include <vector>

// Rows of equal length: row 0 holds "Instance" and the property names, row r the instance
// number and its property values.
using T2DimStrArray = std::vector<std::vector<std::string>>;

class TWMISystem {
public:
    TWMISystem();

    std::string Comp;                   // the computer to query; empty for this one
    std::string User;                   // credentials of a remote query; never stored
    std::string Pass;
    std::string NameSpace;              // "root\CIMV2"

    // -1 with errinfo saying why; 0 when the query gave no instance; else the number of
    // properties. WmiResults starts empty and instances at 0.
    int GetWMI_Values(const std::string& strKey, T2DimStrArray& WmiResults, int& instances, std::string& errinfo);
    // The column (1 or more) whose row-0 name equals Prop without regard to case; 0 for an
    // empty table or no match.
    static int IndexOfProp(const T2DimStrArray& WmiResults, const std::string& Prop);
    // The first instance's value of Prop; empty when there is no such column.
    static std::string ValueOfProp(const T2DimStrArray& WmiResults, const std::string& Prop);
    // The processors this process may run on, at least 1.
    int ProcessorCount();
};

// TWMISystem().ProcessorCount(); a failure gives 1, after an error box unless Quiet.
int Get_Processor_Count(bool Quiet);
