#pragma once
#include <string>
#include <vector>

class TemplateLibrary;

// The game scene's named templates: objects it has many of, or makes copies of while it runs. Each template is a
// builder file of its own (`*_template.h`), listed once in main_templates.cpp; designer data and builders refer to
// them by name.
class MainTemplates {
 public:
  static void RegisterAll(TemplateLibrary& library);
  // The names RegisterAll registers, in its order.
  static std::vector<std::string> Names();
};
