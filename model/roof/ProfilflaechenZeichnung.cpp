/*
 * Turns the profile's current values into its sketch and its dimensions. Each drawing method calls
 * GetSkizzenWerte and hands the result to a temporary sketch or dimension object, so nothing is
 * kept between calls and a changed value shows at the next drawing.
 */
#include "model/roof/ProfilflaechenDialogTyp.h"

#include "model/roof/Lattung.h"
#include "model/roof/ProfilBemassung.h"
#include "model/roof/ProfilSkizze.h"
#include "model/roof/ProfilWerte.h"

SProfilWerte CProfilflaechenDialogTyp::GetSkizzenWerte() const
{
    SProfilWerte werte = LiesProfilWerte(*this);
    // Without a lathing, m_Lattung stays as LiesProfilWerte left it.
    if (const CLattung* pLattung = GetLattung())
    {
        const auto wert = [](const Double& d) { return SProfilWert::Von(d, d.m_Value); };
        werte.m_Lattung = SProfilLattung{wert(pLattung->m_AbstandFirst),
                                         wert(pLattung->m_AbstandTraufe),
                                         wert(pLattung->m_Unterkonstruktion),
                                         wert(pLattung->m_LattenStaerke),
                                         wert(pLattung->m_LattenBreite),
                                         pLattung->m_dLattenAbstand,
                                         pLattung->m_nLattenAnzahl};
    }
    return werte;
}

BOOL CProfilflaechenDialogTyp::BuildGOArray(const CZeichenBereich* pBereich, CGraphObjArray* pArray) const
{
    // A null array gives FALSE before any value is read; pBereich is passed on unchecked.
    return pArray ? CProfilSkizze(GetSkizzenWerte()).Zeichne(pBereich, *pArray) : FALSE;
}

int CProfilflaechenDialogTyp::BemasseProfil(CGraphObjArray& array) const
{
    return CProfilBemassung(GetSkizzenWerte()).BemasseProfil(array);
}

int CProfilflaechenDialogTyp::BemasseKerve(CGraphObjArray& array) const
{
    return CProfilBemassung(GetSkizzenWerte()).BemasseKerve(array);
}
