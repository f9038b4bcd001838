/*
 * Runs the picks that place, edit, delete, move and turn free timbers on their sheet. The member,
 * plane and edge picks fill their candidates from the graphic objects of the active area's
 * drawing, and TCB_OnEnd hands the result to the sheet's class, which does the actual change. A
 * command that needs two inputs chains its picks: the callback builds a second pick of its own
 * class, gives it the first result as a constructor argument and starts it. The carried result, or
 * a second tool id, tells the callback which step it is at. Each TCB_OnEnd here catches whatever
 * its work throws and reports it through MeldeBefehlsFehler, so the exception does not reach the
 * caller.
 */
#include "app/views/WZFreiesHolz.h"

#include "app/views/BlattFreiesHolz.h"
#include "drawings/area/ArbeitsBereich.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "geometry/AffineAbbildung.h"
#include "graphics/objects/GOKante.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/members/Holz.h"
#include "model/members/VerbindungsholzGeometrie.h"
#include "model/positions/BasePosition.h"
#include "sheets/BefehlsFehler.h"
#include "sheets/ogl/HolzAuswahl.h"
#include "sprache/common/ids/SheetIds.h"

#include <algorithm>
#include <vector>

namespace
{
// Objects whose display flags hide them from picks.
constexpr DWORD kNichtWaehlbar = 0x20;
// The area's display flags that let model edges be picked.
constexpr DWORD kKantenSichtbar = 0x8 | 0x400;
// The option words of the picks of one object; the delete pick takes any number.
constexpr WORD kEinObjekt = 1;
// The number 1 means different things by its place: kMehrereObjekte goes into the option argument
// of a pick's constructor, kEinObjekt and kOhneGrenze into the count argument behind it.
constexpr WORD kMehrereObjekte = 1;
constexpr WORD kOhneGrenze = 0;

// The model directions of a member's turn into a model plane: its Z, then its X.
struct SZiel
{
    UINT nId;
    CPunkt z, x;
};
// The member's Y follows as Z x X. For XZ that is (0, -1, 0) x (1, 0, 0) = (0, 0, 1), so the
// member's X and Y come to lie along model X and Z; for YZ it is (0, 1, 0), with the member's X
// upright. The two directions of an entry must stay unit vectors square to each other, as they are
// used without being normalised.
const SZiel kZiele[] = {
    {ID_FREIHOLZ_IN_XY, CPunkt(0, 0, 1, FALSE, FALSE), CPunkt(1, 0, 0, FALSE, FALSE)},
    {ID_FREIHOLZ_IN_XZ, CPunkt(0, -1, 0, FALSE, FALSE), CPunkt(1, 0, 0, FALSE, FALSE)},
    {ID_FREIHOLZ_IN_YZ, CPunkt(-1, 0, 0, FALSE, FALSE), CPunkt(0, 0, 1, FALSE, FALSE)},
};

// Works on a copy, so the caller's vector keeps its length. The position flag is cleared to make
// the result a direction. (0, 3, 4) gives (0, 0.6, 0.8); a zero vector comes back as it is, since
// it cannot be divided by its length.
CPunkt Normiert(CPunkt p)
{
    p.SetPosition(FALSE);
    const double d = p.Betrag();
    return d > 0.0 ? (1.0 / d) * p : p;
}
} // namespace

// The old candidates go before the checks, so a tool without an area or a drawing ends with an
// empty list and not with stale members.
void LadeFreieHoelzer(CWZGraphObjAuswahl<CHolz>& wahl, bool bMitKoerper)
{
    wahl.RemoveAllObjekte();
    const CArbeitsZeichnung* pZeichnung = wahl.GetBereich() ? wahl.GetBereich()->GetZeichnung() : nullptr;
    if (!pZeichnung)
        return;
    LadeHoelzerMitAuswahl(wahl, pZeichnung->GetGOListe(),
                          [bMitKoerper](const CHolz& holz) {
                              return CBlattFreiesHolz::FreiesHolzPositionVon(holz) &&
                                     (!bMitKoerper || holz.GetKoerper());
                          });
}

// ---- the point picks

