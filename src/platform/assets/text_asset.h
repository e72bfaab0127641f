#pragma once

#include <string>

#include "platform/base/asset.h"
#include "platform/reflect/fwd.h"

namespace kiln {

/// The bytes of a ".txt", ".json" or ".bytes" file.
class TextAsset final : public Asset {
public:
    static void Describe(Class<TextAsset>& type);

    explicit TextAsset(std::string text) : m_Text(std::move(text)) {}

    const std::string& Text() const { return m_Text; }

private:
    std::string m_Text;
};

}  // namespace kiln
