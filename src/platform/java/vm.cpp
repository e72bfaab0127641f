#include "platform/java/vm.h"

#include <array>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <mutex>
#include <optional>
#include <thread>

#include <dlfcn.h>
#include <pthread.h>

#include "platform/base/files.h"
#include "platform/base/immortal.h"
#include "platform/base/strings.h"
#include "platform/base/thread.h"
#include "platform/device/application.h"
#include "platform/device/settings.h"
#include "platform/java/java_object.h"
#include "platform/scene/frame.h"

namespace kiln::jni {
namespace {

const Setting<bool> kCheckJni("java.checkJni", false, "has the Java VM check every JNI call, as it does in the tests");

constexpr jint kVersion = JNI_VERSION_1_6;
constexpr size_t kReferencesPerFrame = 8;

constexpr const char* kOptions[] = {
    "-Xrs",    // The program keeps its own signals.
    "-Xss8m",  // The VM fences the main thread's stack at this size too.
    "-Xms8m",
    "-XX:+UseSerialGC",
    // The device's classes only record and answer: interpreted, they cost no time that shows, and the compilers' code
    // and data stay out of memory.
    "-Xint",
    "-XX:-UsePerfData",
    // The device's classes need little. Without these the VM reserves a quarter of the machine's memory for its heap,
    // and a gigabyte for classes, so a process under a limit of its address space would not start.
    "-Xmx128m",
    "-XX:CompressedClassSpaceSize=64m",
    "-XX:ReservedCodeCacheSize=32m",
};

thread_local JNIEnv* threadEnv = nullptr;

/// Makes the findings of -Xcheck:jni errors of the log.
jint PrintForVm(FILE* stream, const char* format, va_list arguments) {
    std::array<char, 2048> text;
    const int length = std::vsnprintf(text.data(), text.size(), format, arguments);
    if (std::string_view(text.data()).starts_with("WARNING")) {
        Log::Error(text.data());
    } else {
        std::fputs(text.data(), stream);
    }
    return length;
}

jint CreateVm(JavaVM** vm, JavaVMInitArgs& arguments) {
    void* const library = dlopen(KILN_JVM_LIBRARY, RTLD_NOW | RTLD_GLOBAL);
    if (!library) throw JavaError("cannot load the Java VM: {0}", dlerror());
    const auto create = reinterpret_cast<decltype(&JNI_CreateJavaVM)>(dlsym(library, "JNI_CreateJavaVM"));
    void* env = nullptr;
    return create(vm, &env, &arguments);
}

JavaVM* StartVm() {
    const std::filesystem::path programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const std::string jar = programs / KILN_DEVICE_JAR;
    if (!FileExists(jar)) throw JavaError("the device's classes are missing: {0}", jar);
    const std::string classPath = "-Djava.class.path=" + jar;
    // The build keeps the device's classes, and the VM's own, ready to map; without the archive they are read afresh.
    const std::string archive = programs / KILN_DEVICE_ARCHIVE;
    const std::string archiveOption = "-XX:SharedArchiveFile=" + archive;

    std::vector<JavaVMOption> options;
    const auto add = [&](const char* text, void* hook = nullptr) {
        options.push_back({const_cast<char*>(text), hook});
    };
    add(classPath.c_str());
    if (FileExists(archive)) add(archiveOption.c_str());
    for (const char* option : kOptions) add(option);
    if (kCheckJni.Get()) {
        add("-Xcheck:jni");
        add("vfprintf", reinterpret_cast<void*>(&PrintForVm));
    }

    JavaVMInitArgs arguments{kVersion, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
    JavaVM* vm = nullptr;
    if (const jint error = CreateVm(&vm, arguments)) throw JavaError("the Java VM did not start: error {0}", error);
    // Whichever thread this is, it comes back under its own name.
    vm->DetachCurrentThread();
    return vm;
}

/// The VM, which may be starting on a thread of its own.
struct Starter {
    std::once_flag once;
    std::shared_future<JavaVM*> vm;
    std::thread thread;
    std::string locale;
    std::optional<std::string> variable;
};

Starter& TheStarter() {
    return Immortal<Starter>();
}

void Start(bool onItsOwnThread) {
    Starter& starter = TheStarter();
    std::call_once(starter.once, [&] {
        // The VM takes the encoding of file names from the environment's locale, and makes that locale the process's.
        // Both are set, and put back, on the main thread, which the environment's readers run on.
        starter.locale = std::setlocale(LC_ALL, nullptr);
        if (const char* const variable = std::getenv("LC_ALL")) starter.variable = variable;
        setenv("LC_ALL", "C.UTF-8", true);
        std::packaged_task<JavaVM*()> start(&StartVm);
        starter.vm = start.get_future().share();
        if (!onItsOwnThread) return start();
        starter.thread = std::thread([start = std::move(start)]() mutable {
            SetThreadName("Java VM start");
            start();
        });
    });
}

/// Waits for the start, once, on the main thread; only there are the locale and the thread given back.
void Settle() {
    Starter& starter = TheStarter();
    starter.vm.wait();
    if (!IsMainThread() || (!starter.thread.joinable() && starter.locale.empty())) return;
    if (starter.thread.joinable()) starter.thread.join();
    starter.variable ? setenv("LC_ALL", starter.variable->c_str(), true) : unsetenv("LC_ALL");
    std::setlocale(LC_ALL, std::exchange(starter.locale, {}).c_str());
}

JavaVM* TheVm() {
    Start(false);
    Settle();
    return TheStarter().vm.get();
}

// Quit joins every thread, this one too when no call into Java ever came.
const FrameTask kJoin(Stage::Shutdown, [] {
    if (TheStarter().thread.joinable()) Settle();
});

void DetachWhenThreadEnds(JavaVM* vm) {
    // A key's destructor runs after those of the thread's own objects, which may still hold Java objects.
    static const pthread_key_t key = [] {
        pthread_key_t made;
        pthread_key_create(&made, [](void* attachedTo) {
            threadEnv = nullptr;
            static_cast<JavaVM*>(attachedTo)->DetachCurrentThread();
        });
        return made;
    }();
    pthread_setspecific(key, vm);
}

JNIEnv* Attach(JavaVM* vm) {
    void* env = nullptr;
    if (vm->GetEnv(&env, kVersion) == JNI_OK) return static_cast<JNIEnv*>(env);
    std::array<char, 16> name{"main"};
    if (!IsMainThread()) pthread_getname_np(pthread_self(), name.data(), name.size());
    JavaVMAttachArgs arguments{kVersion, name.data(), nullptr};
    if (vm->AttachCurrentThreadAsDaemon(&env, &arguments) != JNI_OK) throw JavaError("cannot attach to the Java VM");
    DetachWhenThreadEnds(vm);
    return static_cast<JNIEnv*>(env);
}

jobject HostSetting(JNIEnv*, jclass, jstring name) {
    return RunNative([name] {
        const Value value = Settings::Find(ReadText(name));
        return value.IsNil() ? nullptr : NewText(value.ToString());
    });
}

template <const std::string& (*kPath)()>
jobject HostPath(JNIEnv*, jclass) {
    return RunNative([] { return NewText(kPath()); });
}

void RegisterHost() {
    constexpr const char* kHost = "kiln/device/Host";
    RegisterNative(kHost, "setting", "(Ljava/lang/String;)Ljava/lang/String;", &HostSetting);
    RegisterNative(kHost, "persistentDataPath", "()Ljava/lang/String;", &HostPath<&Application::PersistentDataPath>);
    RegisterNative(kHost, "internalPath", "()Ljava/lang/String;", &HostPath<&Application::InternalPath>);
}

}  // namespace

JNIEnv& Env() {
    if (threadEnv) return *threadEnv;
    threadEnv = Attach(TheVm());
    static std::once_flag registered;
    std::call_once(registered, RegisterHost);
    return *threadEnv;
}

void StartInBackground() {
    Start(true);
}

LocalFrame::LocalFrame(size_t extraReferences) {
    if (m_Env.PushLocalFrame(static_cast<jint>(kReferencesPerFrame + extraReferences)) == JNI_OK) return;
    m_Env.ExceptionClear();
    throw JavaError("the Java VM has no room for local references");
}

void ThrowPending() {
    JNIEnv& env = Env();
    if (!env.ExceptionCheck()) return;
    const LocalFrame frame;
    const jthrowable thrown = env.ExceptionOccurred();
    env.ExceptionClear();
    const jmethodID toString = env.GetMethodID(env.GetObjectClass(thrown), "toString", "()Ljava/lang/String;");
    const jobject text = env.CallObjectMethod(thrown, toString);
    env.ExceptionClear();
    throw JavaError(text ? ReadText(text) : "a Java exception that has no text");
}

jstring NewText(std::string_view text) {
    return NewText(ToUtf16(text));
}

jstring NewText(std::u16string_view units) {
    const jstring made = Env().NewString(reinterpret_cast<const jchar*>(units.data()), std::ssize(units));
    return made ? made : Checked(made);
}

std::string ReadText(jobject text) {
    if (!text) return {};
    JNIEnv& env = Env();
    std::u16string units(env.GetStringLength(static_cast<jstring>(text)), 0);
    env.GetStringRegion(static_cast<jstring>(text), 0, std::ssize(units), reinterpret_cast<jchar*>(units.data()));
    return ToUtf8(units);
}

StaticMethod::StaticMethod(const char* className, const char* name, const char* descriptor) {
    const LocalFrame frame;
    owner = static_cast<jclass>(frame->NewGlobalRef(Checked(frame->FindClass(className))));
    id = Checked(frame->GetStaticMethodID(owner, name, descriptor));
}

}  // namespace kiln::jni
