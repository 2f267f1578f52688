#include "database/DimSet.h"

#include "database/VnDmF.h"
#include "platform/DataSet.h"

namespace {

constexpr const char* kAxes[3] = {"X", "Y", "Z"};

bool Editing(const TDataSet& ds) { return ds.State() == dsEdit || ds.State() == dsInsert; }

}  // namespace

void TDimSet::Notify()
{
    if (fNotifyObservers && OnChange) OnChange(*this);
}

void TDimSet::LoadDimFromDB(Tdmf& dm)
{
    TDim* axes[3] = {&X, &Y, &Z};
    for (int i = 0; i < 3; ++i) {
        const std::string a = kAxes[i];
        axes[i]->Min = dm.ReadFloat("Dimensions", a + "Min", 0);
        axes[i]->Max = dm.ReadFloat("Dimensions", a + "Max", 100);
        axes[i]->Spacing = dm.ReadFloat("Dimensions", a + "Spacing", 10);
        axes[i]->Nodes = dm.ReadInteger("Dimensions", a + "Nodes", 11);
    }
    Notify();
}

void TDimSet::LoadDims(const TDataSet& ProjectDesc)
{
    TDim* axes[3] = {&X, &Y, &Z};
    for (int i = 0; i < 3; ++i) {
        const std::string a = kAxes[i];
        axes[i]->Min = ProjectDesc.FieldByName(a + "Min").AsFloat();
        axes[i]->Max = ProjectDesc.FieldByName(a + "Max").AsFloat();
        axes[i]->Spacing = ProjectDesc.FieldByName(a + "Spacing").AsFloat();
        axes[i]->Nodes = ProjectDesc.FieldByName(a + "Nodes").AsInteger();
    }
    SubsiteName = ProjectDesc.FieldByName("ProjName").AsString();
    Notify();
}

void TDimSet::WriteFields(TDataSet& ProjectDesc) const
{
    const TDim* axes[3] = {&X, &Y, &Z};
    for (int i = 0; i < 3; ++i) {
        const std::string a = kAxes[i];
        ProjectDesc.FieldByName(a + "Min").SetAsFloat(axes[i]->Min);
        ProjectDesc.FieldByName(a + "Max").SetAsFloat(axes[i]->Max);
        ProjectDesc.FieldByName(a + "Spacing").SetAsFloat(axes[i]->Spacing);
        ProjectDesc.FieldByName(a + "Nodes").SetAsInteger(axes[i]->Nodes);
    }
}

void TDimSet::SaveToSubsite(TDataSet& ProjectDesc, const std::string& Name)
{
    if (Editing(ProjectDesc)) ProjectDesc.Post();
    if (ProjectDesc.Locate("ProjName", TVariant(Name), loCaseInsensitive)) {
        ProjectDesc.Edit();
    } else {
        ProjectDesc.Append();
        ProjectDesc.FieldByName("ProjName").SetAsString(Name);
    }
    WriteFields(ProjectDesc);
    ProjectDesc.Post();
    SubsiteName = Name;
}

void TDimSet::SaveDimToSubsite(TDataSet& ProjectDesc)
{
    if (ProjectDesc.FieldByName("ProjName").AsString() != SubsiteName) {
        if (Editing(ProjectDesc)) ProjectDesc.Post();
        ProjectDesc.Locate("ProjName", TVariant(SubsiteName), loCaseInsensitive);
    }
    ProjectDesc.Edit();
    WriteFields(ProjectDesc);
    ProjectDesc.Post();
}

void TDimSet::Assign(const TDimSet& Source)
{
    SubsiteName = Source.SubsiteName;
    X = Source.X;
    Y = Source.Y;
    Z = Source.Z;
    Notify();
}
