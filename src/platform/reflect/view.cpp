/*
 * Gives scripts live access to lists, maps and records that C++ owns, through objects that hold no
 * elements, just a shape and a callback that finds the data. MakeView picks the view for a shape.
 * Reads box simple items and wrap the others in further views, whose callbacks run the outer
 * callback first, so nested access is resolved from the top at every use. Writes convert into a
 * temporary and then assign it into place.
 */
#include "platform/reflect/view.h"

#include "platform/reflect/class.h"

namespace kiln {
namespace {

class HostList final : public Container {
public:
    static void Describe(Class<HostList>& type);

    HostList(const Shape& shape, Place place)
        : m_List(*shape.list), m_Element(*shape.element), m_Place(std::move(place)) {}

    size_t Length() const override { return m_List.size(m_Place()); }
    bool IsList() const override { return true; }

    // Reading outside the list gives nil, as positions 0 and 4 do with three elements, whereas Set
    // throws. A key without an integer counts as position 0.
    Value Get(const Value& key) const override {
        const auto position = key.Or<int64_t>(0);
        if (position < 1 || static_cast<size_t>(position) > Length()) return {};
        // Captures the list operations and the place, not this view, so an element's view may
        // outlive it. It is tied to the position: after an insertion in front it shows whatever
        // has moved there, and it throws `RangeError` once the list is too short.
        const auto locate = [&list = m_List, place = m_Place, position] {
            return list.at(place(), IndexOfPosition(position, list.size(place())));
        };
        return IsViewed(m_Element) ? MakeView(m_Element, locate) : Box(m_Element, locate());
    }

    void Set(const Value& key, const Value& value) override {
        const auto position = key.As<int64_t>();
        if (static_cast<size_t>(position) == Length() + 1) return Insert(position, value);
        // Conversion comes before the element is looked up, so a value that does not convert
        // leaves the list as it was.
        const Temporary converted(m_Element);
        Convert(value, m_Element, converted.Address());
        m_Element.assign(m_List.at(m_Place(), IndexOfPosition(position, Length())), converted.Address());
    }

    std::vector<TableEntry> Entries() const override {
        std::vector<TableEntry> entries;
        for (size_t position = 1; position <= Length(); ++position) entries.push_back({position, Get(position)});
        return entries;
    }

private:
    void Insert(int64_t position, const Value& value) {
        const Temporary converted(m_Element);
        Convert(value, m_Element, converted.Address());
        // Length() + 1 admits the place just past the end: with three elements, position 4 passes
        // and becomes index 3. The call to insert gives the address of the new slot, which assign
        // then fills.
        m_Element.assign(m_List.insert(m_Place(), IndexOfPosition(position, Length() + 1)), converted.Address());
    }

    /// 0 when it is not there.
    int64_t IndexOf(const Value& value) const {
        // Each search builds the entries of the whole list before comparing. 0 can stand for a
        // miss because positions start at 1.
        for (const auto& [position, item] : Entries()) {
            if (item == value) return position.Integer();
        }
        return 0;
    }

    bool Remove(const Value& value) {
        const int64_t position = IndexOf(value);
        if (position > 0) RemoveAt(position);
        return position > 0;
    }

    void Add(const Value& value) { Insert(static_cast<int64_t>(Length()) + 1, value); }
    bool Contains(const Value& value) const { return IndexOf(value) > 0; }
    void RemoveAt(int64_t position) { m_List.erase(m_Place(), IndexOfPosition(position, Length()), 1); }
    void Clear() { m_List.erase(m_Place(), 0, Length()); }

    // Both references lead into the shape, which must therefore outlive the view.
    const Shape::ListOperations& m_List;
    const Shape& m_Element;
    Place m_Place;
};

class HostMap final : public Container {
public:
    static void Describe(Class<HostMap>& type);

    HostMap(const Shape& shape, Place place) : m_Shape(shape), m_Place(std::move(place)) {}

    size_t Length() const override { return m_Shape.map->size(m_Place()); }
    bool IsList() const override { return false; }

    Value Get(const Value& key) const override {
        void* const found = Find(m_Shape, m_Place, key);
        if (!found) return {};
        if (!IsViewed(*m_Shape.element)) return Box(*m_Shape.element, found);
        // Looks the key up again at each use, so no element address is kept; once the key is gone
        // it throws rather than handing out null.
        return MakeView(*m_Shape.element, [&shape = m_Shape, place = m_Place, key] {
            if (void* const element = Find(shape, place, key)) return element;
            throw RangeError("the key {0} is no longer in its map", key);
        });
    }

