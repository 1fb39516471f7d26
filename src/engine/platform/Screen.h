#pragma once

namespace Engine {

// Size of the drawing surface in pixels. The window backend sets it; headless
// runs keep the default, a portrait phone screen.
class Screen {
public:
    static int Width() { return _width; }
    static int Height() { return _height; }
    static void SetSize(int width, int height) {
        _width = width > 0 ? width : 1;
        _height = height > 0 ? height : 1;
    }

    static constexpr int DefaultWidth = 1080;
    static constexpr int DefaultHeight = 1920;

private:
    static inline int _width = DefaultWidth;
    static inline int _height = DefaultHeight;
};

}  // namespace Engine
