// The program's own exceptions, members of the framework's family: thrown as pointers made with
// new (through the Throw functions below), caught as CException* or their own class, and freed by
// whoever ends their flight with Delete(). docs/errors.md holds the whole convention.
#pragma once

#include "platform/base/Exceptions.h"

// An object was needed where there was none: an empty owning pointer dereferenced, a copy asked of
// nothing. An internal failure; its text names what was missing.
class CNullPointerException : public CException
{
    DECLARE_DYNAMIC(CNullPointerException)
public:
    // The program-wide null-reference message.
    static constexpr LPCTSTR kNullRefPointer = " Nullpointeraufruf im Refpointer !!";

    explicit CNullPointerException(LPCTSTR lpszText = kNullRefPointer) : m_strText(lpszText) {}
    BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) const override;

    CString m_strText;
};

// A failure that the user is told of with a text of the language library, by its string id (shown
// by the command that catches it as the numbered error box of that id).
class CLanguageTextException : public CException
{
    DECLARE_DYNAMIC(CLanguageTextException)
public:
    explicit CLanguageTextException(UINT nTextId) : m_nTextId(nTextId) {}
    // The language text; FALSE when the library has none.
    BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) const override;

    UINT m_nTextId;
};

// A geometric construction that could not be made: a member's body, a cut, a plane through points
// that span none. An internal failure of the computation, not of the user's input, of its own kind;
// its text of the language library says what could not be built, and the command that catches it
// shows it as any language text.
class CConstructionException : public CLanguageTextException
{
    DECLARE_DYNAMIC(CConstructionException)
public:
    explicit CConstructionException(UINT nWhatId) : CLanguageTextException(nWhatId) {}
};

[[noreturn]] void ThrowNullPointer(LPCTSTR lpszText = CNullPointerException::kNullRefPointer);
[[noreturn]] void ThrowLanguageText(UINT nTextId);
// nWhatId: the language text saying what could not be built (sprache/common/ids/ConstructionIds.h).
[[noreturn]] void ThrowConstructionFailed(UINT nWhatId);
