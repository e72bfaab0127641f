// Calling methods and reaching members with values.

#include <algorithm>

#include "platform/reflect/type.h"
#include "platform/reflect/view.h"

namespace kiln {
namespace {

using Passing = Parameter::Passing;

// The size of the fixed arrays in `Frame`. `Method::Invoke` compares against it before it makes a
// frame, so `Add` and `AddRest` need no check.
constexpr size_t kMaxParameters = 24;
// Its address has a meaning too: `Score` compares with it to tell a parameter without a default
// from one whose default is used. `Dealer` must therefore hand out this very object, not a copy.
const Value kNil;

// An out-parameter is only written to, and a rest parameter swallows whatever is left, so neither
// counts when defaults are matched to parameters.
bool TakesArgument(const Parameter& parameter) {
    return parameter.passing != Passing::Out && parameter.passing != Passing::Rest;
}

/// Deals a call's arguments out to a method's parameters.
class Dealer {
public:
    // A method without a self type, such as an extension, receives self as its first argument;
    // otherwise self is left to `AddressOfSelf`.
    Dealer(const Method& method, const Value* self, Arguments arguments)
        : m_Method(method), m_First(method.selfType ? nullptr : self), m_Left(arguments) {}

    bool IsExhausted() const { return !m_First && m_Left.empty(); }
    /// Of the argument dealt last, counting from 1.
    size_t Position() const { return m_Dealt; }
    Arguments TakeRest() { return std::exchange(m_Left, {}); }

    // Counts even when nothing is left, because `Position` and `Default` both depend on the number
    // dealt. The reference points into the caller's arguments, the method's defaults or `kNil`.
    const Value& Take() {
        ++m_Dealt;
        if (m_First) return *std::exchange(m_First, nullptr);
        if (m_Left.empty()) return Default();
        const Value& next = m_Left.front();
        m_Left = m_Left.subspan(1);
        // As in Lua itself, nil asks for the default.
        return next.IsNil() ? Default() : next;
    }

    /// Of the parameter dealt last.
    const Value& Default() const {
        if (m_Method.defaults.empty()) return kNil;
        // Counted from the end, as defaults belong to the last parameters. With four parameters
        // and two defaults, the third gives 4 - 3 = 1, the first default; the second gives 2,
        // which is out of range, so it gets nil.
        const size_t fromEnd = std::ranges::count_if(m_Method.parameters, TakesArgument) - m_Dealt;
        return fromEnd < m_Method.defaults.size() ? m_Method.defaults.rbegin()[fromEnd] : kNil;
    }

private:
    const Method& m_Method;
    const Value* m_First;
    Arguments m_Left;
    size_t m_Dealt = 0;
};

/// The converted arguments of one call.
class Frame {
public:
    explicit Frame(const Method& method) : m_Parameters(method.parameters) {}
    Frame(const Frame&) = delete;

    // Destroys only what was added, so a conversion that throws halfway leaves nothing behind.
    // Rest slots have no shape and hold a plain span that needs no destruction.
    ~Frame() {
        for (size_t i = 0; i < m_Count; ++i) {
            if (m_Parameters[i].shape) std::destroy_at(&m_Slots[i].temporary);
        }
    }

    void* Add(const Shape& shape) {
        // The count goes up only after the construction, so a constructor that throws leaves no
        // slot marked as filled.
        void* const address = (new (&m_Slots[m_Count].temporary) Temporary(shape))->Address();
        return m_Addresses[m_Count++] = address;
    }

    void AddRest(Arguments rest) {
        m_Addresses[m_Count] = new (&m_Slots[m_Count].rest) Arguments(rest);
        ++m_Count;
    }

    void* const* Addresses() const { return m_Addresses; }

private:
    // The empty constructor and destructor leave the slots raw, so a call pays only for the
    // parameters it has.
    union Slot {
        Slot() {}
        ~Slot() {}
        Temporary temporary;
        Arguments rest;
    };

