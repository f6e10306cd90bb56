/*
 * Shows a HarvestPlan as a fixed-size modal dialog: one tab per production slot, a grid of
 * harvests per resource for the selected slot, and a summary over all slots. Plan attaches the
 * plan, and SetUpWindow rebuilds the tabs and the current resources. ShowSlot then redraws the
 * harvest grid, covers and title for one slot, after which UpdateWork refreshes the totals, the
 * workers and the up and down buttons. Clicks on those buttons go through Change to the plan's Up
 * or Down. Slots are numbered from 1 as the plan counts them (tab index plus one), and 0 means no
 * slot.
 */
#include "actions/frmWork.h"

#include "actions/HarvestPlan.h"
#include "ui/CoverPanel.h"
#include "ui/ResourceArt.h"
#include "ui/Stacking.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The harvest and summary grids share their columns so the numbers line up under the resources.
constexpr int kCaptionColumn = 128;
constexpr int kResourceColumn = 66;
// Icon size of the slot pictures on the location tabs.
constexpr int kTabPicture = 30;
// Size of each resource picture above its harvest column.
constexpr int kResPicture = 34;
// Size of the large picture of the selected slot in the first column of the harvest grid.
constexpr int kSlotPicture = 64;
// Captions for resources 0 to 4, used as column headings in both grids.
const char* const kResNames[5] = {"Food", "Fiber", "Wood", "Metal", "Fuel"};

// Sets the object name, appending index when it is 0 or more ("lblRes" with 2 gives "lblRes2"),
// and returns the label so the call can be chained.
QLabel* Named(QLabel* label, const QString& name, int index = -1)
{
    label->setObjectName(index < 0 ? name : name + QString::number(index));
    return label;
}

// Column 0 holds the captions and columns 1 to 5 the resources; with no horizontal spacing, equal
// minimums line up the columns of the two grids.
void SetColumns(QGridLayout* grid)
{
    grid->setColumnMinimumWidth(0, kCaptionColumn);
    for (int r = 0; r < 5; ++r)
        grid->setColumnMinimumWidth(r + 1, kResourceColumn);
    grid->setHorizontalSpacing(0);
    grid->setContentsMargins(10, 6, 10, 8);
}

