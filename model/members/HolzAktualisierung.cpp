// The member update: the body is never edited in place. It is cut anew from the carrier planes, and
// then the machining list is applied to it again: each dividing machining alone, the runs between
// them as groups in a fixed order of categories. After a split the pieces get their head
// connections and are updated in turn.
#include "core/ProgramExceptions.h"
#include "core/SwallowExceptions.h"
#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/machining/BaseBearbeitung.h"
#include "model/machining/Bohrung.h"
#include "model/machining/HobelBearbeitung.h"
#include "model/machining/HolzLoeschen.h"
#include "model/machining/Kamm.h"
#include "model/machining/TraufAbschnitte.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/machining/Verbinder.h"
#include "model/members/Holz.h"
#include "model/members/HolzAusmittlung.h"
#include "model/positions/BasePosition.h"
#include "model/positions/KantenHolz.h"
#include "model/positions/KantenPosition.h"
#include "model/roofmembers/GratSparren.h"
#include "model/services/GesamtBerechnungsDienste.h"
#include "sprache/common/ids/ConstructionIds.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <algorithm>
#include <functional>

namespace
{
// How deep member updates are nested, over all members: pieces updated inside the update of the
// member they were split from skip the body step.
int s_nAktualisierungsTiefe = 0;

// Applies the machinings of the array that pass the test, in array order, and takes them out.
void WendeAn(CBearbeitungsFolge& folge, CHolz& holz, const std::function<bool(const CBaseBearbeitung&)>& test)
{
    CBearbeitungsFolge treffer;
    std::erase_if(folge,
                  [&](const CRefPointer<CBaseBearbeitung>& pBearbeitung)
                  {
                      if (!test(*pBearbeitung))
                          return false;
                      treffer.push_back(pBearbeitung);
                      return true;
                  });
    for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : treffer)
        pBearbeitung->ModifyKoerper(&holz);
}

bool IstAutomatischerHobel(const CBaseBearbeitung& bearbeitung)
{
    return bearbeitung.IsKindOf(RUNTIME_CLASS(CHobel_AutoBearbeitung));
}

// The automatic machinings of a group by category; the pass ends once none is left after one of the
// first six categories.
void WendeAutomatischeAn(CBearbeitungsFolge& folge, CHolz& holz)
{
    using Kategorie = std::function<void()>;
    const auto nach = [&](std::function<bool(const CBaseBearbeitung&)> test)
    { return Kategorie([&folge, &holz, test] { WendeAn(folge, holz, test); }); };
    const Kategorie ersteSechs[] = {
        nach([](const CBaseBearbeitung& b)
             { return b.IstKlasse("CDimension_aendern") || b.IstKlasse("CParallel_verschieben"); }),
        nach([](const CBaseBearbeitung& b)
             { return (b.SchneidetKontur() || b.IstTraufschalung()) && !b.IstKammArt(); }),
        [&] { CKamm::KaemmeBearbeiten(folge, &holz); },
        nach([](const CBaseBearbeitung& b) { return b.IstAusklingung(); }),
        [&]
        {
            if (CHolz::AutomatischeKerven())
                holz.KervenBerechnung();
        },
        nach([](const CBaseBearbeitung& b) { return b.IstBlattOderStoss(); }),
    };
    for (const Kategorie& kategorie : ersteSechs)
    {
        kategorie();
        if (folge.empty())
            return;
    }
    WendeAn(folge, holz, [](const CBaseBearbeitung& b) { return b.GetKopfAnschlussArt() != 0; });
    WendeAn(folge, holz, [](const CBaseBearbeitung& b) { return b.IsKindOf(RUNTIME_CLASS(CBohrung)); });
    WendeAn(folge, holz, [](const CBaseBearbeitung& b) { return b.IstKopfplatte(); });
    WendeAn(folge, holz,
            [](const CBaseBearbeitung& b) { return b.IsKindOf(RUNTIME_CLASS(CSparrenpfettenanker)); });
    WendeAn(folge, holz, [](const CBaseBearbeitung& b) { return !IstAutomatischerHobel(b); });
}
} // namespace

