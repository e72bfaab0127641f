/*
 * Calls Java methods and constructors by name and reads fields. Calls on objects and on classes
 * meet in CallByName, which resolves an overload from the arguments' types, converts the arguments
 * to the shape it expects and turns the result into a JavaValue. Field reads go through a Java
 * helper class instead. Local references made on the way are released by a frame, so results are
 * wrapped before it ends.
 */
#include "platform/java/java_object.h"

#include "platform/base/small_list.h"
#include "platform/java/type.h"

namespace kiln {
namespace {

using jni::Access;
using jni::Checked;

// JNI's own name for a constructor. JavaClass::New passes it as a method name, and CallByName
// branches on it.
constexpr std::string_view kConstructor = "<init>";
constexpr size_t kUsualArguments = 8;

/// A method that is ready to be called, on `object` or, without one, on `owner`.
struct PreparedCall {
    template <class Result>
    Result Run(Result (JNIEnv::*onObject)(jobject, jmethodID, const jvalue*),
               Result (JNIEnv::*onClass)(jclass, jmethodID, const jvalue*)) const {
        JNIEnv& env = jni::Env();
        return object ? (env.*onObject)(object, id, parameters) : (env.*onClass)(owner, id, parameters);
    }

    // The letter is the first of the result's JNI signature. Primitive results come back
    // unchecked, so the caller must look for a pending exception; objects and arrays take the
    // default case, which checks before wrapping.
    JavaValue RunForResult(char letter) const {
        using E = JNIEnv;
        switch (letter) {
            case 'V': Run(&E::CallVoidMethodA, &E::CallStaticVoidMethodA); return nullptr;
            case 'Z': return Run(&E::CallBooleanMethodA, &E::CallStaticBooleanMethodA) != JNI_FALSE;
            // JavaValue holds no integer narrower than 32 bits, so bytes, chars and shorts are
            // widened: the char 'A' arrives as the number 65.
            case 'B': return int32_t{Run(&E::CallByteMethodA, &E::CallStaticByteMethodA)};
            case 'C': return int32_t{Run(&E::CallCharMethodA, &E::CallStaticCharMethodA)};
            case 'S': return int32_t{Run(&E::CallShortMethodA, &E::CallStaticShortMethodA)};
            case 'I': return Run(&E::CallIntMethodA, &E::CallStaticIntMethodA);
            case 'J': return Run(&E::CallLongMethodA, &E::CallStaticLongMethodA);
            case 'F': return Run(&E::CallFloatMethodA, &E::CallStaticFloatMethodA);
            case 'D': return Run(&E::CallDoubleMethodA, &E::CallStaticDoubleMethodA);
            default: return Access::Wrap(Checked(Run(&E::CallObjectMethodA, &E::CallStaticObjectMethodA)));
        }
    }

    jobject object;
    jclass owner;
    jmethodID id;
    const jvalue* parameters;
};

JavaValue CallByName(jni::Type& owner, jobject object, std::string_view name, JavaArguments arguments) {
    SmallList<jni::Type*, kUsualArguments> types;
    for (const JavaValue& argument : arguments) types.Add(Access::TypeOf(argument));
    const jni::Overload& overload = owner.Resolve(name, !object, types);

    std::optional<jni::LocalFrame> frame;
    // Covers the references that converting arguments may create. It stands outside the `if` so
    // that it lasts through the call and the wrapping of the result.
    if (!overload.isPrimitive) frame.emplace(arguments.size());
    SmallList<jvalue, kUsualArguments> parameters;
    // The shape lists the parameters in order and then the result. For a method that takes an int
    // and returns a boolean, shape[0] goes with the int and back() is 'Z'.
    for (size_t i = 0; i < arguments.size(); ++i) parameters.Add(Access::AsParameter(arguments[i], overload.shape[i]));
    if (name == kConstructor) {
        return Access::Wrap(Checked(jni::Env().NewObjectA(owner.Class(), overload.id, parameters.begin())), &owner);
    }
    const PreparedCall call{object, owner.Class(), overload.id, parameters.begin()};
    JavaValue result = call.RunForResult(overload.shape.back());
    // A method that threw still yields some number or flag, which means nothing, so the exception
    // has to be raised before the result is handed out.
    jni::ThrowPending();
    return result;
}

}  // namespace

JavaValue JavaObject::Invoke(std::string_view method, JavaArguments arguments) const {
    if (!m_Ref) throw NullReferenceError("\"{0}\" was called on a null Java object", method);
    return CallByName(m_Ref->GetType(), m_Ref->object, method, arguments);
}

JavaValue JavaObject::ReadField(std::string_view field) const {
    if (!m_Ref) throw NullReferenceError("\"{0}\" was read of a null Java object", field);
    // Looked up on the first read and kept. The helper returns an Object, so an int field arrives
    // as an Integer, which As unboxes.
    static const jni::StaticMethod read("kiln/bridge/Members", "read",
                                        "(Ljava/lang/Object;Ljava/lang/String;)Ljava/lang/Object;");
    const jni::LocalFrame frame;
    return Access::Wrap(read(m_Ref->object, jni::NewText(field)));
}

JavaClass::JavaClass(std::string_view name) : m_Type(&jni::Type::Named(name)) {}

JavaValue JavaClass::InvokeStatic(std::string_view method, JavaArguments arguments) const {
    return CallByName(*m_Type, nullptr, method, arguments);
}

JavaValue JavaClass::ReadStatic(std::string_view field) const {
    static const jni::StaticMethod read("kiln/bridge/Members", "readStatic",
                                        "(Ljava/lang/Class;Ljava/lang/String;)Ljava/lang/Object;");
    const jni::LocalFrame frame;
    return Access::Wrap(read(m_Type->Class(), jni::NewText(field)));
}

}  // namespace kiln
