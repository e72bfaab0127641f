#include "platform/reflect/type.h"

#include <algorithm>
#include <mutex>
#include <typeindex>

#include "platform/base/immortal.h"
#include "platform/base/ordered_map.h"
#include "platform/reflect/class.h"

namespace kiln {

class TypeRegistry {
public:
    static TypeRegistry& Get() { return Immortal<TypeRegistry>(); }

    void Add(TypeInfo& type, const std::type_info& id, void (*describe)()) {
        m_Listed.push_back(&type);
        m_ById[id] = &type;
        m_Descriptions.push_back(describe);
    }

    /// Descriptions refer to each other, so the thread that runs them must get through here meanwhile.
    void DescribeAll() {
        const std::scoped_lock lock(m_Mutex);
        if (std::exchange(m_Described, true)) return;
        for (TypeInfo* type : m_Listed) {
            if (!m_ByName.try_emplace(type->Name(), type).second)
                throw Error("two classes are named {0}", type->Name());
        }
        for (const auto describe : m_Descriptions) describe();
        for (TypeInfo* type : m_Listed) type->Inherit();
        detail::typesDescribed = true;
    }

    const TypeInfo* Find(std::string_view name) const {
        const auto* const found = FindIn(m_ByName, name);
        return found ? *found : nullptr;
    }

    const TypeInfo& Nearest(const Object& object) {
        const TypeInfo* nearest = &TypeOf<Object>();
        const std::scoped_lock lock(m_Mutex);
        const TypeInfo*& known = m_ById[typeid(object)];
        if (known) return *known;
        for (const TypeInfo* type : m_Listed) {
            if (type->DerivesFrom(*nearest) && type->IsInstance(object)) nearest = type;
        }
        return *(known = nearest);
    }

