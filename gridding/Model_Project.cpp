/*
 * Keeps one process-wide units source behind a function.
 */
#include "gridding/Model_Project.h"

#include <utility>

namespace {
TProject_Unitz_Source& Unitz_Source()
{
    static TProject_Unitz_Source source;
    return source;
}
}  // namespace

TProject_Unitz_Source Set_Project_Unitz_Source(TProject_Unitz_Source source)
{
    return std::exchange(Unitz_Source(), std::move(source));
}

void Set_Unitz_From_Project_Out(TUnitz& unitz)
{
    if (!Unitz_Source()) return;
    // The source fills a copy, so a false return leaves unitz untouched.
    TUnitz u = unitz;
    if (Unitz_Source()(u)) unitz = u;
}
