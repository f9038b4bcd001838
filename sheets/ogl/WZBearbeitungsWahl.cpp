/*
 * Loads candidates into the picks of the machining steps, starts their tools and tidies the sheet
 * when a machining ends. No state is kept here between calls: it lies in the pick, the sheet and
 * the members handed in. The functions that load candidates empty the pick before they look at its
 * area or member, so they can be called again at any time and leave nothing stale behind. Walks
 * over the members of a drawing go through FuerHoelzerMitKoerper.
 */
#include "sheets/ogl/WZBearbeitungsWahl.h"

#include "core/GraphObjArray.h"
#include "drawings/area/ArbeitsBereich.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "geometry/Ebene.h"
#include "geometry/Parameter.h"
#include "graphics/objects/GOPunkt.h"
#include "model/members/GOWahlMultiPlane.h"
#include "model/members/Holz.h"
#include "model/positions/HolzMuster.h"
#include "sheets/ArbeitsBlatt.h"
#include "sheets/BefehlsFehler.h"
#include "sheets/ogl/HolzeditDienste.h"
#include "sheets/tools/WZAuswahl.h"
#include "sheets/tools/WZBase.h"
#include "sheets/tools/WZGOAuswahlBase.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

WORD BearbeitungsWahlOptionen()
{
    return CWZBase::kOption2 | CWZBase::kOption20;
}

CWZBase* StarteBearbeitungsWahl(const std::function<CWZBase*()>& mache, LPCTSTR pszWo)
{
    try
    {
        // Held from the moment it is made, so that a tool that does not start, or a throw on the
        // way, lets go of it. The caller gets a bare pointer: a started tool lives on through
        // references held elsewhere.
        const CRefPointer<CWZBase> pTool(mache());
        if (!pTool->Start())
            return nullptr;
        pTool->SetStatusText(pTool->GetToolID());
        return pTool;
    }
    catch (...)
    {
        // The user's command ends here: the failure is told, with its place under /CATCH.
        MeldeBefehlsFehler(pszWo);
        return nullptr;
    }
}

void FuerHoelzerMitKoerper(const CArbeitsBereich* pBereich, const std::function<void(CHolz&)>& tun)
{
    const CArbeitsZeichnung* pZeichnung = pBereich ? pBereich->GetZeichnung() : nullptr;
    if (!pZeichnung)
        return;
    // Several objects can have the same member as root. With objects of A, A and B the function is
    // called for A and B: the second insert of A reports false.
    std::set<const CHolz*> gesehen;
    const CGraphObjArray& objekte = pZeichnung->GetGOListe();
    for (int i = 0; i < objekte.GetSize(); ++i)
        if (auto* pHolz = dynamic_cast<CHolz*>(objekte.GetAt(i)->GetRootObjekt());
            pHolz && pHolz->GetKoerper() && gesehen.insert(pHolz).second)
            tun(*pHolz);
}

void BieteHolzTeileAn(CWZGraphObjAuswahl<CGOWahlMultiPlane>& wahl, std::initializer_list<int> teile,
                      const std::function<bool(const CHolz&)>& bAnbieten)
{
    // Held across the emptying, so that a pick only the tool held does not go.
    std::vector<CRefPointer<CGOWahlMultiPlane>> gewaehlt;
    for (CGOWahlMultiPlane* pTeil : wahl.GetAuswahlObjekte())
        gewaehlt.emplace_back(pTeil);
    wahl.RemoveAllObjekte();
    // The kept picks go in first and with TRUE, the new offers below with FALSE; this keeps them
    // picked and at the front.
    for (CGOWahlMultiPlane* pTeil : gewaehlt)
        wahl.AddObjekt(pTeil, pTeil, TRUE, FALSE);
    FuerHoelzerMitKoerper(wahl.GetBereich(),
                          [&](CHolz& holz)
                          {
                              // An empty std::function counts as false here, so that a call
                              // without a test is never made through it.
                              if (bAnbieten && !bAnbieten(holz))
                                  return;
                              for (const int nTeil : teile)
                              {
                                  const CRefPointer<CGOWahlMultiPlane> pTeil(new CGOWahlMultiPlane(&holz, nTeil));
                                  wahl.AddObjekt(pTeil, pTeil, FALSE, FALSE);
                              }
                          });
}

