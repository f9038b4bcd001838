// The changes of a storey: ground plans joining and leaving it, sides removed in
// cascade, the compounds of roof planes kept in step with the side numbers, moving the storey and
// the regular polygon.
#include "model/groundplan/Geschoss.h"

#include "core/SwallowExceptions.h"
#include "core/iter/FeldSchleifen.h"
#include "geometry/AffineAbbildung.h"
#include "geometry/NumberFunctions.h"
#include "model/groundplan/AenderungsRunde.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/GrundrissUmgebung.h"
#include "model/groundplan/HausGrund.h"
#include "model/groundplan/InnenWand.h"
#include "model/groundplan/Seriennummer.h"
#include "model/groundplan/Wandhoehe.h"
#include "model/layers/Schichten.h"
#include "model/services/DachDienste.h"
#include "model/services/GesamtBerechnungsDienste.h"
#include "sprache/common/ids/MessageIds.h"
#include "sprache/common/ids/RoofIds.h"
#include "values/text/LanguageStrings.h"

#include <cmath>

// The storey is set before the ground plan joins the list, and its walls draw fresh serial numbers
// in wall order. A ground plan taken over from another storey therefore does not keep the numbers
// it had there. WandFlaechenAusKanten sorts newly found inner walls by these numbers.
void CGeschoss::AddHausGrund(CHausGrund* pHausGrund)
{
    pHausGrund->SetGeschoss(this);
    CRefObjectArray<CWand> waende;
    pHausGrund->GetAlleWaende(waende);
    VomErsten(waende, [](CWand& wand) { wand.m_nNummer = NaechsteSeriennummer(); });
    m_HausGruende.Add(pHausGrund);
}

// The copy joins through AddHausGrund, so its walls are numbered anew whatever bNeueSeitenNummern
// says; that flag reaches the copy constructor alone. The list keeps the copy alive after pKopie
// ends, and the caller gets a borrowed pointer.
CHausGrund* CGeschoss::NeuerHausGrund(const CHausGrund& quelle, BOOL bNeueSeitenNummern)
{
    const CRefPointer<CHausGrund> pKopie(new CHausGrund(quelle, this, bNeueSeitenNummern, FALSE));
    AddHausGrund(pKopie);
    if (m_bDachgrund)
    {
        m_pWandhoehe->SetWandhoehe(0.0);
        m_pWandhoehe->SetInnenwandhoehe(0.0);
    }
    return pKopie;
}

// Returns null when making or appending throws, so the caller must check the result. AddHausGrund
// is not needed here: the constructor already gets the storey, and an empty ground plan has no
// walls to number.
CHausGrund* CGeschoss::NeuerHausGrund()
{
    try
    {
        const CRefPointer<CHausGrund> pHausGrund(new CHausGrund(this));
        m_HausGruende.Add(pHausGrund);
        return pHausGrund;
    }
    catch (...)
    {
        // Making and appending an empty ground plan fails only for want of memory: the user is
        // told, the caller goes on without a ground plan.
        DropCaughtException("CGeschoss::NeuerHausGrund");
        CGrundrissUmgebung::Get().ZeigeFehler(IDS_OUT_OF_MEMORY,
                                              LoadLanguageString(IDS_OUT_OF_MEMORY));
        return nullptr;
    }
}

void CGeschoss::HausGruendeUebernehmen(CGeschoss& anderes)
{
    CRefObjectArray<CHausGrund> hausGruende;
    anderes.GetHausGruende(hausGruende);
    // The single roof goes first, while the ground plan still belongs to the old storey;
    // AddHausGrund then switches the storey and renumbers the walls.
    VomErsten(hausGruende,
              [this](CHausGrund& hausGrund)
              {
                  CDachDienste::Get().EntferneEinzelDach(&hausGrund);
                  AddHausGrund(&hausGrund);
              });
    // Runs after the last ground plan has joined, so that the compounds are connected against the
    // complete set of sides.
    VerbindeUebernommeneVerbuende();
}

