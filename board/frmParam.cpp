/*
 * Dialog of weighted sliders. AddType appends a row with a label, a slider and a value display.
 * ClearTypes removes every row except the hidden template at index 0. TypeValues scales each
 * slider by its own maximum. Tag() reports "OK" after OK; any rejection (Cancel, Escape or the
 * close box) clears it.
 */
#include "board/frmParam.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

frmParam::frmParam(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmParam"));
    setWindowTitle(QStringLiteral("Random Map Settings"));
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* intro = new QLabel(QStringLiteral("How much of each should the new map hold?"), this);
    layout->addWidget(intro);
    grid_ = new QGridLayout;
    grid_->setHorizontalSpacing(12);
    grid_->setColumnMinimumWidth(1, 220);
    layout->addLayout(grid_);

    // Element 0 is a hidden placeholder that is never placed in the grid. It keeps vector indices
    // equal to grid rows, and maximum_ starts with a matching 0.0.
    Label.push_back(new QLabel(this));
    Slider.push_back(new QSlider(Qt::Horizontal, this));
    lblValue.push_back(new QLabel(this));
    Label[0]->hide();
    Slider[0]->hide();
    lblValue[0]->hide();

    auto* buttons = new QDialogButtonBox(this);
    cmdOK = buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = buttons->addButton(QStringLiteral("&Cancel"), QDialogButtonBox::RejectRole);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        tag_ = QStringLiteral("OK");
        accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    // rejected covers Escape and the close box as well as Cancel, so an earlier "OK" never
    // survives a rejection.
    connect(this, &QDialog::rejected, this, [this] { tag_.clear(); });
    layout->addSpacing(6);
    layout->addWidget(buttons);
}

void frmParam::AddType(const QString& caption, int value, double maximum)
{
    // The row equals the vector index, so the first added type lands on row 1.
    const int row = int(Label.size());
    auto* label = new QLabel(caption, this);
    auto* slider = new QSlider(Qt::Horizontal, this);
    auto* shown = new QLabel(this);
    slider->setRange(0, 100);
    slider->setPageStep(10);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(25);
    slider->setAccessibleName(caption);
    label->setBuddy(slider);
    // Reserving the width of "100" stops the row from shifting as the number changes.
    shown->setMinimumWidth(shown->fontMetrics().horizontalAdvance(QStringLiteral("100")));
    shown->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(slider, &QSlider::valueChanged, shown, [shown](int v) { shown->setNum(v); });
    slider->setValue(value);
    // setValue(0) on a slider already at 0 emits no valueChanged, so the number is set here
    // directly.
    shown->setNum(slider->value());
    grid_->addWidget(label, row, 0);
    grid_->addWidget(slider, row, 1);
    grid_->addWidget(shown, row, 2);
    Label.push_back(label);
    Slider.push_back(slider);
    lblValue.push_back(shown);
    maximum_.push_back(maximum);
}

void frmParam::ClearTypes()
{
    // Starts at 1 so that the template survives.
    for (size_t i = 1; i < Label.size(); ++i) {
        delete Label[i];
        delete Slider[i];
        delete lblValue[i];
    }
    Label.resize(1);
    Slider.resize(1);
    lblValue.resize(1);
    maximum_.resize(1);
}

QList<double> frmParam::TypeValues() const
{
    QList<double> values;
    for (size_t i = 1; i < Slider.size(); ++i)
        values.append(Slider[i]->value() * maximum_[i] / 100.0);
    return values;
}
