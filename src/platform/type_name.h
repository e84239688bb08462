#pragma once
#include <string>
#include <typeinfo>

// A type's name as written in the source ("ItemManager"), for logs and listings.
std::string DemangledTypeName(const std::type_info& type);
