/*
 * Picks the decoder by the content, not by a file name: compiled data first, then JSON if
 * GAME_READS_JSON is set, otherwise an error.
 */
#include "platform/data/document_reader.hpp"

#include "platform/data/compiled_document.hpp"

#if GAME_READS_JSON
#include "platform/data/json_document.hpp"
#endif

namespace platform {

std::optional<DataValue> ReadDocument(const std::string& content, std::string& error) {
    if (IsCompiledDocument(content)) return DecodeDocument(content, error);
#if GAME_READS_JSON
    return ParseJson(content, error);
#else
    error = "not compiled data (the build compiles every data file)";
    return std::nullopt;
#endif
}

}  // namespace platform
