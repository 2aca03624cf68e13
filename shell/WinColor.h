// Colours are given as Windows colour values, 0x00BBGGRR.
#pragma once

#include <QColor>

namespace shell {

constexpr QRgb rgbOfWinColor(unsigned value) {
  return qRgb(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

inline QColor fromWinColor(unsigned value) { return QColor::fromRgb(rgbOfWinColor(value)); }

// The document pane still uses the earlier name; this goes once the pane uses the one above.
inline QColor FromWinColor(unsigned value) { return fromWinColor(value); }

}  // namespace shell
