// What an edit of a wall makes stale: the wall's stud division is marked for recomputation.
#include "model/computation/object/GesamtBerechnung.h"

#include "model/computation/PfostenTeilung.h"
#include "model/groundplan/Wand.h"

void CGesamtBerechnung::MarkiereWandAbhaengige(CWand& wand)
{
    if (CPfostenTeilung* pTeilung = wand.GetPfostenTeilung())
        SetBerechnen(pTeilung, 1);
}
