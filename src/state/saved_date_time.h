#pragma once
#include <string>

#include "platform/date_time.h"

// How the settings store keeps date-times.
//
// Text form ("startCountdownTime", "lastOnAppTime", "lastClearTime"): "YYYY/MM/DD hh:mm:ss" in local time, whole
// seconds, the same whatever the device's language.
// 64-bit form ("MoneyBag", "GiftBox"): the 100-ns ticks with the kind in the top two bits (Unspecified 0, Utc 1,
// Local 2), written as a signed 64-bit decimal; a local time is therefore negative.
// A text that cannot be read stands for the current time, which the caller passes in; the log says so.
class SavedDateTime {
 public:
  static std::string ToText(const DateTime& time);
  // The text form into `out`, reusing its room.
  static void WriteText(const DateTime& time, std::string& out);
  static DateTime FromText(const std::string& text, const DateTime& now);

  static std::string ToBinaryText(const DateTime& time);
  static DateTime FromBinaryText(const std::string& text, const DateTime& now);
};
