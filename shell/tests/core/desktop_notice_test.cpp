/*
 * Pins how a notice becomes the parameters of a notification call, and when its body is escaped.
 * Parameters are compared as printed GVariant text with type annotations, so a changed integer
 * type fails just as a changed value does. Escaping is checked alone, then inside the whole tuple,
 * and the last test reads the markup capability out of a server reply.
 */
#include "core/desktop_notice.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace hv {
namespace {

// Takes over a floating value: the sink makes it owned and the unref frees it, so a fresh value
// can be nested in an expectation. The text is copied into the returned string before its buffer
// is freed.
std::string printed(GVariant* value) {
  g_variant_ref_sink(value);
  const std::unique_ptr<gchar, decltype(&g_free)> text(g_variant_print(value, TRUE), g_free);
  g_variant_unref(value);
  return text.get();
}

TEST(DesktopNotice, BodyIsEscapedOnlyForServersThatParseMarkup) {
  struct Case {
    std::string body;
    std::string for_markup;
  };
  // An ampersand must be escaped once: handled after the angle brackets, it would turn "&lt;" into
  // "&amp;lt;".
  const std::vector<Case> cases = {
      {"<b>x</b> & y", "&lt;b&gt;x&lt;/b&gt; &amp; y"},
      {"<a href=\"https://evil.example/\">win</a>",
       "&lt;a href=&quot;https://evil.example/&quot;&gt;win&lt;/a&gt;"},
      {"<img src='file:///etc/passwd'/>", "&lt;img src=&apos;file:///etc/passwd&apos;/&gt;"},
      {"plain words", "plain words"},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(body_for_server(c.body, true), c.for_markup);
    EXPECT_EQ(body_for_server(c.body, false), c.body);
  }
}

TEST(DesktopNotice, NotifyParametersNameTheAppAndOfferTheDefaultAction) {
  const NoticeSource source{"Halvenrod", "com.halvenrod.desktop"};
  EXPECT_EQ(printed(notify_parameters({"Hello", "<b>x</b> & y"}, source, true)),
            "('Halvenrod', uint32 0, '', 'Hello', '&lt;b&gt;x&lt;/b&gt; &amp; y', ['default', 'Open'], "
            "{'desktop-entry': <'com.halvenrod.desktop'>}, -1)");
  // The title is never parsed as markup by servers, so it goes as it is.
  EXPECT_EQ(printed(notify_parameters({"<i>A & B</i>", "<b>x</b>"}, source, false)),
            "('Halvenrod', uint32 0, '', '<i>A & B</i>', '<b>x</b>', ['default', 'Open'], "
            "{'desktop-entry': <'com.halvenrod.desktop'>}, -1)");
}

TEST(DesktopNotice, MarkupCapabilityIsReadFromTheServersList) {
  // The "^as" format reads up to a null pointer, so the null is pushed before data() is taken.
  const auto caps = [](std::vector<const char*> names) {
    names.push_back(nullptr);
    return g_variant_ref_sink(g_variant_new("(^as)", names.data()));
  };
  struct Case {
    GVariant* reply;
    bool markup;
  };
  // Names count as whole entries, so "body-markup-x" is no match, and the right word in a reply of
  // type (s) is refused for its type.
  const std::vector<Case> cases = {
      {caps({"body", "body-markup", "actions"}), true},
      {caps({"body-markup"}), true},
      {caps({"body", "actions", "body-hyperlinks"}), false},
      {caps({"body-markup-x"}), false},
      {caps({}), false},
      {g_variant_ref_sink(g_variant_new("(s)", "body-markup")), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(parses_body_markup(c.reply), c.markup) << printed(g_variant_ref(c.reply));
    g_variant_unref(c.reply);
  }
  EXPECT_FALSE(parses_body_markup(nullptr));
}

} // namespace
} // namespace hv
