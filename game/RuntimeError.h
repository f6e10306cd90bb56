#pragma once

#include <QString>
#include <stdexcept>

// The game's numbered run-time errors: 5 invalid argument, 6 overflow, 9 index out of range,
// 11 division by zero, 380 invalid property value, 945 size limiter.
class RuntimeError : public std::runtime_error {
public:
    RuntimeError(int number, const QString& text);

    int Number() const { return number_; }
    QString Text() const { return QString::fromUtf8(what()); }

    static RuntimeError InvalidArgument();    // 5
    static RuntimeError Overflow();           // 6
    static RuntimeError SubscriptOutOfRange(); // 9
    static RuntimeError DivisionByZero();     // 11
    static RuntimeError InvalidPropertyValue(); // 380

private:
    int number_;
};
