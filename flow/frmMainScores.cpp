// The main window's information and score windows and the commands that open them.
#include "flow/frmMain.h"

#include "flow/InfoWindow.h"
#include "flow/MainFlow.h"
#include "flow/frmInfo.h"
#include "game/MutuMod.h"
#include "scoring/frmScore.h"
#include "ui/ArtIcons.h"

void frmMain::LoadInfoAndScoreWindows()
{
    info_ = new frmInfo(mod_, this);
    // The harvest pointer: the production picture, pointing from its top left corner.
    info_->SetResMouseIcon(QCursor(ArtPixmap(QStringLiteral("toolbar/produce"), 24, devicePixelRatioF()), 2, 2));
    connect(info_, &frmInfo::ValueClicked, this, [this](int index) {
        if (Refused(QStringLiteral("Board")) || ComputersCity(info::ValueLabelTarget(index).Player))
            return;
        info::ValueLabelClick(flow_, index);
        ApplyCommands();
    });
    score_ = new frmScore(mod_, this);

    flow_.RegisterCommand(QStringLiteral("Score"), [this] { ShowScores(); });
    flow_.RegisterCommand(QStringLiteral("Print Scores"), [this] { PrintScores(); });
    flow_.RegisterCommand(QStringLiteral("Show City Info"), [this] { info::ShowCityInfo(flow_, false); });
    flow_.RegisterCommand(QStringLiteral("Show Clicked City Info"),
                          [this] { info::ShowCityInfo(flow_, true); });
}
