#pragma once

// Which announcement dialog shows a queued record. Stored as its integer value.
enum class DialogType { Sales = 0, Reward = 1, Review = 2 };
