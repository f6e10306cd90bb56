// The game state on the board control: board settings, city pictures, cell resource labels,
// the hex panel outline and clearing the board.

#include "ui/MainBoard.h"

#include "game/MutuMod.h"
#include "ui/CellLabels.h"
#include "ui/CityStamp.h"

#include <QFile>
#include <QFrame>
#include <QLabel>
#include <set>
#include <QRegion>
#include <QScrollBar>
#include <tessellon/Tessellon.h>

template <typename F>
void MainBoard::ForEachPlacedCity(F f) const
{
    for (int p = 1; p <= vocab::MaxPlayers; ++p)
        for (int c = 1; c <= vocab::CitiesPerPlayer; ++c)
            if (CCity* city = mod_.Cities(p, c); city && MutuMod::IsLocationSet(city->Location()))
                f(p, c, *city);
}

void MainBoard::ApplyBoardSettings()
{
    const CBoard& b = mod_.Board;
    // Every setter below redraws the whole board; it is drawn once, at the size of the zoom.
    tsBoard->BeginUpdate();
    try {
        tsBoard->SetOrientation(b.Orientation());
        tsBoard->SetFirstCell(b.FirstCell());
        tsBoard->SetBorderStyle(b.Border());
        tsBoard->SetBoardWidth(b.BoardWidth());
        tsBoard->SetBoardHeight(b.BoardHeight());
        // Every cell: on a board of odd size the rows (columns) alternate in length, so the
        // first one's length would leave out the last cell of every longer one.
        if (b.Orientation() == tessellon::tsUpDown) {
            for (int16_t x = 1; x <= b.BoardWidth(); ++x)
                for (int16_t y = 1, n = int16_t(tsBoard->RowHeight(x)); y <= n; ++y)
                    tsBoard->SetCellVisible(x, y, b.CellVisible(x, y));
        } else {
            for (int16_t y = 1; y <= b.BoardHeight(); ++y)
                for (int16_t x = 1, n = int16_t(tsBoard->RowWidth(y)); x <= n; ++x)
                    tsBoard->SetCellVisible(x, y, b.CellVisible(x, y));
        }
    } catch (const std::exception&) {
        // A board the control refuses keeps the control's last layout.
    }
    // Labels of the previous board sit over the wrong cells now.
    for (auto& [k, label] : cellRes_)
        delete label;
    cellRes_.clear();
    cellRes0_->hide();

    ScrollHome();
    ForgetHoverCell();
    ApplyZoom(-1);
    tsBoard->EndUpdate();
    RemarkCell();
    // A new board is shown from its top-left corner, whatever the view was before.
    ScrollHome();
    TrimPanelToHex(pnlHex0);
}

bool MainBoard::LoadMap(const QString& picturePath, const QString& dataPath, QString* error,
                        const std::function<void(const QString&)>& progress)
{
    auto stage = [&progress](const char* text) {
        if (progress)
            progress(QString::fromLatin1(text));
    };
    stage("Loading Map Picture");
    QImage picture;
    FileStamp stamp;
    if (!ReadMapPicture(picturePath, &picture, &stamp, error))
        return false;
    stage("Loading Map Data");
    CBoard board;
    if (!board.Load(dataPath, error))
        return false;
    stage("Initializing Tessellon");
    mod_.Board = std::move(board);
    SetMapPicture(picture, stamp);
    ApplyBoardSettings();
    ShowCellLabels(false, false);
    return true;
}

bool MainBoard::ReadMapPicture(const QString& path, QImage* picture, FileStamp* stamp, QString* error)
{
    *stamp = FileStamp::Of(path);
    const QImage shown = tsBoard->Picture();
    if (stamp->Same(pictureFile_) && !shown.isNull() && shown.cacheKey() == pictureKey_) {
        *picture = shown;
        return true;
    }
    if (!picture->load(path)) {
        if (error)
            *error = QStringLiteral("%1: the board picture cannot be read").arg(path);
        return false;
    }
    return true;
}

