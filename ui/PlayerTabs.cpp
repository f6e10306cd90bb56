/*
 * Keeps a tab bar's tabs after the first in step with the seated players, and maps between tabs
 * and seats. SyncPlayerTabs stores a key on the bar built from each seat's number, colour, name
 * and computer flag, and rebuilds the tabs only when that key changes. Each rebuilt tab carries
 * its seat as data, which SelectedSeat and SelectSeat read back; the first tab's unset data reads
 * as 0.
 */
#include "ui/PlayerTabs.h"
#include "ui/SeatMark.h"

#include "game/MutuMod.h"

#include <QPainter>
#include <QPixmap>
#include <QStringList>
#include <QTabBar>

namespace {
const char* const kKey = "playerTabsKey";

QIcon ColorIcon(int color)
{
    QPixmap swatch(14, 14);
    swatch.fill(Qt::transparent);
    QPainter g(&swatch);
    g.setPen(QColor(60, 60, 60));
    g.setBrush(vocab::PlayerColor(color));
    g.drawRect(0, 0, 13, 13);
    return QIcon(swatch);
}
} // namespace

bool SyncPlayerTabs(QTabBar* bar, const MutuMod& mod)
{
    QStringList key;
    for (int s = 1; s <= vocab::MaxPlayers; ++s)
        if (const CPlayer* p = mod.Players(s))
            key << QStringLiteral("%1/%2/%3/%4").arg(s).arg(p->Color()).arg(p->Name()).arg(mod.Flow.IsComputer(s));
    // An empty bar is rebuilt even when the key matches.
    if (bar->count() > 0 && bar->property(kKey).toStringList() == key)
        return false;
    bar->setProperty(kKey, key);
    while (bar->count() > 1)
        bar->removeTab(1);
    for (int s = 1; s <= vocab::MaxPlayers; ++s)
        if (const CPlayer* p = mod.Players(s)) {
            const int t = bar->addTab(ColorIcon(p->Color()), seatmark::Named(p->Name(), mod.Flow.IsComputer(s)));
            bar->setTabData(t, s);
            bar->setTabToolTip(t, mod.Flow.IsComputer(s) ? seatmark::Tip : QString());
        }
    bar->setCurrentIndex(0);
    return true;
}

int SelectedSeat(const QTabBar* bar) { return bar->tabData(bar->currentIndex()).toInt(); }

void SelectSeat(QTabBar* bar, int seat)
{
    int tab = 0;
    // The scan starts at tab 1, so a seat with no tab, including seat 0, leaves tab 0 selected.
    for (int t = 1; t < bar->count(); ++t)
        if (bar->tabData(t).toInt() == seat)
            tab = t;
    bar->setCurrentIndex(tab);
}

void SelectNextTab(QTabBar* bar)
{
    if (bar->count() > 0)
        bar->setCurrentIndex((bar->currentIndex() + 1) % bar->count());
}
