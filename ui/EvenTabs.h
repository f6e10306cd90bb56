#pragma once

// A tab strip whose tabs share one width, with a label under each tab that wants one, so a
// window can show a city's stock right under the resources a player chooses between.

#include <QWidget>
#include <vector>

class QLabel;
class QTabBar;

class EvenTabs : public QWidget {
    Q_OBJECT
public:
    // Every tab is at least minTabWidth wide, and as wide as the widest tab.
    explicit EvenTabs(int minTabWidth, QWidget* parent = nullptr);

    QTabBar* Bar() const { return bar_; }
    // The label under tab i, made on first use.
    QLabel* Under(int tab);
    // Lines the labels up under their tabs again; call after the tabs changed.
    void Place();

private:
    QTabBar* bar_;
    std::vector<QLabel*> under_;
};
