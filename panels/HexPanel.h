#pragma once

// A city hex panel: a miniature city card in the shape of its cell, laid over the city on
// left-right boards. It paints a hexpanel::HexPanelView; the board passes its mouse activity
// on to the city's cell.

#include "panels/HexPanelView.h"

#include <QWidget>

class QPainter;

class HexPanel : public QWidget {
    Q_OBJECT
public:
    HexPanel(QWidget* board, int index);
    int Index() const { return index_; }
    void Show(const hexpanel::HexPanelView& view);
    // A cell too small for the card's figures and its labels shows the owner and wealth only.
    void SetCompact(bool compact);
    const hexpanel::HexPanelView& View() const { return view_; }
    // The skill picture's size at the panel's size: the work icons' click targets lie on it.
    QSize SkillPictureSize() const;

    // The plain words for the symbol under a point of the panel ("" where there is none).
    QString TipAt(QPoint at) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    // Where each part of the card goes at the panel's size.
    struct Layout {
        QFont TitleFont, TitleTextFont, SmallFont, BottomFont;
        QRect Title, Skill, Trans, Educ, Free, Bottom, Bank, Capitol;
        int Icon = 0;
    };
    Layout Arrange() const;
    void PaintCompact(QPainter& p);
    int index_;
    bool compact_ = false;
    hexpanel::HexPanelView view_;
};
