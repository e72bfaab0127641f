/*
 * Checks how CBuffer lays out values, reads them back, grows its storage and is reused through
 * CBufferMgr's pool. Writing appends at the end and Skip moves the start of the unread part, while
 * the TryGet calls work on a position that the caller holds.
 */
#include "net/c_buffer.h"

#include "net/c_buffer_mgr.h"
#include "support/engine/engine.h"

namespace zib::test {
namespace {

using Corvane::Engine::CBuffer;
using Corvane::Engine::CBufferMgr;
using Corvane::Engine::PooledBuffer;
using CBufferTest = kiln::test::EngineTest;

TEST_F(CBufferTest, ScalarsAndTextsAreBigEndianAndReadingConsumesNothing) {
    CBuffer buffer;
    buffer.Write("skipped");
    // Leaves the offset at 7, so the positions used below prove to count from the first unread
    // byte and not from the start of the storage.
    buffer.Skip(7);
    buffer.Write(-2);
    buffer.Write(1.0f);
    buffer.Write(u'\u724C');
    buffer.WriteText("abc");
    EXPECT_FALSE(buffer.WriteText(std::string(256, 'x')));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Write:data length is over max length:256"));
    EXPECT_EQ(buffer.printdata(), " ff ff ff fe 3f 80 0 0 72 4c 0 0 0 3 61 62 63");

    size_t start = 0;
    int32_t integer = 0;
    float real = 0;
    bool flag = false;
    std::string text;
    EXPECT_TRUE(buffer.TryGet(integer, start) && buffer.TryGet(real, start) && buffer.TryGet(flag, start));
    // The integer and the float take 8 bytes and the flag reads 0x72 as true, which leaves 9. The
    // increment steps over 0x4c to the text's length at 10, and 10 + 4 + 3 gives 17, the end of
    // the data.
    EXPECT_TRUE(buffer.TryGetText(text, ++start));
    EXPECT_EQ(std::tuple(integer, real, flag, text, start), std::tuple(-2, 1.0f, true, "abc", buffer.DataLength()));

    EXPECT_FALSE(buffer.TryGet(integer, start -= 3));
    EXPECT_EQ(integer, 0);
    // Lengths of -2 and of about a billion.
    for (size_t at : {0, 4}) EXPECT_FALSE(buffer.TryGetText(text, at));
    EXPECT_FALSE(buffer.Skip(0) || buffer.Skip(buffer.DataLength() + 1));
}

TEST_F(CBufferTest, GrowsByTheShortfallPlusSlackUpToItsLimit) {
    CBuffer buffer;
    EXPECT_EQ(buffer.writeableBytes(), 1023);
    buffer.Write(std::string(1499, 'x') + "y");
    // 1500 bytes written plus 1024 of slack.
    EXPECT_EQ(buffer.Data().size(), 2524u);

    buffer.Skip(1499);
    EXPECT_TRUE(buffer.CanWrite(2000));
    // "y" has moved to the front, where 2000 more bytes already fit, so the storage grows by the
    // slack alone: 2524 + 1024.
    EXPECT_EQ(std::tuple(buffer.Offset(), buffer.Unread(), buffer.Data().size()), std::tuple(0u, "y", 3548u));

    EXPECT_EQ(buffer.Write(std::string(CBuffer::MAX_BUFFER_SIZE, 'z')), 0u);
    EXPECT_EQ(buffer.Unread(), "y");
    // The order matters: CanWrite makes the room it is asked for, here 1 + (MAX_BUFFER_SIZE - 1)
    // bytes. After that CanWirteMore says no, although a single byte is unread.
    EXPECT_TRUE(buffer.CanWirteMore() && buffer.CanWrite(CBuffer::MAX_BUFFER_SIZE - 1));
    EXPECT_FALSE(buffer.CanWirteMore() || buffer.Resize(0));
}

TEST_F(CBufferTest, ThePoolKeepsThirtyTwoEmptiedBuffersWithTheirStorage) {
    std::vector<PooledBuffer> buffers(40);
    // 2000 bytes are more than a new buffer holds, so grown storage marks the buffers that came
    // back from the pool.
    for (PooledBuffer& buffer : buffers) (buffer = CBufferMgr::Inst().CreateBuffer())->Write(std::string(2000, 'x'));
    for (PooledBuffer& buffer : buffers) buffer.reset();
    for (PooledBuffer& buffer : buffers) EXPECT_EQ((buffer = CBufferMgr::Inst().CreateBuffer())->DataLength(), 0u);
    EXPECT_EQ(std::ranges::count_if(buffers, [](auto& buffer) { return buffer->Data().size() > 2000; }), 32);
}

}  // namespace
}  // namespace zib::test
