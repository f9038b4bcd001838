/*
 * Joins two members by a corner joint, using one class for both picks. What tells the steps apart
 * is the array of earlier heads: without heads the step is the first, and its end starts a second
 * instance that receives the pick. With heads, the candidates are filtered against them and the
 * end of the step makes the joint from both picks. The end then updates both members and closes
 * the command.
 */
#include "sheets/ogl/WZScherzapfen.h"

#include "model/machining/Scherzapfen.h"
#include "model/members/Holz.h"
#include "sheets/ArbeitsBlatt.h"
#include "sheets/ogl/HolzeditBefehle.h"
#include "sheets/ogl/WZBearbeitungsWahl.h"
#include "sprache/common/ids/SheetIds.h"

namespace
{
// The command starts its first step as soon as the sheets are there.
const struct CScherzapfenAnmeldung
{
    CScherzapfenAnmeldung()
    {
        RegistriereHolzeditWerkzeug("CWZ_Scherzapfen_HolzWahl", &CWZ_Scherzapfen_HolzWahl::Starte);
    }
} s_scherzapfenAnmeldung;

constexpr LPCTSTR kWo = "Fehler in CWZ_Scherzapfen_HolzWahl";

// The heads of the array, in their order.
std::vector<CGOWahlMultiPlane*> Koepfe(const CGraphObjArray* pArray)
{
    // A null array counts as no heads, which the callers read as the first step.
    return pArray ? GewaehlteKoepfe(pArray) : std::vector<CGOWahlMultiPlane*>{};
}

// Whether none of the member's axes across it is parallel to one of the other's.
bool IstVerdreht(const CHolz& holz, const CHolz& andere)
{
    CPunkt x, y, z, xa, ya, za;
    holz.GetRichtungen(x, y, z);
    andere.GetRichtungen(xa, ya, za);
    // One parallel pair is enough to pass. Cross axes (0, 1, 0) and (0, 0, 1) against (1, 0, 0)
    // and (0, 0, 1) share the last one; turn the second pair by 45 degrees about y and no axis
    // matches, so the member counts as turned.
    return !y.IsParallel(ya) && !y.IsParallel(za) && !z.IsParallel(ya) && !z.IsParallel(za);
}

// Whether the second step offers the member: not picked before, not in line with the first pick's
// member, not turned against it.
bool Bietbar(const CHolz& holz, const std::vector<CGOWahlMultiPlane*>& vorher)
{
    if (vorher.empty())
        return true;
    // Members are compared by address, so both heads of a member already picked drop out, not just
    // the picked one.
    for (const CGOWahlMultiPlane* pKopf : vorher)
        if (pKopf->GetHolz() == &holz)
            return false;
    const CHolz& erstes = *vorher.front()->GetHolz();
    return !LaengsRichtung(holz).IsParallel(LaengsRichtung(erstes)) && !IstVerdreht(holz, erstes);
}
} // namespace

CWZ_Scherzapfen_HolzWahl::CWZ_Scherzapfen_HolzWahl(UINT nToolId, CArbeitsBlatt* pBlatt,
                                                   CArbeitsBereich* pBereich,
                                                   const CRefPointer<CGraphObjArray>& vorher)
    : CWZHolzeditSchritt(kWo, nToolId, pBlatt, pBereich, this, 0, 1, nullptr, nullptr, 0,
                         BearbeitungsWahlOptionen()),
      m_pVorher(vorher)
{
    // The earlier heads must be stored by now, because the filter reads them.
    BildeKandidaten();
}

CWZBase* CWZ_Scherzapfen_HolzWahl::Starte(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                                          CRefPointer<CGraphObjArray>& vorher, int)
{
    return StarteBearbeitungsWahl(
        [&] { return new CWZ_Scherzapfen_HolzWahl(nToolId, pBlatt, pBereich, vorher); }, kWo);
}

void CWZ_Scherzapfen_HolzWahl::BildeKandidaten()
{
    // Each build makes new head objects, so the old ones are cleared first; otherwise every head
    // would be offered twice.
    RemoveAllObjekte();
    const std::vector<CGOWahlMultiPlane*> vorher = Koepfe(m_pVorher);
    FuerHoelzerMitKoerper(GetBereich(),
                          [&](CHolz& holz)
                          {
                              if (!Bietbar(holz, vorher))
                                  return;
                              for (const int nTeil : {CGOWahlMultiPlane::kAnfang, CGOWahlMultiPlane::kEnde})
                              {
                                  const CRefPointer<CGOWahlMultiPlane> pTeil(
                                      new CGOWahlMultiPlane(&holz, nTeil));
                                  AddObjekt(pTeil, pTeil, FALSE, FALSE);
                              }
                          });
}

void CWZ_Scherzapfen_HolzWahl::BeendeSchritt()
{
    // The pick is put into the same kind of array as the earlier heads, so it can be read by the
    // same helper and handed on unchanged.
    const CRefPointer<CGraphObjArray> gewaehlt(new CGraphObjArray);
    for (CGOWahlMultiPlane* pWahl : GetAuswahlObjekte())
        gewaehlt->Add(pWahl);
    const std::vector<CGOWahlMultiPlane*> diese = Koepfe(gewaehlt);
    if (diese.empty())
        return;
    CArbeitsBlatt* pBlatt = GetBlatt();
    MerkeAuswahl(*pBlatt, GetToolID());
    const std::vector<CGOWahlMultiPlane*> vorher = Koepfe(m_pVorher);
    // No earlier heads means this was the first pick: it is passed on and no joint is made yet.
    if (vorher.empty())
    {
        CArbeitsBereich* pBereich = GetBereich();
        StarteBearbeitungsWahl(
            [&]
            { return new CWZ_Scherzapfen_HolzWahl(IDS_HE_SCHERZAPFEN_ZAPFEN, pBlatt, pBereich, gewaehlt); },
            kWo);
        return;
    }
    // The order is part of the result: the member picked first goes in as the first argument, with
    // its own head, and swapping the two would swap their roles in the joint.
    CHolz& a = *vorher.front()->GetHolz();
    CHolz& b = *diese.front()->GetHolz();
    // The project store holds the joint from here on.
    const CRefPointer<CScherzapfen> pZapfen(
        new CScherzapfen(a, b, vorher.front()->GetTeil(), diese.front()->GetTeil()));
    pZapfen->SetUserBearbeitung(1);
    // The joint shapes both members, so both are brought up to date, and only after it exists.
    AktualisiereMitBearbeitungen(a);
    AktualisiereMitBearbeitungen(b);
    SchliesseBearbeitungAb(pBlatt, {0}, ID_HE_SCHERZAPFEN);
}
