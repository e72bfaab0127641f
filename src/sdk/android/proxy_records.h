#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/reflect/fwd.h"

// The small records that some proxies hand on as JSON, their fields in this order.

namespace zib::sdk {

/// The outcome of a games-service request.
struct ResultData {
    static void Describe(kiln::Class<ResultData>& type);

    bool success = false;
    int32_t code = 0;
    std::optional<std::string> msg;
};

/// An achievement query's outcome: the games result with the SDK's text.
struct MyResult {
    static void Describe(kiln::Class<MyResult>& type);

    bool success = false;
    int32_t code = 0;
    std::optional<std::string> msg;
    std::optional<std::string> data;
};

struct TransferCodeResult {
    static void Describe(kiln::Class<TransferCodeResult>& type);

    bool success = false;
    int32_t code = 0;
    std::optional<std::string> msg;
    std::optional<std::string> transferCode;
};

struct AllowSellStateResult {
    static void Describe(kiln::Class<AllowSellStateResult>& type);

    bool success = false;
    std::optional<std::string> msg;
    int32_t code = 0;
    int32_t allowSell = 0;
};

struct AllowSellSetResult {
    static void Describe(kiln::Class<AllowSellSetResult>& type);

    bool success = false;
    std::optional<std::string> msg;
    int32_t code = 0;
};

struct MailStateResult {
    static void Describe(kiln::Class<MailStateResult>& type);

    bool success = false;
    std::optional<std::string> msg;
    int32_t code = 0;
    int32_t allowMail = 0;
};

struct WebAuthTokenResult {
    static void Describe(kiln::Class<WebAuthTokenResult>& type);

    bool success = false;
    std::optional<std::string> msg = "";
    int32_t code = 0;
    std::optional<std::string> webAuthToken = "";
};

/// Another device took the account over.
struct TransferNotice {
    static void Describe(kiln::Class<TransferNotice>& type);

    std::optional<std::string> sdkAccountId = "";
};

struct UploadResult {
    static void Describe(kiln::Class<UploadResult>& type);

    bool success = false;
    int32_t code = 0;
    std::optional<std::string> msg;
    std::optional<std::string> downloadURL = "";
};

}  // namespace zib::sdk
