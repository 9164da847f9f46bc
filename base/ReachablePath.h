#pragma once

#include <QString>

// A path by which the toolkit reaches `fileName` of the working folder. The
// toolkit works with names as text and makes a relative name whole from the
// working folder's name; a folder whose name is not valid text would then be
// another folder. There the file is reached through the system's own link to
// the working folder; anywhere else the name stays as it is.
QString ReachablePath(const QString &fileName);
