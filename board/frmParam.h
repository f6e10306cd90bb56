#pragma once

// "Random Map Settings": one slider (0 to 100) per terrain type and for Metal and Energy. Each
// slider's value times its maximum over 100 is the weight the generator gets.

#include <QDialog>
#include <vector>

class QGridLayout;
class QLabel;
class QPushButton;
class QSlider;

class frmParam : public QDialog {
    Q_OBJECT
public:
    explicit frmParam(QWidget* parent = nullptr);

    // Adds a labelled slider at value (0..100) whose full scale stands for maximum.
    void AddType(const QString& caption, int value, double maximum);
    void ClearTypes();
    // Every slider's value x its maximum / 100, in the order they were added.
    QList<double> TypeValues() const;
    // "OK" after OK, "" after Cancel.
    QString Tag() const { return tag_; }

    // Element 0 of each is the hidden template.
    std::vector<QLabel*> Label;
    std::vector<QSlider*> Slider;
    std::vector<QLabel*> lblValue;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    QGridLayout* grid_ = nullptr;
    std::vector<double> maximum_{0.0};
    QString tag_;
};
