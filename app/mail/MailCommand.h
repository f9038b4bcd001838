// The command "Put current project in email folder": a compressed copy of the project in the data
// folder's "Compressed" folder, the customer dialog, and the message handed to the mail program.
// The document keeps its own path and modified state; every failure is told.
#pragma once

#include "platform/base/String.h"

class CBauvorhaben;
class CWnd;

// The attachment's path for a project file name: the data folder's "Compressed" folder (or the data
// folder itself when it cannot be made) and the name with the extension "tac".
CString MailAttachmentPath(const CString& strDataFolder, const CString& strProjectName);

void MailProject(CWnd* pParent, const CBauvorhaben* pProject, const CString& strProjectName);
