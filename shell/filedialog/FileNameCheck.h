// The checks of a name entered in a program file dialog before the dialog accepts it: a missing
// extension gets the type's default, a save keeps to the type's extension, and short names can be
// required.
#pragma once

#include "platform/base/String.h"

#include <functional>
#include <vector>

struct SFileNameRules
{
    bool bSave = false;
    // The extension must be the default extension (option bit 17).
    bool bExtensionCheck = false;
    // Base of at most 8 and extension of at most 3 letters, digits or underscores (option bit 16).
    bool bShortNames = false;
    CString defaultExtension;
    // Extensions a save refuses whatever type is chosen (those of the other kinds of a file).
    std::vector<CString> refusedExtensions;
};

struct SFileNameVerdict
{
    // False: the dialog stays open and shows the message.
    bool bAccepted = true;
    CString message;
    // The name without folder, completed, and its extension's offset in it (0: none).
    CString name;
    int nExtensionOffset = 0;
};

// folder is where the dialog is; the short-name message names the full path. Messages come from the
// language strings 8085 and 8087.
SFileNameVerdict CheckEnteredName(const CString& entered, const CString& folder, const SFileNameRules& rules,
                                  const std::function<CString(UINT)>& loadString);
