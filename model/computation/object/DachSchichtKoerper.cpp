// The carrier planes of the roof layers of a storey's roof-plane definitions.
#include "model/computation/object/GesamtBerechnung.h"

#include "core/SwallowExceptions.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/object/DachKoerperZuAbstand.h"
#include "model/computation/object/UmrissTraegerFlaechen.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/openings/Gaupe.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"

namespace
{
// The dormer sides whose definitions carry roof layers.
constexpr int kSchichtGaupenSeiten[] = {4, 2, 1};

void BerechneSchichten(CWand* pWand, const CDachflaechenDialogTyp::DachKoerperZuAbstand& dachKoerper,
                       const CRefObjectArray<CFlaeche>& umriss)
{
    auto* pDefinition = dynamic_cast<CDachflaechenDialogTyp*>(pWand);
    if (!pDefinition)
        return;
    constexpr LPCTSTR kName = "CDachflaechenDialogTyp::BerechneSchichtFlaechen";
    // A plane whose layers fail is named in the running computation's error report, which the
    // user reads when the computation ends; the other planes still get their layers.
    if (!SwallowExceptions([&] { pDefinition->BerechneSchichtFlaechen(dachKoerper, umriss); }, kName))
        VermerkeBerechnungsFehler(kName);
}
} // namespace

void CGesamtBerechnung::BerechneDachSchichtKoerper(CGeschoss& geschoss)
{
    const CDachflaechenDialogTyp::DachKoerperZuAbstand dachKoerper = [this](double dAbstand, int nModus)
    { return GetDachKoerperZuAbstand(nullptr, GetDachKoerperArray(), dAbstand, nModus); };
    CRefObjectArray<CTraegerFlaeche> umrissTraeger(1);
    BildeUmrissTraegerFlaechen(geschoss, umrissTraeger, FALSE);
    CRefObjectArray<CFlaeche> umriss(1);
    for (int i = umrissTraeger.m_nBase; i <= umrissTraeger.GetUpperBound(); ++i)
        umriss.Add(umrissTraeger.GetAt(i));
    CRefObjectArray<CHausGrund> hausGruende(1);
    geschoss.GetHausGruende(hausGruende);
    for (int g = hausGruende.m_nBase; g <= hausGruende.GetUpperBound(); ++g)
    {
        const CHausGrund* pHausGrund = hausGruende.GetAt(g);
        for (int s = 1; pHausGrund && s <= pHausGrund->GetAnzahlHausseiten(); ++s)
        {
            CWand* pSeite = pHausGrund->GetHausseite(s);
            BerechneSchichten(pSeite, dachKoerper, umriss);
            const auto* pKonstruktion = dynamic_cast<const CKonstruktionsDachflaechenDialogTyp*>(pSeite);
            if (!pKonstruktion)
                continue;
            for (int n = 1; n <= pKonstruktion->GetAufschieblingAnzahl(); ++n)
                BerechneSchichten(pKonstruktion->GetAufschiebling(n), dachKoerper, umriss);
            for (int n = 1; n <= pKonstruktion->GetFolgeflaechenAnzahl(); ++n)
                BerechneSchichten(pKonstruktion->GetFolgeflaeche(n), dachKoerper, umriss);
            for (int n = 1; n <= pKonstruktion->GetGaupenAnzahl(); ++n)
                if (const CGaupe* pGaupe = pKonstruktion->GetGaupe(n);
                    pGaupe && !CTraegerFlaeche::IsBogenGaupe(*pGaupe))
                    for (int nSeite : kSchichtGaupenSeiten)
                        BerechneSchichten(pGaupe->GetHausseite(nSeite), dachKoerper, umriss);
        }
    }
}
