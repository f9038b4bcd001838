// The messages and small path steps that opening and saving projects share.
#pragma once

#include "platform/base/String.h"

class CLoadRepairs;

// The error box of a file that could not be read or saved: the text of nTextId with the file for %1,
// the text of the store's cause when there is one, and a further line when given.
void ShowFileError(UINT nTextId, const CString& path, int nCause = 0, const CString& further = CString());
// What the repairs after reading the project file removed, told when they removed anything.
void ShowLoadRepairs(const CLoadRepairs& repairs, const CString& path);
// The folder of the path, with its separator, becomes the application's current data folder.
void SetDataFolderOf(const CString& path);
// The position of the last slash or backslash, -1 when there is none.
int LastPathSeparator(const CString& path);
