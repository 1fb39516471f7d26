#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "balance/ConfigRegistry.h"
#include "balance/models/ConfigRecord.h"
#include "balance/schema/ConfigLocation.h"

namespace Game {

// The parsed records of one set of balance documents, by kind and by id,
// each with the place it came from.
class ConfigDataSet {
public:
    explicit ConfigDataSet(std::string directory = {}) : _directory(std::move(directory)) {}

    const std::string& Directory() const { return _directory; }
    // Path of the document of a kind, whether or not it exists.
    std::string DocumentPath(std::string_view kind) const;

    // The id must be unique; the caller checks with Find first.
    void Add(std::string_view kind, std::unique_ptr<Models::ConfigRecord> record, ConfigLocation origin);

    const std::vector<const Models::ConfigRecord*>& OfKind(std::string_view kind) const;
    const Models::ConfigRecord* Find(const std::string& id) const;
    std::string_view KindOf(const std::string& id) const;
    const ConfigLocation* OriginOf(const Models::ConfigRecord& record) const;

    template <class T>
    RecordList<T> List() const {
        RecordList<T> list;
        for (const Models::ConfigRecord* record : OfKind(T::KindName)) {
            list.push_back(static_cast<const T*>(record));
        }
        return list;
    }

    template <class T>
    const T* Single() const {
        const auto& records = OfKind(T::KindName);
        return records.empty() ? nullptr : static_cast<const T*>(records.front());
    }

private:
    struct Entry {
        const Models::ConfigRecord* Record;
        std::string Kind;
        ConfigLocation Origin;
    };

    std::string _directory;
    std::vector<std::unique_ptr<Models::ConfigRecord>> _records;
    std::map<std::string, std::vector<const Models::ConfigRecord*>, std::less<>> _byKind;
    std::unordered_map<std::string, Entry> _byId;
    std::unordered_map<const Models::ConfigRecord*, const Entry*> _byRecord;
};

}  // namespace Game
