#pragma once

#include <memory>
#include <string>
#include <vector>

#include "balance/ConfigRegistry.h"
#include "balance/schema/ConfigDataSet.h"
#include "balance/schema/ConfigDocuments.h"

namespace Game {

// The config client's store: the documents it fetched and, once initialised,
// their records and the problems found in them.
class ConfigDataManager {
public:
    void SetDocuments(ConfigDocuments documents, std::vector<std::string> problems);
    // Parses and checks the documents; later calls do nothing.
    void Init();

    template <class T>
    RecordList<T> GetList() const {
        return _data ? _data->List<T>() : RecordList<T>{};
    }
    // The kind's first record; the documents hold exactly one when valid.
    template <class T>
    const T* GetSingle() const {
        return _data ? _data->Single<T>() : nullptr;
    }
    const ConfigDataSet* Data() const { return _data.get(); }

    const std::vector<std::string>& Problems() const { return _problems; }

private:
    ConfigDocuments _documents;
    std::vector<std::string> _problems;
    std::unique_ptr<ConfigDataSet> _data;
};

}  // namespace Game
