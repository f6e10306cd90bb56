/*
 * Widget tests for the map dialogs and menu commands. They cover choosing a map from the
 * catalogue, generating a random map through the settings dialog, the legend and terrain windows,
 * saving a generated map under a new name, and applying map specs to the board control. Most tests
 * copy the shipped map folder into a temporary directory through Folder. Each wires a MutuMod to a
 * ScriptedTable that records messages instead of showing them. Modal dialogs are driven by
 * WhenModal callbacks, which are registered before exec and receive the dialog widget.
 */
#include "board/ApplyMapSpecs.h"
#include "board/CBoard.h"
#include "board/Map.h"
#include "board/MapCatalogue.h"
#include "board/MapCommands.h"
#include "board/frmChooseMap.h"
#include "board/frmLegend.h"
#include "board/frmParam.h"
#include "board/frmTerrain.h"
#include "flow/MainFlow.h"
#include "flow/ScriptedTable.h"
#include "flow/frmMain.h"
#include "game/MutuMod.h"
#include "tests/support/ModalHelper.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <tessellon/Tessellon.h>
#include "SourcePaths.h"

namespace {

// The shipped maps' source path, fixed at build time through the SourcePaths macro.
const QString Shipped = QStringLiteral(MUTUARA_SOURCE_DIR "/data/maps");

// A map folder holding the shipped files (all, or only MapSpecs.txt and its pictures).
struct Folder {
    QTemporaryDir dir;
    // With withMaps false, Maps.txt and every file ending in map.txt or map.bmp is left out, so
    // the folder lists no maps.
    explicit Folder(bool withMaps = true)
    {
        for (const QFileInfo& f : QDir(Shipped).entryInfoList(QDir::Files)) {
            const bool map = f.fileName() == "Maps.txt" || f.fileName().endsWith("map.txt")
                             || f.fileName().endsWith("map.bmp");
            if (withMaps || !map)
                QFile::copy(f.filePath(), dir.filePath(f.fileName()));
        }
    }
    // Ends in a slash; this form is what MapFolder is given.
    QString Path() const { return dir.path() + '/'; }
};

struct Mod {
    MutuMod mod;
    ScriptedTable table;
    // Answers come from the scripted table and random numbers from a fixed seed, so generated maps
    // repeat from run to run.
    explicit Mod(const QString& folder)
    {
        mod.Flow.MapFolder = folder;
        mod.SetAsk(&table);
        mod.SetRandom(std::make_unique<SeededRandom>(4));
    }
};

} // namespace

TEST(frmChooseMap, ListsTheCatalogueThenRandomMap)
{
    Folder folder;
    Mod m(folder.Path());
    frmChooseMap w(m.mod);
    // One radio button per catalogue entry, plus the trailing Random Map choice.
    ASSERT_EQ(w.optMap.size(), ReadCatalogue(folder.Path()).size() + 1);
    EXPECT_EQ(w.optMap.front()->text(), "The Continent");
    EXPECT_EQ(w.optMap.back()->text(), "Random Map");
    EXPECT_EQ(w.windowTitle(), "Select Map Type");

    WhenModal([&](QWidget*) {
        // OK stays disabled until a map is picked. The double click on the second choice both
        // picks it and accepts, so exec returns that entry's tag.
        EXPECT_FALSE(w.cmdOK->isEnabled()) << "nothing chosen yet";
        w.optMap[0]->click();
        EXPECT_FALSE(w.picPreview->pixmap().isNull()) << "the map is shown";
        SaveShot(&w, "frmChooseMap");
        QTest::mouseDClick(w.optMap[1], Qt::LeftButton);
    });
    w.exec();
    EXPECT_EQ(w.Tag(), "ISmap");

    // Cancel leaves the tag empty.
    WhenModal([&](QWidget*) { w.cmdCancel->click(); });
    w.exec();
    EXPECT_EQ(w.Tag(), "");
}

