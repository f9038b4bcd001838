/*
 * Leads the user from the members over one or two edges to the side of each edge, and cuts the
 * first member along the planes found. Every step is a tool of its own that hands what was
 * gathered to the next through its constructor, and the tool id decides which step follows. With
 * two edges the order is first edge, second edge, side of the second, side of the first. The cut
 * is made in the last side step, whose end also closes the command.
 */
#include "sheets/ogl/WZLaengsschnitt.h"

#include "core/ProgramExceptions.h"
#include "drawings/area/ArbeitsBereich.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "geometry/Parameter.h"
#include "model/machining/Laengsschnitt.h"
#include "model/members/Holz.h"
#include "sheets/ArbeitsBlatt.h"
#include "sheets/BefehlsFehler.h"
#include "sheets/ogl/HolzAuswahl.h"
#include "sheets/ogl/HolzeditBefehle.h"
#include "sheets/ogl/WZBearbeitungsWahl.h"
#include "sprache/common/ids/SheetIds.h"

namespace
{
const struct CLaengsschnittAnmeldung
{
    CLaengsschnittAnmeldung()
    {
        RegistriereHolzeditWerkzeug("CWZLaengsschnittHolzWahl", &CWZLaengsschnittHolzWahl::Starte);
    }
} s_laengsschnittAnmeldung;

// The plane of the edge along the area's view, its normal towards the side that goes; null when the
// edge runs along the view.
CRefPointer<CObjEbene> EbeneDerKante(const CObjKante& kante, int nSeite, const CArbeitsBereich* pBereich)
{
    // The plane holds the edge and the view direction. An edge along (0,0,1) seen along (0,0,1)
    // spans no plane, which the test of the normal's length against GeoEps catches. Callers have
    // to be ready for null.
    CRefPointer<CObjEbene> pEbene =
        LaengsschnittEbene(*kante.GetAnfangsPunkt(), kante.GetRichtung(), GetBlickrichtung(pBereich), nSeite);
    return pEbene->IsValid() && pEbene->GetNormale().Betrag() > GeoEps() ? pEbene : nullptr;
}

// The lambda holds the arguments by reference, so it may run only while this call lasts; kept for
// later, it would refer to arguments that are gone.
template <class Tool, class... Args> void StarteSchritt(LPCTSTR pszWo, Args&&... args)
{
    StarteBearbeitungsWahl([&] { return new Tool(std::forward<Args>(args)...); }, pszWo);
}
} // namespace

// ---- CWZLaengsschnittHolzWahl

CWZLaengsschnittHolzWahl::CWZLaengsschnittHolzWahl(UINT nToolId, CArbeitsBlatt* pBlatt,
                                                   CArbeitsBereich* pBereich)
    : CWZHolzeditSchritt("Fehler in CWZLaengsschnittHolzWahl", nToolId, pBlatt, pBereich, this, 0, 0, nullptr,
                         nullptr, 0, BearbeitungsWahlOptionen())
{
    BildeKandidaten();
}

CWZBase* CWZLaengsschnittHolzWahl::Starte(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich)
{
    return StarteBearbeitungsWahl([&] { return new CWZLaengsschnittHolzWahl(nToolId, pBlatt, pBereich); },
                                  "Fehler in CWZLaengsschnittHolzWahl");
}

void CWZLaengsschnittHolzWahl::BildeKandidaten()
{
    // Without an area or a drawing the candidates stay as they are.
    const CArbeitsZeichnung* pZeichnung = GetBereich() ? GetBereich()->GetZeichnung() : nullptr;
    if (pZeichnung)
        LadeHoelzerMitAuswahl(*this, pZeichnung->GetGOListe(), &HatKoerper);
}

void CWZLaengsschnittHolzWahl::BeendeSchritt()
{
    // The array counts from 1 and holds references, so the members outlast this tool while the
    // edge and side steps run.
    CRefObjectArray<CHolz> hoelzer(1);
    for (CHolz* pHolz : GetAuswahlObjekte())
        hoelzer.Add(pHolz);
    CArbeitsBlatt* pBlatt = GetBlatt();
    MerkeAuswahl(*pBlatt, GetToolID());
    // The tool id carries the choice of command onwards: 36252 leads to the first of two edges,
    // 36253, and any other id to the single edge, 36251.
    const UINT nKante =
        GetToolID() == IDS_HE_LAENGS_ZWEI_WAHL ? IDS_HE_LAENGS_ERSTE_KANTE : IDS_HE_LAENGS_KANTE_SCHRITT;
    StarteSchritt<CWZLaengsschnittKantenWahl>("Fehler in CWZLaengsschnittKantenWahl", nKante, pBlatt,
                                              GetBereich(), hoelzer, nullptr);
}

