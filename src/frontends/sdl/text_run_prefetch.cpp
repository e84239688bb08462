#include "frontends/sdl/text_run_prefetch.h"

#include <SDL_ttf.h>

#include "frontends/sdl/font_library.h"
#include "frontends/sdl/text_layout.h"
#include "frontends/sdl/text_painter.h"

std::vector<TextRunPrefetch::Run> TextRunPrefetch::RunsIn(const DrawList& list, float scale) {
  std::vector<Run> runs;
  std::vector<TextCluster> clusters;
  for (const DrawCommand& command : list.commands) {
    if (command.kind != DrawKind::Text || command.text.empty() || command.color.a <= 0.0f) continue;
    const int pixelSize = TextPainter::PixelSize(command, scale);
    const int outline = TextPainter::OutlinePixels(command, scale);
    const auto add = [&](std::size_t begin, std::size_t end) {
      if (end <= begin) return;
      const std::string_view piece = command.text.substr(begin, end - begin);
      if (outline > 0) runs.push_back(Run{std::string(piece), pixelSize, command.bold, outline});
      runs.push_back(Run{std::string(piece), pixelSize, command.bold, 0});
    };
    TextLayout::SplitClusters(command.text, clusters);
    std::size_t start = 0;
    for (const TextCluster& cluster : clusters) {
      const bool lineBreak = cluster.first == '\n' || cluster.first == '\r';
      if (!cluster.emoji && !lineBreak) continue;
      add(start, cluster.begin);
      start = cluster.begin + cluster.length;
    }
    add(start, command.text.size());
  }
  return runs;
}

TextRunPrefetch::TextRunPrefetch(FontLibrary& fonts, std::vector<Run> runs) {
  results_.reserve(runs.size());
  for (Run& run : runs) results_.push_back(Result{std::move(run)});
  // One worker per weight: each weight is one face, and a face is used by one thread at a time.
  for (const bool bold : {false, true}) {
    bool any = false;
    for (const Result& result : results_) any = any || result.run.bold == bold;
    if (!any) continue;
    workers_.emplace_back([this, &fonts, bold] {
      for (Result& result : results_) {
        if (result.run.bold != bold) continue;
        TTF_Font* font = fonts.Text(result.run.pixelSize, bold, result.run.outlinePixels);
        if (font == nullptr) continue;
        result.surface = TTF_RenderUTF8_Blended(font, result.run.text.c_str(), SDL_Color{255, 255, 255, 255});
      }
    });
  }
}

TextRunPrefetch::~TextRunPrefetch() {
  Finish();
  for (Result& result : results_) {
    if (result.surface != nullptr) SDL_FreeSurface(result.surface);
  }
}

void TextRunPrefetch::Finish() {
  if (finished_) return;
  for (std::thread& worker : workers_) worker.join();
  finished_ = true;
}

SDL_Surface* TextRunPrefetch::Take(std::string_view text, int pixelSize, bool bold, int outlinePixels) {
  Finish();
  for (Result& result : results_) {
    if (result.surface == nullptr || result.run.pixelSize != pixelSize || result.run.bold != bold ||
        result.run.outlinePixels != outlinePixels || result.run.text != text) {
      continue;
    }
    SDL_Surface* surface = result.surface;
    result.surface = nullptr;
    return surface;
  }
  return nullptr;
}
