#pragma once

#include <cstdint>
#include <string>

#include "core/singleton.h"
#include "platform/base/async/promise.h"
#include "platform/base/async/routine.h"

namespace zib {

/// Asks the geo-IP service where the player is. Until it answers, the last run's answer holds. Main thread only.
class IPCountryServiceMgr final : public Singleton<IPCountryServiceMgr> {
public:
    static constexpr int32_t RETRY_TIME = 10;
    /// Seconds of waiting, over all attempts.
    static constexpr float TIME_OUT = 10;
    static constexpr char COUNTRY_CODE_KEY[] = "CountryCode";
    static constexpr char REGION_CODE_KEY[] = "RegionCode";

    static void Describe(kiln::Class<IPCountryServiceMgr>& type);

    void StartLoadIPInfo();
    /// Resolves once the lookup has ended, however it went; a frame later when none was started.
    kiln::Promise<> WaitForFinishNew() const;

    // Empty when no run has had an answer.
    const std::string& GetCountryCode() const;
    const std::string& GetRegionCode() const;

    float GetGeoIPRequestTime() const { return m_GeoIPRequestTime; }
    /// Tells analytics how the lookup went.
    void LogBIEvent() const;

private:
    kiln::Routine LoadCountryCodeWithRetry();
    kiln::Routine LoadCountryCode();
    void ReadAnswer(const std::string& text);
    void SaveCodes();

    float m_GeoIPRequestTime = 0;
    int32_t m_TryTime = 0;
    std::string m_SavedUserCountryCode;
    std::string m_SavedUserRegionCode;
    std::string m_UserCountryCode;
    std::string m_UserRegionCode;
    kiln::RoutineHandle m_IPCountryCo;
    /// A country code has arrived, or the time has run out.
    bool m_Complete = false;
};

}  // namespace zib
