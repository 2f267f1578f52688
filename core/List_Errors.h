#pragma once
// Errors of the program's list and stream containers beside those of platform/Exceptions.h.

#include "platform/Exceptions.h"

// An operation that the class leaves to its descendants was called ("Abstract Error").
VN_DECLARE_EXCEPTION(EAbstractError, Exception)
// A record number outside the container.
VN_DECLARE_EXCEPTION(ERangeError, Exception)
