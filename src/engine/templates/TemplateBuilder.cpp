/*
 * Turns JSON text into detached trees of scene objects, and rebuilds such trees from the same JSON
 * when one is copied. Parse yields a shared source; TreeBuild then walks its document in two
 * steps: Object creates the objects and components and queues one read per component, and
 * ReadFields fills them in once the roots are set on the context. Problems gather in the
 * BuildContext instead of stopping the walk, so one run can report several. Templates and scenes
 * are dropped if an error was reported, and otherwise shown to the built listeners; Copy logs its
 * errors and returns the tree.
 */
#include "engine/templates/TemplateBuilder.h"

#include <exception>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/platform/Debug.h"
#include "engine/json/JsonInput.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/BuildContext.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/DataOrigin.h"
#include "engine/templates/FieldReader.h"

namespace Engine {
namespace {

constexpr const char* kObjectKeys[] = {"name", "active", "position", "rotation", "scale", "components", "children"};

// A component whose fields are still to be read. The pointers own nothing: the component belongs
// to its object and the JSON to the source document, so both must outlive ReadFields.
struct PendingRead {
    Component* component;
    const ComponentRegistry::Entry* entry;
    const nlohmann::json* fields;
    std::string objectPath;
};

std::string Join(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "/" + name;
}

std::shared_ptr<TemplateSource> Parse(std::string_view text, const std::string& file, bool isScene,
                                      std::vector<std::string>& errors) {
    auto source = std::make_shared<TemplateSource>();
    source->file = file;
    source->isScene = isScene;
    std::string error;
    auto document = JsonInput::Parse(text, file, error);
    if (!document) {
        errors.push_back(std::move(error));
        return nullptr;
    }
    // Origins and pending reads keep pointers to nodes of this document, so it must not be changed
    // or replaced once a build has begun.
    source->document = std::move(*document);
    return source;
}

bool ReadFile(const std::string& path, std::string& text, std::vector<std::string>& errors) {
    std::string error;
    auto read = InputFile::Read(path, JsonLimits{}.maxBytes, error);
    if (!read) {
        errors.push_back(std::move(error));
        return false;
    }
    text = std::move(*read);
    return true;
}

void LogAll(const std::vector<std::string>& lines, LogLevel level) {
    for (const auto& line : lines) Debug::Write(level, line);
}

}  // namespace

// Two passes: first every object and component of the tree is created, then
// the field readers run, so references may point anywhere in the tree.
class TreeBuild {
public:
    explicit TreeBuild(BuildContext& context) : _context(context) {}

    // Returns null only after reporting, so a missing object goes with an error. The object path
    // serves readers and messages and starts at the built root; descPath is counted from the
    // file's root and is kept in the origin. In a template "Robot" with a child "Arm" they are
    // "Robot/Arm" and "Arm".
    std::unique_ptr<SceneObject> Object(const nlohmann::json& node, const std::string& parentPath,
                                        const std::string& descPath, const std::string& where) {
        if (!node.is_object()) {
            _context.Report(parentPath, where, "expected an object");
            return nullptr;
        }
        std::string name = "Object";
        // The object's own path needs its name, so the name is read under the parent's path and a
        // second reader is made for the rest.
        FieldReader own(node, _context, parentPath, "");
        own.Read("name", name);
        const std::string objectPath = Join(parentPath, name);
        FieldReader fields(node, _context, objectPath, "");
        auto object = SceneObject::CreateDetached(name);
        ReadTransform(fields, *object);
        object->SetOrigin(std::make_shared<DataOrigin>(DataOrigin{_context.Source(), &node, descPath}));
        Components(node, objectPath, *object);
        Children(node, objectPath, descPath, *object);
        for (const auto& [key, value] : node.items()) {
            if (std::find(std::begin(kObjectKeys), std::end(kObjectKeys), key) == std::end(kObjectKeys)) {
                _context.Warn(objectPath, key, "unknown key ignored");
            }
        }
        return object;
    }

    // Call it once, after the whole tree exists and SetRoots has run. Reads go in the order of
    // creation: an object's components come before those of its children.
    void ReadFields() {
        for (const PendingRead& p : _reads) {
            FieldReader reader(*p.fields, _context, p.objectPath, p.entry->typeName + ".");
            // A type registered without a reader takes no fields, so its keys other than "type"
            // are warned about below.
            if (p.entry->reader) {
                try {
                    p.entry->reader(*p.component, reader);
                } catch (const std::exception& e) {
                    // A throwing reader counts as an error but doesn't end the loop; the remaining
                    // components are still read.
                    _context.Report(p.objectPath, p.entry->typeName, e.what());
                }
            }
            // Must follow the reader, as WasUsed can know only the keys it has asked for.
            for (const auto& [key, value] : p.fields->items()) {
                if (key != "type" && !reader.WasUsed(key)) {
                    _context.Warn(p.objectPath, reader.FieldName(key), "unknown field ignored");
                }
            }
        }
    }

private:
    void ReadTransform(const FieldReader& fields, SceneObject& object) {
        bool active = true;
        // Setters run only for keys that were read, so an absent key keeps the value the new
        // object came with.
        if (fields.Read("active", active)) object.SetActive(active);
        Transform& t = object.GetTransform();
        Vector3 v;
        if (fields.Read("position", v)) t.SetLocalPosition(v);
        Quaternion q;
        if (fields.Read("rotation", q)) t.SetLocalRotation(q);
        Vector3 s = Vector3::One();
        if (fields.Read("scale", s)) t.SetLocalScale(s);
    }

