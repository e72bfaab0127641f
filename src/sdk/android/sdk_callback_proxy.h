#pragma once

#include <string>
#include <vector>

#include "platform/base/object.h"
#include "platform/java/java_object.h"
#include "platform/reflect/value.h"

namespace zib::sdk {

/// One of the SDK's callback objects for a script's function, made by its kind as the bridge makes it. What the SDK
/// answers reaches the function on the main thread, through the dispatcher: a dictionary or a record as its JSON text,
/// a text (nil for null), a number, a flag, or nothing.
class SdkCallbackProxy final : public kiln::Object {
public:
    static void Describe(kiln::Class<SdkCallbackProxy>& type);

    /// `facts` are what the kind takes beside its function: a login's channel, a purchase's restore flag and extension
    /// text, an order's goods id, a web page's close function, the log upload's completion function, the share kinds'
    /// further functions. Throws `kiln::ArgumentError` for an unknown kind.
    static kiln::Ref<SdkCallbackProxy> Make(const std::string& kind, const kiln::Function& handler,
                                            kiln::Arguments facts);
    /// Every kind there is.
    static std::vector<std::string> Kinds();

    explicit SdkCallbackProxy(kiln::JavaObject java) : m_Java(std::move(java)) {}

    const kiln::JavaObject& Java() const { return m_Java; }

private:
    kiln::JavaObject m_Java;
};

}  // namespace zib::sdk
