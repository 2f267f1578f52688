#pragma once
// The adornment hosts (60-63): a diagram or scene file named by the HOST_NAME key of the
// command's EMBELLISH_ section becomes the output that the command's extras are added to. A
// host file that is missing or does not load is a warning line and the run fails with no output.

class TCommand_Registry;

void Add_Adornment_Host_Rows(TCommand_Registry& Registry);