// ---- CWZLaengsschnittKantenWahl

CWZLaengsschnittKantenWahl::CWZLaengsschnittKantenWahl(UINT nToolId, CArbeitsBlatt* pBlatt,
                                                       CArbeitsBereich* pBereich,
                                                       const CRefObjectArray<CHolz>& hoelzer,
                                                       CObjKante* pErsteKante)
    : CWZHolzeditSchritt("Fehler in CWZLaengsschnittKantenWahl", nToolId, pBlatt, pBereich, this, 0, 1,
                         nullptr, nullptr, 0, BearbeitungsWahlOptionen()),
      m_pErsteKante(pErsteKante)
{
    m_Hoelzer = hoelzer;
    BildeKandidaten();
}

void CWZLaengsschnittKantenWahl::BildeKandidaten()
{
    LadeZeichnungsKanten(*this);
}

void CWZLaengsschnittKantenWahl::BeendeSchritt()
{
    const std::vector<CKante*> kanten = GetAuswahlObjekte();
    // Without an edge or a member no further step starts. The check also guards the GetAt(1)
    // below, which needs at least one member.
    if (kanten.empty() || m_Hoelzer.GetSize() == 0)
        return;
    // The later steps get an edge object of their own, built from the two end points of the picked
    // one, and hold it by reference after this tool has ended.
    const CRefPointer<CObjKante> pKante(
        new CObjKante(*kanten.front()->GetAnfangsPunkt(), *kanten.front()->GetEndPunkt()));
    CArbeitsBlatt* pBlatt = GetBlatt();
    CArbeitsBereich* pBereich = GetBereich();
    CHolz* pHolz = m_Hoelzer.GetAt(1);
    // One edge goes straight to its side. The first of two edges starts this same class again with
    // pKante as its first edge; the default case is that second round, where m_pErsteKante is set.
    switch (GetToolID())
    {
    case IDS_HE_LAENGS_KANTE_SCHRITT:
        StarteSchritt<CWZ_Laengsscnitt_SeiteWaehle>("Fehler in CWZ_Laengsscnitt_SeiteWaehle",
                                                    IDS_HE_LAENGS_SEITE, pBlatt, pBereich, pHolz, pKante,
                                                    nullptr, 0);
        break;
    case IDS_HE_LAENGS_ERSTE_KANTE:
        StarteSchritt<CWZLaengsschnittKantenWahl>("Fehler in CWZLaengsschnittKantenWahl",
                                                  IDS_HE_LAENGS_ZWEITE_KANTE, pBlatt, pBereich, m_Hoelzer,
                                                  pKante);
        break;
    default:
        // The edge just picked is asked about first, and the first edge comes along as the other
        // one. The 0 only fills the place of the other side, which has not been chosen yet.
        StarteSchritt<CWZ_Laengsscnitt_SeiteWaehle>("Fehler in CWZ_Laengsscnitt_SeiteWaehle",
                                                    IDS_HE_LAENGS_SEITE_ZWEITE, pBlatt, pBereich, pHolz,
                                                    pKante, m_pErsteKante, 0);
        break;
    }
}

// ---- CWZ_Laengsscnitt_SeiteWaehle

