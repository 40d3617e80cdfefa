// Turns the sources in data/ into the pictures and sounds that the game loads.

#include <CLI/CLI.hpp>
#include <iostream>

#include "tools/bake/Art.h"
#include "tools/bake/Preview.h"
#include "tools/bake/Synth.h"

// The callbacks run inside app.parse, so failures while baking reach the same try block as
// mistakes in the arguments. Exactly one subcommand is required, which lets them share the source
// and output variables.
int main(int argc, char** argv) {
    CLI::App app("Bakes the art and sounds of Think Sideways.");
    app.require_subcommand(1);
    std::string source, output, depfile;
    std::vector<std::string> ids;
    const auto addCommand = [&](const char* name, const char* purpose, const char* reads, const char* writes) {
        auto* command = app.add_subcommand(name, purpose);
        command->add_option(reads, source)->required()->check(CLI::ExistingFile);
        command->add_option(writes, output)->required();
        return command;
    };

    // callback returns the subcommand, so the option added after it belongs to "art" alone.
    addCommand("art", "Write a sheet's sprites as PNG files, with an index", "sheet", "folder")
        ->callback([&] { bake::BakeArt(source, output, depfile); })
        ->add_option("--depfile", depfile, "Also list the sheets that were read, for the build");
    addCommand("preview", "Write a contact sheet of a sheet's sprites", "sheet", "png")
        ->callback([&] { bake::WritePreview(source, output, ids); })
        ->add_option("ids", ids, "Only these sprites");
    addCommand("sound", "Play a score into a WAV file", "score", "wav")->callback([&] {
        bake::WriteWav(bake::Synthesise(bake::ReadScore(source)), output);
    });

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // ParseError derives from std::exception and has to be caught first. A request for help
        // arrives here too, and exit prints it and returns 0.
        return app.exit(error);
    } catch (const std::exception& error) {
        std::cerr << "bake: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
