#pragma once

// "Legend": the terrain types of generated maps with a square of their pictures, names and
// descriptions, and what the metal and energy markers mean. A tool window shown beside the board.

#include <QDialog>
#include <vector>

class MutuMod;
class QFrame;
class QLabel;

class frmLegend : public QDialog {
    Q_OBJECT
public:
    explicit frmLegend(MutuMod& mod, QWidget* parent = nullptr);

    // The 32 x 32 square at the centre of a picture.
    static QImage CentreSquare(const QImage& picture);

    std::vector<QLabel*> imgTerrain;
    std::vector<QLabel*> lblDesc;
    QFrame* pnlAddon = nullptr;
    QLabel* Metal = nullptr;
    QLabel* Energy = nullptr;

signals:
    // The close box only hides the window.
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;
};
