// CDataBaseException: the failure of a project load or save, with a numbered cause that the user
// is shown with its text. Thrown and caught by value.
#pragma once

#include "platform/base/Types.h"

class CException;

class CDataBaseException
{
public:
    enum : int
    {
        none = 0,
        generic = 1,
        fileNotFound = 2,
        badFormat = 18,
        unsavedChanges = 19,
        cannotCreate = 20,
        noFileName = 21,
        notSaved = 22,
        cancelled = 23
    };

    explicit CDataBaseException(int nCause = none) : m_nCause(nCause) {}

    int SetCause(int nCause)
    {
        const int nOld = m_nCause;
        m_nCause = nCause;
        return nOld;
    }
    // The store cause for a framework file-exception cause.
    static int FromFileCause(int nFileCause);
    // The store cause for a framework exception, which it deletes.
    static int FromException(CException* pException);
    // The language text id of a cause, 0 for none.
    static UINT GetTextId(int nCause);

    // Shows the failure; TRUE when the user chose Retry. Cause 0 answers TRUE and the user's
    // cancel FALSE, both without a message.
    BOOL ReportError() const;

    int m_nCause;
};
