/*
 * Makes a thousand identifiers, matches each against the lower-case version 4 form, and collects
 * them in a set whose final size shows that none came twice.
 */
#include "platform/base/guid.h"

#include <regex>
#include <set>

#include "support/engine/engine.h"

namespace kiln::test {
namespace {

TEST(Guid, IsFreshEachTimeInItsLowerCaseForm) {
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> made;
    for (int i = 0; i < 1000; ++i) {
        const std::string guid = NewGuid();
        EXPECT_TRUE(std::regex_match(guid, form)) << guid;
        made.insert(guid);
    }
    EXPECT_EQ(made.size(), 1000u);
}

}  // namespace
}  // namespace kiln::test
