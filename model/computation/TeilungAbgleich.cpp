// Divisions of neighbouring planes bring their fixed positions in line: a division takes over the
// fixed positions of another, dropped vertically onto its own plane, after that one took over from
// its own neighbours; and the check of the tie-beam and cleat divisions against an object.
#include "model/computation/Teilung.h"

#include "core/iter/SimpleIter.h"
#include "geometry/SetElemente.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerFlaechenSchnitt.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/KnaggenTeilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/ZangenTeilung.h"
#include "model/computation/object/Berechnungsabfragen.h"
#include "model/computation/object/GesamtBerechnung.h"

#include <algorithm>
#include <vector>

namespace
{
// The divisions whose take-over is running. The list lasts until the outermost take-over returns:
// emptied by an inner one, it would let an outer loop enter a division still in progress again,
// and on a ring of neighbouring planes the take-overs would call each other without end.
class CTeilungenInArbeit
{
public:
    CTeilungenInArbeit() { ++s_nTiefe; }
    ~CTeilungenInArbeit()
    {
        if (--s_nTiefe == 0)
            s_teilungen.clear();
    }
    CTeilungenInArbeit(const CTeilungenInArbeit&) = delete;
    CTeilungenInArbeit& operator=(const CTeilungenInArbeit&) = delete;

    static void Add(CTeilung* pTeilung) { s_teilungen.emplace_back(pTeilung); }
    static bool Enthaelt(const CTeilung* pTeilung)
    {
        return std::any_of(s_teilungen.begin(), s_teilungen.end(),
                           [pTeilung](const CPtr<CTeilung>& p) { return p == pTeilung; });
    }

private:
    static inline int s_nTiefe = 0;
    static inline std::vector<CPtr<CTeilung>> s_teilungen;
};
} // namespace

BOOL CTeilung::UebernimmTeilungsPunkte(CTeilung& quelle, BOOL bMitNachbarn)
{
    if (GetModus() != 0)
        return FALSE;
    const CTeilungenInArbeit lauf;
    CTeilungenInArbeit::Add(this);
    const CTraegerFlaeche* pQuellFlaeche = quelle.GetTraegerFlaeche();
    if (bMitNachbarn && pQuellFlaeche && pQuellFlaeche->GetArt() != CTraegerFlaeche::kArtZangen)
    {
        std::vector<CTraegerFlaeche*> nachbarn;
        pQuellFlaeche->SammleNachbarFlaechen(nachbarn, GetOptionen().m_Nachbarn.m_Value != 0,
                                             GetOptionen().m_UeberKanten.m_Value != 0, FALSE);
        for (const CTraegerFlaeche* pNachbar : nachbarn)
        {
            if (pNachbar == GetTraegerFlaeche())
                continue;
            const CRefPointer<CTeilung> pNachbarTeilung(FindeTeilung(pNachbar));
            if (pNachbarTeilung && !CTeilungenInArbeit::Enthaelt(pNachbarTeilung))
                quelle.UebernimmTeilungsPunkte(*pNachbarTeilung, TRUE);
        }
    }
    CTraegerFlaeche* pFlaeche = GetTraegerFlaeche();
    BOOL bEingefuegt = FALSE;
    const CTeilungsListe& positionen = quelle.GetPositionen();
    for (POSITION pos = positionen.GetHeadPosition(); pos && pFlaeche;)
    {
        const CTeilungsPosition* pPosition = positionen.GetNext(pos);
        if (!pPosition->GetTeilungsPunkt())
            continue;
        CPunkt punkt = quelle.GetUrsprung() + pPosition->GetPosition() * quelle.GetRichtung();
        // A point whose vertical misses this plane has no place here.
        if (pFlaeche->ProjiziereLotrecht(punkt) &&
            FuegeTeilungsPunktEin(GetAchsposition(punkt), pPosition->IstBerechenbar()))
            bEingefuegt = TRUE;
    }
    return bEingefuegt;
}

int CTeilung::UebernimmVon(CTeilung& quelle)
{
    UebernimmTeilungsPunkte(quelle, TRUE);
    return 1;
}

void CTeilung::AbgleichenMitNachbarn()
{
    const CTraegerFlaeche* pFlaeche = GetTraegerFlaeche();
    if (GetOptionen().m_Nachbarn.m_Value == 0 || !pFlaeche)
        return;
    std::vector<CTraegerFlaeche*> nachbarn;
    pFlaeche->GetNachbarFlaechen(nachbarn);
    for (const CTraegerFlaeche* pNachbar : nachbarn)
        if (const CRefPointer<CTeilung> pTeilung(FindeTeilung(pNachbar)); pTeilung)
            UebernimmTeilungsPunkte(*pTeilung, TRUE);
}

void CTeilung::AbgleichenUeberKanten()
{
    const CTraegerFlaeche* pFlaeche = GetTraegerFlaeche();
    const CTraegerMultiPlane* pKoerper = CTraegerUmgebung::Get().GetTraegerMultiPlane();
    if (GetOptionen().m_UeberKanten.m_Value == 0 || !pKoerper || !pFlaeche)
        return;
    for (const CObjKante* pObjKante : SetElemente(pKoerper->GetKantenSet()))
    {
        const auto* pKante = dynamic_cast<const CTraegerKante*>(pObjKante);
        if (!pKante || !pKante->IsArt9())
            continue;
        const CTraegerFlaeche* p = pKante->GetFlaecheP();
        const CTraegerFlaeche* q = pKante->GetFlaecheQ();
        const CTraegerFlaeche* pAndere = p == pFlaeche ? q : q == pFlaeche ? p : nullptr;
        if (const CRefPointer<CTeilung> pTeilung(FindeTeilungZuKennung(pAndere)); pTeilung)
            UebernimmVon(*pTeilung);
    }
}

namespace
{
// A reference plane of this sub-kind carries no tie beams or cleats.
constexpr int kUnterArtOhneZangen = 2;

// Deletes every division of the class whose reference plane is gone or of that sub-kind, or that
// its own check refuses; the count of those that stay.
template <class T> int PruefeTeilungen(CObject* pObjekt)
{
    std::vector<CRefPointer<T>> teilungen;
    CTypIter<T> iter;
    while (T* pTeilung = iter.GetNext())
        teilungen.emplace_back(pTeilung);
    int nGueltig = 0;
    for (const CRefPointer<T>& pTeilung : teilungen)
    {
        const CTraegerFlaeche* pBezug = pTeilung->GetBezugsTraegerFlaeche();
        if (pBezug && pBezug->GetUnterArt() != kUnterArtOhneZangen && pTeilung->PruefeGueltigkeit(pObjekt))
            ++nGueltig;
        else
            CBerechnungsPhasen::Get().LoescheTeilung(*pTeilung);
    }
    return nGueltig;
}
} // namespace

int PruefeZangenUndKnaggenTeilungen(CObject* pObjekt)
{
    const int nZangen = PruefeTeilungen<CZangenTeilung>(pObjekt);
    return nZangen + PruefeTeilungen<CKnaggenTeilung>(pObjekt);
}
