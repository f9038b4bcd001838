/*
 * Leads from picked members to a drilling at a corner or to a drilled connection. The tool id
 * steers CWZBohrungHolzWahl: kErstesHolz starts the same class again with kKreuzendeHoelzer, which
 * makes the connection, while another id goes on to CWZBohrungPunktWahl. Between the steps the
 * picks travel in an array of references, in reverse order of picking, and its entry 0 is the
 * first member wherever one is needed. Each step rebuilds the sheet before it starts the next.
 */
#include "sheets/ogl/WZBohrung.h"

#include "drawings/kinds/Zeichnung3D.h"
#include "graphics/objects/GOPunkt.h"
#include "model/machining/Bohrung.h"
#include "model/machining/BohrungsVerbindung.h"
#include "model/members/Holz.h"
#include "sheets/ArbeitsBlatt.h"
#include "sheets/ogl/HolzeditBefehle.h"
#include "sheets/ogl/WZAbschneiden.h"
#include "sheets/ogl/WZBearbeitungsWahl.h"
#include "sheets/ogl/WZDimensionAendern.h"
#include "sprache/common/ids/SheetIds.h"

#include <vector>

namespace
{
constexpr UINT kEcke = IDS_HE_BOHRUNG_PUNKT_WAHL;
constexpr UINT kErstesHolz = IDS_HE_BOHRVERBINDUNG_WAHL;
constexpr UINT kKreuzendeHoelzer = IDS_HE_BOHRVERBINDUNG_ZWEITES_WAHL;

// The member of a step's pick.
CHolz* HolzDer(const CGraphObjArray& wahl, int i)
{
    // An entry that is no member pick gives null. The index is not tested, so callers check the
    // size first.
    const auto* pWahl = dynamic_cast<const CGOWahlMultiPlane*>(wahl.GetAt(i));
    return pWahl ? pWahl->GetHolz() : nullptr;
}

std::vector<CBearbeitetesHolz*> HoelzerDer(const CGraphObjArray& wahl)
{
    // Entries without a member are left out, so the list can be shorter than the array; the order
    // stays.
    std::vector<CBearbeitetesHolz*> hoelzer;
    for (int i = 0; i < wahl.GetSize(); ++i)
        if (CHolz* pHolz = HolzDer(wahl, i))
            hoelzer.push_back(pHolz);
    return hoelzer;
}

// The command starts its first step as soon as the sheets are there.
const struct CBohrungAnmeldung
{
    // Only the member pick is registered. The corner pick is started from BeendeSchritt, as it
    // needs the members picked before.
    CBohrungAnmeldung() { RegistriereHolzeditWerkzeug("CWZBohrungHolzWahl", &CWZBohrungHolzWahl::Starte); }
} s_bohrungAnmeldung;
} // namespace

// ---- CWZBohrungHolzWahl

CWZBohrungHolzWahl::CWZBohrungHolzWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                                       const CRefPointer<CGraphObjArray>& vorwahl)
    : CWZHolzeditSchritt("Fehler in CWZBohrungHolzWahl", nToolId, pBlatt, pBereich, this,
                         nToolId == kErstesHolz ? 0 : CWZGOAuswahlBase::kKeinEinzelStart, 0, nullptr, nullptr,
                         0, BearbeitungsWahlOptionen()),
      m_pVorwahl(vorwahl)
{
    // Must follow the initialisation of m_pVorwahl, which decides what is left out.
    BildeKandidaten();
}

CWZBase* CWZBohrungHolzWahl::Starte(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                                    CRefPointer<CGraphObjArray>& vorwahl, int)
{
    return StarteBearbeitungsWahl([&] { return new CWZBohrungHolzWahl(nToolId, pBlatt, pBereich, vorwahl); },
                                  "Fehler in CWZBohrungHolzWahl");
}

void CWZBohrungHolzWahl::BildeKandidaten()
{
    // Held across the emptying, so that a pick only the tool held does not go.
    std::vector<CRefPointer<CGOWahlMultiPlane>> gewaehlt;
    for (CGOWahlMultiPlane* pHolz : GetAuswahlObjekte())
        gewaehlt.emplace_back(pHolz);
    RemoveAllObjekte();
    for (CGOWahlMultiPlane* pHolz : gewaehlt)
        AddObjekt(pHolz, pHolz, TRUE, FALSE);
    // Because the array runs backwards, its last entry is the member picked first: picks A, B, C
    // arrive as C, B, A, and index 2 is A. After the single pick of kErstesHolz the array has one
    // entry, so the last is also entry 0.
    const CHolz* pLetztes = m_pVorwahl && m_pVorwahl->GetSize() > 0
                                ? HolzDer(*m_pVorwahl, static_cast<int>(m_pVorwahl->GetSize()) - 1)
                                : nullptr;
    // Filled only when there is an earlier member; the lambda tests for that member before it uses
    // the direction.
    CPunkt letzteRichtung;
    if (pLetztes)
        pLetztes->GetRichtungX(letzteRichtung);
    FuerHoelzerMitKoerper(GetBereich(),
                          [&](CHolz& holz)
                          {
                              CPunkt x;
                              holz.GetRichtungX(x);
                              // This also leaves out the earlier member itself, since it is
                              // parallel to itself.
                              if (pLetztes && x.IsParallel(letzteRichtung))
                                  return;
                              const CRefPointer<CGOWahlMultiPlane> pGanzes(
                                  new CGOWahlMultiPlane(&holz, CGOWahlMultiPlane::kGanzesHolz));
                              AddObjekt(pGanzes, pGanzes, FALSE, FALSE);
                          });
}

