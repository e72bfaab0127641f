#pragma once

#include <concepts>
#include <cstdint>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/base/enum.h"
#include "platform/base/math/math.h"
#include "platform/base/object.h"
#include "platform/reflect/fwd.h"

namespace kiln {

/// How well a value suits a type; overloads are chosen by it.
enum class Fit { None, Loose, Good, Exact };

/// Specialise this to give a type its own way to and from a `Value`:
///
///     static Value ToValue(const T&);
///     static T FromValue(const Value&);  // Called only when the fit is not `None`.
///     static Fit Fits(const Value&);
///     static constexpr std::string_view kName = "...";
template <class T>
struct Crossing;

/// The small records that a `Value` holds in place, and that scripts get as copies.
template <class T>
inline constexpr bool kIsSmallRecord =
    std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> || std::is_same_v<T, Vector4> ||
    std::is_same_v<T, Quaternion> || std::is_same_v<T, Color> || std::is_same_v<T, Color32> || std::is_same_v<T, Rect>;

/// What the untyped code needs to know about one C++ type. Conversion, copying and calling are written once, over
/// shapes; the templates only fill in these tables.
struct Shape {
    enum class Form : uint8_t {
        Bool,
        Integer,
        Enum,
        Float,
        Double,
        Text,
        TextView,
        Reference,
        Record,
        Optional,
        List,
        Map,
        Custom
    };

    /// Lists; an optional is a list of at most one.
    struct ListOperations {
        size_t (*size)(const void* list);
        void* (*at)(void* list, size_t index);
        void* (*insert)(void* list, size_t index);
        void (*erase)(void* list, size_t first, size_t count);
    };

    struct MapOperations {
        using Visitor = void (*)(void* context, const void* key, void* value);

        size_t (*size)(const void* map);
        void* (*find)(void* map, const void* key);
        void* (*emplace)(void* map, const void* key);
        void (*erase)(void* map, const void* key);
        void (*forEach)(void* map, Visitor visit, void* context);

        template <class F>
        void ForEach(void* map, F visit) const {
            forEach(
                map, [](void* f, const void* key, void* value) { (*static_cast<F*>(f))(key, value); }, &visit);
        }
    };

    struct CustomOperations {
        Value (*toValue)(const void* from);
        void (*fromValue)(const Value& from, void* to);
        Fit (*fits)(const Value& value);
        std::string_view name;
    };

