/*
 * Rethrows the stored exception so that ordinary catch clauses can sort its type.
 */
#include "platform/exception_text.h"

std::string ExceptionText(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "a non-standard exception";
  }
}
