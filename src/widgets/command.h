#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/reflect/value.h"
#include "ui/binding/bind_element.h"

namespace zib {

/// The arguments of one command, counting from 1. All are copied from the scripts' stack when the first is asked for,
/// so a script that runs later in the command cannot change them.
///
/// Conversions are generous: texts are parsed, flags count as 0 and 1, and an absent argument is 0, false or empty.
/// What cannot be converted throws.
class CommandArguments {
public:
    explicit CommandArguments(bool fromSyncStack = false) : m_FromSyncStack(fromSyncStack) {}

    const kiln::Value& operator[](int index) const;

    double Double(int index) const;
    float Number(int index) const { return static_cast<float>(Double(index)); }
    /// `fallback` for an absent argument.
    float Number(int index, float fallback) const { return (*this)[index].IsNil() ? fallback : Number(index); }
    int32_t Integer(int index) const { return kiln::RoundToInt(Double(index)); }
    kiln::Vector2 Pair(int first) const { return {Number(first), Number(first + 1)}; }
    bool Flag(int index) const;
    std::string Text(int index) const { return (*this)[index].ToString(); }

    // These do not convert: an argument of another kind counts as absent.
    std::string Name(int index) const { return (*this)[index].IsText() ? Text(index) : std::string(); }
    bool IsTrueText(int index) const { return Name(index) == "true"; }
    kiln::Action Function(int index) const { return (*this)[index].Or(kiln::Action()); }

    template <class T>
    kiln::Handle<T> Object(int index) const {
        return (*this)[index].Or(kiln::Handle<T>());
    }

private:
    static constexpr int kMaxCount = 16;

    bool m_FromSyncStack;
    mutable std::optional<std::array<kiln::Value, kMaxCount>> m_Values;
};

/// The base of a widget whose commands are the members of `Command`. Any number may arrive.
template <class Command>
class Commanded : public ICommand {
public:
    void Execute(int32_t type) final { OnCommand(static_cast<Command>(type), CommandArguments()); }

protected:
    ~Commanded() = default;

    virtual void OnCommand(Command command, const CommandArguments& arguments) = 0;
};

}  // namespace zib