void CWZBohrungHolzWahl::BeendeSchritt()
{
    // Nothing picked means nothing follows: no selection set, no rebuild, no next step.
    const std::vector<CGOWahlMultiPlane*> gewaehlt = GetAuswahlObjekte();
    if (gewaehlt.empty())
        return;
    CArbeitsBlatt* pBlatt = GetBlatt();
    pBlatt->AddSelektion(GetToolID(), TRUE);
    // Taken over into an array with its own references, so that the picks last when the next tool
    // takes the place of this one.
    const CRefPointer<CGraphObjArray> weiter = RueckwaertsGesammelt(gewaehlt);
    CArbeitsBereich* pBereich = GetBereich();
    if (GetToolID() == kErstesHolz)
    {
        // The selection set was added above, so the rebuild can already show this pick while the
        // crossing members are chosen.
        pBlatt->OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
        StarteBearbeitungsWahl(
            [&] { return new CWZBohrungHolzWahl(kKreuzendeHoelzer, pBlatt, pBereich, weiter); },
            "Fehler in CWZBohrungHolzWahl");
        return;
    }
    if (GetToolID() == kKreuzendeHoelzer)
    {
        // The first member comes from the step before, the crossing ones from this step. Without a
        // first member there is nothing to connect and no connection is made.
        CHolz* pErstes = m_pVorwahl && m_pVorwahl->GetSize() > 0 ? HolzDer(*m_pVorwahl, 0) : nullptr;
        if (!pErstes)
            return;
        pBlatt->OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
        // The project store holds the connection from here on; its dialog opens.
        const CRefPointer<CBohrungsVerbindung> pVerbindung(
            new CBohrungsVerbindung(*pErstes, HoelzerDer(*weiter), 0, true));
        return;
    }
    // The corners offered next are the first member's: the sheet shows it as its member.
    if (CZeichnung3DHolzEdit* pZeichnung = CBlattDimensionAendernUmgebung::HolzeditZeichnung(pBlatt))
        pZeichnung->SetHolz(static_cast<CGOWahlMultiPlane*>(weiter->GetAt(0))->GetHolz());
    // After SetHolz, so that the sheet is rebuilt around the new member, and before the corner
    // pick starts on it.
    pBlatt->OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
    StarteBearbeitungsWahl([&] { return new CWZBohrungPunktWahl(kEcke, pBlatt, pBereich, weiter); },
                           "Fehler in CWZBohrungPunktWahl");
}

// ---- CWZBohrungPunktWahl

CWZBohrungPunktWahl::CWZBohrungPunktWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                                         const CRefPointer<CGraphObjArray>& hoelzer)
    : CWZHolzeditSchritt("Fehler in CWZBohrungPunktWahl", nToolId, pBlatt, pBereich, this,
                         BearbeitungsWahlOptionen(), CWZGOAuswahlBase::kPunktModus, 1, kKeine, nullptr,
                         nullptr, 0),
      m_pHoelzer(hoelzer)
{
    // Needs m_pHoelzer, which the initialisers have set by now.
    BildeKandidaten();
}

void CWZBohrungPunktWahl::BildeKandidaten()
{
    // A missing or empty array, or a first entry without a member, comes down to null, and the
    // helper then leaves the pick without corners.
    BieteKoerperEckenAn(*this, m_pHoelzer && m_pHoelzer->GetSize() > 0 ? HolzDer(*m_pHoelzer, 0) : nullptr);
}

void CWZBohrungPunktWahl::BeendeSchritt()
{
    // Only the first picked object counts. Without a point in it the step ends and no drilling is
    // made.
    const CObjPunkt* pEcke = GetAuswahl().GetSize() > 0 ? PunktVon(GetAuswahl().GetAt(0)) : nullptr;
    if (!pEcke || !m_pHoelzer)
        return;
    CArbeitsBlatt* pBlatt = GetBlatt();
    pBlatt->AddSelektion(GetToolID(), TRUE);
    // Keeps the order of the array, so the member whose corner was picked stays at the front,
    // followed by the others to be drilled.
    const std::vector<CBearbeitetesHolz*> hoelzer = HoelzerDer(*m_pHoelzer);
    // A plain copy of the coordinates, so that what goes to the drilling is separate from the
    // picked object.
    const CPunkt ecke(*pEcke);
    // The project store holds the drilling from here on; its dialog opens.
    const CRefPointer<CBohrung> pBohrung(new CBohrung(&hoelzer, &ecke, 0, true));
}