// A centred label starting at "0", used for every numeric cell.
QLabel* Number(QWidget* parent)
{
    auto* label = new QLabel(QStringLiteral("0"), parent);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

frmWork::frmWork(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmWork"));
    setModal(true);
    // The role property set on labels below picks the harvests, resname and total rules; pnlNone
    // is styled by its object name.
    setStyleSheet(QStringLiteral(
        "QGroupBox { font-weight: bold; }"
        "QGroupBox QLabel { font-weight: normal; }"
        "QLabel[role=\"harvests\"] { font-size: 18px; font-weight: bold; background: white;"
        "  border: 1px solid #9aa4ad; border-radius: 3px; min-width: 34px; min-height: 28px; }"
        "QLabel[role=\"resname\"] { font-weight: bold; }"
        "QLabel[role=\"total\"] { font-weight: bold; min-width: 40px; }"
        "#pnlNone { background: palette(window); border: 1px solid #b6a98a; border-radius: 4px; }"
        "#pnlNone QLabel { color: #7a3b12; font-size: 15px; font-weight: bold; }"));

    auto* layout = new QVBoxLayout(this);
    // SetFixedSize gives the dialog its layout's size hint.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setSpacing(8);

    Frame1 = new QGroupBox(QStringLiteral("Select a Location to Set Production"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* tabs = new QHBoxLayout(Frame1);
    tabs->setContentsMargins(10, 6, 10, 8);
    tabLocations = new QTabBar(Frame1);
    tabLocations->setObjectName(QStringLiteral("tabLocations"));
    tabLocations->setIconSize(QSize(kTabPicture, kTabPicture));
    tabLocations->setExpanding(false);
    tabLocations->setDrawBase(false);
    tabs->addWidget(tabLocations);
    tabs->addStretch();
    // Tab index i shows slot i + 1. An index of -1, sent once the bar is emptied, is ignored, as
    // is any change while no plan is attached.
    connect(tabLocations, &QTabBar::currentChanged, this, [this](int index) {
        if (plan_ && index >= 0)
            ShowSlot(index + 1);
    });
    layout->addWidget(Frame1);

    // The two Build functions create fraRes and fraSummary, which are added to the layout right
    // after each call.
    BuildHarvests();
    layout->addWidget(fraRes);
    BuildSummary();
    layout->addWidget(fraSummary);

    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(10, 0, 0, 0);
    lblTotalText = Named(new QLabel(QStringLiteral("Total Harvests"), this), QStringLiteral("lblTotalText"));
    lblTotal = Named(Number(this), QStringLiteral("lblTotal"));
    lblTotal->setProperty("role", "total");
    lblAvailText = Named(new QLabel(QStringLiteral("Workers Available"), this), QStringLiteral("lblAvailText"));
    lblAvail = Named(Number(this), QStringLiteral("lblAvail"));
    lblAvail->setProperty("role", "total");
    bottom->addWidget(lblTotalText);
    bottom->addWidget(lblTotal);
    bottom->addSpacing(16);
    bottom->addWidget(lblAvailText);
    bottom->addWidget(lblAvail);
    bottom->addStretch();
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // OK is the default button for Enter; Cancel is not auto-default, so it never takes that role
    // when focused.
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);
    bottom->addWidget(cmdOK);
    bottom->addWidget(cmdCancel);
    layout->addLayout(bottom);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Builds the harvest grid. The slot picture spans rows 0 to 4 of column 0, and column r + 1 holds
// resource r's picture, name, up button, harvest count and down button in rows 0 to 4.
void frmWork::BuildHarvests()
{
    fraRes = new QGroupBox(QStringLiteral("Number of Harvests for"), this);
    fraRes->setObjectName(QStringLiteral("fraRes"));
    // The "tag" property keeps the base title, which ShowSlot joins with the slot's name on each
    // call, so the title does not grow with repeated calls.
    fraRes->setProperty("tag", QStringLiteral("Number of Harvests for"));
    auto* grid = new QGridLayout(fraRes);
    SetColumns(grid);
    grid->setVerticalSpacing(3);

    picSlot = Named(new QLabel(fraRes), QStringLiteral("picSlot"));
    picSlot->setFixedSize(kSlotPicture, kSlotPicture);
    grid->addWidget(picSlot, 0, 0, 5, 1, Qt::AlignCenter);

    for (int r = 0; r < 5; ++r) {
        const int column = r + 1;
        picRes[r] = Named(new QLabel(fraRes), QStringLiteral("picRes"), r);
        picRes[r]->setFixedSize(kResPicture, kResPicture);
        picRes[r]->setPixmap(ResourcePixmap(r, kResPicture, devicePixelRatioF()));
        lblResName[r] = Named(new QLabel(QString::fromLatin1(kResNames[r]), fraRes), QStringLiteral("lblResName"), r);
        lblResName[r]->setProperty("role", "resname");
        cmdHarvestUp[r] = new QToolButton(fraRes);
        cmdHarvestUp[r]->setObjectName(QStringLiteral("cmdHarvestUp%1").arg(r));
        cmdHarvestUp[r]->setArrowType(Qt::UpArrow);
        cmdHarvestDown[r] = new QToolButton(fraRes);
        cmdHarvestDown[r]->setObjectName(QStringLiteral("cmdHarvestDown%1").arg(r));
        cmdHarvestDown[r]->setArrowType(Qt::DownArrow);
        for (QToolButton* b : {cmdHarvestUp[r], cmdHarvestDown[r]})
            b->setFixedSize(36, 20);
        lblHarvests[r] = Named(Number(fraRes), QStringLiteral("lblHarvests"), r);
        lblHarvests[r]->setProperty("role", "harvests");
        grid->addWidget(picRes[r], 0, column, Qt::AlignCenter);
        grid->addWidget(lblResName[r], 1, column, Qt::AlignCenter);
        grid->addWidget(cmdHarvestUp[r], 2, column, Qt::AlignCenter);
        grid->addWidget(lblHarvests[r], 3, column, Qt::AlignCenter);
        grid->addWidget(cmdHarvestDown[r], 4, column, Qt::AlignCenter);
        // Each button calls Change with its resource and a step of +1 or -1.
        connect(cmdHarvestUp[r], &QToolButton::clicked, this, [this, r] { Change(r, +1); });
        connect(cmdHarvestDown[r], &QToolButton::clicked, this, [this, r] { Change(r, -1); });
    }
    // The covers go in last so they lie over the columns.
    for (int r = 0; r < 5; ++r) {
        // Each cover spans all five rows of its resource column; its tag starts at "0" and
        // SetUpWindow rewrites it for each plan.
        pnlHideRes[r] = new CoverPanel(palette().color(QPalette::Window), QColor(214, 214, 214),
                                       palette().color(QPalette::Window), fraRes);
        pnlHideRes[r]->setObjectName(QStringLiteral("pnlHideRes%1").arg(r));
        pnlHideRes[r]->setProperty("tag", QStringLiteral("0"));
        pnlHideRes[r]->hide();
        grid->addWidget(pnlHideRes[r], 0, r + 1, 5, 1);
    }
    // pnlNone spans columns 1 to 5, lying over every resource column and its cover; ShowSlot shows
    // it when the slot can produce nothing or there is no slot.
    pnlNone = new QFrame(fraRes);
    pnlNone->setObjectName(QStringLiteral("pnlNone"));
    pnlNone->setAutoFillBackground(true);
    auto* none = new QVBoxLayout(pnlNone);
    auto* text = new QLabel(QStringLiteral("Cannot Produce Resources"), pnlNone);
    text->setObjectName(QStringLiteral("lblNone"));
    text->setAlignment(Qt::AlignCenter);
    none->addWidget(text);
    pnlNone->hide();
    grid->addWidget(pnlNone, 0, 1, 5, 5);
}

// Builds the summary grid. Row 0 holds the headings, and rows 1 to 3 hold current resources, total
// harvests and workers, each with a caption in column 0 and resource r in column r + 1.
void frmWork::BuildSummary()
{
    fraSummary = new QGroupBox(QStringLiteral("Summary"), this);
    fraSummary->setObjectName(QStringLiteral("fraSummary"));
    auto* grid = new QGridLayout(fraSummary);
    SetColumns(grid);
    grid->setVerticalSpacing(4);
    const QString rows[3] = {QStringLiteral("Current Resources"), QStringLiteral("Total Harvests"),
                             QStringLiteral("Workers Allocated")};
    // cells and names run parallel to rows, so one loop fills the three member arrays; row 1,
    // resource 3 is stored in lblTotHarv[3] and named "lblTotHarv3".
    std::array<QLabel*, 5>* cells[3] = {&lblRes, &lblTotHarv, &lblWorkers};
    const QString names[3] = {QStringLiteral("lblRes"), QStringLiteral("lblTotHarv"), QStringLiteral("lblWorkers")};
    // The harvest columns above may be covered, so the summary names its own columns.
    for (int r = 0; r < 5; ++r) {
        lblSumHead[size_t(r)] =
            Named(new QLabel(QString::fromLatin1(kResNames[r]), fraSummary), QStringLiteral("lblSumHead"), r);
        lblSumHead[size_t(r)]->setProperty("role", "resname");
        lblSumHead[size_t(r)]->setAlignment(Qt::AlignCenter);
        grid->addWidget(lblSumHead[size_t(r)], 0, r + 1);
    }
    for (int row = 0; row < 3; ++row) {
        grid->addWidget(new QLabel(rows[row], fraSummary), row + 1, 0);
        for (int r = 0; r < 5; ++r) {
            QLabel* cell = Named(Number(fraSummary), names[row], r);
            (*cells[row])[size_t(r)] = cell;
            grid->addWidget(cell, row + 1, r + 1);
        }
    }
}

// Returns 0 when the bar has no tabs, since currentIndex is then -1.
int frmWork::SelectedSlot() const { return tabLocations->currentIndex() + 1; }

// The plan is attached only while the dialog runs; clearing plan_ afterwards makes later tab
// changes and clicks do nothing. Returns true only when the dialog was accepted.
bool frmWork::Plan(HarvestPlan& plan)
{
    plan_ = &plan;
    setWindowTitle(plan.Caption());
    SetUpWindow();
    const bool ok = ExecModal(this) == QDialog::Accepted;
    plan_ = nullptr;
    return ok;
}

void frmWork::SetUpWindow()
{
    // Each cover's tag records whether the skill forbids resource r: "-1" when it does, "0"
    // otherwise.
    for (int r = 0; r < 5; ++r)
        pnlHideRes[r]->setProperty("tag", plan_->SkillForbids(r) ? QStringLiteral("-1") : QStringLiteral("0"));
    {
        // With signals blocked, emptying and refilling the bar does not call ShowSlot on a
        // half-built bar; ShowSlot runs once at the end instead.
        const QSignalBlocker quiet(tabLocations);
        while (tabLocations->count() > 0)
            tabLocations->removeTab(0);
        for (const HarvestPlan::Slot& slot : plan_->Slots()) {
            const int i = tabLocations->addTab(SlotPixmap(slot.Name, kTabPicture, devicePixelRatioF()), QString());
            tabLocations->setTabToolTip(i, SlotKindLabel(slot.Name));
        }
        tabLocations->setCurrentIndex(0);
    }
    // Current resources do not depend on the slot, so they are set once per plan here rather than
    // in ShowSlot.
    for (int r = 0; r < 5; ++r)
        lblRes[r]->setText(QString::number(plan_->CurrentResources(r)));
    // With no slots, slot 0 is shown: no picture, and pnlNone over all the columns.
    ShowSlot(plan_->SlotCount() > 0 ? 1 : 0);
}

// t is 1-based, so t - 1 indexes the plan's Slots; for t 0 the kind is empty.
void frmWork::ShowSlot(int t)
{
    const QString kind = t >= 1 ? plan_->Slots()[size_t(t - 1)].Name : QString();
    fraRes->setTitle(fraRes->property("tag").toString() + QLatin1Char(' ') + kind);
    picSlot->setPixmap(t >= 1 ? SlotPixmap(kind, kSlotPicture, devicePixelRatioF()) : QPixmap());
    for (int r = 0; r < 5; ++r) {
        // A column is covered whenever the plan does not allow resource r on slot t.
        pnlHideRes[r]->setVisible(!plan_->Allowed(r, t));
        lblHarvests[r]->setText(QString::number(plan_->Harvests(r, t)));
    }
    pnlNone->setVisible(t < 1 || plan_->NothingAllowed(t));
    UpdateWork();
}

// The totals over all slots come from the plan, while the up and down buttons are enabled for the
// selected slot only, so this must run after every change and every slot switch.
void frmWork::UpdateWork()
{
    for (int r = 0; r < 5; ++r) {
        lblTotHarv[r]->setText(QString::number(plan_->TotalHarvests(r)));
        // Workers and available workers are formatted by HarvestPlan::Thousands; harvest counts
        // are shown as plain numbers.
        lblWorkers[r]->setText(HarvestPlan::Thousands(plan_->Workers(r)));
    }
    lblTotal->setText(QString::number(plan_->TotalHarvests()));
    lblAvail->setText(HarvestPlan::Thousands(plan_->Available()));
    const int t = SelectedSlot();
    for (int r = 0; r < 5; ++r) {
        cmdHarvestUp[r]->setEnabled(plan_->UpEnabled(r, t));
        cmdHarvestDown[r]->setEnabled(plan_->DownEnabled(r, t));
    }
}

void frmWork::Change(int r, int delta)
{
    if (!plan_)
        return;
    // Focus moves to OK, off the clicked arrow button, which UpdateWork below may disable.
    cmdOK->setFocus();
    const int t = SelectedSlot();
    if (delta > 0)
        plan_->Up(r, t);
    else
        plan_->Down(r, t);
    // Only column r's count is redrawn here; the totals, workers and every button's state follow
    // in UpdateWork.
    lblHarvests[r]->setText(QString::number(plan_->Harvests(r, t)));
    UpdateWork();
}
