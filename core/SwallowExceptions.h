// Runs an operation whose failures the object model deliberately drops: the operation ends where the
// exception arose and the caller carries on. Framework exceptions are freed.
#pragma once

#include "platform/base/Exceptions.h"

template <class Operation> void SwallowExceptions(Operation&& operation) noexcept
{
    try
    {
        operation();
    }
    catch (CException* e)
    {
        e->Delete();
    }
    catch (...)
    {
    }
}
