#pragma once

#include <map>
#include <string>

namespace zib::pack {

/// What scripts can reach, from the descriptions of the classes: one Markdown page for each class and each
/// enumeration, an index, and for each the annotations that a Lua language server reads, below "lua/". From file names
/// to their text; the same build gives the same files.
std::map<std::string, std::string> ApiReference();

/// Writes `ApiReference` into `directory`, and removes the files there that it no longer has.
void WriteApiReference(const std::string& directory);

/// The page of settings: every declared setting with its kind, its default and its meaning, in Markdown.
std::string SettingsPage();

}  // namespace zib::pack
