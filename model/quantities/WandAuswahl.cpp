#include "model/quantities/WandAuswahl.h"

void SammleWaende(int /*bereich*/, bool /*nurUnterstes*/, CRefObjectArray<CWand>& waende)
{
    waende.RemoveAll();
}

bool HolzInWaenden(const CHolz& /*holz*/, const CRefObjectArray<CWand>& /*waende*/)
{
    return false;
}

bool OeffnungInWaenden(const CAuswechslung& /*oeffnung*/, const CRefObjectArray<CWand>& /*waende*/)
{
    return false;
}
