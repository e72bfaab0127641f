#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "platform/base/async/routine.h"
#include "platform/reflect/fwd.h"

namespace zib {

/// Copies packaged files into the writable directory, in the background. Each copy is whole or not there.
class FileCopyTask final : public kiln::Object {
public:
    static void Describe(kiln::Class<FileCopyTask>& type);

    /// The sources are relative to the streaming assets, and the destinations to the base persistent data path. The
    /// copy runs to its end, or to its first failure, whether or not anyone keeps this object.
    void DoCopy(const std::vector<std::string>& srcFiles, const std::vector<std::string>& destFiles);

    /// 1 when all is copied, negative after a failure, and in between while it goes on.
    float Prgs() const { return m_Prgs; }

private:
    struct Pair {
        std::string source;
        std::string destination;
    };

    /// There the sources lie inside the application package, and only a web request can read them.
    static kiln::Routine CopyFileOnAndroid(kiln::Ref<FileCopyTask> task, std::vector<Pair> pairs);
    void CopyOnWorker(const std::vector<Pair>& pairs);

    std::atomic<float> m_Prgs = 0;
};

}  // namespace zib
