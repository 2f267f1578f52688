#pragma once
// The exception classes of the class library that the program's code raises and catches.
// Every one carries a message; `Exception` is the base that command runners catch.

#include <stdexcept>
#include <string>

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
};

#define VN_DECLARE_EXCEPTION(Name, Base)                                        \
    class Name : public Base {                                                   \
    public:                                                                      \
        explicit Name(const std::string& message) : Base(message) {}             \
    };

VN_DECLARE_EXCEPTION(EAbort, Exception)                     // silent abort
VN_DECLARE_EXCEPTION(EConvertError, Exception)
VN_DECLARE_EXCEPTION(EArgumentException, Exception)
VN_DECLARE_EXCEPTION(EArgumentOutOfRangeException, EArgumentException)
VN_DECLARE_EXCEPTION(EArgumentNilException, EArgumentException)
VN_DECLARE_EXCEPTION(EListError, Exception)
VN_DECLARE_EXCEPTION(EInOutError, Exception)
VN_DECLARE_EXCEPTION(EFileNotFoundException, EInOutError)
VN_DECLARE_EXCEPTION(EDirectoryNotFoundException, EInOutError)
VN_DECLARE_EXCEPTION(EStreamError, Exception)
VN_DECLARE_EXCEPTION(EFCreateError, EStreamError)
VN_DECLARE_EXCEPTION(EFOpenError, EStreamError)
VN_DECLARE_EXCEPTION(EReadError, EStreamError)
VN_DECLARE_EXCEPTION(EWriteError, EStreamError)
VN_DECLARE_EXCEPTION(EInvalidOperation, Exception)
VN_DECLARE_EXCEPTION(EInvalidPointer, Exception)
VN_DECLARE_EXCEPTION(EInvalidCast, Exception)
VN_DECLARE_EXCEPTION(ENotSupportedException, Exception)

// A failed system call: carries the system error code (errno here).
class EOSError : public Exception {
public:
    EOSError(const std::string& message, int errorCode) : Exception(message), ErrorCode(errorCode) {}
    int ErrorCode;
};

// The class name of an exception as the program's messages show it ("EInvalidOperation").
std::string Exception_Class_Name(const std::exception& e);
