#include "compilers/charts/Pop_Class_Compiler.h"

#include "datasheet/SuperGrid_Core.h"
#include "modelling/KMeans.h"
#include "settings/Settings.h"

#include <string>

namespace {

const char* const Section = "POP_CLASS";

}  // namespace

TPopClass_Compiler::TPopClass_Compiler(int user_op_type, TSuperGrid* user_datagrid, TKMeans& Clusterer, TMode Mode)
    : TDataGator(user_op_type, user_datagrid, false), Clusterer(Clusterer), Mode(Mode)
{
}

void TPopClass_Compiler::Initialize()
{
    DefCol(Input_1, Section, "COLUMN_1", true, false, Units_Undefined);
    bool* include[] = {&Include_Column_2, &Include_Column_3, &Include_Column_4, &Include_Column_5};
    TGatorReal** filters[] = {&Input_2, &Input_3, &Input_4, &Input_5};
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i + 2);
        *include[i] = Read_Opt_Bool(Section, "INCLUDE_COLUMN_" + n, false);
        if (*include[i]) DefCol(*filters[i], Section, "COLUMN_" + n, true, false, Units_Undefined);
    }
    Output_Column = Read_Opt_Int(Section, "OUTPUT_COLUMN", 0);
}

bool TPopClass_Compiler::Optional_Real_Defined(const TGatorReal* Descriptor)
{
    return Descriptor && Descriptor->Found;
}

void TPopClass_Compiler::Process_Row(int GatorRow)
{
    if (!Optional_Real_Defined(Input_1)) return;
    const std::pair<bool, TGatorReal*> filters[] = {
        {Include_Column_2, Input_2}, {Include_Column_3, Input_3}, {Include_Column_4, Input_4}, {Include_Column_5, Input_5}};
    for (const auto& [used, d] : filters)
        if (used && !Optional_Real_Defined(d)) return;
    if (Mode == TMode::Collect)
        Clusterer.Add_Data_Point({Input_1->Value});
    else
        GatorGrid->Add(Output_Column, GatorRow, Clusterer.Find_Nearest_Cluster({Input_1->Value}));
}

bool Run_Population_Classification(int Command, TSuperGrid* Datasheet)
{
    TKMeans{}.Self_Test();
    TKMeans clusterer;
    {
        TPopClass_Compiler collect(Command, Datasheet, clusterer, TPopClass_Compiler::TMode::Collect);
        if (!collect.ProcessMe()) return false;
    }
    if (!clusterer.Perform_Clustering(3)) return false;
    TPopClass_Compiler assign(Command, Datasheet, clusterer, TPopClass_Compiler::TMode::Assign);
    return assign.ProcessMe();
}
