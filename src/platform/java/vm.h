#pragma once

#include <span>
#include <string>
#include <string_view>

#include <jni.h>

#include "platform/base/log.h"

// The VM and the bare JNI calls. Other folders use java_object.h and java_proxy.h.

namespace kiln::jni {

/// The calling thread's interface. Starts the VM and attaches the thread, under its own name, where that is needed;
/// while the VM is starting on its own thread, waits for it.
JNIEnv& Env();

/// Starts the VM on a thread of its own, beside whatever the caller does next, unless it is started already. For a
/// program that will need it: tests start it on first use.
void StartInBackground();

/// Frees the local references that are made while it lasts.
class LocalFrame {
public:
    explicit LocalFrame(size_t extraReferences = 0);
    LocalFrame(const LocalFrame&) = delete;
    ~LocalFrame() { m_Env.PopLocalFrame(nullptr); }

    JNIEnv* operator->() const { return &m_Env; }

private:
    JNIEnv& m_Env = Env();
};

/// Turns a pending Java exception into a `JavaError`.
void ThrowPending();

/// Passes on what a JNI call returned, unless it raised an exception.
template <class T>
T Checked(T result) {
    ThrowPending();
    return result;
}

// By way of UTF-16: JNI's own UTF-8 is a dialect that spoils what lies beyond the basic plane.
jstring NewText(std::string_view text);
jstring NewText(std::u16string_view units);
std::string ReadText(jobject text);

/// A static method with a known descriptor, and its class. Both are kept for good.
struct StaticMethod {
    StaticMethod(const char* className, const char* name, const char* descriptor);

    /// Returns a local reference. Throws `JavaError`.
    template <class... Args>
    jobject operator()(Args... args) const {
        return Checked(Env().CallStaticObjectMethod(owner, id, args...));
    }

    jclass owner;
    jmethodID id;
};

/// Gives a Java class the body of one of its native methods.
template <class Function>
void RegisterNative(const char* className, const char* name, const char* descriptor, Function* body) {
    const LocalFrame frame;
    const JNINativeMethod method{const_cast<char*>(name), const_cast<char*>(descriptor), reinterpret_cast<void*>(body)};
    Checked(frame->RegisterNatives(Checked(frame->FindClass(className)), &method, 1));
}

/// Runs the body of a native method. No C++ exception may cross a Java frame: it is logged, and the result is null.
template <class Body>
jobject RunNative(Body body) noexcept {
    jobject result = nullptr;
    Guarded([&] { result = body(); });
    return result;
}

}  // namespace kiln::jni
