#include "platform/data/template_store.hpp"

#include <nlohmann/json.hpp>

#include "platform/data/template_compiler.hpp"
#include "platform/engine/log.hpp"

namespace platform {
namespace {

using nlohmann::json;

// Only asked after a parse failed, to say where: the parser's own message, which gives the
// line and column ("at line 3, column 5: syntax error while parsing object key - ...").
class ParseErrorCatcher final : public nlohmann::json_sax<json> {
public:
    std::string message = "malformed JSON";

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& error) override {
        const std::string what = error.what();
        const std::size_t at = what.find("parse error ");
        if (at != std::string::npos)
            message = "malformed JSON " + what.substr(at + 12);
        else
            message = "malformed JSON at byte " + std::to_string(position) + ": " + what;
        return false;
    }
};

std::string DescribeParseError(const std::string& text) {
    ParseErrorCatcher catcher;
    json::sax_parse(text, &catcher);
    return catcher.message;
}

}  // namespace

TemplateStore::Result TemplateStore::Get(const std::string& path, bool nested) {
    if (const auto found = loaded_.find(path); found != loaded_.end())
        return {Status::Loaded, found->second, {}};
    for (std::size_t i = 0; i < loading_.size(); ++i) {
        if (loading_[i].first != path) continue;
        if (!nested) return {Status::Loading, loading_[i].second, {}};
        std::string chain;
        for (std::size_t j = i; j < loading_.size(); ++j) chain += loading_[j].first + " -> ";
        return {Status::Cycle, nullptr, chain + path};
    }
    if (loading_.size() >= MaxChain) return {Status::TooDeep, nullptr, {}};
    const std::optional<std::string> text = reader_ ? reader_(path) : std::nullopt;
    if (!text) return {Status::Missing, nullptr, {}};
    const json document = json::parse(*text, nullptr, false);
    if (document.is_discarded()) {
        LogError(path + ": " + DescribeParseError(*text));
        return {Status::Failed, nullptr, {}};
    }
    auto loaded = std::make_shared<DataTemplate>(path);
    loading_.emplace_back(path, loaded);
    const bool compiled = TemplateCompiler(*this, *loaded).Compile(document);
    loading_.pop_back();
    if (!compiled) return {Status::Failed, nullptr, {}};
    loaded_.emplace(path, loaded);
    return {Status::Loaded, std::move(loaded), {}};
}

}  // namespace platform
