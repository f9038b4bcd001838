// A dormer's walls as carrier planes of the building: the front and the cheeks with their layer
// planes, filed under the framing identities of the sides.
#include "model/openings/Gaupe.h"

#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/carriers/TraegerPtrArray.h"
#include "model/openings/FachwerkKennung.h"

CFachwerkKennung* CGaupe::GetFachwerkKennung(int nSeite) const
{
    switch (nSeite)
    {
    case 1:
        return m_pKennungVorne;
    case 4:
        return m_pKennungLinks;
    case 2:
        return m_pKennungRechts;
    default:
        return nullptr;
    }
}

CTraegerFlaeche* CGaupe::GetWandTraegerFlaeche(int nSeite) const
{
    const CFachwerkKennung* pKennung = GetFachwerkKennung(nSeite);
    const CTraegerMultiPlane* pKoerper = pKennung ? ::GetTraegerMultiPlane() : nullptr;
    const CTraegerPtrArray* pFlaechen = pKoerper ? pKoerper->FindKennungsListe(pKennung) : nullptr;
    return pFlaechen && pFlaechen->GetSize() > 0 ? pFlaechen->GetAt(pFlaechen->m_nBase) : nullptr;
}

void CGaupe::AktualisiereWaende()
{
    ErzeugeWandflaechen();
    AktualisiereWandflaechen();
}

void CGaupe::ErzeugeWandflaechen() {}

std::vector<CPunkt> CGaupe::FrontwandUmriss(CPunkt& bezug) const
{
    (void)bezug;
    return {};
}

std::vector<CPunkt> CGaupe::BackenwandUmriss(int nSeite, CPunkt& bezug) const
{
    (void)nSeite, (void)bezug;
    return {};
}

void CGaupe::WandAbstandAnwenden(CRefPointer<CTraegerFlaeche>& pFlaeche, int nSeite) const
{
    (void)pFlaeche, (void)nSeite;
}

void CGaupe::WandflaechenNeuBerechnen() {}
