#include "resources/web/texture_loaders.h"

#include "platform/assets/background.h"
#include "platform/base/bytes/digest.h"
#include "platform/base/census.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/device/application.h"
#include "platform/render/texture.h"
#include "platform/web/web_request.h"

namespace zib {
namespace {

using kiln::Ref;
using kiln::Texture2D;
using kiln::WebRequest;
using Completion = IResourceLoader::Completion;

constexpr float kTimeoutSeconds = 10;

Ref<WebRequest> Fetch(std::string url) {
    const Ref<WebRequest> request = WebRequest::Get(std::move(url));
    request->SetTimeout(kTimeoutSeconds);
    return request->Send();
}

void Fail(const Completion& callback, const std::string& url, const std::string& message) {
    callback(url, nullptr, std::make_exception_ptr(WWWAssetException(message)));
}

/// Decodes in the background what `read` gives there. `cacheFile`, when there is one, is deleted if that fails.
kiln::Routine Deliver(std::string url, std::function<std::string()> read, std::string cacheFile, Completion callback) {
    kiln::Job<Ref<Texture2D>> decoding([read = std::move(read), url] { return Texture2D::Decode(read(), url); });
    co_await kiln::Until([&] { return decoding.IsReady(); });
    Ref<Texture2D> texture;
    try {
        texture = decoding.Take();
    } catch (const std::exception& error) {
        if (!cacheFile.empty()) kiln::Guarded([&] { kiln::RemoveFile(cacheFile); });
        co_return Fail(callback, url, error.what());
    }
    kiln::Census::Enrol(texture);
    texture->wrapMode = kiln::TextureWrapMode::Clamp;
    texture->MakeUnreadable();
    callback(url, texture, nullptr);
}

void SaveSafeByteToDisk(const std::string& path, std::string_view bytes) {
    if (!bytes.empty()) kiln::Guarded([&] { kiln::WriteFile(path, bytes); });
}

}  // namespace

void WebTextureLoader::BrandNewLoadAsset(const std::string& path, const kiln::Value& /*param*/, Completion callback) {
    kiln::StepRunner::Start(LoadTexture(path, std::move(callback)));
}

Ref<kiln::Object> WebTextureLoader::BrandNewLoadAssetSync(const std::string& path, const kiln::Value& /*param*/) {
    throw kiln::Error("loading \"{0}\" at once is not implemented", path);
}

kiln::Routine WebTextureLoader::LoadTexture(std::string url, Completion callback) {
    const Ref<WebRequest> request = Fetch(url);
    co_await request;
    if (!request->ErrorText().empty()) co_return Fail(callback, url, request->ErrorText());
    co_await Deliver(
        url, [bytes = request->Data()]() mutable { return std::move(bytes); }, {}, callback);
}

std::string AssetWebRequestDiskCacheTextureLoader::GetLocalFilePath(std::string_view url) {
    return kiln::Format("{0}/cache_web_texture/{1}", kiln::Application::TemporaryCachePath(), kiln::StringHash(url));
}

kiln::Routine AssetWebRequestDiskCacheTextureLoader::LoadTexture(std::string url, Completion callback) {
    const std::string path = GetLocalFilePath(url);
    std::string networkError;
    if (!kiln::FileExists(path)) {
        const Ref<WebRequest> request = Fetch(url);
        co_await request;
        networkError = request->ErrorText();
        if (networkError.empty()) SaveSafeByteToDisk(path, request->Data());
    }
    if (!kiln::FileExists(path)) {
        co_return Fail(callback, url, "fail to locate disk cache: " + url + " error: " + networkError);
    }
    co_await Deliver(
        url, [path] { return kiln::ReadFile(path); }, path, callback);
}

}  // namespace zib
