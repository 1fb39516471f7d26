/*
 * Turns document text into records in a ConfigDataSet and collects the problems found on the way.
 * Parse feeds each document to one DocumentParser, which reads the records through their kind's
 * Read function and gathers the references they make. The checks that need the whole set, for
 * references and for one view per kind, run only after the last document. A problem doesn't stop
 * the run, so a data set is returned even when problems were found, and callers must look at the
 * list as well.
 */
#include "balance/schema/ConfigParser.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "balance/models/dish/DishView.h"
#include "balance/models/stage/BossView.h"
#include "balance/models/stage/GuestView.h"
#include "balance/schema/RecordKind.h"
#include "balance/schema/RecordReader.h"
#include "engine/json/JsonInput.h"

namespace Game {
namespace {

class DocumentParser {
public:
    DocumentParser(ConfigDataSet& data, std::vector<std::string>& problems) : _data(data), _problems(problems) {}

    void Parse(const ConfigDocument& document) {
        // The kind must be a known one, as the result is used without a null test; ReadDirectory
        // lets only known kinds through.
        const RecordKind* kind = FindRecordKind(document.Kind);
        std::optional<nlohmann::json> parsed;
        if (document.Parsed == nullptr) {
            std::string error;
            parsed = Engine::JsonInput::Parse(document.Text, document.Path, error);
            if (!parsed) {
                _problems.push_back(std::move(error));
                return;
            }
        }
        // A tree supplied by the caller wins over the text, and it is only read here, so several
        // documents can share it.
        const nlohmann::json& root = document.Parsed != nullptr ? *document.Parsed : *parsed;
        if (!root.is_array()) {
            _problems.push_back(
                fmt::format("{0}: expected an array of {1} records, found {2}", document.Path, kind->Name, DescribeJson(root)));
            return;
        }
        for (std::size_t i = 0; i < root.size(); ++i) {
            ParseRecord(*kind, ConfigLocation{document.Path, static_cast<int>(i), {}}, root[i]);
        }
        // The count is of array elements, not of accepted records, so a single malformed element
        // gets its own report but not this one as well.
        if (kind->SingleInstance && root.size() != 1) {
            _problems.push_back(fmt::format("{0}: expected exactly one {1} record, found {2}", document.Path, kind->Name,
                                            root.size()));
        }
    }

    // Must run after every document is parsed: a record may refer to one in a document that comes
    // later, which Find wouldn't know yet.
    void CheckReferences() {
        for (const PendingReference& reference : _references) {
            const Models::ConfigRecord* target = _data.Find(reference.Id);
            if (target == nullptr) {
                _problems.push_back(fmt::format("{0}: no record has configId \"{1}\", expected a {2}", reference.Where,
                                                reference.Id, reference.ExpectedKind));
            } else if (!reference.Accepts(*target)) {
                _problems.push_back(fmt::format("{0}: \"{1}\" is a {2}, expected a {3}", reference.Where, reference.Id,
                                                _data.KindOf(reference.Id), reference.ExpectedKind));
            }
        }
    }

private:
    void ParseRecord(const RecordKind& kind, ConfigLocation location, const nlohmann::json& json) {
        if (!json.is_object()) {
            _problems.push_back(location.Problem(fmt::format("expected a {0} object, found {1}", kind.Name, DescribeJson(json))));
            return;
        }
        const auto id = json.find("configId");
        // The order of the tests matters: the iterator is checked before it is used, and the type
        // before get_ref, which throws when the value isn't a string.
        const bool hasId = id != json.end() && id->is_string() && !id->get_ref<const std::string&>().empty();
        if (hasId) {
            location.ConfigId = id->get<std::string>();
        } else {
            const std::string found = id == json.end() ? "missing" : "found " + DescribeJson(*id);
            _problems.push_back(location.Problem("configId", fmt::format("expected a configId string, {0}", found)));
        }
        // Works on a copy because the source may be a shared tree. The id is handled here and none
        // of the ReadFields functions asks for it, so it is taken out before the reader sees the
        // fields.
        nlohmann::json fields = json;
        fields.erase("configId");
        RecordReader reader(fields, location, _problems, _references);
        std::unique_ptr<Models::ConfigRecord> record = kind.Read(reader);
        // A record without an id is still read, so that problems in its other fields show up in
        // the same run, but it can't be stored.
        if (!hasId) {
            return;
        }
        record->ConfigId = location.ConfigId;
        // The first record with an id keeps it, and a later one is reported with the place of the
        // first and dropped. This upholds the unique ids that Add requires.
        if (const Models::ConfigRecord* existing = _data.Find(record->ConfigId)) {
            _problems.push_back(location.Problem(
                "configId", fmt::format("\"{0}\" is already the configId of {1}", record->ConfigId,
                                        _data.OriginOf(*existing)->Describe())));
            return;
        }
        _data.Add(kind.Name, std::move(record), std::move(location));
    }

    ConfigDataSet& _data;
    std::vector<std::string>& _problems;
    std::vector<PendingReference> _references;
};

void CheckSingleInstancesPresent(const ConfigDocuments& documents, const ConfigDataSet& data,
                                 std::vector<std::string>& problems) {
    for (const RecordKind& kind : AllRecordKinds()) {
        // Looks only for the document, since Parse has already reported one with the wrong number
        // of records.
        const bool present = std::any_of(documents.Documents.begin(), documents.Documents.end(),
                                         [&kind](const ConfigDocument& d) { return d.Kind == kind.Name; });
        if (kind.SingleInstance && !present) {
            problems.push_back(fmt::format("{0}: missing, expected a document with exactly one {1} record",
                                           data.DocumentPath(kind.Name), kind.Name));
        }
    }
}

// At most one view per dish, boss and guest kind: the balance model maps
// each kind to its view.
template <class View, class Key>
void CheckOneViewPerKind(const ConfigDataSet& data, Key View::*key, std::string_view jsonKey,
                         std::vector<std::string>& problems) {
    // Maps each enum value to the first view that has it. emplace doesn't overwrite, so with three
    // views for one dish type the second and the third are both reported against the first.
    std::map<Key, const View*> seen;
    for (const View* view : data.List<View>()) {
        const auto [it, added] = seen.emplace(view->*key, view);
        if (!added) {
            problems.push_back(data.OriginOf(*view)->Problem(
                jsonKey, fmt::format("a {0} for {1} {2} already exists (\"{3}\"), expected at most one per kind",
                                     View::KindName, EnumTypeName(view->*key), ToString(view->*key),
                                     it->second->ConfigId)));
        }
    }
}

}  // namespace

std::unique_ptr<ConfigDataSet> ConfigParser::Parse(const ConfigDocuments& documents, std::vector<std::string>& problems) {
    auto data = std::make_unique<ConfigDataSet>(documents.Directory);
    DocumentParser parser(*data, problems);
    for (const ConfigDocument& document : documents.Documents) {
        parser.Parse(document);
    }
    // Skipped when the directory wasn't found, where each single-instance kind would otherwise be
    // reported as missing on top of the real cause.
    if (documents.DirectoryFound) {
        CheckSingleInstancesPresent(documents, *data, problems);
    }
    parser.CheckReferences();
    CheckOneViewPerKind(*data, &Models::Dish::DishView::DishType, "dishType", problems);
    CheckOneViewPerKind(*data, &Models::Stage::BossView::BossType, "bossType", problems);
    CheckOneViewPerKind(*data, &Models::Stage::GuestView::GuestType, "guestType", problems);
    return data;
}

}  // namespace Game
