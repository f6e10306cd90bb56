// The Designer plugin loads and creates the board control for a form.
#include <tessellon/Tessellon.h>

#include <QPluginLoader>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>
#include <gtest/gtest.h>

TEST(TessellonDesignerPlugin, CreatesTheControl)
{
    // The plugin path comes from the TESSELLON_DESIGNER_PLUGIN macro; on failure the loader's own
    // error text is printed.
    QPluginLoader loader(TESSELLON_DESIGNER_PLUGIN);
    QObject* instance = loader.instance();
    ASSERT_NE(instance, nullptr) << loader.errorString().toStdString();
    auto* plugin = qobject_cast<QDesignerCustomWidgetInterface*>(instance);
    ASSERT_NE(plugin, nullptr);
    EXPECT_EQ(plugin->name(), "tessellon::Tessellon");
    EXPECT_EQ(plugin->includeFile(), "tessellon/Tessellon.h");
    EXPECT_TRUE(plugin->domXml().contains("tessellon::Tessellon"));
    QWidget parent;
    QWidget* w = plugin->createWidget(&parent);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->metaObject()->className(), QByteArray("tessellon::Tessellon"));
    // Properties are read through Qt's meta-object system under the names Designer uses; a new
    // control has board width 5.
    EXPECT_EQ(w->property("BoardWidth").toInt(), 5);
    w->setProperty("BoardWidth", 7);
    EXPECT_EQ(w->property("BoardWidth").toInt(), 7);
    w->setProperty("BoardWidth", 1);   // refused quietly: an editor must not fail
    EXPECT_EQ(w->property("BoardWidth").toInt(), 7);
    // 10 twips is under the 90-twip minimum HexGeometry enforces, so the default 600 stays.
    w->setProperty("CellWidth", 10.0f);
    EXPECT_FLOAT_EQ(w->property("CellWidth").toFloat(), 600.0f);
}
