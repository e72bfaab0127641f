/*
 * Checks a bounded log of changed subjects, which readers query with the count they last saw. When
 * the log can no longer list everything since then, it has to say so.
 */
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

TEST(ChangeLogTest, ListsChangesInOrderAndForgetsTheOlderHalfWhenFullOrAllForAll) {
    ChangeLog<int> log;
    log.Note(1);
    log.Note(2);
    log.Note(2);
    log.Note(3);
    // Counts every note, so the repeat gives four changes but only three entries.
    EXPECT_EQ(log.Count(), 4);
    EXPECT_THAT(SubjectsAfter(log, 0), ElementsAre(1, 2, 3)) << "a repeat moves the latest entry forward";
    EXPECT_THAT(SubjectsAfter(log, 2), ElementsAre(2, 3));
    EXPECT_THAT(SubjectsAfter(log, 4), ElementsAre());

    // Takes count 5 without naming a subject, so a reader who stopped at 4 cannot be given a list.
    log.NoteAll();
    EXPECT_FALSE(log.ListsAllAfter(4));
    EXPECT_TRUE(log.ListsAllAfter(5));
    log.Note(7);
    EXPECT_THAT(SubjectsAfter(log, 5), ElementsAre(7));

    constexpr size_t kMost = ChangeLog<int>::kMostListed;
    // Only a repeat of the latest entry is merged: the 7 noted above stays beside the new 7, and
    // that makes the log exactly full.
    for (size_t i = 1; i < kMost; ++i) log.Note(static_cast<int>(i));
    EXPECT_EQ(log.After(5).size(), kMost) << "a log grows until it holds the most";
    const ChangeLog<int>::Change* const listing = log.After(5).data();
    // Nine entries lie after this count, and the next note makes ten.
    const uint64_t lookedLately = log.Count() - 9;
    log.Note(-1);
    EXPECT_FALSE(log.ListsAllAfter(5)) << "a full log forgets the older half";
    EXPECT_TRUE(log.ListsAllAfter(lookedLately));
    EXPECT_THAT(SubjectsAfter(log, lookedLately), ElementsAre(kMost - 9, kMost - 8, kMost - 7, kMost - 6, kMost - 5,
                                                              kMost - 4, kMost - 3, kMost - 2, kMost - 1, -1));
    EXPECT_EQ(log.After(log.Since()).size(), kMost / 2 + 1);
    // Fills the log past its limit again; the listing must still start at the same address.
    for (size_t i = 0; i < kMost; ++i) log.Note(static_cast<int>(i));
    EXPECT_EQ(log.After(log.Since()).data(), listing) << "once full, a log keeps its room";
}

}  // namespace
}  // namespace kiln
