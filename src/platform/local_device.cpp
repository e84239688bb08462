/*
 * An address that passes IsAllowedAddress is recorded and logged, not opened; a refused one leaves
 * only a warning.
 */
#include "platform/local_device.h"

#include "platform/log.h"

bool LocalDevice::OpenAddress(std::string_view address) {
  if (!IsAllowedAddress(address)) {
    Log::Warning("[Device] refused to open an address that is not a store page or https: " + Printable(address));
    return false;
  }
  openedAddresses_.emplace_back(address);
  Log::Info("[Device] open " + std::string(address));
  return true;
}