void BieteKoerperEckenAn(CWZGOAuswahlBase& wahl, CHolz* pHolz)
{
    wahl.RemoveAllGraphObj();
    const CHolzMultiPlane* pKoerper = pHolz ? pHolz->GetKoerper() : nullptr;
    if (!pKoerper)
        return;
    // The array is set up to count from 1, which is why the loop runs from 1 up to and including
    // the upper bound.
    CRefObjectArray<CObjPunkt> punkte{1};
    pKoerper->GetPunkte(punkte);
    std::vector<const CObjPunkt*> angeboten;
    for (int i = 1; i <= punkte.GetUpperBound(); ++i)
    {
        const CObjPunkt* pPunkt = punkte.GetAt(i);
        // Points are told apart by address, not by coordinates: the body can list one point object
        // repeatedly, and only its first mention becomes a candidate.
        if (!pPunkt || !pPunkt->IsKantenEnde() ||
            std::find(angeboten.begin(), angeboten.end(), pPunkt) != angeboten.end())
            continue;
        angeboten.push_back(pPunkt);
        // The candidate gets a new point made from the coordinates, so it does not share the point
        // object of the body.
        const CRefPointer<CGOPunkt> pEcke(new CGOPunkt(
            *pHolz, new CObjPunkt(static_cast<const CPunkt&>(*pPunkt)), CGOPunkt::kArtGesammelt));
        pEcke->SetOwner(pHolz);
        wahl.AddGraphObj(pEcke, FALSE);
    }
}

bool BietetZeichnungsObjekteAn(const CArbeitsBereich* pBereich)
{
    constexpr DWORD kFlags = CArbeitsBereich::BEREICH_AKTIV | CArbeitsBereich::BEREICH_PICKBAR;
    // Both bits must be set. With only BEREICH_AKTIV set, the masked value differs from kFlags and
    // the area offers nothing; a test against zero would let it through.
    return pBereich && (pBereich->GetFlags() & kFlags) == kFlags;
}

void LadeZeichnungsKanten(CWZKantenAuswahl<CKante>& wahl)
{
    wahl.RemoveAllObjekte();
    CArbeitsBereich* pBereich = wahl.GetBereich();
    if (!BietetZeichnungsObjekteAn(pBereich) || !pBereich->GetZeichnung())
        return;
    const CRefPointer<CGraphObjArray> pKanten(new CGraphObjArray);
    pBereich->GetZeichnung()->GetGOListe().SammleKanten(pBereich, pKanten);
    wahl.SetzeKanten(pKanten, TRUE);
}

CPunkt GetBlickrichtung(const CArbeitsBereich* pBereich)
{
    // The preset (0, 0, 1) is the answer when there is no area; otherwise GetAchsen is given it to
    // fill, with x and y needed just for the call.
    CPunkt x, y, blick(0.0, 0.0, 1.0);
    if (pBereich)
        pBereich->GetAchsen(&x, &y, &blick);
    blick.SetPosition(FALSE);
    return blick;
}

CPunkt LaengsRichtung(const CHolz& holz)
{
    CPunkt x;
    holz.GetRichtungX(x);
    return x;
}

void AktualisiereMitBearbeitungen(CHolz& holz)
{
    CHolzeditDienste::Get().Aktualisieren(holz, TRUE);
}

void AktualisiereVonHandBearbeitet(CHolz& holz)
{
    // Computed first, so that the pattern is told about a member whose machinings are already
    // worked in.
    AktualisiereMitBearbeitungen(holz);
    if (CHolzMuster* pMuster = holz.GetMuster())
        pMuster->VonHandBearbeitet(holz);
}

void MerkeAuswahl(CArbeitsBlatt& blatt, UINT nToolId)
{
    blatt.AddSelektion(nToolId, TRUE);
    blatt.OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
}

void SchliesseBearbeitungAb(CArbeitsBlatt* pBlatt, std::initializer_list<UINT> selektionen, UINT nNeustart)
{
    if (!pBlatt)
        return;
    for (const UINT nSchluessel : selektionen)
        pBlatt->RemoveSelektion(nSchluessel);
    // Posting only queues the command, so it does not start inside this call, while the step that
    // ends is still at work.
    if (nNeustart)
        pBlatt->PostMessage(WM_COMMAND, nNeustart, 0);
    pBlatt->OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
}

std::vector<CGOWahlMultiPlane*> GewaehlteKoepfe(const CGraphObjArray* pArray)
{
    std::vector<CGOWahlMultiPlane*> koepfe;
    // A null array ends the loop at once and gives an empty list. The result holds bare pointers,
    // so whoever owns the array must keep it while they are used.
    for (int i = 0; pArray && i < pArray->GetSize(); ++i)
        if (auto* pKopf = dynamic_cast<CGOWahlMultiPlane*>(pArray->GetAt(i)); pKopf && pKopf->GetHolz())
            koepfe.push_back(pKopf);
    return koepfe;
}

bool LaeuftParallel(const CHolz& holz, const CEbene& ebene)
{
    CPunkt x;
    holz.GetRichtungX(x);
    // The plane runs along the member when its normal is square to the length direction. For x =
    // (1, 0, 0), a normal of (0, 0, 1) gives 0 and true, one of (-1, 0, 0) gives -1, whose
    // absolute value 1 is beyond the tolerance.
    return std::fabs(ebene.GetNormale().Skalarprodukt(x)) < GeoEps();
}
