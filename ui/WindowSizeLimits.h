#pragma once

// Minimum and maximum sizes of top-level windows, enforced through Qt's own minimum and
// maximum size while the user drags a border, and corrected on resize.

#include "ui/WindowSizeTable.h"

#include <QHash>
#include <QSize>

class QWidget;

class SetSizeSpec {
public:
    void SetMinHeight(QWidget* form, int twips);
    void SetMinWidth(QWidget* form, int twips);
    int GetMinHeight(QWidget* form) const;
    int GetMinWidth(QWidget* form) const;
    int GetMaxHeight(QWidget* form) const;
    int GetMaxWidth(QWidget* form) const;

    void StartSizeLimits(QWidget* form);
    void StopSizeLimits(QWidget* form);
    bool IsSizeLimited(QWidget* form) const;
    // Brings a form in its normal state back within its limits.
    void ApplySizeLimits(QWidget* form);

    SizeSpecTable& Table() { return table_; }

private:
    static int64_t HandleOf(const QWidget* form) { return int64_t(reinterpret_cast<quintptr>(form)); }
    // Hands the record's limits to the window system.
    void Install(QWidget* form);

    SizeSpecTable table_;
    struct Previous {
        QSize minimum, maximum;
    };
    QHash<int64_t, Previous> previous_; // what the form had before it was limited
};
