#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/platform/InputFile.h"

namespace Engine {

// What an outside JSON document may cost: bytes of text, levels of nesting
// and values in all (each value costs memory once parsed).
struct JsonLimits {
    std::size_t maxBytes = 4u * 1024u * 1024u;
    int maxDepth = 64;
    std::size_t maxValues = 256u * 1024u;
};

// Every JSON the game reads from outside (content, balance, settings, web
// answers) comes in through here: regular files only, within the limits,
// and every failure is one message naming the file and the position,
// never an exception.
class JsonInput {
public:
    // Nullopt when the text is not JSON or breaks the limits, with `error`
    // set to "<name>: invalid JSON at line L, column C: <reason>".
    template <class Json = nlohmann::json>
    static std::optional<Json> Parse(std::string_view text, const std::string& name, std::string& error,
                                     const JsonLimits& limits = {});

    template <class Json = nlohmann::json>
    static std::optional<Json> Read(const std::string& path, std::string& error, const JsonLimits& limits = {}) {
        const auto text = InputFile::Read(path, limits.maxBytes, error);
        if (!text) return std::nullopt;
        return Parse<Json>(*text, path, error, limits);
    }

    // Checks the text without building it; on failure `problem` is
    // "invalid JSON at line L, column C: <reason>" (no name).
    static bool Check(std::string_view text, const JsonLimits& limits, std::string& problem);
};

template <class Json>
std::optional<Json> JsonInput::Parse(std::string_view text, const std::string& name, std::string& error,
                                     const JsonLimits& limits) {
    std::string problem;
    if (!Check(text, limits, problem)) {
        error = name + ": " + problem;
        return std::nullopt;
    }
    Json document = Json::parse(text.begin(), text.end(), nullptr, false);
    if (document.is_discarded()) {
        error = name + ": invalid JSON";
        return std::nullopt;
    }
    return document;
}

}  // namespace Engine
