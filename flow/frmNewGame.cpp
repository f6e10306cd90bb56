/*
 * Asks for a new game's type and player count in a fixed-size modal dialog. The type list comes
 * from vocab::GameTypes, and the selected type's subtitle shows below it. The count is held by a
 * vertical scroll bar, converted through the newgame helpers and echoed in a large label. Digit
 * keys set the count wherever the focus is. OK asks choosePlayers_ for the final players and
 * stores the result in tag_, which Ask returns. Cancel or closing leaves it empty. More Info opens
 * the game info window for the selected type.
 */
#include "flow/frmNewGame.h"

#include "flow/NewGameChoice.h"
#include "flow/frmChoosePlayers.h"
#include "flow/frmGameInfo.h"
#include "game/Vocabulary.h"
#include "ui/Stacking.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

frmNewGame::frmNewGame(frmChoosePlayers& choosePlayers, frmGameInfo& gameInfo, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      choosePlayers_(choosePlayers), gameInfo_(gameInfo)
{
    setObjectName(QStringLiteral("frmNewGame"));
    setWindowTitle(QStringLiteral("New Game"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    // SetFixedSize pins the dialog to its layout's size hint, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(18, 16, 18, 14);
    layout->setSpacing(14);

    QFont bold = font();
    bold.setBold(true);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(6);
    auto* typeHeading = new QLabel(QStringLiteral("Game Type"), this);
    auto* playersHeading = new QLabel(QStringLiteral("Players"), this);
    for (QLabel* h : {typeHeading, playersHeading}) {
        h->setFont(bold);
        h->setStyleSheet(QStringLiteral("color: #1d4e89;"));
    }
    grid->addWidget(typeHeading, 0, 0);
    grid->addWidget(playersHeading, 0, 1);

    lstGameType = new QListWidget(this);
    lstGameType->setObjectName(QStringLiteral("lstGameType"));
    for (const vocab::GameTypeInfo& t : vocab::GameTypes)
        lstGameType->addItem(QString::fromLatin1(t.Name));
    QFont listFont = lstGameType->font();
    listFont.setPointSizeF(listFont.pointSizeF() * 1.1);
    lstGameType->setFont(listFont);
    lstGameType->setStyleSheet(QStringLiteral("QListWidget::item { padding: 5px 8px; }"));
    lstGameType->setCurrentRow(0);
    const int rowHeight = lstGameType->sizeHintForRow(0);
    // Fits exactly four rows plus the frame on both sides. For example, 30-pixel rows and a
    // 1-pixel frame give 30*4+2+2 = 124. The scroll bar is turned off.
    lstGameType->setFixedSize(220, rowHeight * 4 + 2 * lstGameType->frameWidth() + 2);
    lstGameType->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->addWidget(lstGameType, 1, 0);

    lblSubtitle = new QLabel(this);
    lblSubtitle->setObjectName(QStringLiteral("lblSubtitle"));
    lblSubtitle->setStyleSheet(QStringLiteral("color: #5d6d7e; font-style: italic;"));
    grid->addWidget(lblSubtitle, 2, 0);
    // With no current row (-1), the subtitle is cleared.
    auto showSubtitle = [this] {
        const int t = GameType();
        lblSubtitle->setText(t >= 0 ? QString::fromLatin1(vocab::GameTypes[size_t(t)].Subtitle)
                                    : QString());
    };
    connect(lstGameType, &QListWidget::currentRowChanged, this, showSubtitle);
    // Run once so the first row's subtitle shows before any change.
    showSubtitle();

    // The scroll bar runs inverted: its top end is six players.
    auto* count = new QHBoxLayout;
    count->setSpacing(8);
    vsbPlayers = new QScrollBar(Qt::Vertical, this);
    vsbPlayers->setObjectName(QStringLiteral("vsbPlayers"));
    // The range 1..6 with a page step of 1 means a click in the trough moves the count by one.
    vsbPlayers->setRange(1, 6);
    vsbPlayers->setPageStep(1);
    // The bar starts at the position that stands for one player.
    vsbPlayers->setValue(newgame::ScrollFromPlayers(1));
    // The bar matches the list's height, so the two columns line up.
    vsbPlayers->setFixedHeight(lstGameType->height());
    lblPlayers = new QLabel(this);
    lblPlayers->setObjectName(QStringLiteral("lblPlayers"));
    lblPlayers->setAlignment(Qt::AlignCenter);
    lblPlayers->setFixedSize(56, 48);
    QFont number = lblPlayers->font();
    number.setPointSizeF(number.pointSizeF() * 2.2);
    number.setBold(true);
    lblPlayers->setFont(number);
    lblPlayers->setStyleSheet(QStringLiteral(
        "#lblPlayers { background: #fffdf4; color: #1d4e89; border: 1px solid #c8b98a;"
        " border-radius: 6px; }"));
    count->addWidget(vsbPlayers);
    count->addWidget(lblPlayers, 0, Qt::AlignVCenter);
    count->addStretch();
    grid->addLayout(count, 1, 1);
    connect(vsbPlayers, &QScrollBar::valueChanged, this,
            [this] { lblPlayers->setText(QString::number(Players())); });
    // Set once here because valueChanged fires only on later changes.
    lblPlayers->setText(QString::number(Players()));
    layout->addLayout(grid);

    auto* buttons = new QHBoxLayout;
    cmdInfo = new QPushButton(QStringLiteral("More &Info"), this);
    cmdInfo->setObjectName(QStringLiteral("cmdInfo"));
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    for (QPushButton* b : {cmdInfo, cmdOK, cmdCancel})
        b->setMinimumWidth(88);
    buttons->addWidget(cmdInfo);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons);
    connect(cmdInfo, &QPushButton::clicked, this, &frmNewGame::ShowInfo);
    connect(cmdOK, &QPushButton::clicked, this, &frmNewGame::OK);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    // The digit keys work wherever the focus is, before the list's own type-ahead sees them.
    for (QWidget* w : {static_cast<QWidget*>(lstGameType), static_cast<QWidget*>(vsbPlayers),
                       static_cast<QWidget*>(cmdInfo), static_cast<QWidget*>(cmdOK),
                       static_cast<QWidget*>(cmdCancel)})
        w->installEventFilter(this);
}

// Returns -1 when no row is current.
int frmNewGame::GameType() const { return lstGameType->currentRow(); }

int frmNewGame::Players() const { return newgame::PlayersFromScroll(vsbPlayers->value()); }

// tag_ is cleared first, so a cancel or a close returns an empty string. The focus starts on the
// type list.
QString frmNewGame::Ask()
{
    tag_.clear();
    lstGameType->setFocus();
    ExecModal(this);
    return tag_;
}

// Only single-character text is considered. PlayersFromKey returning 0 means the key is not a
// player count. Any other result sets the bar and consumes the key.
bool frmNewGame::DigitKey(const QKeyEvent* event)
{
    if (event->text().size() != 1)
        return false;
    const int players = newgame::PlayersFromKey(event->text().front());
    if (players == 0)
        return false;
    vsbPlayers->setValue(newgame::ScrollFromPlayers(players));
    return true;
}

// Catches digit keys on the child widgets before they handle them, for example the list's
// type-ahead. Everything else goes to the base filter.
bool frmNewGame::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && DigitKey(static_cast<QKeyEvent*>(event)))
        return true;
    return QDialog::eventFilter(watched, event);
}

// Covers key presses that reach the dialog itself rather than a filtered child.
void frmNewGame::keyPressEvent(QKeyEvent* event)
{
    if (!DigitKey(event))
        QDialog::keyPressEvent(event);
}

void frmNewGame::ShowInfo()
{
    // With no current row, the first game type's information is shown.
    const int t = std::max(GameType(), 0);
    gameInfo_.SetUpWindow(t, QStringLiteral("Object of ") + vocab::GameTypeName(t));
    ExecModal(&gameInfo_);
}

// The chooser starts from the current count. Only a positive answer is stored as text. The dialog
// is accepted either way, so Ask can return empty after OK.
void frmNewGame::OK()
{
    const int players = choosePlayers_.Ask(Players());
    tag_ = players > 0 ? QString::number(players) : QString();
    accept();
}
