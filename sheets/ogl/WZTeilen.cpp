#include "sheets/ogl/WZTeilen.h"

#include "drawings/area/ArbeitsBereich.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "geometry/Ebene.h"
#include "model/machining/Teilen.h"
#include "model/machining/TeilenKante.h"
#include "model/members/Holz.h"
#include "sheets/ArbeitsBlatt.h"
#include "sheets/ogl/HolzAuswahl.h"
#include "sheets/ogl/HolzeditBefehle.h"
#include "sheets/ogl/WZBearbeitungsWahl.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/SheetIds.h"

namespace
{
// The commands start their first step as soon as the sheets are there.
const struct CTeilenAnmeldung
{
    CTeilenAnmeldung() { RegistriereHolzeditWerkzeug("CWZTeilenHolzWahl", &CWZTeilenHolzWahl::Starte); }
} s_teilenAnmeldung;

// The members to be split at an edge are picked until Enter; each step of a split at a member
// picks one member. The crossing member is always the user's click, even when it is the only one
// offered: a split is not made unasked.
WORD AuswahlFlags(UINT nToolId)
{
    return nToolId == IDS_HE_TEILEN_HOLZ_WAHL ? 0 : CWZGOAuswahlBase::kKeinEinzelStart;
}

WORD Anzahl(UINT nToolId)
{
    return nToolId == IDS_HE_TEILEN_KANTE_WAHL ? 0 : 1;
}
} // namespace

// ---- CWZTeilenHolzWahl

CWZTeilenHolzWahl::CWZTeilenHolzWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                                     std::vector<CRefPointer<CHolz>> vorher)
    : CWZHolzeditSchritt("Fehler in CWZTeilenHolzWahl", nToolId, pBlatt, pBereich, this, AuswahlFlags(nToolId),
                         Anzahl(nToolId), nullptr, nullptr, 0, BearbeitungsWahlOptionen()),
      m_Vorher(std::move(vorher))
{
    BildeKandidaten();
}

CWZBase* CWZTeilenHolzWahl::Starte(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                                   CRefPointer<CGraphObjArray>&, int)
{
    return StarteBearbeitungsWahl([&] { return new CWZTeilenHolzWahl(nToolId, pBlatt, pBereich, {}); },
                                  "Fehler in CWZTeilenHolzWahl");
}

void CWZTeilenHolzWahl::BildeKandidaten()
{
    const CArbeitsZeichnung* pZeichnung = GetBereich() ? GetBereich()->GetZeichnung() : nullptr;
    if (!pZeichnung)
        return;
    if (m_Vorher.empty())
    {
        LadeHoelzerMitAuswahl(*this, pZeichnung->GetGOListe(), &HatKoerper);
        return;
    }
    // A member along the one to be split crosses it nowhere.
    const CPunkt x = LaengsRichtung(*m_Vorher.front());
    LadeHoelzerMitAuswahl(*this, pZeichnung->GetGOListe(),
                          [&x](const CHolz& holz)
                          { return HatKoerper(holz) && !LaengsRichtung(holz).IsParallel(x); });
}

void CWZTeilenHolzWahl::BeendeSchritt()
{
    const std::vector<CHolz*> gewaehlt = GetAuswahlObjekte();
    if (gewaehlt.empty())
        return;
    if (GetToolID() == IDS_HE_TEILEN_HOLZ_SCHRITT)
    {
        if (!m_Vorher.empty())
            TeileAnHolz(*gewaehlt.front());
        return;
    }
    CArbeitsBlatt* pBlatt = GetBlatt();
    MerkeAuswahl(*pBlatt, GetToolID());
    std::vector<CRefPointer<CHolz>> weiter(gewaehlt.begin(), gewaehlt.end());
    CArbeitsBereich* pBereich = GetBereich();
    if (GetToolID() == IDS_HE_TEILEN_KANTE_WAHL)
        StarteBearbeitungsWahl(
            [&] {
                return new CWZ_Holz_trennen_KantenWahl(IDS_HE_TEILEN_KANTE_SCHRITT, pBlatt, pBereich,
                                                       std::move(weiter));
            },
            "Fehler in CWZ_Holz_trennen_KantenWahl");
    else
        StarteBearbeitungsWahl(
            [&] { return new CWZTeilenHolzWahl(IDS_HE_TEILEN_HOLZ_SCHRITT, pBlatt, pBereich, std::move(weiter)); },
            "Fehler in CWZTeilenHolzWahl");
}

void CWZTeilenHolzWahl::TeileAnHolz(CHolz& kreuzend)
{
    CHolz& holz = *m_Vorher.front();
    // The project store holds the split from here on.
    const CRefPointer<CTeilen> pTeilen(new CTeilen(holz, kreuzend));
    AktualisiereVonHandBearbeitet(holz);
    SchliesseBearbeitungAb(GetBlatt(), {IDS_HE_TEILEN_HOLZ_WAHL, IDS_HE_TEILEN_HOLZ_SCHRITT},
                           ID_HE_TEILEN_HOLZ);
}

// ---- CWZ_Holz_trennen_KantenWahl

CWZ_Holz_trennen_KantenWahl::CWZ_Holz_trennen_KantenWahl(UINT nToolId, CArbeitsBlatt* pBlatt,
                                                         CArbeitsBereich* pBereich,
                                                         std::vector<CRefPointer<CHolz>> hoelzer)
    : CWZHolzeditSchritt("Fehler in CWZ_Holz_trennen_KantenWahl", nToolId, pBlatt, pBereich, this, 0, 1, nullptr,
                         nullptr, 0, BearbeitungsWahlOptionen()),
      m_Hoelzer(std::move(hoelzer))
{
    BildeKandidaten();
}

void CWZ_Holz_trennen_KantenWahl::BildeKandidaten()
{
    LadeZeichnungsKanten(*this);
}

void CWZ_Holz_trennen_KantenWahl::BeendeSchritt()
{
    const std::vector<CKante*> kanten = GetAuswahlObjekte();
    if (kanten.empty() || m_Hoelzer.empty())
        return;
    const CKante& kante = *kanten.front();
    // The plane holds the edge and the direction the area looks along: seen in the view, it is the
    // edge.
    const CEbene ebene(*kante.GetAnfangsPunkt(), GetBlickrichtung(GetBereich()), kante.GetRichtung());
    // A failure part way keeps the splits made so far.
    if (ebene.IsValid() && !LaeuftParallel(*m_Hoelzer.front(), ebene))
        for (const CRefPointer<CHolz>& pHolz : m_Hoelzer)
        {
            if (LaeuftParallel(*pHolz, ebene))
                continue;
            // The project store holds the split from here on.
            const CRefPointer<CTeilen_Kante> pTeilen(new CTeilen_Kante(*pHolz, ebene));
            AktualisiereVonHandBearbeitet(*pHolz);
        }
    SchliesseBearbeitungAb(GetBlatt(), {IDS_HE_TEILEN_KANTE_WAHL, IDS_HE_TEILEN_KANTE_SCHRITT}, ID_HE_TEILEN_KANTE);
}
