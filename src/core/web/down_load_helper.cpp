/*
 * Downloads a URL into memory, writes it to a file and reads the file back to check it. `DownLoad`
 * prepares the directory and hands over to `HttpDownload`, which passes a good response to
 * `Save2Local` and so to `Verify`. No result is returned, so the file's presence is the only
 * signal to the caller.
 */
#include "core/web/down_load_helper.h"

#include <filesystem>

#include "core/util/extensions.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/reflect/async.h"
#include "platform/reflect/class.h"
#include "platform/web/transfer.h"
#include "platform/web/web_request.h"

namespace zib {

using namespace kiln;

// The texts are taken by value because the routine outlives the call that started it.
Routine DownLoadHelper::DownLoad(std::string url, std::string filePath) {
    Log::Info(DirectoryOf(filePath));
    CreateDirectories(DirectoryOf(filePath));
    // Only presence is tested, not content. `HttpDownload` makes no such test, and creates no
    // directory either.
    if (!FileExists(filePath)) co_await HttpDownload(url, filePath);
}

Routine DownLoadHelper::HttpDownload(std::string url, std::string filePath) {
    constexpr float kTimeoutSeconds = 10;
    const Ref<WebRequest> request = WebRequest::Get(Extensions::MakeTimestampURL(url));
    request->SetTimeout(kTimeoutSeconds);
    co_await request->Send();
    if (request->IsOk()) {
        // Reached only with a successful response, so an error page never lands in the file.
        Save2Local(request->Data(), filePath);
    } else {
        Log::Error("{0}/t{1}", request->ErrorText(), UrlForLog(url));
    }
}

void DownLoadHelper::Save2Local(std::string_view data, const std::string& filePath) {
    WriteFile(filePath, data);
    Verify(data, filePath);
}

void DownLoadHelper::Verify(std::string_view data, const std::string& filePath) {
    // Compares the whole content, so the file is held in memory a second time.
    if (TryReadFile(filePath) != data) {
        Log::Error("Error writing data.");
        RemoveFile(filePath);
        return;
    }
    Log::Info("The data was written to{0}and verified.", std::filesystem::absolute(filePath).string());
}

void DownLoadHelper::Describe(Class<DownLoadHelper>& type) {
    type.Summary(
            "Fetches a URL into a file. A failure is only logged, and leaves no file: the caller looks whether there "
            "is one.")
        .Static("DownLoad", &DownLoad)
        .Doc("Does nothing when the file is there already.", {"url", "filePath"})
        .Static("HttpDownload", &HttpDownload)
        .Doc("Fetches the URL into the file, waiting at most 10 seconds.", {"url", "filePath"})
        .Static("Save2Local", &Save2Local)
        .Doc("Writes the file, and then does `Verify`.", {"data", "filePath"});
}
KILN_CLASS(DownLoadHelper, Behaviour);

}  // namespace zib
