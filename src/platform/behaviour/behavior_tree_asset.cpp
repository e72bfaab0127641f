/*
 * Turns the JSON of a `.tree` file into tasks that refer to each other by index, checks them, and
 * lays them out for running. `Read` numbers the task names first, then reads each task against the
 * fields that its kind declares, collecting mistakes so that they are reported together. The
 * parent and depth checks follow once the tasks themselves are right, since they rely on valid
 * indices. `Init` later copies the tasks from file order into depth-first order, and `Layout`
 * hands that copy out as a shared pointer, which running trees hold on to.
 */
#include "platform/behaviour/behavior_tree_asset.h"

#include <filesystem>

#include "platform/assets/asset_kind.h"
#include "platform/base/enum.h"
#include "platform/base/mistakes.h"
#include "platform/base/nearest_names.h"
#include "platform/base/ordered_map.h"
#include "platform/reflect/class.h"

namespace kiln {
namespace {

constexpr std::string_view kKindKey = "kind";
constexpr std::string_view kChildrenKey = "children";

/// Reads one file, and says where it went wrong.
class TreeReader {
public:
    explicit TreeReader(std::string_view file) : m_File(file) {}

    // Throws a `ContentError` that names the file and the task, and the field unless `field` is
    // empty. For a task "a" in "x.tree" and no field, the text begins with: x.tree: task "a":
    template <class... Args>
    [[noreturn]] void Fail(std::string_view task, std::string_view field, std::string_view format,
                           const Args&... args) const {
        const std::string problem = Format(format, args...);
        if (field.empty()) throw ContentError("{0}: task \"{1}\": {2}", m_File, task, problem);
        throw ContentError("{0}: task \"{1}\", field \"{2}\": {3}", m_File, task, field, problem);
    }

    // Checks one JSON value against the field's type and returns the value to store. The list
    // types come back here for each entry, by way of `ReadList`.
    Value ReadArgument(const Value& json, const TaskField& field, std::string_view task) const {
        switch (field.type) {
            case TaskFieldType::Bool:
                if (!json.IsBool()) Fail(task, field.name, "a boolean is wanted, not {0}", json.KindName());
                return json;
            case TaskFieldType::Integer: return ReadInteger(json, field, task);
            case TaskFieldType::Number:
                if (!json.IsNumber()) Fail(task, field.name, "a number is wanted, not {0}", json.KindName());
                return json.Number();
            case TaskFieldType::Text:
                if (!json.IsText()) Fail(task, field.name, "a text is wanted, not {0}", json.KindName());
                return json;
            case TaskFieldType::IntegerList:
            case TaskFieldType::TextList: return ReadList(json, field, task);
        }
        return {};
    }

private:
    Value ReadInteger(const Value& json, const TaskField& field, std::string_view task) const {
        // An integer field may belong to an enum. Its value can then be written as a member's
        // name, which is turned into that member's value here, or as a plain integer.
        const EnumInfo* const members = field.members ? *field.members : nullptr;
        if (json.IsText() && members) {
            if (const auto value = members->ValueOf(json.Text())) return *value;
            Fail(task, field.name, "{0} has no member \"{1}\"", members->Name(), json.Text());
        }
        // Text for a field without an enum also ends up here, and is refused like other values
        // that are not integers.
        if (!json.IsInteger()) {
            Fail(task, field.name, "{0} is wanted, not {1}", members ? "a member's name or an integer" : "an integer",
                 json.KindName());
        }
        return json;
    }

    Value ReadList(const Value& json, const TaskField& field, std::string_view task) const {
        if (!json.IsTable() || !json.As<Table>().IsList()) {
            Fail(task, field.name, "a list is wanted, not {0}", json.KindName());
        }
        // Describes one entry of the list as a field of its own. It keeps the list's name, so that
        // an error points at the list, and the enum, so that entries may be member names too.
        const TaskField item{
            .name = field.name,
            .type = field.type == TaskFieldType::TextList ? TaskFieldType::Text : TaskFieldType::Integer,
            .members = field.members};
        std::vector<Value> items;
        for (const Value& entry : json.As<Table>().Items()) items.push_back(ReadArgument(entry, item, task));
        return Table::NewList(items);
    }

