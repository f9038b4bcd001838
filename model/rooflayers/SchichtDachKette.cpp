#include "model/rooflayers/SchichtDachKette.h"

#include "core/SwallowExceptions.h"
#include "geometry/Parameter.h"
#include "model/layers/Schichten.h"
#include "model/openings/Auswechslung.h"
#include "model/rooflayers/LochContainer.h"
#include "model/rooflayers/PfannenSchicht.h"
#include "model/rooflayers/SchichtDach.h"
#include "model/services/GesamtBerechnungsDienste.h"
#include "model/services/SchichtDachDienste.h"

#include <cmath>

namespace
{
CRefPointer<CSchichtDach>& Kopf()
{
    static CRefPointer<CSchichtDach> s_pKopf;
    return s_pKopf;
}

// The key of a layer: its index in its set, 0 in none.
int Schluessel(const CSchicht* pSchicht)
{
    return pSchicht ? pSchicht->GetIndex() : 0;
}

// The first body of the chain that is no tile layer.
CSchichtDach* ErstesSchichtDach()
{
    CSchichtDach* pKopf = Kopf();
    return pKopf && pKopf->AlsPfannenSchicht() ? pKopf->GetNaechstes() : pKopf;
}

// Binds a body without a layer to the layer; a bound one keeps its own, and a layer whose offset
// differs from it for the same key is reported, as the two layers share the body.
CSchichtDach* Gebunden(CSchichtDach* pDach, CSchicht* pSchicht)
{
    if (!pDach || !pSchicht)
        return pDach;
    const CSchicht* pEigene = pDach->GetSchicht();
    if (!pEigene)
        pDach->BindeSchicht(pSchicht);
    else if (pEigene != pSchicht && std::fabs(pEigene->GetAbstand() - pSchicht->GetAbstand()) > GeoEps())
        CGesamtBerechnungsDienste::Get().VermerkeFehler("GetSchichtDach");
    return pDach;
}

// What the carrier body tells the chain.
class CKettenDienste : public CSchichtDachDienste
{
public:
    void TraegerKennungenGeaendert() const override { SetzeSchichtDaecherZurueck(); }
    void AuswechslungGeaendert(CAuswechslung* pOeffnung, int nModus) const override
    {
        MeldeOeffnungGeaendert(pOeffnung, nModus);
    }
};

CKettenDienste s_kettenDienste;
const struct CKettenDiensteAmStart
{
    CKettenDiensteAmStart() { CSchichtDachDienste::Install(&s_kettenDienste); }
} s_kettenDiensteAmStart;
} // namespace

CSchichtDach* GetSchichtDachKopf()
{
    return Kopf();
}

BOOL CSchichtDach::Einketten(BOOL bInDatenbank)
{
    if (m_dwFlags & Eingekettet)
        return FALSE;
    CRefPointer<CSchichtDach>* pStelle = &Kopf();
    if (CSchichtDach* pKopf = Kopf(); pKopf && pKopf->AlsPfannenSchicht())
    {
        if (AlsPfannenSchicht())
        {
            // One tile layer only: the new one takes the old one's place.
            const CRefPointer<CSchichtDach> pAlt(pKopf);
            Kopf() = pAlt->m_pNaechstes;
            pAlt->m_dwFlags &= ~Eingekettet;
            pAlt->m_pNaechstes = nullptr;
        }
        else
            pStelle = &pKopf->m_pNaechstes;
    }
    m_dwFlags |= Eingekettet;
    m_pNaechstes = *pStelle;
    *pStelle = this;
    if (bInDatenbank)
        AddToDataBase(TRUE);
    return TRUE;
}

CSchichtDach* GetSchichtDach(BOOL bErzeugen, CSchicht* pSchicht)
{
    CSchichtDach* pGefunden = nullptr;
    if (!pSchicht)
        pGefunden = ErstesSchichtDach();
    else
    {
        const int nSchluessel = Schluessel(pSchicht);
        for (CSchichtDach* pDach = Kopf(); pDach && !pGefunden; pDach = pDach->GetNaechstes())
            if (pDach->GetSchicht() && Schluessel(pDach->GetSchicht()) == nSchluessel)
                pGefunden = pDach;
    }
    if (!pGefunden && bErzeugen)
    {
        // Linked and stored by its constructor: the chain holds it.
        pGefunden = new CSchichtDach(TRUE, nullptr, pSchicht);
    }
    return Gebunden(pGefunden, pSchicht);
}