void MainBoard::SetMapPicture(const QImage& picture, const FileStamp& stamp)
{
    if (picture.cacheKey() != tsBoard->Picture().cacheKey())
        tsBoard->SetPicture(picture);
    pictureFile_ = stamp;
    pictureKey_ = tsBoard->Picture().cacheKey();
}

bool MainBoard::ShowMapPicture(const QString& path, QString* error)
{
    QImage picture;
    FileStamp stamp;
    if (!ReadMapPicture(path, &picture, &stamp, error))
        return false;
    SetMapPicture(picture, stamp);
    return true;
}

void MainBoard::UpdateCityPic(int x, int y, int player, int skill)
{
    const int16_t X = int16_t(x), Y = int16_t(y);
    const int orientation = tsBoard->Orientation() == tessellon::tsUpDown ? 1 : 0;
    try {
        // On left-right boards a city's picture is set once.
        if (orientation == 0 && !tsBoard->CellPicture(X, Y).isNull())
            return;
        const CPlayer* owner = mod_.Players(player);
        if (!owner)
            return;
        int c = 0;
        for (int k = 1; k <= mod_.Generation && k <= vocab::CitiesPerPlayer; ++k)
            if (CCity* city = mod_.Cities(player, k); city && city->Location() == mod_.CellName(x, y)) {
                c = k;
                break;
            }
        const int i = citypic::PictureIndex(orientation, owner->Color(), skill);
        QImage mask = pictures_.Mask(citypic::MaskIndex(i));
        QImage pic = pictures_.Pic(i);
        if (mod_.GameType != vocab::MakingMoney && c > 0) {
            const QString text = QString::number(owner->CityWealth(c, mod_.Generation));
            mask = citypic::StampCityLabel(text, mask);
            pic = citypic::StampCityLabel(text, pic);
            citypic::CleanPair(mask, pic);
        }
        tsBoard->SetCellMask(X, Y, mask);
        tsBoard->SetCellPicture(X, Y, pic);
    } catch (const std::exception&) {
        // A cell outside the board shows nothing.
    }
}

void MainBoard::UpdateAllPics()
{
    // Without a game in progress (after game over) the board shows no city, though the finished
    // game's cities stay in memory for its scores.
    if (mod_.Step < 0)
        return;
    tsBoard->setUpdatesEnabled(false);
    ForEachPlacedCity([this](int p, int c, const CCity& city) {
        if (c > mod_.Generation || !(mod_.Step > 0 || c < mod_.Generation))
            return;
        int x = 0, y = 0;
        mod_.Naming().CellCoords(city.Location(), &x, &y);
        UpdateCityPic(x, y, p, city.EducationLevel());
    });
    tsBoard->setUpdatesEnabled(true);
}

void MainBoard::RemoveCityPicture(int x, int y)
{
    try {
        tsBoard->SetCellMask(int16_t(x), int16_t(y), QImage());
        // Taking the picture away restores the cell and its neighbours.
        tsBoard->SetCellPicture(int16_t(x), int16_t(y), QImage());
    } catch (const std::exception&) {
    }
}

bool MainBoard::ShowsModelBoard() const
{
    const CBoard& b = mod_.Board;
    return b.IsLoaded() && tsBoard->Orientation() == b.Orientation() && tsBoard->BoardWidth() == b.BoardWidth() &&
           tsBoard->BoardHeight() == b.BoardHeight();
}

void MainBoard::ClearPictures()
{
    // Cities of a model whose board the control does not show yet have no pictures on it; the
    // new board's settings clear every cell anyway.
    if (ShowsModelBoard())
        ForEachPlacedCity([this](int, int, const CCity& city) {
            int x = 0, y = 0;
            mod_.Naming().CellCoords(city.Location(), &x, &y);
            RemoveCityPicture(x, y);
        });
    tsBoard->ClearLines();
    ShowCellLabels(false, false);
}

