#pragma once
#include "goals/dialog_base.h"

// A one-button notice: an owner's result ("かばんの容量を\n拡張しました") or a refusal ("お金が足りません").
// Its button closes it.
class ConfirmationDialog : public DialogBase {};
