#pragma once

namespace kiln {

/// The process's one `T`, made on first use and never destroyed, so that it may be used while other statics are being
/// made or torn down. `T` is typically a struct private to one source file that gathers its state.
template <class T>
T& Immortal() {
    static T* const instance = new T();
    return *instance;
}

}  // namespace kiln
