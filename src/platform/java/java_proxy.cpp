#include "platform/java/java_proxy.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "platform/base/immortal.h"
#include "platform/base/scope.h"
#include "platform/java/type.h"
#include "platform/scene/frame.h"

namespace kiln {
namespace {

using jni::Access;

constexpr const char* kNativeProxy = "kiln/bridge/NativeProxy";

/// The VM's threads outlive the quit. This keeps them out of the program from then on.
class Gate {
public:
    template <class Work>
    void Pass(Work work) {
        std::unique_lock lock(m_Mutex);
        if (m_IsClosed) return;
        ++m_Inside;
        lock.unlock();
        const ScopeExit leave([&] {
            lock.lock();
            --m_Inside;
            m_Left.notify_all();
        });
        work();
    }

    void Close() {
        // Bounded, because a handler may be waiting for the main thread.
        constexpr std::chrono::seconds kPatience(2);
        std::unique_lock lock(m_Mutex);
        m_IsClosed = true;
        m_Left.wait_for(lock, kPatience, [this] { return m_Inside == 0; });
    }

private:
    std::mutex m_Mutex;
    std::condition_variable m_Left;
    int m_Inside = 0;
    bool m_IsClosed = false;
};

const FrameTask kCloseGate(Stage::Shutdown, [] { Immortal<Gate>().Close(); });

jobject DispatchFromJava(JNIEnv* env, jclass, jlong handlers, jstring method, jobjectArray arguments) {
    return jni::RunNative([&] {
        jobject result = nullptr;
        Immortal<Gate>().Pass([&] {
            const auto objects = JavaValue(Access::Wrap(arguments)).As<std::vector<JavaObject>>();
            const std::vector<JavaValue> values(objects.begin(), objects.end());
            const JavaValue returned = reinterpret_cast<JavaProxy*>(handlers)->Dispatch(jni::ReadText(method), values);
            result = env->NewLocalRef(Access::AsReference(returned));
        });
        return result;
    });
}

void ReleaseFromJava(JNIEnv*, jclass, jlong handlers) noexcept {
    Immortal<Gate>().Pass([handlers] { delete reinterpret_cast<JavaProxy*>(handlers); });
}

}  // namespace

JavaObject JavaProxy::Make() const {
    static const jni::StaticMethod create = [] {
        jni::RegisterNative(kNativeProxy, "dispatch", "(JLjava/lang/String;[Ljava/lang/Object;)Ljava/lang/Object;",
                            &DispatchFromJava);
        jni::RegisterNative(kNativeProxy, "release", "(J)V", &ReleaseFromJava);
        return jni::StaticMethod(kNativeProxy, "create", "(Ljava/lang/Class;J)Ljava/lang/Object;");
    }();
    const jni::LocalFrame frame;
    auto handlers = std::make_unique<JavaProxy>(*this);
    const jobject proxy = create(jni::Type::Named(m_Interface).Class(), reinterpret_cast<jlong>(handlers.get()));
    std::ignore = handlers.release();
    return Access::Wrap(proxy);
}

JavaValue JavaProxy::Dispatch(std::string_view method, JavaArguments arguments) const {
    for (const Entry& entry : m_Entries) {
        if (entry.method == method && entry.argumentCount == arguments.size()) return entry.run(arguments);
    }
    throw JavaError("the proxy for {0} has no \"{1}\" with {2} arguments", m_Interface, method, arguments.size());
}

}  // namespace kiln
