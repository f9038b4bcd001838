// Whether a call raises a framework exception of the given class. The exception, thrown as a pointer,
// is deleted here: a test that lets it go leaks it.
#pragma once

template <class TException, class TCall> bool Throws(TCall&& call)
{
    try
    {
        call();
    }
    catch (TException* e)
    {
        e->Delete();
        return true;
    }
    return false;
}
