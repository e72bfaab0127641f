#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kiln {

/// The names that a misspelt one most likely meant: those of `candidates` that differ from it by the fewest letters
/// added, dropped, changed or swapped, with case ignored. At most `count` of those equally near, and none that differs
/// in more than about a third of its letters, or in more than three.
std::vector<std::string> NearestNames(std::string_view name, const std::vector<std::string_view>& candidates,
                                      size_t count = 3);

/// " (did you mean "A" or "B"?)" for the nearest names, to end a complaint about an unknown one; empty for none.
std::string DidYouMean(std::string_view name, const std::vector<std::string_view>& candidates);

}  // namespace kiln
