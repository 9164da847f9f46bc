#pragma once

#include <QString>

// A path by which Qt reaches `fileName` of the working folder. Qt works with
// names as text and makes a relative name whole from the working folder's
// name; a folder whose name is not valid text would then be another folder.
// There the file is reached through the system's own link to the working
// folder, once one was given; anywhere else the name stays as it is.
QString ReachablePath(const QString &fileName);

// The system's link to the process's working folder (system/WorkingFolder
// gives it); empty for none.
void ReachWorkingFolderThrough(const QString &link);
