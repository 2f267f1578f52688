// The desktop program.
#include "shell/ui/Program_Start.h"

int main(int argc, char** argv) { return Run_Vantrel(argc, argv); }
