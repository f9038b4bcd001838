// The dimension items of a house side's section at its start.
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"

#include "model/annotations/GOMass.h"

#include <vector>

int CKonstruktionsDachflaechenDialogTyp::BemasseSchnitt(CGOMass& mass, double dBreite)
{
    // The items' codes: text layer 9, pen 6.
    constexpr WORD kMassLayer = 9;
    constexpr WORD kMassStift = 6;
    std::vector<CPunkt> ecken;
    if (!GetSchnittEcken(dBreite, ecken))
        return 0;
    for (const CPunkt& ecke : ecken)
        mass.AddMassItemVonPunkt(ecke, kMassLayer, FALSE, FALSE, kMassStift, nullptr, nullptr, FALSE);
    return 1;
}
