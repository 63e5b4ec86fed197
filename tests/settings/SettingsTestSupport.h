// A working context on a temporary folder with a new year database and Kurum.mdb, for the
// tests of the settings windows and their logic.
#pragma once

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace nuvri::test {

class AyarTesti : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    TempFolder m_tmp;
};

}  // namespace nuvri::test
