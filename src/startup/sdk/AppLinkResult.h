#pragma once

#include <string>

namespace Game::Sdk {

// The answer to an app-link request: the link (empty when there is none)
// and the answer as received.
struct AppLinkResult {
    std::string Url;
    std::string RawResult;
};

}  // namespace Game::Sdk
