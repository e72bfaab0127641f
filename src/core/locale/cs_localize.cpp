/*
 * Loads the launcher's texts from a packaged JSON file into one static map and looks them up by
 * language and key. LoadLocalizeData fills the map; localize only reads it, and takes the current
 * language from LocalizeManager.
 */
#include "core/locale/cs_localize.h"

#include "core/files/file_util.h"
#include "core/locale/localize_manager.h"
#include "platform/base/log.h"
#include "platform/base/ordered_map.h"
#include "platform/reflect/async.h"
#include "platform/reflect/json.h"

namespace zib {

using namespace kiln;

Routine CSLocalize::LoadLocalizeData() {
    const std::string text = FileUtil::ReadStreamingAssetsString(LocalizePath);
    // The map is replaced only once parsing and conversion have both succeeded, so malformed text
    // leaves the earlier content in place. Empty text, which a missing file gives, skips the
    // parser.
    if (!text.empty()) Guarded([&] { DictLocalize = ParseJson(text).As<decltype(DictLocalize)>(); });
    // Ends a frame after the texts are in, as the launcher expects.
    co_await NextFrame();
}

// May be the first to ask for the language, in which case LocalizeManager chooses and stores it
// during this call.
std::string CSLocalize::localize(const std::string& key) {
    const std::string current = LocalizeManager::Language();
    // c_str() gives both list elements the same type, which the braced list needs.
    for (const std::string_view code : {current.c_str(), "EN"}) {
        const auto* const texts = FindIn(DictLocalize, code);
        if (const std::string* const text = texts ? FindIn(*texts, key) : nullptr) return *text;
    }
    // With language "FR" and a key "ok" found in neither table, this gives "FRok".
    return current + key;
}

void CSLocalize::Describe(Class<CSLocalize>& type) {
    type.Summary("The launcher's texts, which are needed before any script runs. Main thread only.")
        .Constant("LocalizePath", LocalizePath)
        .Doc("The packaged file of the launcher's texts.")
        .StaticField("DictLocalize", &DictLocalize)
        .Doc("The launcher's texts, by language code and then by key; empty before `LoadLocalizeData`.")
        .Static("LoadLocalizeData", &LoadLocalizeData)
        .Doc("Ends also when the file is missing, or is malformed; the latter is logged.")
        .Static("localize", &localize)
        .Doc("In the current language, else in English, else the language's code followed by the key.", {"key"});
}

KILN_CLASS(CSLocalize);

}  // namespace zib
