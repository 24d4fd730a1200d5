// The baseline the shell's start-up is measured against: the least a GTK 3 +
// WebKitGTK program needs to show one page in a window.
#include <cstdio>

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s URL\n", argv[0]);
    return 2;
  }
  gtk_init(&argc, &argv);
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(window), 1600, 900);
  GtkWidget* web_view = webkit_web_view_new();
  gtk_container_add(GTK_CONTAINER(window), web_view);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  webkit_web_view_load_uri(WEBKIT_WEB_VIEW(web_view), argv[1]);
  gtk_widget_show_all(window);
  gtk_main();
  return 0;
}
