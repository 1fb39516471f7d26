/*
 * Multiplies the values of the sources registered for a factor. Sources are kept as pointers and
 * read again at each query, so a changed source value needs no new registration.
 */
#include "economy/factors/FactorSystem.h"

#include <algorithm>

namespace Game {

void FactorSystem::RegisterSource(const IFactorSource& source) {
    const FactorType type = source.FactorType();
    auto it = _sourcesByType.find(type);
    if (it == _sourcesByType.end()) it = _sourcesByType.emplace(type, SourceListContainer(type)).first;
    auto& sources = it->second.SourceList;
    // Duplicates are found by address: two distinct sources with equal values both count, so 1.5
    // and 1.5 give 2.25.
    if (std::find(sources.begin(), sources.end(), &source) == sources.end()) sources.push_back(&source);
}

float FactorSystem::GetFactorValue(FactorType factorType) const {
    const auto it = _sourcesByType.find(factorType);
    float value = 1.0f;
    if (it == _sourcesByType.end()) return value;
    for (const IFactorSource* source : it->second.SourceList) value *= source->FactorValue();
    return value;
}

}  // namespace Game
