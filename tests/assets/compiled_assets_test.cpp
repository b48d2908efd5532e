// The game's data files in the compiled form the browser build reads (tools/data_compiler):
// every one holds the same data as its JSON, and the game plays from them alone.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/data/compiled_document.hpp"
#include "platform/data/json_document.hpp"
#include "platform/engine/game_object.hpp"
#include "tests/support/play_scene_fixture.hpp"

using platform::DataValue;
using platform::LogLevel;

namespace {

namespace fs = std::filesystem;

struct DataFile {
    std::string path;  // "Scenes/1_Play.json"
    std::string text;
};

std::vector<DataFile> DataFiles() {
    std::vector<DataFile> files;
    for (const auto& entry : fs::recursive_directory_iterator(GAME_ASSETS_DIR)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files.push_back({fs::relative(entry.path(), GAME_ASSETS_DIR).generic_string(),
                         std::string(std::istreambuf_iterator<char>(in), {})});
    }
    return files;
}

class CompiledAssetsTest : public PlaySceneFixture {
  protected:
    // Every data file of the backend replaced by its compiled form, as the browser reads it.
    void UseCompiledFiles() {
        for (const DataFile& file : DataFiles()) {
            std::string error;
            const auto document = platform::ParseJson(file.text, error);
            ASSERT_TRUE(document) << file.path << ": " << error;
            backend.SetFile(file.path, platform::EncodeDocument(*document));
        }
    }
};

TEST_F(CompiledAssetsTest, EveryDataFileCompilesToTheSameDataAndIsSmaller) {
    const std::vector<DataFile> files = DataFiles();
    ASSERT_GE(files.size(), 30u);
    for (const DataFile& file : files) {
        SCOPED_TRACE(file.path);
        std::string error;
        const auto parsed = platform::ParseJson(file.text, error);
        ASSERT_TRUE(parsed) << error;
        const std::string compiled = platform::EncodeDocument(*parsed);
        EXPECT_LT(compiled.size(), file.text.size());
        const auto decoded = platform::DecodeDocument(compiled, error);
        ASSERT_TRUE(decoded) << error;
        EXPECT_TRUE(*decoded == *parsed);
    }
}

// Each scene and template loads from its compiled form into the same objects and components
// as from its JSON, without an error line.
TEST_F(CompiledAssetsTest, EveryTemplateLoadsFromItsCompiledFormAsFromItsJson) {
    std::vector<std::string> templates;
    for (const DataFile& file : DataFiles())
        if (file.path.starts_with("Scenes/") || file.path.starts_with("Prefabs/"))
            templates.push_back(file.path);
    std::vector<std::pair<std::size_t, std::size_t>> fromJson;
    for (const std::string& path : templates) {
        const auto loaded =
            std::dynamic_pointer_cast<const platform::DataTemplate>(cache.Load(path));
        ASSERT_NE(loaded, nullptr) << path;
        fromJson.emplace_back(loaded->ObjectCount(), loaded->ComponentCount());
    }
    cache.Clear();
    UseCompiledFiles();
    for (std::size_t i = 0; i < templates.size(); ++i) {
        SCOPED_TRACE(templates[i]);
        const auto loaded =
            std::dynamic_pointer_cast<const platform::DataTemplate>(cache.Load(templates[i]));
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->ObjectCount(), fromJson[i].first);
        EXPECT_EQ(loaded->ComponentCount(), fromJson[i].second);
    }
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{});
}

// Scenes, templates, texts and sound list all compiled: level 1 shows its title in the
// player's language and is solved by dragging it into the box, as from JSON.
TEST_F(CompiledAssetsTest, LevelOnePlaysFromCompiledDataAlone) {
    UseCompiledFiles();
    StartPlaying("zh-CN");
    const auto title = CentreOf("Level1/TitleCN");
    const auto box = CentreOf("Level1/Box");
    ASSERT_TRUE(title && box);
    Drag(*title, *box);
    ASSERT_NE(world->Find("Level1/CorrectMark"), nullptr);
    RunFor(1.2);
    EXPECT_EQ(StateOf("Canvas/SuccessView"), platform::ViewState::Visible);
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{});
}

}  // namespace