    // A view, so the text has to outlive the reader; in `BehaviorTreeAsset::Read` it is the
    // caller's `file`.
    std::string_view m_File;
};

/// Gives every task its parent, and refuses cycles, shared tasks, tasks that the root does not reach and tasks deeper
/// than `kMaxDepth`.
void CheckShape(const TreeReader& reader, const std::vector<TaskNode>& tasks, int32_t root) {
    // The index of each task's parent, or -1 as long as none has claimed it.
    std::vector<int32_t> parents(tasks.size(), -1);
    for (size_t index = 0; index < tasks.size(); ++index) {
        for (const int32_t child : tasks[index].children) {
            // Catches a task that lists the root or itself. Longer cycles that miss the root are
            // found at the end, as tasks that were not reached.
            if (child == root || child == static_cast<int32_t>(index)) {
                reader.Fail(tasks[index].name, kChildrenKey, "\"{0}\" leads back to itself", tasks[child].name);
            }
            // Also catches a name that stands twice in one list: the first mention has set the
            // parent by the time the second is read.
            if (parents[child] >= 0) {
                reader.Fail(tasks[index].name, kChildrenKey, "\"{0}\" is a child of \"{1}\" already", tasks[child].name,
                            tasks[parents[child]].name);
            }
            parents[child] = static_cast<int32_t>(index);
        }
    }
    // Level by level from the root, so that a deep chain costs no more than a wide tree.
    std::vector<bool> reached(tasks.size(), false);
    // This walk needs no test for tasks it has seen before: by now each task has at most one
    // parent and the root has none, so no task can turn up twice and the loop must end.
    std::vector<int32_t> level = {root};
    reached[root] = true;
    for (int32_t depth = 1; !level.empty(); ++depth) {
        std::vector<int32_t> next;
        for (const int32_t index : level) {
            for (const int32_t child : tasks[index].children) {
                // `depth` is the level of the tasks in `level`, and their children lie one below.
                // With a limit of 256, children of a task on level 255 pass, and those of a task
                // on level 256 are refused.
                if (depth >= BehaviorTreeAsset::kMaxDepth) {
                    reader.Fail(tasks[child].name, "", "it lies deeper than {0} levels", BehaviorTreeAsset::kMaxDepth);
                }
                reached[child] = true;
                next.push_back(child);
            }
        }
        level = std::move(next);
    }
    // With one parent each, a task that the root does not reach hangs from a cycle or from nothing.
    for (size_t index = 0; index < tasks.size(); ++index) {
        if (reached[index]) continue;
        int32_t above = static_cast<int32_t>(index);
        // Climbs from parent to parent. Without a cycle this gets to -1 within as many steps as
        // there are tasks, so a climb that is still on a task after that is going round. With
        // three tasks where "b" and "c" are each other's child, four steps from "b" still end on a
        // task.
        for (size_t steps = 0; above >= 0 && steps <= tasks.size(); ++steps) above = parents[above];
        if (above < 0) reader.Fail(tasks[index].name, "", "the root \"{0}\" does not reach it", tasks[root].name);
        reader.Fail(tasks[index].name, kChildrenKey, "its children lead back to it");
    }
}

// `BehaviorTree::Run` relies on these counts: it doesn't look at an action's children, and for a
// decorator it runs the first child and no other. A composite may have no children.
void CheckChildren(const TreeReader& reader, const TaskNode& task) {
    const size_t count = task.children.size();
    switch (task.kind->shape->GetRole()) {
        case TaskShape::Role::Action:
            if (count > 0) reader.Fail(task.name, kChildrenKey, "an action has no children");
            break;
        case TaskShape::Role::Decorator:
            if (count != 1) reader.Fail(task.name, kChildrenKey, "a decorator has one child, not {0}", count);
            break;
        case TaskShape::Role::Composite: break;
    }
}

// The views point at the map's own keys, so they hold for as long as the map keeps its entries.
// Used to suggest a name that is close to a misspelt one.
std::vector<std::string_view> NamesOf(const TextMap<int32_t>& indices) {
    std::vector<std::string_view> names;
    for (const auto& [name, index] : indices) names.push_back(name);
    return names;
}

std::vector<std::string_view> KindNames() {
    std::vector<std::string_view> names;
    for (const TaskKind* const kind : TaskKind::All()) names.push_back(kind->name);
    return names;
}

std::vector<std::string_view> FieldNamesOf(const TaskKind& kind) {
    std::vector<std::string_view> names;
    for (const TaskField& field : kind.fields) names.push_back(field.name);
    return names;
}

/// Reads one task into `task`. A mistake in one of its fields goes into `mistakes`, and the rest are read all the same.
void ReadTask(const TreeReader& reader, const Value& json, const TextMap<int32_t>& indices, Mistakes<>& mistakes,
              TaskNode& task) {
    if (!json.IsTable()) reader.Fail(task.name, "", "a task is a JSON object");
    const Value kindName = json[kKindKey];
    if (!kindName.IsText()) reader.Fail(task.name, kKindKey, "the task's kind is missing");
    // The kind decides which fields exist. Without it nothing else in the task can be judged, so
    // an unknown kind gives up on the whole task, not on one field.
    task.kind = TaskKind::Find(kindName.Text());
    if (!task.kind) {
        reader.Fail(task.name, kKindKey, "there is no kind of task named \"{0}\"{1}", kindName.Text(),
                    DidYouMean(kindName.Text(), KindNames()));
    }

    for (const TaskField& field : task.kind->fields) {
        const Value given = json[field.name];
        // Each field of the kind adds one argument, given or not, so `arguments[i]` belongs to
        // `fields[i]`. The fallback goes in first and stays if the key is absent or its value is
        // refused.
        Value& argument = task.arguments.emplace_back(field.fallback);
        if (!given.IsNil()) mistakes.Try([&] { argument = reader.ReadArgument(given, field, task.name); });
    }
    // The loop above looks up the fields that the kind knows, and would pass over a misspelt key
    // in silence. This one goes the other way, from the keys of the file to the fields.
    for (const TableEntry& member : json.As<Table>().Entries()) {
        const std::string key = member.key.ToString();
        if (key == kKindKey || key == kChildrenKey) continue;
        const auto known = [&](const TaskField& field) { return field.name == key; };
        if (std::ranges::any_of(task.kind->fields, known)) continue;
        mistakes.Try([&] {
            reader.Fail(task.name, key, "a task of kind \"{0}\" has no such field{1}", task.kind->name,
                        DidYouMean(key, FieldNamesOf(*task.kind)));
        });
    }

    // A task may leave the key out, which counts as having no children.
    const Value children = json[kChildrenKey];
    if (!children.IsNil() && (!children.IsTable() || !children.As<Table>().IsList())) {
        reader.Fail(task.name, kChildrenKey, "a list of task names is wanted, not {0}", children.KindName());
    }
    for (const Value& child : children.IsNil() ? std::vector<Value>() : children.As<Table>().Items()) {
        // An entry that isn't text and a name that isn't in the file both give null, and share one
        // error.
        const int32_t* const index = child.IsText() ? FindIn(indices, child.Text()) : nullptr;
        if (index) {
            task.children.push_back(*index);
            continue;
        }
        mistakes.Try([&] {
            reader.Fail(task.name, kChildrenKey, "there is no task named \"{0}\"{1}", child.ToString(),
                        DidYouMean(child.ToString(), NamesOf(indices)));
        });
    }
    CheckChildren(reader, task);
}

Ref<Object> MakeTree(const AssetFile& file) {
    return BehaviorTreeAsset::Read(file.content, file.path);
}

}  // namespace

Ref<BehaviorTreeAsset> BehaviorTreeAsset::Read(const Value& json, std::string_view file) {
    const TreeReader reader(file);
    if (!json.IsTable()) throw ContentError("{0}: a tree is a JSON object", file);
    const Value tasks = json["tasks"];
    // At least one task is required, so index 0 exists when the file names no root.
    if (!tasks.IsTable() || tasks.As<Table>().IsList() || tasks.As<Table>().Length() == 0) {
        throw ContentError("{0}: \"tasks\" is an object of named tasks, and has at least one", file);
    }
    for (const TableEntry& entry : json.As<Table>().Entries()) {
        const std::string_view key = entry.key.Text();
        if (key != "name" && key != "root" && key != "tasks") throw ContentError("{0}: unknown key \"{1}\"", file, key);
    }

    const auto tree = Make<BehaviorTreeAsset>();
    // Without a name of its own, a tree read from "bots/guard.tree" is called "guard".
    tree->SetName(json["name"].Or(std::filesystem::path(file).stem().native()));
    TextMap<int32_t> indices;
    const std::vector<TableEntry> entries = tasks.As<Table>().Entries();
    // The numbers are given out before any task is read, so a task may list children that stand
    // further down in the file. The size is taken before the insertion, which makes the first task
    // 0, the second 1 and so on.
    for (const TableEntry& entry : entries) indices.emplace(entry.key.ToString(), static_cast<int32_t>(indices.size()));

    // Every task is read, so that one run names every mistake of the file.
    Mistakes mistakes;
    for (const TableEntry& entry : entries) {
        // Added even if reading it then fails, so that positions in `m_Tasks` keep matching
        // `indices`. The reference is good until the next round's `emplace_back`.
        TaskNode& task = tree->m_Tasks.emplace_back();
        task.name = entry.key.ToString();
        // `ReadTask` notes mistakes in single fields itself; this outer `Try` takes those that
        // make it give up on the task, and the loop goes on to the next one.
        mistakes.Try([&] { ReadTask(reader, entry.value, indices, mistakes, task); });
    }

    const Value root = json["root"];
    if (root.IsNil()) {
        // With no "root" key, the first task of the file is the root.
        tree->m_Root = 0;
    } else if (const int32_t* const index = root.IsText() ? FindIn(indices, root.Text()) : nullptr) {
        tree->m_Root = *index;
    } else {
        mistakes.Try([&] {
            throw ContentError("{0}: field \"root\": there is no task named \"{1}\"{2}", file, root.ToString(),
                               DidYouMean(root.ToString(), NamesOf(indices)));
        });
    }
    // The shape of a tree whose tasks are wrong says nothing more.
    mistakes.ThrowAny();
    CheckShape(reader, tree->m_Tasks, tree->m_Root);
    return tree;
}

void BehaviorTreeAsset::Init() {
    // Runs that have begun hold the layout they were given, and later calls keep handing out the
    // same one.
    if (m_Layout) return;
    auto layout = std::make_shared<TreeLayout>();
    layout->name = Name();
    layout->tasks.reserve(m_Tasks.size());
    // An asset that didn't come from `Read` can be without tasks, and `m_Root` would then point at
    // nothing. Its layout stays empty.
    if (!m_Tasks.empty()) Place(*layout, m_Root);
    m_Layout = std::move(layout);
}

// Appends a task and then everything below it, giving new indices on the way. If the file lists
// "wait", "win" and "turn" as 0, 1 and 2, with "turn" as the root above "win" and "win" above
// "wait", the layout holds "turn" at 0, "win" at 1 and "wait" at 2. The recursion is no deeper
// than the `kMaxDepth` levels that `CheckShape` let through.
void BehaviorTreeAsset::Place(TreeLayout& layout, int32_t index) const {
    const TaskNode& task = m_Tasks[index];
    const size_t placed = layout.tasks.size();
    layout.tasks.push_back({.kind = task.kind, .name = task.name, .arguments = task.arguments});
    std::vector<int32_t> children;
    for (const int32_t child : task.children) {
        // The child will be appended next, so the present size is its index. It has to be noted
        // before `Place` adds the child and its descendants.
        children.push_back(static_cast<int32_t>(layout.tasks.size()));
        Place(layout, child);
    }
    // Children are filled in last and by index, since the recursive calls append to the same
    // vector and a reference held across them would depend on the reserved capacity.
    layout.tasks[placed].children = std::move(children);
}

const std::shared_ptr<const TreeLayout>& BehaviorTreeAsset::Layout() {
    Init();
    return m_Layout;
}

void BehaviorTreeAsset::Describe(Class<BehaviorTreeAsset>& type) {
    type.Summary("A behaviour tree as a `.tree` file writes it:")
        .Property("isInitialized", &BehaviorTreeAsset::IsInitialized)
        .Doc("Whether `Init` has laid the tasks out.")
        .Method("Init", &BehaviorTreeAsset::Init)
        .Doc(
            "Lays the tasks out for running, once. A component that is given an asset that has not been initialised "
            "does it on the first run.");
}

KILN_CLASS(BehaviorTreeAsset, Asset);
// Ties the `.tree` extension to its loader: the bytes are decoded as JSON, and `MakeTree` passes
// the result to `Read` with the file's path for the error texts.
KILN_REGISTRATION = AssetKind::Register({.extensions = {".tree"}, .decode = &AssetKind::DecodeJson, .make = &MakeTree});

}  // namespace kiln
