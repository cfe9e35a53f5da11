/*
 * Checks that runProgramEndHandlers runs the registered handlers in reverse order of registration,
 * and that a second call runs none of them again.
 */
#include "platform/program_end.h"

#include <gtest/gtest.h>

#include <vector>

namespace qv {
namespace {

TEST(ProgramEnd, HandlersRunOnceTheLatestFirst) {
    std::vector<int> ran;
    atProgramEnd([&ran] { ran.push_back(1); });
    atProgramEnd([&ran] { ran.push_back(2); });
    runProgramEndHandlers();
    EXPECT_EQ(ran, (std::vector<int>{2, 1}));
    runProgramEndHandlers();
    EXPECT_EQ(ran, (std::vector<int>{2, 1}));
}

}  // namespace
}  // namespace qv
