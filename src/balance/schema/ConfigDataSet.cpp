/*
 * Stores the records and answers lookups by kind, by id and by record. Add is the only writer: it
 * takes ownership of a record and fills the three indexes, which hold plain pointers into that
 * storage, so the pointers handed out live as long as the set.
 */
#include "balance/schema/ConfigDataSet.h"

#include <filesystem>

namespace Game {

std::string ConfigDataSet::DocumentPath(std::string_view kind) const {
    const std::string file = std::string(kind) + ".json";
    return _directory.empty() ? file : (std::filesystem::path(_directory) / file).string();
}

// The raw pointer is taken before the move, which leaves `record` empty.
void ConfigDataSet::Add(std::string_view kind, std::unique_ptr<Models::ConfigRecord> record, ConfigLocation origin) {
    const Models::ConfigRecord* raw = record.get();
    _records.push_back(std::move(record));
    auto [slot, found] = _byKind.try_emplace(std::string(kind));
    slot->second.push_back(raw);
    auto [entry, added] = _byId.emplace(raw->ConfigId, Entry{raw, std::string(kind), std::move(origin)});
    // An id already present leaves the first entry in place, and the new record gets no origin.
    // Pointing at the entry is sound because unordered_map doesn't move its elements when it
    // rehashes.
    if (added) {
        _byRecord.emplace(raw, &entry->second);
    }
}

const std::vector<const Models::ConfigRecord*>& ConfigDataSet::OfKind(std::string_view kind) const {
    // Static, so the returned reference stays valid when the kind has no records.
    static const std::vector<const Models::ConfigRecord*> none;
    const auto it = _byKind.find(kind);
    return it == _byKind.end() ? none : it->second;
}

const Models::ConfigRecord* ConfigDataSet::Find(const std::string& id) const {
    const auto it = _byId.find(id);
    return it == _byId.end() ? nullptr : it->second.Record;
}

std::string_view ConfigDataSet::KindOf(const std::string& id) const {
    const auto it = _byId.find(id);
    return it == _byId.end() ? std::string_view{} : std::string_view(it->second.Kind);
}

const ConfigLocation* ConfigDataSet::OriginOf(const Models::ConfigRecord& record) const {
    const auto it = _byRecord.find(&record);
    return it == _byRecord.end() ? nullptr : &it->second->Origin;
}

}  // namespace Game
