/*
 * Carries calls and results between script values and Java. The named getters in the header go to
 * one Java class that `jc` keeps, while `CallStatic` and `GetStatic` look up the class they are
 * given. Both go through `InvokeStatic`, which converts the arguments with `ToJava`; `GetStatic`
 * also converts the result with `FromJava`.
 */
#include "core/device/android_utility.h"

#include <utility>

#include "platform/reflect/class.h"

namespace zib {
namespace {

using namespace kiln;

JavaValue ToJava(const Value& value) {
    switch (value.GetKind()) {
        case Value::Kind::Nil: return nullptr;
        case Value::Kind::Bool: return value.IsTruthy();
        case Value::Kind::Integer:
            // The size of the number decides its Java type: 2147483647 goes as an int, 2147483648
            // as a long. The explicit `JavaValue` keeps the two apart, since two plain integers
            // here would both be widened to 64 bits.
            return std::in_range<int32_t>(value.Integer()) ? JavaValue(value.As<int32_t>()) : value.Integer();
        case Value::Kind::Number: return value.Number();
        case Value::Kind::Text: return value.Text();
        // Tables and other kinds end here, before Java is called, because the arguments are all
        // converted first.
        default: throw ArgumentError("a {0} cannot be passed to Java", value.KindName());
    }
}

Value FromJava(const JavaValue& value) {
    if (value.IsNull()) return nullptr;
    if (value.Is("java.lang.Boolean")) return value.As<bool>();
    // Integer and Long are Numbers too, so they must be tested before it. As doubles, whole
    // numbers beyond 2^53 would lose digits. Other number classes, such as Short or Float, arrive
    // as doubles.
    if (value.Is("java.lang.Integer") || value.Is("java.lang.Long")) return value.As<int64_t>();
    if (value.Is("java.lang.Number")) return value.As<double>();
    return value.As<std::string>();
}

JavaValue InvokeStatic(const std::string& className, const std::string& method, Arguments args) {
    std::vector<JavaValue> arguments;
    for (const Value& argument : args) arguments.push_back(ToJava(argument));
    return JavaClass(className).InvokeStatic(method, arguments);
}

}  // namespace

const JavaClass& AndroidUtility::jc() {
    // The class is looked up at the first call and kept for the process; threads that come
    // together wait for one lookup.
    static const JavaClass utilities(SDK_PACKAGE);
    return utilities;
}

void AndroidUtility::CallStatic(const std::string& className, const std::string& method, Arguments args) {
    // The result is dropped without going through `FromJava`, so its type does not matter here.
    InvokeStatic(className, method, args);
}

Value AndroidUtility::GetStatic(const std::string& className, const std::string& method, Arguments args) {
    return FromJava(InvokeStatic(className, method, args));
}

void AndroidUtility::Describe(Class<AndroidUtility>& type) {
    type.Summary(
            "The framework's Java utility class, method for method. A Java exception arrives as a `JavaError`. Any "
            "thread.")
        .Constant("SDK_PACKAGE", SDK_PACKAGE)
        .Doc("The Java class of the framework's utilities.")
        .Static("GetNetworkInfo", &GetNetworkInfo)
        .Doc("0 when offline, 1 on a local area network, 2 on the carrier's network.")
        .Static("GetDetailNetworkInfo", &GetDetailNetworkInfo)
        .Doc("As `GetNetworkInfo`, but the carrier's network gives its generation, from 2 up.")
        .Static("GetFreeDiskSpace", &GetFreeDiskSpace)
        .Doc("The free space of the app's data storage, in megabytes.")
        .Static("GetFreeDiskSpaceInternal", &GetFreeDiskSpaceInternal)
        .Doc("The free space of the device's internal storage, in megabytes.")
        .Static("GetInternalPath", &GetInternalPath)
        .Doc("The folder of the app's own files in the device's internal storage.")
        .Static("GetBatteryLevel", &GetBatteryLevel)
        .Doc("The battery's charge, from 0 to 100.")
        .Static("IsGooglePlayAAB", &IsGooglePlayAAB)
        .Doc("Whether the build is packaged as an app bundle for the store; always true.")
        .Static("IsLargePlayAAB", &IsLargePlayAAB)
        .Doc("Whether the app bundle is a large one, its assets in packs that the store delivers; always true.")
        .Static("CallStatic", &CallStatic)
        .Doc("Calls a static method of any Java class, with nil, booleans, numbers and texts.",
             {"className", "method", "args"})
        .Static("GetStatic", &GetStatic)
        .Doc("Calls a static method of any Java class, as `CallStatic` does, and returns its result.",
             {"className", "method", "args"});
}
KILN_CLASS(AndroidUtility);

}  // namespace zib
