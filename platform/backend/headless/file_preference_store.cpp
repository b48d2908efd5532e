/*
 * Mirrors an in-memory preference map to a JSON Lines file. The constructor fills the map by
 * parsing the file line by line; after that a change goes to the map through the base class, and
 * Save then rewrites the entire file from the map. Entries skipped as damaged at load therefore
 * vanish from disk at the next successful save. The file helpers report failure through errno, so
 * cleanup calls are arranged to preserve it for the log.
 */
#include "platform/backend/headless/file_preference_store.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/engine/log.hpp"

namespace platform {
namespace {

using nlohmann::json;

// Reads the whole file; on failure returns nullopt and leaves errno set.
std::optional<std::string> ReadWholeFile(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string text;
    char buffer[4096];
    for (;;) {
        ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count > 0) {
            text.append(buffer, static_cast<std::size_t>(count));
        } else if (count == 0) {
            break;
        } else if (errno != EINTR) {
            // close may change errno, which Load reads afterwards to tell a missing file from a
            // real failure.
            int error = errno;
            ::close(fd);
            errno = error;
            return std::nullopt;
        }
    }
    ::close(fd);
    return text;
}

bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t count = ::write(fd, data.data(), data.size());
        if (count < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // write may accept only part of the data: if 4096 of 10000 bytes go out, the other 5904
        // are tried on the next turn.
        data.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

// Names the directory Save must flush after the rename: "a/b.json" gives "a", "/b.json" gives "/"
// and a bare "b.json" gives ".".
std::string DirectoryOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool IsBlank(std::string_view line) {
    return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

// One line of the file, or the reason it cannot be read.
struct ParsedLine {
    std::string key;
    PreferenceValue value;
    const char* problem = nullptr;
};

ParsedLine ParseLine(std::string_view line) {
    ParsedLine parsed;
    // The final false turns exceptions off, so bad text comes back as a discarded value.
    json entry = json::parse(line.begin(), line.end(), nullptr, false);
    if (entry.is_discarded()) {
        parsed.problem = "not valid JSON";
        return parsed;
    }
    if (!entry.is_array() || entry.size() != 2) {
        parsed.problem = "not a [key, value] pair";
        return parsed;
    }
    if (!entry[0].is_string()) {
        parsed.problem = "the key is not a string";
        return parsed;
    }
    parsed.key = entry[0].get<std::string>();
    const json& value = entry[1];
    // Integers must fit an int32: 2147483647 is taken, 2147483648 is refused, and so is 25.0,
    // which the parser holds as floating point. The library stores parsed non-negative integers as
    // unsigned, so the first number branch takes those and the second takes negatives down to
    // -2147483648.
    constexpr std::int64_t lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t highest = std::numeric_limits<std::int32_t>::max();
    if (value.is_string()) {
        parsed.value = {value.get<std::string>(), false};
    } else if (value.is_number_unsigned() && value.get<std::uint64_t>() <= highest) {
        parsed.value = {std::to_string(value.get<std::uint64_t>()), true};
    } else if (value.is_number_integer() && !value.is_number_unsigned() &&
               value.get<std::int64_t>() >= lowest && value.get<std::int64_t>() <= highest) {
        parsed.value = {std::to_string(value.get<std::int64_t>()), true};
    } else {
        parsed.problem = "the value is neither a string nor a 32-bit integer";
    }
    return parsed;
}

}  // namespace

FilePreferenceStore::FilePreferenceStore(std::string path) : path_(std::move(path)) {
    Load();
}

void FilePreferenceStore::Store(std::string_view key, PreferenceValue value) {
    MemoryPreferenceStore::Store(key, std::move(value));
    Save();
}

void FilePreferenceStore::Erase(std::string_view key) {
    // Erasing an absent key changes nothing, so it costs no disk write.
    if (!HasKey(key)) return;
    MemoryPreferenceStore::Erase(key);
    Save();
}

void FilePreferenceStore::EraseAll() {
    MemoryPreferenceStore::EraseAll();
    Save();
}

// Entries go in through the base-class Store, because the override would call Save for each line
// and rewrite the file from a half-filled map.
void FilePreferenceStore::Load() {
    std::optional<std::string> text = ReadWholeFile(path_);
    if (!text) {
        if (errno != ENOENT) {
            LogError("Cannot read preferences file \"" + path_ + "\": " + std::strerror(errno) +
                     "; starting without saved preferences");
        }
        return;
    }
    std::string_view rest = *text;
    int lineNumber = 0, lineCount = 0, damagedCount = 0, firstDamaged = 0;
    const char* firstProblem = nullptr;
    while (!rest.empty()) {
        std::size_t newline = rest.find('\n');
        std::string_view line = rest.substr(0, newline);
        // A last line without a newline takes all that remains, which ends the loop; otherwise
        // newline + 1 steps over the separator.
        rest.remove_prefix(newline == std::string_view::npos ? rest.size() : newline + 1);
        ++lineNumber;
        if (IsBlank(line)) continue;
        ++lineCount;
        ParsedLine parsed = ParseLine(line);
        if (parsed.problem) {
            if (damagedCount++ == 0) {
                firstDamaged = lineNumber;
                firstProblem = parsed.problem;
            }
            continue;
        }
        // The writer never repeats a key; should a line repeat one, the later line wins.
        MemoryPreferenceStore::Store(parsed.key, std::move(parsed.value));
    }
    if (damagedCount > 0) {
        LogError("Preferences file \"" + path_ + "\" is damaged: skipped " +
                 std::to_string(damagedCount) + " of " + std::to_string(lineCount) +
                 " entries (first at line " + std::to_string(firstDamaged) + ": " + firstProblem +
                 ")");
    }
}

void FilePreferenceStore::Save() const {
    std::string text;
    for (const auto& [key, value] : values()) {
        // Invalid UTF-8 is written as U+FFFD rather than failing the whole save.
        constexpr auto replace = json::error_handler_t::replace;
        text += '[';
        text += json(key).dump(-1, ' ', false, replace);
        text += ',';
        // An integer's text is always the decimal form of an int32 (SetInt or a checked load).
        text += value.isInt ? value.text : json(value.text).dump(-1, ' ', false, replace);
        text += "]\n";
    }

    const std::string temporary = path_ + ".tmp";
    const char* step = nullptr;
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        step = "creating the temporary file";
    } else {
        // The contents are flushed before the rename; otherwise a crash could leave the real name
        // on a file whose data never reached the disk.
        if (!WriteAll(fd, text)) {
            step = "writing the temporary file";
        } else if (::fsync(fd) != 0) {
            step = "flushing the temporary file";
        }
        // Keeps the errno of the first failure: close may set it only when everything before it
        // succeeded.
        int error = errno;
        if (::close(fd) != 0 && !step) {
            step = "closing the temporary file";
        } else {
            errno = error;
        }
        if (!step && ::rename(temporary.c_str(), path_.c_str()) != 0) step = "renaming";
        if (step) {
            error = errno;
            ::unlink(temporary.c_str());
            errno = error;
        }
    }
    if (!step) {
        // The rename is durable only once the directory entry is on disk.
        int directory = ::open(DirectoryOf(path_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // The new file is already in place here; a failure means only that the rename might not
        // survive a crash.
        if (directory < 0 || ::fsync(directory) != 0) step = "flushing the directory";
        if (directory >= 0) {
            int error = errno;
            ::close(directory);
            errno = error;
        }
    }
    if (step) {
        LogError("Cannot save preferences file \"" + path_ + "\": " + step +
                 " failed: " + std::strerror(errno) + "; the change is kept in memory");
    }
}

}  // namespace platform
