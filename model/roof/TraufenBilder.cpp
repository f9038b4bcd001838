#include "model/roof/TraufenBilder.h"

#include "model/roof/DachFlaeche.h"

CTraufenBilder::CTraufenBilder(CObjKanteArray* pErgebnis) : m_pErgebnis(pErgebnis)
{
    SetzeNormale(CPunkt(0.0, 0.0, -1.0));
}

void CTraufenBilder::KanteGefunden(CKante& kante, int nFlag)
{
    if (nFlag == 0 && m_pErgebnis)
        if (auto* pKante = dynamic_cast<CObjKante*>(&kante))
            m_pErgebnis->Add(pKante);
}

void CTraufenBilder::Vorlauf(CKante& kante)
{
    auto* pKante = dynamic_cast<CObjKante*>(&kante);
    if (pKante == nullptr)
        return;
    const auto* pVorn = dynamic_cast<const CDachFlaeche*>(pKante->GetFlaecheVorwaerts(TRUE));
    if (pVorn == nullptr || pVorn->GetTraufMarke() == 0)
        pKante->Umdrehen();
}

CPlaneRebuilder::CPlaneRebuilder(const CPunkt& richtung)
{
    SetzeNormale(richtung);
}

void CPlaneRebuilder::KanteGefunden(CKante& kante, int nFlag)
{
    auto* pKante = dynamic_cast<CObjKante*>(&kante);
    if (pKante == nullptr)
        return;
    if (nFlag != 0)
    {
        for (CRefObject* pLink : {pKante->GetKurveVorwaerts(), pKante->GetKurveRueckwaerts()})
            if (auto* pKurve = dynamic_cast<CKurve*>(pLink))
                pKurve->DetachKante(pKante);
        return;
    }
    if (m_pErgebnis)
        m_pErgebnis->Add(pKante);
}

BOOL CPlaneRebuilder::PunktGleich(const CObjPunkt* pA, const CObjPunkt* pB) const
{
    if (m_bGenau)
        return pA == pB;
    return CKettenBilder::PunktGleich(pA, pB);
}

void CPlaneRebuilder::KanteFreigeben(CKante& kante)
{
    if (auto* pKante = dynamic_cast<CObjKante*>(&kante))
        pKante->Release();
}

CDachFlaeche* CPlaneRebuilder::GetFlaeche(const CObjKante* pKante) const
{
    const auto it = m_Herkunft.find(pKante);
    return it != m_Herkunft.end() ? it->second : nullptr;
}