CSchichtDach* GetPfannenSchicht(BOOL bErzeugen, CSchicht* pSchicht)
{
    CSchichtDach* pKopf = Kopf();
    if (pKopf && pKopf->AlsPfannenSchicht())
        return Gebunden(pKopf, pSchicht);
    if (!bErzeugen)
        return nullptr;
    // Linked at the head and stored by its constructor: the chain holds it.
    return new CPfannenSchicht(TRUE, nullptr, pSchicht);
}

CTraegerMultiPlane* FindeSchichtDach(CSchicht* pSchicht)
{
    if (!pSchicht)
        return nullptr;
    CTraegerMultiPlane* pGefunden = nullptr;
    // Dropped: no body is found, which every caller answers.
    SwallowExceptions(
        [&]
        {
            const double dAbstand = pSchicht->GetAbstand();
            if (std::fabs(dAbstand) <= GeoEps())
            {
                pGefunden = GetTraegerMultiPlane();
                return;
            }
            for (CSchichtDach* pDach = Kopf(); pDach && !pGefunden; pDach = pDach->GetNaechstes())
                if (const CLevelData* pStandard = pDach->GetEbenen().GetStandard();
                    pDach->GetSchicht() && pStandard &&
                    std::fabs(pStandard->GetLevel() - dAbstand) <= GeoEps())
                    pGefunden = pDach;
        },
        "FindeSchichtDach");
    return pGefunden;
}

BOOL EntferneSchichtDach(CSchichtDach* pDach)
{
    if (!pDach)
        return FALSE;
    // Held across: the predecessor's link is the body's last reference.
    const CRefPointer<CSchichtDach> gehalten(pDach);
    for (CRefPointer<CSchichtDach>* pStelle = &Kopf(); *pStelle; pStelle = &(*pStelle)->m_pNaechstes)
        if (*pStelle == pDach)
        {
            pDach->m_dwFlags &= ~CSchichtDach::Eingekettet;
            *pStelle = pDach->m_pNaechstes;
            pDach->m_pNaechstes = nullptr;
            return *pStelle != nullptr;
        }
    return FALSE;
}

void EntferneSchichtDaecher()
{
    if (CSchichtDach* pPfannen = GetPfannenSchicht(FALSE, nullptr))
        EntferneSchichtDach(pPfannen);
    while (CSchichtDach* pDach = GetSchichtDach(FALSE, nullptr))
        EntferneSchichtDach(pDach);
}

void SetzeSchichtDaecherZurueck()
{
    for (CRefPointer<CSchichtDach> pDach = Kopf(); pDach; pDach = pDach->GetNaechstes())
        pDach->Zuruecksetzen(TRUE);
}

void MeldeTraegerFlaecheGeaendert(CTraegerFlaeche* pFlaeche)
{
    if (!DachflaechenSchluessel(pFlaeche))
        return;
    for (CRefPointer<CSchichtDach> pDach = Kopf(); pDach; pDach = pDach->GetNaechstes())
        pDach->TraegerFlaecheGeaendert(pFlaeche);
}

int MeldeOeffnungGeaendert(CAuswechslung* pOeffnung, int nModus)
{
    if (!pOeffnung)
        return 0;
    DWORD dwBits = 0;
    if (pOeffnung->IsKamin())
        dwBits = CSchichtDach::Kamine | CSchichtDach::KamineErzeugt;
    else if (pOeffnung->IsDachFenster())
        dwBits = CSchichtDach::Fenster | CSchichtDach::FensterErzeugt;
    else
        return 0;
    const int nAnModus = nModus == 1 ? 2 : nModus;
    for (CRefPointer<CSchichtDach> pDach = Kopf(); pDach; pDach = pDach->GetNaechstes())
        if ((pDach->GetFlags() & dwBits) == dwBits && pDach->GetOeffnungen() &&
            pDach->GetOeffnungen()->AktualisiereOeffnung(pOeffnung, nAnModus))
            pDach->VerwirfAbgleich();
    return 1;
}
