#pragma once

// The numbered run-time error every failing member of the control raises.

#include <tessellon/TessellonExport.h>

#include <QString>
#include <stdexcept>

namespace tessellon {

// Numbers: 5 invalid procedure call or argument (a direction of the other orientation),
// 6 overflow (16-bit coordinates or sizes out of range), 9 subscript out of range (cell indices
// outside the cell tables), 380 invalid property value (board or cell size too small).
class TESSELLON_EXPORT RuntimeError : public std::runtime_error {
public:
    RuntimeError(int number, const QString& text);

    int Number() const { return number_; }
    QString Text() const { return QString::fromUtf8(what()); }

    static RuntimeError InvalidArgument();       // 5
    static RuntimeError Overflow();              // 6
    static RuntimeError SubscriptOutOfRange();   // 9
    static RuntimeError InvalidPropertyValue();  // 380

private:
    int number_;
};

} // namespace tessellon
