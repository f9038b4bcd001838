/*
 * Moves members sideways across the view in two chained steps. The first offers members by their
 * angle to the view direction and hands the picked list and one length direction to the second.
 * The second has a line placed, measures a distance from the placed point along a normal, asks for
 * it and makes one machining object per member. The order of the list matters throughout: its
 * front gives the thickness, the normal and the distance, its back gives the line's direction and
 * the end-on test.
 */
#include "sheets/ogl/WZParallelVerschieben.h"

#include "dialogs/handmade/DlgValue.h"
#include "drawings/area/ArbeitsBereich.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "geometry/solids/KoerperAusdehnung.h"
#include "model/machining/ParallelVerschieben.h"
#include "model/members/Holz.h"
#include "sheets/ArbeitsBlatt.h"
#include "sheets/BefehlsFehler.h"
#include "sheets/ogl/HolzAuswahl.h"
#include "sheets/ogl/HolzeditBefehle.h"
#include "sheets/ogl/WZBearbeitungsWahl.h"
#include "sprache/common/ids/GraphicsIds.h"
#include "sprache/common/ids/SheetIds.h"
#include "sprache/common/ids/UnitIds.h"
#include "values/Double.h"

#include <cmath>
#include <numbers>

namespace
{
// The commands start their first step as soon as the sheets are there.
const struct CParallelAnmeldung
{
    CParallelAnmeldung()
    {
        // Runs while static objects are constructed, in an order among source files that the
        // language leaves open, so the registration must not depend on another file's static
        // object being ready.
        RegistriereHolzeditWerkzeug("CWZ_Parallel_verschieben_HolzWahl",
                                    &CWZ_Parallel_verschieben_HolzWahl::Starte);
    }
} s_parallelAnmeldung;

// A member closer than this to the view direction, in radians, is not moved.
constexpr double kKleinsterWinkel = 0.0174;

// The unit normal of the plane of the view direction and the member direction x.
CPunkt Normale(const CPunkt& blick, const CPunkt& x)
{
    // The cross product shrinks to the zero vector as the two directions become parallel, and then
    // there is no normal to scale to length one. Callers must therefore keep end-on members away.
    CPunkt n = blick.Kreuzprodukt(x);
    n.Normiere();
    return n;
}

// The member's thickness across the plane through the origin spanned by the view direction and x.
double Dicke(const CHolz& holz, const CPunkt& blick, const CPunkt& x)
{
    double dMin = 0.0, dMax = 0.0;
    // The body is tested before it is dereferenced. A missing body or a failed measurement gives
    // thickness 0; otherwise an extent from -0.04 to 0.08 along the normal gives 0.12.
    if (!holz.GetKoerper() || !GetKoerperAusdehnung(*holz.GetKoerper(), Normale(blick, x), dMin, dMax))
        return 0.0;
    return dMax - dMin;
}
} // namespace

// ---- CWZ_Parallel_verschieben_HolzWahl

CWZ_Parallel_verschieben_HolzWahl::CWZ_Parallel_verschieben_HolzWahl(UINT nToolId, CArbeitsBlatt* pBlatt,
                                                                     CArbeitsBereich* pBereich)
    : CWZHolzeditSchritt(" Fehler in void CWZ_Parallel_verschieben_HolzWahl::TCB_OnEnd(const CWZBase& /*_CurrentWZ*/)",
                         nToolId, pBlatt, pBereich, this, CWZGOAuswahlBase::kKeinEinzelStart, 0, nullptr, nullptr, 0,
                         BearbeitungsWahlOptionen())
{
    BildeKandidaten();
}

CWZBase* CWZ_Parallel_verschieben_HolzWahl::Starte(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                                                   CRefPointer<CGraphObjArray>&, int)
{
    return StarteBearbeitungsWahl([&] { return new CWZ_Parallel_verschieben_HolzWahl(nToolId, pBlatt, pBereich); },
                                  " Fehler in   CWZ_Parallel_verschieben_HolzWahl::CWZ_Parallel_verschieben_HolzWahl");
}

void CWZ_Parallel_verschieben_HolzWahl::BildeKandidaten()
{
    const CArbeitsZeichnung* pZeichnung = GetBereich() ? GetBereich()->GetZeichnung() : nullptr;
    if (!pZeichnung)
        return;
    // The view direction is read once for each build, so all members are judged against the same
    // view.
    const CPunkt blick = GetBlickrichtung(GetBereich());
    LadeHoelzerMitAuswahl(*this, pZeichnung->GetGOListe(),
                          [&blick](const CHolz& holz)
                          { return HatKoerper(holz) && !LaengsRichtung(holz).IsParallelWinkel(blick, kStirnWinkelGrad); });
}

