/*
 * Lets Java call C++ handlers through an object that implements a Java interface. Make gives the
 * Java proxy a heap copy of the handlers, whose address comes back with each call to
 * DispatchFromJava and finally to ReleaseFromJava. Both pass a shared gate, which shuts at the
 * shutdown stage so that Java threads no longer enter the program. Dispatch picks a handler by
 * method name and argument count.
 */
#include "platform/java/java_proxy.h"

#include <array>
#include <atomic>
#include <chrono>
#include <thread>

#include "platform/base/immortal.h"
#include "platform/base/scope.h"
#include "platform/base/small_list.h"
#include "platform/java/type.h"
#include "platform/scene/frame.h"

namespace kiln {
namespace {

using jni::Access;

constexpr const char* kNativeProxy = "kiln/bridge/NativeProxy";

/// The VM's threads outlive the quit. This keeps them out of the program from then on. Every call passes it, so it
/// takes no lock.
class Gate {
public:
    template <class Work>
    void Pass(Work work) {
        // Counted before the flag is read, while Close sets the flag before it reads the count. So
        // either this call sees the gate closed, or Close sees the call and waits for it.
        m_Inside.fetch_add(1);
        // Lowers the count even when the work throws; otherwise Close would wait its full time for
        // a call that has ended.
        const ScopeExit leave([this] { m_Inside.fetch_sub(1); });
        if (!m_IsClosed) work();
    }

    void Close() {
        // Bounded, because a handler may be waiting for the main thread.
        constexpr auto kPatience = std::chrono::seconds(2);
        constexpr auto kPoll = std::chrono::milliseconds(1);
        m_IsClosed = true;
        // Adds up the sleeps asked for, not the time that passed: at most 2000 rounds of 1 ms,
        // which can take somewhat longer than two seconds.
        for (auto waited = std::chrono::milliseconds(0); m_Inside.load() > 0 && waited < kPatience; waited += kPoll) {
            std::this_thread::sleep_for(kPoll);
        }
    }

private:
    std::atomic<int> m_Inside = 0;
    std::atomic<bool> m_IsClosed = false;
};

const FrameTask kCloseGate(Stage::Shutdown, [] { Immortal<Gate>().Close(); });

jobject DispatchFromJava(JNIEnv* env, jclass, jlong handlers, jstring method, jobjectArray arguments) {
    return jni::RunNative([&] {
        // Stays null when the gate is closed, and Java then gets null as the method's result.
        jobject result = nullptr;
        Immortal<Gate>().Pass([&] {
            constexpr size_t kUsualArguments = 4;
            SmallList<JavaValue, kUsualArguments> values;
            // Java's reflective proxies pass a null array, not an empty one, for a method without
            // parameters.
            for (jsize i = 0, count = arguments ? env->GetArrayLength(arguments) : 0; i < count; ++i) {
                const jobject argument = env->GetObjectArrayElement(arguments, i);
                values.Add(Access::FromJava(argument));
                // Released at once, so that these references do not pile up with the number of
                // arguments.
                env->DeleteLocalRef(argument);
            }
            // Read in place: names are short, and this runs for every call.
            constexpr jsize kLongestName = 64;
            std::array<char16_t, kLongestName> name;
            const jsize length = env->GetStringLength(method);
            const JavaArguments passed(values.begin(), values.end());
            const auto* const proxy = reinterpret_cast<JavaProxy*>(handlers);
            JavaValue returned;
            // Counted in UTF-16 units: a name of 64 still fits the buffer, and one of 65 is read
            // into a string of its own.
            if (length <= kLongestName) {
                env->GetStringRegion(method, 0, length, reinterpret_cast<jchar*>(name.data()));
                returned = proxy->Dispatch(std::u16string_view(name.data(), length), passed);
            } else {
                returned = proxy->Dispatch(jni::ReadText(method), passed);
            }
            // Java needs a local reference that outlasts this block, whereas `returned` ends with
            // it.
            result = env->NewLocalRef(Access::AsReference(returned));
        });
        return result;
    });
}

void ReleaseFromJava(JNIEnv*, jclass, jlong handlers) noexcept {
    // Once the gate is closed the delete is skipped, and the handlers stay allocated until the
    // process ends.
    Immortal<Gate>().Pass([handlers] { delete reinterpret_cast<JavaProxy*>(handlers); });
}

}  // namespace

JavaObject JavaProxy::Make() const {
    // Runs once, at the first Make, so both native methods are bound before any proxy exists that
    // could call them.
    static const jni::StaticMethod create = [] {
        jni::RegisterNative(kNativeProxy, "dispatch", "(JLjava/lang/String;[Ljava/lang/Object;)Ljava/lang/Object;",
                            &DispatchFromJava);
        jni::RegisterNative(kNativeProxy, "release", "(J)V", &ReleaseFromJava);
        return jni::StaticMethod(kNativeProxy, "create", "(Ljava/lang/Class;J)Ljava/lang/Object;");
    }();
    const jni::LocalFrame frame;
    // A copy, so the Java object does not depend on how long this JavaProxy lives. The pointer
    // owns it until `create` has returned, which frees it if that throws; from then on Java's
    // release call deletes it.
    auto handlers = std::make_unique<JavaProxy>(*this);
    const jobject proxy = create(jni::Type::Named(m_Interface).Class(), reinterpret_cast<jlong>(handlers.get()));
    std::ignore = handlers.release();
    return Access::Wrap(proxy);
}

JavaValue JavaProxy::Dispatch(std::u16string_view method, JavaArguments arguments) const {
    for (const Entry& entry : m_Entries) {
        // Compares in UTF-16 to spare the usual call a conversion. Overloads with equally many
        // arguments are not told apart: the first entry that fits runs.
        if (entry.units == method && entry.argumentCount == arguments.size()) return entry.run(arguments);
    }
    return Dispatch(ToUtf8(method), arguments);
}

JavaValue JavaProxy::Dispatch(std::string_view method, JavaArguments arguments) const {
    for (const Entry& entry : m_Entries) {
        if (entry.method == method && entry.argumentCount == arguments.size()) return entry.run(arguments);
    }
    throw JavaError("the proxy for {0} has no \"{1}\" with {2} arguments", m_Interface, method, arguments.size());
}

}  // namespace kiln
