#pragma once

#include <string>
#include <vector>

namespace zib::pack {

/// Reads a content folder as the client will, without running it, against the descriptions of the classes: every
/// component, field, kind, enumeration member and reference of every template and data asset; every setting's name and
/// kind; the syntax of every script; and that there is a loader to start with. Returns each problem in one line that
/// names the file, and where it applies the node and the field; nothing when all is well.
std::vector<std::string> CheckContent(const std::string& content);

/// `BuildPackage`, once `CheckContent` has found nothing wrong either. Otherwise the `ContentError` has a line for each
/// problem, and nothing is written. A test of how the client meets bad content packs it with `BuildPackage`.
void BuildCheckedPackage(const std::string& content, const std::string& out);

}  // namespace zib::pack