TEST(frmChooseMap, RandomMapAsksForWeightsAndMakesTheFiles)
{
    Folder folder;
    Mod m(folder.Path());
    frmChooseMap w(m.mod);
    // The board is shown the new map once its files are on disk and read back.
    QList<QImage> pictures;
    // Checks that the generated files can already be loaded at the moment the picture is handed
    // over.
    w.ShowBoardPicture = [&](const QImage& p) {
        pictures << p;
        EXPECT_TRUE(CBoard().Load(folder.dir.filePath("Random.txt")));
    };
    // The dialog while the map is being made (the generator lets events through after every cell).
    QString captionWhileMaking;
    bool progressShown = false;
    QTimer watch;
    watch.setInterval(0);
    // A value is recorded only while the caption differs from the chooser's own, so what remains
    // is the generating state.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (w.windowTitle() != "Select Map Type") {
            captionWhileMaking = w.windowTitle();
            progressShown = w.pnlProgress->isVisible();
        }
    });
    watch.start();
    WhenModal([&](QWidget*) {
        w.optMap.back()->click();
        WhenModal([&](QWidget* settings) {
            auto* param = qobject_cast<frmParam*>(settings);
            ASSERT_NE(param, nullptr);
            EXPECT_EQ(param->windowTitle(), "Random Map Settings");
            // Beyond one slider per terrain type there are three more. Label 1 carries the first
            // type's name and the last label reads Energy.
            ASSERT_EQ(param->Slider.size(), size_t(m.mod.Maps.TerrainTypeCount() + 3));
            EXPECT_EQ(param->Label[1]->text(), m.mod.Maps.TerrainTypeName(1));
            EXPECT_EQ(param->Label.back()->text(), "Energy");
            SaveShot(param, "frmParam");
            // Index 1 is the slider beside the first type's label.
            param->Slider[1]->setValue(100);
            param->cmdOK->click();
        });
        w.cmdOK->click();
    });
    w.exec();
    watch.stop();
    EXPECT_EQ(w.Tag(), "Random");
    ASSERT_EQ(pictures.size(), 1);
    // Both are converted to one format, since the handed picture and the file on disk may differ
    // in pixel format.
    EXPECT_EQ(pictures[0].convertToFormat(QImage::Format_RGB32),
              QImage(folder.dir.filePath("Random.bmp")).convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(captionWhileMaking, "Generating Map");
    EXPECT_TRUE(progressShown);
    // When generation is done, the progress panel is hidden and the chooser's caption restored.
    EXPECT_FALSE(w.pnlProgress->isVisible());
    EXPECT_EQ(w.windowTitle(), "Select Map Type");
    CBoard board;
    QString error;
    EXPECT_TRUE(board.Load(folder.dir.filePath("Random.txt"), &error)) << error.toStdString();
    // The generated picture's width follows the image width from the specs.
    EXPECT_EQ(QImage(folder.dir.filePath("Random.bmp")).width(), m.mod.Maps.SpecImageWidth());
}

TEST(frmChooseMap, AFailedRandomMapLeavesTheBoardAndTheOldMapAlone)
{
    Folder folder;
    Mod m(folder.Path());
    // The last map made, and a picture that cannot be replaced: the new pair cannot be written.
    const QByteArray oldMap = "4,3\r\n1,0,1,13,640\r\n";
    {
        QFile txt(folder.dir.filePath("Random.txt"));
        ASSERT_TRUE(txt.open(QIODevice::WriteOnly));
        txt.write(oldMap);
    }
    ASSERT_TRUE(QDir(folder.Path()).mkdir("Random.bmp"));
    frmChooseMap w(m.mod);
    int shown = 0;
    w.ShowBoardPicture = [&](const QImage&) { ++shown; };
    WhenModal([&](QWidget*) {
        w.optMap.back()->click();
        WhenModal([&](QWidget* settings) { qobject_cast<frmParam*>(settings)->cmdOK->click(); });
        w.cmdOK->click();
        EXPECT_TRUE(w.isVisible()) << "the choice stays open";
        w.cmdCancel->click();
    });
    w.exec();
    EXPECT_EQ(w.Tag(), "");
    EXPECT_EQ(shown, 0) << "the board keeps its picture";
    // On failure the chooser stays open and exactly one message is shown, naming the picture that
    // could not be written. The board callback is never called, and the old Random.txt is
    // unchanged byte for byte.
    ASSERT_EQ(m.table.messages.size(), 1);
    EXPECT_TRUE(m.table.messages[0].prompt.startsWith("The random map could not be made.\nRandom.bmp"))
        << m.table.messages[0].prompt.toStdString();
    QFile txt(folder.dir.filePath("Random.txt"));
    ASSERT_TRUE(txt.open(QIODevice::ReadOnly));
    EXPECT_EQ(txt.readAll(), oldMap);
}

