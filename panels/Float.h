#pragma once

// A floating city window: a city card torn off the popup, kept in a small window above all
// others while the game goes on. It always shows the city of its key and closes itself when
// that city is gone.

#include <QWidget>
#include <optional>

class CityCard;
class QToolButton;
namespace citycard {
struct CityCardView;
}

class Float : public QWidget {
    Q_OBJECT
public:
    explicit Float(QWidget* owner);

    CityCard* Card() const { return card_; }
    QToolButton* Close = nullptr;
    QString Key() const;
    // Closed windows go away at the next turn of the event loop.
    bool Closed() const { return closed_; }
    // Shows the city's card, or closes the window when there is none.
    void Fill(const std::optional<citycard::CityCardView>& view);
    // Moves the window with the pointer as if its caption were dragged, from a press at
    // globalPos.
    void StartDrag(QPoint globalPos);
    void DragTo(QPoint globalPos);

protected:
    void closeEvent(QCloseEvent* event) override;

signals:
    void HarvestClicked(const QString& key, int resource);

private:
    CityCard* card_ = nullptr;
    QPoint dragOffset_;
    bool dragging_ = false;
    bool closed_ = false;
};
