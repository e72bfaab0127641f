/*
 * Carries values between C++ and Java in both directions. A `JavaValue` holds a primitive, a
 * UTF-16 text, an object or a null with a class; boxing, string making and most unboxing wait
 * until `Access` passes the value on or a reader asks for a C++ type. Arrays are built at once in
 * a local frame and kept through a global reference. `TypeOf` tells overload resolution which Java
 * class a value stands for, and the readers throw a `JavaError` on a mismatch.
 */
#include "platform/java/java_object.h"
#include "platform/java/type.h"

namespace kiln {
namespace {

using jni::Access;
using jni::Checked;
using jni::LocalFrame;
using jni::Type;

constexpr const char* kString = "java.lang.String";

struct PrimitiveNames {
    const char* box;
    const char* unbox;
    char letter;
};

// The default has null names, so a type needs a specialisation before it can be boxed or unboxed.
template <class T>
constexpr PrimitiveNames kNames{};
template <>
constexpr PrimitiveNames kNames<bool>{"java.lang.Boolean", "booleanValue", 'Z'};
template <>
constexpr PrimitiveNames kNames<int32_t>{"java.lang.Integer", "intValue", 'I'};
template <>
constexpr PrimitiveNames kNames<int64_t>{"java.lang.Long", "longValue", 'J'};
template <>
constexpr PrimitiveNames kNames<float>{"java.lang.Float", "floatValue", 'F'};
template <>
constexpr PrimitiveNames kNames<double>{"java.lang.Double", "doubleValue", 'D'};

/// The value in a box of that primitive's class, or nothing for another object.
template <class Primitive>
std::optional<Primitive> Unbox(JNIEnv& env, jobject object) {
    // Boxes cross often, in every proxy's arguments: their class and method are looked up once.
    static const auto [box, unbox] = [] {
        // If a lookup throws, the statics stay uninitialised and the next call tries again.
        const Type& type = Type::Named(kNames<Primitive>.box);
        const std::string descriptor = Format("(){0}", kNames<Primitive>.letter);
        return std::pair(type.Class(),
                         Checked(jni::Env().GetMethodID(type.Class(), kNames<Primitive>.unbox, descriptor.c_str())));
    }();
    // JNI counts null as an instance of every class, so callers must rule null out first. The box
    // classes are final: an `Integer` gives nothing here when int64_t is asked for.
    if (!env.IsInstanceOf(object, box)) return std::nullopt;
    if constexpr (std::is_same_v<Primitive, bool>) return Checked(env.CallBooleanMethod(object, unbox)) != JNI_FALSE;
    if constexpr (std::is_same_v<Primitive, int32_t>) return Checked(env.CallIntMethod(object, unbox));
    if constexpr (std::is_same_v<Primitive, int64_t>) return Checked(env.CallLongMethod(object, unbox));
    if constexpr (std::is_same_v<Primitive, float>) return Checked(env.CallFloatMethod(object, unbox));
    if constexpr (std::is_same_v<Primitive, double>) return Checked(env.CallDoubleMethod(object, unbox));
}

template <class T>
Type* PrimitiveType() {
    // `TYPE` is the primitive's own class, `int` and not `Integer`, so the two stay distinct when
    // an overload is chosen.
    static Type& type = Type::Of(Access::Raw(JavaClass(kNames<T>.box).GetStatic<JavaObject>("TYPE")));
    return &type;
}

template <class T>
jobject Box(T value) {
    static const jni::StaticMethod valueOf = [] {
        // `FindClass` wants slashes where `Type::Named` takes dots. For int32_t the descriptor
        // comes out as (I)Ljava/lang/Integer;
        const std::string box = ReplaceAll(kNames<T>.box, ".", "/");
        return jni::StaticMethod(box.c_str(), "valueOf", Format("({0})L{1};", kNames<T>.letter, box).c_str());
    }();
    return valueOf(value);
}

Type& StringType() {
    static Type& type = Type::Named(kString);
    return type;
}

template <class Element>
JavaObject NewObjectArray(const std::vector<Element>& elements, const Type& elementType) {
    const LocalFrame frame;
    const auto array = Checked(frame->NewObjectArray(std::ssize(elements), elementType.Class(), nullptr));
    for (jsize i = 0; i < std::ssize(elements); ++i) {
        // For a `JavaObject` this is the global reference that `elements` still owns, so only a
        // text's may be deleted below.
        const jobject element = Access::AsReference(elements[i]);
        frame->SetObjectArrayElement(array, i, element);
        // A text's string is a local reference, and a long array would overflow the frame.
        if constexpr (std::is_same_v<Element, std::string>) frame->DeleteLocalRef(element);
    }
    // The global reference is made before the frame's destructor frees the local one.
    return Access::Wrap(array);
}

}  // namespace

namespace jni {

// Who owns the result depends on the value: a primitive or a text gives a new local reference,
// which the caller's frame frees, while an object gives its own global reference, valid only as
// long as something holds that object. A null with a class comes out as plain null.
jobject Access::AsReference(const JavaValue& value) {
    const auto convert = []<class T>(const T& held) -> jobject {
        if constexpr (std::is_arithmetic_v<T>) return Box(held);
        if constexpr (std::is_same_v<T, JavaObject>) return Raw(held);
        if constexpr (std::is_same_v<T, std::u16string>) return NewText(held);
        return nullptr;
    };
    return std::visit(convert, value.m_Value);
}

// `jvalue` is a union, so the member written must be the one that the letter names. A held int32_t
// 7 becomes 7.0 in `d` for 'D', and an `Integer` for a reference parameter.
jvalue Access::AsParameter(const JavaValue& value, char letter) {
    // A box that was chosen for a primitive parameter.
    if (std::holds_alternative<JavaObject>(value.m_Value)) {
        switch (letter) {
            case 'Z': return {.z = static_cast<jboolean>(value.As<bool>())};
            case 'I': return {.i = value.As<int32_t>()};
            case 'J': return {.j = value.As<int64_t>()};
            case 'F': return {.f = value.As<float>()};
            case 'D': return {.d = value.As<double>()};
        }
    }
    const auto convert = [&]<class T>(const T& held) -> jvalue {
        if constexpr (std::is_arithmetic_v<T>) {
            switch (letter) {
                case 'Z': return {.z = static_cast<jboolean>(held)};
                case 'I': return {.i = static_cast<jint>(held)};
                case 'J': return {.j = static_cast<jlong>(held)};
                case 'F': return {.f = static_cast<jfloat>(held)};
                case 'D': return {.d = static_cast<jdouble>(held)};
            }
        }
        return {.l = AsReference(value)};
    };
    return std::visit(convert, value.m_Value);
}

// `local` stays the caller's to free. A `Float` or a `Double` is kept as an object and unboxed
// only when it is read.
JavaValue Access::FromJava(jobject local) {
    if (!local) return nullptr;
    JNIEnv& env = Env();
    static const jclass text = StringType().Class();
    if (env.IsInstanceOf(local, text)) {
        JavaValue value;
        // The length counts UTF-16 units, so surrogate pairs are copied as they are and nothing is
        // decoded yet.
        std::u16string units(env.GetStringLength(static_cast<jstring>(local)), 0);
        env.GetStringRegion(static_cast<jstring>(local), 0, std::ssize(units), reinterpret_cast<jchar*>(units.data()));
        value.m_Value = std::move(units);
        return value;
    }
    if (const auto number = Unbox<int32_t>(env, local)) return *number;
    if (const auto flag = Unbox<bool>(env, local)) return *flag;
    if (const auto wide = Unbox<int64_t>(env, local)) return *wide;
    return Wrap(local);
}

// An empty object gives null, for no particular class; a null made by `Null` still answers with
// its class.
Type* Access::TypeOf(const JavaValue& value) {
    const auto typeOf = []<class T>(const T& held) -> Type* {
        if constexpr (std::is_arithmetic_v<T>) {
            return PrimitiveType<T>();
        } else if constexpr (std::is_same_v<T, JavaObject>) {
            return held ? &held.m_Ref->GetType() : nullptr;
        } else if constexpr (std::is_same_v<T, std::u16string>) {
            return &StringType();
        } else {
            return held.type;
        }
    };
    return std::visit(typeOf, value.m_Value);
}

}  // namespace jni

JavaValue::JavaValue(std::string_view text) : m_Value(ToUtf16(text)) {}

// Empty input gives an array of length zero, not a null.
JavaValue::JavaValue(const JavaBytes& bytes) {
    const LocalFrame frame;
    const jbyteArray array = Checked(frame->NewByteArray(std::ssize(bytes.bytes)));
    frame->SetByteArrayRegion(array, 0, std::ssize(bytes.bytes), reinterpret_cast<const jbyte*>(bytes.bytes.data()));
    m_Value = Access::Wrap(array);
}

JavaValue::JavaValue(const std::vector<int32_t>& numbers) {
    const LocalFrame frame;
    const jintArray array = Checked(frame->NewIntArray(std::ssize(numbers)));
    frame->SetIntArrayRegion(array, 0, std::ssize(numbers), numbers.data());
    m_Value = Access::Wrap(array);
}

JavaValue::JavaValue(const std::vector<std::string>& texts) : m_Value(NewObjectArray(texts, StringType())) {}

// Makes an `Object[]` whatever the elements' classes are, while the texts above make a `String[]`.
JavaValue::JavaValue(const std::vector<JavaObject>& objects)
    : m_Value(NewObjectArray(objects, Type::Named("java.lang.Object"))) {}

JavaValue JavaValue::Null(std::string_view className) {
    JavaValue null;
    null.m_Value = TypedNull{&Type::Named(className)};
    return null;
}

JavaValue JavaValue::NullOfSameClass() const {
    JavaValue null;
    // A held primitive is boxed first, so 5 gives a null `Integer`: a null cannot be an `int`.
    // Telling a text apart beforehand saves making a Java string.
    const bool isText = std::holds_alternative<std::u16string>(m_Value);
    null.m_Value = TypedNull{isText ? &StringType() : Access::TypeOf(As<JavaObject>())};
    return null;
}

// Null comes in two forms, an empty object and a null with a class. Zero and an empty text are
// neither.
bool JavaValue::IsNull() const {
    const auto* const object = std::get_if<JavaObject>(&m_Value);
    return object ? !*object : std::holds_alternative<TypedNull>(m_Value);
}

bool JavaValue::Is(std::string_view className) const {
    // The null test comes first because JNI would say yes for null. A held primitive is boxed for
    // the question, so 5 is a java.lang.Integer and a java.lang.Number too.
    return !IsNull() && jni::Env().IsInstanceOf(Access::Raw(As<JavaObject>()), Type::Named(className).Class());
}

// Does not return, and `ReadPrimitive` relies on that. The name is Java's own, so an `int[]` shows
// as [I.
void JavaValue::ThrowMismatch(std::string_view wanted) const {
    const auto actual = IsNull() ? "null" : As<JavaObject>().Call<JavaObject>("getClass").Call<std::string>("getName");
    throw JavaError("Java gave {0} where {1} was expected", actual, wanted);
}

// Only the exact type counts, held directly or in its box; widening is left to `ReadPrimitive`.
template <class Primitive>
std::optional<Primitive> JavaValue::Unboxed() const {
    if (const auto* const held = std::get_if<Primitive>(&m_Value)) return *held;
    const auto* const object = std::get_if<JavaObject>(&m_Value);
    if (!object || !*object) return std::nullopt;
    return Unbox<Primitive>(jni::Env(), Access::Raw(*object));
}

// Tries the wanted type, then the narrower one: an `Integer` 7 read as int64_t gives 7. Anything
// else throws, null included, and so does an `Integer` read as a double.
template <class Wide, class Narrow>
Wide JavaValue::ReadPrimitive() const {
    if (const auto wide = Unboxed<Wide>()) return *wide;
    if (const auto narrow = Unboxed<Narrow>()) return *narrow;
    ThrowMismatch(kNames<Wide>.box);
}

// Null passes as an empty object, so each reader decides what it means: an empty text, or an
// output left as it was.
JavaObject JavaValue::ReadInstance(std::string_view className) const {
    if (!IsNull() && !Is(className)) ThrowMismatch(className);
    return As<JavaObject>();
}

void JavaValue::Read(JavaObject& out) const {
    if (const auto* const object = std::get_if<JavaObject>(&m_Value)) {
        out = *object;
        return;
    }
    const LocalFrame frame;
    out = Access::Wrap(Access::AsReference(*this));
}

void JavaValue::Read(std::string& out) const {
    if (const auto* const units = std::get_if<std::u16string>(&m_Value)) {
        out = ToUtf8(*units);
        return;
    }
    out = jni::ReadText(Access::Raw(ReadInstance(kString)));
}

void JavaValue::Read(JavaBytes& out) const {
    // The object that `ReadInstance` returns dies with this statement; the raw reference stays
    // good because `m_Value` holds the same object.
    const auto array = static_cast<jbyteArray>(Access::Raw(ReadInstance("[B")));
    if (!array) return;
    out.bytes.resize(jni::Env().GetArrayLength(array));
    jni::Env().GetByteArrayRegion(array, 0, std::ssize(out.bytes), reinterpret_cast<jbyte*>(out.bytes.data()));
}

void JavaValue::Read(std::vector<int32_t>& out) const {
    const auto array = static_cast<jintArray>(Access::Raw(ReadInstance("[I")));
    if (!array) return;
    out.resize(jni::Env().GetArrayLength(array));
    jni::Env().GetIntArrayRegion(array, 0, std::ssize(out), out.data());
}

void JavaValue::Read(std::vector<std::string>& out) const {
    // A null element becomes an empty text; one of another class throws.
    for (const JavaValue element : As<std::vector<JavaObject>>()) out.push_back(element.As<std::string>());
}

void JavaValue::Read(std::vector<JavaObject>& out) const {
    // Java's arrays of references are covariant, so a `String[]` passes here, but an `int[]` does
    // not.
    const auto array = static_cast<jobjectArray>(Access::Raw(ReadInstance("[Ljava.lang.Object;")));
    if (!array) return;
    for (jsize i = 0, count = jni::Env().GetArrayLength(array); i < count; ++i) {
        // A frame for each element keeps a long array from piling up local references.
        const LocalFrame frame;
        out.push_back(Access::Wrap(frame->GetObjectArrayElement(array, i)));
    }
}

// The template's body is in this file, so other files can link only to these instantiations. A new
// primitive needs a line here and an entry in `kNames`.
template bool JavaValue::ReadPrimitive<bool>() const;
template int32_t JavaValue::ReadPrimitive<int32_t>() const;
template int64_t JavaValue::ReadPrimitive<int64_t, int32_t>() const;
template float JavaValue::ReadPrimitive<float>() const;
template double JavaValue::ReadPrimitive<double, float>() const;

}  // namespace kiln
