#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QString>
#include <QTextLayout>

// How many glyphs the face draws the letters with: fewer than the letters
// where it joins some of them in ligatures.
inline qsizetype GlyphsDrawn(const QString &letters, const QFont &font)
{
    QTextLayout layout(letters, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    qsizetype count = 0;
    for (const QGlyphRun &run : layout.glyphRuns())
        count += run.glyphIndexes().size();
    return count;
}
