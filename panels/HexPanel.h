#pragma once

// A city hex panel: a miniature city card in the shape of its cell, laid over the city on
// left-right boards. It paints a hexpanel::HexPanelView; the board passes its mouse activity
// on to the city's cell.

#include "panels/HexPanelView.h"

#include <QWidget>

class HexPanel : public QWidget {
    Q_OBJECT
public:
    HexPanel(QWidget* board, int index);
    int Index() const { return index_; }
    void Show(const hexpanel::HexPanelView& view);
    const hexpanel::HexPanelView& View() const { return view_; }
    // The skill picture's size at the panel's size: the work icons' click targets lie on it.
    QSize SkillPictureSize() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int index_;
    hexpanel::HexPanelView view_;
};
