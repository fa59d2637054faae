// The tasks for the next turn: each runs once, and those asked for while they run wait a turn.
#include "room/SoonTasks.h"

#include <gtest/gtest.h>

#include <vector>

TEST(SoonTasksTest, ATaskAskedForWhileTasksRunWaitsForTheNextTurn) {
    std::vector<int> ran;
    ASSERT_TRUE(AfxAddSoonTask([&] {
        ran.push_back(1);
        AfxAddSoonTask([&] { ran.push_back(2); });
    }));
    EXPECT_TRUE(AfxSoonTasksWaiting());
    AfxRunSoonTasks();
    EXPECT_EQ(ran, std::vector<int>{1});
    EXPECT_TRUE(AfxSoonTasksWaiting());
    AfxRunSoonTasks();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_FALSE(AfxSoonTasksWaiting());
}

TEST(SoonTasksTest, NoTaskIsNotKept) {
    EXPECT_FALSE(AfxAddSoonTask(nullptr));
    EXPECT_FALSE(AfxSoonTasksWaiting());
}
