#pragma once
// Polylines to disks and planes (command 536): each row names a datasheet file holding a 3D
// polyline (X, Y, Z in data columns 2, 3, 4); the row receives the disk that sums it up - the
// vertices' mean as centre, half the first-to-last distance as radius - and two planes: one
// through the first, last and middle vertex, one from a first-order trend surface fitted to
// all vertices. Options: section "POLYPRO", GENERAL DIRECTION_IS_STRIKE.
//
// With an external source the results go to eight new columns after the sheet's data, and the
// rows whose results are complete are listed for the write-back.

#include "datasheet/DataGator.h"

#include <string>
#include <vector>

class TSuperGrid;

class TPolyPro_Compiler : public TDataGator {
public:
    TPolyPro_Compiler(int user_op_type, TSuperGrid* user_datagrid);

    void Initialize() override;
    void Process_Row(int GatorRow) override;
    bool Finalize() override;

    // The headings of the eight results in order, for the write-back.
    std::vector<std::string> Result_Titles() const;

    int External_File_Column = 0;
    bool Use_External_Source = false;
    std::vector<int> Output_Columns;
    std::vector<int> Written_Rows;
    int File_Column = 0, X_Column = 0, Y_Column = 0, Z_Column = 0, Radius_Column = 0;
    int Dir1_Column = 0, Dip1_Column = 0, Dir2_Column = 0, Dip2_Column = 0;
    bool Dip_Dir = true;
    int xy_decimals = 0, z_decimals = 0;
    TGatorFile* File_Name = nullptr;

private:
    std::string direction_word_;
};