BOOL CGeschoss::RemoveHausGrund(CHausGrund* pHausGrund)
{
    const int nIndex = FindeHausGrund(pHausGrund);
    // Positions count from 1; 0 means that the ground plan is not in this storey, and nothing is
    // changed.
    if (nIndex == 0)
        return FALSE;
    if (m_bDachgrund)
    {
        // The compounds must be shifted before RemoveAt, because the storey-wide number of the
        // first side can be determined only while the ground plan is still listed. With a first
        // side numbered 5 and four sides, the call gets 5 and 4, the run 5 to 8.
        if (CWand* pErste = pHausGrund->GetErsteHausseite(); pErste && pHausGrund->GetDachflaechenTyp(1))
            VerbundNummernVerschieben(FALSE, GetHausseitenNummer(pErste), pHausGrund->GetAnzahlHausseiten());
        CDachDienste::Get().EntferneEinzelDach(pHausGrund);
    }
    m_HausGruende.RemoveAt(nIndex);
    // The cached wall faces still hold edges of the walls that have just gone; the next
    // GetWandFlaechen computes them again.
    WandFlaechenLoeschen();
    if (m_bDachgrund)
        EntferneLeereHausseiten();
    return TRUE;
}

// Removes sides of zero length. It calls itself indirectly: RemoveHausseite drops a ground plan
// that has lost its last side, and RemoveHausGrund comes back here on the roof ground. Each round
// takes away a side or a ground plan, so the recursion ends.
void CGeschoss::EntferneLeereHausseiten()
{
    for (bool bNochmal = true; bNochmal;)
    {
        bNochmal = false;
        for (int g = GetAnzahlHausGruende(); g >= 1 && !bNochmal; --g)
        {
            const CHausGrund* pHausGrund = GetHausGrund(g);
            // Counting down keeps the lower side numbers valid when side s leaves the ground plan.
            for (int s = pHausGrund ? pHausGrund->GetAnzahlHausseiten() : 0; s >= 1; --s)
            {
                CWand* pSeite = pHausGrund->GetHausseite(s);
                if (!pSeite || !IsZero(pSeite->GetLaenge()))
                    continue;
                const int nVorher = GetAnzahlHausGruende();
                // The call may remove the whole ground plan, and then pHausGrund must not be used
                // again; the count taken before it reveals that.
                RemoveHausseite(pSeite);
                // The walk starts again at the last ground plan once one has gone.
                if (GetAnzahlHausGruende() != nVorher)
                {
                    bNochmal = true;
                    break;
                }
            }
        }
    }
}

void CGeschoss::RemoveHausseite(CWand* pWand)
{
    if (!pWand)
        return;
    // The wall may lose its last other reference on leaving its ground plan or parent; this one
    // keeps it alive to the end of the method.
    const CRefPointer<CWand> halten(pWand);
    pWand->MakeDirty();
    if (auto* pInnenWand = dynamic_cast<CInnenWand*>(pWand))
    {
        // The deletion is reported while the inner wall still hangs on its parent.
        CGesamtBerechnungsDienste::Get().MeldeAenderung(pInnenWand, CGesamtBerechnungsDienste::kGeloescht);
        if (CWand* pParent = pInnenWand->GetParent())
            pParent->RemoveInnenWand(pInnenWand);
        return;
    }
    if (EntferneBodenHausseite(pWand))
        return;
    // The place is looked up before the removal, since the side's number and its ground plan or
    // dormer can no longer be found afterwards.
    const CSeitenFund fund = FindeHausseite(pWand);
    // A side of a dormer leaves the dormer, never a ground plan of the storey.
    CHausGrund* pZiel = fund.pGaupe ? fund.pGaupe : GetHausGrund(fund.nHausGrund);
    if (!pZiel || fund.nSeite == 0)
        return;
    if (fund.nSeite >= 2)
        if (CWand* pVorige = pZiel->GetHausseite(fund.nSeite - 1))
            pVorige->SetBerechnen(TRUE);
    pZiel->RemoveHausseite(pWand);
    // A ground plan without sides does not stay in the storey. A dormer that has lost its last
    // side is left alone here.
    if (!fund.pGaupe && pZiel->GetAnzahlHausseiten() == 0)
        RemoveHausGrund(pZiel);
}

// The two directions reach different parts: TRUE marks the floors, FALSE clears the mark on the
// ground plans. The stored faces are dropped either way.
void CGeschoss::SetNeuBerechnen(BOOL bNeuBerechnen)
{
    m_pFlaechen = nullptr;
    m_bNeuBerechnen = bNeuBerechnen;
    if (bNeuBerechnen)
        SetBoedenNeuBerechnen();
    else
        VomLetzten(m_HausGruende, [](CHausGrund& hausGrund) { hausGrund.SetBerechnen(FALSE); });
}

