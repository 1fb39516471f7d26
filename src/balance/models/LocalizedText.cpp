/*
 * Asks ConfigClient for the key's text on each call and caches nothing.
 */
#include "balance/models/LocalizedText.h"

#include "balance/remote/ConfigClient.h"

namespace Models {

std::string LocalizedText::Value() const { return Game::ConfigClient::Localize(Key); }

}  // namespace Models
