// Checks of operations that raise one of the framework's exceptions, which are pointers: the check
// frees the exception as every catcher must, where EXPECT_THROW would leave it.
#pragma once

#include "platform/base/Exceptions.h"

// Whether the operation raises an exception of class E; another exception passes on.
template <class E, class Operation> bool Raises(Operation&& operation)
{
    try
    {
        operation();
    }
    catch (E* e)
    {
        e->Delete();
        return true;
    }
    return false;
}
