/*
 * Shows a FundDistribution in a modal window and turns every control into a call on it: the combo
 * box selects a player, the slider sets the next gift, the arrow gives it, and each change is
 * followed by Refresh, which repaints every label and control from the distribution's state.
 * Distribute points the window at the distribution only for the length of the modal run and clears
 * the pointer afterwards, so signals arriving later do nothing. The window has no close box, and
 * Escape and the reset button both start the distribution over. It can be left only through OK,
 * and only while the distribution reports OkEnabled.
 */
#include "finance/frmDistribution.h"

#include "finance/FundDistribution.h"
#include "ui/ArrowArt.h"
#include "ui/ArtIcons.h"
#include "ui/Stacking.h"
#include "ui/DialogButtons.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kMoneyPicture = 44;
const QSize kArrow(34, 20);

// The "role" property is what the style sheet's QLabel[role="..."] selectors match, so a label's
// look is chosen here by role and not by name; an empty role leaves the label unstyled.
QLabel* Label(const QString& name, const QString& role, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setProperty("role", role);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// Each side frame gets role "side" for the style sheet's framed background and at least 190 pixels
// of width, so the two sides keep a similar size whatever their contents.
QFrame* Side(int index, QWidget* parent)
{
    auto* side = new QFrame(parent);
    side->setObjectName(QStringLiteral("fraSide%1").arg(index));
    side->setProperty("role", "side");
    side->setMinimumWidth(190);
    return side;
}

} // namespace

frmDistribution::frmDistribution(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("frmDistribution"));
    setWindowTitle(QStringLiteral("Distribution"));
    setModal(true);
    setStyleSheet(QStringLiteral(
        "QFrame[role=\"side\"] { background: #f4efe2; border: 1px solid #c2b48e; border-radius: 4px; }"
        "#lblHeading { font-size: 20px; font-weight: bold; color: #2f5d1f; }"
        "QLabel[role=\"caption\"] { color: #5a4e33; }"
        "QLabel[role=\"money\"] { font-size: 15px; font-weight: bold; background: white;"
        "  border: 1px solid #9aa4ad; border-radius: 3px; min-width: 110px; min-height: 26px; padding: 0 6px; }"
        "QLabel[role=\"amount\"] { font-weight: bold; color: #2f5d1f; }"));

    auto* layout = new QVBoxLayout(this);
    // SetFixedSize keeps the dialog at exactly the size its layout needs, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);

    auto* heading = new QHBoxLayout;
    lblHeading = Label(QStringLiteral("lblHeading"), QString(), this);
    lblHeading->setText(QStringLiteral(" Government  Revenue"));
    for (int i = 0; i < 2; ++i) {
        picMoney[size_t(i)] = Label(QStringLiteral("picMoney%1").arg(i), QString(), this);
        picMoney[size_t(i)]->setPixmap(ArtPixmap(QStringLiteral("table/money"), kMoneyPicture, devicePixelRatioF()));
    }
    // A stretch on both sides keeps the two money pictures and the heading centred as a group.
    heading->addStretch();
    heading->addWidget(picMoney[0]);
    heading->addSpacing(10);
    heading->addWidget(lblHeading);
    heading->addSpacing(10);
    heading->addWidget(picMoney[1]);
    heading->addStretch();
    layout->addLayout(heading);

    auto* sides = new QHBoxLayout;
    sides->setSpacing(10);
    fraSide[0] = Side(0, this);
    auto* fund = new QVBoxLayout(fraSide[0]);
    fund->setContentsMargins(14, 10, 14, 12);
    lblGovFund = Label(QStringLiteral("lblGovFund"), QStringLiteral("money"), fraSide[0]);
    fund->addWidget(lblGovFund, 0, Qt::AlignCenter);
    sldGovFund = new QSlider(Qt::Horizontal, fraSide[0]);
    sldGovFund->setObjectName(QStringLiteral("sldGovFund"));
    sldGovFund->setSingleStep(10);
    sldGovFund->setTickPosition(QSlider::TicksBelow);
    fund->addWidget(sldGovFund);
    lblSlider = Label(QStringLiteral("lblSlider"), QStringLiteral("amount"), fraSide[0]);
    fund->addWidget(lblSlider);
    sides->addWidget(fraSide[0]);

    cmdRight = new QToolButton(this);
    cmdRight->setObjectName(QStringLiteral("cmdRight"));
    cmdRight->setIcon(ArrowIcon(false, kArrow, devicePixelRatioF()));
    cmdRight->setIconSize(kArrow);
    cmdRight->setFixedSize(kArrow + QSize(16, 10));
    sides->addWidget(cmdRight, 0, Qt::AlignCenter);

    fraSide[1] = Side(1, this);
    auto* player = new QVBoxLayout(fraSide[1]);
    player->setContentsMargins(14, 10, 14, 12);
    cboNames = new QComboBox(fraSide[1]);
    cboNames->setObjectName(QStringLiteral("cboNames"));
    player->addWidget(cboNames);
    lblPlayerMoney = Label(QStringLiteral("lblPlayerMoney"), QStringLiteral("money"), fraSide[1]);
    player->addWidget(lblPlayerMoney, 0, Qt::AlignCenter);
    sides->addWidget(fraSide[1]);
    layout->addLayout(sides);

    const DialogButtons buttons = MakeDialogButtons(this, false);
    cmdReset = buttons.Reset;
    cmdOK = buttons.OK;
    layout->addLayout(buttons.Row);

    // Reset goes through the overridden reject, the same path as Escape, so it starts the
    // distribution over instead of closing.
    connect(cmdReset, &QPushButton::clicked, this, &frmDistribution::reject);
    connect(cboNames, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!distribution_)
            return;
        distribution_->Select(i);
        Refresh();
    });
    connect(sldGovFund, &QSlider::valueChanged, this, [this](int v) {
        if (!distribution_)
            return;
        distribution_->SetSlider(v);
        Refresh();
    });
    connect(cmdRight, &QToolButton::clicked, this, [this] {
        if (!distribution_)
            return;
        distribution_->Give();
        Refresh();
    });
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        // The OK button is also disabled by Refresh, but this check keeps accept from running
        // unless the distribution allows it.
        if (distribution_ && distribution_->OkEnabled())
            accept();
    });
}

