#pragma once

// Acting on a modal window from a widget test: the action runs once the window is up, from
// inside its event loop.

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <vector>

// The WhenModal timers still polling. Their actions hold the test's locals, so the end of each
// test stops them (see WidgetTestMain.cpp): a window of a later test never meets a stale action.
inline std::vector<QPointer<QTimer>>& PendingModalActions()
{
    static std::vector<QPointer<QTimer>> timers;
    return timers;
}

inline void CancelPendingModalActions()
{
    for (const QPointer<QTimer>& timer : PendingModalActions())
        delete timer.data();
    PendingModalActions().clear();
}

// Runs act(window) as soon as a modal window is active (polled every 5 ms, for up to 5 s).
inline void WhenModal(std::function<void(QWidget*)> act)
{
    auto* timer = new QTimer;
    PendingModalActions().emplace_back(timer);
    auto tries = std::make_shared<int>(0);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, act] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w && ++*tries < 1000)
            return;
        timer->stop();
        timer->deleteLater();
        if (w)
            act(w);
    });
    timer->start();
}

// Saves a picture of the widget when MUTUARA_SCREENSHOTS names a folder.
inline void SaveShot(QWidget* w, const QString& name)
{
    const QString dir = qEnvironmentVariable("MUTUARA_SCREENSHOTS");
    if (dir.isEmpty() || !w)
        return;
    QDir().mkpath(dir);
    w->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Answers the modal windows of a whole sequence by their class: while it lives, each window that
// becomes the active modal one is acted on, once until that action is over (an action that opens
// another window lasts until that one is done). The classes seen are listed in order.
class ModalAnswers {
public:
    ModalAnswers()
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
    }

    void On(const QString& className, std::function<void(QWidget*)> act)
    {
        acts_[className] = std::move(act);
    }

    QStringList seen;

private:
    void Poll()
    {
        QWidget* w = QApplication::activeModalWidget();
        if (!w)
            return;
        for (const QPointer<QWidget>& done : acting_)
            if (done == w)
                return;
        const QString name = QString::fromLatin1(w->metaObject()->className());
        acting_.push_back(w);
        seen << name;
        // Acted on from a timer of its own: the action may open the next modal window, and the
        // polling timer cannot fire again until its own call returns.
        if (auto act = acts_.find(name); act != acts_.end())
            QTimer::singleShot(0, w, [this, w, act = act->second] {
                act(w);
                std::erase(acting_, QPointer<QWidget>(w));
            });
        else
            ADD_FAILURE() << "no answer for " << name.toStdString();
    }

    QTimer timer_;
    std::map<QString, std::function<void(QWidget*)>> acts_;
    std::vector<QPointer<QWidget>> acting_;
};