CWZFreiesHolzPunktWahl::CWZFreiesHolzPunktWahl(UINT nToolId, CBlattFreiesHolz* pBlatt)
    : CWZPktWahlExt(nToolId, pBlatt, pBlatt->GetAktiverBereich(), pBlatt, kFreiesHolzPunktFlags, kEinObjekt,
                    0, nullptr, nullptr, 0, CWZBase::kOption2)
{
}

// The base gets the pick itself as its callback, where CWZFreiesHolzPunktWahl passes the sheet;
// the point therefore arrives in TCB_OnEnd below.
CWZBauteilHolzPunktWahl::CWZBauteilHolzPunktWahl(UINT nToolId, CBlattFreiesHolz* pBlatt, CHolz* pHolz,
                                                 CObjPunkt* pErsterPunkt)
    : CWZPktWahlExt(nToolId, pBlatt, pBlatt->GetAktiverBereich(), this, kFreiesHolzPunktFlags, kEinObjekt, 0,
                    nullptr, nullptr, 0, CWZBase::kOption2),
      m_pFreiesHolzBlatt(pBlatt), m_pHolz(pHolz), m_pErsterPunkt(pErsterPunkt)
{
}

// Turns the picked point into a pure shift of the member. For the reference point it is origin
// minus point: a pick at (200, 50, 0) shifts by (-200, -50, 0). For a move it is second point
// minus first: (100, 0, 0) and then (350, 0, 0) shift by (250, 0, 0).
void CWZBauteilHolzPunktWahl::TCB_OnEnd(const CWZBase&)
{
    try
    {
        const CRefPointer<CObjPunkt> pPunkt = GetPunkt();
        if (!m_pHolz || !pPunkt)
            return;
        CPunkt verschiebung;
        if (GetToolID() == ID_FREIHOLZ_BEZUGSPUNKT)
            verschiebung = CPunkt(0, 0, 0) - *pPunkt;
        else if (!m_pErsterPunkt)
        {
            // The first point of a move changes nothing yet. The new pick has the same tool id but
            // holds this point, so its own callback takes the branch that computes the shift.
            const CRefPointer<CWZBase> pZweiter(
                new CWZBauteilHolzPunktWahl(GetToolID(), m_pFreiesHolzBlatt, m_pHolz, pPunkt));
            pZweiter->Start();
            return;
        }
        else
            // From the first pick to the second.
            verschiebung = *pPunkt - *m_pErsterPunkt;
        // The difference of two points is a displacement, so its position flag is cleared before
        // it goes into the map.
        verschiebung.SetPosition(FALSE);
        m_pFreiesHolzBlatt->Transformiere(*m_pHolz, CAffineAbbildung(CMatrix(), &verschiebung));
    }
    catch (...)
    {
        MeldeBefehlsFehler("Fehler in CWZBauteilHolzPunktWahl::TCB_OnEnd");
    }
}

// ---- the plane pick

CWZfreiHolzFlaechenWahl::CWZfreiHolzFlaechenWahl(UINT nToolId, CBlattFreiesHolz* pBlatt)
    : CWZFlaechenAuswahl<CTraegerFlaeche>(nToolId, pBlatt, pBlatt->GetAktiverBereich(), this, 0, kEinObjekt,
                                          nullptr, nullptr, 0, CWZBase::kOption2, TRUE),
      m_pFreiesHolzBlatt(pBlatt)
{
    ReloadObjekte();
}

// Several graphic objects can share one carrier plane as their root, so planes are gathered in a
// list without duplicates before they are offered. The hidden bit is tested on the graphic object,
// not on the plane: a plane stays available as long as one of its objects can be picked.
void CWZfreiHolzFlaechenWahl::ReloadObjekte()
{
    RemoveAllObjekte();
    const CArbeitsZeichnung* pZeichnung = GetBereich() ? GetBereich()->GetZeichnung() : nullptr;
    if (!pZeichnung)
        return;
    std::vector<CTraegerFlaeche*> flaechen;
    const CGraphObjArray& objekte = pZeichnung->GetGOListe();
    for (int i = 0; i < objekte.GetSize(); ++i)
    {
        const CGraphObj* pObjekt = objekte.GetAt(i);
        auto* pFlaeche = pObjekt ? dynamic_cast<CTraegerFlaeche*>(pObjekt->GetRootObjekt()) : nullptr;
        if (pFlaeche && !(pObjekt->GetStatus() & kNichtWaehlbar) &&
            std::ranges::find(flaechen, pFlaeche) == flaechen.end())
            flaechen.push_back(pFlaeche);
    }
    for (CTraegerFlaeche* pFlaeche : flaechen)
        AddFlaecheMitStift(pFlaeche, pFlaeche, CBlattHolz::kWahlStift, FALSE, FALSE);
}

