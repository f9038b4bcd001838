// CAboutDlg: the program's name, the release date, version and build numbers of the program and of
// the loaded language library.
#pragma once

#include "platform/ui/Dialog.h"
#include "sprache/common/ids/ShellIds.h"

class CAboutDlg : public CDialog
{
public:
    static constexpr UINT IDD = IDD_ABOUTBOX;

    explicit CAboutDlg(CWnd* pParentWnd = nullptr);
    BOOL OnInitDialog() override;
};

// "Build-Nr: " and the program's build number, with ":" and the language library's when it tells
// its own.
CString AboutBuildText();
