#include "platform/Exceptions.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

std::string Exception_Class_Name(const std::exception& e)
{
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : typeid(e).name();
    std::free(name);
    return out;
}
