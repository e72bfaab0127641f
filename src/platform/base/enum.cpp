#include "platform/base/enum.h"

#include <algorithm>

#include "platform/base/immortal.h"
#include "platform/base/strings.h"

namespace kiln {
namespace {

struct Registry : std::vector<const EnumInfo*> {};

}  // namespace

std::string_view UnqualifiedName(std::string_view name) {
    return name.substr(name.rfind(':') + 1);
}

EnumInfo::EnumInfo(std::string_view name, std::string_view file, std::string_view memberNames,
                   const std::vector<int64_t>& values)
    : m_QualifiedName(name), m_SourceFile(file) {
    const auto names = Split(memberNames, ",");
    for (size_t i = 0; i < values.size(); ++i) m_Members.push_back({UnqualifiedName(Trim(names[i])), values[i]});
    Immortal<Registry>().push_back(this);
}

const std::vector<const EnumInfo*>& EnumInfo::All() {
    return Immortal<Registry>();
}

std::string_view EnumInfo::Name() const {
    return UnqualifiedName(m_QualifiedName);
}

std::string EnumInfo::NameOf(int64_t value) const {
    const auto found = std::ranges::find(m_Members, value, &Member::value);
    return found == m_Members.end() ? std::to_string(value) : std::string(found->name);
}

std::optional<int64_t> EnumInfo::ValueOf(std::string_view name) const {
    const auto found = std::ranges::find(m_Members, name, &Member::name);
    if (found == m_Members.end()) return std::nullopt;
    return found->value;
}

}  // namespace kiln