namespace
{
// The edge's ends on the sheet, projected along the view onto the plane through the origin.
std::pair<CPunkt2D, CPunkt2D> KanteAufBlatt(const CObjKante* pKante, const CArbeitsBereich* pBereich)
{
    // This runs while the base class of the side tool is being built, so a missing edge stops the
    // tool before it exists.
    if (!pKante || !pBereich)
        ThrowNullPointer();
    const CPunkt blick = GetBlickrichtung(pBereich);
    // Takes from the point its part along the view: with the view (0,0,1), the point (3,4,5)
    // becomes (3,4,0). This holds only for a view direction of length 1; with (0,0,2) the same
    // point would become (3,4,-15).
    const auto projiziert = [&](const CPunkt& p) { return p - blick.Skalarprodukt(p) * blick; };
    const CPunkt a = projiziert(*pKante->GetAnfangsPunkt());
    const CPunkt b = projiziert(*pKante->GetEndPunkt());
    std::pair<CPunkt2D, CPunkt2D> blatt;
    pBereich->ModellZuBlatt(blatt.first, &a);
    pBereich->ModellZuBlatt(blatt.second, &b);
    return blatt;
}
} // namespace

// The base class is built before the members, so the sheet points are taken from the parameter
// pKante and not from m_pKante, which is not set at that moment.
CWZ_Laengsscnitt_SeiteWaehle::CWZ_Laengsscnitt_SeiteWaehle(UINT nToolId, CArbeitsBlatt* pBlatt,
                                                           CArbeitsBereich* pBereich, CHolz* pHolz,
                                                           CObjKante* pKante, CObjKante* pAndereKante,
                                                           int nAndereSeite)
    : CWZSeiteWaehlen(nToolId, pBlatt, pBereich, this, KanteAufBlatt(pKante, pBereich).first,
                      KanteAufBlatt(pKante, pBereich).second, FALSE),
      m_pHolz(pHolz), m_pKante(pKante), m_pAndereKante(pAndereKante), m_nAndereSeite(nAndereSeite)
{
}

// Ends a side step in one of three ways. After the second edge's side it only starts the step for
// the first edge; after the first edge's side it cuts along two planes; otherwise it cuts along
// one.
void CWZ_Laengsscnitt_SeiteWaehle::TCB_OnEnd(const CWZBase&)
{
    try
    {
        CArbeitsBlatt* pBlatt = GetBlatt();
        CArbeitsBereich* pBereich = GetBereich();
        const int nSeite = GetSeite();
        // The edges change places here: the new tool has the first edge as m_pKante, and the
        // second with its answer as m_pAndereKante and m_nAndereSeite. The return leaves the
        // selection alone and the command open, since one answer is still to come.
        if (GetToolID() == IDS_HE_LAENGS_SEITE_ZWEITE)
        {
            // The first edge's side follows, with this answer carried for the second edge.
            StarteSchritt<CWZ_Laengsscnitt_SeiteWaehle>("Fehler in CWZ_Laengsscnitt_SeiteWaehle",
                                                        IDS_HE_LAENGS_SEITE_ERSTE, pBlatt, pBereich, m_pHolz,
                                                        m_pAndereKante, m_pKante, nSeite);
            return;
        }
        pBlatt->RemoveSelektion(0);
        const CRefPointer<CObjEbene> pEbene = EbeneDerKante(*m_pKante, nSeite, pBereich);
        UINT nNeustart = ID_HE_LAENGS_KANTE;
        CRefPointer<CLaengsschnitt> pSchnitt;
        if (GetToolID() == IDS_HE_LAENGS_SEITE_ERSTE)
        {
            nNeustart = ID_HE_LAENGS_ZWEI;
            // Uses the side carried over from the step before, not nSeite, which belongs to
            // m_pKante. Both planes must exist: if one edge runs along the view, no cut is made,
            // not even along the other edge.
            const CRefPointer<CObjEbene> pZweite =
                m_pAndereKante ? EbeneDerKante(*m_pAndereKante, m_nAndereSeite, pBereich) : nullptr;
            if (pEbene && pZweite)
                pSchnitt = new CLaengsschnitt(*m_pHolz, pEbene, pZweite, 1);
        }
        else if (pEbene)
            pSchnitt = new CLaengsschnitt(*m_pHolz, pEbene);
        // An edge that gave no plane leaves the member untouched and spares the update, while the
        // command is still closed and started again below.
        if (pSchnitt)
            AktualisiereMitBearbeitungen(*m_pHolz);
        SchliesseBearbeitungAb(pBlatt, {}, nNeustart);
    }
    catch (...)
    {
        // The user's command ends here: the failure is told, with its place under /CATCH.
        MeldeBefehlsFehler("Fehler in CWZ_Laengsscnitt_SeiteWaehle::TCB_OnEnd ");
    }
}
