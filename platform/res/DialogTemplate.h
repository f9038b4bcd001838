// A dialog template: the dialog's frame and its controls, placed in dialog units, from which the
// user-interface layer builds the dialog at run time.
#pragma once

#include "platform/base/String.h"
#include "platform/res/Library.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

struct CDialogItemTemplate
{
    DWORD style = 0;
    DWORD exStyle = 0;
    short x = 0, y = 0, cx = 0, cy = 0; // dialog units
    int nID = 0;                        // -1 for unnamed statics
    CString strClass;                   // "Button", "Edit", "Static", "ComboBox", ... or a custom class
    CString strText;                    // a numeric picture reference reads "#" and the number
};

struct CDialogTemplate
{
    DWORD style = 0;
    DWORD exStyle = 0;
    short x = 0, y = 0, cx = 0, cy = 0;
    UINT nMenuID = 0;
    CString strClass;
    CString strCaption;
    WORD nPointSize = 0; // 0: the system's dialog font
    WORD nWeight = 0;
    BOOL bItalic = FALSE;
    BYTE nCharSet = 0;
    CString strFaceName;
    std::vector<CDialogItemTemplate> items;

    // The control with that id; null when there is none.
    const CDialogItemTemplate* FindItem(int nID) const;

    static std::optional<CDialogTemplate> Load(LPCTSTR lpszTemplateName, HINSTANCE hInst = nullptr);
    static std::optional<CDialogTemplate> Parse(std::span<const std::uint8_t> data);
};
