#include "platform/screen/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cctype>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/run/errors.h"
#include "platform/screen/text_screen.h"

namespace platform {
namespace {

constexpr int kFirstLoadedHandle = 32;
constexpr int kMaxPixelHeight = 2048;
constexpr const char* kSystemFontFolder = "C:/Windows/Fonts/";

std::mutex g_mutex;
std::map<int, std::unique_ptr<LoadedFont>> g_fonts;

std::string_view trimmed(std::string_view word) {
  while (!word.empty() && std::isspace(static_cast<unsigned char>(word.front()))) word.remove_prefix(1);
  while (!word.empty() && std::isspace(static_cast<unsigned char>(word.back()))) word.remove_suffix(1);
  return word;
}

bool same_word(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(a[i])) != b[i]) return false;
  return true;
}

// Sets the style flags from the comma-separated words; false for a word that
// is unknown or given twice.
bool parse_style_words(std::string_view options, LoadedFont& font) {
  if (trimmed(options).empty()) return true;
  struct Style {
    const char* word;
    bool LoadedFont::*flag;
  };
  static constexpr Style kStyles[] = {
      {"BOLD", &LoadedFont::bold},           {"ITALIC", &LoadedFont::italic},
      {"UNDERLINE", &LoadedFont::underline}, {"DONTBLEND", &LoadedFont::dont_blend},
      {"MONOSPACE", &LoadedFont::monospace}, {"UNICODE", &LoadedFont::unicode},
  };
  while (true) {
    size_t comma = options.find(',');
    std::string_view word = trimmed(options.substr(0, comma));
    bool known = false;
    for (const Style& style : kStyles) {
      if (!same_word(word, style.word)) continue;
      if (font.*style.flag) return false;
      font.*style.flag = known = true;
    }
    if (!known) return false;
    if (comma == std::string_view::npos) return true;
    options.remove_prefix(comma + 1);
  }
}

std::optional<std::vector<unsigned char>> read_whole_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

// Opens the face at the pixel height and measures the cell; false when
// FreeType cannot use the bytes.
bool measure_font(LoadedFont& font) {
  FT_Library library;
  if (FT_Init_FreeType(&library)) return false;
  FT_Face face;
  bool ok = !FT_New_Memory_Face(library, font.file_bytes.data(), static_cast<FT_Long>(font.file_bytes.size()), 0,
                                &face);
  if (ok) {
    ok = !FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(font.pixel_height)) &&
         !FT_Load_Char(face, 'W', FT_LOAD_RENDER | FT_LOAD_TARGET_MONO);
    if (ok) font.cell_width = static_cast<int>((face->glyph->advance.x + 32) >> 6);
    FT_Done_Face(face);
  }
  FT_Done_FreeType(library);
  return ok;
}

int lowest_free_handle() {
  int handle = kFirstLoadedHandle;
  while (g_fonts.count(handle)) ++handle;
  return handle;
}

}  // namespace

int load_font(std::string_view file, int pixel_height, std::string_view options) {
  if (error_pending()) return -1;
  auto font = std::make_unique<LoadedFont>();
  if (pixel_height <= 0 || !parse_style_words(options, *font)) {
    raise_error(kIllegalFunctionCall);
    return -1;
  }
  if (pixel_height > kMaxPixelHeight || file.empty()) return -1;

  std::string name(file);
  auto bytes = read_whole_file(name);
  if (!bytes) bytes = read_whole_file(kSystemFontFolder + name);
  if (!bytes) return -1;
  font->file_bytes = std::move(*bytes);
  font->pixel_height = pixel_height;
  if (!measure_font(*font)) return -1;

  std::lock_guard lock(g_mutex);
  font->handle = lowest_free_handle();
  int handle = font->handle;
  g_fonts[handle] = std::move(font);
  return handle;
}

void select_font(int handle) {
  if (error_pending()) return;
  if (handle == kBuiltInFontHandle) {
    set_screen_font(kBuiltInFontHandle, 8, 16);
    return;
  }
  const LoadedFont* font = find_font(handle);
  if (!font) {
    raise_error(kInvalidHandle);
    return;
  }
  if (!font->monospace) {
    raise_error(kIllegalFunctionCall);
    return;
  }
  set_screen_font(handle, font->cell_width, font->pixel_height);
}

const LoadedFont* find_font(int handle) {
  std::lock_guard lock(g_mutex);
  auto font = g_fonts.find(handle);
  return font == g_fonts.end() ? nullptr : font->second.get();
}

void reset_fonts() {
  std::lock_guard lock(g_mutex);
  g_fonts.clear();
}

}  // namespace platform
