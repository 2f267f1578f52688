// No question of these tests may wait for a window: one that no test expects fails at once.

#include "platform/DialogScript.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class TDialogGuard : public ::testing::Environment {
public:
    void SetUp() override { guard_ = std::make_unique<TScriptedDialogs>(); }
    void TearDown() override { guard_.reset(); }

private:
    std::unique_ptr<TScriptedDialogs> guard_;
};

const auto* const kGuard = ::testing::AddGlobalTestEnvironment(new TDialogGuard);

}  // namespace
