#pragma once
// The resource rows: the open-pit design over a resource solid (214), whose scene is finished
// with GENERAL CREATE_3D and whose ledger with EXTRACT REPORT, and the stochastic flow paths
// through conductivity models (1080), whose scene is finished after a success.

class TCommand_Registry;

void Add_Solid_Resource_Rows(TCommand_Registry& Registry);
