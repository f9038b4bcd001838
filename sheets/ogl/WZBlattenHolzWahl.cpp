/*
 * Makes a lap between two members out of two picks that run as two instances of one tool class.
 * When the first ends, BeendeSchritt packs its picks into an array and starts the second with it;
 * when the second ends, the first valid pick of that array and its own go to ErzeugeBlatt. The
 * tool id alone decides which step an instance is, through the table kSchritte, and what it
 * offers. The earlier picks must therefore stay alive in m_pVorher until the second step is done.
 */
#include "sheets/ogl/WZBlattenHolzWahl.h"

#include "model/machining/Blatten.h"
#include "model/machining/BlattenLinear.h"
#include "model/members/Holz.h"
#include "sheets/ArbeitsBlatt.h"
#include "sheets/ogl/HolzeditBefehle.h"
#include "sheets/ogl/WZBearbeitungsWahl.h"
#include "sprache/common/ids/SheetIds.h"

namespace
{
// The commands start their first step as soon as the sheets are there.
const struct CBlattenAnmeldung
{
    CBlattenAnmeldung() { RegistriereHolzeditWerkzeug("CWZBlattenHolzWahl", &CWZBlattenHolzWahl::Starte); }
} s_blattenAnmeldung;

// The second step of each first step, and the command each second step starts again.
struct CBlattSchritt
{
    UINT nErster, nZweiter, nBefehl;
};
// An id in the first column makes BeendeSchritt start the second step, an id in the second leads
// to the lap and to the command posted afterwards. A new kind of lap needs a row here, and its ids
// must be considered in WaehltGanzeHoelzer and in the switch of ErzeugeBlatt too.
constexpr CBlattSchritt kSchritte[] = {
    {IDS_HE_BLATT_WAHL, IDS_HE_BLATT_SCHRITT, ID_HE_BLATT},
    {IDS_HE_BLATT_MITTE_WAHL, IDS_HE_BLATT_MITTE_SCHRITT, ID_HE_BLATT_MITTE},
    {IDS_HE_KAMM_LEISTE_WAHL, IDS_HE_KAMM_LEISTE_SCHRITT, ID_HE_KAMM_LEISTE},
};

// Null tells BeendeSchritt that the tool is not a first step.
const CBlattSchritt* SchrittMitErstem(UINT nToolId)
{
    for (const CBlattSchritt& schritt : kSchritte)
        if (schritt.nErster == nToolId)
            return &schritt;
    return nullptr;
}

const CBlattSchritt* SchrittMitZweitem(UINT nToolId)
{
    for (const CBlattSchritt& schritt : kSchritte)
        if (schritt.nZweiter == nToolId)
            return &schritt;
    return nullptr;
}

bool WaehltGanzeHoelzer(UINT nToolId)
{
    // IDS_HE_KAMM_LEISTE_SCHRITT is absent on purpose of its lap: ErzeugeBlatt passes on the head
    // picked in that step, so heads must be offered there.
    return nToolId == IDS_HE_BLATT_MITTE_WAHL || nToolId == IDS_HE_BLATT_MITTE_SCHRITT ||
           nToolId == IDS_HE_KAMM_LEISTE_WAHL;
}

// Entries of another type or without a member are skipped, which is what lets ErzeugeBlatt
// dereference GetHolz without a test.
CGOWahlMultiPlane* ErsteWahl(const CGraphObjArray* pArray)
{
    for (int i = 0; pArray && i < pArray->GetSize(); ++i)
        if (auto* pWahl = dynamic_cast<CGOWahlMultiPlane*>(pArray->GetAt(i)); pWahl && pWahl->GetHolz())
            return pWahl;
    return nullptr;
}

// Compares the member, not the part: after a pick of one head, the other head of the same member
// is not offered either.
bool IstGewaehlt(const CGraphObjArray* pArray, const CHolz& holz)
{
    for (int i = 0; pArray && i < pArray->GetSize(); ++i)
        if (auto* pWahl = dynamic_cast<CGOWahlMultiPlane*>(pArray->GetAt(i));
            pWahl && pWahl->GetHolz() == &holz)
            return true;
    return false;
}
} // namespace

CWZBlattenHolzWahl::CWZBlattenHolzWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                                       const CRefPointer<CGraphObjArray>& vorher)
    : CWZHolzeditSchritt("Fehler in CWZBlattenHolzWahl", nToolId, pBlatt, pBereich, this, 0, 1, nullptr,
                         nullptr, 0, BearbeitungsWahlOptionen()),
      m_pVorher(vorher)
{
    // Needs m_pVorher, so it must stay in the body, after the initialisers.
    BildeKandidaten();
}

