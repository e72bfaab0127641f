#pragma once

#include <string>

#include "platform/base/object.h"
#include "platform/reflect/fwd.h"

namespace zib {

/// What blueprints may ask of the platform. This build is Android's.
class TMBFPlatform : public kiln::Object {
public:
    static void Describe(kiln::Class<TMBFPlatform>& type);

    virtual const std::string& name() const { return m_Name; }
    virtual void name(std::string value) { m_Name = std::move(value); }
    /// Asks the application to quit.
    virtual void Quit();
    virtual bool IsEditor() const { return false; }
    virtual bool IsPc() const { return false; }
    virtual bool IsPCOrEditor() const { return false; }
    virtual bool IsAndroid() const { return true; }
    virtual bool IsIOS() const { return false; }
    virtual bool IsMacOX() const { return false; }

private:
    std::string m_Name = "android";
};

}  // namespace zib
