/*
 * Raises two to the attempt count, so a count of 3 waits 8 seconds.
 */
#include "services/ad_retry.h"

#include <cmath>

double AdRetry::DelaySeconds(std::int32_t attempt) { return std::pow(2.0, static_cast<double>(attempt)); }
