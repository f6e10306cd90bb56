/*
 * Builds and drives a non-modal player information dialog: a tab strip above a frame that stacks
 * up to fifteen panels, with one shown at a time. The constructor builds every panel hidden.
 * ShowInfoWindow chooses the page offset (0 or 8) and the seat tab, and ShowPanel shows panel seat
 * + offset and resizes the strip, the frame and the dialog around it. UpdateInfoWindow decides
 * which mode Fill uses, keeping mode 1 production while the held generation, game and load still
 * match, and Fill copies an info::ComputeCityPage result into the table and the city boxes. An
 * event filter on the table's value labels sets their cursor and emits ValueClicked.
 */
#include "flow/frmInfo.h"
#include "ui/SeatMark.h"

#include "flow/InfoWindow.h"
#include "flow/frmSkillCard.h"
#include "game/MutuMod.h"
#include "ui/PlayerTabs.h"
#include "ui/ResourceArt.h"
#include "ui/SkillCardPanel.h"
#include "ui/Stacking.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>
#include <QVBoxLayout>

namespace {
// The resPointer_ value under which value labels show resIcon_ and turn left clicks into
// ValueClicked; any other value gives the arrow and no clicks.
constexpr int kHarvestPointer = 99;
// Twips are 15 to the pixel: "&OK" sits 120 twips below the tab strip.
constexpr int kOKGap = 120 / 15;

// Every page panel is a child of pnlFrame_, starts hidden, and carries the infoPanel property that
// the dialog's style sheet selects on.
QFrame* Panel(QWidget* parent, const QString& name)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setProperty("infoPanel", true);
    panel->hide();
    return panel;
}

// The bold font is a copy of the label's own font, so family and size are kept and only the weight
// changes.
QLabel* Label(QWidget* parent, const QString& name, const QString& text = {}, bool bold = false)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    if (bold) {
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
    }
    return label;
}

// The pixmap is drawn for the parent's device pixel ratio so the icon stays sharp on scaled
// screens; the resource name goes in the tooltip only.
QLabel* ResourceHeading(QWidget* parent, int k, int size)
{
    auto* label = new QLabel(parent);
    label->setPixmap(ResourcePixmap(k, size, parent->devicePixelRatioF()));
    label->setToolTip(vocab::ResourceName(k));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// A one-pixel label coloured by style sheet, used as the rule above each seat's block in the
// table.
QLabel* Separator(QWidget* parent)
{
    auto* line = new QLabel(parent);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: #c8b98a;"));
    return line;
}

} // namespace

frmInfo::frmInfo(const MutuMod& mod, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), mod_(mod),
      resIcon_(Qt::PointingHandCursor)
{
    setObjectName(QStringLiteral("frmInfo"));
    setWindowTitle(QStringLiteral("Player Information"));
    setModal(false);
    setStyleSheet(QStringLiteral(
        "QFrame[infoPanel=\"true\"] { background: #fffdf4; border: 1px solid #c8b98a; }"
        "QFrame[infoPanel=\"true\"] QLabel { background: transparent; border: none; }"
        "QFrame#pnlCityBox { background: #ffffff; border: 1px solid #d9cfa8; border-radius: 6px; }"));
    auto* layout = new QVBoxLayout(this);
    // A fixed-size constraint makes the dialog follow its layout's size hint, so each ShowPanel
    // resize carries through and the user cannot drag the size.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(0);
    tabPlayer = new QTabBar(this);
    tabPlayer->setObjectName(QStringLiteral("tabPlayer"));
    tabPlayer->addTab(QStringLiteral("Summary"));
    // Tab data 0 marks the Summary tab, the seat 0 that ShowInfoWindow's player argument uses for
    // it.
    tabPlayer->setTabData(0, 0);
    tabPlayer->setDrawBase(false);
    tabPlayer->setExpanding(false);
    layout->addWidget(tabPlayer);

    // pnlFrame_ has no layout of its own: ShowPanel sets its size and the shown panel's geometry
    // by hand, so all panels share its top left corner.
    pnlFrame_ = new QFrame(this);
    pnlFrame_->setObjectName(QStringLiteral("pnlFrame"));
    layout->addWidget(pnlFrame_);
    // Slots 0 (summary), 1..6 (cards), 8 (table) and 9..14 (city panels) are filled here; slot 7
    // stays null, and ShowPanel's loop skips null slots.
    pnlPanel[0] = BuildSkillSummary();
    for (int p = 1; p <= 6; ++p)
        pnlPanel[size_t(p)] = BuildSkillCard(p);
    pnlPanel[8] = BuildTable();
    for (int p = 1; p <= 6; ++p)
        pnlPanel[size_t(8 + p)] = BuildCityPanels(p);

    layout->addSpacing(kOKGap);
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdOK->setMinimumWidth(88);
    layout->addWidget(cmdOK, 0, Qt::AlignHCenter);
    // "&OK" hides rather than closes, and also releases any held production.
    connect(cmdOK, &QPushButton::clicked, this, &frmInfo::HideByPlayers);
    // Every tab change shows the matching panel and resizes the dialog.
    connect(tabPlayer, &QTabBar::currentChanged, this, [this] { ShowPanel(); });
    auto* nextTab = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    connect(nextTab, &QShortcut::activated, this, [this] { SelectNextTab(tabPlayer); });

    // The skill card dialog belongs to the main window when there is one, otherwise to this
    // dialog.
    skillCard_ = new frmSkillCard(parent ? parent : this);
    ShowPanel();
}

