#include "flow/frmInfo.h"

#include "game/MutuMod.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

frmInfo::frmInfo(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmInfo"));
    setWindowTitle(QStringLiteral("Player Information"));
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(0);
    tabPlayer = new QTabBar(this);
    tabPlayer->setObjectName(QStringLiteral("tabPlayer"));
    tabPlayer->addTab(QStringLiteral("Summary"));
    tabPlayer->setDrawBase(false);
    layout->addWidget(tabPlayer);

    auto* page = new QFrame(this);
    page->setObjectName(QStringLiteral("pnlSummary"));
    page->setStyleSheet(QStringLiteral(
        "#pnlSummary { background: #fffdf4; border: 1px solid #c8b98a; }"
        "#pnlSummary QLabel { background: transparent; }"));
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(20, 14, 20, 14);
    grid->setHorizontalSpacing(36);
    grid->setVerticalSpacing(8);
    for (size_t k = 0; k < 6; ++k) {
        lblPlayer[k] = new QLabel(page);
        lblPlayer[k]->setObjectName(QStringLiteral("lblPlayer%1").arg(k));
        QFont bold = lblPlayer[k]->font();
        bold.setBold(true);
        lblPlayer[k]->setFont(bold);
        lblEducation[k] = new QLabel(page);
        lblEducation[k]->setObjectName(QStringLiteral("lblEducation%1").arg(k));
        grid->addWidget(lblPlayer[k], int(k), 0);
        grid->addWidget(lblEducation[k], int(k), 1);
    }
    page->setMinimumWidth(280);
    layout->addWidget(page);
    layout->addSpacing(8); // "&OK" sits a little below the page
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdOK->setMinimumWidth(88);
    layout->addWidget(cmdOK, 0, Qt::AlignHCenter);
    connect(cmdOK, &QPushButton::clicked, this, &QWidget::hide);
}

void frmInfo::Fill(const MutuMod& mod)
{
    for (int seat = 1; seat <= vocab::MaxPlayers; ++seat) {
        const size_t k = size_t(seat - 1);
        const CPlayer* p = mod.Players(seat);
        lblPlayer[k]->setVisible(p != nullptr);
        lblEducation[k]->setVisible(p != nullptr);
        if (!p)
            continue;
        const int skill = std::clamp(int(p->CitySkill(1, 1)), 0, 2);
        lblPlayer[k]->setText(p->Name());
        lblEducation[k]->setText(mod.SkillNames[size_t(skill)]);
    }
}

void frmInfo::ShowInfo(const MutuMod& mod, const QString& caption)
{
    Fill(mod);
    tabPlayer->setCurrentIndex(0);
    setWindowTitle(caption);
    adjustSize();
    show();
    raise();
    activateWindow();
}
