/*
 * Looks up fields in a response head and wraps libcurl's URL escaping; `UrlForLog` cuts a URL down
 * to what a log may show. The functions keep no state, and text that libcurl allocates is freed by
 * `CurlText`.
 */
#include "platform/web/transfer.h"

#include <algorithm>
#include <cctype>

#include <curl/curl.h>

#include "platform/base/strings.h"

namespace kiln {
namespace {

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

constexpr std::string_view kSchemeSeparator = "://";

bool IsSchemeCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
}

}  // namespace

// The first match wins when a name occurs more than once.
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
    // libcurl would take a length of 0 as a request to measure a zero-terminated string, which a
    // view need not be.
    if (text.empty()) return {};
    const CurlText escaped(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), &curl_free);
    if (!escaped) throw std::bad_alloc();
    return escaped.get();
}

std::string UrlForLog(std::string_view url) {
    const size_t schemeEnd = url.find(kSchemeSeparator);
    const bool hasScheme = schemeEnd != std::string_view::npos && schemeEnd > 0 &&
                           std::ranges::all_of(url.substr(0, schemeEnd), IsSchemeCharacter);
    const size_t authorityAt = hasScheme ? schemeEnd + kSchemeSeparator.size() : 0;
    // Up to the path, since a password may hold a "?" or a "#" that was not escaped.
    const std::string_view rest = url.substr(authorityAt);
    const size_t userEnd = rest.substr(0, rest.find('/')).rfind('@');
    const std::string_view hostAndPath = rest.substr(userEnd == std::string_view::npos ? 0 : userEnd + 1);

    std::string shown(url.substr(0, authorityAt));
    // A segment's parameters, as in "/file;token=...", may carry tokens as a query does.
    bool isInParameters = false;
    for (const char c : hostAndPath.substr(0, hostAndPath.find_first_of("?#"))) {
        isInParameters = c != '/' && (isInParameters || c == ';');
        if (!isInParameters) shown += c;
    }
    return shown;
}

std::string UnescapeUrlText(std::string_view text) {
    if (text.empty()) return {};
    int size = 0;
    const CurlText plain(curl_easy_unescape(nullptr, text.data(), static_cast<int>(text.size()), &size), &curl_free);
    if (!plain) throw std::bad_alloc();
    // The size is passed on since a decoded "%00" would otherwise cut the text short.
    return std::string(plain.get(), size);
}

}  // namespace kiln
