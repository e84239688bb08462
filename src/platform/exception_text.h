#pragma once
#include <exception>
#include <string>

// What a caught exception says, for a log line: its what() text, or a plain note for one that is not a
// std::exception.
std::string ExceptionText(std::exception_ptr error);
