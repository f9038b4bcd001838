// The corner cut of a body: the block at one of its corners, reaching into the body from the three
// faces that meet there, taken away by the body boolean.
#include "core/SwallowExceptions.h"
#include "geometry/ObjPunkt.h"
#include "geometry/bodybooleans/KoerperOperation.h"
#include "geometry/solids/MultiPlane.h"

BOOL CMultiPlane::SchneideEckeAb(const CPunkt& ecke, const CFlaeche* pF1, const CFlaeche* pF2,
                                 const CFlaeche* pF3, double d1, double d2, double d3)
{
    BOOL bGeschnitten = FALSE;
    // Dropped: a cut that fails leaves the body whole, which the caller is told by FALSE.
    SwallowExceptions(
        [&]
        {
            const CRefPointer<CObjPunkt> pEcke(new CObjPunkt(ecke));
            const CRefPointer<CMultiPlane> pBlock(Clone());
            if (!pBlock->CreateEckBlock(pEcke, pF1, pF2, pF3, d1, d2, d3))
                return;
            CKoerperOperation operation(this, pBlock);
            if (!operation.HatUeberschneidung())
                return;
            CKoerperArray ergebnis(1);
            operation.GetErgebnis(ergebnis);
            // The result is gathered first: the body's own faces go only once its copies stand.
            const CRefPointer<CMultiPlane> pRest(Clone());
            for (int i = ergebnis.m_nBase; i <= ergebnis.GetUpperBound(); ++i)
                if (const CMultiPlane* pTeil = ergebnis.GetAt(i); pTeil && pTeil != this)
                    pRest->UebernehmeKopien(pTeil);
            bGeschnitten = !pRest->IsLeer() && AnhaengenKopien(pRest);
        },
        "CMultiPlane::SchneideEckeAb");
    return bGeschnitten;
}
