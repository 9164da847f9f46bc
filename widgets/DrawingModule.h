#pragma once

#include <QtPlugin>

#include <memory>

class Drawing;
class QString;

// What the drawing module offers the game: its reading of SVG drawings. Only
// the module links Qt's SVG library, which nothing on the screens shown at
// the start needs, so the game starts without loading it.
class DrawingModule
{
public:
    virtual ~DrawingModule() = default;

    // Reads the drawing of a resource; an unreadable one draws nothing.
    virtual std::unique_ptr<Drawing> read(const QString &resource) = 0;
};

#define DrawingModule_iid "com.quenmarrow.Zephyrand.DrawingModule/1.0"
Q_DECLARE_INTERFACE(DrawingModule, DrawingModule_iid)
