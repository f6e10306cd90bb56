#pragma once

// The demo's main window: a board with colours, masked pictures, lines and the circle, controls
// for every layout property, and hover and click feedback in the status bar.

#include <tessellon/Tessellon.h>

#include <QMainWindow>

class QCheckBox;
class QComboBox;
class QSpinBox;

class DemoWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit DemoWindow(QWidget* parent = nullptr);

    tessellon::Tessellon* Board() const { return board_; }
    // Rebuilds the board with the current choices and decorates it.
    void Populate();
    void SetOrientation(int32_t o);
    void SetFirstCell(int32_t f);

private:
    void OnCellClick(short button, short shift, short x, short y);
    void OnCellMove(short button, short shift, short x, short y);

    tessellon::Tessellon* board_ = nullptr;
    QComboBox* orientation_ = nullptr;
    QComboBox* firstCell_ = nullptr;
    QSpinBox* columns_ = nullptr;
    QSpinBox* rows_ = nullptr;
    QSpinBox* cellWidth_ = nullptr;
    QCheckBox* outlines_ = nullptr;
    QCheckBox* stretch_ = nullptr;
    QImage towns_[3][2];
    tessellon::Cell last_{-1, -1};
};
