#pragma once
#include <string>
#include <vector>

class Area;
class GameObject;
class Item;

// The cards of the catalogue gallery. Each is built as a child of the scrolled content with its top edge `top`
// units below the content's top, and answers its own height so the next card can follow.
class GalleryCards {
 public:
  static constexpr float ScreenWidth = 720.0f;
  static constexpr float Margin = 24.0f;                              // screen edge to card
  static constexpr float CardWidth = ScreenWidth - 2 * Margin;       // 672
  static constexpr float Padding = 16.0f;                             // card edge to its insides
  static constexpr float InnerWidth = CardWidth - 2 * Padding;        // 640
  static constexpr float Spacing = 24.0f;                             // between cards

  // The page title across the top of the list, with a line counting what the catalogue holds.
  static float Header(GameObject& content, float top, const std::string& title, const std::string& note);
  // A dark strip that opens a section.
  static float Section(GameObject& content, float top, const std::string& name, const std::string& title,
                       const std::string& note);
  // One district at `position` in opening order: its banner, collection time, lottery shares and goods.
  static float District(GameObject& content, float top, const Area& area, int position,
                        const std::vector<const Item*>& goods);
  // A titled grid of pictures, each captioned with `owner` and its number, and with its picture name.
  static float Pictures(GameObject& content, float top, const std::string& name, const std::string& title,
                        const std::string& owner, const std::vector<std::string>& sprites);

 private:
  static float Good(GameObject& parent, float top, const std::string& name, const Item& item);
};