TEST(frmChooseMap, OnlyRandomMapIsChosenByItselfAndCancelCanBeBarred)
{
    Folder folder(false);
    Mod m(folder.Path());
    frmChooseMap w(m.mod);
    // With no catalogue entries the only choice is Random Map.
    ASSERT_EQ(w.optMap.size(), 1u);
    w.SetCancelEnabled(false);
    bool settingsShown = false;
    WhenModal([&](QWidget* shown) {
        // The settings come up without a click; cancelling them keeps the choice open.
        settingsShown = qobject_cast<frmParam*>(shown) != nullptr;
        if (auto* param = qobject_cast<frmParam*>(shown))
            param->cmdCancel->click();
        // The checks run after a short delay, once the chooser is back in its own loop. Unchecking
        // the choice and calling done(0) close it with no choice, so the tag stays empty.
        QTimer::singleShot(20, &w, [&] {
            EXPECT_TRUE(w.isVisible());
            EXPECT_FALSE(w.cmdCancel->isEnabled());
            QTest::keyClick(&w, Qt::Key_Escape);
            EXPECT_TRUE(w.isVisible()) << "Escape cannot cancel either";
            w.optMap[0]->setChecked(false);
            w.done(0);
        });
    });
    w.exec();
    EXPECT_TRUE(settingsShown);
    EXPECT_EQ(w.Tag(), "");
}

TEST(frmParam, TypeValuesScaleEachSliderByItsMaximum)
{
    // AddType takes a name, a starting slider value and a maximum. TypeValues gives each position
    // over 100 times that maximum. Traced: Water at 50 with maximum 1.0 gives 0.5, Metal moved to
    // 100 with 0.5 gives 0.5, and Energy moved to 0 gives 0.0.
    frmParam w;
    w.AddType("Water", 50, 1.0);
    w.AddType("Metal", 50, 0.5);
    w.AddType("Energy", 50, 0.5);
    w.Slider[2]->setValue(100);
    w.Slider[3]->setValue(0);
    EXPECT_EQ(w.TypeValues(), (QList<double>{0.5, 0.5, 0.0}));
    EXPECT_EQ(w.lblValue[2]->text(), "100");
    w.ClearTypes();
    EXPECT_TRUE(w.TypeValues().isEmpty());
    // ClearTypes removes the added rows but keeps slider 0.
    EXPECT_EQ(w.Slider.size(), 1u) << "the template stays";
}

TEST(frmLegend, ShowsEveryTerrainTypeAndTheMarkers)
{
    Folder folder(false);
    Mod m(folder.Path());
    frmLegend w(m.mod);
    // One description label per terrain type, reading the name, a dash and the description.
    ASSERT_EQ(int(w.lblDesc.size()), m.mod.Maps.TerrainTypeCount());
    EXPECT_EQ(w.lblDesc[0]->text(), "Water - Allows the production of food");
    EXPECT_EQ(w.imgTerrain[0]->pixmap().size(), QSize(32, 32));
    // The 32 by 32 icon is cut from the centre of the type's picture. Its top-left pixel is the
    // picture's pixel at half the excess width and half the excess height.
    EXPECT_EQ(w.imgTerrain[0]->pixmap().toImage().pixel(0, 0),
              m.mod.Maps.TerrainTypePicture(1).pixel((m.mod.Maps.TerrainTypePicture(1).width() - 32) / 2,
                                                     (m.mod.Maps.TerrainTypePicture(1).height() - 32) / 2));
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    SaveShot(&w, "frmLegend");
    // Closing the legend emits Closed exactly once.
    QSignalSpy closed(&w, &frmLegend::Closed);
    w.close();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(closed.count(), 1);
}

