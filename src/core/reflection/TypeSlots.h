#pragma once

#include <cstddef>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

namespace Game {

// Hands out small dense indices per type, one numbering per Domain, so that
// per-type tables can be plain vectors instead of hash lookups on hot paths.
// The index of a type is fixed for the run once given.
template <class Domain>
class TypeSlots {
public:
    static std::size_t Of(const std::type_info& type) {
        auto& slots = Slots();
        auto it = slots.find(type);
        if (it == slots.end()) {
            it = slots.emplace(type, slots.size()).first;
        }
        return it->second;
    }

    template <class T>
    static std::size_t Of() {
        static const std::size_t slot = Of(typeid(T));
        return slot;
    }

private:
    static std::unordered_map<std::type_index, std::size_t>& Slots() {
        static std::unordered_map<std::type_index, std::size_t> slots;
        return slots;
    }
};

}  // namespace Game
