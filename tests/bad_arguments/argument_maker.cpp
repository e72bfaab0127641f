/*
 * Builds argument values from reflected shapes: plausible ones that should convert, and bad ones
 * that strain the function behind the conversion. Plausible turns to Instance for classes, which
 * prefers a shared instance and otherwise works through ever less direct ways to make one. Those
 * ways call constructors, getters and methods that need arguments themselves, so control comes
 * back to Plausible, and m_Depth bounds that recursion. The reflected calls run inside Guarded,
 * and a failed attempt shows up as nil.
 */
#include "argument_maker.h"

#include "platform/base/ordered_map.h"
#include "platform/base/scope.h"
#include "platform/reflect/class.h"

namespace zib {
namespace {

using namespace kiln;

// Bounds FromElsewhere as well as Construct, since both count in m_Depth: levels 1 to 3 work, and
// a fourth nested call returns nil.
constexpr int kMaxConstructorDepth = 3;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct Outsider final : Object {};

std::vector<Value> BadIntegers() {
    // 70'000 is past both 16-bit ranges, INT32_MIN has no positive counterpart in 32 bits, and
    // INT64_MAX is past both 32-bit ranges.
    return {0, -1, 70'000, INT32_MAX, INT32_MIN, INT64_MAX};
}

std::vector<Value> BadNumbers() {
    // 1e30 still fits a float, but its square does not, and it is too large for a 64-bit integer.
    return {0, -1.5, 1e30, kInfinity, kNaN};
}

std::vector<Value> BadTexts() {
    // The length is given because the text holds a zero byte, which would otherwise end it after
    // 11 of its 13 bytes. The bytes around the zero are not valid UTF-8.
    return {"", "no such/../thing", std::string_view("{9} %s <b=\xFF\0\xE4", 13)};
}

/// The one instance of a class that keeps it in a static member.
Value SharedInstance(const TypeInfo& type) {
    for (const char* name : {"Instance", "Inst", "instance"}) {
        const Member* const* const member = FindIn(type.Static().members, name);
        Value shared;
        if (member) Guarded([&] { shared = (*member)->Get({}); });
        // A name that is missing, or whose getter yields no object, leaves the turn to the next
        // one.
        if (shared.GetObject()) return shared;
    }
    return {};
}

/// Whether what `shape` gives can be a `type`. Of the shapes that convert for themselves, only those that may be
/// empty can hold an object; they are tried only when nothing more particular gives one.
bool MayGive(const Shape* shape, const TypeInfo& type, bool anyKind) {
    while (shape && shape->form == Shape::Form::Optional) shape = shape->element;
    if (!shape) return false;
    if (shape->form == Shape::Form::Custom) return anyKind && shape->custom->fits(Value()) != Fit::None;
    const bool typed = shape->form == Shape::Form::Reference || shape->form == Shape::Form::Record;
    // The direction matters: a source of a derived class will do for its base, but one declared as
    // the base promises nothing about the derived class.
    return typed && shape->type().DerivesFrom(type);
}

bool IsA(const Value& value, const TypeInfo& type) {
    return value.Type() && value.Type()->DerivesFrom(type);
}

}  // namespace

ArgumentMaker::ArgumentMaker(kiln::test::Engine& engine) : m_Engine(engine), m_Stage(GameObject::Create("Stage")) {
    m_Stage->AddComponent<RectTransform>();
    // Looked up by name, so the stage also works without a Canvas class.
    if (const TypeInfo* const canvas = TypeInfo::Find("Canvas")) m_Stage->AddComponent(*canvas);
}

ArgumentMaker::~ArgumentMaker() {
    // A call may have moved them off the stage.
    for (const Handle<GameObject>& made : m_Made) DestroyImmediate(made);
    DestroyImmediate(m_Stage);
}

GameObject& ArgumentMaker::NewSceneObject() {
    // The stage may be gone by now, because one of the BadFunctions destroys it; the object then
    // gets no parent.
    const Handle<GameObject> object = GameObject::Create("Thing", m_Stage ? &m_Stage->GetTransform() : nullptr);
    object->AddComponent<RectTransform>();
    // The child is named like the text that Plausible gives, so a function that looks up a child
    // by name can find one.
    GameObject::Create("a", object->GetTransform())->AddComponent<RectTransform>();
    return *m_Made.emplace_back(object);
}

Value ArgumentMaker::Construct(const TypeInfo& type) {
    // Restores the old depth on every way out. A constructor that takes its own class comes back
    // here through Plausible and Instance, with m_Depth at 2, then 3, then 4, where it gets nil.
    const ScopedValue depth(m_Depth, m_Depth + 1);
    if (m_Depth > kMaxConstructorDepth) return {};
    for (const Method* constructor : type.Constructors().methods) {
        std::vector<Value> arguments;
        for (const Parameter& parameter : constructor->parameters) arguments.push_back(Plausible(parameter.shape));
        Values results;
        // The first overload that succeeds wins. Arguments may be nil when the depth ran out, and
        // the constructor is tried with them all the same.
        if (Guarded([&] { constructor->Invoke(nullptr, arguments, results); })) return results[0];
    }
    return {};
}

Value ArgumentMaker::NewInstance(const TypeInfo& type) {
    if (&type == &TypeOf<GameObject>() || &type == &TypeOf<Object>()) return NewSceneObject();
    // The test runs from RectTransform to the class asked for, so it also serves the bases of
    // RectTransform. Object is one that the line above has already answered with the scene object.
    if (TypeOf<RectTransform>().DerivesFrom(type)) return NewSceneObject().GetTransform();
    if (type.DerivesFrom(TypeOf<Component>()) && type.CanCreate()) {
        Value added;
        Guarded([&] { added = NewSceneObject().AddComponent(type); });
        return added;
    }
    if (Value constructed = Construct(type); !constructed.IsNil()) return constructed;
    if (type.CanCreate()) return type.Create();
    for (const TypeInfo* derived : TypeInfo::All()) {
        // Looks at direct children only, as the recursion reaches the deeper ones. A class with a
        // shared instance is passed over, since NewInstance would make a second one.
        if (derived->Base() != &type || !SharedInstance(*derived).IsNil()) continue;
        if (Value made = NewInstance(*derived); !made.IsNil()) return made;
    }
    return FromElsewhere(type);
}

Value ArgumentMaker::FromElsewhere(const TypeInfo& type) {
    const ScopedValue depth(m_Depth, m_Depth + 1);
    if (m_Depth > kMaxConstructorDepth) return {};
    // Remembered, because a class that comes from elsewhere is asked for again and again.
    static std::map<const TypeInfo*, Source> sources;
    // The map holds the way to a value, not the value, so each request takes anew. An entry
    // without a holder records a failed search and gives nil at once. Take may recurse and add
    // entries, which leaves this one in place in a std::map.
    if (const auto known = sources.find(&type); known != sources.end()) return Take(known->second);

    for (const bool anyKind : {false, true}) {
        for (const TypeInfo* holder : TypeInfo::All()) {
            for (const TypeInfo::Scope* scope : {&holder->Static(), &holder->Instance()}) {
                // What gives a value of any kind is tried only on a class, where it needs no instance.
                if (holder == &type || (anyKind && scope == &holder->Instance())) continue;
                std::vector<Source> candidates;
                for (const auto& [name, member] : scope->members) {
                    if (MayGive(member->shape, type, anyKind)) candidates.push_back({holder, member, nullptr});
                }
                for (const auto& [name, overloads] : scope->methods) {
                    for (const Method* method : overloads.methods) {
                        if (MayGive(method->result, type, anyKind)) candidates.push_back({holder, nullptr, method});
                    }
                }
                for (const Source& source : candidates) {
                    // The declared shape is only a hint: a getter may give nil, and a custom shape
                    // may give something of another class.
                    if (Value got = Take(source); IsA(got, type)) {
                        sources[&type] = source;
                        return got;
                    }
                }
            }
        }
    }
    // A search cut short by the depth may find one another time.
    if (m_Depth == 1) sources[&type] = {};
    return {};
}

Value ArgumentMaker::Take(const Source& source) {
    if (!source.holder) return {};
    Value self;
    const bool onInstance = source.member ? source.member->selfType : source.method->selfType;
    // An instance member needs its holder first, which may itself start a search elsewhere, one
    // level deeper.
    if (onInstance && (self = Instance(*source.holder)).IsNil()) return {};
    Value got;
    if (source.member) {
        Guarded([&] { got = source.member->Get(self); });
        return got;
    }
    std::vector<Value> arguments;
    for (const Parameter& parameter : source.method->parameters) {
        // Out parameters take no argument, so the list is shorter than the parameters when there
        // are some.
        if (parameter.passing != Parameter::Passing::Out) arguments.push_back(Plausible(parameter.shape));
    }
    Values results;
    Guarded([&] { source.method->Invoke(onInstance ? &self : nullptr, arguments, results); });
    return results.empty() ? Value() : results[0];
}

Value ArgumentMaker::Instance(const TypeInfo& type) {
    const Value shared = SharedInstance(type);
    return shared.IsNil() ? NewInstance(type) : shared;
}

Value ArgumentMaker::Destroyed(const TypeInfo& type) {
    // A shared instance is left alone, because destroying it would take it from everything else
    // that uses it.
    const Value made = SharedInstance(type).IsNil() ? NewInstance(type) : Value();
    if (!made.GetObject() || made.Type() == nullptr || !made.Type()->DerivesFrom(TypeOf<Object>())) return {};
    GameObject* const object = GameObjectOf(made.ObjectRef());
    // A component goes together with its whole GameObject. The value returned below still refers
    // to the destroyed object, which is the point.
    DestroyImmediate(object ? Handle<Object>(object) : Handle<Object>(made.ObjectRef()));
    return made;
}

std::vector<Value> ArgumentMaker::Plausible(const std::vector<const Shape*>& shapes) {
    std::vector<Value> values;
    for (const Shape* shape : shapes) values.push_back(Plausible(shape));
    return values;
}

Value ArgumentMaker::Plausible(const Shape* shape) {
    using enum Shape::Form;
    if (!shape) return 1;
    switch (shape->form) {
        case Bool: return true;
        case Integer:
        case Enum:
        case Float:
        case Double: return 1;
        case Text:
        case TextView: return "a";
        case Reference:
        case Record: return Instance(shape->type());
        case Optional: return Plausible(shape->element);
        // The braces pick the overload for several shapes, so the two elements are made
        // separately.
        case List: return Table::NewList(Plausible({shape->element, shape->element}));
        case Map: return Table::NewMap({{Plausible(shape->key), Plausible(shape->element)}});
        case Custom: break;
    }
    // The first fit wins, so a shape that takes both text and numbers gets "a". The list of two
    // Vector3 comes before the number for the same reason.
    const Value candidates[] = {"a", Action([] {}), Table::NewList(Plausible({&shapeOf<Vector3>, &shapeOf<Vector3>})),
                                1};
    // Asks for a class, not an instance. NewSceneObject puts a RectTransform on each object, so a
    // lookup by this class can succeed.
    if (shape == &shapeOf<const TypeInfo*>) return TypeOf<RectTransform>();
    for (const Value& candidate : candidates) {
        if (FitOf(candidate, *shape) != Fit::None) return candidate;
    }
    return {};
}

std::vector<Value> ArgumentMaker::BadFunctions() {
    // Captures a copy of the handle, not the maker. Called back in the middle of a function, it
    // pulls the scene away from under it.
    const auto destroyAll = [stage = m_Stage] { DestroyImmediate(stage); };
    return {m_Engine.Lua("return error"), Action(destroyAll), m_Engine.Lua("return function() return 0, {} end")};
}

std::vector<Value> ArgumentMaker::BadTables() {
    // Three tables: an empty one, one of mixed kinds with a gap from 3 to 8, and one that holds
    // itself, in which a careless walk would never end.
    return m_Engine.Env().DoString(
        "local loop = {} loop[1], loop.a = loop, loop return {}, {false, 'a', [9] = 0}, loop");
}

std::vector<Value> ArgumentMaker::BadRecords(const TypeInfo& type) {
    std::vector<Value> records;
    if (!type.IsSmallRecord()) return records;
    // The cast keeps all three elements float, without which the type of the list could not be
    // deduced.
    for (const float part : {0.0f, -1e30f, static_cast<float>(kNaN)}) {
        const Vector4 parts(part);
        records.push_back(Value::FromSmallRecord(type, &parts, sizeof parts));
    }
    return records;
}

std::vector<Value> ArgumentMaker::Bad(const Shape* shape) {
    using enum Shape::Form;
    std::vector<Value> values{Value(), Make<Outsider>()};
    const auto add = [&](const std::vector<Value>& more) { values.insert(values.end(), more.begin(), more.end()); };
    // A parameter that takes all remaining arguments is treated as one that takes any Value.
    if (!shape) shape = &shapeOf<Value>;
    switch (shape->form) {
        case Bool: break;
        case Integer:
        case Enum: add(BadIntegers()); break;
        case Float:
        case Double: add(BadNumbers()); break;
        case Text:
        case TextView: add(BadTexts()); break;
        case Reference: add({Destroyed(shape->type()), m_Stage, m_Stage->GetTransform()}); break;
        case Record: add(BadRecords(shape->type())); break;
        // Replaces the two values above, since the call starts with the same pair.
        case Optional: return Bad(shape->element);
        case List:
            // Wraps each bad element in a list of its own, so that one cannot hide the effect of
            // another. Lists of lists nest through the recursion.
            for (const Value& element : Bad(shape->element)) values.push_back(Table::NewList({&element, 1}));
            [[fallthrough]];
        case Map: add(BadTables()); break;
        case Custom:
            for (const auto& group : {BadFunctions(), BadTables(), BadTexts()}) add(group);
            add({kNaN, INT32_MIN, Destroyed(TypeOf<GameObject>()), TypeOf<Component>()});
            // Keeps only what converts, so that these values reach the function itself; even nil
            // and the Outsider go if the shape refuses them. The other forms keep values that may
            // fail to convert.
            std::erase_if(values, [&](const Value& value) { return FitOf(value, *shape) == Fit::None; });
            break;
    }
    return values;
}

}  // namespace zib
