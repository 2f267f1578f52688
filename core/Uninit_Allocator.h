#pragma once
// An allocator that leaves elements made without a value uninitialised (for trivial types):
// large arrays that workers fill at once are then not first cleared on one thread, and their
// pages are first touched by the workers that fill them. Elements made from a value are
// constructed as usual.

#include <memory>
#include <new>
#include <utility>

template <class T>
struct TUninit_Allocator : std::allocator<T> {
    TUninit_Allocator() = default;
    template <class U>
    TUninit_Allocator(const TUninit_Allocator<U>&) noexcept
    {
    }
    template <class U>
    void construct(U* p) noexcept
    {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... A>
    void construct(U* p, A&&... a)
    {
        ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
    }
};