TEST(frmTerrain, ShowsKindsDepositsAndSources)
{
    Mod m(QDir::tempPath());
    // Cell 1,1: Farmland and Forest, two Fe, one Au, three Zn (more than five deposits), Water
    // Power and Coal. Cell 2,1: Prairie and Mountains, one unit of mineral 0.
    ASSERT_TRUE(m.mod.Board.LoadText("3,3\r\n0,0,0,13,200\r\n"
                                     "1,1,-1,-1,\"001100\",\"00010010000000000011\",\"01000001\",1,1,1,1,1,1\r\n"
                                     "2,1,-1,-1,\"110000\",\"00000000000000000001\",\"00000000\",1,1,1,1,1,1\r\n",
                                     "Test.txt"));
    frmTerrain w;
    w.LoadTerrainInfo(m.mod, 1, 1);
    EXPECT_EQ(w.windowTitle(), "Terrain for " + m.mod.CellName(1, 1));
    // Only as many terrain pictures are shown as the cell has kinds; the rest are hidden.
    EXPECT_FALSE(w.picTerrain[1]->isHidden());
    EXPECT_TRUE(w.picTerrain[2]->isHidden());
    EXPECT_EQ(w.picTerrain[0]->toolTip(), "Farmland");
    QStringList minerals;
    for (int i = 0; i < 5; ++i)
        if (!w.picMineral[size_t(i)]->isHidden())
            minerals << w.lblMineral[size_t(i)]->text();
    EXPECT_EQ(minerals, (QStringList{"Zn", "Zn", "Zn", "Fe", "Fe"})) << "the first five in mineral order";
    EXPECT_FALSE(w.picEnergy[0]->isHidden());
    EXPECT_TRUE(w.lblEnergy[0]->isHidden()) << "water power shows only its picture";
    EXPECT_EQ(w.picEnergy[0]->toolTip(), "Water Power");
    EXPECT_EQ(w.lblEnergy[1]->text(), "C");
    EXPECT_FALSE(w.lblEnergy[1]->isHidden());
    EXPECT_TRUE(w.picEnergy[2]->isHidden());
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    SaveShot(&w, "frmTerrain");
    w.hide();

    // With the map name Random, the cell is read as a generated map's, so mineral 0 shows as M.
    m.mod.Flow.MapName = "Random";
    w.LoadTerrainInfo(m.mod, 2, 1);
    EXPECT_EQ(w.lblMineral[0]->text(), "M") << "a generated map's metal";
    EXPECT_TRUE(w.picMineral[1]->isHidden());
    EXPECT_EQ(w.picTerrain[0]->toolTip(), "Prairie");
    EXPECT_EQ(w.picTerrain[1]->toolTip(), "Mountains");
    const QString caption = w.windowTitle();
    w.LoadTerrainInfo(m.mod, 0, 1);
    EXPECT_EQ(w.windowTitle(), caption) << "no cell, no change";
}

TEST(MapCommands, MenuEntriesOfTheMainWindow)
{
    Folder folder;
    Mod m(folder.Path());
    MainFlow flow(m.mod);
    frmMain window(m.mod, flow);
    m.mod.SetAsk(&m.table);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // Terrain info only explains itself: one information message tells the player to right-click a
    // hex.
    window.mnuVTerrainInfo->trigger();
    ASSERT_EQ(m.table.messages.size(), 1);
    EXPECT_EQ(m.table.messages[0].prompt, "Right-click on the hex where you want to see the terrain info.");
    EXPECT_EQ(m.table.messages[0].title, "Terrain");
    EXPECT_EQ(m.table.messages[0].buttons, int(msg::Information));

    // The menu entry tracks the legend. Triggering it shows the legend and checks the entry, and
    // closing the legend unchecks it. Two more triggers show it and then hide it.
    window.mnuVLegend->trigger();
    EXPECT_TRUE(window.Maps()->Legend()->isVisible());
    EXPECT_TRUE(window.mnuVLegend->isChecked());
    window.Maps()->Legend()->close();
    EXPECT_FALSE(window.mnuVLegend->isChecked());
    window.mnuVLegend->trigger();
    window.mnuVLegend->trigger();
    EXPECT_FALSE(window.Maps()->Legend()->isVisible());

    // Save Map starts disabled and turns on once the map name is Random and ApplyCommands has run.
    EXPECT_FALSE(window.mnuGSaveMap->isEnabled());
    m.mod.Flow.MapName = "Random";
    window.ApplyCommands();
    EXPECT_TRUE(window.mnuGSaveMap->isEnabled());
}

TEST(MapCommands, SaveMapAsKeepsTheGeneratedMapAndTheNextChoiceListsIt)
{
    Folder folder;
    // A generated map is prepared by copying a shipped map's files under the Random name.
    QFile::copy(folder.dir.filePath("ISmap.txt"), folder.dir.filePath("Random.txt"));
    QFile::copy(folder.dir.filePath("ISmap.bmp"), folder.dir.filePath("Random.bmp"));
    Mod m(folder.Path());
    MainFlow flow(m.mod);
    frmMain window(m.mod, flow);
    m.mod.SetAsk(&m.table);
    m.mod.Flow.MapName = "Random";
    window.ApplyCommands();

    // Fills the input box unless the text is empty, then accepts, so an empty text accepts the
    // proposal as shown.
    auto answer = [](const QString& text) {
        return [text](QWidget* w) {
            auto* box = qobject_cast<QInputDialog*>(w);
            ASSERT_NE(box, nullptr);
            if (!text.isEmpty())
                box->setTextValue(text);
            box->accept();
        };
    };
    QString proposed;
    // The first box asks for the friendly name. The second opens from inside it and proposes
    // initials; accepting it unchanged saves as GPmap.
    WhenModal([&](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), "Enter Map Name");
        WhenModal([&](QWidget* second) {
            proposed = qobject_cast<QInputDialog*>(second)->textValue();
            answer("")(second);
        });
        answer("Great Plains Map")(w);
    });
    window.mnuGSaveMap->trigger();
    EXPECT_EQ(proposed, "GP");
    EXPECT_TRUE(QFile::exists(folder.dir.filePath("GPmap.bmp")));

    QStringList listed;
    WhenModal([&](QWidget* w) {
        auto* choose = qobject_cast<frmChooseMap*>(w);
        ASSERT_NE(choose, nullptr);
        for (QRadioButton* o : choose->optMap)
            listed << o->text();
        choose->cmdCancel->click();
    });
    // AskForMap shows the chooser, and cancelling returns an empty name. The list read beforehand
    // ends with the saved map, then Random Map.
    EXPECT_EQ(window.Maps()->AskForMap(), "");
    ASSERT_GE(listed.size(), 2);
    EXPECT_EQ(listed[listed.size() - 2], "Great Plains Map");
    EXPECT_EQ(listed.last(), "Random Map");
}

