#pragma once

#include <cstdint>
#include <string>

#include "platform/reflect/fwd.h"

namespace kiln {

/// Small values that outlive a run. They are written by `Save` and at an orderly quit. A key holds one value; asking
/// for it as another kind gives the fallback. Main thread only.
class Preferences {
public:
    static void Describe(Class<Preferences>& type);

    /// Forgets what is held and reads `path`. Of a damaged file, what comes before the damage is kept.
    static void Open(std::string path);
    static void Save();

    static int32_t GetInt(const std::string& key, int32_t fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0);
    static std::string GetString(const std::string& key, const std::string& fallback = {});
    static void SetInt(const std::string& key, int32_t value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
};

}  // namespace kiln
