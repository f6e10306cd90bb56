#pragma once

#include "tests/support/ModalHelper.h"

#include <gtest/gtest.h>

// A modal action that no window claimed ends with its test (the widget test mains install it).
class ModalActionsEndWithTheTest : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { CancelPendingModalActions(); }
};
