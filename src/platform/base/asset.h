#pragma once

#include <string>

#include "platform/base/census.h"
#include "platform/base/object.h"

namespace kiln {

/// Something loaded from a content file, or made in its likeness. Copies of a template share their assets.
class Asset : public Object {
public:
    Asset() { Census::Enrol(this); }

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    std::string ToString() const override { return m_Name + " (" + ClassName() + ")"; }

private:
    std::string m_Name;
};

}  // namespace kiln
