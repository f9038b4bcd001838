// Files dropped on a window from the desktop's file manager.
#pragma once

#include "platform/base/String.h"

#include <functional>
#include <vector>

class CWnd;

// What a window does with the files dropped on it, given in the order they came.
using DroppedFilesHandler = std::function<void(const std::vector<CString>& files)>;

// From now on the window takes files dropped on it (an empty handler: no longer); false when the
// window has no toolkit window yet.
BOOL AcceptDroppedFiles(CWnd& window, DroppedFilesHandler handler);
// Hands the files to the window as a drop from the desktop does; false when it takes none.
BOOL DropFilesOn(CWnd& window, const std::vector<CString>& files);
