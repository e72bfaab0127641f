#include "platform/base/enum.h"

#include <algorithm>
#include <stdexcept>

#include "platform/base/format.h"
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

void EnumInfo::Explain(std::string_view summary, std::initializer_list<std::string_view> meanings) {
    m_Summary = summary;
    for (const std::string_view text : meanings) {
        const size_t colon = text.find(':');
        const std::string_view name = Trim(text.substr(0, colon));
        const auto member = std::ranges::find(m_Members, name, &Member::name);
        if (member == m_Members.end() || colon == std::string_view::npos)
            throw std::logic_error(
                Format("{0}: \"{1}\" is not \"Member: meaning\" of one of its members", Name(), text));
        member->meaning = Trim(text.substr(colon + 1));
    }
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