void frmDistribution::reject()
{
    // Escape can arrive while no distribution is shown; it is then ignored instead of closing the
    // dialog.
    if (!distribution_)
        return;
    distribution_->Reset();
    Refresh();
}

void frmDistribution::Distribute(FundDistribution& distribution)
{
    distribution_ = &distribution;
    {
        // Without the blocker, clearing and refilling the list would emit currentIndexChanged and
        // call Select on a distribution that has not been reset yet.
        const QSignalBlocker quiet(cboNames);
        cboNames->clear();
        cboNames->addItems(distribution.Names());
    }
    // Reset comes after the names are filled in and before the first Refresh, so the first picture
    // the window shows is the starting state.
    distribution.Reset();
    Refresh();
    ExecModal(this);
    // Cleared after the modal run so that any late signal finds no distribution and returns early.
    distribution_ = nullptr;
}

void frmDistribution::Refresh()
{
    const FundDistribution& d = *distribution_;
    {
        // The blockers keep these programmatic updates from firing the slots, which would call
        // Select or SetSlider and then Refresh again.
        const QSignalBlocker quiet(cboNames);
        cboNames->setCurrentIndex(d.Selected());
    }
    lblGovFund->setText(d.Money(d.Remaining()));
    lblPlayerMoney->setText(d.Money(d.PlayerMoney()));
    {
        const QSignalBlocker quiet(sldGovFund);
        // The maximum is set before the value, so a value above the old maximum is not clamped.
        // Page step and tick interval are a tenth of the range, at least 1: a maximum of 250 gives
        // 25, and a maximum of 5 gives 1.
        sldGovFund->setMaximum(d.SliderMax());
        sldGovFund->setPageStep(std::max(1, d.SliderMax() / 10));
        sldGovFund->setTickInterval(std::max(1, d.SliderMax() / 10));
        sldGovFund->setValue(d.Slider());
        sldGovFund->setEnabled(d.SliderEnabled());
    }
    lblSlider->setText(d.Money(d.Slider()));
    // The give arrow follows the slider's state, so a gift can be given only while a gift can be
    // chosen.
    cmdRight->setEnabled(d.SliderEnabled());
    cmdOK->setEnabled(d.OkEnabled());
}
