#include "platform/web/transfer.h"

#include <algorithm>

#include <curl/curl.h>

#include "platform/base/strings.h"

namespace kiln {
namespace {

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

}  // namespace

std::optional<std::string> ResponseHead::Find(std::string_view name) const {
    const auto isNamed = [name](const HttpHeader& header) { return EqualsIgnoringCase(header.name, name); };
    const auto found = std::ranges::find_if(headers, isNamed);
    if (found == headers.end()) return std::nullopt;
    return found->value;
}

uint64_t ResponseHead::ContentLength() const {
    return ParseNumber<uint64_t>(Find("Content-Length").value_or("")).value_or(0);
}

std::string EscapeUrlText(std::string_view text) {
    if (text.empty()) return {};
    const CurlText escaped(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), &curl_free);
    if (!escaped) throw std::bad_alloc();
    return escaped.get();
}

std::string UrlForLog(std::string_view url) {
    return std::string(url.substr(0, url.find_first_of("?#")));
}

std::string UnescapeUrlText(std::string_view text) {
    if (text.empty()) return {};
    int size = 0;
    const CurlText plain(curl_easy_unescape(nullptr, text.data(), static_cast<int>(text.size()), &size), &curl_free);
    if (!plain) throw std::bad_alloc();
    return std::string(plain.get(), size);
}

}  // namespace kiln
