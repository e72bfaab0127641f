#include "core/files/file_copy_task.h"

#include <algorithm>

#include "core/config/data_paths.h"
#include "core/tasks/async_thread_task.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/device/application.h"
#include "platform/reflect/class.h"
#include "platform/web/web_request.h"

namespace zib {
namespace {

using namespace kiln;

constexpr float kFailed = -1;

float Share(size_t index, size_t count) {
    return static_cast<float>(index) / static_cast<float>(count);
}

/// The request would read such a file whole at its first step, in the next frame: it may as well take that step now.
bool IsReadInOneStep(const std::string& path) {
    return IsLocalUrl(path) && FileExists(path) && FileSize(path) <= Transfer::kBlockSize;
}

}  // namespace

void FileCopyTask::DoCopy(const std::vector<std::string>& srcFiles, const std::vector<std::string>& destFiles) {
    m_Prgs = 0;
    if (srcFiles.size() != destFiles.size()) Log::Error("copy file  srcFiles cnt not equal destFiles cnt");
    std::vector<Pair> pairs;
    for (size_t i = 0; i < std::min(srcFiles.size(), destFiles.size()); ++i) {
        pairs.push_back({JoinPath(Application::StreamingAssetsPath(), srcFiles[i]),
                         JoinPath(DataPaths::BasePersistentDataPath(), destFiles[i])});
    }
    const Ref<FileCopyTask> task = this;
    if (Application::Platform() == RuntimePlatform::Android) {
        // On the step runner, which goes before the routines of scene objects: one that polls this in its frame sees
        // the file that was written in it.
        RoutineRunner::StepNow(StepRunner::Start(CopyFileOnAndroid(task, pairs)));
    } else {
        AsyncThreadTask::Shared().AsyncRun([task, pairs] { task->CopyOnWorker(pairs); });
    }
}

Routine FileCopyTask::CopyFileOnAndroid(Ref<FileCopyTask> task, std::vector<Pair> pairs) {
    try {
        for (size_t i = 0; i < pairs.size(); ++i) {
            const Ref<WebRequest> request = WebRequest::Get(pairs[i].source);
            request->Send();
            // A large file is read over frames, so that the boot screen goes on moving.
            if (IsReadInOneStep(pairs[i].source)) request->WaitUntilDone();
            co_await request;
            if (!request->IsOk()) throw IoError("cannot read \"{0}\": {1}", request->Url(), request->ErrorText());
            WriteFile(pairs[i].destination, request->Data());
            task->m_Prgs = Share(i, pairs.size());
        }
        task->m_Prgs = 1;
    } catch (const std::exception& failure) {
        Log::Exception(failure);
        task->m_Prgs = kFailed;
    }
}

void FileCopyTask::CopyOnWorker(const std::vector<Pair>& pairs) {
    const bool hasSucceeded = Guarded([&] {
        for (size_t i = 0; i < pairs.size(); ++i) {
            CopyFile(pairs[i].source, pairs[i].destination);
            m_Prgs = Share(i, pairs.size());
        }
    });
    m_Prgs = hasSucceeded ? 1 : kFailed;
}

void FileCopyTask::Describe(Class<FileCopyTask>& type) {
    type.Summary(
            "Copies packaged files into the writable directory, in the background. Each copy is whole or not there.")
        .Constructor<>()
        .Doc("Makes a task with nothing to copy; `DoCopy` starts it.")
        .Method("DoCopy", &FileCopyTask::DoCopy)
        .Doc(
            "The sources are relative to the streaming assets, and the destinations to the base persistent data path. "
            "The copy runs to its end, or to its first failure, whether or not anyone keeps this object.",
            {"srcFiles", "destFiles"})
        .Property("prgs", &FileCopyTask::Prgs)
        .Doc("1 when all is copied, negative after a failure, and in between while it goes on.");
}
KILN_CLASS(FileCopyTask);

}  // namespace zib
