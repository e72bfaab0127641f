/*
 * The command line of zib-pack. Each Add function registers a subcommand whose callback does the
 * work while main parses the arguments, so failures of the work and of the parsing both surface in
 * main. There they become an exit status and messages on the error stream.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "pack/checks/api_reference.h"
#include "pack/checks/content_check.h"
#include "pack/library/package.h"
#include "pack/library/patches/content_packs.h"
#include "pack/library/patches/hot_patch.h"
#include "platform/base/files.h"
#include "platform/base/strings.h"

namespace {

// Tells a wrong command line from work that failed, which ends with EXIT_FAILURE.
constexpr int kUsageStatus = 2;

void AddPackageCommand(CLI::App& app) {
    // Static, here and in the other commands, because CLI11 keeps references to these variables
    // and fills them during parsing, long after this function has returned. It also lets the
    // callbacks use them without a capture.
    static std::string content;
    static std::string out;
    CLI::App* const command = app.add_subcommand("package", "Turn a content folder into a package that zib can run");
    command->add_option("CONTENT", content, "Holds lua/, Assets/ and streaming/")
        ->required()
        ->check(CLI::ExistingDirectory);
    static bool strict = false;
    command->add_option("OUT", out, "A new or empty directory, or an earlier package to replace")->required();
    command->add_flag("--strict", strict, "Fail on warnings as well");
    command->callback([] {
        for (const std::string& warning : zib::pack::BuildCheckedPackage(content, out, strict)) {
            // Warnings do not go to standard output, and by themselves leave the exit status at
            // success.
            std::cerr << "zib-pack: warning: " << warning << '\n';
        }
    });
}

void AddPatchCommand(CLI::App& app) {
    static std::string oldPackage;
    static std::string newPackage;
    static std::string serverDir;
    CLI::App* const command = app.add_subcommand("patch", "Add the next hot patch to a web server's folder");
    command->add_option("OLD_PACKAGE", oldPackage, "What players have")->required()->check(CLI::ExistingDirectory);
    command->add_option("NEW_PACKAGE", newPackage, "What they are to get")->required()->check(CLI::ExistingDirectory);
    command->add_option("SERVER_DIR", serverDir, "Made when it is missing")->required();
    // The path of the new patch is all that goes to standard output, so a script can pick it up.
    command->callback([] { std::cout << zib::pack::AddHotPatch(oldPackage, newPackage, serverDir) << '\n'; });
}

// Reports the packs that did not change as well, since the returned table holds the current
// version of each.
void AddContentPacksCommand(CLI::App& app) {
    static std::string package;
    static std::string serverDir;
    CLI::App* const command = app.add_subcommand("content-packs", "Add a package's content packs to that folder");
    command->add_option("PACKAGE", package, "Requires these versions from then on")
        ->required()
        ->check(CLI::ExistingDirectory);
    command->add_option("SERVER_DIR", serverDir, "Made when it is missing")->required();
    command->callback([] {
        for (const auto& [name, version] : zib::pack::PublishAndRequireContentPacks(package, serverDir).Entries()) {
            std::cout << kiln::Format("{0} is at version {1}\n", name, version);
        }
    });
}

void AddApiCommand(CLI::App& app) {
    static std::string directory;
    static std::string settings;
    CLI::App* const command =
        app.add_subcommand("api", "Write the reference of what scripts can call: Markdown, and Lua annotations");
    command->add_option("DIR", directory, "Made when it is missing; files that are no longer wanted are removed")
        ->required();
    command->add_option("--settings", settings, "Also write the page of settings to this file");
    command->callback([] {
        zib::pack::WriteApiReference(directory);
        // Stays empty when the option is not given, and then no page is written.
        if (!settings.empty()) kiln::WriteFile(settings, zib::pack::SettingsPage());
    });
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Makes packages and patches for zib.");
    // Allows no command at all as far as the parser is concerned; two are refused.
    app.require_subcommand(0, 1);
    app.set_version_flag("--version", "zib-pack " ZIB_VERSION);
    AddPackageCommand(app);
    AddPatchCommand(app);
    AddContentPacksCommand(app);
    AddApiCommand(app);
    try {
        // Runs the chosen command's callback too, so an exception from the library passes through
        // here.
        app.parse(argc, argv);
        // Asked here rather than by the parser, which would say so before it names an unknown word.
        if (app.get_subcommands().empty()) throw CLI::RequiredError("A command (package, patch, content-packs or api)");
    } catch (const CLI::Success& help) {
        // Prints the requested text and returns 0.
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        std::cerr << "zib-pack: " << error.what() << '\n';
        return kUsageStatus;
    } catch (const std::exception& error) {
        // A check names each problem on a line of its own.
        for (const std::string_view line : kiln::Split(error.what(), "\n")) std::cerr << "zib-pack: " << line << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
