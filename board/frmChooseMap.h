#pragma once

// "Select Map Type": the maps of the catalogue and "Random Map" last. A generated map is made
// here, with a progress bar that moves while the generator works.

#include <QDialog>
#include <QImage>
#include <QHash>
#include <QPixmap>
#include <functional>
#include <vector>

class MutuMod;
class frmParam;
class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTimer;
class QVBoxLayout;

class frmChooseMap : public QDialog {
    Q_OBJECT
public:
    explicit frmChooseMap(MutuMod& mod, QWidget* parent = nullptr);

    // Reads the catalogue of the map folder again and lists its usable maps.
    void BuildList();
    // Cancel is disabled when a map must be chosen (no usable map at start-up).
    void SetCancelEnabled(bool enabled);
    // The chosen short name, "Random" for a generated map, "" when cancelled.
    QString Tag() const { return tag_; }
    frmParam* Param() const { return param_; }

    // Shows a generated map's picture on the board control, once its files are written and read
    // back; a failed generation leaves the board's picture alone.
    std::function<void(const QImage&)> ShowBoardPicture;

    std::vector<QRadioButton*> optMap;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QFrame* pnlProgress = nullptr;
    QProgressBar* pgBar = nullptr;
    QLabel* lblProgress = nullptr;
    // A small view of the selected map.
    QLabel* picPreview = nullptr;
    QTimer* tmrProgress = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OK();
    void Generate();
    void EndGenerating();
    // Reads "Random.txt" and "Random.bmp" back from the map folder.
    bool ReadBackRandomMap(QImage* picture, QString* error) const;
    QString SelectedTag() const;
    void Notice(const QString& text);
    void ShowPreview(const QString& tag);

    MutuMod& mod_;
    frmParam* param_ = nullptr;
    QVBoxLayout* options_ = nullptr;
    QString tag_;
    bool autoChosen_ = false;
    bool generating_ = false;
    bool cancelAllowed_ = true;
    QHash<QString, QPixmap> previews_;
};
