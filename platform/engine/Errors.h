#pragma once

#include <stdexcept>

namespace Kavu::Platform::Engine {

// The standard errors of the runtime the game was written for, as C++ exception types. Their what() is the message.
class InvalidOperationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class NotImplementedError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    NotImplementedError() : std::runtime_error("The method or operation is not implemented.") {}
};

class InvalidCastError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class OutOfRangeError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

class ObjectDisposedError : public InvalidOperationError {
public:
    using InvalidOperationError::InvalidOperationError;
};

// A text that should hold a number does not.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    FormatError() : std::runtime_error("Input string was not in a correct format.") {}
};

// Raised by every engine operation on an object whose destruction has run.
class MissingReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Kavu::Platform::Engine