void CWZfreiHolzFlaechenWahl::TCB_OnEnd(const CWZBase&)
{
    try
    {
        // An empty pick is passed on as a null plane, so EbeneGewaehlt has to cope with null.
        const std::vector<CTraegerFlaeche*> flaechen = GetAuswahlObjekte();
        m_pFreiesHolzBlatt->EbeneGewaehlt(flaechen.empty() ? nullptr : flaechen.back());
    }
    catch (...)
    {
        MeldeBefehlsFehler("Fehler in CWZfreiHolzFlaechenWahl::TCB_OnEnd");
    }
}

// ---- the member picks

CWZfreiHolzWahlDelete::CWZfreiHolzWahlDelete(UINT nToolId, CBlattFreiesHolz* pBlatt)
    : CWZGraphObjAuswahl<CHolz>(nToolId, pBlatt, pBlatt->GetAktiverBereich(), this,
                                nToolId == ID_FREIHOLZ_LOESCHEN ? kMehrereObjekte : 0,
                                nToolId == ID_FREIHOLZ_LOESCHEN ? kOhneGrenze : kEinObjekt, nullptr, nullptr,
                                0, CWZBase::kOption2),
      m_pFreiesHolzBlatt(pBlatt)
{
    m_wOptionen |= CWZBase::kOption20;
    ReloadObjekte();
}

void CWZfreiHolzWahlDelete::TCB_OnEnd(const CWZBase&)
{
    try
    {
        const std::vector<CHolz*> hoelzer = GetAuswahlObjekte();
        if (GetToolID() == ID_FREIHOLZ_LOESCHEN)
        {
            // The positions are looked up through the members and held by reference before
            // anything is removed, so that they outlive the deletion loop.
            std::vector<CRefPointer<CFlaechenPosition>> positionen;
            for (CHolz* pHolz : hoelzer)
                if (CFlaechenPosition* pPosition = CBlattFreiesHolz::FreiesHolzPositionVon(*pHolz))
                    positionen.emplace_back(pPosition);
            // The pick lets go of the members first, so it no longer lists them when their
            // positions are deleted.
            for (CHolz* pHolz : hoelzer)
                EntferneObjekt(pHolz);
            // Two picked members of one position put it into the list twice. The first pass
            // deletes it, and the database check then skips the second entry.
            for (const CRefPointer<CFlaechenPosition>& pPosition : positionen)
                if (pPosition->IsInDataBase())
                    CBlattFreiesHolz::LoescheFreiesHolz(*pPosition);
        }
        else if (!hoelzer.empty())
            m_pFreiesHolzBlatt->Bearbeite(*hoelzer.front());
        // Reached after deleting and after editing, and also when nothing was picked.
        m_pFreiesHolzBlatt->OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
        m_pFreiesHolzBlatt->Aktualisieren();
    }
    catch (...)
    {
        MeldeBefehlsFehler("Fehler in CWZfreiHolzWahlDelete::TCB_OnEnd");
    }
}

CWZ_Bauteilwahl::CWZ_Bauteilwahl(UINT nToolId, CBlattFreiesHolz* pBlatt)
    : CWZGraphObjAuswahl<CHolz>(nToolId, pBlatt, pBlatt->GetAktiverBereich(), this, 0, kEinObjekt, nullptr,
                                nullptr, 0, CWZBase::kOption2),
      m_pFreiesHolzBlatt(pBlatt)
{
    ReloadObjekte();
}

