#pragma once

// A page of the score sheet on screen: the drawing the printer gets too, scaled to the widget.

#include "scoring/SheetDrawing.h"

#include <QWidget>

class ScorePageView : public QWidget {
    Q_OBJECT
public:
    explicit ScorePageView(QWidget* parent = nullptr);

    void SetDrawing(SheetDrawing drawing);
    const SheetDrawing& Drawing() const { return drawing_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SheetDrawing drawing_;
};
