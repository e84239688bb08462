// Prints how the game's TextLayout splits texts into clusters, for the web fonts' check (tools/web/game_texts.py
// mirrors the split to know which characters the text font draws and must agree with it). Reads one text per line,
// "\n" and "\\" escaped; prints per text one line of clusters, each "E" (emoji) or "T" (text) followed by its code
// points in hex joined by "+", the clusters separated by spaces.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "frontends/sdl/text_layout.h"

namespace {

std::string Unescape(const std::string& line) {
  std::string text;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '\\' && i + 1 < line.size()) {
      ++i;
      text += line[i] == 'n' ? '\n' : line[i] == 'r' ? '\r' : line[i] == 't' ? '\t' : line[i];
    } else {
      text += line[i];
    }
  }
  return text;
}

}  // namespace

int main() {
  std::string line;
  std::vector<TextCluster> clusters;
  while (std::getline(std::cin, line)) {
    const std::string text = Unescape(line);
    TextLayout::SplitClusters(text, clusters);
    std::string out;
    for (const TextCluster& cluster : clusters) {
      if (!out.empty()) out += ' ';
      out += cluster.emoji ? 'E' : 'T';
      std::size_t pos = cluster.begin;
      bool first = true;
      while (pos < cluster.begin + cluster.length) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "%X", static_cast<unsigned>(TextLayout::DecodeUtf8(text, pos)));
        if (!first) out += '+';
        out += hex;
        first = false;
      }
    }
    std::cout << out << '\n';
  }
  return 0;
}
