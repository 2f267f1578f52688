#pragma once
// The datasheet columns and the report of the ion builder's samples:
//  - 361 writes each sample's ion balance (percent, 2 decimals) into HYDROCHEM IONBAL_COLUMN,
//    nitrate options from "HYDROCHEM_BALANCE";
//  - 796 writes each sample's TDS (8 decimals) into HYDROCHEM TDS_COLUMN, nitrate options from
//    "HYDROCHEM_TDS";
//  - 921 writes the smallest and largest value of every quantity into a ledger, nitrate options
//    from "HYDROCHEM_REPORT".
// All three cover every sample: the spatial and time filters are off. A file source (HYDROCHEM
// DATA_SOURCE 1 or 2) gets a new titled column and is written back. Rows the builder skipped
// keep their cells; a sample without a balance leaves its cell empty, and a range that got no
// value shows empty cells in the report.

class TSuperGrid;

bool Write_Ion_Balance_Column(TSuperGrid* DataGrid);
bool Write_TDS_Column(TSuperGrid* DataGrid);
// The report from the ledger's current row on; false after its error line.
bool Build_Ion_Report(TSuperGrid* DataGrid, TSuperGrid& Ledger);
