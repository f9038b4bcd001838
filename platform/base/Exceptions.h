// The framework's exception objects. They are thrown as pointers and freed with Delete(), as the
// model code expects: catch (CFileException* e) { ...; e->Delete(); }. The one exception to this is
// the memory exception, thrown by value (below). docs/errors.md holds the whole convention.
#pragma once

#include "platform/base/Object.h"
#include "platform/base/String.h"

#include <new>

class CException : public CObject
{
    DECLARE_DYNAMIC(CException)
public:
    explicit CException(BOOL bAutoDelete = TRUE) : m_bAutoDelete(bAutoDelete) {}

    // Frees the exception unless it is a shared static one.
    void Delete();
    // The message for the user; FALSE when there is none.
    virtual BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) const;
    // Shows the message in a message box and returns the box's answer.
    virtual int ReportError(UINT nType = 0, UINT nMessageID = 0) const;

protected:
    // GetErrorMessage of a text: copied as far as it fits, no help context.
    static BOOL CopyErrorMessage(const CString& text, LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext);

    BOOL m_bAutoDelete;
};

// Memory is exhausted. Thrown by value, by the framework's allocations and by every failing new (the
// new-handler), so that it is a std::bad_alloc as the standard library and new (nothrow) need:
// catch it as const std::bad_alloc&, which takes the standard library's own too. Its report is the
// framework's; it is never freed (Delete() leaves it alone).
class CMemoryException : public CException, public std::bad_alloc
{
    DECLARE_DYNAMIC(CMemoryException)
public:
    CMemoryException() : CException(FALSE) {}
    BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) const override;
};

class CUserException : public CException
{
    DECLARE_DYNAMIC(CUserException)
};

// Raised for an operation the object does not support in its present state.
class CNotSupportedException : public CException
{
    DECLARE_DYNAMIC(CNotSupportedException)
};

class CFileException : public CException
{
    DECLARE_DYNAMIC(CFileException)
public:
    enum
    {
        none,
        genericException,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile
    };

    explicit CFileException(int cause = none, LONG lOsError = -1, LPCTSTR lpszFileName = nullptr);

    // The cause for an errno value.
    static int ErrnoToException(int nErrno);
    static void ThrowErrno(int nErrno, LPCTSTR lpszFileName = nullptr);
    BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) const override;

    int m_cause;
    LONG m_lOsError;
    CString m_strFileName;
};

class CArchiveException : public CException
{
    DECLARE_DYNAMIC(CArchiveException)
public:
    enum
    {
        none,
        genericException,
        readOnly,
        endOfFile,
        writeOnly,
        badIndex,
        badClass,
        badSchema
    };

    explicit CArchiveException(int cause = none, LPCTSTR lpszArchiveName = nullptr);
    BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) const override;

    int m_cause;
    CString m_strFileName;
};

[[noreturn]] void AfxThrowMemoryException();
[[noreturn]] void AfxThrowUserException();
[[noreturn]] void AfxThrowFileException(int cause, LONG lOsError = -1, LPCTSTR lpszFileName = nullptr);
[[noreturn]] void AfxThrowArchiveException(int cause, LPCTSTR lpszArchiveName = nullptr);
