/*
 * Keeps one `Type` for each Java class it meets, with the overloads resolved on it, so that Java
 * is asked only on a miss. A name goes through the thread's recent few, then the locked registry,
 * then Java's `findClass`, whose class object `Of` turns into its `Type`. That identity lets
 * classes be compared by pointer. Types and overloads are never freed, so references to them stay
 * valid without a lock.
 */
#include "platform/java/type.h"

#include <algorithm>
#include <mutex>

#include "platform/base/immortal.h"
#include "platform/base/ordered_map.h"

namespace kiln::jni {
namespace {

constexpr const char* kMembers = "kiln/bridge/Members";

// No lock is held while Java code runs: a class's initialiser may call back, or wait for another thread that does.
struct Registry {
    std::mutex mutex;
    TextMap<Type*> byName;
    // Identity hashes can collide, so a hash only narrows the search and `IsSameObject` decides.
    std::unordered_multimap<jint, Type*> byHash;
};

}  // namespace

Type& Type::Named(std::string_view name) {
    // Types live for good, so each thread keeps the few that it asked for last, and skips the lock for them.
    struct Recent {
        std::string name;
        Type* type = nullptr;
    };
    constexpr size_t kRecent = 8;
    thread_local std::array<Recent, kRecent> recent;
    thread_local size_t next = 0;
    for (const Recent& known : recent) {
        if (known.type && known.name == name) return *known.type;
    }
    Type& type = NamedSlowly(name);
    // The slots are reused in turn: the ninth name lands in slot 0. A failed lookup throws before
    // this and leaves the cache as it was.
    recent[next++ % kRecent] = {std::string(name), &type};
    return type;
}

Type& Type::NamedSlowly(std::string_view name) {
    auto& registry = Immortal<Registry>();
    std::unique_lock lock(registry.mutex);
    if (Type** const known = FindIn(registry.byName, name)) return **known;
    // `Of` takes this same mutex, so holding on to it would deadlock.
    lock.unlock();

    static const StaticMethod findClass(kMembers, "findClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    const LocalFrame frame;
    Type& type = Of(findClass(NewText(name)));
    lock.lock();
    registry.byName.emplace(name, &type);
    return type;
}

Type& Type::Of(jobject classObject) {
    static const StaticMethod hashOf("java/lang/System", "identityHashCode", "(Ljava/lang/Object;)I");
    JNIEnv& env = Env();
    const jint hash = Checked(env.CallStaticIntMethod(hashOf.owner, hashOf.id, classObject));
    auto& registry = Immortal<Registry>();
    const std::scoped_lock lock(registry.mutex);
    // Search and insertion share one lock, or two threads could each make a `Type` for the same
    // class.
    for (auto [at, end] = registry.byHash.equal_range(hash); at != end; ++at) {
        if (env.IsSameObject(at->second->m_Class, classObject)) return *at->second;
    }
    return *registry.byHash.emplace(hash, new Type(static_cast<jclass>(env.NewGlobalRef(classObject))))->second;
}

const Overload& Type::Resolve(std::string_view name, bool onClass, std::span<Type* const> arguments) {
    auto& chain = m_Overloads[TextHash()(name) % m_Overloads.size()];
    for (const Overload* known = chain; known; known = known->next) {
        if (known->name == name && known->onClass == onClass && std::ranges::equal(known->arguments, arguments)) {
            return *known;
        }
    }
    // Two threads may both add the same overload, and either copy serves. A failed exchange writes
    // the current head into `found->next`, so the retry links in front of it.
    auto* const found = new Overload(AskJava(name, onClass, arguments));
    while (!chain.compare_exchange_weak(found->next, found)) continue;
    return *found;
}

Overload Type::AskJava(std::string_view name, bool onClass, std::span<Type* const> arguments) const {
    static const StaticMethod resolve(
        kMembers, "resolve", "(Ljava/lang/Class;Ljava/lang/String;Z[Ljava/lang/Class;)Ljava/lang/reflect/Executable;");
    static const StaticMethod shapeOf(kMembers, "shapeOf", "(Ljava/lang/reflect/Executable;)Ljava/lang/String;");

    const LocalFrame frame;
    // The class of a class object is java.lang.Class, so this is a `Class[]`. Slots for untyped
    // nulls stay null.
    const auto classes = Checked(frame->NewObjectArray(std::ssize(arguments), frame->GetObjectClass(m_Class), nullptr));
    for (jsize i = 0; i < std::ssize(arguments); ++i) {
        if (arguments[i]) frame->SetObjectArrayElement(classes, i, arguments[i]->m_Class);
    }
    const jobject member = resolve(m_Class, NewText(name), onClass, classes);
    // The call goes through the id: reflection would refuse the JDK's classes that are not public.
    const jmethodID id = Checked(frame->FromReflectedMethod(member));
    const std::string shape = ReadText(shapeOf(member));
    // An `int` parameter and a `long` result give the shape IJ, which is primitive; a reference
    // among them adds an L.
    return {std::string(name), onClass, {arguments.begin(), arguments.end()}, id, shape, !Contains(shape, "L")};
}

Type& GlobalRef::GetType() const {
    if (Type* const known = m_Type.load(std::memory_order_acquire)) return *known;
    const LocalFrame frame;
    // Racing threads store the same pointer, since `Of` gives one `Type` for a class.
    return *(m_Type = &Type::Of(frame->GetObjectClass(object)));
}

JavaObject Access::Wrap(jobject local, Type* knownType) {
    JavaObject wrapper;
    // The wrapper gets a global reference of its own; `local` stays the caller's to free.
    if (local) wrapper.m_Ref = std::make_shared<GlobalRef>(local, knownType);
    return wrapper;
}

}  // namespace kiln::jni
