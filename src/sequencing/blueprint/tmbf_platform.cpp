#include "sequencing/blueprint/tmbf_platform.h"

#include "platform/device/application.h"
#include "platform/reflect/class.h"

namespace zib {

void TMBFPlatform::Quit() {
    kiln::Application::Quit();
}

void TMBFPlatform::Describe(kiln::Class<TMBFPlatform>& type) {
    type.Summary("What blueprints may ask of the platform. This build is Android's.")
        .Property("name", kiln::Overload<>(&TMBFPlatform::name),
                  [](TMBFPlatform& self, std::string value) { self.name(std::move(value)); })
        .Method("Quit", &TMBFPlatform::Quit)
        .Doc("Asks the application to quit.")
        .Method("IsEditor", &TMBFPlatform::IsEditor)
        .Method("IsPc", &TMBFPlatform::IsPc)
        .Method("IsPCOrEditor", &TMBFPlatform::IsPCOrEditor)
        .Method("IsAndroid", &TMBFPlatform::IsAndroid)
        .Method("IsIOS", &TMBFPlatform::IsIOS)
        .Method("IsMacOX", &TMBFPlatform::IsMacOX)
        .Constructor<>();
}

KILN_CLASS(TMBFPlatform);

}  // namespace zib
