#pragma once

#include "platform/base/object.h"
#include "platform/reflect/fwd.h"

namespace zib {

/// Where a scene load writes how far it has come.
class LoadingProgress final : public kiln::Object {
public:
    static void Describe(kiln::Class<LoadingProgress>& type);

    float Progress() const { return _progress; }
    void SetProgress(float progress) { _progress = progress; }

private:
    float _progress = 0;
};

}  // namespace zib
