// Opening and creating projects: the application's New and Open, the Open dialog, the compressed
// archive and the backup file that Open turns into project files first, and the opening of a
// project file with its version notice. The main program works on one project at a time: every
// path offers to save and closes the open project first.
#pragma once

#include "platform/base/String.h"

class CDocument;
class CTamrolApp;
class ICommandLineActions;

// New: a new empty project (sets the application's fresh-project flag).
void NewProject(CTamrolApp& app);
// Open: asks for a file and opens it as its kind wants; imports go to the given actions.
void OpenProjectFromDialog(CTamrolApp& app, ICommandLineActions& imports);
// The Open dialog; on OK the path is the chosen file and its folder the current data folder.
bool PromptOpenFile(CTamrolApp& app, CString& path);
// Asks where to put the project of an archive and writes it there; the path becomes the project
// file. False when the user cancelled or the archive holds no project (then said so).
bool ExtractArchive(CString& path);
// The name a backup file moves to: the project name with "bak", or with "bak" and the first number
// from 1 on that names no file.
CString FreeBackupName(const CString& backupPath);
// Moves a backup file to a free project name and opens it.
void OpenBackup(CTamrolApp& app, const CString& backupPath);
// The application's OpenDocumentFile: offers to save, closes, notes another version and opens;
// when the file cannot be opened, a new empty project takes its place. Answers the opened
// document, the current one when the user cancelled, null when the open failed.
CDocument* OpenProjectFile(CTamrolApp& app, LPCTSTR lpszPath);
// Offers to save every modified document; false when the user cancelled.
bool SaveAllModified(CTamrolApp& app);