// Six rows: bold seat name in column 0, skill name in column 1; FillSkillCards writes the texts
// and hides rows of empty seats.
QFrame* frmInfo::BuildSkillSummary()
{
    QFrame* panel = Panel(pnlFrame_, QStringLiteral("pnlSkillSummary"));
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(20, 14, 20, 14);
    grid->setHorizontalSpacing(36);
    grid->setVerticalSpacing(8);
    for (size_t k = 0; k < 6; ++k) {
        lblPlayer[k] = Label(panel, QStringLiteral("lblPlayer%1").arg(k), {}, true);
        lblEducation[k] = Label(panel, QStringLiteral("lblEducation%1").arg(k));
        grid->addWidget(lblPlayer[k], int(k), 0);
        grid->addWidget(lblEducation[k], int(k), 1);
    }
    panel->setMinimumWidth(280);
    return panel;
}

QFrame* frmInfo::BuildSkillCard(int player)
{
    QFrame* panel = Panel(pnlFrame_, QStringLiteral("pnlSkillPage%1").arg(player));
    auto* box = new QHBoxLayout(panel);
    box->setContentsMargins(24, 16, 24, 16);
    // pnlSkill is indexed by player - 1, the same index FillSkillCards uses for the seat.
    pnlSkill[size_t(player - 1)] = new SkillCardPanel(panel);
    box->addWidget(pnlSkill[size_t(player - 1)], 0, Qt::AlignCenter);
    return panel;
}

// Rows 0 and 1 hold the mode heading (two rows by two columns) and each resource's icon and name
// in columns 2..6. Each seat then takes four rows starting at 2 + 4 (p - 1): the separator across
// all seven columns, then three city rows, with the seat name spanning them in column 0. Player 3
// starts at row 10, with cities on rows 11 to 13.
QFrame* frmInfo::BuildTable()
{
    QFrame* panel = Panel(pnlFrame_, QStringLiteral("pnlTable"));
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(16, 12, 16, 12);
    grid->setHorizontalSpacing(18);
    grid->setVerticalSpacing(3);
    lblMode = Label(panel, QStringLiteral("lblMode"), {}, true);
    lblMode->setStyleSheet(QStringLiteral("color: #1d4e89;"));
    grid->addWidget(lblMode, 0, 0, 2, 2, Qt::AlignLeft | Qt::AlignVCenter);
    for (int k = 0; k < 5; ++k) {
        grid->addWidget(ResourceHeading(panel, k, 22), 0, 2 + k);
        QLabel* name = Label(panel, QStringLiteral("lblResName%1").arg(k), vocab::ResourceName(k), true);
        name->setAlignment(Qt::AlignCenter);
        grid->addWidget(name, 1, 2 + k);
    }
    for (int p = 1; p <= 6; ++p) {
        const size_t pi = size_t(p - 1);
        const int row = 2 + 4 * (p - 1);
        // Each seat collects its separator, name, three city labels and fifteen value labels
        // (twenty widgets) so Fill can hide the whole block of an empty seat.
        std::vector<QWidget*>& lines = seatLines_[pi];
        QLabel* sep = Separator(panel);
        grid->addWidget(sep, row, 0, 1, 7);
        lines.push_back(sep);
        lblPlayer1[pi] = Label(panel, QStringLiteral("lblPlayer1_%1").arg(pi), {}, true);
        lblPlayer1[pi]->setMinimumWidth(110);
        grid->addWidget(lblPlayer1[pi], row + 1, 0, 3, 1, Qt::AlignLeft | Qt::AlignTop);
        lines.push_back(lblPlayer1[pi]);
        for (int c = 1; c <= 3; ++c) {
            // City index 3 (p - 1) + c - 1: player 2, city 3 gives 5.
            const size_t ci = size_t(3 * (p - 1) + c - 1);
            lblCity[ci] = Label(panel, QStringLiteral("lblCity%1").arg(ci));
            grid->addWidget(lblCity[ci], row + c, 1);
            lines.push_back(lblCity[ci]);
            for (int k = 0; k < 5; ++k) {
                // Value index 15 (p - 1) + 5 (c - 1) + k: player 2, city 3, resource 4 gives 15 +
                // 10 + 4 = 29, the same as the 5 × city index + k that Fill writes.
                const size_t i = size_t(15 * (p - 1) + 5 * (c - 1) + k);
                lblRes[i] = Label(panel, QStringLiteral("lblRes%1").arg(i));
                lblRes[i]->setAlignment(Qt::AlignCenter);
                lblRes[i]->setMinimumWidth(56);
                // Mouse tracking delivers MouseMove without a pressed button, so eventFilter can
                // refresh the cursor while the pointer rests on a value.
                lblRes[i]->setMouseTracking(true);
                lblRes[i]->installEventFilter(this);
                grid->addWidget(lblRes[i], row + c, 2 + k);
                lines.push_back(lblRes[i]);
            }
        }
    }
    return panel;
}

