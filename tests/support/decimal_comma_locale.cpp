/*
 * Sets a process-wide locale whose decimal point is a comma. It tries the installed names first;
 * failing that, it builds one with localedef into a test folder and points LOCPATH at it.
 * restore_c_locale undoes both the locale and LOCPATH, and set_decimal_comma_locale already calls
 * it on its own failure path.
 */
#include "support/decimal_comma_locale.h"

#include <locale.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string_view>
#include <system_error>

namespace testing_support {
namespace {

constexpr const char* kInstalledNames[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "nl_NL.UTF-8"};
constexpr const char* kMadeName = "de_DE.UTF-8";

bool set_with_decimal_comma(const char* name) {
  // A name counts only if setlocale accepts it and the resulting decimal_point is exactly ","; a
  // locale that sets but keeps "." is rejected and the next name is tried.
  return setlocale(LC_ALL, name) != nullptr && std::string_view(localeconv()->decimal_point) == ",";
}

// Made under a name of its own and then moved into place, so that tests
// running side by side never see half a locale.
void make_locale(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // The process id in the working name keeps test processes running side by side from writing into
  // the same folder. Only a finished locale is renamed into place, and the working folder is
  // removed whether localedef succeeded or not.
  std::filesystem::path making = folder / ("making-" + std::to_string(getpid()));
  std::string command = "localedef -i de_DE -f UTF-8 '" + making.string() + "' >/dev/null 2>&1";
  if (std::system(command.c_str()) == 0) std::filesystem::rename(making, folder / kMadeName, error);
  std::filesystem::remove_all(making, error);
}

}  // namespace

std::string set_decimal_comma_locale() {
  for (const char* name : kInstalledNames)
    if (set_with_decimal_comma(name)) return {};
  const std::filesystem::path folder = BORVANE_TEST_LOCALE_DIR;
  if (!std::filesystem::exists(folder / kMadeName)) make_locale(folder);
  // LOCPATH is set before setlocale so that the C library looks for kMadeName in the test folder.
  setenv("LOCPATH", folder.c_str(), 1);
  if (set_with_decimal_comma(kMadeName)) return {};
  // On failure the C locale and LOCPATH are restored, so the process is not left half switched
  // before the test skips.
  restore_c_locale();
  return "no locale with a decimal comma is installed, and \"localedef -i de_DE -f UTF-8\" could not make one in " +
         folder.string() + " (are localedef and the locale sources of Debian's locales package there?)";
}

void restore_c_locale() {
  setlocale(LC_ALL, "C");
  unsetenv("LOCPATH");
}

}  // namespace testing_support
