// One libFuzzer program for all the readers; `--target=NAME` chooses which. Start it through ./run.
//
// An input's first byte says which of the target's sample files it stands in for. The rest is that file.

#include "Uses.h"
#include "tests/support/EngineTest.h"

#include <fnmatch.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace fuzz {
namespace {

namespace fs = std::filesystem;

// Ties a target to the files it reads and the function that uses them. The pattern is matched
// against the path inside a sample folder, and its * also matches slashes.
struct Reader {
    std::string_view target;
    const char* filePattern;
    void (*use)(Sandbox&, const Input&);

    /// For files that are too large to be good seeds as they are.
    std::vector<engine::Bytes> (*split)(const engine::Bytes&) = nullptr;
};

// A target may have several rows, but they must stand together, or listTargets would print its
// name twice.
constexpr Reader kReaders[] = {
    {"tables", "@(gamedata.bin|AIData.bin|Scene/*)", useTables},
    {"actors", "ANIMATION/*", useActor},
    {"screens", "UI/*", useScreens},
    {"actions", "gameaction.bin", useControlActions},
    {"tutorials", "teachData.bin", useTutorials},
    {"particles", "ParticleEx/particle.bin", useParticleGroups},
    {"skeletons", "@(*.atlas|spine/*.json|EFFECT/*.json)", useSkeleton},
    {"maps", "*.@(tmx|tsx)", useTileMap},
    {"text", "fonts/@(diaoke|plain).fnt", useBitmapFont},
    {"text", "*.markup", useMarkup},
    {"pictures", "@(border/*.png|*.jpg)", useImage},
    {"pictures", "*sparks.json", useSimpleParticles},
    {"levels", "data/level-*.json", useLevels, splitLevels},
    {"game-screens", "UI/*", useGameScreens},
    {"settings", "settings.json", useSettings},
};

// One byte selects the sample, so a 257th could not be reached.
constexpr std::size_t kMostSamples = 256;
constexpr std::size_t kLargestSeed = 32 << 10;

struct Sample {
    const Reader* reader;
    std::string folder;
    std::string name;
};

// Filled once at start-up. An input's first byte is an index into this list, so adding or removing
// sample files can change what a saved input stands for.
std::vector<Sample> samples;

std::vector<fs::path> sortedEntries(auto iterator) {
    std::vector<fs::path> paths(begin(iterator), end(iterator));
    // Directory iterators promise no order. Sorting keeps the sample indexes the same from run to
    // run.
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::vector<fs::path> sampleFolders() {
    // The order matters: folders named first get the lowest indexes and are the last to lose
    // samples to the limit.
    std::vector<fs::path> folders{support::testSources() + "/fuzz/samples", support::builtAssets()};
    for (const fs::path& folder : sortedEntries(fs::directory_iterator(support::testAssets("")))) {
        folders.push_back(folder);
    }
    return folders;
}

void findSamples(std::string_view target) {
    for (const fs::path& folder : sampleFolders()) {
        for (const fs::path& file : sortedEntries(fs::recursive_directory_iterator(folder))) {
            const std::string name = file.lexically_relative(folder);
            for (const Reader& reader : kReaders) {
                // An empty target matches no row, which leaves the list empty and makes the caller
                // print the targets.
                if (reader.target == target && fnmatch(reader.filePattern, name.c_str(), FNM_EXTMATCH) == 0 &&
                    samples.size() < kMostSamples) {
                    samples.push_back({&reader, folder, name});
                }
            }
        }
    }
}

void writeSeeds(const fs::path& corpus) {
    // Counts apart from the index, as one sample may give several seeds, or none if it is too
    // large.
    int count = 0;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        const auto& [reader, folder, name] = samples[index];
        const engine::Bytes file = engine::Files().readBytes(fs::absolute(fs::path(folder) / name)).value();
        for (const engine::Bytes& seed :
             reader->split != nullptr ? reader->split(file) : std::vector(1, file)) {
            if (seed.size() <= kLargestSeed) {
                std::ofstream out(corpus / ("seed-" + std::to_string(count++)), std::ios::binary);
                // Puts the index in front, just as LLVMFuzzerTestOneInput expects it: a 40-byte
                // file of sample 3 becomes a 3 and then the 40 bytes. Indexes above 127 survive
                // the cast to char, as they are read back unsigned.
                out.put(static_cast<char>(index)) << std::string(seed.begin(), seed.end());
            }
        }
    }
}

void listTargets() {
    std::string_view last;
    for (const Reader& reader : kReaders) {
        if (std::exchange(last, reader.target) != reader.target) {
            // puts needs a terminated string, which holds because the targets are string literals.
            std::puts(reader.target.data());
        }
    }
}

// libFuzzer leaves alone the arguments that start with two dashes.
std::string_view optionOf(std::span<char*> arguments, std::string_view prefix) {
    // The first match wins, so "--target=maps" gives "maps". The result points into the argument
    // itself, and is empty both for a missing option and for one without a value.
    for (const std::string_view argument : arguments) {
        if (argument.starts_with(prefix)) {
            return argument.substr(prefix.size());
        }
    }
    return {};
}

} // namespace
} // namespace fuzz

// libFuzzer treats this hook as optional and looks it up by name, so it has to stay visible even
// when other symbols are hidden.
extern "C" [[gnu::visibility("default")]] int LLVMFuzzerInitialize(int* count, char*** values) {
    using namespace fuzz;
    const std::span arguments(*values, *count);
    findSamples(optionOf(arguments, "--target="));
    if (samples.empty()) {
        listTargets();
        // A bare call is a request for the list and succeeds. An unknown target prints the same
        // list but fails.
        std::exit(*count == 1 ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    // Start-up goes on afterwards, so a single run can write the seeds and then fuzz from them.
    if (const std::string_view corpus = optionOf(arguments, "--seeds-into="); !corpus.empty()) {
        writeSeeds(corpus);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace fuzz;
    // Never destroyed: at exit, the statics that its engine needs would go before it.
    static Sandbox& sandbox = *std::make_unique<Sandbox>().release();
    // An empty input has no first byte to choose a sample with.
    if (size > 0) {
        // With ten samples, a byte of 23 selects sample 3. A seed's own index is below the size
        // and so selects itself.
        const Sample& sample = samples[data[0] % samples.size()];
        sample.reader->use(sandbox, {sample.folder, sample.name, {data + 1, data + size}});
    }
    return 0;
}
