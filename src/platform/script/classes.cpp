// The metatables through which scripts reach described classes and their instances.

#include "platform/base/log.h"
#include "platform/base/nearest_names.h"
#include "platform/base/ordered_map.h"
#include "platform/reflect/type.h"
#include "platform/script/bridge.h"

namespace kiln {
namespace {

constexpr size_t kMaxDirectFloats = 4;
constexpr const char* kOperators[] = {"__add", "__sub", "__mul", "__div", "__unm", "__lt", "__le", "__len"};

/// `__index` and `__newindex` have these upvalues: a table from name to method or `Member`, and the class it is for.
constexpr int kNames = lua_upvalueindex(1);
constexpr int kNamesType = lua_upvalueindex(2);

const Value& Self(lua_State* L) {
    const Value* const self = TestBoxed(L, 1);
    if (!self) throw ArgumentError("called on {0}; a method is called with a colon", luaL_typename(L, 1));
    if (self->IsNil()) throw NullReferenceError("the object was collected before the finaliser that uses it ran");
    return *self;
}

int Call(lua_State* L, const Overloads& overloads, bool hasSelf, int firstArgument) {
    return Border(
        L, [&] { return overloads.name; },
        [&] {
            Values arguments;
            BorrowValues(L, firstArgument, arguments);
            Values results;
            overloads.Invoke(hasSelf ? &Self(L) : nullptr, arguments, results);
            for (const Value& result : results) Push(L, result);
            return static_cast<int>(results.size());
        });
}

const Overloads& BoundOverloads(lua_State* L) {
    return *static_cast<const Overloads*>(lua_touserdata(L, lua_upvalueindex(1)));
}

int CallMethod(lua_State* L) {
    return Call(L, BoundOverloads(L), true, 2);
}

/// The floats of a direct call, from index 2 on; false when one is not a number. A text that reads as one is not.
bool ReadFloats(lua_State* L, int count, float (&numbers)[kMaxDirectFloats], void* (&addresses)[kMaxDirectFloats]) {
    for (int i = 0; i < count; ++i) {
        // An integer is the likelier, and quicker to read as it is.
        if (lua_isinteger(L, i + 2)) {
            numbers[i] = static_cast<float>(lua_tointegerx(L, i + 2, nullptr));
        } else if (lua_type(L, i + 2) == LUA_TNUMBER) {
            numbers[i] = static_cast<float>(lua_tonumberx(L, i + 2, nullptr));
        } else {
            return false;
        }
        addresses[i] = &numbers[i];
    }
    return true;
}

/// Straight from the stack when all is as it should be; `CallMethod` handles, and explains, everything else.
int CallFloatMethod(lua_State* L) {
    const Overloads& overloads = BoundOverloads(L);
    const Method& method = *overloads.methods.front();
    const Value* const self = TestBoxed(L, 1);
    Object* const object = self ? self->GetObject() : nullptr;
    if (!object || !TypeInfo::Of(self->ObjectRef()).DerivesFrom(*method.selfType)) return CallMethod(L);

    float numbers[kMaxDirectFloats];
    void* addresses[kMaxDirectFloats];
    if (!ReadFloats(L, std::ssize(method.parameters), numbers, addresses)) return CallMethod(L);
    return Border(
        L, [&] { return overloads.name; },
        [&] {
            method.thunk(method.target, object, addresses, nullptr);
            return 0;
        });
}

lua_CFunction MethodCaller(const Overloads& overloads) {
    const Method& first = *overloads.methods.front();
    const bool isDirect = overloads.methods.size() == 1 && first.selfType && first.TakesOnlyFloats() &&
                          first.parameters.size() <= kMaxDirectFloats;
    return isDirect ? CallFloatMethod : CallMethod;
}

int CallStatic(lua_State* L) {
    return Call(L, BoundOverloads(L), false, 1);
}

int CallConstructor(lua_State* L) {
    return Call(L, BoundOverloads(L), false, 2);
}

/// A vector or a colour straight from the numbers on the stack, when all of them are given; `CallConstructor` handles,
/// and explains, everything else. Scripts make such records by the thousand in every frame, so each kind has a function
/// of its own, whose one upvalue is the metatable of its instances. Its constructor takes each of its floats.
template <class Record>
int ConstructRecord(lua_State* L) {
    constexpr int kCount = sizeof(Record) / sizeof(float);
    static_assert(kCount <= kMaxDirectFloats);
    const TypeInfo& type = TypeOf<Record>();
    const Overloads& overloads = type.Constructors();
    const Method& method = *overloads.methods.front();
    float numbers[kMaxDirectFloats];
    void* addresses[kMaxDirectFloats];
    if (lua_gettop(L) - 1 != kCount || !ReadFloats(L, kCount, numbers, addresses)) return Call(L, overloads, false, 2);
    return Border(
        L, [&] { return overloads.name; },
        [&] {
            // A small record is plain bytes, so the result is written straight into the new box.
            method.thunk(method.target, nullptr, addresses, PushSmallRecord(L, type, lua_upvalueindex(1)));
            return 1;
        });
}

/// The direct constructor of a small record whose one constructor takes only floats; null for any other class.
template <class... Records>
lua_CFunction RecordConstructor(const TypeInfo& type) {
    const Overloads& overloads = type.Constructors();
    if (overloads.methods.size() != 1) return nullptr;
    const Method& only = *overloads.methods.front();
    const bool takesFloats = std::ranges::all_of(only.parameters, [](const Parameter& parameter) {
        return parameter.shape == &shapeOf<float> && parameter.passing == Parameter::Passing::In;
    });
    const bool makesType = only.result && only.result->form == Shape::Form::Record && &only.result->type() == &type;
    if (!takesFloats || !makesType) return nullptr;
    lua_CFunction found = nullptr;
    const auto consider = [&]<class Record>(std::type_identity<Record>) {
        const bool takesEach = only.parameters.size() == sizeof(Record) / sizeof(float);
        if (&type == &TypeOf<Record>() && takesEach) found = ConstructRecord<Record>;
    };
    (consider(std::type_identity<Records>()), ...);
    return found;
}

void PushBound(lua_State* L, const Overloads& overloads, lua_CFunction call) {
    lua_pushlightuserdata(L, const_cast<Overloads*>(&overloads));
    lua_pushcclosure(L, call, 1);
}

const TypeInfo& NamesType(lua_State* L) {
    return *static_cast<const TypeInfo*>(lua_touserdata(L, kNamesType));
}

/// An object can become one of a derived class while a script holds it, as a transform becomes a rect transform.
bool AdoptNewClass(lua_State* L, const Value& self) {
    if (!self.GetObject() || self.Type() == &NamesType(L)) return false;
    PushMetatable(L, *self.Type(), false);
    lua_setmetatable(L, 1);
    return true;
}

/// "Class.member", for the key at index 2.
std::string MemberName(lua_State* L) {
    return Format("{0}.{1}", NamesType(L).Name(), ToValue(L, 2));
}

/// Runs `work(self, member)` for the key at index 2; `member` is null for a key that names no field or property.
template <class Work>
int Access(lua_State* L, Work work) {
    const auto* const member = lua_islightuserdata(L, -1) ? static_cast<const Member*>(lua_touserdata(L, -1)) : nullptr;
    lua_pop(L, 1);
    return Border(
        L, [L] { return MemberName(L); }, [&] { return work(Self(L), member); });
}

[[gnu::noinline]] int IndexMember(lua_State* L) {
    return Access(L, [L](const Value& self, const Member* member) {
        if (member) {
            Push(L, member->Get(self));
        } else if (AdoptNewClass(L, self)) {
            lua_gettable(L, 1);
        } else {
            Push(L, self[ToValue(L, 2)]);
        }
        return 1;
    });
}

int Index(lua_State* L) {
    lua_pushvalue(L, 2);
    const int found = lua_rawget(L, kNames);
    return found == LUA_TNIL || found == LUA_TLIGHTUSERDATA ? IndexMember(L) : 1;
}

[[gnu::noinline]] int SetMember(lua_State* L) {
    return Access(L, [L](const Value& self, const Member* member) {
        if (member) {
            // A vector or an object from the scripts is set as it is held, without a copy.
            if (const Value* const boxed = TestBoxed(L, 3)) {
                member->Set(self, *boxed);
            } else {
                member->Set(self, ToValue(L, 3));
            }
        } else if (self.IsTable()) {
            self.As<Table>().Set(ToValue(L, 2), ToValue(L, 3));
        } else if (AdoptNewClass(L, self)) {
            lua_settable(L, 1);
        } else {
            throw ArgumentError("there is no such field");
        }
        return 0;
    });
}

/// Scripts set vectors and colours more than anything else. A setter of one small record is handed the record where it
/// lies, when it is of the setter's kind and the object is live; `SetMember` handles, and explains, everything else.
int SetRecord(lua_State* L, const Member& member) {
    const Method* const setter = member.setter;
    const Value* const record = TestBoxed(L, 3);
    if (!setter || !setter->selfType || setter->parameters.size() != 1 || !record ||
        record->GetKind() != Value::Kind::SmallRecord) {
        return SetMember(L);
    }
    const Parameter& parameter = setter->parameters.front();
    if (parameter.passing != Parameter::Passing::In || parameter.shape->form != Shape::Form::Record ||
        &parameter.shape->type() != record->Type()) {
        return SetMember(L);
    }
    const Value* const self = TestBoxed(L, 1);
    Object* const object = self ? self->GetObject() : nullptr;
    if (!object || !TypeInfo::Of(self->ObjectRef()).DerivesFrom(*setter->selfType)) return SetMember(L);
    return Border(
        L, [L] { return MemberName(L); },
        [&] {
            void* const bytes = record->Address();
            setter->thunk(setter->target, object, &bytes, nullptr);
            return 0;
        });
}

int NewIndex(lua_State* L) {
    lua_pushvalue(L, 2);
    if (lua_rawget(L, kNames) != LUA_TLIGHTUSERDATA) return SetMember(L);
    return SetRecord(L, *static_cast<const Member*>(lua_touserdata(L, -1)));
}

/// A metamethod that gives `kResult(self)`.
template <Value (*kResult)(const Value&)>
int Unary(lua_State* L) {
    return Border(
        L, [] { return "operator"; },
        [L] {
            Push(L, kResult(Self(L)));
            return 1;
        });
}

Value TextOf(const Value& self) {
    return self.ToString();
}

Value LengthOf(const Value& self) {
    return self.As<Table>().Length();
}

Value AreEqual(const Value& self, const Value& other) {
    const Overloads* const described = self.Type() ? FindIn(self.Type()->Static().methods, "__eq") : nullptr;
    if (!described || other.Type() != self.Type()) return self == other;
    Values results;
    described->Invoke(&self, {&other, 1}, results);
    return std::move(results[0]);
}

/// Lua also asks when only the second operand is ours.
int Equals(lua_State* L) {
    return Border(
        L, [] { return "operator"; },
        [L] {
            Push(L, AreEqual(ToValue(L, 1), ToValue(L, 2)));
            return 1;
        });
}

/// Walks a snapshot, in the container's own order.
class EntryWalker final : public Callable {
public:
    explicit EntryWalker(const Table& table) : m_Entries(table.Entries()) {}

