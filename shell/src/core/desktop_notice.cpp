/*
 * Builds the D-Bus arguments for a desktop notice and reads the server's capability list. The
 * capability answer comes first, because it decides whether the body is escaped when the arguments
 * are built.
 */
#include "core/desktop_notice.hpp"

#include <memory>

namespace hv {

std::string body_for_server(std::string_view body, bool server_parses_markup) {
  // For a server that parses markup, "a < b" becomes "a &lt; b"; any other would show that escape
  // literally, so it gets the text unchanged.
  if (!server_parses_markup) return std::string(body);
  const std::unique_ptr<gchar, decltype(&g_free)> escaped(
      g_markup_escape_text(body.data(), static_cast<gssize>(body.size())), g_free);
  return escaped.get();
}

bool parses_body_markup(GVariant* capabilities) {
  // The type check must precede the child access, which requires a container holding that child.
  if (capabilities == nullptr || !g_variant_is_of_type(capabilities, G_VARIANT_TYPE("(as)"))) return false;
  GVariant* list = g_variant_get_child_value(capabilities, 0);
  bool found = false;
  const gsize count = g_variant_n_children(list);
  for (gsize i = 0; i < count && !found; ++i) {
    const char* capability = nullptr;
    // "&s" borrows the string from the list, so it is compared before the list is released and is
    // not freed.
    g_variant_get_child(list, i, "&s", &capability);
    found = g_strcmp0(capability, "body-markup") == 0;
  }
  g_variant_unref(list);
  return found;
}

GVariant* notify_parameters(const Notice& notice, const NoticeSource& source, bool server_parses_markup) {
  const std::string body = body_for_server(notice.body, server_parses_markup);
  GVariantBuilder actions;
  g_variant_builder_init(&actions, G_VARIANT_TYPE("as"));
  // Actions are a flat list of pairs, a key followed by its label.
  g_variant_builder_add(&actions, "s", std::string(kDefaultAction).c_str());
  g_variant_builder_add(&actions, "s", "Open");
  GVariantBuilder hints;
  g_variant_builder_init(&hints, G_VARIANT_TYPE("a{sv}"));
  // Lets the server find our name and icon, and group our notices.
  g_variant_builder_add(&hints, "{sv}", "desktop-entry", g_variant_new_string(source.desktop_entry.c_str()));
  constexpr guint32 kNewNotice = 0;
  constexpr gint32 kServerDefaultTimeout = -1;
  // g_variant_new consumes both builders, so they need no clearing.
  return g_variant_new("(susssasa{sv}i)", source.app_name.c_str(), kNewNotice, "", notice.title.c_str(),
                       body.c_str(), &actions, &hints, kServerDefaultTimeout);
}

} // namespace hv
