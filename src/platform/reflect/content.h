#pragma once

#include <string_view>
#include <unordered_map>

#include "platform/base/pool.h"
#include "platform/reflect/type.h"

// Stored fields, as content files write them:
//
//   enumeration      its member's name, or a number
//   record           {"field": ...}; or [...] with its fields in order, or with the items of its leading list
//   colour           also "#RRGGBBAA"
//   map              {"key": ...}, with numbers and enumerations as texts
//   asset            "@Assets/Path/File.png"
//   scene object     "#Path/Below/The/Root", or "#" for the root; a component also takes ":ClassName" after the path
//   other object     {"type": "ClassName", "field": ...}, owned by the `Ref` field; "type" defaults to the field's
//
// An absent field keeps its default, and an unknown one is an error.
//
// Files that people edit by hand, such as the servers' lists, are read leniently: a number may also stand in quotes, a
// text may be any scalar, null keeps a field's default unless the field may be null, unknown members are passed over,
// and "type" names no class. Files written by other programs may also be read without regard to the letter case of
// member names.

namespace kiln {

/// Finds what the references in one content file stand for.
class Reading {
public:
    /// Null when the asset cannot be had; the field then stays null.
    using AssetSource = Callback<Ref<Object>(std::string_view path, const TypeInfo& type)>;
    enum class Rules : uint8_t { Content, Lenient, LenientAnyCase };

    explicit Reading(AssetSource assets = {}, Rules rules = Rules::Content)
        : m_Assets(std::move(assets)), m_Rules(rules) {}
    virtual ~Reading() = default;

    bool IsLenient() const { return m_Rules != Rules::Content; }
    bool IgnoresCase() const { return m_Rules == Rules::LenientAnyCase; }

    /// `reference` begins with '@' or '#'.
    virtual Ref<Object> Resolve(std::string_view reference, const TypeInfo& type);

private:
    AssetSource m_Assets;
    Rules m_Rules;
};

/// Sets the stored fields that `fields` names, apart from "type". Errors name the field.
void ReadFields(Object& object, const Table& fields, Reading& reading);

/// Reads a data asset: the JSON form of one object of class `type`, or of a class derived from it. Throws
/// `ContentError`, naming `file`.
Ref<Object> ReadObject(const Value& json, const TypeInfo& type, std::string_view file,
                       Reading::AssetSource assets = {});

/// Copies stored fields. References to objects that were copied along follow to their copies, plain objects held by
/// `Ref` are copied in turn, and everything else is shared.
class Copier {
public:
    /// True for the objects, beside assets, that a `Ref` shares instead of owning.
    using IsShared = bool (*)(const Object&);

    explicit Copier(IsShared isShared) : m_IsShared(isShared) {}

    void Pair(const Object& original, Object& copy) { m_Copies.emplace(&original, &copy); }
    void CopyFields(Object& from, Object& to) { CopyRecord(TypeInfo::Of(from), &from, &to); }

private:
    void CopyRecord(const TypeInfo& type, void* from, void* to);
    void Copy(const Shape& shape, void* from, void* to);
    void CopyReference(const Shape& shape, const Reference& from, Reference& to);

    using Copies = std::unordered_map<const Object*, Object*, std::hash<const Object*>, std::equal_to<const Object*>,
                                      PoolAllocator<std::pair<const Object* const, Object*>>>;

    IsShared m_IsShared;
    /// From the pool, to which a copy's pairs go back for the next copy's.
    Copies m_Copies;
};

}  // namespace kiln
