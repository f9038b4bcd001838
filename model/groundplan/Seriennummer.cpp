/*
 * Holds the counter in one file-local variable, so only these three functions reach it.
 */
#include "model/groundplan/Seriennummer.h"

namespace
{
int s_nSeriennummer = 0;
} // namespace

int NaechsteSeriennummer()
{
    return ++s_nSeriennummer;
}

int GetSeriennummer()
{
    return s_nSeriennummer;
}

void SetSeriennummer(int nWert)
{
    s_nSeriennummer = nWert;
}
