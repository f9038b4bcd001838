// The colour dialog on the toolkit's colour chooser. It starts at m_cc.rgbResult when CC_RGBINIT is
// set, else at black, and offers the caller's sixteen custom colours, which come back as the user
// left them.
#pragma once

#include "platform/base/ColorRef.h"
#include "platform/ui/CommonDialog.h"

constexpr DWORD CC_RGBINIT = 0x00000001;
constexpr DWORD CC_FULLOPEN = 0x00000002;

struct CHOOSECOLORA
{
    DWORD lStructSize;
    HWND hwndOwner;
    HWND hInstance;
    COLORREF rgbResult;
    COLORREF* lpCustColors; // sixteen colours, or null
    DWORD Flags;
    LPARAM lCustData;
    void* lpfnHook;
    LPCTSTR lpTemplateName;
};
using CHOOSECOLOR = CHOOSECOLORA;

class CColorDialog : public CCommonDialog
{
    DECLARE_DYNAMIC(CColorDialog)
public:
    explicit CColorDialog(COLORREF clrInit = 0, DWORD dwFlags = 0, CWnd* pParentWnd = nullptr);

    // IDOK with the chosen colour in m_cc.rgbResult, or IDCANCEL leaving it as it was.
    INT_PTR DoModal() override;
    COLORREF GetColor() const { return m_cc.rgbResult; }

    CHOOSECOLOR m_cc{};

private:
    COLORREF m_customColors[16]{};
};
