/*
 * Gathers what a groove or rebate needs in three steps, the members, a face and a reference point,
 * and then makes a single CNuten_Falzen for all the members. Each step is a tool that gets the
 * earlier answers by constructor and starts the next one from its BeendeSchritt. The list of
 * members passes through unchanged, and its first member has a special part: the drawing is set to
 * it and the points belong to it. An empty answer ends the chain without a groove.
 */
#include "sheets/ogl/WZNutenFalzen.h"

#include "drawings/area/ArbeitsBereich.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "drawings/kinds/Zeichnung3D.h"
#include "graphics/objects/GOPunkt.h"
#include "model/machining/NutenFalzen.h"
#include "model/members/Holz.h"
#include "sheets/ArbeitsBlatt.h"
#include "sheets/ogl/HolzAuswahl.h"
#include "sheets/ogl/HolzeditBefehle.h"
#include "sheets/ogl/WZBearbeitungsWahl.h"
#include "sheets/ogl/WZDimensionAendern.h"
#include "sprache/common/ids/SheetIds.h"

namespace
{
const bool s_bNutAngemeldet =
    (RegistriereHolzeditWerkzeug("CWZNuten_FalzenHolzWahl", &CWZNuten_FalzenHolzWahl::Starte), true);

// The three steps share this text, so a failure told with it does not show which of them it came
// from.
constexpr LPCTSTR kWo = "Fehler in CWZNuten_FalzenHolzWahl";
} // namespace

// ---- the members

CWZNuten_FalzenHolzWahl::CWZNuten_FalzenHolzWahl(UINT nToolId, CArbeitsBlatt* pBlatt,
                                                 CArbeitsBereich* pBereich)
    // Each click adds a member to the pick; Enter ends it.
    : CWZHolzeditSchritt(kWo, nToolId, pBlatt, pBereich, this,
                         CWZGOAuswahlBase::kKeinEinzelStart | CWZGOAuswahlBase::kMehrfach, 0, nullptr,
                         nullptr, 0, BearbeitungsWahlOptionen())
{
    BildeKandidaten();
}

CWZBase* CWZNuten_FalzenHolzWahl::Starte(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                                         CRefPointer<CGraphObjArray>&, int)
{
    return StarteBearbeitungsWahl([&] { return new CWZNuten_FalzenHolzWahl(nToolId, pBlatt, pBereich); },
                                  kWo);
}

void CWZNuten_FalzenHolzWahl::BildeKandidaten()
{
    // Only members with a body are offered, since the next step needs their faces.
    if (const CArbeitsZeichnung* pZeichnung = GetBereich() ? GetBereich()->GetZeichnung() : nullptr)
        LadeHoelzerMitAuswahl(*this, pZeichnung->GetGOListe(), HatKoerper);
}

void CWZNuten_FalzenHolzWahl::BeendeSchritt()
{
    const std::vector<CHolz*> gewaehlt = GetAuswahlObjekte();
    // Taken before the sheet is updated: the list holds references, while gewaehlt has only plain
    // pointers.
    CNutHoelzer hoelzer(gewaehlt.begin(), gewaehlt.end());
    CArbeitsBlatt* pBlatt = GetBlatt();
    pBlatt->AddSelektion(GetToolID(), TRUE);
    pBlatt->OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
    // With nothing picked the sheet has still been refreshed, but no face step starts.
    if (hoelzer.empty())
        return;
    // The faces and points offered next are shown on the first member.
    if (CZeichnung3DHolzEdit* pZeichnung = CBlattDimensionAendernUmgebung::HolzeditZeichnung(pBlatt))
        pZeichnung->SetHolz(hoelzer.front());
    // The update above came before the drawing got its member; this second one makes the sheet
    // show it.
    pBlatt->OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
    CArbeitsBereich* pBereich = GetBereich();
    StarteBearbeitungsWahl(
        [&] { return new CWZNuten_FalzenHolzflaechenWahl(IDS_HE_NUT_FLAECHE, pBlatt, pBereich, hoelzer); },
        kWo);
}

// ---- the face

CWZNuten_FalzenHolzflaechenWahl::CWZNuten_FalzenHolzflaechenWahl(UINT nToolId, CArbeitsBlatt* pBlatt,
                                                                 CArbeitsBereich* pBereich,
                                                                 CNutHoelzer hoelzer)
    : CWZHolzeditSchritt(kWo, nToolId, pBlatt, pBereich, this, 0, 1, nullptr, nullptr, 0,
                         BearbeitungsWahlOptionen(), TRUE),
      m_hoelzer(std::move(hoelzer))
{
    BildeKandidaten();
}

