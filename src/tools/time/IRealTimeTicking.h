#pragma once

namespace Velto::Tools::Time {

// Something the real-time ticker can drive directly.
class IRealTimeTicking {
public:
    virtual ~IRealTimeTicking() = default;
    virtual void Tick(float deltaRealTime) = 0;
};

}  // namespace Velto::Tools::Time
