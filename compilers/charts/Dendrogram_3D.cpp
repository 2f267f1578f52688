#include "compilers/charts/Dendrogram_3D.h"

#include "Zembra3D/Zb3D_Object.h"
#include "core/Conversions.h"
#include "core/Geometry.h"
#include "datasheet/Ledger_Report.h"
#include "datasheet/Project_Frame.h"
#include "datasheet/SuperGrid_Core.h"
#include "settings/Color_Helpers.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const Section = "DENDROGRAM";

std::string Component_Suffix(int i) { return i < 10 ? "_0" + std::to_string(i) : "_" + std::to_string(i); }

}  // namespace

TDendrogram_Compiler::TDendrogram_Compiler(int user_op_type, TSuperGrid* user_datagrid, bool user_start_new_datasheet)
    : TDataGator(user_op_type, user_datagrid, user_start_new_datasheet)
{
    Plot_Labels = Read_Opt_Bool(Section, "PLOT_LABELS", false);
    Font_Color = Read_Opt_Color(Section, "FONT_COLOR", 0);
    Font_Size = Read_Opt_Int(Section, "FONT_SIZE", 0);
    Base = Read_Opt_Float(Section, "BASE", 0);
    Height = Read_Opt_Float(Section, "HEIGHT", 0);
    Single_Color = Read_Opt_Bool(Section, "SINGLE_COLOR", false);
    LineStyle = Read_Opt_LType(Section, "LINE_STYLE");
    Smallest = static_cast<TColor>(Read_Opt_Int(Section, "SMALLEST", 0));
    Largest = static_cast<TColor>(Read_Opt_Int(Section, "LARGEST", 0));
    LineWidth = Read_Opt_Int(Section, "LINE_WIDTH", 0);
}

void TDendrogram_Compiler::Initialize()
{
    const auto external = [this](std::size_t i) {
        return i < External_Columns.size() ? External_Columns[i] : -1;
    };
    if (!External_Columns.empty()) {
        DefCol(XY, external(0), external(1), true, true, Project_Out_XY_Units());
        if (external(14) >= 0) DefCol(Title, external(14), false);
    } else {
        DefCol(XY, Section, "X_COLUMN", "Y_COLUMN", true, true, Project_Out_XY_Units());
        DefCol(Title, Section, "TITLE_COLUMN", false);
    }
    CompCount = 0;
    for (int i = 1; i <= 12; ++i) {
        TComponent& c = Components[i - 1];
        c.Use = Read_Opt_Bool("MULTIVAR", "PLOT" + Component_Suffix(i), false);
        if (!c.Use) continue;
        if (!External_Columns.empty()) {
            if (external(i + 1) < 0) {
                c.Use = false;
                continue;
            }
            DefCol(c.Column, external(i + 1), true, false, Units_Undefined);
        } else {
            DefCol(c.Column, "MULTIVAR", "COLUMN" + Component_Suffix(i), true, false, Units_Undefined);
        }
        if (c.Column) ++CompCount;
    }
}

void TDendrogram_Compiler::Process_Row(int GatorRow)
{
    (void)GatorRow;
    if (!XY) return;
    DataXYT.push_back({XY->X, XY->Y, Title && Title->Found ? Title->Value : std::string()});
    Update_Real_Range(x_min, x_max, XY->X);
    Update_Real_Range(y_min, y_max, XY->Y);
    TDPoint p;
    for (const TComponent& c : Components)
        if (c.Use && c.Column) p.push_back(c.Column->Value);
    Data.push_back(std::move(p));
}

std::string TDendrogram_Compiler::Member_Names(const std::vector<int>& Members) const
{
    std::string names;
    for (int m : Members) {
        if (!names.empty()) names += ", ";
        const std::string& t = DataXYT[m].Title;
        names += t.empty() ? "Row " + std::to_string(m + 1) : t;
    }
    return names;
}

void TDendrogram_Compiler::Cluster()
{
    const int n = static_cast<int>(Data.size());
    Clusters.clear();
    DendroList.clear();
    MergeHistory.clear();
    for (int i = 0; i < n; ++i) {
        Clusters.push_back({i, {i}});
        TDendro leaf;
        leaf.Title = DataXYT[i].Title;
        leaf.LeftChild = i;
        leaf.x = DataXYT[i].X;
        leaf.y = DataXYT[i].Y;
        leaf.IsLeaf = true;
        DendroList.push_back(leaf);
    }
    Devavu_Say("Calculating distance matrix...");
    DistMatrix.assign(n, std::vector<double>(n, 0.0));
    Max_Height = 0;
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            double s = 0;
            for (std::size_t k = 0; k < Data[i].size() && k < Data[j].size(); ++k)
                s += (Data[i][k] - Data[j][k]) * (Data[i][k] - Data[j][k]);
            const double d = s > 0 ? std::sqrt(s) : 0;
            DistMatrix[i][j] = DistMatrix[j][i] = d;
            Max_Height = std::max(Max_Height, d);
        }
        Devavu_Percent(i + 1, n);
    }
    Devavu_Say("Finding clusters...");
    while (Clusters.size() > 1) {
        std::size_t best_a = 0, best_b = 1;
        double best = DistMatrix[Clusters[0].index][Clusters[1].index];
        for (std::size_t a = 0; a < Clusters.size(); ++a)
            for (std::size_t b = a + 1; b < Clusters.size(); ++b) {
                const double d = DistMatrix[Clusters[a].index][Clusters[b].index];
                if (d < best) {
                    best = d;
                    best_a = a;
                    best_b = b;
                }
            }
        TDendro_Cluster& a = Clusters[best_a];
        const TDendro_Cluster& b = Clusters[best_b];
        TClusterMerge m;
        m.Step = static_cast<int>(MergeHistory.size()) + 1;
        m.LeftMembers = Member_Names(a.Members);
        m.RightMembers = Member_Names(b.Members);
        m.ResultMembers = m.LeftMembers + ", " + m.RightMembers;
        m.Distance = best;
        MergeHistory.push_back(m);
        TDendro merge;
        merge.LeftChild = a.index;
        merge.RightChild = b.index;
        DendroList.push_back(merge);
        a.Members.insert(a.Members.end(), b.Members.begin(), b.Members.end());
        Clusters.erase(Clusters.begin() + static_cast<std::ptrdiff_t>(best_b));
    }
}

