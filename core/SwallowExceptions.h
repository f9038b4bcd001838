// The one home of the operations that deliberately drop failures. A failure is dropped only where
// the operation that met it has an answer without the failed step: a geometric step that answers
// "not possible" to its caller (which tries another way or reports), a clean-up after which nothing
// is left to undo, a reminder that must never end the program. Every drop frees a framework
// exception and, with the diagnostic switch /CATCH, shows where it happened. docs/errors.md holds the
// whole convention.
#pragma once

#include "platform/base/Types.h"

// Whether dropped failures are shown (the command-line switch /CATCH); set once at start.
BOOL IsCatchMode();
void SetCatchMode(BOOL bOn);
// Shows the text in catch mode only: an internal failure that the program goes on from.
void ReportCaughtFailure(LPCTSTR lpszWhere) noexcept;

// Inside a catch (...) handler: drops the failure being handled. A framework exception is freed; a
// text given is shown in catch mode.
void DropCaughtException(LPCTSTR lpszWhere = nullptr) noexcept;

// Runs an operation whose failures are dropped: it ends where the failure arose and the caller
// carries on. Answers whether it ran to its end; a text given is shown in catch mode on a failure.
template <class Operation> bool SwallowExceptions(Operation&& operation, LPCTSTR lpszWhere = nullptr) noexcept
{
    try
    {
        operation();
        return true;
    }
    catch (...)
    {
        DropCaughtException(lpszWhere);
        return false;
    }
}
