#pragma once

// The board's lines painted once more above the widgets that lie on the board (city hex panels
// and cell labels), so that a network between neighbouring cities shows. Over a hex panel a
// line shows across its rim and the shared side only; the middle, where the panel's figures
// are, stays readable.

#include <QWidget>

namespace tessellon {
class Tessellon;
}

class LineLayer : public QWidget {
public:
    explicit LineLayer(tessellon::Tessellon* board);
    // The share of a hex panel, about its centre, that lines pass under.
    static constexpr double PanelCore = 0.74;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Watch(QObject* child);
    tessellon::Tessellon* board_;
};