    void Set(const Value& key, const Value& value) override {
        const Temporary convertedKey(*m_Shape.key);
        Convert(key, *m_Shape.key, convertedKey.Address());
        // Nil means removal, so it must be caught before the conversion to the element's shape.
        // Remove relies on this branch.
        if (value.IsNil()) return m_Shape.map->erase(m_Place(), convertedKey.Address());
        const Temporary converted(*m_Shape.element);
        Convert(value, *m_Shape.element, converted.Address());
        m_Shape.element->assign(m_Shape.map->emplace(m_Place(), convertedKey.Address()), converted.Address());
    }

    std::vector<TableEntry> Entries() const override {
        std::vector<TableEntry> entries;
        // Collects just the keys during the walk. The values come from Get afterwards, because the
        // view of an element needs its key to find it again.
        m_Shape.map->ForEach(m_Place(), [&](const void* key, void*) { entries.push_back({Box(*m_Shape.key, key)}); });
        for (TableEntry& entry : entries) entry.value = Get(entry.key);
        return entries;
    }

private:
    static void* Find(const Shape& shape, const Place& place, const Value& key) {
        // A key that cannot become the map's key type is simply absent, so Get answers nil and
        // ContainsKey false instead of failing in Convert.
        if (FitOf(key, *shape.key) == Fit::None) return nullptr;
        const Temporary converted(*shape.key);
        Convert(key, *shape.key, converted.Address());
        return shape.map->find(place(), converted.Address());
    }

    bool Remove(const Value& key) {
        const bool present = ContainsKey(key);
        if (present) Set(key, nullptr);
        return present;
    }

    bool ContainsKey(const Value& key) const { return Find(m_Shape, m_Place, key) != nullptr; }
    void Clear() { m_Shape.assign(m_Place(), Temporary(m_Shape).Address()); }

    const Shape& m_Shape;
    Place m_Place;
};

void HostList::Describe(Class<HostList>& type) {
    type.Summary("A live view of a list that C++ holds: changes go straight to the list.")
        .Property("Count", &HostList::Length)
        .Doc("The number of elements.")
        .Method("Add", &HostList::Add)
        .Doc("Appends the value at the end.", {"value"})
        .Method("Insert", &HostList::Insert)
        .Doc("Puts the value at that position (from 1), moving the later ones on; one past the end appends.",
             {"position", "value"})
        .Method("Remove", &HostList::Remove)
        .Doc("Removes the first element equal to the value; false when there is none.", {"value"})
        .Method("RemoveAt", &HostList::RemoveAt)
        .Doc("Removes the element at that position, from 1; throws `RangeError` outside the list.", {"position"})
        .Method("IndexOf", &HostList::IndexOf)
        .Doc("0 when it is not there.", {"value"})
        .Method("Contains", &HostList::Contains)
        .Doc("Whether an element equals the value.", {"value"})
        .Method("Clear", &HostList::Clear)
        .Doc("Removes every element.");
}

void HostMap::Describe(Class<HostMap>& type) {
    type.Summary("A live view of a map that C++ holds: changes go straight to the map.")
        .Property("Count", &HostMap::Length)
        .Doc("The number of keys.")
        .Method("Add", &HostMap::Set)
        .Doc("Sets the key's value, adding the key when it is new; a nil value removes it.", {"key", "value"})
        .Method("Remove", &HostMap::Remove)
        .Doc("Removes the key; false when it was not there.", {"key"})
        .Method("ContainsKey", &HostMap::ContainsKey)
        .Doc("Whether the map holds the key.", {"key"})
        .Method("Clear", &HostMap::Clear)
        .Doc("Removes every key.");
}

}  // namespace

bool IsViewed(const Shape& shape) {
    using enum Shape::Form;
    return shape.form == List || shape.form == Map || (shape.form == Record && !shape.isSmall);
}

// Call this only with a shape for which IsViewed is true: whatever is neither a list nor a map is
// taken for a record.
Value MakeView(const Shape& shape, Place place) {
    if (shape.form == Shape::Form::List) return Make<HostList>(shape, std::move(place));
    if (shape.form == Shape::Form::Map) return Make<HostMap>(shape, std::move(place));
    return Make<RecordView>(shape.type(), std::move(place));
}

size_t IndexOfPosition(int64_t position, size_t size) {
    // With size 3, position 1 gives 0 and 3 gives 2, while 0 and 4 throw. The test against 1 must
    // stay: 0 would pass the upper bound and wrap round to the largest size_t.
    if (position < 1 || static_cast<size_t>(position) > size) throw RangeError("{0} is outside 1..{1}", position, size);
    return static_cast<size_t>(position - 1);
}

std::string RecordView::ToString() const {
    return m_Type.Name();
}

KILN_CLASS(HostList);
KILN_CLASS(HostMap);
KILN_CLASS(RecordView);
KILN_SUMMARY(RecordView, "A live view of a record that C++ holds: fields read and written go straight to it.");

}  // namespace kiln
