#include "platform/base/change_log.h"

#include <gmock/gmock.h>

namespace kiln {
namespace {

using testing::ElementsAre;

std::vector<int> SubjectsAfter(const ChangeLog<int>& log, uint64_t count) {
    std::vector<int> subjects;
    for (const auto& [subject, at] : log.After(count)) subjects.push_back(subject);
    return subjects;
}

TEST(ChangeLogTest, ListsChangesInOrderAndForgetsThemWhenFullOrForAll) {
    ChangeLog<int> log;
    log.Note(1);
    log.Note(2);
    log.Note(2);
    log.Note(3);
    EXPECT_EQ(log.Count(), 4);
    EXPECT_THAT(SubjectsAfter(log, 0), ElementsAre(1, 2, 3)) << "a repeat moves the latest entry forward";
    EXPECT_THAT(SubjectsAfter(log, 2), ElementsAre(2, 3));
    EXPECT_THAT(SubjectsAfter(log, 4), ElementsAre());

    log.NoteAll();
    EXPECT_FALSE(log.ListsAllAfter(4));
    EXPECT_TRUE(log.ListsAllAfter(5));
    log.Note(7);
    EXPECT_THAT(SubjectsAfter(log, 5), ElementsAre(7));

    for (size_t i = 1; i < ChangeLog<int>::kMostListed; ++i) log.Note(static_cast<int>(i));
    EXPECT_EQ(log.After(5).size(), ChangeLog<int>::kMostListed) << "a log grows until it holds the most";
    const ChangeLog<int>::Change* const listing = log.After(5).data();
    log.Note(0);
    const uint64_t count = log.Count();
    EXPECT_FALSE(log.ListsAllAfter(count - 1)) << "the change that found the log full is not listed";
    EXPECT_TRUE(log.ListsAllAfter(count));
    for (size_t i = 1; i < ChangeLog<int>::kMostListed; ++i) log.Note(static_cast<int>(i));
    EXPECT_EQ(log.After(count).data(), listing) << "once full, a log keeps its room";
}

}  // namespace
}  // namespace kiln
