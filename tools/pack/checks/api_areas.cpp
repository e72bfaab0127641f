/*
 * Maps a source path to the group under which the scripting reference lists its classes. A
 * constant table, kAreas, gives each group its title, purpose, first class to read and source
 * folders. One function hands out the entire table in index order, and the other finds the entry
 * whose folder fits a path most closely. The folder arrays and the table are constants that live
 * for the whole run, so the spans and references handed out stay valid.
 */
#include "pack/checks/api_areas.h"

#include <array>

namespace zib::pack {
namespace {

using Folders = std::string_view[];

constexpr std::string_view kApp[] = {
    "src/app", "src/core", "src/launcher", "src/platform/device", "src/platform/script", "src/platform/java"};
constexpr std::string_view kWindows[] = {"src/ui"};
constexpr std::string_view kWidgets[] = {"src/widgets", "src/platform/toolkit", "src/platform/text"};
constexpr std::string_view kTable[] = {"src/table"};
// Both folders lie below "src/table", which belongs to the card table's area. AreaOf takes the
// longer match, so kTable needs no exception for them.
constexpr std::string_view kStorm[] = {"src/table/storm", "src/table/world_map"};
constexpr std::string_view kEffects[] = {"src/effects",           "src/sequencing/steps",   "src/sequencing",
                                         "src/platform/timeline", "src/platform/tween",     "src/platform/animation",
                                         "src/platform/skeleton", "src/platform/particles", "src/platform/audio"};
// "src/sequencing" as a whole is in kEffects; the two longer entries here take bots and blueprints
// out of it.
constexpr std::string_view kBots[] = {"src/sequencing/bots", "src/sequencing/blueprint", "src/platform/behaviour",
                                      "src/platform/flow"};
constexpr std::string_view kNetwork[] = {"src/net", "src/platform/web"};
constexpr std::string_view kResources[] = {"src/resources", "src/platform/assets", "src/platform/store",
                                           "src/platform/pack", "src/platform/recycling"};
constexpr std::string_view kSdk[] = {"src/sdk"};
constexpr std::string_view kAds[] = {"src/ads"};
constexpr std::string_view kEngine[] = {"src/platform/base", "src/platform/reflect", "src/platform/scene",
                                        "src/platform/render", "src/platform/physics"};

// The last entry doubles as the fallback of AreaOf, so a new area goes before it. Each folder
// array must have static storage, since an entry keeps only a span of it.
constexpr std::array kAreas = {
    ApiArea{"Start-up and the app",
            "The entry object, the ticks of the frame, the build's configuration, the log, files and threads, and the "
            "launcher that patches the client before the game starts.",
            "AppMain", kApp},
    ApiArea{"Windows and binding",
            "Opening and closing windows from their templates, and binding a window's nodes and properties to a "
            "script's table.",
            "UIManager", kWindows},
    ApiArea{"Widgets",
            "The controls that windows are made of: buttons, images, texts, lists, progress bars, layouts, and the "
            "toolkit under them.",
            "UIButton", kWidgets},
    ApiArea{"The card table",
            "The seats, their hands and the pile: dealing, drawing, playing and passing, the lobby, and the replays. "
            "The table asks the scripts about the cards as it shows them.",
            "CardTableMgr", kTable},
    ApiArea{"Storm and the map", "The storm mode's cards, lines and triggers, and the world map's road of levels.",
            "StormCardMgr", kStorm},
    ApiArea{"Effects and timelines",
            "Effects, flights, sounds and vibration, and the timelines that play a sequence of steps on the table; "
            "also tweens, animation, skeletons and particles.",
            "TimelineManager", kEffects},
    ApiArea{"Bots and blueprints",
            "Behaviour trees that play for a seat, and the flow graphs of blueprints that scripts start and feed.",
            "GameplayBehaviorTreeMgr", kBots},
    ApiArea{"Network", "The game server's socket and its protocol messages, and HTTP requests.", "SocketMgr", kNetwork},
    ApiArea{"Resources and storage",
            "Loading assets from bundles and releasing them, pooled objects, the local database and downloaded "
            "pictures.",
            "ResourceManager", kResources},
    ApiArea{"The SDK",
            "Login, payment, sharing, support and the device's permissions, through the platform SDK's bridges.",
            "ZEPHSDKWrap", kSdk},
    ApiArea{"Ads", "Showing rewarded and interstitial ads, and what they answer.", "QXAdvertiseWrap", kAds},
    ApiArea{"Objects, scenes and drawing",
            "The objects, components and transforms that everything above is made of, the plain values (vectors, "
            "colours, curves, dates), cameras, materials and physics.",
            "GameObject", kEngine},
};

}  // namespace

std::span<const ApiArea> ApiAreas() {
    return kAreas;
}

const ApiArea& AreaOf(std::string_view sourceFile) {
    const ApiArea* found = &kAreas.back();
    size_t longest = 0;
    for (const ApiArea& area : kAreas) {
        for (const std::string_view folder : area.folders) {
            // The character after the prefix must be a slash, so "src/tablecloth/a.cpp" is not
            // taken for "src/table". The size is compared before that character is read, because
            // indexing a string_view at its size is undefined.
            const bool holds =
                sourceFile.starts_with(folder) && sourceFile.size() > folder.size() && sourceFile[folder.size()] == '/';
            // For "src/table/storm/x.cpp", "src/table" matches with 9 characters and
            // "src/table/storm" with 15, so the storm area wins. The order of areas and folders
            // plays no part, unless the same folder is listed twice: then the first keeps it.
            if (!holds || folder.size() <= longest) continue;
            longest = folder.size();
            found = &area;
        }
    }
    return *found;
}

}  // namespace zib::pack
