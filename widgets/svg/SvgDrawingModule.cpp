/*
 * Makes a new drawing on each call, owned by the caller.
 */
#include "widgets/svg/SvgDrawingModule.h"

#include "widgets/svg/SvgDrawing.h"

std::unique_ptr<Drawing> SvgDrawingModule::read(const QString &resource)
{
    return std::make_unique<SvgDrawing>(resource);
}
