/*
 * Builds the demo window: a form of layout controls and buttons beside a scrolled Tessellon board.
 * Rebuild and the combo boxes call Populate, the checkboxes and cell width apply at once, and
 * board mouse signals update the status bar. Populate copies every control value onto the board
 * and decorates cells in a fixed pattern. last_ holds the last clicked cell and is reset by
 * Populate; clicks draw lines from it, and hovering reports neighbours of it.
 */
#include "DemoWindow.h"

#include "DemoPictures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QVBoxLayout>
#include <functional>

using namespace tessellon;

namespace {
// Five cell colours, always picked by an index taken modulo 5.
const int32_t kColours[] = {RGB(0xe0, 0x6c, 0x4f), RGB(0x5b, 0x9b, 0xd5), RGB(0xf2, 0xc1, 0x4e),
                            RGB(0x8b, 0xc3, 0x4a), RGB(0xb3, 0x7f, 0xc9)};

// Visits each cell once. For tsLeftRight it goes row by row, with Y from 1 to BoardHeight and X up
// to that row's RowWidth; otherwise it goes column by column. A counter kept in f therefore
// numbers cells in this order.
void ForEachCell(const Tessellon& t, const std::function<void(int16_t, int16_t)>& f)
{
    if (t.Orientation() == tsLeftRight) {
        for (int16_t Y = 1; Y <= t.BoardHeight(); ++Y)
            for (int16_t X = 1; X <= t.RowWidth(Y); ++X)
                f(X, Y);
    } else {
        for (int16_t X = 1; X <= t.BoardWidth(); ++X)
            for (int16_t Y = 1; Y <= t.RowHeight(X); ++Y)
                f(X, Y);
    }
}
} // namespace

DemoWindow::DemoWindow(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle("Tessellon Demo");
    const QColor roofs[3] = {QColor(0xb0, 0x3a, 0x2e), QColor(0x2e, 0x5e, 0xb0), QColor(0x3a, 0x8a, 0x3a)};
    for (int i = 0; i < 3; ++i) {
        auto [pic, mask] = DemoTown(roofs[i]);
        towns_[i][0] = pic;
        towns_[i][1] = mask;
    }

    auto* panel = new QWidget;
    auto* form = new QFormLayout;
    orientation_ = new QComboBox;
    orientation_->addItems({"tsLeftRight", "tsUpDown"});
    firstCell_ = new QComboBox;
    firstCell_->addItems({"tsTop", "tsLeft"});
    // Populate passes the combo indices straight to SetOrientation and SetFirstCell, so the item
    // order must match the enum values. This runs before the connections below, so it starts no
    // rebuild.
    firstCell_->setCurrentIndex(tsLeft);
    columns_ = new QSpinBox;
    columns_->setRange(2, 60);
    columns_->setValue(12);
    rows_ = new QSpinBox;
    rows_->setRange(2, 60);
    rows_->setValue(14);
    cellWidth_ = new QSpinBox;
    cellWidth_->setRange(6, 200);
    cellWidth_->setValue(58);
    cellWidth_->setSuffix(" px");
    outlines_ = new QCheckBox("Outline every cell");
    outlines_->setChecked(true);
    stretch_ = new QCheckBox("Stretch cell pictures");
    stretch_->setChecked(true);
    form->addRow("Orientation", orientation_);
    form->addRow("First cell", firstCell_);
    form->addRow("Board width", columns_);
    form->addRow("Board height", rows_);
    form->addRow("Cell width", cellWidth_);
    form->addRow(outlines_);
    form->addRow(stretch_);
    auto* rebuild = new QPushButton("&Rebuild");
    auto* popLine = new QPushButton("&Pop Line");
    auto* showAll = new QPushButton("&Show All Cells");
    auto* about = new QPushButton("&About");
    auto* column = new QVBoxLayout(panel);
    column->addLayout(form);
    for (QPushButton* b : {rebuild, popLine, showAll, about})
        column->addWidget(b);
    column->addStretch(1);

    board_ = new Tessellon;
    auto* scroll = new QScrollArea;
    scroll->setWidget(board_);
    scroll->setWidgetResizable(false);
    scroll->setBackgroundRole(QPalette::Dark);
    auto* split = new QSplitter;
    split->addWidget(panel);
    split->addWidget(scroll);
    split->setStretchFactor(1, 1);
    setCentralWidget(split);
    statusBar()->showMessage("Move over the board; click a cell to place the circle and a line.");

    connect(rebuild, &QPushButton::clicked, this, &DemoWindow::Populate);
    // The board width and height spin boxes are not connected. Their values take effect only on
    // Rebuild, or on an orientation or first-cell change.
    connect(orientation_, &QComboBox::currentIndexChanged, this, &DemoWindow::Populate);
    connect(firstCell_, &QComboBox::currentIndexChanged, this, &DemoWindow::Populate);
    connect(outlines_, &QCheckBox::toggled, this,
            [this](bool on) { board_->SetBorderStyle(on ? tsFixedSingle : tsNone); });
    connect(stretch_, &QCheckBox::toggled, this, [this](bool on) { board_->SetStretchCellPics(on); });
    // Cell width is chosen in pixels and stored in twips; for example, 58 px at 15 twips per pixel
    // is 870.
    connect(cellWidth_, &QSpinBox::valueChanged, this,
            [this](int px) { board_->SetCellWidth(float(px * board_->PixelTwips())); });
    connect(popLine, &QPushButton::clicked, board_, &Tessellon::PopLine);
    connect(showAll, &QPushButton::clicked, board_, &Tessellon::ShowAllCells);
    connect(about, &QPushButton::clicked, board_, &Tessellon::About);
    connect(board_, &Tessellon::CellClick, this, &DemoWindow::OnCellClick);
    connect(board_, &Tessellon::CellMouseMove, this, &DemoWindow::OnCellMove);
    connect(board_, &Tessellon::CellMouseDown, this, [this](short button, short, short x, short y) {
        if (button == tsRightButton) {
            board_->SetCellVisible(x, y, false);
            statusBar()->showMessage(QString("Hid cell (%1, %2)").arg(x).arg(y));
        }
    });
    Populate();
    resize(1000, 720);
}