// Three fixed-width boxes in a row, each hidden until Fill shows it from the city's Visible flag;
// box i uses the table's city index.
QFrame* frmInfo::BuildCityPanels(int player)
{
    QFrame* panel = Panel(pnlFrame_, QStringLiteral("pnlCities%1").arg(player));
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(14, 14, 14, 14);
    row->setSpacing(12);
    for (int c = 1; c <= 3; ++c) {
        const int i = 3 * (player - 1) + c - 1;
        const size_t ii = size_t(i);
        auto* box = new QFrame(panel);
        box->setObjectName(QStringLiteral("pnlCityBox"));
        box->setFixedWidth(196);
        pnlCity[ii] = box;
        auto* v = new QVBoxLayout(box);
        v->setContentsMargins(12, 8, 12, 10);
        v->setSpacing(4);
        QLabel* heading = Label(box, QStringLiteral("lblCityHeading%1").arg(i), QStringLiteral("City %1").arg(c), true);
        heading->setAlignment(Qt::AlignCenter);
        v->addWidget(heading);
        lblResProd[ii] = Label(box, QStringLiteral("lblResProd%1").arg(i));
        lblResProd[ii]->setAlignment(Qt::AlignCenter);
        lblResProd[ii]->setStyleSheet(QStringLiteral("color: #1d4e89;"));
        v->addWidget(lblResProd[ii]);
        auto* values = new QGridLayout;
        values->setHorizontalSpacing(8);
        values->setVerticalSpacing(2);
        for (int k = 0; k < 5; ++k) {
            // r matches lblRes's index, so Fill writes the same value into both label sets.
            const size_t r = size_t(15 * (player - 1) + 5 * (c - 1) + k);
            values->addWidget(ResourceHeading(box, k, 18), k, 0);
            values->addWidget(Label(box, QStringLiteral("lblResName%1_%2").arg(i).arg(k), vocab::ResourceName(k)), k, 1);
            lblResDetail[r] = Label(box, QStringLiteral("lblResDetail%1").arg(r), {}, true);
            lblResDetail[r]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            values->addWidget(lblResDetail[r], k, 2);
        }
        // Stretching the name column pushes the values to the right edge of the box.
        values->setColumnStretch(1, 1);
        v->addLayout(values);
        auto* avail = new QHBoxLayout;
        lblAvailCaption[ii] = Label(box, QStringLiteral("lblAvailCaption%1").arg(i), QStringLiteral("Workers Available"));
        lblAvail[ii] = Label(box, QStringLiteral("lblAvail%1").arg(i), {}, true);
        lblAvail[ii]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        avail->addWidget(lblAvailCaption[ii]);
        avail->addWidget(lblAvail[ii]);
        v->addLayout(avail);
        cmdSkill[ii] = new QPushButton(QStringLiteral("Skill Card"), box);
        cmdSkill[ii]->setObjectName(QStringLiteral("cmdSkill%1").arg(i));
        // i is captured by value, so each button opens the card of its own city.
        connect(cmdSkill[ii], &QPushButton::clicked, this, [this, i] { ShowSkillCard(i); });
        v->addWidget(cmdSkill[ii], 0, Qt::AlignHCenter);
        lblWarning[ii] = Label(box, QStringLiteral("lblWarning%1").arg(i),
                               QStringLiteral("Warning: Your skill level will drop to Pioneer without education."));
        lblWarning[ii]->setWordWrap(true);
        lblWarning[ii]->setStyleSheet(QStringLiteral("color: #b3261e;"));
        v->addWidget(lblWarning[ii]);
        v->addStretch();
        row->addWidget(box, 0, Qt::AlignTop);
        box->hide();
    }
    return panel;
}

