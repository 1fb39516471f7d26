#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace App {

// The screen without pixels: every active widget with its path, kind, text
// as shown, whether it takes input and its fill amount (null where a field
// does not apply), for tests and designers (--ui-dump).
class UiDump {
public:
    static nlohmann::ordered_json Build();
    // Writes the dump durably; false with `error` set on failure.
    static bool Write(const std::string& path, std::string& error);
};

}  // namespace App
