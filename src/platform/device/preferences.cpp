/*
 * Keeps a small store of keys and values in memory, backed by one file. `Open` fills the map from
 * the file, the setters and deletions change only the map and raise `changed`, and `Save` writes
 * the whole map back when that flag is up, which also happens in the shutdown stage. Each entry is
 * a kind letter followed by the value as text, so a getter asks `Find` for its own kind and parses
 * the rest. The state has no lock.
 */
#include "platform/device/preferences.h"

#include <map>

#include "platform/base/files.h"
#include "platform/base/immortal.h"
#include "platform/base/ordered_map.h"
#include "platform/reflect/class.h"
#include "platform/scene/frame.h"

// The file is a run of fields, each "<length>:<bytes>\n", so that any bytes survive. A key's field is followed by its
// value's, whose first byte gives the kind.

namespace kiln {
namespace {

constexpr char kInt = 'i';
constexpr char kFloat = 'f';
constexpr char kString = 's';

struct State {
    std::string path;
    std::map<std::string, std::string> entries;
    bool changed = false;
};

State& TheState() {
    return Immortal<State>();
}

// Cuts the next field off the front of `bytes`: "3:abc\n" gives "abc". When the field is malformed
// or cut short it returns nothing and leaves `bytes` as it was.
std::optional<std::string_view> TakeField(std::string_view& bytes) {
    const size_t colon = bytes.find(':');
    const auto length = ParseNumber<size_t>(bytes.substr(0, colon));
    // The length must be smaller than the count of bytes after the colon, which leaves room for
    // the closing newline: in "3:abc\n" four bytes follow the colon, and 3 < 4. Nothing is added
    // to the length before this test, so a huge one cannot overflow.
    if (colon == std::string_view::npos || !length || *length >= bytes.size() - colon - 1) return std::nullopt;
    const std::string_view field = bytes.substr(colon + 1, *length);
    bytes.remove_prefix(colon + *length + 2);
    return field;
}

// The view points into the map's entry, so it holds only until that entry is changed or erased.
std::optional<std::string_view> Find(const std::string& key, char kind) {
    const std::string* const entry = FindIn(TheState().entries, key);
    // An entry read from the file may be empty; it fails `starts_with` too, so `substr(1)` below
    // always has a kind letter to skip.
    if (!entry || !entry->starts_with(kind)) return std::nullopt;
    return std::string_view(*entry).substr(1);
}

void Store(const std::string& key, char kind, const std::string& text) {
    const std::string entry = kind + text;
    // `exchange` stores the new entry and gives back the old one to compare. Storing 5 over "i5"
    // changes nothing and causes no write. A new key starts out as an empty text, which never
    // equals an entry with its kind letter, so even an empty string counts as a change.
    TheState().changed |= std::exchange(TheState().entries[key], entry) != entry;
}

const FrameTask kSaveAtQuit(Stage::Shutdown, &Preferences::Save);

}  // namespace

void Preferences::Open(std::string path) {
    // Read before `path` is moved away on the next line. When there is nothing to read, the store
    // starts empty.
    const std::string file = TryReadFile(path).value_or("");
    // Replaces the whole state, so `changed` is down again and loading alone never causes a write.
    TheState() = {std::move(path)};
    std::string_view bytes = file;
    while (const auto key = TakeField(bytes)) {
        // The first of two equal keys wins, as `emplace` does not overwrite. If the value's field
        // is damaged, `bytes` stays where it is, so the loop fails on the same place and ends.
        if (const auto value = TakeField(bytes)) TheState().entries.emplace(*key, *value);
    }
}

void Preferences::Save() {
    State& state = TheState();
    if (!state.changed) return;
    std::string file;
    for (const auto& [key, value] : state.entries)
        file += Format("{0}:{1}\n{2}:{3}\n", key.size(), key, value.size(), value);
    // The flag is lowered only after the write, so if this throws, the next `Save` tries again.
    WriteFile(state.path, file);
    state.changed = false;
}

int32_t Preferences::GetInt(const std::string& key, int32_t fallback) {
    // "?" does not parse as a number, so a missing key, another kind and unreadable text all end
    // at the fallback.
    return ParseNumber<int32_t>(Find(key, kInt).value_or("?")).value_or(fallback);
}

float Preferences::GetFloat(const std::string& key, float fallback) {
    return ParseNumber<float>(Find(key, kFloat).value_or("?")).value_or(fallback);
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
    // Copied into a string, because the view points either into the map or at `fallback`.
    return std::string(Find(key, kString).value_or(fallback));
}

void Preferences::SetInt(const std::string& key, int32_t value) {
    Store(key, kInt, ToText(value));
}

void Preferences::SetFloat(const std::string& key, float value) {
    // Enough digits to read back the same float.
    Store(key, kFloat, ToText(value, "G9"));
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    Store(key, kString, value);
}

bool Preferences::HasKey(const std::string& key) {
    // True for a key of any kind, so `GetInt` may still give its fallback for a key that is here.
    return TheState().entries.contains(key);
}

void Preferences::DeleteKey(const std::string& key) {
    // `erase` gives the number of entries removed, so deleting an absent key causes no write.
    TheState().changed |= TheState().entries.erase(key) > 0;
}

void Preferences::DeleteAll() {
    TheState().entries.clear();
    TheState().changed = true;
}

void Preferences::Describe(Class<Preferences>& type) {
    type.Summary(
            "Small values that outlive a run. They are written by `Save` and at an orderly quit. A key holds one "
            "value; asking for it as another kind gives the fallback. Main thread only.")
        .Static("GetInt", &GetInt, {0})
        .Doc("The integer kept under the key; the fallback when there is none, or the key holds another kind.",
             {"key", "fallback"})
        .Static("GetFloat", &GetFloat, {0})
        .Doc("The number kept under the key; the fallback when there is none, or the key holds another kind.",
             {"key", "fallback"})
        .Static("GetString", &GetString)
        .Doc("The string kept under the key; the fallback when there is none, or the key holds another kind.",
             {"key", "fallback"})
        .Static("SetInt", &SetInt)
        .Doc("Keeps an integer under the key, replacing what it held.", {"key", "value"})
        .Static("SetFloat", &SetFloat)
        .Doc("Keeps a number under the key, replacing what it held.", {"key", "value"})
        .Static("SetString", &SetString)
        .Doc("Keeps a string under the key, replacing what it held.", {"key", "value"})
        .Static("HasKey", &HasKey)
        .Doc("Whether the key holds a value.", {"key"})
        .Static("DeleteKey", &DeleteKey)
        .Doc("Forgets the key and its value.", {"key"})
        .Static("DeleteAll", &DeleteAll)
        .Doc("Forgets every key.")
        .Static("Save", &Save)
        .Doc("Writes the values to the disk now.");
}

KILN_CLASS(Preferences);

}  // namespace kiln
