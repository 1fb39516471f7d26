#pragma once

#include <cstddef>
#include <iterator>
#include <limits>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/platform/Random.h"

namespace Velto::Tools {

// Small algorithms over standard containers. Random picks draw from the
// engine's one shared generator, so a seeded run repeats them.
class CollectionExtensions {
public:
    // Index of the first element satisfying `predicate`, or -1.
    template <class Range, class Predicate>
    static int FindIndex(const Range& range, Predicate predicate) {
        int index = 0;
        for (const auto& element : range) {
            if (predicate(element)) {
                return index;
            }
            ++index;
        }
        return -1;
    }

    // First element with the greatest key, or end(). A key at the lowest value
    // of its type (int: the smallest int, float: -3.4028235e38) never wins.
    template <class Range, class KeyFn>
    static auto FindMax(Range& range, KeyFn key) {
        using Key = std::remove_cvref_t<decltype(key(*std::begin(range)))>;
        auto best = std::end(range);
        Key bestKey = std::numeric_limits<Key>::lowest();
        for (auto it = std::begin(range); it != std::end(range); ++it) {
            const Key k = key(*it);
            if (k > bestKey) {
                bestKey = k;
                best = it;
            }
        }
        return best;
    }

    // First element with the smallest key, or end(). A key at the greatest
    // value of its type never wins.
    template <class Range, class KeyFn>
    static auto FindMin(Range& range, KeyFn key) {
        using Key = std::remove_cvref_t<decltype(key(*std::begin(range)))>;
        auto best = std::end(range);
        Key bestKey = std::numeric_limits<Key>::max();
        for (auto it = std::begin(range); it != std::end(range); ++it) {
            const Key k = key(*it);
            if (k < bestKey) {
                bestKey = k;
                best = it;
            }
        }
        return best;
    }

    // The stored value, or a new one from factory(key) stored first.
    template <class Map, class Factory>
    static auto& GetOrCreate(Map& map, const typename Map::key_type& key, Factory factory) {
        auto it = map.find(key);
        if (it == map.end()) {
            it = map.emplace(key, factory(key)).first;
        }
        return it->second;
    }

    // Removes and returns the first element satisfying `predicate`.
    template <class List, class Predicate>
    static std::optional<typename List::value_type> Remove(List& list, Predicate predicate) {
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (predicate(*it)) {
                std::optional<typename List::value_type> removed(std::move(*it));
                list.erase(it);
                return removed;
            }
        }
        return std::nullopt;
    }

    template <class List>
    static std::optional<typename List::value_type> RemoveLast(List& list) {
        if (list.empty()) {
            return std::nullopt;
        }
        std::optional<typename List::value_type> removed(std::move(list.back()));
        list.pop_back();
        return removed;
    }

    // An element at a uniform random index; the range must not be empty.
    template <class Range>
    static auto& GetRandom(Range& range) {
        const auto count = static_cast<std::ptrdiff_t>(std::size(range));
        if (count == 0) {
            throw std::out_of_range("GetRandom on an empty collection");
        }
        const int index = Engine::Random::Range(0, static_cast<int>(count - 1));
        return *std::next(std::begin(range), index);
    }

    // Fisher-Yates from the end.
    template <class List>
    static void Shuffle(List& list) {
        using std::swap;
        const auto count = static_cast<int>(std::size(list));
        for (int i = count - 1; i >= 1; --i) {
            const int j = Engine::Random::Range(0, i);
            swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
        }
    }
};

}  // namespace Velto::Tools
