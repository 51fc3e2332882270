#pragma once

#include <QString>

namespace trm {

/// Of all the letters in the game: drawn, written, and on its pages.
inline const QString kFontFamily = QStringLiteral("Noto Sans CJK JP");

}  // namespace trm