    std::span<const TypeInfo* const> All() const { return {m_Listed.data(), m_Listed.size()}; }

private:
    std::recursive_mutex m_Mutex;
    bool m_Described = false;
    std::vector<TypeInfo*> m_Listed;
    std::vector<void (*)()> m_Descriptions;
    TextMap<const TypeInfo*> m_ByName;
    std::unordered_map<std::type_index, const TypeInfo*> m_ById;
};

namespace {

void InheritScope(TypeInfo::Scope& scope, const TypeInfo::Scope& base) {
    for (const auto& [name, member] : base.members) {
        if (!scope.methods.contains(name)) scope.members.try_emplace(name, member);
    }
    for (const auto& [name, inherited] : base.methods) {
        if (scope.members.contains(name)) continue;
        auto& methods = scope.methods.try_emplace(name, Overloads{inherited.name}).first->second.methods;
        methods.insert(methods.end(), inherited.methods.begin(), inherited.methods.end());
    }
}

template <class T>
void Prepend(std::vector<T>& list, const std::vector<T>& first) {
    list.insert(list.begin(), first.begin(), first.end());
}

}  // namespace

TypeInfo& detail::NewTypeInfo() {
    return *new TypeInfo();
}

void detail::DescribeTypes() {
    if (!typesDescribed) TypeRegistry::Get().DescribeAll();
}

const TypeInfo* TypeInfo::Find(std::string_view name) {
    detail::DescribeTypes();
    return TypeRegistry::Get().Find(name);
}

std::span<const TypeInfo* const> TypeInfo::All() {
    detail::DescribeTypes();
    return TypeRegistry::Get().All();
}

const TypeInfo& TypeInfo::Identify(const Reference& object) {
    detail::Cell* const cell = object.Identity();
    if (!cell || !cell->storage) return TypeOf<Object>();
    const TypeInfo& type = TypeRegistry::Get().Nearest(*cell->storage);
    cell->type = &type;
    return type;
}

const Member* TypeInfo::FindStored(std::string_view name) const {
    const auto found = std::ranges::find(m_StoredFields, name, &Member::name);
    return found == m_StoredFields.end() ? nullptr : *found;
}

const Member* TypeInfo::FindMember(std::string_view name) const {
    const auto* const visible = FindIn(m_Instance.members, name);
    return visible ? *visible : FindStored(name);
}

Ref<Object> TypeInfo::Create() const {
    if (!m_Create) throw ArgumentError("a {0} cannot be made by name", m_Name);
    Ref<Object> made = m_Create();
    made.Identity()->type = this;
    return made;
}

void TypeInfo::AfterLoad(void* self) const {
    for (const Method* hook : m_AfterLoad) hook->thunk(hook->target, self, nullptr, nullptr);
}

void TypeInfo::BeforeStore(void* self) const {
    for (const Method* hook : m_BeforeStore) hook->thunk(hook->target, self, nullptr, nullptr);
}

void TypeInfo::Inherit() {
    if (!m_Base || std::exchange(m_Inherited, true)) return;
    m_Base->Inherit();
    InheritScope(m_Instance, m_Base->m_Instance);
    InheritScope(m_Static, m_Base->m_Static);
    Prepend(m_StoredFields, m_Base->m_StoredFields);
    Prepend(m_Required, m_Base->m_Required);
    Prepend(m_AfterLoad, m_Base->m_AfterLoad);
    Prepend(m_BeforeStore, m_Base->m_BeforeStore);
}

bool CallByName(Object& object, std::string_view method, Arguments arguments) {
    const Overloads* const overloads = FindIn(TypeInfo::Of(object).Instance().methods, method);
    if (!overloads) return false;
    const Value self = object;
    Values ignored;
    overloads->Invoke(&self, arguments, ignored);
    return true;
}

bool ClassBuilder::Register(TypeInfo& type, const Registration& registration) {
    SetName(type, registration.name);
    type.m_SourceFile = registration.file;
    type.m_IsSmallRecord = registration.isSmallRecord;
    type.m_Base = registration.base;
    type.m_IsInstance = registration.isInstance;
    type.m_Create = registration.create;
    TypeRegistry::Get().Add(type, registration.id, registration.describe);
    return true;
}

void ClassBuilder::SetName(TypeInfo& type, std::string_view qualifiedName) {
    type.m_QualifiedName = qualifiedName;
    type.m_Name = UnqualifiedName(qualifiedName);
    type.m_Constructors.name = type.m_Name;
}

const Method* ClassBuilder::Keep(const detail::Signature& signature, ErasedPointer target,
                                 std::initializer_list<Value> defaults) {
    m_LastMember = nullptr;
    m_Last = &m_Type.m_OwnMethods.emplace_back(Method{
        .thunk = signature.thunk,
        .target = target,
        .parameters = {signature.parameters.begin(), signature.parameters.end()},
        .result = signature.result,
        .shownResult = signature.shownResult,
        .selfType = signature.hasSelf ? &m_Type : nullptr,
        .defaults = defaults,
    });
    return m_Last;
}

void ClassBuilder::AddMethod(std::string_view name, const Method* method, TypeInfo* extended) {
    const auto add = [&](TypeInfo::Scope& scope) {
        Overloads& overloads = scope.methods[std::string(name)];
        overloads.name = Format("{0}.{1}", m_Type.m_Name, name);
        overloads.methods.push_back(method);
    };
    add(method->selfType ? m_Type.m_Instance : m_Type.m_Static);
    if (extended) add(extended->m_Instance);
}

void ClassBuilder::AddMember(std::string_view name, Member member, int roles) {
    member.name = name;
    member.selfType = roles & kStatic ? nullptr : &m_Type;
    Member& kept = m_Type.m_OwnMembers.emplace_back(std::move(member));
    m_LastMember = &kept;
    if (roles & kStored) m_Type.m_StoredFields.push_back(&kept);
    if (roles & kVisible) (roles & kStatic ? m_Type.m_Static : m_Type.m_Instance).members[kept.name] = &kept;
}

void ClassBuilder::AddField(std::string_view name, const detail::FieldAccess& access, ErasedPointer field, int roles,
                            const Method* setter) {
    AddMember(
        name,
        {.shape = access.shape, .locate = access.locate, .field = field, .readOnly = access.isConst, .setter = setter},
        roles);
}

void ClassBuilder::AddProperty(std::string_view name, const Method* getter, const Method* setter) {
    AddMember(name, {.shape = getter->result, .getter = getter, .setter = setter},
              kVisible | (getter->selfType ? 0 : kStatic));
}

void ClassBuilder::AddConstant(std::string_view name, const Value& value) {
    AddMember(name, {.constant = value}, kVisible | kStatic);
}

void ClassBuilder::AddConstructor(const Method* method) {
    m_Type.m_Constructors.methods.push_back(method);
}

void ClassBuilder::AddRequired(const TypeInfo& type) {
    m_Type.m_Required.push_back(&type);
}

void ClassBuilder::AddHook(const Method* hook, bool afterLoad) {
    (afterLoad ? m_Type.m_AfterLoad : m_Type.m_BeforeStore).push_back(hook);
}

void ClassBuilder::MarkInOut(size_t parameter) {
    m_Last->parameters.at(parameter).passing = Parameter::Passing::InOut;
}

void ClassBuilder::MarkMustBeSet() {
    if (!m_LastMember || !m_LastMember->locate) {
        throw std::logic_error(Format("{0}: only a stored field must be set", m_Type.m_Name));
    }
    m_LastMember->mustBeSet = true;
}

void ClassBuilder::SetSummary(std::string_view summary) {
    m_Type.m_Summary = summary;
}

void ClassBuilder::Explain(std::string_view meaning, std::initializer_list<const char*> parameters) {
    if (m_LastMember) {
        if (parameters.size() != 0)
            throw std::logic_error(Format("{0}.{1} is no method", m_Type.m_Name, m_LastMember->name));
        m_LastMember->meaning = meaning;
        return;
    }
    if (!m_Last) throw std::logic_error(Format("{0}: nothing described yet to explain", m_Type.m_Name));
    if (parameters.size() != 0 && parameters.size() != m_Last->parameters.size()) {
        const std::vector<std::string> names(parameters.begin(), parameters.end());
        throw std::logic_error(Format("{0}: the names ({1}) are for a method of {2} parameters", m_Type.m_Name,
                                      Join(names, ", "), m_Last->parameters.size()));
    }
    if (!meaning.empty()) m_Last->meaning = meaning;
    auto parameter = m_Last->parameters.begin();
    for (const std::string_view named : parameters) {
        const size_t colon = named.find(':');
        parameter->name = Trim(named.substr(0, colon));
        if (colon != std::string_view::npos) parameter->meaning = Trim(named.substr(colon + 1));
        ++parameter;
    }
}

}  // namespace kiln