void DemoWindow::SetOrientation(int32_t o)
{
    orientation_->setCurrentIndex(o);
}

void DemoWindow::SetFirstCell(int32_t f)
{
    firstCell_->setCurrentIndex(f);
}

void DemoWindow::Populate()
{
    Tessellon& t = *board_;
    t.SetOrientation(orientation_->currentIndex());
    t.SetFirstCell(firstCell_->currentIndex());
    t.SetBoardWidth(int16_t(columns_->value()));
    t.SetBoardHeight(int16_t(rows_->value()));
    t.SetCellWidth(float(cellWidth_->value() * t.PixelTwips()));
    t.SetBorderStyle(outlines_->isChecked() ? tsFixedSingle : tsNone);
    t.SetBorderColor(RGB(0x40, 0x40, 0x40));
    t.SetStretchCellPics(stretch_->isChecked());
    t.SetPicture(DemoBackground(t.size()));
    // Forgets the last click, so the first click on the rebuilt board draws no line from an old
    // cell.
    last_ = Cell{-1, -1};

    // Colours in diagonal bands, a few hidden cells, towns on every seventh cell.
    std::vector<Cell> towns;
    int n = 0;
    ForEachCell(t, [&](int16_t X, int16_t Y) {
        // n counts cells from 1 in visit order, so the town and hidden patterns below shift with
        // the orientation.
        ++n;
        // Example: for (4, 1), 4 + 2 = 6, so the cell takes kColours[5 % 5], the first colour.
        if ((X + 2 * Y) % 6 == 0)
            t.SetCellColor(X, Y, kColours[(X + Y) % 5]);
        // Towns fall on cells 3, 10, 17, 24 and so on, and n % 3 cycles their roofs 0, 1, 2, 0.
        // The mask is set before the picture so the picture is drawn through it.
        if (n % 7 == 3) {
            const int k = n % 3;
            t.SetCellMask(X, Y, towns_[k][1]);
            t.SetCellPicture(X, Y, towns_[k][0]);
            towns.push_back(Cell{X, Y});
        }
        // Cells 11, 34, 57 and so on are hidden; cell 80 is both a town and hidden.
        if (n % 23 == 11)
            t.SetCellVisible(X, Y, false);
    });
    // Lines between neighbouring towns: whole, half from the start, and from the midpoint on.
    for (size_t i = 1; i < towns.size() && i < 6; ++i) {
        // At most five lines are drawn, joining towns 1-2 through 5-6, and none are drawn with
        // fewer than two towns. p1 is 0.5 for the second line, 0.0 for the third and 1.0 for the
        // rest.
        const float p1 = i == 2 ? 0.5f : (i == 3 ? 0.0f : 1.0f);
        t.DrawLine(towns[i - 1].X, towns[i - 1].Y, towns[i].X, towns[i].Y, RGB(0xff, 0xff, 0xff), p1, 1.0f, 3);
    }
    if (!towns.empty())
        t.PutCircle(towns.front().X, towns.front().Y, 0.8f, RGB(0xd0, 0x10, 0x10));
}

void DemoWindow::OnCellClick(short, short shift, short x, short y)
{
    // A line is drawn only after an earlier click on this board, and only while that cell is on
    // the board.
    if (last_.X > 0 && board_->OnBoard(last_.X, last_.Y))
        board_->DrawLine(last_.X, last_.Y, x, y, RGB(0xff, 0xf0, 0x60), 1, 1, 2);
    board_->PutCircle(x, y, 0.6f, RGB(0xd0, 0x10, 0x10));
    // Shift-click also colours the cell; for example, (2, 1) takes kColours[7 % 5], the third
    // colour.
    if (shift & tsShiftKey)
        board_->SetCellColor(x, y, kColours[(x * 3 + y) % 5]);
    last_ = Cell{x, y};
    statusBar()->showMessage(QString("Clicked cell (%1, %2)").arg(x).arg(y));
}

void DemoWindow::OnCellMove(short, short, short x, short y)
{
    const bool neighbour = last_.X > 0 && board_->Neighbor(last_.X, last_.Y, x, y);
    statusBar()->showMessage(QString("Cell (%1, %2)%3").arg(x).arg(y).arg(neighbour ? " - next to the last click" : ""));
}
