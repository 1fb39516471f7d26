#pragma once

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "balance/models/ConfigRecord.h"
#include "balance/models/LocalizedText.h"
#include "balance/schema/ConfigLocation.h"
#include "engine/math/Color.h"

namespace Game {

// A reference read from a record, checked once every document is parsed.
struct PendingReference {
    std::string Where;  // "<file>: record [i] "id", key "k""
    std::string Id;
    std::string_view ExpectedKind;
    bool (*Accepts)(const Models::ConfigRecord& record);
};

// Reads one record's keys into its fields. Every problem becomes one line
// naming the file, the record, the key and what was expected; a field with a
// problem keeps its default.
class RecordReader {
public:
    RecordReader(const nlohmann::json& object, ConfigLocation location, std::vector<std::string>& problems,
                 std::vector<PendingReference>& references);

    void Int(std::string_view key, std::int32_t& value);
    void Float(std::string_view key, float& value);
    void String(std::string_view key, std::string& value);
    void Color(std::string_view key, Engine::Color& value);
    void Text(std::string_view key, Models::LocalizedText& value);

    template <class E>
    void Enum(std::string_view key, E& value) {
        const nlohmann::json* json = Required(key);
        std::int32_t number = 0;
        if (json == nullptr || !ReadInt(key, *json, number, EnumExpectation(value))) {
            return;
        }
        const E candidate = static_cast<E>(number);
        if (!IsDefined(candidate)) {
            Report(key, fmt::format("expected {0}, found {1}", EnumExpectation(value), number));
            return;
        }
        value = candidate;
    }

    // A single reference: the configId of a record of kind T (or derived).
    template <class T>
    void Reference(std::string_view key, std::string& id) {
        if (ReadId(key, id)) {
            AddReference(key, id, T::KindName, &Accepts<T>);
        }
    }

    // A list reference; an absent key leaves the list empty.
    template <class T>
    void ReferenceList(std::string_view key, std::vector<std::string>& ids) {
        ReadIdList(key, ids, T::KindName, &Accepts<T>);
    }

    // Reports the keys that no field has read (misspelled keys).
    void ReportUnknownKeys(std::string_view kindName);

private:
    template <class T>
    static bool Accepts(const Models::ConfigRecord& record) {
        return dynamic_cast<const T*>(&record) != nullptr;
    }

    template <class E>
    static std::string EnumExpectation(E sample) {
        std::string text = fmt::format("a {0} (", EnumTypeName(sample));
        std::vector<std::pair<std::int32_t, std::string_view>> rows;
        for (const auto& row : EnumValues(sample)) {
            rows.emplace_back(static_cast<std::int32_t>(row.value), row.name);
        }
        std::sort(rows.begin(), rows.end());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            text += fmt::format("{0}{1} {2}", i == 0 ? "" : ", ", rows[i].first, rows[i].second);
        }
        return text + ")";
    }

    const nlohmann::json* Required(std::string_view key);
    bool ReadInt(std::string_view key, const nlohmann::json& json, std::int32_t& value, std::string_view expected);
    bool ReadId(std::string_view key, std::string& id);
    void ReadIdList(std::string_view key, std::vector<std::string>& ids, std::string_view kind,
                    bool (*accepts)(const Models::ConfigRecord&));
    void AddReference(std::string_view key, const std::string& id, std::string_view kind,
                      bool (*accepts)(const Models::ConfigRecord&));
    void Report(std::string_view key, std::string_view what);

    const nlohmann::json& _object;
    ConfigLocation _location;
    std::vector<std::string>& _problems;
    std::vector<PendingReference>& _references;
    std::set<std::string, std::less<>> _readKeys;
};

// Short text of a JSON value for problem reports: "a string "abc"", "3.5".
std::string DescribeJson(const nlohmann::json& value);

}  // namespace Game
