#pragma once

// A presentation that writes down what the rules asked of it, one line per call.

#include "game/Presentation.h"

#include <QString>
#include <QStringList>

class RecordingPresentation : public Presentation {
public:
    QStringList Calls;

    void CancelActionMode() override { Calls << "CancelActionMode"; }
    void UpdateCityPic(int x, int y, int player, int skill) override
    {
        Calls << QString("UpdateCityPic %1,%2 player %3 skill %4")
                     .arg(x)
                     .arg(y)
                     .arg(player)
                     .arg(skill);
    }
    void RemoveCityPicture(int x, int y) override
    {
        Calls << QString("RemoveCityPicture %1,%2").arg(x).arg(y);
    }
    void SetCityIcon(int player, int skill) override
    {
        Calls << QString("SetCityIcon player %1 skill %2").arg(player).arg(skill);
    }
    void ShowConsuming() override { Calls << "ShowConsuming"; }
    void UpdateInfoWindow(int mode) override { Calls << QString("UpdateInfoWindow %1").arg(mode); }

    // The calls that start with the prefix.
    QStringList Matching(const QString& prefix) const
    {
        QStringList out;
        for (const QString& call : Calls)
            if (call.startsWith(prefix))
                out << call;
        return out;
    }
};