int CHolz::GetAktualisierungsTiefe()
{
    return s_nAktualisierungsTiefe;
}

BOOL CHolz::Aktualisieren(int nBearbeiten)
{
    const CBasePosition* pPosition = GetPosition();
    if (!CGesamtBerechnungsDienste::Get().IsAktiv() || !pPosition || !pPosition->GetMuster())
        return GetKoerper() != nullptr;
    // A failure puts the depth back to where this update found it, so that an outer update still
    // counts itself and later pieces are not taken for updates of their own.
    const int nTiefe = s_nAktualisierungsTiefe;
    const auto bearbeiteOderUebergib = [&]
    {
        if (nBearbeiten)
            BearbeitungenAusfuehren();
        else
            CGesamtBerechnungsDienste::Get().HolzAktualisiert(*this);
    };
    CHolz* pStamm = nullptr;
    BOOL bEigenes = FALSE;
    try
    {
        bEigenes = IstHolzDerPosition();
        SetModified(TRUE);
        if (bEigenes)
        {
            ++s_nAktualisierungsTiefe;
            BerechneKoerper();
            bearbeiteOderUebergib();
            --s_nAktualisierungsTiefe;
        }
        else if (s_nAktualisierungsTiefe > 0)
            bearbeiteOderUebergib();
        else if ((pStamm = GetStammholz()) == nullptr || pStamm == this)
            return FALSE;
    }
    catch (...)
    {
        // Dropped: the member stays without a body (shown as defective) and its siblings are still
        // built; the failure joins the computation's, which answers failed and tells it once.
        DropCaughtException("Exception in CHolz::Aktualisieren()");
        m_pKoerper = nullptr;
        s_nAktualisierungsTiefe = nTiefe;
        CGesamtBerechnungsDienste::Get().VermerkeFehler("CHolz::Aktualisieren");
        return FALSE;
    }
    if (pStamm)
        return pStamm->Aktualisieren(nBearbeiten);
    // What follows the position's own members (the cleats of a rafter) follows them now.
    if (bEigenes)
        GetPosition()->NachAktualisierung();
    return GetKoerper() != nullptr;
}

BOOL CHolz::BerechneKoerper()
{
    // The eaves sections are made anew for the new body.
    CTraufAbschnitte::KillAlteTraufAbschnitte(*this);
    m_pKopfKoerper[0] = nullptr;
    m_pKopfKoerper[1] = nullptr;

    CTraegerArray traeger;
    if (m_pTraegerKoerper)
        for (int i = 1; i <= m_pTraegerKoerper->GetAnzahlFlaechen(); ++i)
            if (const CTraegerFlaeche* pFlaeche = m_pTraegerKoerper->GetFlaeche(i))
            {
                // A body cut without one of its faces would be wrong: the member is left without one,
                // which the update tells.
                const CRefPointer<CTraegerFlaeche> pKopie(new CTraegerFlaeche);
                if (!pKopie->Kopieren(*pFlaeche))
                    ThrowConstructionFailed(IDS_KONSTRUKTION_HOLZKONTUR);
                // The cut reads how the member ends from its outline's edges.
                pKopie->UebernimmKantenMerkmale(*pFlaeche);
                traeger.Add(pKopie);
            }
    CBearbeitungsFolge bearbeitungen;
    for (POSITION position = m_pBearbeitungen->GetHeadPosition(); position;)
        if (CBaseBearbeitung* pBearbeitung = *m_pBearbeitungen->GetNext(position))
            bearbeitungen.emplace_back(pBearbeitung);
    for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : bearbeitungen)
        pBearbeitung->VorKoerper(this, traeger);

    CBasePosition* pPosition = GetPosition();
    CHolzMuster* pMuster = GetMuster();
    if (GetBezeichnungsId() == IDS_KIND_HIP_RAFTER && GetBenutzerBezeichnung() != IDS_KIND_ROUND_LOG)
    {
        const CKantenPosition* pKante = GetKantenPosition();
        if (auto* pGrat = dynamic_cast<CGratSparren*>(pMuster); pKante && pGrat)
            pGrat->ErhoeheQuerschnitt(traeger, *pKante);
    }

    // A workspace of this cut's own, so that a cut that fails leaves nothing for the next one.
    CHolzAusmittlung ausmittlung;
    ausmittlung.SetTraufAbschnittDienst(
        [](CHolz& holz, CRefObjectArray<CObjEbene>& ebenen)
        { const CRefPointer<CTraufAbschnitte> pNeu(new CTraufAbschnitte(ebenen, holz)); });
    if (!ausmittlung.Ausmitteln(*this, traeger))
        m_pKoerper = nullptr;
    if (pMuster && pPosition)
        pMuster->KoerperNachbearbeiten(*pPosition, *this);
    return GetKoerper() != nullptr;
}