    void Components(const nlohmann::json& node, const std::string& objectPath, SceneObject& object) {
        const auto it = node.find("components");
        if (it == node.end() || it->is_null()) return;
        if (!it->is_array()) {
            _context.Report(objectPath, "components", "expected a list");
            return;
        }
        for (std::size_t i = 0; i < it->size(); ++i) {
            const nlohmann::json& entry = (*it)[i];
            const std::string where = fmt::format("components[{0}]", i);
            // The order matters: indexing a const JSON object with a missing key is undefined, so
            // contains comes before the lookup.
            if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
                _context.Report(objectPath, where + ".type", "expected a component type name");
                continue;
            }
            const std::string& typeName = entry["type"].get_ref<const std::string&>();
            const ComponentRegistry::Entry* registered = ComponentRegistry::Find(typeName);
            if (registered == nullptr) {
                _context.Report(objectPath, where + ".type", fmt::format("unknown component type \"{0}\"", typeName));
                continue;
            }
            std::unique_ptr<Component> component;
            try {
                component = registered->factory();
            } catch (const std::exception& e) {
                _context.Report(objectPath, typeName, e.what());
                continue;
            }
            component->_registryTypeName = registered->typeName;
            Component& attached = object.AttachComponent(std::move(component));
            _reads.push_back({&attached, registered, &entry, objectPath});
        }
    }

    void Children(const nlohmann::json& node, const std::string& objectPath, const std::string& descPath,
                  SceneObject& object) {
        const auto it = node.find("children");
        if (it == node.end() || it->is_null()) return;
        if (!it->is_array()) {
            _context.Report(objectPath, "children", "expected a list");
            return;
        }
        for (std::size_t i = 0; i < it->size(); ++i) {
            const nlohmann::json& childNode = (*it)[i];
            // Uses the same fallback name as Object, so the description path agrees with the name
            // the child gets.
            const std::string childName =
                childNode.is_object() && childNode.contains("name") && childNode["name"].is_string()
                    ? childNode["name"].get<std::string>()
                    : "Object";
            auto child = Object(childNode, objectPath, Join(descPath, childName), fmt::format("children[{0}]", i));
            if (child) object.AddChild(std::move(child));
        }
    }

    BuildContext& _context;
    std::vector<PendingRead> _reads;
};

namespace {

std::vector<std::pair<int, TemplateBuilder::BuiltListener>>& BuiltListeners() {
    static std::vector<std::pair<int, TemplateBuilder::BuiltListener>> listeners;
    return listeners;
}

// Works on a copy of the list: a listener removed during the round may still be called in it, and
// one added waits for the next round.
void NotifyBuilt(const SceneObject& root) {
    const auto listeners = BuiltListeners();  // a listener may remove itself
    for (const auto& [token, listener] : listeners) listener(root);
}

// Warnings are logged and let the template through; one error discards the tree, and the listeners
// aren't called.
TemplateBuildResult FinishTemplate(std::unique_ptr<SceneObject> root, BuildContext& context) {
    TemplateBuildResult result;
    LogAll(context.Warnings(), LogLevel::Warning);
    if (context.HasErrors()) {
        result.errors = std::move(context.Errors());
        LogAll(result.errors, LogLevel::Error);
        return result;
    }
    result.root = std::move(root);
    NotifyBuilt(*result.root);
    return result;
}

}  // namespace

TemplateBuildResult TemplateBuilder::LoadTemplate(const std::string& path) {
    std::string text;
    TemplateBuildResult failed;
    if (!ReadFile(path, text, failed.errors)) {
        LogAll(failed.errors, LogLevel::Error);
        return failed;
    }
    return ParseTemplate(text, path);
}

TemplateBuildResult TemplateBuilder::ParseTemplate(std::string_view json, const std::string& fileLabel) {
    TemplateBuildResult failed;
    auto source = Parse(json, fileLabel, false, failed.errors);
    if (!source) {
        LogAll(failed.errors, LogLevel::Error);
        return failed;
    }
    BuildContext context(source, "");
    TreeBuild build(context);
    auto root = build.Object(source->document, "", "", "");
    if (root) {
        // The roots must be set before the reads, which resolve references among them.
        context.SetRoots({root.get()});
        build.ReadFields();
        // Done before FinishTemplate, so listeners see the mark. Copy doesn't set it.
        root->MarkAsAsset();
    }
    return FinishTemplate(std::move(root), context);
}

SceneBuildResult TemplateBuilder::LoadScene(const std::string& path) {
    std::string text;
    SceneBuildResult failed;
    if (!ReadFile(path, text, failed.errors)) {
        LogAll(failed.errors, LogLevel::Error);
        return failed;
    }
    return ParseScene(text, path);
}

