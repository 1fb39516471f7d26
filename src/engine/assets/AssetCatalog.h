#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "engine/scene/Object.h"

namespace Engine {

// Assets by string address. "<root>/catalog.json" maps each address to a kind
// and a file relative to the root, and optionally the addresses the asset
// names (loaded before it and kept while it is loaded):
//   {"UI.Hud": {"kind": "template", "file": "templates/Hud.json"},
//    "Views.Guest": {"kind": "template", "file": "...", "requires": ["Guest.Animator"]}, ...}
// Kinds: "template" and "effect" (scene-object trees built by the template
// builder), "atlas" (SpriteAtlas), "animator" (AnimatorController). Other
// kinds can be added with RegisterLoader. Loads are asynchronous: a load asked for in one frame
// completes in the Input phase of a later frame. A loaded asset is shared by
// every handle to its address and unloaded when the last one is released.
class AssetCatalog {
public:
    // Builds the asset from its file; nullptr with `error` set on failure.
    using Loader = std::function<std::unique_ptr<Object>(const std::string& path, std::string& error)>;

    static AssetHandle LoadAsync(const std::string& address);
    // Fails the load when the asset is not a T.
    template <class T>
    static AssetHandle LoadAsync(const std::string& address) {
        return LoadAsync(address, &IsA<T>, typeid(T).name());
    }
    static AssetHandle LoadAsync(const std::string& address, bool (*accepts)(const Object&), const char* typeName);

    // Invalidates the handle (and every copy of it).
    static void Release(const AssetHandle& handle);

    // A loaded asset, or nullptr (never starts a load).
    static Object* FindLoaded(const std::string& address);
    template <class T>
    static T* FindLoaded(const std::string& address) { return dynamic_cast<T*>(FindLoaded(address)); }

    static bool Contains(const std::string& address);
    // Paths of the files of every address of that kind, in address order.
    static std::vector<std::string> FilesOfKind(const std::string& kind);
    static void RegisterLoader(const std::string& kind, Loader loader);

    // Folder holding catalog.json; default "<content>/assets". Forgets the
    // catalog read so far.
    static void SetRoot(std::string directory);
    static const std::string& Root();

    // Completes due loads; the frame loop calls it every frame.
    static void Poll();
    // Drops every load and loaded asset (tests).
    static void ResetForTests();

private:
    template <class T>
    static bool IsA(const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; }
};

}  // namespace Engine
