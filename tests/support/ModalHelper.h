#pragma once

// Acting on a modal window from a widget test: the action runs once the window is up, from
// inside its event loop.

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

// Runs act(window) as soon as a modal window is active (polled every 5 ms, for up to 5 s).
inline void WhenModal(std::function<void(QWidget*)> act)
{
    auto* timer = new QTimer;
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
