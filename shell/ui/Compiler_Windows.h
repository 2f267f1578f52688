#pragma once
// The windows of the command families, one line per family: Register_Compiler_Frames adds the
// frame classes of every family's ui library (compilers/<family>/ui/) and of the frames several
// families show (compilers/common/ui/) to the frame-class table, each frame type once;
// Install_Compilers_UI installs each family's windows behind the questions of its models (the
// warning form, the contour intervals dialog and grid fault flag, the slice pick, the histogram
// range, the local origin and contact picker) and then registers the frames. Install_Program_Windows
// calls Install_Compilers_UI; the tests of the frames call Register_Compiler_Frames.

void Register_Compiler_Frames();
void Install_Compilers_UI();
