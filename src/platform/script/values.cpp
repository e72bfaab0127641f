// Values onto the Lua stack and off it.

#include "platform/reflect/type.h"
#include "platform/script/bridge.h"

namespace kiln {
namespace {

// Bounds the recursion for plain tables that are copied, which a table containing itself would
// never end. 200 levels pass, and the 201st throws.
constexpr int kMaxTableDepth = 200;
// Stack slots requested before a value is pushed or wrapped. Lua promises a C function only a
// small number, and each level of a nested table keeps more of them in use.
constexpr int kWorkingRoom = 8;

/// The userdata of every object, small record and class.
struct Boxed {
    /// Only this file makes userdata that begin with this address.
    static constexpr char kTag = 0;

    const char* tag = &kTag;
    Value value;
};

// Only the address counts: it is the registry key of the table of boxes that OpenBoxes makes.
constexpr char kBoxesKey = 0;

/// Keeps a Lua value alive from the host's side.
class Anchor {
public:
    // The registry reference keeps the value from being collected, and the shared bridge makes
    // sure that the destructor still has something to hand the slot to after the environment is
    // gone.
    Anchor(lua_State* L, int index) : m_Bridge(Bridge::Of(L).shared_from_this()), m_Pointer(lua_topointer(L, index)) {
        lua_pushvalue(L, index);
        m_Slot = luaL_ref(L, LUA_REGISTRYINDEX);
    }
    Anchor(const Anchor&) = delete;
    virtual ~Anchor() { m_Bridge->Release(m_Slot); }

    /// Nil in any other environment.
    void PushOnto(lua_State* L) const {
        // A slot number means something only in its own registry; in another state it would fetch
        // an unrelated value.
        if (&Bridge::Of(L) != m_Bridge.get()) return lua_pushnil(L);
        lua_rawgeti(L, LUA_REGISTRYINDEX, m_Slot);
    }

protected:
    /// Runs `work(L)` with the value at index 1.
    template <class Work>
    void Use(Work work) const {
        m_Bridge->Enter([&](lua_State* L) {
            PushOnto(L);
            work(L);
        });
    }

    const void* Pointer() const { return m_Pointer; }

private:
    std::shared_ptr<Bridge> m_Bridge;
    const void* m_Pointer;
    int m_Slot;
};

/// A coroutine, or another library's userdata: the host can only hand it back.
class LuaOpaque final : public Object, public Anchor {
public:
    using Anchor::Anchor;
};

class LuaFunction final : public Callable, public Anchor {
public:
    using Anchor::Anchor;

    const void* Identity() const override { return Pointer(); }

    void Invoke(Arguments arguments, Values& results) override {
        Use([&](lua_State* L) {
            for (const Value& argument : arguments) Push(L, argument);
            // The function lies at index 1 with its arguments above it. The call removes them all,
            // so the results begin at index 1 again.
            lua_call(L, static_cast<int>(arguments.size()), LUA_MULTRET);
            for (int i = 1; i <= lua_gettop(L); ++i) results.Add(ToValue(L, i));
        });
    }
};

/// Reading and writing a key honour metamethods; measuring and walking do not.
class LuaTable final : public Container, public Anchor {
public:
    using Anchor::Anchor;

    const void* Identity() const override { return Pointer(); }

    Value Get(const Value& key) const override {
        Value value;
        Use([&](lua_State* L) {
            Push(L, key);
            lua_gettable(L, 1);
            value = ToValue(L, -1);
        });
        return value;
    }

    void Set(const Value& key, const Value& value) override {
        Use([&](lua_State* L) {
            Push(L, key);
            Push(L, value);
            lua_settable(L, 1);
        });
    }

    // For a table with holes this is any border that Lua finds, so it need not be the number of
    // entries.
    size_t Length() const override {
        size_t length = 0;
        Use([&](lua_State* L) { length = lua_rawlen(L, 1); });
        return length;
    }

    std::vector<TableEntry> Entries() const override {
        std::vector<TableEntry> entries;
        Use([&](lua_State* L) {
            // lua_next needs the previous key unchanged on top, so each round pops only the value,
            // and ToValue must leave both the stack and the key as they were.
            for (lua_pushnil(L); lua_next(L, 1); lua_pop(L, 1)) entries.push_back({ToValue(L, -2), ToValue(L, -1)});
        });
        return entries;
    }

