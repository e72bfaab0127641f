// Calls everything that scripts can reach with what scripts get wrong. It walks the class descriptions of the whole
// program, so a new class is covered by being described. Any call may log or raise an error; none may crash or hang,
// then or in the next frames. It finds most under `PRESET=asan`. With TRACE_CALLS set it prints each call first.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <sys/resource.h>

#include "argument_maker.h"
#include "platform/base/ordered_map.h"
#include "platform/reflect/type.h"
#include "support/ui/ui.h"

namespace zib {
namespace {

using namespace kiln;

/// Makes one call from Lua, on a class or an instance.
constexpr std::string_view kCaller = R"(
    local forms = {
        static = function(class, name, _, ...) class[name](...) end,
        method = function(live, name, self, ...) live[name](self, ...) end,
        construct = function(class, _, _, ...) class(...) end,
        read = function(_, name, self) return tostring(self[name]) end,
        write = function(_, name, self, value) self[name] = value end,
    }
    return function(form, ...) return (pcall(forms[form], ...)) end
)";

constexpr std::string_view kExempt[] = {
    // These do what a large number asks for, however long it takes.
    "Utilities.Sleep_lua",
    "TickMgr.OnTick",
    // These end the process.
    "GameUtil.Quit",
    "Zidare.Quit",
    "Zidare.LuaSafeQuit",
};

/// What a class has from its base is tried with the base.
bool IsInherited(const TypeInfo& type, const std::string& name, const Method* method) {
    if (!type.Base()) return false;
    for (const TypeInfo::Scope* scope : {&type.Base()->Instance(), &type.Base()->Static()}) {
        const Overloads* const overloads = FindIn(scope->methods, name);
        if (overloads && std::ranges::count(overloads->methods, method)) return true;
    }
    return false;
}

bool IsInherited(const TypeInfo& type, const std::string& name, const Member* member) {
    const Member* const* const ofBase = type.Base() ? FindIn(type.Base()->Static().members, name) : nullptr;
    return (ofBase && *ofBase == member) || (type.Base() && type.Base()->FindMember(name) == member);
}

/// So that a failure comes back in the same way.
template <class T>
std::map<std::string, T> ByName(const TextMap<T>& entries) {
    return {entries.begin(), entries.end()};
}

/// Ends the process before a count that nobody checked takes the machine's memory.
void WatchMemory(std::stop_token stop) {
    constexpr long kMostKilobytes = 2 << 20;
    for (rusage usage{}; !stop.stop_requested(); std::this_thread::sleep_for(std::chrono::milliseconds(20))) {
        getrusage(RUSAGE_SELF, &usage);
        if (usage.ru_maxrss < kMostKilobytes) continue;
        std::fputs("a call has taken 2 GB of memory\n", stderr);
        std::abort();
    }
}

class BadArguments : public zib::test::UiTest, public testing::WithParamInterface<const TypeInfo*> {
protected:
    void SetUp() override {
        // Some of the texts end up as paths, and some calls as requests.
        std::filesystem::current_path(Directory().Path());
        for (const char* proxy : {"http_proxy", "https_proxy"}) setenv(proxy, "http://127.0.0.1:1", true);
        Log::SetPrinting(false);
        content.Boot();
    }

    void TearDown() override {
        Quit();
        std::filesystem::current_path("/");
    }

    void TryMethod(std::string_view form, const std::string& name, const Method& method) {
        std::vector<const Shape*> shapes;
        for (const Parameter& parameter : method.parameters) {
            if (parameter.passing != Parameter::Passing::Out) shapes.push_back(parameter.shape);
        }
        TryAll(form, name, shapes);
        if (!method.selfType) return;

        ArgumentMaker maker(*this);
        const Value live = maker.Instance(*GetParam());
        for (const Value& self : {Value(), Value("text"), Value(Table::NewList()), maker.Destroyed(*GetParam())}) {
            EXPECT_FALSE(Call(form, live, name, self, maker.Plausible(shapes)))
                << name << " ran on " << self.KindName();
        }
    }

    void TryMember(const std::string& name, const Member& member) {
        TryAll("read", name, {}, !member.selfType);
        const Shape* const shape = member.setter ? member.setter->parameters.front().shape : member.shape;
        if (member.IsWritable()) TryAll("write", name, {shape}, !member.selfType);
    }

    /// Once with plausible arguments, then with each bad value in each place; always on fresh objects.
    void TryAll(std::string_view form, const std::string& name, const std::vector<const Shape*>& shapes,
                bool onClass = false) {
        onClass |= form == "static" || form == "construct";
        const auto attempt = [&](const Callback<void(ArgumentMaker&, std::vector<Value>&)>& spoil) {
            ArgumentMaker maker(*this);
            const Value self = onClass ? Value(*GetParam()) : maker.Instance(*GetParam());
            if (self.IsNil()) return;
            std::vector<Value> arguments = maker.Plausible(shapes);
            spoil(maker, arguments);
            Call(form, self, name, self, arguments);
            Step(2);
        };
        attempt([](ArgumentMaker&, std::vector<Value>&) {});
        for (size_t place = 0; place < shapes.size(); ++place) {
            for (size_t which = 0, count = 1; which < count; ++which) {
                attempt([&](ArgumentMaker& maker, std::vector<Value>& arguments) {
                    const std::vector<Value> bad = maker.Bad(shapes[place]);
                    count = bad.size();
                    if (which < count) arguments[place] = bad[which];
                });
            }
        }
    }

private:
    /// False when the script got an error.
    bool Call(std::string_view form, const Value& holder, const std::string& name, const Value& self,
              std::vector<Value> arguments) {
        if (std::getenv("TRACE_CALLS")) {
            std::vector<std::string> texts;
            for (const Value& argument : arguments) texts.push_back(argument.KindName() + ' ' + argument.ToString());
            std::puts(Format("{0} {1} on {2}: {3}", form, name, self.KindName(), Join(texts, ", ")).c_str());
            std::fflush(stdout);
        }
        arguments.insert(arguments.begin(), {form, holder, name, self});
        // Some calls end the environment.
        if (std::exchange(m_CallerEnv, Env()) != &Env()) m_Caller = Lua(kCaller).As<Function>();
        Values results;
        m_Caller.Invoke(arguments, results);
        return !results.empty() && results[0].IsTruthy();
    }

    std::jthread m_Watchdog{WatchMemory};
    Function m_Caller;
    Handle<LuaEnv> m_CallerEnv;
};

TEST_P(BadArguments, AreSurvived) {
    const TypeInfo& type = *GetParam();
    for (const Method* constructor : type.Constructors().methods) TryMethod("construct", "", *constructor);
    for (const auto& [form, scope] : {std::pair("method", &type.Instance()), std::pair("static", &type.Static())}) {
        for (const auto& [name, overloads] : ByName(scope->methods)) {
            if (std::ranges::count(kExempt, overloads.name)) continue;
            for (const Method* method : overloads.methods) {
                // An extension is tried as the static function that it also is.
                const bool isExtension = scope == &type.Instance() && !method->selfType;
                if (!isExtension && !IsInherited(type, name, method)) TryMethod(form, name, *method);
            }
        }
    }
    for (const TypeInfo::Scope* scope : {&type.Instance(), &type.Static()}) {
        for (const auto& [name, member] : ByName(scope->members)) {
            if (!IsInherited(type, name, member)) TryMember(name, *member);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Every, BadArguments, testing::ValuesIn(TypeInfo::All().begin(), TypeInfo::All().end()),
                         [](const auto& info) { return info.param->Name(); });

}  // namespace
}  // namespace zib
