#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/java/java_object.h"
#include "sdk/common/zeph_sdk_dispatcher.h"
#include "support/core/core.h"

namespace zib::sdk::test {

inline kiln::JavaClass StandIn() {
    return kiln::JavaClass("kiln.sdk.StandIn");
}

/// A bean of the SDK whose getters answer these values.
inline kiln::JavaObject Bean(const std::string& className,
                             std::initializer_list<std::pair<const char*, kiln::JavaValue>> values) {
    const kiln::JavaObject bean = kiln::JavaClass(className).New();
    for (const auto& [getter, value] : values) bean.Call("put", getter, value);
    return bean;
}

/// Calls the listener's method as the SDK does, on a Java thread of its own, and waits for it.
inline void Fire(const kiln::JavaObject& listener, std::string_view method, const std::vector<kiln::JavaValue>& args) {
    std::vector<kiln::JavaObject> objects;
    for (const kiln::JavaValue& argument : args) objects.push_back(argument.As<kiln::JavaObject>());
    StandIn().CallStatic("fire", listener, method, objects);
}

/// The stand-in's record of the calls made to it, as "method(argument, ...)".
inline std::vector<std::string> Calls() {
    return StandIn().CallStatic<std::vector<std::string>>("calls");
}

/// The client with the SDK's dispatcher, and the SDK's stand-in forgetting what earlier tests did to it.
class SdkTest : public zib::test::CoreTest {
protected:
    void SetUp() override {
        ZephSdkDispatcher::InitDispatcher();
        StandIn().CallStatic("reset");
    }
};

}  // namespace zib::sdk::test
