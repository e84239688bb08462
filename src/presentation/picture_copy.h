#pragma once

class GameObject;

// A look-alike of an object for an effect to fly: a new object under `parent` with the source's size, scale and
// rotation, showing the same pictures and texts (its children's included), and taking no touch. Behaviour is not
// copied: the copy is a picture of the source, free to move while the source stays or goes.
class PictureCopy {
 public:
  static GameObject& Make(const GameObject& source, GameObject& parent);

 private:
  static void CopyLook(const GameObject& source, GameObject& copy);
};
