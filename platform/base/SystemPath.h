// File names as the model code writes them (backslashes) turned into names the system opens.
#pragma once

#include "platform/base/String.h"

CString AfxSystemPath(LPCTSTR lpszPath);