void CGeschoss::AlleWaendeDirtySetzen()
{
    CRefObjectArray<CWand> waende;
    GetAlleWaende(waende, FALSE, FALSE);
    // Each wall marks its ground plan's walls and its own chain: once is enough.
    const CAenderungsRunde runde;
    // The round opened above must outlive this loop, or the walls would repeat the marking for one
    // another.
    VomErsten(waende, [](CWand& wand) { wand.SetBerechnen(TRUE); });
}

// A failed roof does not stop the loop, so the remaining ground plans are still computed. The
// failure flag is read after BerechneDach, which has to run first for it to describe this attempt.
BOOL CGeschoss::BerechneDaecher()
{
    BOOL bAlleBerechnet = TRUE;
    VomLetzten(m_HausGruende,
               [&](CHausGrund& hausGrund)
               {
                   // A roof that cannot be computed yet (a side without pitch while the plan is
                   // entered) is no failure; one that stopped with its error report is.
                   if (!hausGrund.IsUngueltig() && !hausGrund.BerechneDach() && hausGrund.m_bDachGescheitert)
                       bAlleBerechnet = FALSE;
               });
    return bAlleBerechnet;
}

void CGeschoss::PruefeUmlaufsinn()
{
    VomLetzten(m_HausGruende, [](CHausGrund& hausGrund) { hausGrund.PruefeUmlaufsinn(); });
}

void CGeschoss::Transformieren(const CAbbildung* pAbbildung)
{
    // Any other kind of mapping, and null as well, leaves the storey unchanged.
    const auto* pAffin = dynamic_cast<const CAffineAbbildung*>(pAbbildung);
    if (!pAffin)
        return;
    VomLetzten(m_HausGruende, [&](CHausGrund& hausGrund) { hausGrund.Transformieren(pAffin); });
    TransformiereBoeden(pAffin);
    // The shift in z moves the storey's lower height along with its ground plans: 2.5 with a shift
    // of 0.3 becomes 2.8.
    const double dz = pAffin->HatVerschiebung() ? pAffin->GetVerschiebung().z : 0.0;
    // The roof ground's height lies in the entered eaves heights of its roof planes.
    if (!m_bDachgrund)
        m_pWandhoehe->SetUntereHoehe(m_pWandhoehe->GetUntereHoehe() + dz);
}

CHausGrund* CGeschoss::NeuerPolygonHausGrund(int n, double x, double y, double dWinkel, double s,
                                             const CSchichten* pSchichten, int nPlatzierung)
{
    // Fewer than three corners or a side length that is not positive gives null before anything is
    // added to the storey.
    if (n < 3 || IsZero(s) || s < 0.0)
        return nullptr;
    // a is the interior angle and R the distance from the centre to a corner. For n = 6 and s = 2,
    // a is 120 degrees and R is 0.5 * 2 / sin(30°) = 2.
    const double a = (n - 2) * kPi / n;
    const double R = 0.5 * s / std::sin(kPi / n);
    // The given point is the first corner unless nPlatzierung is 1 (the centre) or 2 (the middle
    // of the first side). From the corner the centre lies along the bisector, at dWinkel + a / 2.
    // For a square with s = 2 and dWinkel = 0, placement 1 gives (x - 1, y - 1) and placement 2
    // gives (x - 1, y).
    CPunkt ecke(x, y, 0.0);
    if (nPlatzierung == 1)
        ecke = ecke - R * CPunkt(std::cos(dWinkel + a / 2), std::sin(dWinkel + a / 2), 0.0);
    else if (nPlatzierung == 2)
        ecke = ecke - (s / 2) * CPunkt(std::cos(dWinkel), std::sin(dWinkel), 0.0);
    auto* pHausGrund = new CHausGrund(this);
    // The list takes the ground plan over before the sides are made, so it has an owner from here
    // on.
    m_HausGruende.Add(pHausGrund);
    pHausGrund->m_Winkel = Winkel(dWinkel);
    pHausGrund->m_UrsprungX = Double(ecke.x);
    pHausGrund->m_UrsprungY = Double(ecke.y);
    for (int i = 0; i < n; ++i)
    {
        const CRefPointer<CWand> pSeite(new CWand(0.0, s, a, pHausGrund));
        if (pSchichten)
            pSeite->SetSchichten(*pSchichten);
        // Set after the layers, so that the storey's outer wall type also holds for layers handed
        // in by the caller.
        pSeite->GetSchichten()->SetWandtyp(m_AussenwandTyp);
        pSeite->SetBerechnen(TRUE);
        pHausGrund->AnhaengenHausseite(pSeite, FALSE);
    }
    return pHausGrund;
}
