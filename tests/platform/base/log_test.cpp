#include "platform/base/log.h"

#include "support/engine/engine.h"

namespace kiln {
namespace {

// A line is put together on the stack while it fits, and on the heap past that: both must come out whole.
TEST(LogTest, PrintedLinesStayWholeAtEveryLength) {
    for (const size_t length : {size_t{0}, size_t{1000}, size_t{1018}, size_t{1019}, size_t{1020}, size_t{5000}}) {
        const std::string message(length, 'm');
        testing::internal::CaptureStderr();
        Log::Print(LogType::Warning, message);
        Log::Print(LogType::Log, message, "Notice");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "[Warning] " + message + "\n[Notice] " + message + "\n")
            << length;
    }
}

}  // namespace
}  // namespace kiln