    const std::vector<Parameter>& m_Parameters;
    size_t m_Count = 0;
    Slot m_Slots[kMaxParameters];
    void* m_Addresses[kMaxParameters];
};

bool IsPresent(const Value& value, const Shape& shape) {
    if (shape.form == Shape::Form::Reference) return value.GetObject() != nullptr;
    return value.Or<const TypeInfo*>(nullptr) != nullptr;
}

// Adds the argument's position to any conversion error. Nil can convert to a null reference or
// class, so `Required` needs the second check.
void ConvertArgument(const Value& value, const Parameter& parameter, void* to, size_t position) {
    try {
        Convert(value, *parameter.shape, to);
        if (parameter.passing == Passing::Required && !IsPresent(value, *parameter.shape)) {
            ThrowMismatch(value, *parameter.shape);
        }
    } catch (const Error& error) {
        throw ArgumentError("argument {0}: {1}", position, error);
    }
}

bool IsOfType(const Value& self, const TypeInfo& expected) {
    const TypeInfo* const type = self.Type();
    return type && type->DerivesFrom(expected);
}

// Null for a method without a self type. An object is checked by its actual class, other values by
// the type they carry.
void* AddressOfSelf(const Value& self, const TypeInfo* expected) {
    if (!expected) return nullptr;
    if (Object* const object = self.GetObject(); object && TypeInfo::Of(self.ObjectRef()).DerivesFrom(*expected))
        return object;
    if (!IsOfType(self, *expected))
        throw ArgumentError("called on {0}, not on a {1}", self.KindName(), expected->Name());
    return self.Address();
}

}  // namespace

// Converts all arguments, calls the thunk, then adds the return value followed by the outputs in
// parameter order. Arguments left over are ignored.
void Method::Invoke(const Value* self, Arguments arguments, Values& results) const {
    if (parameters.size() > kMaxParameters) throw Error("a described method has too many parameters");
    Dealer dealer(*this, self, arguments);
    Frame frame(*this);
    bool hasOutputs = false;
    for (const Parameter& parameter : parameters) {
        if (parameter.passing == Passing::Rest) {
            frame.AddRest(dealer.TakeRest());
            continue;
        }
        void* const address = frame.Add(*parameter.shape);
        hasOutputs |= parameter.passing == Passing::Out || parameter.passing == Passing::InOut;
        // An out-parameter has its slot but takes no argument, so the next parameter gets the next
        // one.
        if (parameter.passing == Passing::Out) continue;
        const Value& value = dealer.Take();
        ConvertArgument(value, parameter, address, dealer.Position());
    }

    void* const address = AddressOfSelf(self ? *self : kNil, selfType);
    if (result) {
        const Temporary returned(*result);
        thunk(target, address, frame.Addresses(), returned.Address());
        results.Add(Box(*result, returned.Address()));
    } else {
        thunk(target, address, frame.Addresses(), nullptr);
    }
    for (size_t i = 0; hasOutputs && i < parameters.size(); ++i) {
        const bool isOutput = parameters[i].passing == Passing::Out || parameters[i].passing == Passing::InOut;
        if (isOutput) results.Add(Box(*parameters[i].shape, frame.Addresses()[i]));
    }
}

// Also true for a method with neither parameters nor result.
bool Method::TakesOnlyFloats() const {
    return !result && std::ranges::all_of(parameters, [](const Parameter& parameter) {
        return parameter.shape == &shapeOf<float> && parameter.passing == Passing::In;
    });
}

// 0 is a perfect fit and every deviation subtracts; nothing is returned when an argument cannot
// fit at all. A call f(1) costs 1 if the second parameter has a default and 100 if not.
std::optional<int> Method::Score(const Value* self, Arguments arguments) const {
    // The count of arguments weighs more than any difference in how well they fit.
    constexpr int kMissingPenalty = 100;
    constexpr int kSurplusPenalty = 1000;
    constexpr int kRestPenalty = 5;
    Dealer dealer(*this, self, arguments);
    int score = 0;
    for (const Parameter& parameter : parameters) {
        if (parameter.passing == Passing::Rest) score -= kRestPenalty * static_cast<int>(dealer.TakeRest().size()) + 1;
        if (!TakesArgument(parameter)) continue;
        const bool missing = dealer.IsExhausted();
        const Value& value = dealer.Take();
        const Fit fit = FitOf(value, *parameter.shape);
        if (fit == Fit::None || (parameter.passing == Passing::Required && value.IsNil())) return std::nullopt;
        score -=
            missing ? (&value == &kNil ? kMissingPenalty : 1) : static_cast<int>(Fit::Exact) - static_cast<int>(fit);
    }
    // The added 1 keeps the penalty above zero when only self was left undealt. One surplus
    // argument costs 2000.
    return dealer.IsExhausted() ? score : score - kSurplusPenalty * static_cast<int>(dealer.TakeRest().size() + 1);
}

void Overloads::Invoke(const Value* self, Arguments arguments, Values& results) const {
    // A sole method skips the scoring, so its own error can name the argument at fault.
    if (methods.size() == 1) return methods.front()->Invoke(self, arguments, results);
    const Method* best = nullptr;
    std::optional<int> bestScore;
    for (const Method* method : methods) {
        const auto score = method->Score(self, arguments);
        // An empty score compares below any number, so a form that does not fit is never chosen.
        // On a tie the form described first stays.
        if (score <= bestScore) continue;
        best = method;
        bestScore = score;
    }
    if (best) return best->Invoke(self, arguments, results);

    std::vector<std::string> kinds;
    for (const Value& argument : arguments) kinds.push_back(argument.KindName());
    throw ArgumentError("no form takes ({0})", Join(kinds, ", "));
}

Value Member::Get(const Value& self) const {
    if (getter) {
        Values results;
        // Self is withheld from a static getter, as `Dealer` would otherwise deal it out as an
        // argument.
        getter->Invoke(selfType ? &self : nullptr, {}, results);
        return std::move(results[0]);
    }
    if (!locate) return constant;
    void* const address = AddressIn(AddressOfSelf(self, selfType));
    // A view would let a script write past the setter.
    if (setter || readOnly || !IsViewed(*shape)) return Box(*shape, address);
    // The view keeps a copy of self and finds the address anew at each use. It also holds `this`,
    // so the member must outlive it.
    return MakeView(*shape, [this, self] { return AddressIn(AddressOfSelf(self, selfType)); });
}

/// A vector or a colour for a setter of exactly its kind: the commonest write of all, which needs no conversion.
bool SetsRecordDirectly(const Method& setter, const Value& value) {
    if (value.GetKind() != Value::Kind::SmallRecord || setter.parameters.size() != 1) return false;
    const Parameter& parameter = setter.parameters.front();
    return parameter.passing == Passing::In && parameter.shape->form == Shape::Form::Record &&
           &parameter.shape->type() == value.Type();
}

void Member::Set(const Value& self, const Value& value) const {
    if (!IsWritable()) throw ArgumentError("it can only be read");
    if (setter && SetsRecordDirectly(*setter, value)) {
        // The thunk expects an array of argument addresses; a single pointer serves as an array of
        // one, without a `Frame`.
        void* const record = value.Address();
        return setter->thunk(setter->target, AddressOfSelf(self, setter->selfType), &record, nullptr);
    }
    if (setter) {
        Values ignored;
        return setter->Invoke(selfType ? &self : nullptr, {&value, 1}, ignored);
    }
    // Converting into a temporary first means that a failed conversion leaves the field unchanged.
    const Temporary converted(*shape);
    Convert(value, *shape, converted.Address());
    shape->assign(AddressIn(AddressOfSelf(self, selfType)), converted.Address());
}

}  // namespace kiln
