#include "platform/base/nearest_names.h"

#include <algorithm>

#include "platform/base/format.h"
#include "platform/base/strings.h"

namespace kiln {
namespace {

/// A third of the letters, and one at least, may be wrong; but no more than a few in a long name.
constexpr size_t kLettersPerMistake = 3;
constexpr size_t kMostMistakes = 3;

/// Letters added, dropped, changed, and two neighbours swapped, each counting as one.
size_t Distance(std::string_view a, std::string_view b) {
    std::vector<std::vector<size_t>> d(a.size() + 1, std::vector<size_t>(b.size() + 1));
    for (size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
    for (size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t change = a[i - 1] == b[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + change});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
            }
        }
    }
    return d[a.size()][b.size()];
}

}  // namespace

std::vector<std::string> NearestNames(std::string_view name, const std::vector<std::string_view>& candidates,
                                      size_t count) {
    const std::string wanted = ToLower(name);
    const size_t allowed = std::clamp<size_t>(wanted.size() / kLettersPerMistake, 1, kMostMistakes);
    std::vector<std::pair<size_t, std::string_view>> near;
    for (const std::string_view candidate : candidates) {
        const size_t distance = Distance(wanted, ToLower(candidate));
        if (distance <= allowed) near.emplace_back(distance, candidate);
    }
    std::ranges::stable_sort(near, {}, &std::pair<size_t, std::string_view>::first);
    std::vector<std::string> names;
    for (const auto& [distance, candidate] : near) {
        // Only the nearest: a name one letter off makes those three letters off noise.
        if (names.size() == count || distance > near.front().first) break;
        if (std::ranges::find(names, candidate) == names.end()) names.emplace_back(candidate);
    }
    return names;
}

std::string DidYouMean(std::string_view name, const std::vector<std::string_view>& candidates) {
    const std::vector<std::string> names = NearestNames(name, candidates);
    if (names.empty()) return {};
    std::string text = " (did you mean ";
    for (size_t index = 0; index < names.size(); ++index) {
        if (index > 0) text += index + 1 == names.size() ? " or " : ", ";
        text += Format("\"{0}\"", names[index]);
    }
    return text + "?)";
}

}  // namespace kiln