void MainBoard::ClearBoard()
{
    ClearPictures();
    for (int p = 1; p <= vocab::MaxPlayers; ++p)
        for (int c = 1; c <= vocab::CitiesPerPlayer; ++c)
            mod_.SetCities(p, c, nullptr);
    mod_.Transport.Clear();
}

// ---------------------------------------------------------------- cell resource labels

QLabel* MainBoard::CellRes(int k) const
{
    if (k == 0)
        return cellRes0_;
    auto it = cellRes_.find(k);
    return it == cellRes_.end() ? nullptr : it->second;
}

QLabel* MainBoard::MakeLabel(int k)
{
    auto* label = new QLabel(tsBoard);
    label->setObjectName(QStringLiteral("CellRes%1").arg(k));
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    label->setFrameShape(QFrame::Box);
    if (cellRes0_) {
        label->setFont(cellRes0_->font());
        label->setFixedSize(cellRes0_->size());
    } else {
        QFont f = label->font();
        f.setPixelSize(labelScale_.FontPixels);
        label->setFont(f);
        label->setFixedSize(labelScale_.Height, labelScale_.Height);
    }
    label->setMouseTracking(true);
    label->installEventFilter(this);
    label->hide();
    if (k > 0)
        PrepareLabel(k, label);
    return label;
}

void MainBoard::PlaceLabel(int k, QLabel* label)
{
    const celllabels::LabelCell cell = celllabels::CellOf(k, mod_.Board.BoardHeight());
    const int16_t x = int16_t(cell.X), y = int16_t(cell.Y);
    // A cell's five labels share one size: wider than the first label's while they hold more.
    const QRect r = celllabels::Placement(tsBoard->CenterX(x, y), tsBoard->CenterY(y, x), label->size(),
                                          tsBoard->PixelTwips())[size_t(cell.Resource)];
    label->move(r.topLeft());
}

void MainBoard::PaintLabel(QLabel* label, int resource)
{
    const celllabels::LabelColors colors = celllabels::ColorsFor(label->text(), resource);
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, colors.ButtonFace ? pal.color(QPalette::Button) : colors.Back);
    pal.setColor(QPalette::WindowText, colors.Text);
    label->setPalette(pal);
}

void MainBoard::PrepareLabel(int k, QLabel* label)
{
    if (!mod_.Board.IsLoaded())
        return;
    const celllabels::LabelCell cell = celllabels::CellOf(k, mod_.Board.BoardHeight());
    label->setToolTip(MutuMod::ResourceName(cell.Resource));
    PlaceLabel(k, label);
    // Captions are the counts of the placing step, whenever the label is first needed.
    label->setText(QString::number(celllabels::Counts(mod_, cell.X, cell.Y)[size_t(cell.Resource)]));
    PaintLabel(label, cell.Resource);
}

bool MainBoard::SetCellLabel(int x, int y, int resource, const QString& text, const QColor& back,
                             const QColor& ink, int pointer, const QString& tip)
{
    if (!mod_.Board.IsLoaded())
        return false;
    const int k = celllabels::IndexOf(x, y, resource, mod_.Board.BoardHeight());
    QLabel* label = CellRes(k);
    if (!label) {
        label = cellRes_[k] = MakeLabel(k);
        PlaceLabel(k, label);
    }
    const QString look = QStringLiteral("%1|%2|%3|%4|%5").arg(text, back.name(), ink.name()).arg(pointer).arg(tip);
    if (label->property("painted").toBool() && label->property("look").toString() == look && label->isVisible())
        return false;
    label->setProperty("look", look);
    label->setText(text);
    label->setToolTip(tip.isEmpty() ? MutuMod::ResourceName(resource) + QStringLiteral(": ") + text : tip);
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, back.isValid() ? back : pal.color(QPalette::Button));
    pal.setColor(QPalette::WindowText, ink);
    label->setPalette(pal);
    label->setProperty("painted", true);
    if (pointer == 99)
        label->setCursor(Qt::PointingHandCursor);
    else if (pointer == 12)
        label->setCursor(Qt::ForbiddenCursor);
    else
        label->unsetCursor();
    ShowLabel(label);
    return true;
}

