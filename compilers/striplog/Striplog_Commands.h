#pragma once
// The 2D strip-log commands: 769 draws the current borehole's strip log into the command's
// section diagram (output kind 6), 770 writes the strip logs of the boreholes as the pages of one
// bookmarked PDF.

class TCommand_Registry;

namespace Striplog_Commands {
void Register_Commands(TCommand_Registry& Registry);
// The family's option pages, feature flags and input columns (in Striplog_Pages.cpp); called by
// Register_Commands.
void Declare_Commands(TCommand_Registry& Registry);
}