void TDendrogram_Compiler::Report(double Scale)
{
    if (!Ledger) return;
    TSuperGrid& L = *Ledger;
    std::string names;
    for (const TComponent& c : Components) {
        if (!c.Use || !c.Column) continue;
        if (!names.empty()) names += ", ";
        names += GatorGrid ? GatorGrid->Column_Name(c.Column->column) : std::string();
    }
    Ledger_Add_Lines(L, {"3D Cluster Analysis Report", "Samples: " + std::to_string(Data.size()),
                         "Components: " + names, "Distance: Euclidean distance between the first member of each cluster."});
    L.Define_Column(2, "Step", ctTEXT, Units_Undefined, 8, taRightJustify);
    L.Define_Column(3, "Left Cluster", ctTEXT, Units_Undefined, 40, taLeftJustify);
    L.Define_Column(4, "Right Cluster", ctTEXT, Units_Undefined, 40, taLeftJustify);
    L.Define_Column(5, "Merge Distance", ctTEXT, Units_Undefined, 18, taRightJustify);
    L.Define_Column(6, "Plotted Elevation", ctTEXT, Units_Undefined, 18, taRightJustify);
    L.Define_Column(7, "Resulting Cluster", ctTEXT, Units_Undefined, 60, taLeftJustify);
    for (const TClusterMerge& m : MergeHistory) {
        Ledger_Add_Row(L, std::to_string(m.Step));
        const int r = L.Ledger_Y - 1;
        L.Add(3, r, m.LeftMembers);
        L.Add(4, r, m.RightMembers);
        L.Add(5, r, Float_To_Text(m.Distance, 6));
        L.Add(6, r, Float_To_Text(Base + m.Distance * Scale, 6));
        L.Add(7, r, m.ResultMembers);
    }
}

bool TDendrogram_Compiler::Finalize()
{
    if (CompCount < 1) {
        Current_Logger->Add("Warning: Dendrogram requires at least one selected data component.");
        return false;
    }
    if (Data.empty()) {
        Current_Logger->Add("Warning: No dendrogram data was found. Selected components: " + std::to_string(CompCount) +
                            ".");
        return false;
    }
    if (!Zb3D) {
        Current_Logger->Add("Warning: Unable to create dendrogram because no 3D diagram is available.");
        return false;
    }
    Cluster();

    double diagonal = Distance_2D(x_min, y_min, x_max, y_max);
    if (!(diagonal > 0)) diagonal = 1;
    Height = Height * diagonal / 200;
    if (!(Max_Height > 0)) Max_Height = 1;
    const double scale = Safe_Divide(Height, Max_Height, 0);
    Zb3D->Cluster_Distance_Base = Base;
    Report(scale);

    TScene_Element* tree = Zb3D->group("Dendrogram");
    TScene_Element* labels = Plot_Labels ? Zb3D->group(tree, "Leaf Labels") : nullptr;
    struct TPosition {
        double x, y, level;
    };
    std::vector<TPosition> at(Data.size(), {0, 0, 0});
    const int merges = static_cast<int>(MergeHistory.size());
    int g = 0;
    double highest = 0;
    for (std::size_t k = 0; k < DendroList.size(); ++k) {
        const TDendro& node = DendroList[k];
        if (node.IsLeaf) {
            if (labels) {
                const xyz_type p{node.x, node.y, Base + diagonal / 100};
                Zb3D->save_text(labels, p, p, Font3d{"arial", Font_Size, Font_Color}, true, Font_Color, node.Title);
            }
            at[node.LeftChild] = {node.x, node.y, 0};
        } else {
            ++g;
            const double t = DistMatrix[node.LeftChild][node.RightChild];
            highest = std::max(highest, t);
            const TColor color = Single_Color ? LineStyle.Color : Interpolate_Color(g, 1, merges, Smallest, Largest);
            const int width = Single_Color ? LineStyle.Width : LineWidth;
            const double radius = diagonal * std::max(width, 1) / 1000;
            TScene_Element* cyl = Zb3D->cylinders_start(tree, "Cluster " + std::to_string(g), true, 1.0);
            const TPosition l = at[node.LeftChild], r = at[node.RightChild];
            const double top = Base + t * scale;
            const xyz_type l_low{l.x, l.y, Base + l.level * scale}, l_top{l.x, l.y, top};
            const xyz_type r_top{r.x, r.y, top}, r_low{r.x, r.y, Base + r.level * scale};
            Zb3D->cylinders_add(cyl, color, l_low, l_top, radius);
            Zb3D->cylinders_add(cyl, color, l_top, r_top, radius);
            Zb3D->cylinders_add(cyl, color, r_top, r_low, radius);
            at[node.LeftChild] = {(l.x + r.x) / 2, (l.y + r.y) / 2, t};
        }
        Devavu_Percent(static_cast<double>(k + 1), static_cast<double>(DendroList.size()));
    }
    Zb3D->IncludePointsInDimensions({x_min, y_min, Base}, {x_max, y_max, Base + highest * scale});
    TDataGator::Finalize();
    return true;
}
