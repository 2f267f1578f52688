/*
 * Sends each draw to the installed source, or to the built-in engine while none is installed. Only
 * the engine takes a lock, so a source must be swapped while no thread is drawing.
 */
#include "modelling/Litho_Random.h"

#include <mutex>
#include <random>

namespace {

TLitho_Random& Source()
{
    static TLitho_Random source;
    return source;
}

}  // namespace

TLitho_Random Set_Litho_Random_Source(TLitho_Random S)
{
    // Moved out before the new source goes in, so the caller can put it back later.
    TLitho_Random old = std::move(Source());
    Source() = std::move(S);
    return old;
}

int Litho_Random(int Range) { return Source() ? Source()(Range) : Engine_Litho_Random(Range); }

int Engine_Litho_Random(int Range)
{
    static std::mutex m;
    static std::mt19937 engine{std::random_device{}()};
    std::lock_guard<std::mutex> lock(m);
    return std::uniform_int_distribution<int>(0, Range - 1)(engine);
}
