#pragma once

#include <stdexcept>

// A chart or a document that could not be drawn or encoded: a painter that did not start
// on its device, or no writer for its format. Its message says which, for the user.
class RenderingFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