void CWZ_Parallel_verschieben_HolzWahl::BeendeSchritt()
{
    const std::vector<CHolz*> gewaehlt = GetAuswahlObjekte();
    if (gewaehlt.empty())
        return;
    CArbeitsBlatt* pBlatt = GetBlatt();
    MerkeAuswahl(*pBlatt, GetToolID());
    // The line runs along the member picked last.
    const CPunkt x = LaengsRichtung(*gewaehlt.back());
    // Counted references in pick order, so that the next step can rely on both front and back; the
    // test for an empty pick above guarantees that they exist.
    std::vector<CRefPointer<CHolz>> hoelzer(gewaehlt.begin(), gewaehlt.end());
    CArbeitsBereich* pBereich = GetBereich();
    StarteBearbeitungsWahl(
        [&] {
            // The factory moves the list out, so it can be run only once, and it refers to locals
            // of this method, so it must run before the method returns.
            return new CWZ_Parallel_verschieben_KantenVerschieben(IDS_HE_PARALLEL_KANTE, pBlatt, pBereich,
                                                                  std::move(hoelzer), x);
        },
        " Fehler in:CWZKanteVerschieben(_uiToolID,_pBlatt,_pBereich, this,_pktKante)");
}

// ---- CWZ_Parallel_verschieben_KantenVerschieben

CWZ_Parallel_verschieben_KantenVerschieben::CWZ_Parallel_verschieben_KantenVerschieben(
    UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich, std::vector<CRefPointer<CHolz>> hoelzer,
    const CPunkt& x)
    : CWZ_Parallel_verschieben_KantenVerschieben(nToolId, pBlatt, pBereich, hoelzer, x,
                                                 {Dicke(*hoelzer.front(), GetBlickrichtung(pBereich), x)})
{
}

// The list of offsets arrives as a temporary from the public constructor and ends with the
// construction. That constructor also reads the front member first, so the members must not be
// empty.
CWZ_Parallel_verschieben_KantenVerschieben::CWZ_Parallel_verschieben_KantenVerschieben(
    UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich, std::vector<CRefPointer<CHolz>> hoelzer,
    const CPunkt& x, const std::vector<double>& versaetze)
    : CWZKanteVerschieben(nToolId, pBlatt, pBereich, this, x, &versaetze), m_Hoelzer(std::move(hoelzer))
{
}

// Called back when the line is placed, since the constructor gives the base this object as its
// callback. No exception leaves it.
void CWZ_Parallel_verschieben_KantenVerschieben::TCB_OnEnd(const CWZBase&)
{
    try
    {
        Verschiebe(GetModellPunkt());
    }
    catch (...)
    {
        // The moves made so far stay; the failure is told, with its place under /CATCH.
        MeldeBefehlsFehler(
            " Fehler in void CWZ_Parallel_verschieben_KantenVerschieben::TCB_OnEnd(const CWZBase& /*_CurrentWZ*/)");
    }
}

void CWZ_Parallel_verschieben_KantenVerschieben::Verschiebe(const CPunkt& p)
{
    CArbeitsBlatt* pBlatt = GetBlatt();
    const CPunkt blick = GetBlickrichtung(GetBereich());
    const double dWinkel = blick.GetWinkel(LaengsRichtung(*m_Hoelzer.back()));
    // The limit of 0.0174 is about one degree and applies at both ends, because a member may point
    // along the view or against it: angles up to 0.0174 or from about 3.1242 are refused.
    if (dWinkel <= kKleinsterWinkel || dWinkel >= std::numbers::pi - kKleinsterWinkel)
    {
        // Seen end-on, the member has no line to be moved to.
        SchliesseBearbeitungAb(pBlatt, {0}, 0);
        return;
    }
    CHolz& erstes = *m_Hoelzer.front();
    const CPunkt n = Normale(blick, LaengsRichtung(erstes));
    CPunkt minimum, maximum;
    erstes.HuellKoerper(minimum, maximum);
    Double abstand;
    // The sign tells on which side of the plane the corner lies. With n = (0, 0, 1), a minimum at
    // height 2 and p at height 5 the distance is -3, and the negated product below gives a shift
    // of +3 along n, which brings the corner to height 5.
    SetzeGesetzt(abstand, n.Skalarprodukt(minimum - p));
    // The picks are no longer marked while the dialog asks.
    SchliesseBearbeitungAb(pBlatt, {0}, 0);
    CDlgValue dialog(dynamic_cast<CWnd*>(pBlatt), IDS_HE_TRIMMEN_ABSTAND_TITEL, IDS_CADOBJ_LEER,
                     IDS_HE_TRIMMEN_ABSTAND, IDS_UNIT_FIELD_METRE, &abstand);
    // One vector serves the whole list, so the members keep their places relative to each other.
    // Any other answer leaves them where they are.
    if (dialog.DoModal() == IDOK)
        for (const CRefPointer<CHolz>& pHolz : m_Hoelzer)
        {
            // The project store holds the move from here on.
            const CRefPointer<CParallel_verschieben> pVerschieben(
                new CParallel_verschieben(-(abstand.m_Value * n), *pHolz));
            AktualisiereVonHandBearbeitet(*pHolz);
        }
    SchliesseBearbeitungAb(pBlatt, {}, ID_HE_PARALLEL);
}
