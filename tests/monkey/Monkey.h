#pragma once

// A monkey at the main window: random but plausible input to whatever window is active, for a
// number of events or a time, from a seed. Modal windows get the same random input, so games
// go on through every window. It stops at the first error that reaches the event dispatch and
// at the first broken rule of the game.

#include <QElapsedTimer>
#include <QMap>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <random>

class MainFlow;
class MutuMod;
class QFileDialog;
class QWidget;
class frmMain;

class Monkey : public QObject {
public:
    struct Options {
        quint64 Seed = 1;
        qint64 Events = 2000;
        double Seconds = 0; // 0: no time limit
        bool Verbose = false;
    };
    Monkey(frmMain& window, MutuMod& mod, QStringList pool, QString saveFolder, Options options);

    // Starts sending input; the application's event loop quits when the run is over.
    void Start();
    const QString& Failure() const { return failure_; }
    qint64 Events() const { return done_; }
    double Seconds() const { return clock_.elapsed() / 1000.0; }
    // What was sent, by kind.
    QString Summary() const;

private:
    void Step();
    void ActOnMain();
    void ActOnWindow(QWidget* window);
    void AnswerFileDialog(QFileDialog* dialog);
    void Check();
    void Finish();
    void CloseStep();
    void Fail(const QString& why);
    void Count(const char* kind);

    void ClickBoard(bool drag);
    void PressKey(QWidget* target, bool mainWindow);
    void TriggerMenuEntry();
    QPoint RandomPointIn(const QWidget* widget);
    int Pick(int n) { return n <= 0 ? 0 : int(rng_() % quint64(n)); }
    bool Chance(int percent) { return Pick(100) < percent; }

    frmMain& w_;
    MutuMod& mod_;
    QStringList pool_;
    QString saveFolder_;
    Options options_;
    std::mt19937_64 rng_;
    QElapsedTimer clock_;
    qint64 done_ = 0;
    int saves_ = 0;
    bool finishing_ = false;
    QElapsedTimer finishClock_;
    QString failure_;
    QMap<QString, qint64> counts_;
};
