#pragma once

namespace Game {

// Starts the social platform and asks it for the app links, which are only logged.
class SocialSdkInitializer {
public:
    // Nothing in the editor.
    static void Init();

private:
    static void OnInitComplete();
};

}  // namespace Game
