#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "tools/delegates/Delegate.h"

namespace Velto::Tools::ObjectsHolder {

class ObjectId;

// Process-wide registry of scene objects by string id. The first object
// registered under an id wins until it unregisters.
class ObjectsHolder {
public:
    using Callback = Delegate<void(ObjectId&)>;

    // Called by ObjectId itself.
    static void RegisterObject(ObjectId& objectId);
    static void UnregisterObject(ObjectId& objectId);

    // Calls back at once when the id is registered now, and on every later
    // registration of it. A callback is held at most once per id.
    static void SubscribeForObject(const std::string& id, const Callback& callback);
    static void UnsubscribeForObject(const std::string& id, const Callback& callback);

    // nullptr when nothing is registered under the id.
    static ObjectId* Find(const std::string& id);

    static inline std::unordered_map<std::string, ObjectId*> ObjectsById;
    static inline std::unordered_map<std::string, std::vector<Callback>> SubscriberCallbacksById;
};

}  // namespace Velto::Tools::ObjectsHolder
