/*
 * Answers blueprints' questions about the platform with fixed values, and passes a request to quit
 * on to the application.
 */
#include "sequencing/blueprint/tmbf_platform.h"

#include "platform/device/application.h"
#include "platform/reflect/class.h"

namespace zib {

void TMBFPlatform::Quit() {
    kiln::Application::Quit();
}

// Each answer is a virtual function with its own constant. IsPCOrEditor does not consult IsPc or
// IsEditor, so a subclass that overrides one of those has to override it as well.
void TMBFPlatform::Describe(kiln::Class<TMBFPlatform>& type) {
    // The getter and setter of `name` are overloads, so the getter is picked by its empty
    // parameter list and the setter is wrapped in a lambda. Setting the name changes only that
    // text; IsAndroid and the others answer as before.
    type.Summary("What blueprints may ask of the platform. This build is Android's.")
        .Property("name", kiln::Overload<>(&TMBFPlatform::name),
                  [](TMBFPlatform& self, std::string value) { self.name(std::move(value)); })
        .Doc("The platform's name: \"android\" in this build.")
        .Method("Quit", &TMBFPlatform::Quit)
        .Doc("Asks the application to quit.")
        .Method("IsEditor", &TMBFPlatform::IsEditor)
        .Doc("Whether this is an authoring tool; false in this build.")
        .Method("IsPc", &TMBFPlatform::IsPc)
        .Doc("Whether this is a desktop build; false in this build.")
        .Method("IsPCOrEditor", &TMBFPlatform::IsPCOrEditor)
        .Doc("Whether this is a desktop build or an authoring tool; false in this build.")
        .Method("IsAndroid", &TMBFPlatform::IsAndroid)
        .Doc("Whether this is an Android build; true in this build.")
        .Method("IsIOS", &TMBFPlatform::IsIOS)
        .Doc("Whether this is an iOS build; false in this build.")
        .Method("IsMacOX", &TMBFPlatform::IsMacOX)
        .Doc("Whether this is a macOS build; false in this build.")
        .Constructor<>()
        .Doc("The platform of this build.");
}

KILN_CLASS(TMBFPlatform);

}  // namespace zib
