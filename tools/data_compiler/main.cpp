// Compiles the game's data files for the browser build: every JSON file under ASSETS_DIR is
// parsed and written to the same path under OUT_DIR in the compact form the browser build
// reads (platform/data/compiled_document.hpp). A file is rewritten only when its compiled
// form changed. Any file that is not JSON stops the build with its error.
//
//     data_compiler ASSETS_DIR OUT_DIR

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "platform/data/compiled_document.hpp"
#include "platform/data/json_document.hpp"

namespace fs = std::filesystem;

namespace {

std::optional<std::string> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool WriteIfChanged(const fs::path& path, const std::string& content) {
    if (ReadFile(path) == content) return true;
    fs::create_directories(path.parent_path());
    const fs::path fresh = path.string() + ".new";
    {
        std::ofstream out(fresh, std::ios::binary);
        out << content;
        if (!out) return false;
    }
    fs::rename(fresh, path);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: data_compiler ASSETS_DIR OUT_DIR\n");
        return 2;
    }
    const fs::path assets = argv[1], out = argv[2];
    int failures = 0;
    for (const auto& entry : fs::recursive_directory_iterator(assets)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        const std::string name = fs::relative(entry.path(), assets).generic_string();
        const std::optional<std::string> text = ReadFile(entry.path());
        std::string error = "cannot be read";
        const std::optional<platform::DataValue> document =
            text ? platform::ParseJson(*text, error) : std::nullopt;
        if (!document) {
            std::fprintf(stderr, "%s: %s\n", name.c_str(), error.c_str());
            ++failures;
            continue;
        }
        if (!WriteIfChanged(out / name, platform::EncodeDocument(*document))) {
            std::fprintf(stderr, "%s: cannot write %s\n", name.c_str(), (out / name).c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