// Picks the next step by the tool id: the move commands go on to a point pick, the edge command to
// an edge pick, and the turns into a model plane are done at once. An id that is in none of these
// groups changes nothing.
void CWZ_Bauteilwahl::TCB_OnEnd(const CWZBase&)
{
    try
    {
        const std::vector<CHolz*> hoelzer = GetAuswahlObjekte();
        if (hoelzer.empty())
            return;
        CHolz* pHolz = hoelzer.back();
        const UINT nId = GetToolID();
        if (nId == ID_FREIHOLZ_BEZUGSPUNKT || nId == ID_FREIHOLZ_VERSCHIEBEN)
        {
            const CRefPointer<CWZBase> pWahl(
                new CWZBauteilHolzPunktWahl(nId, m_pFreiesHolzBlatt, pHolz, nullptr));
            pWahl->Start();
            return;
        }
        if (nId == ID_FREIHOLZ_AN_KANTE)
        {
            const CRefPointer<CWZBase> pWahl(
                new CWZ_Bauteil_Kantenwahl(nId, m_pFreiesHolzBlatt, pHolz, nullptr));
            pWahl->Start();
            return;
        }
        for (const SZiel& ziel : kZiele)
            if (ziel.nId == nId)
            {
                const CBasePosition* pPosition = pHolz->GetPosition();
                if (!pPosition)
                    return;
                CPunkt x, y, z;
                // The member's present directions are the source of the turn. Only X and Z are
                // used, as they fix the frame; they are normalised to match the unit vectors in
                // kZiele.
                pPosition->GetRichtungen(x, y, z);
                // The frame of (Z, X) carried onto the frame of the target pair, about the origin.
                m_pFreiesHolzBlatt->Transformiere(*pHolz,
                                                  CAffineAbbildung(ziel.z, Normiert(z), ziel.x, Normiert(x)));
            }
    }
    catch (...)
    {
        MeldeBefehlsFehler("Fehler in CWZ_Bauteilwahl::TCB_OnEnd");
    }
}

// ---- the edge pair

CWZ_Bauteil_Kantenwahl::CWZ_Bauteil_Kantenwahl(UINT nToolId, CBlattFreiesHolz* pBlatt, CHolz* pHolz,
                                               CObjKante* pErsteKante)
    : CWZGraphObjAuswahl<CObjKante>(nToolId, pBlatt, pBlatt->GetAktiverBereich(), this, 0, kEinObjekt,
                                    nullptr, nullptr, 0, CWZBase::kOption2),
      m_pFreiesHolzBlatt(pBlatt), m_pHolz(pHolz), m_pErsteKante(pErsteKante)
{
    ReloadObjekte();
}

void CWZ_Bauteil_Kantenwahl::ReloadObjekte()
{
    RemoveAllObjekte();
    const CArbeitsBereich* pBereich = GetBereich();
    const CArbeitsZeichnung* pZeichnung = pBereich ? pBereich->GetZeichnung() : nullptr;
    // Both bits must be set: flags holding 0x8 without 0x400 leave 0x8 after the mask, which
    // differs from 0x408, and the list stays empty.
    if (!pZeichnung || (pBereich->GetFlags() & kKantenSichtbar) != kKantenSichtbar)
        return;
    const CGraphObjArray& objekte = pZeichnung->GetGOListe();
    for (int i = 0; i < objekte.GetSize(); ++i)
        if (auto* pGO = dynamic_cast<CGOKante*>(objekte.GetAt(i)); pGO && pGO->GetKante())
            AddObjekt(pGO, pGO->GetKante(), FALSE, FALSE);
}

