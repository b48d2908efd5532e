/*
 * Resolves paths to shared templates, keeping those that compile for later calls. The compiler
 * receives this store, so it can request further templates while one is unfinished. The chain of
 * unfinished files exposes cycles and bounds the depth.
 */
#include "platform/data/template_store.hpp"

#include "platform/data/document_reader.hpp"
#include "platform/data/template_compiler.hpp"
#include "platform/engine/log.hpp"

namespace platform {

TemplateStore::Result TemplateStore::Get(const std::string& path, bool nested) {
    if (const auto found = loaded_.find(path); found != loaded_.end())
        return {Status::Loaded, found->second, {}};
    for (std::size_t i = 0; i < loading_.size(); ++i) {
        if (loading_[i].first != path) continue;
        if (!nested) return {Status::Loading, loading_[i].second, {}};
        std::string chain;
        // Starts at the repeated file, not the outermost: with a, b and c loading, nesting b gives
        // "b -> c -> b".
        for (std::size_t j = i; j < loading_.size(); ++j) chain += loading_[j].first + " -> ";
        return {Status::Cycle, nullptr, chain + path};
    }
    if (loading_.size() >= MaxChain) return {Status::TooDeep, nullptr, {}};
    const std::optional<std::string> text = reader_ ? reader_(path) : std::nullopt;
    if (!text) return {Status::Missing, nullptr, {}};
    std::string error;
    const std::optional<DataValue> document = ReadDocument(*text, error);
    if (!document) {
        LogError(path + ": " + error);
        return {Status::Failed, nullptr, {}};
    }
    auto loaded = std::make_shared<DataTemplate>(path);
    // Listed before compiling, so a request for the same path finds this unfinished template
    // instead of compiling it again.
    loading_.emplace_back(path, loaded);
    const bool compiled = TemplateCompiler(*this, *loaded).Compile(*document);
    loading_.pop_back();
    // A failed template is not stored, so a later call reads the file again.
    if (!compiled) return {Status::Failed, nullptr, {}};
    loaded_.emplace(path, loaded);
    return {Status::Loaded, std::move(loaded), {}};
}

}  // namespace platform
