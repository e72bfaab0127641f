#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kiln {

/// The names of an enumeration's members: for messages, for content files and for the scripts.
class EnumInfo {
public:
    struct Member {
        std::string_view name;
        int64_t value;
        std::string_view meaning;  ///< One line for the reference; empty when the source gives none.
    };

    template <class E>
    static bool Register(std::string_view name, std::string_view file, std::string_view memberNames,
                         std::initializer_list<E> members);
    /// Gives a registered enumeration its line for the reference, and members theirs, each as "Name: meaning".
    template <class E, class... Meanings>
    static bool Summarize(std::string_view summary, Meanings... meanings);
    static const std::vector<const EnumInfo*>& All();

    /// As written in C++, with any enclosing class or namespace.
    std::string_view QualifiedName() const { return m_QualifiedName; }
    std::string_view Name() const;
    const std::vector<Member>& Members() const { return m_Members; }
    /// What the enumeration is for; empty when nothing says.
    std::string_view Summary() const { return m_Summary; }
    /// The source file that registers it, from the top of the project.
    std::string_view SourceFile() const { return m_SourceFile; }
    /// The member's name, or the number in decimal when no member has it.
    std::string NameOf(int64_t value) const;
    std::optional<int64_t> ValueOf(std::string_view name) const;

private:
    EnumInfo(std::string_view name, std::string_view file, std::string_view memberNames,
             const std::vector<int64_t>& values);
    /// Throws `std::logic_error` for a text that names no member.
    void Explain(std::string_view summary, std::initializer_list<std::string_view> meanings);

    std::string_view m_QualifiedName;
    std::string_view m_SourceFile;
    std::string_view m_Summary;
    std::vector<Member> m_Members;
};

/// Null unless the enumeration is registered with `KILN_ENUM`.
template <class E>
inline const EnumInfo* enumInfoOf = nullptr;

template <class E>
bool EnumInfo::Register(std::string_view name, std::string_view file, std::string_view memberNames,
                        std::initializer_list<E> members) {
    std::vector<int64_t> values;
    for (E member : members) values.push_back(static_cast<int64_t>(member));
    enumInfoOf<E> = new EnumInfo(name, file, memberNames, values);
    return true;
}

template <class E, class... Meanings>
bool EnumInfo::Summarize(std::string_view summary, Meanings... meanings) {
    const_cast<EnumInfo*>(enumInfoOf<E>)->Explain(summary, {std::string_view(meanings)...});
    return true;
}

/// The last segment of a name such as "outer::Inner".
std::string_view UnqualifiedName(std::string_view name);

}  // namespace kiln

#define KILN_JOIN_(a, b) a##b
#define KILN_JOIN(a, b) KILN_JOIN_(a, b)
#define KILN_REGISTRATION [[maybe_unused]] static const bool KILN_JOIN(kilnRegistered, __COUNTER__)

/// Registers an enumeration, once, in a source file: `KILN_ENUM(EnumTickType, Loop, Once);`
#define KILN_ENUM(Type, ...)                                                                   \
    KILN_REGISTRATION = [] {                                                                   \
        using enum Type;                                                                       \
        return ::kiln::EnumInfo::Register<Type>(#Type, __FILE__, #__VA_ARGS__, {__VA_ARGS__}); \
    }()

/// Says what an enumeration is for, in the source file that registers it, after its `KILN_ENUM`, and what those of
/// its members mean whose names do not say it: `KILN_ENUM_SUMMARY(Side, "A seat's side.", "Far: Across the table.")`.
#define KILN_ENUM_SUMMARY(Type, ...) KILN_REGISTRATION = ::kiln::EnumInfo::Summarize<Type>(__VA_ARGS__)
