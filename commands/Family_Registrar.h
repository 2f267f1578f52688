#pragma once
// What a command family hands in at start-up through its one Register_Family: its command rows
// (with their option pages, feature flags and input columns), the executor's and the outputs'
// hooks it serves, and the slots it fills in the shared extras registries. With Executor and
// Outputs null only the command table is assembled: tests and the declarations check register
// families that way, one by one or all together, without touching the program's hooks.

class TCommand_Registry;
struct TExecutor_Services;
struct TOutput_Services;

struct TFamily_Registrar {
    TCommand_Registry& Commands;
    TExecutor_Services* Executor = nullptr;
    TOutput_Services* Outputs = nullptr;

    bool Installing() const { return Executor != nullptr && Outputs != nullptr; }
};

using TRegister_Family = void (*)(TFamily_Registrar& Family);
