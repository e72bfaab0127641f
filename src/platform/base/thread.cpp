/*
 * Asks Linux which thread is calling, and sets and reads that thread's name through pthreads.
 */
#include "platform/base/thread.h"

#include <string>

#include <pthread.h>
#include <unistd.h>

namespace kiln {

bool IsMainThread() {
    // On Linux a process's first thread has the process id as its thread id. Each thread compares
    // once and keeps the answer.
    thread_local const bool isMain = gettid() == getpid();
    return isMain;
}

namespace {

constexpr size_t kMaxNameLength = 15;

}  // namespace

void SetThreadName(std::string_view name) {
    // Linux refuses a longer name outright instead of cutting it, so it is cut here.
    pthread_setname_np(pthread_self(), std::string(name.substr(0, kMaxNameLength)).c_str());
}

std::string ThreadName() {
    char name[kMaxNameLength + 1] = {};
    pthread_getname_np(pthread_self(), name, sizeof name);
    return name;
}

}  // namespace kiln