    void Invoke(Arguments, Values& results) override {
        if (m_Next == m_Entries.size()) return;
        results.Add(m_Entries[m_Next].key);
        results.Add(m_Entries[m_Next++].value);
    }

private:
    std::vector<TableEntry> m_Entries;
    size_t m_Next = 0;
};

Value WalkerOf(const Value& self) {
    return Make<EntryWalker>(self.As<Table>());
}

int Collect(lua_State* L) {
    if (Value* const value = TestBoxed(L, 1)) *value = Value();
    return 0;
}

/// `__index` of an enumeration, with its `EnumInfo` and the table of names warned of as upvalues. The value stays nil,
/// as scripts may test for one.
int AbsentMember(lua_State* L) {
    if (!LuaEnv::WarnsOfAbsentMembers() || lua_type(L, 2) != LUA_TSTRING) return 0;
    lua_pushvalue(L, 2);
    if (lua_rawget(L, lua_upvalueindex(2)) != LUA_TNIL) return 0;
    lua_pushvalue(L, 2);
    lua_pushboolean(L, true);
    lua_rawset(L, lua_upvalueindex(2));
    const auto& enumeration = *static_cast<const EnumInfo*>(lua_touserdata(L, lua_upvalueindex(1)));
    std::vector<std::string_view> names;
    for (const auto& member : enumeration.Members()) names.push_back(member.name);
    const std::string_view name = lua_tostring(L, 2);
    luaL_where(L, 1);
    Log::Warning("{0}{1} has no member \"{2}\"{3}", lua_tostring(L, -1), enumeration.Name(), name,
                 DidYouMean(name, names));
    return 0;
}

void PushEnumeration(lua_State* L, const EnumInfo& enumeration) {
    lua_newtable(L);
    for (const EnumInfo::Member& member : enumeration.Members()) {
        lua_pushinteger(L, member.value);
        lua_setfield(L, -2, std::string(member.name).c_str());
    }
    lua_newtable(L);
    lua_pushlightuserdata(L, const_cast<EnumInfo*>(&enumeration));
    lua_newtable(L);
    lua_pushcclosure(L, AbsentMember, 2);
    lua_setfield(L, -2, "__index");
    lua_setmetatable(L, -2);
}

bool IsNestedIn(const EnumInfo& enumeration, const TypeInfo& type) {
    const std::string_view name = enumeration.QualifiedName();
    const size_t separator = name.rfind("::");
    return separator != std::string_view::npos && UnqualifiedName(name.substr(0, separator)) == type.Name();
}

void PushNames(lua_State* L, const TypeInfo& type, bool forClass) {
    const TypeInfo::Scope& scope = forClass ? type.Static() : type.Instance();
    lua_newtable(L);
    for (const auto& [name, overloads] : scope.methods) {
        PushBound(L, overloads, forClass ? CallStatic : MethodCaller(overloads));
        lua_setfield(L, -2, name.c_str());
    }
    for (const auto& [name, member] : scope.members) {
        lua_pushlightuserdata(L, const_cast<Member*>(member));
        lua_setfield(L, -2, name.c_str());
    }
    if (!forClass) return;
    for (const EnumInfo* enumeration : EnumInfo::All()) {
        if (!IsNestedIn(*enumeration, type)) continue;
        PushEnumeration(L, *enumeration);
        lua_setfield(L, -2, std::string(enumeration->Name()).c_str());
    }
}

void AddInstanceOperators(lua_State* L, const TypeInfo& type) {
    static constexpr luaL_Reg kCommon[] = {
        {"__eq", Equals}, {"__len", Unary<LengthOf>}, {"__pairs", Unary<WalkerOf>}, {nullptr, nullptr}};
    luaL_setfuncs(L, kCommon, 0);
    for (const char* name : kOperators) {
        const Overloads* const overloads = FindIn(type.Static().methods, name);
        if (!overloads) continue;
        PushBound(L, *overloads, CallStatic);
        lua_setfield(L, -2, name);
    }
    // A finaliser would make every vector cost the collector a second pass.
    if (type.IsSmallRecord()) return;
    lua_pushcfunction(L, Collect);
    lua_setfield(L, -2, "__gc");
}

void PushNewMetatable(lua_State* L, const TypeInfo& type, bool forClass) {
    static constexpr luaL_Reg kAccessors[] = {{"__index", Index}, {"__newindex", NewIndex}, {nullptr, nullptr}};
    lua_newtable(L);
    PushNames(L, type, forClass);
    lua_pushlightuserdata(L, const_cast<TypeInfo*>(&type));
    luaL_setfuncs(L, kAccessors, 2);
    lua_pushcfunction(L, Unary<TextOf>);
    lua_setfield(L, -2, "__tostring");
    for (const char* key : {"__name", "__metatable"}) {
        lua_pushstring(L, type.Name().c_str());
        lua_setfield(L, -2, key);
    }
    if (!forClass) return AddInstanceOperators(L, type);
    if (const lua_CFunction direct = RecordConstructor<Vector2, Vector3, Vector4, Quaternion, Color, Rect>(type)) {
        PushMetatable(L, type, false);
        lua_pushcclosure(L, direct, 1);
    } else {
        PushBound(L, type.Constructors(), CallConstructor);
    }
    lua_setfield(L, -2, "__call");
}

}  // namespace

void PushMetatable(lua_State* L, const TypeInfo& type, bool forClass) {
    const void* const key = forClass ? &type.Static() : &type.Instance();
    if (lua_rawgetp(L, LUA_REGISTRYINDEX, key) != LUA_TNIL) return;
    lua_pop(L, 1);
    PushNewMetatable(L, type, forClass);
    lua_pushvalue(L, -1);
    lua_rawsetp(L, LUA_REGISTRYINDEX, key);
}

void OpenClasses(lua_State* L) {
    for (const TypeInfo* type : TypeInfo::All()) {
        Push(L, *type);
        lua_setglobal(L, type->Name().c_str());
    }
    for (const EnumInfo* enumeration : EnumInfo::All()) {
        PushEnumeration(L, *enumeration);
        lua_setglobal(L, std::string(enumeration->Name()).c_str());
    }
}

}  // namespace kiln
