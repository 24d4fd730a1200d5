/*
 * Runs the shell on GTK; the startup result becomes the exit code.
 */
#include <iostream>

#include "core/startup.hpp"
#include "gtk/gtk_platform.hpp"

int main() {
  hv::gtk::GtkPlatform platform;
  return hv::run_startup(platform, hv::generated_context, std::cerr);
}
