#include "platform/base/thread.h"

#include <string>

#include <pthread.h>
#include <unistd.h>

namespace kiln {

bool IsMainThread() {
    thread_local const bool isMain = gettid() == getpid();
    return isMain;
}

void SetThreadName(std::string_view name) {
    constexpr size_t kMaxLength = 15;
    pthread_setname_np(pthread_self(), std::string(name.substr(0, kMaxLength)).c_str());
}

}  // namespace kiln
