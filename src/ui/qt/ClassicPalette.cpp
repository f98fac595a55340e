/*
 * Maps the program's colour numbers 0 to 15 to fixed RGB values. Any other number, such as the -1
 * that stands for the platform's colour, yields a default-constructed, invalid QColor.
 */
#include "ui/qt/ClassicPalette.h"

#include <array>

namespace zemal::qt {

QColor classicColour(int number) {
    static constexpr std::array<QRgb, 16> kColours = {
        0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
        0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
    };
    if (number < 0 || number >= static_cast<int>(kColours.size())) return {};
    return QColor::fromRgb(kColours[static_cast<size_t>(number)]);
}

}  // namespace zemal::qt
