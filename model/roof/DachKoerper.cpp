#include "model/roof/DachKoerper.h"

#include "core/SwallowExceptions.h"
#include "core/VersionWord.h"

TAM_IMPLEMENT_KOERPER(CDachKoerper, CTMultiPlane<CDachFlaeche>, 1)

void CDachKoerper::Serialize(CArchive& ar)
{
    CMultiPlane::Serialize(ar);
    SerializeVersion(ar, 1, 1);
}

BOOL CDachKoerper::AddFlaecheMitKennung(CRefObjectArray<CObjPunkt>& punkte, const CObArray& kennung,
                                        CFlaeche** ppFlaeche)
{
    CFlaeche* pFlaeche = nullptr;
    const bool bFertig = SwallowExceptions(
        [&]
        {
            pFlaeche = AddFlaecheAusPunkten(punkte, TRUE);
            if (auto* pDachFlaeche = dynamic_cast<CDachFlaeche*>(pFlaeche))
                pDachFlaeche->GetKennung() = CDachKennung(kennung);
        },
        "CDachKoerper::AddFlaecheMitKennung");
    // A face without its identity is no roof face.
    if (!bFertig && pFlaeche)
    {
        RemoveFlaeche(pFlaeche);
        pFlaeche = nullptr;
    }
    if (ppFlaeche)
        *ppFlaeche = pFlaeche;
    return pFlaeche != nullptr;
}