void frmInfo::FillSkillCards()
{
    // Each seat's summary row is shown only when the seat holds a player; a card is set only for a
    // present player.
    for (int seat = 1; seat <= vocab::MaxPlayers; ++seat) {
        const size_t k = size_t(seat - 1);
        const CPlayer* p = mod_.Players(seat);
        lblPlayer[k]->setVisible(p != nullptr);
        lblEducation[k]->setVisible(p != nullptr);
        if (!p)
            continue;
        // The skill is clamped to 0..2 so it indexes SkillNames and SetSkill within range; a value
        // of 5 becomes 2, a negative one 0.
        const int skill = std::clamp(int(p->CitySkill(1, 1)), 0, 2);
        lblPlayer[k]->setText(seatmark::Named(p->Name(), mod_.Flow.IsComputer(seat)));
        lblEducation[k]->setText(mod_.SkillNames[size_t(skill)]);
        pnlSkill[k]->SetSkill(skill, true);
    }
}

// Page 1 with seat 3 selected gives 3 + 8 = 11, that player's city panels; seat 0 gives the page's
// summary or table.
int frmInfo::CurrentPanel() const
{
    return SelectedSeat(tabPlayer) + offset_;
}

void frmInfo::ShowPanel()
{
    const int e = CurrentPanel();
    // An index outside the array, or slot 7, leaves every panel hidden and the sizes unchanged.
    QFrame* shown = e >= 0 && e < int(pnlPanel.size()) ? pnlPanel[size_t(e)] : nullptr;
    for (QFrame* panel : pnlPanel)
        if (panel && panel != shown)
            panel->hide();
    if (!shown)
        return;
    shown->show();
    shown->raise();
    // The strip and the panel share one width: the panel's, or the tabs' when they need more.
    shown->adjustSize();
    // Raising the hint to the minimum size keeps limits such as the summary's 280-pixel width.
    const QSize hint = shown->sizeHint().expandedTo(shown->minimumSize());
    const int width = std::max(hint.width(), tabPlayer->sizeHint().width());
    tabPlayer->setFixedWidth(width);
    pnlFrame_->setFixedSize(width, hint.height());
    shown->setGeometry(0, 0, width, hint.height());
    // Activating the layout before adjustSize makes the fixed-size constraint take the new frame
    // size now, not on a later event.
    layout()->activate();
    adjustSize();
}

void frmInfo::ShowInfoWindow(const QString& caption, int page, int player)
{
    // Shown for current resources ("Show City Info"): the held production gives way.
    if (holdProduction_ && requestedMode_ == 2) {
        // Releasing the hold before refilling makes Fill(2) show current stock instead of the held
        // production.
        holdProduction_ = false;
        Fill(2);
    }
    SyncPlayerTabs(tabPlayer, mod_);
    // Only page 0 needs the skill summary; page 1 is kept current by UpdateInfoWindow.
    if (page == 0)
        FillSkillCards();
    offset_ = page == 1 ? 8 : 0;
    {
        // The blocker stops currentChanged, so ShowPanel runs once, below, after both the offset
        // and the tab are set.
        const QSignalBlocker block(tabPlayer);
        SelectSeat(tabPlayer, player);
    }
    ShowPanel();
    setWindowTitle(caption);
    show();
    raise();
    activateWindow();
}

void frmInfo::HideByPlayers()
{
    // Hiding ends the hold, so the next refresh shows whatever mode it asks for.
    holdProduction_ = false;
    hide();
}

void frmInfo::reject() { HideByPlayers(); }

// All five must hold: the same generation, game number and load count as when the production was
// held, a step of at least 1, and a generation not yet scored. A new game, a load or the scoring
// of the generation ends the hold.
bool frmInfo::ProductionCurrent() const
{
    const FlowState& f = mod_.Flow;
    return mod_.Generation == heldGeneration_ && f.GameNumber == heldGame_ && f.LoadCount == heldLoad_ &&
           mod_.Step >= 1 && mod_.ScoredGeneration != mod_.Generation;
}

