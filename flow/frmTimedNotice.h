#pragma once

// A window that shows a picture under a caption for a moment and closes itself: "Producing
// Resources !" and "Consuming Resources !".

#include <QDialog>

class QLabel;
class QTimer;

class frmTimedNotice : public QDialog {
    Q_OBJECT
public:
    explicit frmTimedNotice(QWidget* parent = nullptr);

    // Shows caption over the picture modally for ms milliseconds.
    void ShowFor(const QString& caption, const QPixmap& picture, int ms);

    QLabel* lblCaption = nullptr;
    QLabel* picScene = nullptr;
    QTimer* tmrClose = nullptr;
};
