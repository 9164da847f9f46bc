#pragma once

#include "widgets/DrawingModule.h"

#include <QObject>

// The drawing module's entry: the game's drawings read by Qt's SVG renderer.
class SvgDrawingModule : public QObject, public DrawingModule
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID DrawingModule_iid)
    Q_INTERFACES(DrawingModule)

public:
    std::unique_ptr<Drawing> read(const QString &resource) override;
};
