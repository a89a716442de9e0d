// The exit codes of the process. A run that ends as the user asked exits 0;
// one that ends on an error the user did not want to go past exits 1.
#pragma once

namespace platform {

constexpr int kExitNormal = 0;
constexpr int kExitFailed = 1;

}  // namespace platform
