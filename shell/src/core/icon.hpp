#pragma once

#include <cstdint>
#include <vector>

namespace hv {

// A picture as 8-bit RGBA rows, top to bottom, without padding.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

// Draws the default window icon, the product logo: four coloured petals on a white
// rounded square inside a transparent margin. Drawn in code so the picture is part
// of the executable and nothing is read from disk.
Image draw_default_window_icon();

} // namespace hv
