/*
 * Holds one object and a list of callbacks for each id. Registering an object calls the
 * subscribers of its id, and subscribing calls back at once when the id is already taken, so the
 * two may happen in either order. Subscriptions outlast the object and stay until they are
 * removed.
 */
#include "tools/holders/ObjectsHolder.h"

#include <algorithm>

#include "tools/holders/ObjectId.h"

namespace Velto::Tools::ObjectsHolder {

void ObjectsHolder::RegisterObject(ObjectId& objectId) {
    const auto [it, added] = ObjectsById.try_emplace(objectId.Id(), &objectId);
    // The id is already held: the newcomer is not stored and no subscriber is called.
    if (!added) return;
    const auto subscribers = SubscriberCallbacksById.find(objectId.Id());
    if (subscribers == SubscriberCallbacksById.end()) return;
    // Callbacks may subscribe or unsubscribe while being called.
    const std::vector<Callback> snapshot = subscribers->second;
    for (const Callback& callback : snapshot) callback(objectId);
}

void ObjectsHolder::UnregisterObject(ObjectId& objectId) {
    ObjectsById.erase(objectId.Id());
}

void ObjectsHolder::SubscribeForObject(const std::string& id, const Callback& callback) {
    std::vector<Callback>& callbacks = SubscriberCallbacksById[id];
    if (std::find(callbacks.begin(), callbacks.end(), callback) == callbacks.end()) {
        callbacks.push_back(callback);
    }
    // Runs even when the callback was already in the list, so subscribing again repeats the call.
    if (ObjectId* registered = Find(id)) callback(*registered);
}

void ObjectsHolder::UnsubscribeForObject(const std::string& id, const Callback& callback) {
    const auto it = SubscriberCallbacksById.find(id);
    if (it == SubscriberCallbacksById.end()) return;
    std::vector<Callback>& callbacks = it->second;
    callbacks.erase(std::remove(callbacks.begin(), callbacks.end(), callback), callbacks.end());
    if (callbacks.empty()) SubscriberCallbacksById.erase(it);
}

ObjectId* ObjectsHolder::Find(const std::string& id) {
    const auto it = ObjectsById.find(id);
    return it == ObjectsById.end() ? nullptr : it->second;
}

}  // namespace Velto::Tools::ObjectsHolder
