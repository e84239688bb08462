#pragma once

// Which clock a timer or a wait counts: game time (scaled by the time-scale factor) or real time.
enum class TimeBase { Game, Real };