void MainBoard::FitCellLabels(int x, int y)
{
    if (!mod_.Board.IsLoaded())
        return;
    const int h = mod_.Board.BoardHeight();
    std::vector<std::pair<int, QLabel*>> labels;
    for (int r = 0; r < celllabels::PerCell; ++r)
        if (const int k = celllabels::IndexOf(x, y, r, h); k != 0)
            if (QLabel* label = CellRes(k))
                labels.emplace_back(k, label);
    if (labels.empty())
        return;
    // A cell's five labels share one size: wider than the first label's while they hold more,
    // in a smaller type before they would reach past the cell.
    const celllabels::LabelScale& s = labelScale_;
    QFont font = cellRes0_->font();
    int width = s.Height;
    for (int pixels = s.FontPixels;; --pixels) {
        font.setPixelSize(pixels);
        const QFontMetrics metrics(font);
        width = s.Height;
        for (const auto& [k, label] : labels)
            width = std::max(width, metrics.horizontalAdvance(label->text()) + 4);
        if (width <= s.MaxWidth || pixels <= 6)
            break;
    }
    width = std::min(width, s.MaxWidth);
    for (const auto& [k, label] : labels) {
        label->setFont(font);
        label->setFixedSize(width, s.Height);
        PlaceLabel(k, label);
    }
}

void MainBoard::ScaleLabels()
{
    const double twips = tsBoard->PixelTwips();
    labelScale_ = celllabels::ScaleFor(tsBoard->CellWidth() / twips, tsBoard->CellHeight() / twips);
    QFont font = cellRes0_->font();
    font.setPixelSize(labelScale_.FontPixels);
    cellRes0_->setFont(font);
    cellRes0_->setFixedSize(labelScale_.Height, labelScale_.Height);
    if (!mod_.Board.IsLoaded())
        return;
    const int h = mod_.Board.BoardHeight();
    std::set<std::pair<int, int>> cells;
    for (auto& [k, label] : cellRes_) {
        if (!labelScale_.Shown)
            label->hide();
        const celllabels::LabelCell cell = celllabels::CellOf(k, h);
        cells.insert({cell.X, cell.Y});
    }
    if (!labelScale_.Shown)
        cellRes0_->hide();
    for (const auto& [x, y] : cells)
        FitCellLabels(x, y);
}

void MainBoard::ShowLabel(QLabel* label)
{
    // A cell too small for its labels shows none; its hex panel shows its wealth instead.
    label->setVisible(labelScale_.Shown);
    if (labelScale_.Shown)
        label->raise();
}

void MainBoard::PlaceLabels()
{
    if (!mod_.Board.IsLoaded())
        return;
    ScaleLabels();
    PlaceLabel(0, cellRes0_);
    for (auto& [k, label] : cellRes_)
        PlaceLabel(k, label);
}

