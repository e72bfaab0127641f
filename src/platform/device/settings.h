#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/reflect/shape.h"
#include "platform/reflect/value.h"

namespace kiln {

/// What belongs to one build or one machine rather than to the code: device facts, hosts, keys. Each setting has a
/// dotted name, and is declared once as a `Setting`, with its kind and its default, where it is read. Any thread.
class Settings {
public:
    /// Takes the members of a JSON object, such as {"device.dpi": 320}. Throws `ContentError`.
    static void LoadFile(const std::string& path);
    static void Set(std::string_view name, Value value);
    /// Nil when it is not set.
    static Value Find(std::string_view name);

    /// A declared setting, as the page of settings shows it.
    struct Declaration {
        std::string name;
        const Shape* shape;
        std::string fallback;  ///< As JSON.
        std::string_view meaning;
    };

    /// Every declared setting's kind, by name; null for a name that nobody declared.
    static const Shape* ShapeOf(std::string_view name);
    /// `fallback` holds a value of the shape's kind. The first declaration of a name counts.
    static void Declare(std::string_view name, const Shape& shape, std::shared_ptr<const void> fallback,
                        std::string_view meaning);
    /// In the order of their names.
    static std::vector<Declaration> Declarations();
};

/// One setting, declared at namespace scope in the source that reads it, so that the packer can check a content's
/// settings against all of them, and the page of settings can list them with what they mean:
///
///     const kiln::Setting<int> kDpi("device.dpi", 160, "the screen's dots per inch");
///
/// A setting that only the Java side reads is declared beside the C++ that speaks to that side.
template <class T>
class Setting {
public:
    explicit Setting(std::string_view name, T fallback = T(), std::string_view meaning = {})
        : m_Name(name), m_Fallback(std::move(fallback)) {
        Settings::Declare(name, shapeOf<T>, std::make_shared<const T>(m_Fallback), meaning);
    }

    /// The default also for a value of another kind.
    T Get() const { return Find().Or(m_Fallback); }
    /// Nil when it is not set.
    Value Find() const { return Settings::Find(m_Name); }
    std::string_view Name() const { return m_Name; }

private:
    std::string_view m_Name;
    T m_Fallback;
};

}  // namespace kiln
