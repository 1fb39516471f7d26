#pragma once

namespace Velto::Tools {

// What OrthographicWidth needs of a camera: the screen it draws to and its
// orthographic size (half the visible height in world units).
class IOrthographicCamera {
public:
    virtual ~IOrthographicCamera() = default;
    virtual int ScreenWidth() const = 0;
    virtual int ScreenHeight() const = 0;
    virtual void SetOrthographicSize(float size) = 0;
};

}  // namespace Velto::Tools
