// Colours are given as Windows colour values, 0x00BBGGRR.
#pragma once

#include <QColor>

namespace shell {

constexpr QRgb rgbOfWinColor(unsigned value) {
  return qRgb(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

inline QColor fromWinColor(unsigned value) { return QColor::fromRgb(rgbOfWinColor(value)); }

}  // namespace shell
