#pragma once

// Choosing in tab bars and drop-down lists the way a player does, so the controls' own signals
// fire.

#include <QComboBox>
#include <QTabBar>
#include <QTest>

inline void ClickTab(QTabBar* bar, int index)
{
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

// Picks item index of a closed list from the keyboard (Home, then Down).
inline void PickItem(QComboBox* box, int index)
{
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Home);
    for (int k = 0; k < index; ++k)
        QTest::keyClick(box, Qt::Key_Down);
}