SceneBuildResult TemplateBuilder::ParseScene(std::string_view json, const std::string& fileLabel) {
    SceneBuildResult result;
    auto source = Parse(json, fileLabel, true, result.errors);
    if (!source) {
        LogAll(result.errors, LogLevel::Error);
        return result;
    }
    BuildContext context(source, "");
    const nlohmann::json& doc = source->document;
    if (!doc.is_object() || !doc.contains("roots") || !doc["roots"].is_array()) {
        context.Report("", "roots", "expected a list of root objects");
    } else {
        FieldReader top(doc, context, "", "");
        top.Read("name", result.name);
        top.Read("requires", result.requiredAssets);
        // One build serves the whole scene, so fields are read after the last root exists and may
        // refer from one root to another.
        TreeBuild build(context);
        std::vector<SceneObject*> roots;
        const nlohmann::json& list = doc["roots"];
        for (std::size_t i = 0; i < list.size(); ++i) {
            const nlohmann::json& node = list[i];
            const std::string name = node.is_object() && node.contains("name") && node["name"].is_string()
                                         ? node["name"].get<std::string>()
                                         : "Object";
            // Unlike a template's root, a scene root has its name as path: a child "Door" of
            // "House" has the path "House/Door".
            auto root = build.Object(node, "", name, fmt::format("roots[{0}]", i));
            if (!root) continue;
            roots.push_back(root.get());
            result.roots.push_back(std::move(root));
        }
        context.SetRoots(roots);
        build.ReadFields();
    }
    LogAll(context.Warnings(), LogLevel::Warning);
    if (context.HasErrors()) {
        result.roots.clear();
        result.errors = std::move(context.Errors());
        LogAll(result.errors, LogLevel::Error);
        return result;
    }
    result.ok = true;
    // Runs after the check of the whole scene, so no listener sees a root of a failed one.
    for (const auto& root : result.roots) NotifyBuilt(*root);
    return result;
}

int TemplateBuilder::AddBuiltListener(BuiltListener listener) {
    // Tokens start at 1 and aren't reused after a removal, so an old token can't remove a newer
    // listener.
    static int nextToken = 1;
    BuiltListeners().emplace_back(nextToken, std::move(listener));
    return nextToken++;
}

void TemplateBuilder::RemoveBuiltListener(int token) {
    auto& listeners = BuiltListeners();
    std::erase_if(listeners, [token](const auto& entry) { return entry.first == token; });
}

namespace {

// Compares the source itself, not its file name: each Parse makes a new one, so two loads of one
// file count as different.
bool SameSource(const SceneObject* object, const TemplateSource* source) {
    return object != nullptr && object->Origin() != nullptr && object->Origin()->source.get() == source;
}

// An object of the original's tree (the objects above it built from the same
// file, or the other roots of its scene) named by a path from the file's root.
SceneObject* FindInOriginal(const SceneObject& original, std::string_view path) {
    const TemplateSource* source = original.Origin()->source.get();
    const SceneObject* top = &original;
    while (SameSource(top->Parent(), source)) top = top->Parent();
    // The climb ends below the first parent made in code or from another source. This top is tried
    // first, ahead of scene roots with the same path.
    std::vector<const SceneObject*> candidates{top};
    if (source->isScene && top->GetScene() != nullptr) {
        for (const SceneObject* root : top->GetScene()->GetRootObjects()) {
            if (root != top && SameSource(root, source)) candidates.push_back(root);
        }
    }
    for (const SceneObject* candidate : candidates) {
        // The first candidate that covers the path decides: if Find returns null there, no other
        // root is tried.
        if (const auto below = BuildContext::PathBelow(candidate->Origin()->path, path)) return candidate->Find(*below);
    }
    return nullptr;
}

}  // namespace

std::unique_ptr<SceneObject> TemplateBuilder::Copy(const SceneObject& original) {
    const DataOrigin* origin = original.Origin();
    if (origin == nullptr || origin->node == nullptr) {
        throw std::logic_error(fmt::format("{0} was not built from a description and cannot be copied",
                                           original.Name()));
    }
    // The copied part starts at this path in the file, so the context can tell inner references
    // from outer ones.
    BuildContext context(origin->source, origin->path);
    // As in the original, references that leave the copied part point at the original's objects.
    context.SetOutsideResolver([&original](std::string_view path) { return FindInOriginal(original, path); });
    TreeBuild build(context);
    // The copy gets the same node and path as the original, so it can be copied in turn.
    auto root = build.Object(*origin->node, "", origin->path, "");
    if (!root) throw std::logic_error(fmt::format("{0} cannot be copied", original.Name()));
    context.SetRoots({root.get()});
    build.ReadFields();
    // The description was checked when the original was built; what is left
    // are references to objects of the original that are gone.
    LogAll(context.Errors(), LogLevel::Error);
    // Errors in the fields don't hold back the copy. Built listeners aren't called for it.
    return root;
}

}  // namespace Engine
