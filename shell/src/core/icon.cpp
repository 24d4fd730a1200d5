/*
 * Draws the default window icon in code as rows of RGBA bytes. Each pixel is tested at 16 points:
 * a point inside the tile starts white and is blended with the petals covering it, and the share
 * of points inside the tile becomes the pixel's alpha.
 */
#include "core/icon.hpp"

#include <array>
#include <cstddef>
#include <utility>

namespace hv {

namespace {

constexpr int kSide = 32;
constexpr int kSamples = 4; // per axis, for anti-aliased edges

// The direction must have length one, since in_petal projects onto it unscaled. The fields along
// and across are half-lengths of the ellipse, in pixels, and colours run from 0 to 1.
struct Petal {
  double cx, cy; // centre
  double ux, uy; // unit direction of the long axis
  double along, across;
  double r, g, b;
};

// The product logo: four petals pointing up, right, down and left.
constexpr std::array<Petal, 4> kPetals{{
    {16.0, 10.6, 0.0, 1.0, 5.6, 3.9, 0.96, 0.33, 0.36}, // coral
    {21.4, 16.0, 1.0, 0.0, 5.6, 3.9, 1.00, 0.71, 0.00}, // amber
    {16.0, 21.4, 0.0, 1.0, 5.6, 3.9, 0.00, 0.65, 0.60}, // teal
    {10.6, 16.0, 1.0, 0.0, 5.6, 3.9, 0.36, 0.42, 1.00}, // indigo
}};
constexpr double kPetalOpacity = 0.92;

constexpr double max0(double v) {
  return v > 0.0 ? v : 0.0;
}
constexpr double abs(double v) {
  return v < 0.0 ? -v : v;
}

// White rounded square inside a transparent margin of two pixels.
constexpr bool in_tile(double x, double y) {
  constexpr double half = 14.0;
  constexpr double radius = 6.0;
  // Distances beyond an inner square of half-side 8, or zero within it, so only the corners are
  // rounded. At (3, 3) both are 5, and 50 exceeds 36: outside. At (3, 16) they are 5 and 0:
  // inside.
  const double qx = max0(abs(x - 16.0) - (half - radius));
  const double qy = max0(abs(y - 16.0) - (half - radius));
  return qx * qx + qy * qy <= radius * radius;
}

constexpr bool in_petal(const Petal& p, double x, double y) {
  const double dx = x - p.cx;
  const double dy = y - p.cy;
  // Turns the offset onto the petal's own axes and scales it, so the ellipse becomes a unit
  // circle.
  const double u = (dx * p.ux + dy * p.uy) / p.along;
  const double v = (-dx * p.uy + dy * p.ux) / p.across;
  return u * u + v * v <= 1.0;
}

constexpr std::uint8_t to_byte(double v) {
  const double scaled = v * 255.0 + 0.5;
  // Adding a half rounds to nearest, so 0.5 gives 128; 1.0 reaches 255.5 and is capped.
  return scaled >= 255.0 ? 255 : static_cast<std::uint8_t>(scaled);
}

} // namespace

Image draw_default_window_icon() {
  std::vector<std::uint8_t> out(static_cast<std::size_t>(kSide) * kSide * 4);
  for (int py = 0; py < kSide; ++py) {
    for (int px = 0; px < kSide; ++px) {
      double r = 0, g = 0, b = 0, a = 0; // premultiplied sums over the samples
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          const double x = px + (sx + 0.5) / kSamples;
          const double y = py + (sy + 0.5) / kSamples;
          if (!in_tile(x, y)) continue;
          double cr = 1.0, cg = 1.0, cb = 1.0;
          // Order matters where petals overlap: a later one covers 92 percent of the earlier
          // colour.
          for (const Petal& p : kPetals) {
            if (!in_petal(p, x, y)) continue;
            cr = cr * (1 - kPetalOpacity) + p.r * kPetalOpacity;
            cg = cg * (1 - kPetalOpacity) + p.g * kPetalOpacity;
            cb = cb * (1 - kPetalOpacity) + p.b * kPetalOpacity;
          }
          r += cr;
          g += cg;
          b += cb;
          a += 1.0;
        }
      }
      const std::size_t i = (static_cast<std::size_t>(py) * kSide + px) * 4;
      if (a > 0) {
        // Divides by the points inside, not by 16, so edge pixels keep their full colour and only
        // alpha fades: 8 points inside give alpha 128. With none inside, the pixel stays zero and
        // no division by zero occurs.
        out[i] = to_byte(r / a);
        out[i + 1] = to_byte(g / a);
        out[i + 2] = to_byte(b / a);
      }
      out[i + 3] = to_byte(a / (kSamples * kSamples));
    }
  }
  return Image{kSide, kSide, std::move(out)};
}

} // namespace hv
