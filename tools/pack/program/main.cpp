#include <iostream>

#include <CLI/CLI.hpp>

#include "pack/library/package.h"

namespace {

void AddPackageCommand(CLI::App& app) {
    static std::string content;
    static std::string out;
    CLI::App* const command = app.add_subcommand("package", "Turn a content folder into a package that zib can run");
    command->add_option("CONTENT", content, "Holds lua/, Assets/ and streaming/")
        ->required()
        ->check(CLI::ExistingDirectory);
    command->add_option("OUT", out, "A new or empty directory, or an earlier package to replace")->required();
    command->callback([] { zib::pack::BuildPackage(content, out); });
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Makes packages and patches for zib.");
    app.require_subcommand(1);
    AddPackageCommand(app);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    } catch (const std::exception& error) {
        std::cerr << "zib-pack: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
