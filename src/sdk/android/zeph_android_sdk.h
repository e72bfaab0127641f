#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/java/java_object.h"
#include "sdk/android/bridge_records.h"
#include "sdk/common/results.h"
#include "sdk/utils/async_thread_task.h"

namespace zib::sdk {

/// The four share outcomes' takers. The bridge's share operations set one before each share; the SDK's thread reads
/// them when the outcome comes.
struct FacebookShareActions {
    SharedSlot<void(int32_t)> ShareImageAction;
    SharedSlot<void(int32_t)> ShareLinkAction;
    SharedSlot<void(const StatusDictionary&)> AppRequestAction;
    SharedSlot<void(int32_t)> ShareLinkToMessengerAction;
};

/// The Android side of the platform SDK facade: each operation is one Java call, by name, on the SDK's manager, and
/// what the SDK answers later comes through a proxy on a Java thread. One instance, made on first use by any thread.
class ZephAndroidSDK {
public:
    static ZephAndroidSDK& GetInstance();

    ZephAndroidSDK(const ZephAndroidSDK&) = delete;

    const kiln::JavaObject& Activity() const { return _gameMainActivity; }
    /// The target of nearly every call.
    const kiln::JavaObject& Manager() const { return _zephSdkApiManager; }
    const kiln::JavaObject& ShareListener() const { return _onFacebookShareListener; }
    FacebookShareActions& ShareActions() const { return *_shareActions; }

    void InitPermissionManager();
    const kiln::JavaObject& PermissionManager() const { return _permissionManager; }
    void InitSystemSettingTools();
    const std::optional<kiln::JavaClass>& SystemSettingTools() const { return _systemSettingTools; }
    const kiln::JavaClass& GetContactApiManager();
    const kiln::JavaClass& TrafficStats() const { return _androidTrafficStats; }
    /// Made, and its thread started, on first use. It needs no bridge, so that what is queued while the Java VM is
    /// still starting does not hold up the caller: the first action makes the bridge, on the worker.
    static utils::AsyncThreadTask& GetAsyncThreadTask();
    void InitGameMainHandler();
    /// Stops the worker and waits for its thread. The client's quit calls it.
    static void OnKilnApplicationQuit();

    // What the proxies read at once.
    /// The SDK's game id, widened.
    int64_t GetGameId() const;
    int32_t GetLawRegion() const;
    /// The consent-management switch.
    bool IsCmpOpen() const;
    /// The current user, without privacy info.
    StatusDictionary GetUserInfo() const;

    /// Registers the word filter's taker of the word lists, which the SDK delivers on its threads: the full set first
    /// (data and operation types 0), then the changes.
    void InitWordFilter(
        kiln::Callback<void(int32_t dataType, int32_t operationType, const std::optional<std::string>&)> callback);

    // Operations that the platform-neutral facade does not reach on Android.
    /// The purchase object that the SDK's builder makes, filled in the SDK's order.
    kiln::JavaObject GetPaymentParams(const std::optional<std::string>& goodsId,
                                      const std::optional<std::string>& serverId,
                                      const std::optional<std::string>& extInfo,
                                      const std::optional<std::string>& gameProductId) const;
    /// Every subscription purchase answers to this one handler.
    void SetPaySubAction(JsonAction action);
    void QuerySubProductInfo(const std::vector<int32_t>& goodsIds, TextAction action);
    /// The answer goes to the handler of `SetPaySubAction`.
    void PaySub(const std::optional<std::string>& goodsId, const std::optional<std::string>& serverId,
                const std::optional<std::string>& extInfo, const std::optional<std::string>& gameProductId);
    /// Opens the store's page of the player's subscriptions; whether it opened is not reported.
    void GoSubManagerPage();
    void GetSocialChanneToken(const RequestSocialChannelTokenParam& param,
                              kiln::Callback<void(bool success, const std::optional<std::string>& data, int32_t code,
                                                  const std::optional<std::string>& msg)>
                                  callback);
    /// Saved games do not exist on Android: logged, never answered.
    void SetSavedGamesConflictListener(const TextAction& callback);
    /// Saved games do not exist on Android: logged, never answered.
    void HandleSavedGamesConflict(const std::optional<std::string>& conflictId, const std::optional<std::string>& data,
                                  const BoolAction& callback);
    /// A game analytics event with its fields as a Java map of texts, sent at once. Not for two threads at a time.
    void LogGameBIOld(const std::string& logType, const utils::Dictionary* map) const;

    /// Sends an analytics event of the SDK's own at once: the fields of `map`, with `sdkInfo`, when it has any, nested
    /// under "add_zeph_sdk_info"; the JSON null literal when neither has any.
    void LogSdkBI(const std::string& logType, const StatusDictionary& map, const StatusDictionary& sdkInfo) const;

    // The handlers that the payment and web operations hand on.
    SharedSlot<void(const StatusDictionary&)> _payAction;
    SharedSlot<void(const std::string&)> _paySubAction;
    SharedSlot<void(const std::optional<std::string>&)> _jsBridgeCallAction;

private:
    ZephAndroidSDK();

    kiln::JavaObject _gameMainActivity;
    kiln::JavaObject _zephSdkApiManager;
    std::shared_ptr<FacebookShareActions> _shareActions;
    kiln::JavaObject _onFacebookShareListener;
    kiln::JavaClass _androidTrafficStats;

    // Made on first use.
    mutable std::mutex _lazyLock;
    kiln::JavaObject _permissionManager;
    std::optional<kiln::JavaClass> _systemSettingTools;
    std::optional<kiln::JavaClass> _contactApiManager;
};

}  // namespace zib::sdk
