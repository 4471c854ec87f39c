#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace Tovra {

/// The base of every error that the program raises.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
};

struct ArgumentException : Exception {
    using Exception::Exception;
};

struct InvalidOperationException : Exception {
    using Exception::Exception;
};

struct InvalidCastException : Exception {
    using Exception::Exception;
};

/// An empty reference was used, or one whose target is gone.
struct NullReferenceException : Exception {
    using Exception::Exception;
};

/// Text or bytes that are not what they should be.
struct FormatException : Exception {
    using Exception::Exception;
};

struct IOException : Exception {
    using Exception::Exception;
};

struct FileNotFoundException : IOException {
    using IOException::IOException;
};

/// The C++ name with dots between its namespaces: "Tovra.IOException".
std::string FullNameOf(const std::type_info& type);
/// The name without its namespaces: "IOException".
std::string ShortNameOf(const std::type_info& type);

}  // namespace Tovra
