#pragma once

#include <SDL_ttf.h>

#include <string>
#include <vector>

namespace Render {

// The font labels are drawn with, opened at each pixel size on first use.
// The file is BISTRO_FONT when set, else the first .ttf in <content>/fonts,
// else DejaVu Sans from the system's font folders.
class FontLibrary {
public:
    FontLibrary() = default;
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // False with `error` naming what is missing.
    bool Open(std::string& error);
    void Close();
    // nullptr when the size cannot be opened.
    TTF_Font* Get(int pixelSize, bool bold);
    const std::string& File() const { return _regularFile; }

    // The font file to use; empty with `error` set when there is none.
    static std::string FindFontFile(std::string& error);

private:
    struct Opened {
        int pixelSize;
        bool bold;
        TTF_Font* font;
    };

    std::string _regularFile;
    std::string _boldFile;  // empty: the regular file drawn bold
    std::vector<Opened> _opened;
    bool _ttfStarted = false;
};

}  // namespace Render