void CWZNuten_FalzenHolzflaechenWahl::BildeKandidaten()
{
    // Runs through the face kinds by number, both ends included, and so relies on the kinds from
    // kOben to kPlusY following each other without a gap. A new kind placed between them would be
    // offered too.
    for (const CRefPointer<CHolz>& pHolz : m_hoelzer)
        for (int nArt = CHolzFlaeche::kOben; nArt <= CHolzFlaeche::kPlusY; ++nArt)
        {
            // A fresh array for each kind, so faces of the kind before cannot be added a second
            // time. The loop below starts at the array's own base, here 1.
            CRefObjectArray<CFlaeche> flaechen(1);
            pHolz->GetFlaechenNachArt(flaechen, nArt);
            for (int i = flaechen.m_nBase; i <= flaechen.GetUpperBound(); ++i)
                if (auto* pFlaeche = KindCast<CHolzFlaeche>(flaechen.GetAt(i)))
                    AddFlaeche(pFlaeche, pFlaeche, pHolz, FALSE, FALSE);
        }
}

void CWZNuten_FalzenHolzflaechenWahl::BeendeSchritt()
{
    const std::vector<CHolzFlaeche*> gewaehlt = GetAuswahlObjekte();
    CArbeitsBlatt* pBlatt = GetBlatt();
    // The highlight moves from the members to the picked face before the sheet is rebuilt.
    pBlatt->RemoveSelektion(IDS_HE_NUT_WAHL);
    pBlatt->AddSelektion(GetToolID(), TRUE);
    pBlatt->OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
    // If several faces were picked, the last one counts.
    if (gewaehlt.empty())
        return;
    // Held across the step's end, which lets its candidates go.
    const CRefPointer<CHolzFlaeche> pFlaeche(gewaehlt.back());
    CArbeitsBereich* pBereich = GetBereich();
    StarteBearbeitungsWahl(
        [&] { return new CWZNuten_FalzenPunktWahl(IDS_HE_NUT_PUNKT, pBlatt, pBereich, m_hoelzer, pFlaeche); },
        kWo);
}

// ---- the reference point

CWZNuten_FalzenPunktWahl::CWZNuten_FalzenPunktWahl(UINT nToolId, CArbeitsBlatt* pBlatt,
                                                   CArbeitsBereich* pBereich, CNutHoelzer hoelzer,
                                                   CHolzFlaeche* pFlaeche)
    : CWZHolzeditSchritt(kWo, nToolId, pBlatt, pBereich, this, BearbeitungsWahlOptionen(),
                         CWZGOAuswahlBase::kPunktModus, 1, kKeine, nullptr, nullptr, 0),
      m_hoelzer(std::move(hoelzer)), m_pFlaeche(pFlaeche)
{
    BildeKandidaten();
}

void CWZNuten_FalzenPunktWahl::BildeKandidaten()
{
    // Emptied first, so a second call does not offer each point twice.
    RemoveAllGraphObj();
    if (m_hoelzer.empty() || !m_pFlaeche)
        return;
    CHolz& holz = *m_hoelzer.front();
    // Edges are counted from 1. The start point alone is enough: in a closed outline of four edges
    // the four starts are the four corners, while taking the ends as well would give each corner
    // twice. Edges that are missing or have no start point are passed over.
    for (int i = 1; i <= m_pFlaeche->GetAnzahlKanten(); ++i)
        if (const CObjKante* pKante = m_pFlaeche->GetKante(i, FALSE); pKante && pKante->GetAnfangsPunkt())
        {
            // The point offered gets its own copy of the corner's coordinates, apart from the
            // face's edge.
            const CRefPointer<CGOPunkt> pPunkt(
                new CGOPunkt(holz, new CObjPunkt(static_cast<const CPunkt&>(*pKante->GetAnfangsPunkt())),
                             CGOPunkt::kArtGesammelt));
            // The first member is the owner of every point, also when the face was picked on
            // another member.
            pPunkt->SetOwner(&holz);
            AddGraphObj(pPunkt, FALSE);
        }
}

void CWZNuten_FalzenPunktWahl::BeendeSchritt()
{
    // This selection counts from 0, unlike the face arrays above, which start at 1. The result is
    // null when nothing was picked or the pick has no point, and the step then ends without a
    // groove.
    const CObjPunkt* pPunkt = GetAuswahl().GetSize() > 0 ? PunktVon(GetAuswahl().GetAt(0)) : nullptr;
    if (!pPunkt || !m_pFlaeche)
        return;
    GetBlatt()->AddSelektion(GetToolID(), TRUE);
    // The constructor takes references to the base class CBearbeitetesHolz, so the list is copied
    // into that type; the order stays, with the first picked member in front.
    const std::vector<CRefPointer<CBearbeitetesHolz>> hoelzer(m_hoelzer.begin(), m_hoelzer.end());
    // The project store holds the groove from here on; its dialog opens.
    const CRefPointer<CNuten_Falzen> pNut(new CNuten_Falzen(hoelzer, *m_pFlaeche, *pPunkt, TRUE));
}