// Each edge and the viewing direction span a plane; the map brings the second plane onto the
// first. Seen along (0, 0, 1), let the first edge run along X at y = 3 and the second along Y at x
// = 5. The normals are a = (0, 1, 0) and b = (-1, 0, 0). The turn taking b to a carries (5, 0, 0)
// to (0, -5, 0), and the shift (3 + 5) * a then brings it to (0, 3, 0), on the first line.
CAffineAbbildung CWZ_Bauteil_Kantenwahl::AnKante(const CObjKante& erste, const CObjKante& zweite,
                                                 const CPunkt& v)
{
    const CPunkt sicht = Normiert(v);
    const auto ebene = [&](const CObjKante& kante, CPunkt& normale)
    {
        // A copy, so that setting the position flag leaves the edge's own point alone. The flag
        // makes the map shift it as a point and not treat it as a direction.
        CPunkt anfang = *kante.GetAnfangsPunktGerichtet();
        anfang.SetPosition(TRUE);
        CPunkt richtung;
        kante.GetRichtung(richtung);
        normale = Normiert(sicht.Kreuzprodukt(Normiert(richtung)));
        return anfang;
    };
    CPunkt a, b;
    const CPunkt p1 = ebene(erste, a);
    const CPunkt p2 = ebene(zweite, b);
    // The sign of a normal depends on the direction in which its edge runs. Flipping a when the
    // two point apart keeps the turn at 90 degrees or less and still describes the same plane.
    if (a.Skalarprodukt(b) < 0.0)
        a = -1.0 * a;
    // A turn about the viewing direction that takes the second plane's normal to the first's.
    CAffineAbbildung abbildung(sicht, sicht, a, b);
    const CPunkt p2Gedreht = abbildung.GetBild(p2);
    // The foot points from the origin on the first plane and on the turned second one.
    CPunkt verschiebung = (a.Skalarprodukt(p1) - a.Skalarprodukt(p2Gedreht)) * a;
    // The shift is measured after the turn, because the turn is about the model origin and moves
    // the second edge as well.
    verschiebung.SetPosition(FALSE);
    abbildung.Verschiebe(verschiebung);
    return abbildung;
}

// Serves both steps by counting edges: the one picked now, plus the first edge if this pick
// carries one. One edge alone leads to the next pick, two lead to the turn. If the second pick
// ends empty, the carried edge is the only entry and the second is asked for again.
void CWZ_Bauteil_Kantenwahl::TCB_OnEnd(const CWZBase&)
{
    try
    {
        std::vector<CObjKante*> kanten = GetAuswahlObjekte();
        if (m_pErsteKante)
            kanten.push_back(m_pErsteKante);
        if (kanten.size() != 2 || !m_pHolz)
        {
            if (kanten.empty())
                return;
            // The edge stays marked while the second is asked for.
            m_pFreiesHolzBlatt->AddSelektion(GetToolID(), TRUE);
            m_pFreiesHolzBlatt->OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
            // The next pick holds its own copy of the edge, which does not depend on the drawing's
            // object while the user chooses the second one.
            CRefPointer<CObjKante> pKopie(new CObjKante(*kanten.front()));
            const CRefPointer<CWZBase> pZweite(
                new CWZ_Bauteil_Kantenwahl(GetToolID(), m_pFreiesHolzBlatt, m_pHolz, pKopie));
            pZweite->Start();
            return;
        }
        // The edge picked first came last.
        const CObjKante& erste = *kanten[1];
        const CObjKante& zweite = *kanten[0];
        CPunkt x, y, sicht;
        if (!GetBereich() || !GetBereich()->GetAchsen(&x, &y, &sicht))
            return;
        m_pFreiesHolzBlatt->RemoveSelektion(0);
        m_pFreiesHolzBlatt->Transformiere(*m_pHolz, AnKante(erste, zweite, sicht));
    }
    catch (...)
    {
        MeldeBefehlsFehler("Fehler in CWZ_Bauteil_Kantenwahl::TCB_OnEnd");
    }
}

// ---- the placing edge shift

CWZKanteVerschieben_FreiesHolz::CWZKanteVerschieben_FreiesHolz(UINT nToolId, CBlattFreiesHolz* pBlatt,
                                                               const CPunkt& richtung)
    : CWZKanteVerschieben(nToolId, pBlatt, pBlatt->GetAktiverBereich(), this, richtung),
      m_pFreiesHolzBlatt(pBlatt)
{
    m_wOptionen |= CWZBase::kOption20;
}

void CWZKanteVerschieben_FreiesHolz::TCB_OnEnd(const CWZBase&)
{
    try
    {
        // The mark goes and the sheet is rebuilt before the timber is placed at the model point
        // the shift ended on.
        m_pFreiesHolzBlatt->RemoveSelektion(ID_FREIHOLZ_VERSCHIEBEN_MARKE);
        m_pFreiesHolzBlatt->OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
        m_pFreiesHolzBlatt->Positioniere(GetModellPunkt());
    }
    catch (...)
    {
        MeldeBefehlsFehler("Fehler in CWZKanteVerschieben_FreiesHolz::TCB_OnEnd");
    }
}

