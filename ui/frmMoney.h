#pragma once

// "View Money": every player's cash beside the board. Its close box never closes it: the main
// window unchecks "&Money" instead, which hides it.

#include <QWidget>

class frmMoney : public QWidget {
    Q_OBJECT
public:
    explicit frmMoney(QWidget* owner);

signals:
    void CloseRefused();

protected:
    void closeEvent(QCloseEvent* event) override;
};