    // Keys are distinct, so when each is an integer from 1 to the length and there are as many as
    // the length, none is missing. With entries at 1, 2 and 4, a length of 4 fails on the count of
    // 3, and a length of 2 fails on key 4. An empty table counts as a list.
    bool IsList() const override {
        bool isList = true;
        Use([&](lua_State* L) {
            const auto length = static_cast<lua_Integer>(lua_rawlen(L, 1));
            lua_Integer count = 0;
            for (lua_pushnil(L); isList && lua_next(L, 1); lua_pop(L, 1), ++count) {
                isList = lua_isinteger(L, -2) && lua_tointeger(L, -2) >= 1 && lua_tointeger(L, -2) <= length;
            }
            isList = isList && count == length;
        });
        return isList;
    }
};

// Only for a value that is already a string: lua_tolstring turns a number into a text in place,
// which would upset a lua_next walk when the number is a key. The view points into Lua's memory
// and lasts only while Lua keeps the string.
std::string_view TextAt(lua_State* L, int index) {
    size_t size = 0;
    const char* const text = lua_tolstring(L, index, &size);
    return {text, size};
}

void PushNewBox(lua_State* L, const Value& value) {
    // A vector or colour owns nothing and has no finaliser, and scripts make thousands of them in every frame.
    if (value.GetKind() == Value::Kind::SmallRecord) {
        new (lua_newuserdatauv(L, sizeof(Boxed), 0)) Boxed{.value = value};
        PushMetatable(L, *value.Type(), false);
        lua_setmetatable(L, -2);
        return;
    }
    // A Type value stands for a class itself and takes the metatable made for that class; an
    // object takes the one for instances of its type.
    const bool isClass = value.GetKind() == Value::Kind::Type;
    // The metatable first, so that no error can leave a value in a userdata that has no finaliser.
    PushMetatable(L, isClass ? value.AsType() : *value.Type(), isClass);
    new (lua_newuserdatauv(L, sizeof(Boxed), 0)) Boxed{.value = value};
    lua_insert(L, -2);
    lua_setmetatable(L, -2);
    if (const Object* const object = value.GetObject()) Bridge::Of(L).NoteHeld(L, object->HeldBytes());
}

/// The same userdata for as long as a script holds it.
void PushIdentifiedBox(lua_State* L, const Value& value, const void* identity) {
    // Looks the identity up in the table of boxes, and makes and records a box only when there is
    // none. Scripts can therefore compare two pushes of one object with `==` or use it as a table
    // key.
    lua_rawgetp(L, LUA_REGISTRYINDEX, &kBoxesKey);
    if (lua_rawgetp(L, -1, identity) == LUA_TNIL) {
        lua_pop(L, 1);
        PushNewBox(L, value);
        lua_pushvalue(L, -1);
        lua_rawsetp(L, -3, identity);
    }
    lua_remove(L, -2);
}

// Makes a fresh Lua table at each push, so later changes on one side do not reach the other.
// Nested tables come back here through Push, which is why the depth is kept outside the call.
void PushPlainTable(lua_State* L, const Container& table) {
    thread_local int depth = 0;
    const ScopedValue deeper(depth, depth + 1);
    if (depth > kMaxTableDepth) throw ArgumentError("a table is nested too deeply");
    lua_newtable(L);
    for (const auto& [key, value] : table.Entries()) {
        Push(L, key);
        Push(L, value);
        lua_rawset(L, -3);
    }
}

int CallHostFunction(lua_State* L) {
    return Border(
        L, [] { return "host function"; },
        [&] {
            Values arguments;
            // Borrowed texts stay valid during the call because the arguments remain on the stack
            // beneath the results.
            BorrowValues(L, 1, arguments);
            Values results;
            TestBoxed(L, lua_upvalueindex(1))->As<Function>().Invoke(arguments, results);
            for (const Value& result : results) Push(L, result);
            return static_cast<int>(results.size());
        });
}

void PushObject(lua_State* L, const Value& value) {
    Object* const object = value.GetObject();
    // Described classes are the usual case, and none of them needs another look.
    if (object && &TypeInfo::Of(value.ObjectRef()) == &TypeOf<Object>()) {
        // Comes before the container test, since a LuaTable is a Container too: a value that came
        // from Lua goes back as itself and not as a copy.
        if (const auto* anchor = dynamic_cast<Anchor*>(object)) return anchor->PushOnto(L);
        const auto* const table = dynamic_cast<Container*>(object);
        if (table && table->IsPlainData()) return PushPlainTable(L, *table);
        if (value.IsFunction()) {
            PushNewBox(L, value);
            return lua_pushcclosure(L, CallHostFunction, 1);
        }
    }
    PushIdentifiedBox(L, value, value.ObjectRef().Identity());
}

// A closure made by PushObject is opened, and the host's own function taken from its upvalue.
// Otherwise each trip through a script would add another layer of wrapping.
Value FunctionAt(lua_State* L, int index) {
    if (lua_tocfunction(L, index) != CallHostFunction) return Make<LuaFunction>(L, index);
    lua_getupvalue(L, index, 1);
    Value function = ToValue(L, -1);
    lua_pop(L, 1);
    return function;
}

}  // namespace

// The values are weak, so the table does not keep a box alive: once scripts have dropped it, the
// collector removes the entry, and the next push makes a new box.
void OpenBoxes(lua_State* L) {
    lua_newtable(L);
    lua_newtable(L);
    lua_pushliteral(L, "v");
    lua_setfield(L, -2, "__mode");
    lua_setmetatable(L, -2);
    lua_rawsetp(L, LUA_REGISTRYINDEX, &kBoxesKey);
}

// Leaves the new userdata on the stack and returns the address of the record inside it, which
// holds only as long as the userdata is alive.
void* PushSmallRecord(lua_State* L, const TypeInfo& type, int metatable) {
    auto* const boxed = new (lua_newuserdatauv(L, sizeof(Boxed), 0)) Boxed{.value = Value::FromSmallRecord(type)};
    // Taken while the kind is known here, which it no longer is after a call into Lua.
    void* const bytes = boxed->value.Address();
    // The userdata just pushed moves relative indices by one, so -1 has become -2. Positive
    // indices and pseudo-indices, which are at or below LUA_REGISTRYINDEX, stay as they are.
    lua_pushvalue(L, metatable < 0 && metatable > LUA_REGISTRYINDEX ? metatable - 1 : metatable);
    lua_setmetatable(L, -2);
    return bytes;
}

void PushSmallRecord(lua_State* L, const TypeInfo& type, const void* bytes, size_t size, int metatable) {
    std::memcpy(PushSmallRecord(L, type, metatable), bytes, size);
}

// The length is compared before the tag is read, so a shorter userdata of another library is not
// read past its end. Light userdata has a length of 0 and drops out there as well. Null for
// whatever is not a box.
Value* TestBoxed(lua_State* L, int index) {
    auto* const boxed = static_cast<Boxed*>(lua_touserdata(L, index));
    return boxed && lua_rawlen(L, index) == sizeof(Boxed) && boxed->tag == &Boxed::kTag ? &boxed->value : nullptr;
}

void Push(lua_State* L, const Value& value) {
    luaL_checkstack(L, kWorkingRoom, nullptr);
    switch (value.GetKind()) {
        case Value::Kind::Nil: return lua_pushnil(L);
        case Value::Kind::Bool: return lua_pushboolean(L, value.IsTruthy());
        case Value::Kind::Integer: return lua_pushinteger(L, value.Integer());
        case Value::Kind::Number: return lua_pushnumber(L, value.Number());
        case Value::Kind::Text: lua_pushlstring(L, value.Text().data(), value.Text().size()); return;
        case Value::Kind::Object: return PushObject(L, value);
        case Value::Kind::SmallRecord: return PushNewBox(L, value);
        case Value::Kind::Type: return PushIdentifiedBox(L, value, &value.AsType());
    }
}

// Leaves the stack as it found it. Integers and floats stay apart, so 3 and 3.0 arrive as
// different kinds. Boxes are unwrapped first; only then does a table, function or other value get
// an anchor.
Value ToValue(lua_State* L, int index) {
    const int type = lua_type(L, index);
    switch (type) {
        case LUA_TNONE:
        case LUA_TNIL: return {};
        case LUA_TBOOLEAN: return lua_toboolean(L, index) != 0;
        case LUA_TNUMBER:
            return lua_isinteger(L, index) ? Value(lua_tointeger(L, index)) : Value(lua_tonumber(L, index));
        case LUA_TSTRING: return TextAt(L, index);
        default: break;
    }
    if (const Value* const boxed = TestBoxed(L, index)) return *boxed;
    luaL_checkstack(L, kWorkingRoom, nullptr);
    if (type == LUA_TFUNCTION) return FunctionAt(L, index);
    if (type == LUA_TTABLE) return Make<LuaTable>(L, index);
    return Make<LuaOpaque>(L, index);
}

// Like ToValue for each index from `first` to the top, except that texts point at Lua's own
// memory: `values` must not be read once those strings have left the stack. Adds nothing when
// `first` is above the top.
void BorrowValues(lua_State* L, int first, Values& values) {
    for (int index = first, top = lua_gettop(L); index <= top; ++index) {
        const int type = lua_type(L, index);
        if (type == LUA_TNUMBER && !lua_isinteger(L, index)) {
            values.Add(lua_tonumber(L, index));
        } else if (type == LUA_TSTRING) {
            values.Add(std::in_place, Value::Borrowed{TextAt(L, index)});
        } else {
            values.Add(ToValue(L, index));
        }
    }
}

}  // namespace kiln