    Form form;
    uint32_t size;
    bool isSigned = false;
    bool isOwning = false;
    bool isSmall = false;
    void (*construct)(void* at);
    void (*destroy)(void* at) = nullptr;  ///< Null when there is nothing to do.
    void (*assign)(void* to, const void* from) = nullptr;
    const TypeInfo& (*type)() = nullptr;  ///< Of a record, or of a reference's target.
    const EnumInfo* const* enumeration = nullptr;
    const Shape* key = nullptr;
    const Shape* element = nullptr;
    const ListOperations* list = nullptr;
    const MapOperations* map = nullptr;
    const CustomOperations* custom = nullptr;
};

namespace detail {

TypeInfo& NewTypeInfo();
/// Runs every registered description, the first time it is called.
void DescribeTypes();
inline std::atomic<bool> typesDescribed = false;

template <class T>
TypeInfo& TypeStorage() {
    static TypeInfo& type = NewTypeInfo();
    return type;
}

}  // namespace detail

/// The description of `T`, which may be incomplete here.
template <class T>
const TypeInfo& TypeOf() {
    if (!detail::typesDescribed.load(std::memory_order_acquire)) detail::DescribeTypes();
    return detail::TypeStorage<T>();
}

namespace detail {

template <class T>
concept HasCrossing = requires { Crossing<T>::kName; };
template <class T>
concept IsDescribed = requires { &T::Describe; };
template <class T>
concept IsOptional = std::is_same_v<T, std::optional<typename T::value_type>>;
template <class T>
concept IsList = requires(T list) { list.emplace_back(); };
template <class T>
concept IsMap = requires { typename T::mapped_type; };

template <class T>
constexpr Shape MakeShape();

}  // namespace detail

template <class T>
inline constexpr Shape shapeOf = detail::MakeShape<T>();

namespace detail {

template <class T>
T& As(const void* erased) {
    return *static_cast<T*>(const_cast<void*>(erased));
}

template <class T>
inline constexpr Shape::ListOperations kListOperations = {
    [](const void* list) { return As<T>(list).size(); },
    [](void* list, size_t index) -> void* { return &As<T>(list)[index]; },
    [](void* list, size_t index) -> void* { return &*As<T>(list).emplace(As<T>(list).begin() + index); },
    [](void* list, size_t first, size_t count) {
        const auto begin = As<T>(list).begin() + first;
        As<T>(list).erase(begin, begin + count);
    },
};

template <class T>
inline constexpr Shape::ListOperations kOptionalOperations = {
    [](const void* optional) -> size_t { return As<T>(optional).has_value(); },
    [](void* optional, size_t) -> void* { return &*As<T>(optional); },
    [](void* optional, size_t) -> void* { return &As<T>(optional).emplace(); },
    [](void* optional, size_t, size_t) { As<T>(optional).reset(); },
};

template <class T, class Key = typename T::key_type>
inline constexpr Shape::MapOperations kMapOperations = {
    [](const void* map) { return As<T>(map).size(); },
    [](void* map, const void* key) -> void* {
        const auto found = As<T>(map).find(As<Key>(key));
        return found == As<T>(map).end() ? nullptr : &found->second;
    },
    [](void* map, const void* key) -> void* { return &As<T>(map)[As<Key>(key)]; },
    [](void* map, const void* key) { As<T>(map).erase(As<Key>(key)); },
    [](void* map, Shape::MapOperations::Visitor visit, void* context) {
        for (auto& [key, value] : As<T>(map)) visit(context, &key, &value);
    },
};

template <class T>
inline constexpr Shape::CustomOperations kCustomOperations = {
    [](const void* from) { return Crossing<T>::ToValue(As<T>(from)); },
    [](const Value& from, void* to) { As<T>(to) = Crossing<T>::FromValue(from); },
    &Crossing<T>::Fits,
    Crossing<T>::kName,
};

template <class T>
constexpr void FillForm(Shape& shape) {
    using enum Shape::Form;
    if constexpr (HasCrossing<T>) {
        shape.form = Custom;
        shape.custom = &kCustomOperations<T>;
    } else if constexpr (std::is_same_v<T, bool>) {
        shape.form = Bool;
    } else if constexpr (std::is_integral_v<T>) {
        shape.form = Integer;
        shape.isSigned = std::is_signed_v<T>;
    } else if constexpr (std::is_enum_v<T>) {
        shape.form = Enum;
        shape.isSigned = std::is_signed_v<std::underlying_type_t<T>>;
        shape.enumeration = &enumInfoOf<T>;
    } else if constexpr (std::is_floating_point_v<T>) {
        shape.form = std::is_same_v<T, float> ? Float : Double;
    } else if constexpr (std::is_same_v<T, std::string>) {
        shape.form = Text;
    } else if constexpr (std::is_same_v<T, std::string_view>) {
        shape.form = TextView;
    } else if constexpr (std::is_base_of_v<kiln::Reference, T>) {
        shape.form = Reference;
        shape.isOwning = std::is_same_v<T, Ref<typename T::Target>>;
        shape.type = &TypeOf<typename T::Target>;
    } else if constexpr (requires { T::DescribedType(); }) {
        shape.form = Record;
        shape.type = &T::DescribedType;
    } else if constexpr (IsOptional<T> || (IsList<T> && !IsDescribed<T>)) {
        static_assert(
            !IsList<T> || !std::is_same_v<typename T::value_type, bool> || requires(T list) { &list[0]; },
            "the elements of std::vector<bool> have no address: use std::deque<bool>");
        shape.form = IsOptional<T> ? Optional : List;
        shape.element = &shapeOf<typename T::value_type>;
        if constexpr (IsOptional<T>) shape.list = &kOptionalOperations<T>;
        if constexpr (IsList<T>) shape.list = &kListOperations<T>;
    } else if constexpr (IsMap<T> && !IsDescribed<T>) {
        shape.form = Map;
        shape.key = &shapeOf<typename T::key_type>;
        shape.element = &shapeOf<typename T::mapped_type>;
        shape.map = &kMapOperations<T>;
    } else {
        static_assert(std::is_class_v<T> && !std::is_base_of_v<Object, T>, "hold an object by Ref or Handle");
        shape.form = Record;
        shape.isSmall = kIsSmallRecord<T>;
        shape.type = &TypeOf<T>;
    }
}

template <class T>
constexpr Shape MakeShape() {
    Shape shape{.size = sizeof(T), .construct = [](void* at) { new (at) T(); }};
    if constexpr (!std::is_trivially_destructible_v<T>) shape.destroy = [](void* at) { As<T>(at).~T(); };
    shape.assign = [](void* to, const void* from) { As<T>(to) = As<T>(from); };
    FillForm<T>(shape);
    return shape;
}

}  // namespace detail

/// A default-made value of a shape, for as long as this lives.
class Temporary {
public:
    explicit Temporary(const Shape& shape)
        : m_Shape(shape), m_Address(shape.size <= sizeof m_Inline ? m_Inline : operator new(shape.size)) {
        shape.construct(m_Address);
    }
    Temporary(const Temporary&) = delete;

    ~Temporary() {
        if (m_Shape.destroy) m_Shape.destroy(m_Address);
        if (m_Address != m_Inline) operator delete(m_Address);
    }

    void* Address() const { return m_Address; }

private:
    alignas(std::max_align_t) std::byte m_Inline[48];
    const Shape& m_Shape;
    void* m_Address;
};

}  // namespace kiln