TEST(MapCommands, StartUpWithoutMapsMakesThePlayerGenerateOne)
{
    // The window is built over the full folder, then the mod is pointed at the folder without maps
    // before the start-up map is asked for.
    Folder folder(false), full;
    Mod m(full.Path());
    MainFlow flow(m.mod);
    frmMain window(m.mod, flow);
    m.mod.SetAsk(&m.table);
    m.mod.Flow.MapFolder = folder.Path();
    WhenModal([&](QWidget* w) {
        auto* param = qobject_cast<frmParam*>(w);
        ASSERT_NE(param, nullptr) << "Random Map was chosen by itself";
        EXPECT_FALSE(window.Maps()->ChooseMap()->cmdCancel->isEnabled());
        param->cmdOK->click();
    });
    // With no maps, StartUpMapName shows one message and opens the chooser with Cancel barred, so
    // a random map is generated. Afterwards Cancel is enabled again and the window is left hidden.
    // With the full folder it returns USmap.
    EXPECT_EQ(window.Maps()->StartUpMapName(), "Random");
    ASSERT_EQ(m.table.messages.size(), 1);
    EXPECT_EQ(m.table.messages[0].prompt, "There are no maps defined in the Maps.txt file, please generate one now.");
    EXPECT_TRUE(QFile::exists(folder.dir.filePath("Random.bmp")));
    EXPECT_FALSE(window.isVisible()) << "hidden again as it was";
    EXPECT_TRUE(window.Maps()->ChooseMap()->cmdCancel->isEnabled());

    m.mod.Flow.MapFolder = full.Path();
    EXPECT_EQ(window.Maps()->StartUpMapName(), "USmap");
}

namespace {
// Specs without terrain types or pictures, holding only the board size and settings the control
// should take.
Map SpecsForControl()
{
    Map maps;
    MapSpecText spec;
    spec.Width = 12;
    spec.Height = 9;
    spec.Border = 0;
    spec.Orientation = 1;
    spec.FirstCell = 0;
    spec.ImageWidth = 480;
    maps.SetSpecs(spec, {}, {});
    return maps;
}
} // namespace

TEST(ApplyMapSpecs, SetsTheBoardControlUpAndKeepsItsVisibility)
{
    const Map maps = SpecsForControl();
    QWidget host;
    tessellon::Tessellon board(&host);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    // The control takes each setting, and its width comes out at the image width to within a
    // pixel. A visible control stays visible.
    ApplyMapSpecsToBoard(board, maps);
    EXPECT_TRUE(board.isVisible());
    EXPECT_EQ(board.BoardWidth(), 12);
    EXPECT_EQ(board.BoardHeight(), 9);
    EXPECT_EQ(board.BorderStyle(), 0);
    EXPECT_EQ(board.Orientation(), 1);
    EXPECT_EQ(board.FirstCell(), 0);
    EXPECT_NEAR(board.width(), 480, 1);

    board.hide();
    // A hidden control stays hidden.
    ApplyMapSpecsToBoard(board, maps);
    EXPECT_FALSE(board.isVisible());
}

TEST(ApplyMapSpecs, AControlInAWindowNotShownYetStaysShowable)
{
    const Map maps = SpecsForControl();
    QWidget host;
    tessellon::Tessellon board(&host);
    // Applied before the host is shown, the control must not be marked hidden, so it appears when
    // the host does.
    ApplyMapSpecsToBoard(board, maps);
    EXPECT_FALSE(board.isHidden());
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    EXPECT_TRUE(board.isVisible());
}
