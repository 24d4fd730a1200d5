/*
 * Turns an RGBA image into a pixbuf that owns its pixels, so the source image may go away
 * afterwards.
 */
#pragma once

#include <gdk-pixbuf/gdk-pixbuf.h>

#include "core/icon.hpp"
#include "gtk/gobject_ptr.hpp"

namespace hv::gtk {

// A pixbuf holding a copy of the picture.
inline GObjectPtr<GdkPixbuf> pixbuf_from(const Image& image) {
  GBytes* bytes = g_bytes_new(image.rgba.data(), image.rgba.size());
  GdkPixbuf* pixbuf = gdk_pixbuf_new_from_bytes(bytes, GDK_COLORSPACE_RGB, TRUE, 8, image.width, image.height,
                                                image.width * 4);
  // The pixbuf holds its own reference to the bytes.
  g_bytes_unref(bytes);
  return GObjectPtr<GdkPixbuf>(pixbuf);
}

} // namespace hv::gtk
