#pragma once
#include "goals/dialog_base.h"

// The tutorial's message window: one message at a time, any of its buttons closes it and the lesson goes on.
class TutrialDialog : public DialogBase {};
