#pragma once

// The game description window ("Object of " & type name): one panel per game type with its
// title, subtitle, pictures and paragraphs; only the chosen type's panel shows.

#include <QDialog>
#include <array>

class QFrame;
class QLabel;
class QPushButton;

class frmGameInfo : public QDialog {
    Q_OBJECT
public:
    explicit frmGameInfo(QWidget* parent = nullptr);

    // Shows only the panel of type (0..3), captions the window and sizes and places it around
    // that panel; the window itself is not shown.
    void SetUpWindow(int type, const QString& caption);

    std::array<QFrame*, 4> pnlGame{};
    std::array<QLabel*, 4> lblTitle{};
    std::array<QLabel*, 4> lblSubtitle{};
    QPushButton* cmdOK = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QFrame* BuildPanel(int type);
    void Place();
};
