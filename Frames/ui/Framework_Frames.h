#pragma once
// Registers the frame classes of the option-frame framework itself: the mother frame of every
// command window (F_Mother), the content of its shared pages (F_Mother_SubFrame), the
// faulting frame (F_Faulting) and the manifold frame (F_Manifold). Called once by the program's
// window install; tests call it too.

void Register_Framework_Frames();