void MainBoard::ShowCellLabels(bool showSites, bool showCities)
{
    const CBoard& b = mod_.Board;
    if (!b.IsLoaded())
        return;
    // While the model holds a board the control does not show yet (a game or map being
    // replaced), the cells of the one cannot be walked with the rows of the other: the labels of
    // the old board go, the new board's come with its settings.
    if (b.Orientation() == tessellon::tsUpDown || !ShowsModelBoard()) {
        if ((!showSites && !showCities) || !ShowsModelBoard()) {
            for (auto& [k, label] : cellRes_)
                delete label;
            cellRes_.clear();
            cellRes0_->hide();
        }
        return;
    }
    const int h = b.BoardHeight();
    std::vector<char> flags(size_t((b.BoardWidth() + 1) * h + 1), 0);
    auto flag = [&](int x, int y) -> char& { return flags[size_t((x - 1) * h + (y - 1))]; };
    if (showSites)
        for (int16_t y = 1; y <= h; ++y)
            for (int16_t x = 1, n = int16_t(tsBoard->RowWidth(y)); x <= n; ++x)
                flag(x, y) = b.CityValid(x, y);
    ForEachPlacedCity([&](int, int c, const CCity& city) {
        if (c > mod_.Generation || mod_.Step < 0)
            return;
        int x = 0, y = 0;
        mod_.Naming().CellCoords(city.Location(), &x, &y);
        if (tsBoard->OnBoard(int16_t(x), int16_t(y)))
            flag(x, y) = showCities;
    });
    // Labels are made the first time their cell shows them.
    for (int16_t y = 1; y <= h; ++y)
        for (int16_t x = 1, n = int16_t(tsBoard->RowWidth(y)); x <= n; ++x)
            if (flag(x, y))
                for (int r = 0; r < celllabels::PerCell; ++r) {
                    const int k = celllabels::IndexOf(x, y, r, h);
                    if (k > 0 && !cellRes_.count(k))
                        cellRes_[k] = MakeLabel(k);
                }
    for (auto& [k, label] : cellRes_) {
        const celllabels::LabelCell cell = celllabels::CellOf(k, h);
        const bool show = cell.X <= b.BoardWidth() && flag(cell.X, cell.Y);
        if (show) {
            ShowLabel(label);
        } else {
            label->hide();
            label->unsetCursor();
        }
    }
    if (flag(1, 1) && !cellRes0_->isVisible())
        PrepareLabel(0, cellRes0_);
    if (flag(1, 1))
        ShowLabel(cellRes0_);
    else
        cellRes0_->hide();
}

void MainBoard::FillCellLabels()
{
    if (!ShowsModelBoard() || mod_.Board.Orientation() == tessellon::tsUpDown)
        return;
    const int h = mod_.Board.BoardHeight();
    auto fill = [&](int k, QLabel* label) {
        const celllabels::LabelCell cell = celllabels::CellOf(k, h);
        if (mod_.Step == 0) {
            label->setText(QString::number(celllabels::Counts(mod_, cell.X, cell.Y)[size_t(cell.Resource)]));
            label->setProperty("painted", false);
            if (label != cellRes0_ && label->size() != cellRes0_->size()) {
                label->setFont(cellRes0_->font());
                label->setFixedSize(cellRes0_->size());
                PlaceLabel(k, label);
            }
        }
        // Past the placing step a city's hex panel has painted its labels.
        if (!label->property("painted").toBool())
            PaintLabel(label, cell.Resource);
    };
    fill(0, cellRes0_);
    for (auto& [k, label] : cellRes_)
        fill(k, label);
}

void MainBoard::TrimPanelToHex(QWidget* panel)
{
    if (!panel)
        return;
    QRegion shape(celllabels::HexOutline(panel->width(), panel->height()));
    for (const QRect& r : celllabels::LabelWindows(panel->width(), panel->height(), cellRes0_->size()))
        shape = shape.subtracted(QRegion(r));
    panel->setMask(shape);
}

void MainBoard::TrimPanelToHex(QWidget* panel, const QPolygon& outline)
{
    // The cell's labels lie above the panel, so it needs no windows for them (windows would
    // show the city picture round labels of another size).
    panel->setMask(QRegion(outline));
}

void MainBoard::RaiseCellLabels(int x, int y)
{
    if (!mod_.Board.IsLoaded())
        return;
    for (int r = 0; r < celllabels::PerCell; ++r)
        if (QLabel* label = CellRes(celllabels::IndexOf(x, y, r, mod_.Board.BoardHeight())); label && label->isVisible())
            label->raise();
}
