#include "platform/screen/fonts.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/run/errors.h"
#include "platform/screen/font_face.h"
#include "platform/screen/screen_detail.h"
#include "platform/screen/screen_font.h"

namespace platform {
namespace {

constexpr int kFirstLoadedHandle = 32;
constexpr int kMaxPixelHeight = 2048;
constexpr const char* kSystemFontFolder = "C:/Windows/Fonts/";

std::mutex g_mutex;
std::map<int, std::unique_ptr<LoadedFont>> g_fonts;

// The style words are ASCII, and so are their blanks and letter case: the
// C library's would follow the process locale, in which "italic" need not
// be "ITALIC" in capitals (in a Turkish one it is not).
bool is_blank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
char capital(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string_view trimmed(std::string_view word) {
  while (!word.empty() && is_blank(word.front())) word.remove_prefix(1);
  while (!word.empty() && is_blank(word.back())) word.remove_suffix(1);
  return word;
}

bool same_word(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (capital(a[i]) != b[i]) return false;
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

// Far above any real font, so that a device or a runaway file cannot take
// all memory.
constexpr off_t kMaxFontFileBytes = off_t{256} << 20;

// Closes the descriptor on every way out.
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

// The bytes of a regular file, or nullopt. Opened without blocking, so that
// a FIFO or a device answers at once (and is then refused); every read is
// checked, and a read error, a file that is not regular or one above the
// size cap count as no file at all.
std::optional<std::vector<unsigned char>> read_whole_file(const std::string& path) {
  Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
  struct stat status;
  if (file.fd < 0 || ::fstat(file.fd, &status) != 0 || !S_ISREG(status.st_mode) ||
      status.st_size > kMaxFontFileBytes)
    return std::nullopt;
  // The size is only a first guess: files such as those under /proc give 0.
  std::vector<unsigned char> bytes(static_cast<size_t>(status.st_size) + 1);
  size_t length = 0;
  while (true) {
    if (length == bytes.size()) {
      if (bytes.size() > static_cast<size_t>(kMaxFontFileBytes)) return std::nullopt;
      bytes.resize(std::min(bytes.size() * 2 + 4096, static_cast<size_t>(kMaxFontFileBytes) + 1));
    }
    const ssize_t n = ::read(file.fd, bytes.data() + length, bytes.size() - length);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    length += static_cast<size_t>(n);
  }
  bytes.resize(length);
  return bytes;
}

// What the screen prints: a face that cannot draw each of these with ink
// (a font cut short in its glyph table opens, then draws nothing) would
// leave the screen blank.
constexpr FT_ULong kFirstNeededCharacter = '!';
constexpr FT_ULong kLastNeededCharacter = '~';

// Opens the face at the pixel height, checks that it draws, and measures
// the cell; false when FreeType cannot use the bytes.
bool measure_font(LoadedFont& font) {
  FontFace face(font.file_bytes, font.pixel_height);
  if (!face) return false;
  for (FT_ULong c = kFirstNeededCharacter; c <= kLastNeededCharacter; ++c)
    if (!face.render_mono(c) || !has_ink(face.slot()->bitmap)) return false;
  if (!face.render_mono('W')) return false;
  font.cell_width = static_cast<int>((face.slot()->advance.x + 32) >> 6);
  return font.cell_width > 0;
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

const ScreenFont* find_screen_font(int handle) { return find_font(handle); }

void reset_fonts() {
  std::lock_guard lock(g_mutex);
  g_fonts.clear();
}

}  // namespace platform
