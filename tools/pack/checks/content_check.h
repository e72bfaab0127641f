#pragma once

#include <string>
#include <vector>

namespace zib::pack {

/// What the checks found: each in one line that names the file, and where it applies the node and the field.
struct ContentReport {
    std::vector<std::string> problems;  ///< What the client would refuse or fail at.
    std::vector<std::string> warnings;  ///< What may be a mistake, as a text in a script that names no content file.
};

/// Reads a content folder as the client will, without running it, against the descriptions of the classes and with
/// the client's own readers: every component, field, kind, enumeration member and reference of every template and
/// data asset, and every mistake of each; every task of a tree and every unit and link of a flow graph; every setting's
/// name and kind; the fields that a component must have set; the property keys of each meta's widgets; the syntax of
/// every script, the modules it requires by name, and that there is a loader to start with. An unknown name comes with
/// the nearest known ones.
ContentReport CheckContent(const std::string& content);

/// `BuildPackage`, once `CheckContent` has found nothing wrong either, and under `strict` no warning; returns the
/// warnings. Otherwise the `ContentError` has a line for each problem, and nothing is written. A test of how the
/// client meets bad content packs it with `BuildPackage`.
std::vector<std::string> BuildCheckedPackage(const std::string& content, const std::string& out, bool strict = false);

}  // namespace zib::pack
