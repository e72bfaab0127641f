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
            return std::in_range<int32_t>(value.Integer()) ? JavaValue(value.As<int32_t>()) : value.Integer();
        case Value::Kind::Number: return value.Number();
        case Value::Kind::Text: return value.Text();
        default: throw ArgumentError("a {0} cannot be passed to Java", value.KindName());
    }
}

Value FromJava(const JavaValue& value) {
    if (value.IsNull()) return nullptr;
    if (value.Is("java.lang.Boolean")) return value.As<bool>();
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
    static const JavaClass utilities(SDK_PACKAGE);
    return utilities;
}

void AndroidUtility::CallStatic(const std::string& className, const std::string& method, Arguments args) {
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
        .Static("GetNetworkInfo", &GetNetworkInfo)
        .Static("GetDetailNetworkInfo", &GetDetailNetworkInfo)
        .Static("GetFreeDiskSpace", &GetFreeDiskSpace)
        .Doc("In megabytes.")
        .Static("GetFreeDiskSpaceInternal", &GetFreeDiskSpaceInternal)
        .Static("GetInternalPath", &GetInternalPath)
        .Static("GetBatteryLevel", &GetBatteryLevel)
        .Static("IsGooglePlayAAB", &IsGooglePlayAAB)
        .Static("IsLargePlayAAB", &IsLargePlayAAB)
        .Static("CallStatic", &CallStatic)
        .Doc({"className", "method", "args"})
        .Static("GetStatic", &GetStatic)
        .Doc({"className", "method", "args"});
}
KILN_CLASS(AndroidUtility);

}  // namespace zib
