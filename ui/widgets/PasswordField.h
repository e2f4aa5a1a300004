#pragma once
// Password fields show "#" for every character typed.

namespace quor {

inline constexpr const char* kHashPasswordStyle = "QLineEdit { lineedit-password-character: 35; }";

} // namespace quor
