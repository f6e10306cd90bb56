#pragma once

// A panel that lies over controls to hide them: a ground colour with a diagonal hatch, so it
// reads as "nothing for you here" rather than as an empty gap.

#include <QColor>
#include <QFrame>

class CoverPanel : public QFrame {
    Q_OBJECT
public:
    CoverPanel(QColor ground, QColor hatch, QColor border, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor ground_, hatch_, border_;
};
