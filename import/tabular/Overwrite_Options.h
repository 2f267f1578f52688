#pragma once
// The duplicate-borehole question of an import run ("Duplicate Borehole"): what to do with a
// borehole whose name the project already has (skip it, create a new one under a new name,
// replace it, update it), optionally for every remaining duplicate without asking again
// (SupressDlg). The import's windows install the dialog at start-up; a run without it fails
// with "The duplicate-borehole dialog is not built yet".

#include "core/TypeDefs.h"

#include <functional>
#include <memory>
#include <string>

class TOverwrite_Options {
public:
    virtual ~TOverwrite_Options() = default;
    // The answer for the borehole aName; with owoCreateNew, BhName holds the name to use.
    // Once SupressDlg is set the current choice comes back at once.
    virtual TOverWriteOption ShowDupDlg(const std::string& aName) = 0;
    virtual TOverWriteOption OverwriteOption() const = 0;
    // A value outside the four options selects Skip.
    virtual void SetOverwriteOption(int Value) = 0;

    std::string BhName;
    bool SupressDlg = false;
};

class TFDConnection;

// The question of a run on the project connection (new names must not clash with its boreholes).
using TOverwrite_Options_Maker = std::function<std::unique_ptr<TOverwrite_Options>(TFDConnection&)>;
// Installs the maker of the run's question; returns the previous one.
TOverwrite_Options_Maker Set_Overwrite_Options_Maker(TOverwrite_Options_Maker Maker);
// A new question from the installed maker; raises EImportException when none is installed.
std::unique_ptr<TOverwrite_Options> New_Overwrite_Options(TFDConnection& Connection);

// Asks what to do with a file that exists in the project folder: Choice 0 skip, 1 create a new
// file, 2 overwrite (the current choice is the default button); Repeat from the check box
// "Repeat this action for all files.". Closing without a choice leaves both unchanged.
void Ask_Overwrite_File(const std::string& FileName, int& Choice, bool& Repeat);
// A two-choice question with command links; true only for the yes button.
bool Confirm_Task_Dialog(const std::string& Caption, const std::string& Text, const std::string& YesCaption,
                         const std::string& NoCaption);
