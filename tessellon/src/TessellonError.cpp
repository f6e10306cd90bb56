/*
 * Builds the runtime errors the control throws, each pairing an error number with a message; the
 * factory functions give the fixed pairs used elsewhere, such as 380 for a rejected property
 * value.
 */
#include <tessellon/TessellonError.h>

namespace tessellon {

// std::runtime_error's what() returns the message as UTF-8.
RuntimeError::RuntimeError(int number, const QString& text)
    : std::runtime_error(text.toStdString()), number_(number) {}

RuntimeError RuntimeError::InvalidArgument() { return {5, "Invalid procedure call or argument"}; }
RuntimeError RuntimeError::Overflow() { return {6, "Overflow"}; }
RuntimeError RuntimeError::SubscriptOutOfRange() { return {9, "Subscript out of range"}; }
RuntimeError RuntimeError::InvalidPropertyValue() { return {380, "Invalid property value"}; }

} // namespace tessellon
