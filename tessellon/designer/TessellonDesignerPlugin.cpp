/*
 * Describes the Tessellon widget to Qt Designer: its class name, group, tooltip and icon, and the
 * header written into generated code. It also makes a non-container board through createWidget and
 * gives the default form XML. initialize only records that it has run.
 */
#include "TessellonDesignerPlugin.h"

#include "../src/TessellonIcon.h"

#include <tessellon/Tessellon.h>

TessellonDesignerPlugin::TessellonDesignerPlugin(QObject* parent) : QObject(parent) {}

// Must match the class named in domXml.
QString TessellonDesignerPlugin::name() const { return QStringLiteral("tessellon::Tessellon"); }
QString TessellonDesignerPlugin::group() const { return QStringLiteral("Tessellon"); }
QString TessellonDesignerPlugin::toolTip() const { return QStringLiteral("Hexagonal board"); }

QString TessellonDesignerPlugin::whatsThis() const
{
    return QStringLiteral("A board of hexagonal cells with cell colours, pictures, lines and a marker, "
                          "reporting clicks on cells.");
}

QString TessellonDesignerPlugin::includeFile() const { return QStringLiteral("tessellon/Tessellon.h"); }
QIcon TessellonDesignerPlugin::icon() const { return tessellon::TessellonIcon(); }
bool TessellonDesignerPlugin::isContainer() const { return false; }

QWidget* TessellonDesignerPlugin::createWidget(QWidget* parent)
{
    return new tessellon::Tessellon(parent);
}

bool TessellonDesignerPlugin::isInitialized() const { return initialized_; }

void TessellonDesignerPlugin::initialize(QDesignerFormEditorInterface*)
{
    initialized_ = true;
}

QString TessellonDesignerPlugin::domXml() const
{
    // A board placed on a form starts with the object name tsBoard.
    return QStringLiteral(R"(<ui language="c++">
  <widget class="tessellon::Tessellon" name="tsBoard"/>
</ui>
)");
}
