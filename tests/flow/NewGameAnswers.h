#pragma once

// Answers the main window's New Game sequence through its dialogs: the type and the players as
// given, the first map of the catalogue, every card drawn by a click on the deck, every tutorial
// card closed. Answers can be replaced before the sequence runs.

#include "board/frmChooseMap.h"
#include "flow/frmChoosePlayers.h"
#include "flow/frmMain.h"
#include "flow/frmNewGame.h"
#include "flow/frmPlayOrder.h"
#include "flow/frmSkillDraw.h"
#include "flow/frmTutorial.h"
#include "tests/support/ModalHelper.h"
#include "ui/QtTable.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

inline void AnswerNewGameDialogs(ModalAnswers& a, frmMain& w, int type, const QStringList& names,
                                 const QList<int>& colors)
{
    QtTable* table = &w.Table();
    a.On("frmNewGame", [table, type, n = int(names.size())](QWidget*) {
        frmNewGame* d = table->NewGameWindow();
        d->lstGameType->setCurrentRow(type);
        QTest::keyClick(d->lstGameType, char('0' + n));
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    });
    a.On("frmChoosePlayers", [table, names, colors](QWidget*) {
        frmChoosePlayers* d = table->ChoosePlayers();
        for (int i = 0; i < names.size(); ++i) {
            d->txtName[size_t(i)]->setText(names[i]);
            d->cboColor[size_t(i)]->setCurrentIndex(colors[i]);
        }
        QTest::mouseClick(d->cmdBegin, Qt::LeftButton);
    });
    a.On("frmChooseMap", [](QWidget* window) {
        auto* d = qobject_cast<frmChooseMap*>(window);
        d->optMap[0]->click();
        d->cmdOK->click();
    });
    a.On("frmSkillDraw", [table](QWidget*) {
        frmSkillDraw* d = table->SkillDrawWindow();
        while (d->DeckEnabled())
            QTest::mouseClick(d->picDeck, Qt::LeftButton);
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    });
    a.On("frmPlayOrder", [&w](QWidget*) { QTest::mouseClick(w.PlayOrder()->cmdOK, Qt::LeftButton); });
    a.On("frmTutorial", [table](QWidget*) { QTest::mouseClick(table->Tutorial()->cmdOK, Qt::LeftButton); });
}
