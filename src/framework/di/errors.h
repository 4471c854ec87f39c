#pragma once

#include "engine/core/exception.h"
#include "framework/prelude.h"

namespace Halvane {

struct DIException : Exception {
    using Exception::Exception;
};

struct TypeNotRegistredException : DIException {
    using DIException::DIException;
};

struct RegisterTypeException : DIException {
    using DIException::DIException;
};

struct RegisterInstanceException : DIException {
    using DIException::DIException;
};

struct InjectException : DIException {
    using DIException::DIException;
};

struct ResolveException : DIException {
    using DIException::DIException;
};

}  // namespace Halvane