// The sheet gives up the placing first, then the base ends the tool and supplies the result.
int CWZKanteVerschieben_FreiesHolz::Cancel()
{
    m_pFreiesHolzBlatt->PositionierenAbgebrochen();
    return CWZKanteVerschieben::Cancel();
}

// ---- the members of a connecting timber

CWZfreiHolzHolzwahlWahl::CWZfreiHolzHolzwahlWahl(UINT nToolId, CBlattFreiesHolz* pBlatt,
                                                 std::vector<CRefPointer<CHolz>> gewaehlt, int nEnde1)
    : CWZGraphObjAuswahl<CHolz>(nToolId, pBlatt, pBlatt->GetAktiverBereich(), this, kMehrereObjekte,
                                kOhneGrenze, nullptr, nullptr, 0, CWZBase::kOption2),
      m_pFreiesHolzBlatt(pBlatt), m_Gewaehlt(std::move(gewaehlt)), m_nEnde1(nEnde1)
{
    // The base was built without a limit; this sets the count to one member.
    SetAnzahl(kEinObjekt);
    m_wOptionen |= CWZBase::kOption20;
    // Must follow the initialisation of m_Gewaehlt, which the filter in ReloadObjekte reads.
    ReloadObjekte();
}

// Unlike the other member picks, this one accepts members outside free-timber positions too.
// Chosen members are recognised by address, so a timber cannot be joined to itself.
void CWZfreiHolzHolzwahlWahl::ReloadObjekte()
{
    RemoveAllObjekte();
    const CArbeitsZeichnung* pZeichnung = GetBereich() ? GetBereich()->GetZeichnung() : nullptr;
    if (!pZeichnung)
        return;
    LadeHoelzerMitAuswahl(*this, pZeichnung->GetGOListe(),
                          [this](const CHolz& holz)
                          {
                              return holz.GetKoerper() &&
                                     std::ranges::none_of(m_Gewaehlt, [&](const CRefPointer<CHolz>& p)
                                                          { return p.operator CHolz*() == &holz; });
                          });
}

// Projects the last click from the sheet back into the model at depth 0 and lets VerbindungsEnde
// judge it along the viewing direction. The second pick also passes the first member, the first
// pick passes null. Without an area or its axes the answer is kVerbindungsEndeEnde.
int CWZfreiHolzHolzwahlWahl::BestimmeEnde(const CHolz& holz) const
{
    const CArbeitsBereich* pBereich = GetBereich();
    CPunkt u, v, sicht;
    if (!pBereich || !pBereich->GetAchsen(&u, &v, &sicht))
        return kVerbindungsEndeEnde;
    const CPunkt punkt = pBereich->RueckProjektion(pBereich->BlattZuWelt(m_VorherigerPunkt), 0.0);
    return VerbindungsEnde(punkt, sicht, holz,
                           m_Gewaehlt.empty() ? nullptr : m_Gewaehlt.front().operator CHolz*());
}

void CWZfreiHolzHolzwahlWahl::TCB_OnEnd(const CWZBase&)
{
    try
    {
        std::vector<CRefPointer<CHolz>> hoelzer;
        for (CHolz* pHolz : GetAuswahlObjekte())
            hoelzer.emplace_back(pHolz);
        if (hoelzer.empty())
            return;
        m_pFreiesHolzBlatt->AddSelektion(GetToolID(), TRUE);
        m_pFreiesHolzBlatt->OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
        // Has to be computed before the branch below, which moves hoelzer into the next pick and
        // leaves the list unusable here.
        const int nEnde = BestimmeEnde(*hoelzer.front());
        if (GetToolID() == ID_FREIHOLZ_HOLZ1)
        {
            const CRefPointer<CWZBase> pZweites(new CWZfreiHolzHolzwahlWahl(
                ID_FREIHOLZ_HOLZ2, m_pFreiesHolzBlatt, std::move(hoelzer), nEnde));
            pZweites->Start();
        }
        else if (!m_Gewaehlt.empty())
            m_pFreiesHolzBlatt->NeuesVerbindungsholz(*m_Gewaehlt.front(), m_nEnde1, *hoelzer.front(), nEnde);
    }
    catch (...)
    {
        MeldeBefehlsFehler("Fehler in CWZfreiHolzHolzwahlWahl::TCB_OnEnd");
    }
}
