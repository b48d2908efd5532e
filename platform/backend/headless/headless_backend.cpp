/*
 * Serves text assets from memory first and then from a folder on disk, and keeps a copy of the
 * last presented draw list.
 */
#include "platform/backend/headless/headless_backend.hpp"

#include <fstream>
#include <sstream>

namespace platform {

HeadlessBackend::HeadlessBackend(std::string assetsDir) : assetsDir_(std::move(assetsDir)) {}

std::optional<std::string> HeadlessBackend::ReadText(std::string_view path) {
    if (const auto file = files_.find(path); file != files_.end()) return file->second;
    // Without this check an empty folder name would turn "a.json" into "/a.json", a path from the
    // file system's root.
    if (assetsDir_.empty()) return std::nullopt;
    // Resource paths never leave the assets folder.
    if (path.empty() || path.front() == '/' || path.find("..") != std::string_view::npos)
        return std::nullopt;
    std::ifstream file(assetsDir_ + "/" + std::string(path), std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void HeadlessBackend::Present(const DrawList& list) {
    lastPresented_ = list;
    ++presentCount_;
}

}  // namespace platform
