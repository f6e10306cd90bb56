/*
 * Lays out a tab bar whose tabs all take the widest tab's width, never less than the minimum, with
 * optional labels under the tabs. Under makes labels on first request, and Place sizes the bar and
 * then the widget around the bar and its labels.
 */
#include "ui/EvenTabs.h"

#include <QLabel>
#include <QTabBar>
#include <algorithm>

namespace {

constexpr int kGap = 3;

class EvenTabBar : public QTabBar {
public:
    EvenTabBar(int minWidth, QWidget* parent) : QTabBar(parent), minWidth_(minWidth) {}

protected:
    QSize tabSizeHint(int index) const override
    {
        // With a minimum of 60 and tabs wanting 40 and 70, every tab gets 70. Each tab keeps its
        // own height.
        int width = minWidth_;
        for (int i = 0; i < count(); ++i)
            width = std::max(width, QTabBar::tabSizeHint(i).width());
        return {width, QTabBar::tabSizeHint(index).height()};
    }
    // Matches the hint so the bar never squeezes a tab below the common width.
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }

private:
    int minWidth_;
};

} // namespace

EvenTabs::EvenTabs(int minTabWidth, QWidget* parent) : QWidget(parent), bar_(new EvenTabBar(minTabWidth, this))
{
    bar_->setExpanding(false);
    bar_->setDrawBase(false);
    bar_->setUsesScrollButtons(false);
}

QLabel* EvenTabs::Under(int tab)
{
    // Grows the vector with null slots, so asking for tab 3 first leaves slots 0 to 2 empty.
    if (int(under_.size()) <= tab)
        under_.resize(size_t(tab + 1), nullptr);
    QLabel*& label = under_[size_t(tab)];
    if (!label) {
        label = new QLabel(QStringLiteral("0"), this);
        label->setAlignment(Qt::AlignCenter);
    }
    return label;
}

void EvenTabs::Place()
{
    bar_->ensurePolished();
    bar_->setGeometry(QRect(QPoint(0, 0), bar_->sizeHint()));
    int height = bar_->height();
    for (int i = 0; i < int(under_.size()); ++i) {
        QLabel* label = under_[size_t(i)];
        if (!label)
            continue;
        label->ensurePolished();
        const QRect tab = bar_->tabRect(i);
        const int h = label->sizeHint().height();
        label->setGeometry(tab.x(), bar_->height() + kGap, tab.width(), h);
        // The widget is as tall as the bar plus the gap plus the tallest label, or just the bar
        // when there are no labels.
        height = std::max(height, bar_->height() + kGap + h);
    }
    setFixedSize(bar_->width(), height);
}
