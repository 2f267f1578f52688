#pragma once
// The observer list shared by the two subject classes: no list until the first Attach, no
// duplicates, released again when the last observer detaches. Observers are not owned; each
// detaches itself before it is destroyed.

#include "platform/Exceptions.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

template <class Observer>
class TObserver_List {
public:
    void Attach(Observer* observer)
    {
        if (!observer) return;
        if (!list_) list_ = std::make_unique<std::vector<Observer*>>();
        if (std::find(list_->begin(), list_->end(), observer) == list_->end()) list_->push_back(observer);
    }

    void Detach(Observer* observer)
    {
        if (!list_) return;
        list_->erase(std::remove(list_->begin(), list_->end(), observer), list_->end());
        if (list_->empty()) list_.reset();
    }

    // Calls every observer in attachment order. The count is taken once: an observer that
    // detaches others while being notified makes a later index fail with EListError rather
    // than reach an observer that may be gone.
    template <class Call>
    void For_Each(Call&& call)
    {
        if (!list_) return;
        const size_t count = list_->size();
        for (size_t i = 0; i < count; ++i) {
            if (!list_ || i >= list_->size())
                throw EListError("List index out of bounds (" + std::to_string(i) + ")");
            call(*(*list_)[i]);
        }
    }

    bool Has_List() const { return static_cast<bool>(list_); }
    int Count() const { return list_ ? static_cast<int>(list_->size()) : 0; }

private:
    std::unique_ptr<std::vector<Observer*>> list_;
};
