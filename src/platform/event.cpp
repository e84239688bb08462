/*
 * Ties an event to its owning component, so a listener's exception is logged with that component's
 * description and the event's name.
 */
#include "platform/event.h"

#include <string>

#include "platform/component.h"
#include "platform/exception_text.h"
#include "platform/log.h"

namespace event_detail {

std::unique_ptr<EventOwner> MakeOwner(const Component& component, const char* eventName) {
  return std::make_unique<EventOwner>(EventOwner{&component, component.Lifetime(), eventName});
}

void ReportListenerFailure(const EventOwner* owner, std::exception_ptr error) {
  const std::string reason = ExceptionText(error);
  const auto life = owner != nullptr ? owner->lifetime.lock() : nullptr;
  // The component pointer can outlive its component, so it is followed only once the lifetime
  // reads alive.
  if (life && life->alive) {
    Log::Error(owner->component->Describe() + ": a listener of " + owner->eventName + " threw: " + reason);
  } else {
    Log::Error("A listener of an event with no owning component threw: " + reason);
  }
}

}  // namespace event_detail
