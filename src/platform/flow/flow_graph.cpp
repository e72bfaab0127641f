/*
 * Turns a `.flow` file's JSON into a checked description, and that description into linked units,
 * once for each machine that asks. Reading gathers mistakes from units and links, then makes one
 * trial instance, so that wrong settings, ports and rings come out at load time. Making an
 * instance has a fixed order: units first, since links need their ports, then links, then the
 * search for rings. Units point to the instance they were made for, so each call builds its own
 * set.
 */
#include "platform/flow/flow_graph.h"

#include <filesystem>

#include "platform/assets/asset_kind.h"
#include "platform/base/nearest_names.h"
#include "platform/base/ordered_map.h"
#include "platform/reflect/class.h"
#include "platform/reflect/json.h"

namespace kiln {
namespace {

constexpr std::string_view kKindKey = "kind";
constexpr std::string_view kDefaultsKey = "defaults";

std::vector<Value> ListOf(const Value& json, std::string_view file, std::string_view field) {
    if (json.IsNil()) return {};
    if (!json.IsTable() || !json.As<Table>().IsList()) throw ContentError("{0}: \"{1}\" is a list", file, field);
    return json.As<Table>().Items();
}

/// Refuses links that lead from a unit back to itself, over any number of units.
void CheckAcyclic(const std::vector<std::vector<size_t>>& next, const std::vector<std::string>& names,
                  std::string_view file, std::string_view field) {
    // `Open` marks the units on the path being followed, `Done` those whose links have all been
    // followed without a ring. The difference matters for a diamond: with a to b, a to c, b to d
    // and c to d, c finds d `Done`, which is fine. With a to b and b to a, b finds a `Open`, and
    // the error names a.
    enum class Mark : uint8_t { New, Open, Done };
    std::vector<Mark> marks(next.size(), Mark::New);
    const auto visit = [&](const auto& self, size_t unit) -> void {
        marks[unit] = Mark::Open;
        for (const size_t target : next[unit]) {
            if (marks[target] == Mark::Open) {
                throw ContentError("{0}: unit \"{1}\", field \"{2}\": its links lead back to it", file, names[target],
                                   field);
            }
            if (marks[target] == Mark::New) self(self, target);
        }
        marks[unit] = Mark::Done;
    };
    for (size_t unit = 0; unit < next.size(); ++unit) {
        if (marks[unit] == Mark::New) visit(visit, unit);
    }
}

Ref<Object> MakeGraph(const AssetFile& file) {
    return FlowGraphAsset::Read(file.content, file.path);
}

}  // namespace

Ref<FlowGraphAsset> FlowGraphAsset::Read(const Value& json, std::string_view file) {
    if (!json.IsTable()) throw ContentError("{0}: a graph is a JSON object", file);
    for (const TableEntry& entry : json.As<Table>().Entries()) {
        const std::string key = entry.key.ToString();
        if (key != "name" && key != "units" && key != "control" && key != "values" && key != "variables") {
            throw ContentError("{0}: unknown key \"{1}\"", file, key);
        }
    }
    const auto graph = Make<FlowGraphAsset>();
    graph->m_File = file;
    graph->SetName(json["name"].Or(std::filesystem::path(file).stem().native()));

    const Value units = json["units"];
    if (!units.IsTable() || units.As<Table>().IsList() || units.As<Table>().Length() == 0) {
        throw ContentError("{0}: \"units\" is an object of named units, and has at least one", file);
    }
    // Every unit and link is read, so that one run names every mistake of the file.
    Mistakes mistakes;
    for (const TableEntry& entry : units.As<Table>().Entries()) {
        mistakes.Try([&] {
            const std::string name = entry.key.ToString();
            const UnitSettings settings(file, name, entry.value);
            if (!entry.value.IsTable()) settings.Fail("", "a unit is a JSON object");
            const Value kind = entry.value[kKindKey];
            if (!kind.IsText()) settings.Fail(kKindKey, "the unit's kind is missing");
            const UnitKind* const found = UnitKind::Find(kind.Text());
            if (!found) {
                settings.Fail(kKindKey, Format("there is no kind of unit named \"{0}\"{1}", kind.Text(),
                                               DidYouMean(kind.Text(), UnitKind::Names())));
            }
            // Only entries with a known kind get this far, so `MakeUnit` can use `kind` without a
            // null check.
            graph->m_Units.push_back({name, found, entry.value});
        });
    }

    for (const auto& [field, links] :
         {std::pair{"control", &graph->m_ControlLinks}, {"values", &graph->m_ValueLinks}}) {
        for (const Value& link : ListOf(json[field], file, field)) {
            mistakes.Try([&] {
                const std::vector<Value> parts = ListOf(link, file, field);
                // An empty key is still text, so `["hit", "", "add", "assign"]` passes here;
                // whether such ports exist shows only in `Connect`.
                if (parts.size() != 4 || !std::ranges::all_of(parts, &Value::IsText)) {
                    throw ContentError("{0}: \"{1}\": a link is [unit, output key, unit, input key], not {2}", file,
                                       field, ToJson(link));
                }
                links->push_back({parts[0].ToString(), parts[1].ToString(), parts[2].ToString(), parts[3].ToString()});
            });
        }
    }
    if (!mistakes.IsEmpty()) {
        // The units that could be read may have mistakes of their own; links between the others say nothing more.
        FlowGraphInstance scratch(graph->Name(), nullptr);
        for (const UnitEntry& unit : graph->m_Units) mistakes.Try([&] { graph->MakeUnit(unit, scratch, mistakes); });
        mistakes.ThrowAny();
    }

    const Value variables = json["variables"];
    if (!variables.IsNil() && (!variables.IsTable() || variables.As<Table>().IsList())) {
        throw ContentError("{0}: \"variables\" is an object", file);
    }
    if (!variables.IsNil()) {
        for (const TableEntry& entry : variables.As<Table>().Entries())
            graph->m_Variables[entry.key.ToString()] = entry.value;
    }

    // The result is dropped: the call is made for its errors, so that a graph that is returned has
    // been built and linked once.
    graph->Instantiate(nullptr);
    return graph;
}

std::unique_ptr<FlowGraphInstance> FlowGraphAsset::Instantiate(const Handle<GameObject>& owner) const {
    auto graph = std::make_unique<FlowGraphInstance>(Name(), owner);
    graph->m_Variables = m_Variables;
    Mistakes mistakes;
    for (const UnitEntry& entry : m_Units) {
        mistakes.Try([&] { graph->m_Units.push_back(MakeUnit(entry, *graph, mistakes)); });
    }
    // Links to units that could not be made say nothing more.
    mistakes.ThrowAny();
    Connect(*graph);
    return graph;
}

// Name and graph are set before `Define`, so that they are there when it runs, and the defaults
// come after it because the inputs they name exist only then. Wrong settings throw; a wrong
// default is put in `mistakes` while the unit is still returned, so the caller has to look there
// before using it.
std::unique_ptr<Unit> FlowGraphAsset::MakeUnit(const UnitEntry& entry, FlowGraphInstance& graph,
                                               Mistakes<>& mistakes) const {
    const UnitSettings settings(m_File, entry.name, entry.settings);
    std::unique_ptr<Unit> unit = entry.kind->make(settings);
    unit->m_Name = entry.name;
    unit->m_Graph = &graph;
    try {
        unit->Define();
    } catch (const ArgumentError& error) {
        // An `ArgumentError`, such as `AddPort` throws for a repeated key, knows neither file nor
        // unit, so it is raised again as a `ContentError` that names both.
        settings.Fail("", error.what());
    }
    const Value defaults = entry.settings[kDefaultsKey];
    if (!defaults.IsNil() && !defaults.IsTable()) settings.Fail(kDefaultsKey, "an object of value inputs is wanted");
    for (const TableEntry& given : defaults.IsNil() ? std::vector<TableEntry>() : defaults.As<Table>().Entries()) {
        mistakes.Try([&] {
            const std::string key = given.key.ToString();
            ValueInput* const input = unit->FindValueInput(key);
            if (!input) settings.Fail(kDefaultsKey, Format("there is no value input keyed \"{0}\"", key));
            try {
                // Converted here as well as in `Flow::GetValue`, so that a default that does not
                // fit is found on loading: 40000 for an `Int16` input is refused, as that type
                // ends at 32767.
                input->fallback = ConvertTo(given.value, input->type);
            } catch (const Error& error) {
                settings.Fail(kDefaultsKey, Format("{0}: {1}", key, error));
            }
        });
    }
    return unit;
}

// Resolves the names in the links to ports of this instance's units, writes the pointers that
// flows follow, and checks each kind of link for rings. Links that fail are gathered and thrown
// together at the end, so an instance that caused an error is left partly linked and must not be
// used.
void FlowGraphAsset::Connect(FlowGraphInstance& graph) const {
    std::vector<std::string> names;
    TextMap<size_t> indices;
    for (const std::unique_ptr<Unit>& unit : graph.m_Units) {
        indices.emplace(unit->Name(), names.size());
        names.push_back(unit->Name());
    }
    const auto unitOf = [&](const std::string& name, std::string_view field) -> size_t {
        const size_t* const index = FindIn(indices, name);
        if (!index) throw ContentError("{0}: \"{1}\": there is no unit named \"{2}\"", m_File, field, name);
        return *index;
    };
    const auto fail = [&](std::string_view unit, std::string_view field, std::string_view problem) {
        // Throws every time, so the code after a failed check is not reached and the port pointers
        // below are not null there.
        UnitSettings(m_File, unit, Value()).Fail(field, problem);
    };

    Mistakes mistakes;
    std::vector<std::vector<size_t>> next(names.size());
    for (const Link& link : m_ControlLinks) {
        mistakes.Try([&] {
            const size_t from = unitOf(link.from, "control");
            const size_t to = unitOf(link.to, "control");
            ControlOutput* const output = graph.m_Units[from]->FindControlOutput(link.output);
            const ControlInput* const input = graph.m_Units[to]->FindControlInput(link.input);
            if (!output) fail(link.from, "control", Format("there is no control output keyed \"{0}\"", link.output));
            if (!input) fail(link.to, "control", Format("there is no control input keyed \"{0}\"", link.input));
            if (output->target) {
                fail(link.from, "control", Format("the output \"{0}\" is linked already", link.output));
            }
            // Done after the checks, so that a refused link leaves no trace in the units or in the
            // search for rings.
            output->target = input;
            next[from].push_back(to);
        });
    }
    // `Flow::Run` follows targets with no limit on steps, so a ring could keep it going forever.
    mistakes.Try([&] { CheckAcyclic(next, names, m_File, "control"); });

    // Started afresh because the two kinds are judged apart: control from a to b together with a
    // value from b to a is allowed.
    next.assign(names.size(), {});
    for (const Link& link : m_ValueLinks) {
        mistakes.Try([&] {
            const size_t from = unitOf(link.from, "values");
            const size_t to = unitOf(link.to, "values");
            const ValueOutput* const output = graph.m_Units[from]->FindValueOutput(link.output);
            ValueInput* const input = graph.m_Units[to]->FindValueInput(link.input);
            if (!output) fail(link.from, "values", Format("there is no value output keyed \"{0}\"", link.output));
            if (!input) fail(link.to, "values", Format("there is no value input keyed \"{0}\"", link.input));
            if (input->source) fail(link.to, "values", Format("the input \"{0}\" is linked already", link.input));
            input->source = output;
            next[from].push_back(to);
        });
    }
    // A ring of getters that ask for each other's values would recurse without end. The search
    // goes by unit, not by port, so two units that feed each other are refused even through
    // unrelated ports.
    mistakes.Try([&] { CheckAcyclic(next, names, m_File, "values"); });
    mistakes.ThrowAny();
}

KILN_CLASS(FlowGraphAsset, Asset);
KILN_SUMMARY(
    FlowGraphAsset,
    "A flow graph as a `.flow` file writes it: named units, each with its `kind` and that kind's settings, the control "
    "links and value links between their ports as [unit, output key, unit, input key], and the graph's variables.");
KILN_REGISTRATION =
    AssetKind::Register({.extensions = {".flow"}, .decode = &AssetKind::DecodeJson, .make = &MakeGraph});

}  // namespace kiln
