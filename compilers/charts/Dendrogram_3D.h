#pragma once
// The 3D dendrogram (command 1061): datasheet samples clustered by the Euclidean distance of up
// to 12 data components (MULTIVAR PLOT_nn / COLUMN_nn), drawn as a scene where every sample
// stands at its X and Y and each merge rises as three cylinders (up from both sides, across at
// the merge height) above BASE; HEIGHT percent of half the XY diagonal holds the largest
// pairwise distance. Clusters are joined by the distance between their first members, ties to
// the earlier pair. With a ledger the merges are listed. Options: section "DENDROGRAM".
//
// Time grows with the cube of the sample count (the pair search scans all remaining clusters at
// every merge). No component, no sample or no scene fails with a warning line.

#include "core/TypeDefs.h"
#include "datasheet/DataGator.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class TSuperGrid;
class Zb3D_Object;

using TDPoint = std::vector<double>;
using TDistMatrix = std::vector<std::vector<double>>;

struct TDataXYT {
    double X = 0, Y = 0;
    std::string Title;
};

struct TDendro_Cluster {
    int index = 0;
    std::vector<int> Members;
};

struct TClusterMerge {
    int Step = 0;
    std::string LeftMembers, RightMembers, ResultMembers;
    double Distance = 0;
};

struct TDendro {
    std::string Title;
    int LeftChild = -1, RightChild = -1;
    double x = 0, y = 0, z = 0;
    bool IsLeaf = false;
};

class TDendrogram_Compiler : public TDataGator {
public:
    TDendrogram_Compiler(int user_op_type, TSuperGrid* user_datagrid, bool user_start_new_datasheet);

    void Initialize() override;
    void Process_Row(int GatorRow) override;
    bool Finalize() override;

    // Fills DistMatrix, Max_Height, DendroList and MergeHistory from Data and DataXYT.
    void Cluster();

    double x_max = -1e27, x_min = 1e27, y_max = -1e27, y_min = 1e27;
    bool Plot_Labels = false;
    TColor Font_Color = 0;
    int Font_Size = 0;
    bool Single_Color = false;
    LType LineStyle{};
    TColor Smallest = 0, Largest = 0;
    int LineWidth = 0;
    double Base = 0, Height = 0;
    TGatorXY* XY = nullptr;
    TGatorString* Title = nullptr;
    double Max_Height = 0;
    int CompCount = 0;
    struct TComponent {
        bool Use = false;
        TGatorReal* Column = nullptr;
    };
    std::array<TComponent, 12> Components{};
    std::vector<TDPoint> Data;
    std::vector<TDataXYT> DataXYT;
    TDistMatrix DistMatrix;
    std::vector<TDendro_Cluster> Clusters;
    std::vector<TDendro> DendroList;
    std::vector<TClusterMerge> MergeHistory;
    std::vector<int> External_Columns;
    Zb3D_Object* Zb3D = nullptr;
    TSuperGrid* Ledger = nullptr;

private:
    std::string Member_Names(const std::vector<int>& Members) const;
    void Report(double Scale);
};
