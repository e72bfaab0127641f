#pragma once

#include <vector>

#include "platform/base/async/routine.h"

namespace zib {

class Zidare;

/// A step of the launcher. A state is destroyed when it has been left, which it usually asks for from inside one of its
/// own methods: its routines then end at their next wait, and callbacks bound to it do nothing.
class ZidareState : public kiln::Object {
public:
    explicit ZidareState(Zidare& zidare) : m_Zidare(zidare) {}

    /// `prevState` is null for the first state.
    virtual void EnterState(ZidareState* /*prevState*/) { ResetState(); }
    /// Once a frame.
    virtual void UpdateState() {}
    /// Starts the work again, when the launcher is asked to change to the state it is in.
    virtual void ResetState() {}
    /// `nextState` is null when the launcher finishes.
    virtual void LeaveState(ZidareState* /*nextState*/) {}

protected:
    /// Starts a routine on the launcher that ends with this state, and so may use `this`.
    void Run(const kiln::Routine& routine);
    void TearDown() override;

    Zidare& m_Zidare;

private:
    std::vector<kiln::RoutineHandle> m_Routines;
};

}  // namespace zib
