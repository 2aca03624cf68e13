// Colours are given as Windows colour values, 0x00BBGGRR.
#pragma once

#include <QColor>

namespace shell {

constexpr QRgb RgbOfWinColor(unsigned value) {
  return qRgb(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

inline QColor FromWinColor(unsigned value) { return QColor::fromRgb(RgbOfWinColor(value)); }

}  // namespace shell