// Mode 1 records the generation, game and load and fills production. A later mode 2 in the same
// generation still fills mode 1. Once the generation is scored, or the game or load changes, the
// hold drops and mode 2 is filled.
void frmInfo::UpdateInfoWindow(int mode)
{
    requestedMode_ = mode;
    if (mode == 1) {
        holdProduction_ = true;
        heldGeneration_ = mod_.Generation;
        heldGame_ = mod_.Flow.GameNumber;
        heldLoad_ = mod_.Flow.LoadCount;
    } else if (holdProduction_ && !ProductionCurrent()) {
        holdProduction_ = false;
    }
    Fill(holdProduction_ ? 1 : mode);
}

void frmInfo::Fill(int mode)
{
    SyncPlayerTabs(tabPlayer, mod_);
    const info::CityPage page = info::ComputeCityPage(mod_, mode);
    // An empty heading leaves the previous text in place.
    if (!page.Heading.isEmpty())
        lblMode->setText(page.Heading);
    for (int p = 1; p <= 6; ++p) {
        const size_t pi = size_t(p - 1);
        // The table lists the seats that hold players.
        for (QWidget* line : seatLines_[pi])
            line->setVisible(mod_.Players(p) != nullptr);
        lblPlayer1[pi]->setText(page.Names[pi]);
    }
    // City i fills table row i and box i; its five values go to index 5i + k in both value label
    // sets.
    for (size_t i = 0; i < page.Cities.size(); ++i) {
        const info::CityView& city = page.Cities[i];
        lblCity[i]->setText(city.RowLabel);
        for (size_t k = 0; k < 5; ++k) {
            lblRes[5 * i + k]->setText(city.Values[k]);
            lblResDetail[5 * i + k]->setText(city.Values[k]);
        }
        pnlCity[i]->setVisible(city.Visible);
        lblResProd[i]->setText(city.ModeCaption);
        lblAvailCaption[i]->setVisible(city.AvailVisible);
        lblAvail[i]->setVisible(city.AvailVisible);
        lblAvail[i]->setText(city.Avail);
        cmdSkill[i]->setVisible(city.SkillVisible);
        lblWarning[i]->setVisible(city.WarningVisible);
    }
    // Cursors are recomputed because new texts can empty or fill a label, and empty labels get the
    // arrow.
    SetResMousePointer(resPointer_);
    // A hidden dialog is resized later, when ShowInfoWindow calls ShowPanel.
    if (isVisible())
        ShowPanel();
}

QCursor frmInfo::ValueCursor(const QLabel* label) const
{
    // The harvest icon only where a click plans a harvest: on a value during the city actions.
    if (resPointer_ == kHarvestPointer && mod_.Step == 1 && !label->text().isEmpty())
        return resIcon_;
    return QCursor(Qt::ArrowCursor);
}

void frmInfo::SetResMousePointer(int pointer)
{
    resPointer_ = pointer;
    // Every value label's cursor is recomputed from the new pointer through ValueCursor.
    for (QLabel* label : lblRes)
        label->setCursor(ValueCursor(label));
}

void frmInfo::SetResMouseIcon(const QCursor& icon)
{
    resIcon_ = icon;
    // Recomputing the cursors puts the new icon on labels that already show the harvest cursor.
    SetResMousePointer(resPointer_);
}

bool frmInfo::eventFilter(QObject* watched, QEvent* event)
{
    auto* label = qobject_cast<QLabel*>(watched);
    // Only the table's value labels are handled here; any other object goes to the base class.
    const auto it = label ? std::find(lblRes.begin(), lblRes.end(), label) : lblRes.end();
    if (it == lblRes.end())
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove)
        label->setCursor(ValueCursor(label));
    // Unlike the cursor, the click depends only on the pointer and the button, and it is consumed.
    if (event->type() == QEvent::MouseButtonPress && resPointer_ == kHarvestPointer &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // The emitted index is the label's position in lblRes, 15 (player - 1) + 5 (city - 1) +
        // resource.
        emit ValueClicked(int(it - lblRes.begin()));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmInfo::ShowSkillCard(int i)
{
    // Index i maps to player i / 3 + 1 and city i % 3 + 1: i = 5 gives player 2, city 3. When no
    // city is found, the button does nothing.
    const CCity* city = mod_.Cities(i / 3 + 1, i % 3 + 1);
    if (!city)
        return;
    skillCard_->SetCity(mod_, *city);
    ExecModal(skillCard_);
}
