/*
 * Turns the reflected descriptions of classes and enumerations into a scripting reference:
 * Markdown pages, an index and one Lua annotation file. ApiReference builds all the text in
 * memory, and WriteApiReference brings a folder into line with it. For classes, both kinds of
 * output rest on the same two steps: Describe picks what a class adds to its base, and SignatureOf
 * turns a native method into the parameters and results that a script sees. KindOf names the types
 * in both, and LinkTo turns such names into links for the pages only.
 */
#include "pack/checks/api_reference.h"

#include <algorithm>

#include "platform/base/files.h"
#include "platform/base/ordered_map.h"
#include "platform/reflect/type.h"

namespace zib::pack {
namespace {

using namespace kiln;
using Form = Shape::Form;

constexpr std::string_view kAnnotations = "zib.lua";
constexpr std::string_view kIndex = "README.md";

/// The kind as a Lua language server writes it.
std::string KindOf(const Shape* shape) {
    // A missing shape stands for no value. Optionals and containers recurse, so a suffix applies
    // to what stands before it: an optional list of integers gives "integer[]?", and a list of
    // optional integers "integer?[]".
    if (!shape) return "nil";
    switch (shape->form) {
        case Form::Bool: return "boolean";
        case Form::Integer: return "integer";
        // The shape holds a pointer to a pointer, and the inner one may be null; the kind is then
        // plain "integer".
        case Form::Enum: return *shape->enumeration ? std::string((*shape->enumeration)->Name()) : "integer";
        case Form::Float:
        case Form::Double: return "number";
        case Form::Text:
        case Form::TextView: return "string";
        case Form::Reference:
        case Form::Record: return shape->type().Name();
        case Form::Optional: return KindOf(shape->element) + "?";
        case Form::List: return KindOf(shape->element) + "[]";
        case Form::Map: return Format("table<{0}, {1}>", KindOf(shape->key), KindOf(shape->element));
        case Form::Custom: return std::string(shape->custom->name);
    }
    return "any";
}

// A type with an empty name, or one that starts with a parenthesis, gets no page, no annotations
// and no mention as a base.
bool IsDocumented(const TypeInfo& type) {
    return !type.Name().empty() && type.Name().front() != '(';
}

// Only the name before the first "?", "[" or "<" is looked up, and the rest is put back after the
// link: "GameObject[]" becomes "[GameObject](GameObject.md)[]". For a map that name is "table", so
// the kinds between its angle brackets are not linked. A kind without a page comes back unchanged.
std::string LinkTo(const std::string& kind) {
    const std::string bare = kind.substr(0, kind.find_first_of("?[<"));
    const bool isPage = TypeInfo::Find(bare) ||
                        std::ranges::any_of(EnumInfo::All(), [&](const EnumInfo* e) { return e->Name() == bare; });
    return isPage ? Format("[{0}]({1}.md){2}", bare, bare, kind.substr(bare.size())) : kind;
}

struct Signature {
    std::vector<std::string> parameters;  ///< Kinds; an optional one ends in "?".
    std::vector<std::string> results;
};

// Works out what a script passes and gets back. An Out parameter becomes a result, and an InOut
// one both a parameter and a result. The native result comes first, then those of the parameters
// in the order of declaration.
Signature SignatureOf(const Method& method) {
    Signature signature;
    if (method.result) signature.results.push_back(KindOf(method.result));
    size_t taking = 0;
    for (const Parameter& parameter : method.parameters) taking += parameter.passing != Parameter::Passing::Out;
    size_t index = 0;
    for (const Parameter& parameter : method.parameters) {
        using enum Parameter::Passing;
        if (parameter.passing == Out || parameter.passing == InOut)
            signature.results.push_back(KindOf(parameter.shape));
        if (parameter.passing == Out) continue;
        // Defaults belong to the last parameters that a script passes, so Out parameters are not
        // counted. With three such parameters and one default, the bound is 3 - 1 = 2, and only
        // the third, at index 2, is optional. The minimum keeps the unsigned subtraction from
        // wrapping when there are more defaults than parameters.
        const bool hasDefault = index++ >= taking - std::min(taking, method.defaults.size());
        if (parameter.passing == Rest) {
            signature.parameters.emplace_back("...");
        } else {
            signature.parameters.push_back(KindOf(parameter.shape) + (hasDefault ? "?" : ""));
        }
    }
    return signature;
}

/// What a type has of its own in a scope, leaving out what it inherits unchanged.
template <class T>
std::vector<std::pair<std::string, const T*>> Own(const TextMap<T>& mine, const TextMap<T>* inherited) {
    // An entry counts as inherited when the base has the same name with the same member pointer or
    // the same methods. A set of overloads that differs at all is listed whole, inherited ones
    // included. The pointers returned lead into `mine`, which must outlive them.
    std::vector<std::pair<std::string, const T*>> own;
    for (const auto& [name, entry] : mine) {
        const T* const base = inherited ? FindIn(*inherited, name) : nullptr;
        if constexpr (std::is_same_v<T, Overloads>) {
            if (base && base->methods == entry.methods) continue;
        } else {
            if (base && *base == entry) continue;
        }
        own.emplace_back(name, &entry);
    }
    // Sorted by name, so that the output does not depend on the order of the map.
    std::ranges::sort(own, {}, &std::pair<std::string, const T*>::first);
    return own;
}

struct Described {
    std::vector<std::pair<std::string, const Member* const*>> fields;
    std::vector<std::pair<std::string, const Member* const*>> staticFields;
    std::vector<std::pair<std::string, const Overloads*>> methods;
    std::vector<std::pair<std::string, const Overloads*>> functions;
};

Described Describe(const TypeInfo& type) {
    const TypeInfo* const base = type.Base();
    return {Own(type.Instance().members, base ? &base->Instance().members : nullptr),
            Own(type.Static().members, base ? &base->Static().members : nullptr),
            Own(type.Instance().methods, base ? &base->Instance().methods : nullptr),
            Own(type.Static().methods, base ? &base->Static().methods : nullptr)};
}

std::string Call(std::string_view prefix, const Method& method) {
    const Signature signature = SignatureOf(method);
    std::vector<std::string> linked;
    for (const std::string& kind : signature.parameters) linked.push_back(LinkTo(kind));
    std::vector<std::string> results;
    for (const std::string& kind : signature.results) results.push_back(LinkTo(kind));
    const std::string call = Format("`{0}({1})`", prefix, Join(signature.parameters, ", "));
    return results.empty() ? call : Format("{0} → {1}", call, Join(results, ", "));
}

std::string FieldNote(const Member& member) {
    std::vector<std::string> notes;
    if (!member.IsWritable()) notes.emplace_back("read-only");
    if (member.getter || member.setter) notes.emplace_back("property");
    if (member.constant.IsNumber() || member.constant.IsBool()) notes.push_back("= " + member.constant.ToString());
    return Join(notes, ", ");
}

// Sections without entries are left out, so a class that adds nothing to its base has just its
// title, the line about its base and any constructors.
std::string ClassPage(const TypeInfo& type) {
    const Described described = Describe(type);
    std::string page = Format("# {0}\n\n", type.Name());
    if (type.Base() && IsDocumented(*type.Base())) page += Format("Derives from {0}.\n\n", LinkTo(type.Base()->Name()));
    if (!type.Constructors().methods.empty()) {
        page += "## Constructors\n\n";
        for (const Method* method : type.Constructors().methods) page += "- " + Call(type.Name(), *method) + "\n";
        page += "\n";
    }
    const auto fieldTable = [&](std::string_view title, const auto& fields, std::string_view prefix) {
        if (fields.empty()) return;
        page += Format("## {0}\n\n| name | kind | |\n|---|---|---|\n", title);
        for (const auto& [name, member] : fields) {
            page += Format("| `{0}{1}` | {2} | {3} |\n", prefix, name, LinkTo(KindOf((*member)->shape)),
                           FieldNote(**member));
        }
        page += "\n";
    };
    // Each overload gets a line of its own. The prefix carries Lua's call syntax: a colon passes
    // the object as self, and a dot does not.
    const auto callList = [&](std::string_view title, const auto& methods, const std::string& prefix) {
        if (methods.empty()) return;
        page += Format("## {0}\n\n", title);
        for (const auto& [name, overloads] : methods) {
            for (const Method* method : overloads->methods) page += "- " + Call(prefix + name, *method) + "\n";
        }
        page += "\n";
    };
    fieldTable("Fields and properties", described.fields, "");
    callList("Methods", described.methods, type.Name() + ":");
    fieldTable("Static fields and properties", described.staticFields, type.Name() + ".");
    callList("Static functions", described.functions, type.Name() + ".");
    return page;
}

std::string EnumPage(const EnumInfo& enumeration) {
    std::string page = Format("# {0}\n\nAn enumeration; its members are integers.\n\n| name | value |\n|---|---|\n",
                              enumeration.Name());
    for (const auto& [name, value] : enumeration.Members()) page += Format("| `{0}` | {1} |\n", name, value);
    return page;
}

// The first overload is spelt out as the function's own parameters and results, and the others
// become @overload lines, so `overloads` must hold at least one method. Parameters are named by
// position, from 1. For Foo:Bar with (integer), and with (integer, string?) returning boolean, the
// lines are "---@param arg1 integer", "---@overload fun(self, arg1: integer, arg2: string?):
// boolean" and "function Foo:Bar(arg1) end".
std::string LuaFunction(std::string_view owner, std::string_view separator, const std::string& name,
                        const Overloads& overloads) {
    std::string text;
    const Signature first = SignatureOf(*overloads.methods.front());
    for (size_t i = 0; i < first.parameters.size(); ++i) {
        const std::string& kind = first.parameters[i];
        if (kind == "...") {
            text += "---@param ... any\n";
        } else if (kind.ends_with('?') && !kind.ends_with("??")) {
            // The language server wants the mark of an optional parameter on its name, so the "?"
            // moves there from the kind: "string?" in second place gives "arg2? string".
            text += Format("---@param arg{0}? {1}\n", i + 1, kind.substr(0, kind.size() - 1));
        } else {
            text += Format("---@param arg{0} {1}\n", i + 1, kind);
        }
    }
    for (const std::string& kind : first.results) text += Format("---@return {0}\n", kind);
    for (size_t i = 1; i < overloads.methods.size(); ++i) {
        const Signature other = SignatureOf(*overloads.methods[i]);
        std::vector<std::string> parameters;
        for (size_t p = 0; p < other.parameters.size(); ++p) {
            const std::string& kind = other.parameters[p];
            parameters.push_back(kind == "..." ? "...: any" : Format("arg{0}: {1}", p + 1, kind));
        }
        const std::string results = other.results.empty() ? "" : ": " + Join(other.results, ", ");
        text +=
            Format("---@overload fun({0}{1}){2}\n", separator == ":" ? "self, " : "", Join(parameters, ", "), results);
    }
    std::vector<std::string> names;
    for (size_t i = 0; i < first.parameters.size(); ++i) {
        names.push_back(first.parameters[i] == "..." ? "..." : Format("arg{0}", i + 1));
    }
    return text + Format("function {0}{1}{2}({3}) end\n\n", owner, separator, name, Join(names, ", "));
}

std::string LuaClass(const TypeInfo& type) {
    const Described described = Describe(type);
    const bool hasBase = type.Base() && IsDocumented(*type.Base());
    std::string text = Format("---@class {0}{1}\n", type.Name(), hasBase ? " : " + type.Base()->Name() : "");
    for (const auto& [name, member] : described.fields)
        text += Format("---@field {0} {1}\n", name, KindOf((*member)->shape));
    for (const auto& [name, member] : described.staticFields) {
        text += Format("---@field {0} {1}\n", name, KindOf((*member)->shape));
    }
    for (const Method* method : type.Constructors().methods) {
        const Signature signature = SignatureOf(*method);
        text += Format("---@overload fun({0}): {1}\n", Join(signature.parameters, ", "), type.Name());
    }
    // The annotations have to stand directly before this assignment, as that is how the language
    // server ties them to the global. The doubled braces are Format's escape for single ones.
    text += Format("{0} = {{}}\n\n", type.Name());
    for (const auto& [name, overloads] : described.methods) text += LuaFunction(type.Name(), ":", name, *overloads);
    for (const auto& [name, overloads] : described.functions) text += LuaFunction(type.Name(), ".", name, *overloads);
    return text;
}

std::string LuaEnum(const EnumInfo& enumeration) {
    std::string text = Format("---@enum {0}\n{0} = {{\n", enumeration.Name());
    for (const auto& [name, value] : enumeration.Members()) text += Format("    {0} = {1},\n", name, value);
    return text + "}\n\n";
}

}  // namespace

std::map<std::string, std::string> ApiReference() {
    // Both lists are copied and sorted, so the index and the annotations follow the names and not
    // the order in which the registry holds the types.
    std::vector<const TypeInfo*> types(TypeInfo::All().begin(), TypeInfo::All().end());
    std::erase_if(types, [](const TypeInfo* type) { return !IsDocumented(*type); });
    std::ranges::sort(types, {}, &TypeInfo::Name);
    std::vector<const EnumInfo*> enumerations = EnumInfo::All();
    std::ranges::sort(enumerations, {}, &EnumInfo::Name);

    std::map<std::string, std::string> files;
    std::string index =
        "# What scripts can call\n\nEvery class and enumeration is a global under its own name. "
        "Generated from the classes' descriptions by `zib-pack api`; `" +
        std::string(kAnnotations) + "` holds the same for a Lua language server.\n\n## Classes\n\n";
    std::string annotations = "---@meta\n-- Generated by `zib-pack api` from the classes' descriptions.\n\n";
    for (const TypeInfo* type : types) {
        files[type->Name() + ".md"] = ClassPage(*type);
        index += Format("- [{0}]({0}.md)\n", type->Name());
        annotations += LuaClass(*type);
    }
    index += "\n## Enumerations\n\n";
    for (const EnumInfo* enumeration : enumerations) {
        files[std::string(enumeration->Name()) + ".md"] = EnumPage(*enumeration);
        index += Format("- [{0}]({0}.md)\n", enumeration->Name());
        annotations += LuaEnum(*enumeration);
    }
    files[std::string(kIndex)] = index;
    files[std::string(kAnnotations)] = annotations;
    return files;
}

// Whatever ListFiles finds in `directory` that ApiReference does not produce is deleted, so the
// folder must be kept for the reference alone.
void WriteApiReference(const std::string& directory) {
    const std::map<std::string, std::string> files = ApiReference();
    if (DirectoryExists(directory)) {
        for (const std::string& file : ListFiles(directory)) {
            if (!files.contains(file)) RemoveFile(JoinPath(directory, file));
        }
    }
    for (const auto& [name, text] : files) {
        // A file that cannot be read gives an empty optional, which differs from every text, so it
        // is written. One whose text is the same is left alone, and so keeps its modification
        // time.
        if (TryReadFile(JoinPath(directory, name)) != text) WriteFile(JoinPath(directory, name), text);
    }
}

}  // namespace zib::pack