void CHolz::BearbeitungenAusfuehren()
{
    if (m_pBearbeitungen->IsEmpty() && !CHolz::AutomatischeKerven())
        return;
    POSITION position = m_pBearbeitungen->EntferneTote();
    BOOL bWeiter = TRUE;
    while (position && bWeiter)
    {
        CBearbeitungsFolge folge;
        HoleBearbeitungsSequenz(folge, position);
        if (folge.size() == 1 && folge.front()->IstTrennend())
        {
            ClearStatusBit(kVerborgen);
            folge.front()->ModifyKoerper(this);
            ErneuereTeilstuecke();
        }
        else
            bWeiter = WendeGruppeAn(folge);
    }
}

void CHolz::ErneuereTeilstuecke()
{
    if (!m_pTeilstuecke)
        return;
    // The array may lose pieces on the way; each one left is taken in turn.
    for (int i = 1; m_pTeilstuecke && i <= m_pTeilstuecke->GetSize();)
    {
        const CRefPointer<CHolz> pTeil(m_pTeilstuecke->GetAt(i));
        const CHolzMuster* pMuster = pTeil ? pTeil->GetAnschlussMuster() : nullptr;
        if (!pMuster)
        {
            m_pTeilstuecke->RemoveAt(i);
            continue;
        }
        int nAntwort = 1;
        pTeil->KopfAnschluesse(pMuster->GetKopfAnschlussArt(), nAntwort);
        if (pTeil->IstTeilstueckNeu())
        {
            pTeil->Aktualisieren(1);
            pTeil->SetTeilstueckNeu(FALSE);
        }
        ++i;
    }
}

BOOL CHolz::WendeGruppeAn(const CBearbeitungsFolge& sequenz)
{
    if (IstVerborgen() || !GetKoerper())
        return FALSE;
    for (auto it = sequenz.rbegin(); it != sequenz.rend(); ++it)
        if ((*it)->IsKindOf(RUNTIME_CLASS(CHolzLoeschen)))
        {
            (*it)->ModifyKoerper(this);
            return FALSE;
        }
    MerkeRohBox();
    for (auto it = sequenz.rbegin(); it != sequenz.rend(); ++it)
        (*it)->VorSequenz(this);

    CBearbeitungsFolge automatische;
    std::copy_if(sequenz.begin(), sequenz.end(), std::back_inserter(automatische),
                 [](const CRefPointer<CBaseBearbeitung>& p) { return !p->IstUserBearbeitung(); });
    WendeAutomatischeAn(automatische, *this);
    for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : sequenz)
        if (pBearbeitung->IstUserBearbeitung())
            pBearbeitung->ModifyKoerper(this);
    for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : sequenz)
        if (IstAutomatischerHobel(*pBearbeitung))
            pBearbeitung->ModifyKoerper(this);
    return TRUE;
}
