/*
 * Picks one font file for the labels and hands out handles to it by pixel size and boldness. Open
 * settles the regular file and its bold sibling, starts SDL_ttf and opens size 16 as a test; Get
 * then opens further sizes on demand and keeps them in one list. The list owns the handles, so
 * they are good only until Close, which Open runs first and the destructor runs too.
 */
#include "render/FontLibrary.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

#include "engine/platform/Platform.h"

namespace Render {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSystemFonts[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/TTF/DejaVuSans.ttf",
    "/usr/share/fonts/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/dejavu-sans-fonts/DejaVuSans.ttf",
    "/usr/local/share/fonts/DejaVuSans.ttf",
};

bool IsFile(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

// A missing folder leaves the iterator at its end, which gives an empty string. Directory order is
// unspecified, so the sort is what makes the choice repeatable: A.ttf wins over B.ttf.
std::string FirstShippedFont() {
    const fs::path folder = fs::path(Engine::Platform::ContentDirectory()) / "fonts";
    std::error_code ec;
    std::vector<fs::path> fonts;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (entry.path().extension() == ".ttf" && IsFile(entry.path())) fonts.push_back(entry.path());
    }
    std::sort(fonts.begin(), fonts.end());
    return fonts.empty() ? std::string() : fonts.front().string();
}

// "DejaVuSans.ttf" -> "DejaVuSans-Bold.ttf" beside it, when there is one.
std::string BoldSibling(const std::string& regular) {
    const fs::path path(regular);
    const fs::path bold = path.parent_path() / (path.stem().string() + "-Bold" + path.extension().string());
    return IsFile(bold) ? bold.string() : std::string();
}

}  // namespace

FontLibrary::~FontLibrary() { Close(); }

std::string FontLibrary::FindFontFile(std::string& error) {
    const std::string chosen = Engine::Platform::Environment("BISTRO_FONT");
    if (!chosen.empty()) {
        // A BISTRO_FONT that names no file ends the search with an error; the shipped and system
        // fonts are not tried in its place.
        if (IsFile(chosen)) return chosen;
        error = fmt::format("No font: BISTRO_FONT names {0}, which is not a file", chosen);
        return {};
    }
    if (std::string shipped = FirstShippedFont(); !shipped.empty()) return shipped;
    for (const char* path : kSystemFonts) {
        if (IsFile(path)) return path;
    }
    error = fmt::format(
        "No font found for the labels: set BISTRO_FONT to a .ttf file, put one in {0}, or install "
        "DejaVu Sans (Debian and Ubuntu: fonts-dejavu-core)",
        (fs::path(Engine::Platform::ContentDirectory()) / "fonts").string());
    return {};
}

bool FontLibrary::Open(std::string& error) {
    Close();
    _regularFile = FindFontFile(error);
    if (_regularFile.empty()) return false;
    // Counted: each library pairs its own start with its own stop, so closing
    // one leaves the fonts of another open.
    if (TTF_Init() != 0) {
        error = fmt::format("Cannot start the font library: {0}", TTF_GetError());
        return false;
    }
    _ttfStarted = true;
    _boldFile = BoldSibling(_regularFile);
    if (Get(16, false) == nullptr) {
        error = fmt::format("Cannot open the font {0}: {1}", _regularFile, TTF_GetError());
        return false;
    }
    return true;
}

void FontLibrary::Close() {
    // Fonts have to be closed while SDL_ttf is still running, so this comes before TTF_Quit. The
    // flag lets Close run twice, or without a start.
    for (const Opened& o : _opened) TTF_CloseFont(o.font);
    _opened.clear();
    if (_ttfStarted) TTF_Quit();
    _ttfStarted = false;
}

TTF_Font* FontLibrary::Get(int pixelSize, bool bold) {
    for (const Opened& o : _opened) {
        if (o.pixelSize == pixelSize && o.bold == bold) return o.font;
    }
    const bool boldFile = bold && !_boldFile.empty();
    TTF_Font* font = TTF_OpenFont(boldFile ? _boldFile.c_str() : _regularFile.c_str(), pixelSize);
    if (font == nullptr) return nullptr;
    // The style belongs to the handle, and bold has its own entry in the list, so the regular font
    // of the same size keeps its look.
    if (bold && !boldFile) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    _opened.push_back(Opened{pixelSize, bold, font});
    return font;
}

}  // namespace Render