CWZBase* CWZBlattenHolzWahl::Starte(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                                    CRefPointer<CGraphObjArray>& vorher, int)
{
    return StarteBearbeitungsWahl([&] { return new CWZBlattenHolzWahl(nToolId, pBlatt, pBereich, vorher); },
                                  "Fehler in CWZBlattenHolzWahl");
}

void CWZBlattenHolzWahl::BildeKandidaten()
{
    RemoveAllObjekte();
    const std::vector<int> teile =
        WaehltGanzeHoelzer(GetToolID())
            ? std::vector<int>{CGOWahlMultiPlane::kGanzesHolz}
            : std::vector<int>{CGOWahlMultiPlane::kAnfang, CGOWahlMultiPlane::kEnde};
    FuerHoelzerMitKoerper(GetBereich(),
                          [&](CHolz& holz)
                          {
                              if (IstGewaehlt(m_pVorher, holz))
                                  return;
                              for (const int nTeil : teile)
                              {
                                  const CRefPointer<CGOWahlMultiPlane> pTeil(
                                      new CGOWahlMultiPlane(&holz, nTeil));
                                  AddObjekt(pTeil, pTeil, FALSE, FALSE);
                              }
                          });
}

void CWZBlattenHolzWahl::BeendeSchritt()
{
    // The array holds the picks for the second tool, beyond the end of this one.
    const CRefPointer<CGraphObjArray> gewaehlt(new CGraphObjArray);
    for (CGOWahlMultiPlane* pWahl : GetAuswahlObjekte())
        gewaehlt->Add(pWahl);
    // With no usable pick the step ends here, before the sheet is touched.
    CGOWahlMultiPlane* pDiese = ErsteWahl(gewaehlt);
    if (!pDiese)
        return;
    CArbeitsBlatt* pBlatt = GetBlatt();
    pBlatt->AddSelektion(GetToolID(), FALSE);
    pBlatt->OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
    if (const CBlattSchritt* pErster = SchrittMitErstem(GetToolID()))
    {
        // Fetched before the next tool is made. The lambda captures these locals by reference,
        // which holds because it is called before StarteBearbeitungsWahl returns.
        CArbeitsBereich* pBereich = GetBereich();
        StarteBearbeitungsWahl(
            [&] { return new CWZBlattenHolzWahl(pErster->nZweiter, pBlatt, pBereich, gewaehlt); },
            "Fehler in CWZBlattenHolzWahl");
        return;
    }
    if (const CGOWahlMultiPlane* pErste = ErsteWahl(m_pVorher))
        ErzeugeBlatt(*pErste, *pDiese);
}

void CWZBlattenHolzWahl::ErzeugeBlatt(const CGOWahlMultiPlane& erste, const CGOWahlMultiPlane& zweite)
{
    const CBlattSchritt* pSchritt = SchrittMitZweitem(GetToolID());
    if (!pSchritt)
        return;
    // k is the member of the first step, s that of the second; the constructors below depend on
    // this order.
    CHolz& k = *erste.GetHolz();
    CHolz& s = *zweite.GetHolz();
    CRefPointer<CBlatten> pBlatt;
    switch (GetToolID())
    {
    case IDS_HE_BLATT_SCHRITT:
    {
        CPunkt xK, xS;
        k.GetRichtungX(xK);
        s.GetRichtungX(xS);
        // This case returns before the shared end below, so it clears the selection sets itself
        // and posts no command.
        if (xK.IsParallel(xS))
        {
            // Members in line get the lengthwise lap, which has them computed itself.
            GetBlatt()->RemoveSelektion(0);
            const CRefPointer<CBlatten_Linear> pLinear(new CBlatten_Linear(k, s));
            return;
        }
        // A corner lap needs to know at which head of each member it sits, so both picked parts
        // are passed on.
        pBlatt = new CBlatten(k, s, erste.GetTeil(), zweite.GetTeil(), 1);
        break;
    }
    case IDS_HE_BLATT_MITTE_SCHRITT:
        // Here whole members were picked and GetTeil names no head, so both parts are given as the
        // start head.
        pBlatt = new CBlatten(k, s, CHolzFlaeche::kAnfangsKopf, CHolzFlaeche::kAnfangsKopf, 0);
        break;
    default:
        // The member with the joint comes first.
        pBlatt = new CBlatten(s, k, zweite.GetTeil());
        break;
    }
    // Set before the members are computed, so that the computation already meets the machining
    // with its mark.
    pBlatt->SetUserBearbeitung(1);
    // The lap belongs to both members, so both bodies are computed before the sheet is rebuilt
    // from them.
    AktualisiereMitBearbeitungen(k);
    AktualisiereMitBearbeitungen(s);
    SchliesseBearbeitungAb(GetBlatt(), {0}, pSchritt->nBefehl);
}
