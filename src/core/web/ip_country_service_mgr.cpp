/*
 * Looks up the player's country and region over the web, with retries, and keeps the answer in the
 * preferences for the next run. `StartLoadIPInfo` starts the routine, which first loads the saved
 * codes and then makes attempts until `m_Complete` is set or they run out. Each attempt signs a
 * URL, polls the request and parses the JSON, after which non-empty codes are saved. The getters
 * may be called at any time, and `WaitForFinishNew` lets others wait for the end.
 */
#include "core/web/ip_country_service_mgr.h"

#include <algorithm>

#include "core/analytics/bi_log_helper.h"
#include "core/config/engine_config.h"
#include "core/log/debugger.h"
#include "core/tasks/routine_starter.h"
#include "core/util/extensions.h"
#include "core/util/utilities.h"
#include "platform/device/preferences.h"
#include "platform/device/settings.h"
#include "platform/reflect/async.h"
#include "platform/reflect/json.h"
#include "platform/web/web_request.h"

namespace zib {
namespace {

using namespace kiln;

const Setting<std::string> kTokenSalt("geoIp.tokenSalt", "",
                                      "the secret that the geo-IP service's tokens are made with");

/// Country, region, and one that is not used.
constexpr size_t kAnswerLength = 3;

std::string SignedUrl() {
    const std::string& urlFormat = EngineConfig::Instance->serviceSetting.Service_IPCountry_GeoURL;
    const std::string seconds = ToText(Time::UtcMilliseconds() / 1000);
    try {
        // The same `seconds` text fills the first placeholder and goes into the digest for the
        // second. Reading the clock twice could give two different seconds, and the digest would
        // not match the time sent with it.
        return Format(urlFormat, seconds, Utilities::GetStringMD5(seconds + kTokenSalt.Get()));
    } catch (const FormatError& failure) {
        Debugger::LogException(failure);
        // A bad format string costs the signature but does not end the routine: the URL is
        // requested as configured.
        return urlFormat;
    }
}

/// Unlike indexing, this tells a member that is missing from one that is null.
Value MemberOf(const Value& object, std::string_view name) {
    if (object.IsTable()) {
        for (const auto& [key, value] : object.As<Table>().Entries()) {
            if (key == name) return value;
        }
    }
    // A value that is no table ends here too, so callers need not test for that first.
    throw FormatError("there is no \"{0}\"", name);
}

Routine ResolveAfter(RoutineHandle lookup, Promise<> promise) {
    if (lookup.State()) {
        co_await lookup;
    } else {
        // Waiting a frame keeps the promise from resolving before `WaitForFinishNew` has returned
        // it.
        co_await NextFrame();
    }
    // Says only that the lookup is over. Whether it found something has to be asked of the
    // getters.
    promise.Resolve();
}

}  // namespace

void IPCountryServiceMgr::StartLoadIPInfo() {
    // `WaitForFinishNew` waits on this handle, so call this first; otherwise it takes the lookup
    // as not started.
    m_IPCountryCo = RoutineStarter::Instance()->StartRoutine(LoadCountryCodeWithRetry());
}

Promise<> IPCountryServiceMgr::WaitForFinishNew() const {
    const Promise<> promise;
    RoutineStarter::Instance()->StartRoutine(ResolveAfter(m_IPCountryCo, promise));
    return promise;
}

const std::string& IPCountryServiceMgr::GetCountryCode() const {
    // Country and region fall back separately: if this run gave a country but no region,
    // `GetRegionCode` still answers with the saved one.
    return m_UserCountryCode.empty() ? m_SavedUserCountryCode : m_UserCountryCode;
}

const std::string& IPCountryServiceMgr::GetRegionCode() const {
    return m_UserRegionCode.empty() ? m_SavedUserRegionCode : m_UserRegionCode;
}

void IPCountryServiceMgr::LogBIEvent() const {
    // `has_data` also counts saved codes, `load_ip_info_succ` only this run's. After a timeout
    // with codes from an earlier run, the first is true and the second false.
    BILogHelper::LogGameBI("ip_country_service", Table::NewMap({
                                                     {"has_data", ToText(!GetCountryCode().empty())},
                                                     {"load_ip_info_succ", ToText(!m_UserCountryCode.empty())},
                                                     {"request_time", m_GeoIPRequestTime},
                                                     {"try_time", m_TryTime},
                                                 }));
}

Routine IPCountryServiceMgr::LoadCountryCodeWithRetry() {
    const std::string country = Preferences::GetString(COUNTRY_CODE_KEY);
    const std::string region = Preferences::GetString(REGION_CODE_KEY);
    // The saved codes are taken as a pair or not at all. This comes before the first request, so
    // the getters can answer while it is under way.
    if (!country.empty() && !region.empty()) {
        m_SavedUserCountryCode = country;
        m_SavedUserRegionCode = region;
        Debugger::LogFormat("!!! LoadCountryCodeWithRetry load Saved CountryCode: {0} RegionCode: {1}", country,
                            region);
    }
    for (int32_t attempt = 1; attempt <= RETRY_TIME; ++attempt) {
        m_TryTime = attempt;
        co_await LoadCountryCode();
        SaveCodes();
        // Set by a found country, but also by the timeout, so running out of time ends the retries
        // as well.
        if (m_Complete) break;
    }
    Debugger::LogFormat(
        "!!! LoadCountryCodeWithRetry CountryCode: {0} RegionCode: {1}, requestTime = {2}, tryTime: {3}",
        m_UserCountryCode, m_UserRegionCode, m_GeoIPRequestTime, m_TryTime);
}

Routine IPCountryServiceMgr::LoadCountryCode() {
    const Ref<WebRequest> request = WebRequest::Get(Extensions::MakeTimestampURL(SignedUrl()))->Send();
    while (!request->IsDone()) {
        // Adds up over the attempts, so `TIME_OUT` bounds the lookup as a whole: if the first
        // attempt took 2 seconds, the second has 2 fewer left.
        m_GeoIPRequestTime += Time::Delta();
        if (m_GeoIPRequestTime > TIME_OUT) {
            // With these empty, the getters fall back to the saved codes and `SaveCodes` writes
            // nothing.
            m_UserCountryCode = m_UserRegionCode = "";
            m_Complete = true;
            co_return;
        }
        co_await NextFrame();
    }
    try {
        if (request->IsOk()) ReadAnswer(request->Text());
        // The country alone decides: an answer without a region is final, while a failed request
        // or an empty country leads to another attempt.
        m_Complete = !m_UserCountryCode.empty();
    } catch (const FormatError& failure) {
        // A malformed answer skips the assignment of `m_Complete`, so the loop tries again. The
        // answer's text goes into the log with the error.
        Debugger::LogException(FormatError("{0}: {1}", failure, request->Text()));
    }
}

void IPCountryServiceMgr::ReadAnswer(const std::string& text) {
    const Value answer = ParseJson(text);
    const Value status = MemberOf(answer, "status");
    if (!status.IsInteger()) throw FormatError("\"status\" is no integer");
    // Another status is a valid answer without codes, so it is no exception; the empty country
    // then causes the next attempt.
    if (status.Integer() != kStatusOk) return;

    const Value data = MemberOf(answer, "data");
    // The order matters: `As<Table>` is used only once `IsTable` has confirmed the kind.
    const bool isWellFormed = data.IsTable() && data.As<Table>().IsList() && data.As<Table>().Length() == kAnswerLength;
    // A list of the wrong shape or an entry that is no text gives an empty code instead of an
    // exception.
    const auto codeAt = [&](int index) { return isWellFormed && data[index].IsText() ? data[index].ToString() : ""; };
    m_UserCountryCode = codeAt(1);
    m_UserRegionCode = codeAt(2);
}

void IPCountryServiceMgr::SaveCodes() {
    // An empty code never overwrites a stored one. The assignment inside the call updates the
    // saved member together with the preference, so both hold the same code.
    if (!m_UserCountryCode.empty())
        Preferences::SetString(COUNTRY_CODE_KEY, m_SavedUserCountryCode = m_UserCountryCode);
    if (!m_UserRegionCode.empty()) Preferences::SetString(REGION_CODE_KEY, m_SavedUserRegionCode = m_UserRegionCode);
}

// Scripts reach the lookup only through `StartLoadIPInfo`; its single steps are not registered,
// since they rely on the order in `LoadCountryCodeWithRetry`.
void IPCountryServiceMgr::Describe(Class<IPCountryServiceMgr>& type) {
    Singleton::Describe(type);
    type.Summary(
            "Asks the geo-IP service where the player is. Until it answers, the last run's answer holds. Main thread "
            "only.")
        .Method("StartLoadIPInfo", &IPCountryServiceMgr::StartLoadIPInfo)
        .Doc("Asks the service where the player is, trying again on failure until the time runs out.")
        .Method("WaitForFinishNew", &IPCountryServiceMgr::WaitForFinishNew)
        .Doc("Resolves once the lookup has ended, however it went; a frame later when none was started.")
        .Method("GetCountryCode", &IPCountryServiceMgr::GetCountryCode)
        .Doc("The player's country code as the service gave it, this run's or else the last run's; empty before any.")
        .Method("GetRegionCode", &IPCountryServiceMgr::GetRegionCode)
        .Doc("The player's region code as the service gave it, this run's or else the last run's; empty before any.")
        .Method("GetGeoIPRequestTime", &IPCountryServiceMgr::GetGeoIPRequestTime)
        .Doc("How long the lookup has waited so far, in seconds over all attempts.")
        .Method("LogBIEvent", &IPCountryServiceMgr::LogBIEvent)
        .Doc("Tells analytics how the lookup went.");
}
KILN_CLASS(IPCountryServiceMgr);

}  // namespace zib
