// The content builder: turns the sources under content/ into the bundles, tables and clips the game reads.
//   pebble_content table <name> <in.txt>... <out.bytes>
//   pebble_content synth <sounds.txt> <out dir> <stamp>
//   pebble_content pack <desc.tpl> <out bundle> <art dir> <png dir> <tables dir> <component list> <index out>
//   pebble_content finish <content dir> <lookups.txt> <audio dir> <stamp> <index>...
//   pebble_content faces <faces.txt> <out dir>
// Every output is rewritten only when its bytes change. Errors go to stderr and fail the command.
#include <cstdio>
#include <string>
#include <vector>

#include "content/builder/face_parts.hpp"
#include "content/builder/finish.hpp"
#include "content/builder/pack.hpp"
#include "content/builder/synth.hpp"
#include "content/builder/table_text.hpp"
#include "content/builder/write_if_changed.hpp"

namespace {

// Returns the exit code as well as printing, so a command can report and stop with a single
// `return fail(...)`.
int fail(const std::string& message) {
    std::fprintf(stderr, "content error: %s\n", message.c_str());
    return 1;
}

// The first argument is the table's name, the last is the output, and those between are inputs;
// three is the least that leaves one input.
int table(const std::vector<std::string>& a) {
    if (a.size() < 3) return fail("usage: table <name> <in.txt>... <out.bytes>");
    std::vector<content::TableSource> sources;
    // `i + 1 < a.size()` keeps the output path out of the inputs: with name, x.txt, y.txt,
    // out.bytes the loop takes 1 and 2.
    for (std::size_t i = 1; i + 1 < a.size(); ++i) {
        sources.push_back({"", a[i]});
        if (!content::readFile(a[i], sources.back().text)) return fail("cannot read " + a[i]);
    }
    auto built = content::buildTable(a[0], sources);
    if (!built) return fail(built.error());
    std::vector<std::uint8_t> bytes = std::move(built.value());
    // Scrambles in place before the write, so the comparison with the file on disk is between
    // scrambled bytes on both sides.
    content::scrambleTable(bytes);
    if (!content::writeIfChanged(a.back(),
                                 std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())))
        return fail("cannot write " + a.back());
    return 0;
}

// Clips are written as they are made, so a bad sound stops the run with the earlier clips already
// on disk.
int synth(const std::vector<std::string>& a) {
    if (a.size() != 3) return fail("usage: synth <sounds.txt> <out dir> <stamp>");
    std::string text;
    if (!content::readFile(a[0], text)) return fail("cannot read " + a[0]);
    auto specs = content::parseSounds(text, a[0]);
    if (!specs) return fail(specs.error());
    for (const content::SoundSpec& spec : specs.value()) {
        auto samples = content::synthesise(spec);
        if (!samples) return fail(a[0] + ":" + std::to_string(spec.line) + ": " + samples.error());
        const std::string out = a[1] + "/" + spec.name + ".wav";
        if (!content::writeIfChanged(out, content::wavFile(samples.value())))
            return fail("cannot write " + out);
    }
    // The stamp comes last, so it is written only once every clip has been, and a failed run
    // returns before touching it.
    return content::writeIfChanged(a[2], std::to_string(specs->size()) + " clips\n")
               ? 0
               : fail("cannot write " + a[2]);
}

int pack(const std::vector<std::string>& a) {
    if (a.size() != 7 && a.size() != 8)
        return fail(
            "usage: pack <desc> <out> <art dir> <png dir> <tables dir> <component list> <index> [generated "
            "dir]");
    // The braces fill the options by position, so the command line's order has to match the order
    // runPack's parameter type expects. Without an eighth argument the generated folder is passed
    // as an empty string.
    return content::runPack({a[0], a[1], a[2], a[3], a[4], a[5], a[6], a.size() == 8 ? a[7] : ""});
}

// Parsing and drawing both finish before the first write, so an error in the text leaves the
// output folder as it was.
int faces(const std::vector<std::string>& a) {
    if (a.size() != 2) return fail("usage: faces <faces.txt> <out dir>");
    std::string text;
    if (!content::readFile(a[0], text)) return fail("cannot read " + a[0]);
    auto parts = content::parseFaceParts(text, a[0]);
    if (!parts) return fail(parts.error());
    auto drawn = content::drawFaceParts(parts.value());
    if (!drawn) return fail(drawn.error());
    for (const content::FaceOutput& output : drawn.value()) {
        const std::string out = a[1] + "/" + output.file;
        if (!content::writeIfChanged(out, output.text)) return fail("cannot write " + out);
    }
    return 0;
}

// Four arguments are enough: everything from the fifth on is an index, and with none the list is
// simply empty.
int finish(const std::vector<std::string>& a) {
    if (a.size() < 4) return fail("usage: finish <content dir> <lookups.txt> <audio dir> <stamp> <index>...");
    content::FinishOptions o;
    o.contentDir = a[0];
    o.rules = a[1];
    o.audioDir = a[2];
    o.stamp = a[3];
    o.indexes.assign(a.begin() + 4, a.end());
    return content::runFinish(o);
}

}  // namespace

// With a command but nothing after it, args is empty and the command's own count check prints its
// usage. The command's return value becomes the exit code.
int main(int argc, char** argv) {
    if (argc < 2) return fail("usage: pebble_content table|synth|pack|finish|faces ...");
    const std::string command = argv[1];
    std::vector<std::string> args(argv + 2, argv + argc);
    if (command == "table") return table(args);
    if (command == "synth") return synth(args);
    if (command == "pack") return pack(args);
    if (command == "finish") return finish(args);
    if (command == "faces") return faces(args);
    return fail("unknown command " + command);
}
