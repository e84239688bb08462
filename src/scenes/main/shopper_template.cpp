#include "scenes/main/shopper_template.h"

#include "market/shopper_controller.h"
#include "market/shopper_depth.h"
#include "market/shopper_dolly_cart.h"
#include "market/shopper_path_manager.h"
#include "platform/canvas.h"
#include "platform/game_object.h"
#include "platform/image.h"

namespace {

Image& Part(GameObject& figure, const char* name, Vec2 at) {
  GameObject& part = figure.CreateChild(name);
  part.AnchorAt({0.5f, 0.5f}, {10, 10}, at);
  auto& image = part.AddComponent<Image>();
  image.raycastTarget = false;
  return image;
}

}  // namespace

GameObject& ShopperTemplate::Build(GameObject& parent) {
  GameObject& shopper = parent.CreateChild(Name);
  shopper.AnchorAt({0.5f, 0.5f}, Size);
  // A little smaller than the pictures' own size: a crowd of a fever still leaves the mats in sight.
  shopper.localScale = {0.8f, 0.8f};
  auto& canvas = shopper.AddComponent<Canvas>();
  GameObject& figure = shopper.CreateChild("Figure");
  // The shopper stands where its head is: standing below a mat, its figure hangs clear of the mat.
  figure.StretchToParent();
  figure.localPosition = {0, -40};
  auto& controller = shopper.AddComponent<ShopperController>();
  controller.canvas = &canvas;
  controller.figure = &figure;
  controller.shopperImage = {&Part(figure, "Body", {0, 10}), &Part(figure, "Face", {54, 34}),
                             &Part(figure, "Token", {-46, -40})};
  auto& depth = shopper.AddComponent<ShopperDepth>();
  depth.canvas = &canvas;
  // The body's lower edge: 40 + 60 below the head in the figure's units, at the shopper's scale.
  depth.footDrop = 100.0f * shopper.localScale.y;
  auto& path = shopper.AddComponent<ShopperPathManager>();
  auto& cart = shopper.AddComponent<ShopperDollyCart>();
  path.shopperDollyCart = &cart;
  cart.m_Path = &path.path;
  cart.shopperPathManager = &path;
  cart.shopperController = &controller;
  return shopper;
}
