#include "sheets/ArbeitsBlatt.h"

#include "drawings/area/ArbeitsBereich.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "geometry/ObjPunkt.h"
#include "graphics/objects/GOPunkt.h"
#include "model/members/Holz.h"
#include "sheets/tools/WZAuswahl.h"
#include "sheets/tools/WZPktWahlExt.h"
#include "sheets/tools/WZPunktAuswahlBase.h"

#include <algorithm>
#include <memory>

namespace
{
// The marker of the sheet's own points among the snap points.
constexpr WORD kEigenerPunktLayer = 23;
constexpr WORD kEigenerPunktArt = 16;

// Each visible pickable area hands its drawing's objects to the collector; then, when asked, the
// objects that are not shown are dropped.
template <class Sammler>
void SammleFang(const CArbeitsBlatt& blatt, CGraphObjArray& out, BOOL bNurSichtbare, Sammler&& sammle)
{
    for (int k = 0; k < blatt.GetBereichAnzahl(); ++k)
    {
        const CArbeitsBereich& bereich = *blatt.GetBereich(k);
        if (!CArbeitsBlatt::IsSichtbar(bereich) || !(bereich.GetFlags() & CArbeitsBereich::BEREICH_PICKBAR))
            continue;
        if (const CArbeitsZeichnung* pZeichnung = bereich.GetZeichnung())
            sammle(pZeichnung->GetGOListe(), &bereich, out);
    }
    if (!bNurSichtbare)
        return;
    for (int i = out.GetSize() - 1; i >= 0; --i)
        if (!out.GetAt(i)->GetGesamtStatus(CGraphObjDaten::GO_SICHTBAR))
            out.RemoveAt(i);
}
// The member behind each graphic object of the area's drawing that belongs to one.
template <class Aufruf> void FuerJedesHolz(const CArbeitsBereich* pBereich, Aufruf&& aufruf)
{
    const CArbeitsZeichnung* pZeichnung = pBereich ? pBereich->GetZeichnung() : nullptr;
    if (!pZeichnung)
        return;
    const CGraphObjArray& objekte = pZeichnung->GetGOListe();
    for (int i = 0; i < objekte.GetSize(); ++i)
        if (auto* pHolz = dynamic_cast<CHolz*>(objekte.GetAt(i)->GetRootObjekt()))
            aufruf(*pHolz);
}
} // namespace

void CArbeitsBlatt::SammleFangPunkte(CGraphObjArray& out, BOOL bNurSichtbare) const
{
    SammleFang(*this, out, bNurSichtbare,
               [](const CGraphObjArray& objekte, const CArbeitsBereich* pBereich, CGraphObjArray& ziel)
               { objekte.SammlePunkte(pBereich, &ziel); });
    for (int i = 0; i < m_GraphObjekte.GetSize(); ++i)
        if (auto* pPunkt = dynamic_cast<CGOPunkt*>(m_GraphObjekte.GetAt(i)); pPunkt && pPunkt->GetPunkt())
            out.Add(new CGOPunkt(0, kEigenerPunktLayer, new CObjPunkt(static_cast<const CPunkt&>(*pPunkt->GetPunkt())), kEigenerPunktArt));
}

void CArbeitsBlatt::SammleFangKanten(CGraphObjArray& out, BOOL bNurSichtbare) const
{
    SammleFang(*this, out, bNurSichtbare,
               [](const CGraphObjArray& objekte, const CArbeitsBereich* pBereich, CGraphObjArray& ziel)
               { objekte.SammleKanten(pBereich, &ziel); });
}

void CArbeitsBlatt::SammleFangKreise(CGraphObjArray& out, BOOL bNurSichtbare) const
{
    SammleFang(*this, out, bNurSichtbare,
               [](const CGraphObjArray& objekte, const CArbeitsBereich* pBereich, CGraphObjArray& ziel)
               { objekte.SammleKreiseImBereich(pBereich, &ziel); });
}

int CArbeitsBlatt::StartPunktWahl(UINT nId, WORD wAnzahl, WORD wModus, CWZCallback* pCallback)
{
    auto* pTool = new CWZPunktAuswahlBase(nId, this, GetAktiverBereich(), pCallback ? pCallback : this, 0, wModus,
                                          wAnzahl, CWZPunktAuswahlBase::kKeine, nullptr, nullptr, 0);
    const CRefPointer<CWZBase> halter(pTool);
    for (int i = 0; i < m_GraphObjekte.GetSize(); ++i)
        if (auto* pPunkt = dynamic_cast<CGOPunkt*>(m_GraphObjekte.GetAt(i)))
            pTool->AddGraphObj(pPunkt, FALSE);
    return pTool->Start();
}

namespace
{
// The tool option word of the picks the sheet starts.
constexpr WORD kWahlOptionen = 2;
// The catch mode "Catch points".
constexpr int kFangPunkte = 2;

// The sheet's wait cursor while it lives.
class CWarteCursor
{
public:
    explicit CWarteCursor(CArbeitsBlatt& blatt) : m_Blatt(blatt) { m_Blatt.BeginWaitCursor(); }
    ~CWarteCursor() { m_Blatt.EndWaitCursor(); }
    CWarteCursor(const CWarteCursor&) = delete;
    CWarteCursor& operator=(const CWarteCursor&) = delete;

private:
    CArbeitsBlatt& m_Blatt;
};
} // namespace

void CArbeitsBlatt::StartKantenWahl(UINT nId, WORD wAnzahl, WORD wModus, CWZCallback* pCallback)
{
    CRefPointer<CGraphObjArray> kanten(new CGraphObjArray);
    const CWarteCursor warten(*this);
    SammleFangKanten(*kanten, TRUE);
    auto* pTool = new CWZKantenAuswahl<CKante>(nId, this, GetAktiverBereich(), pCallback ? pCallback : this,
                                               wModus, wAnzahl, nullptr, nullptr, 0, kWahlOptionen);
    const CRefPointer<CWZBase> halter(pTool);
    pTool->SetzeKanten(kanten, FALSE);
    pTool->Start();
}

int CArbeitsBlatt::StartPunktWahlExt(UINT nId, WORD wAnzahl, WORD wOptionen, int nRueckmeldung,
                                     CWZCallback* pCallback)
{
    CArbeitsBereich* pBereich = GetAktiverBereich();
    int nAntwort = 0;
    {
        const CWarteCursor warten(*this);
        const CRefPointer<CWZBase> pTool(
            new CWZPktWahlExt(nId, this, pBereich, pCallback ? pCallback : this,
                              static_cast<WORD>(wOptionen | CWZGOAuswahlBase::kPunktModus), wAnzahl,
                              nRueckmeldung, nullptr, nullptr, 0, kWahlOptionen));
        nAntwort = pTool->Start();
    }
    if (pBereich)
        pBereich->SetFangModus(kFangPunkte);
    return nAntwort;
}

void CArbeitsBlatt::LadeHolzWahl(UINT nId, CWZBase* pTool)
{
    auto* pWahl = dynamic_cast<CWZGraphObjAuswahl<CHolz>*>(pTool);
    if (!pWahl)
        return;
    pWahl->EntferneAlleObjekte();
    if (nId != kHolzWahlOhneKandidaten)
        FuerJedesHolz(GetAktiverBereich(), [&](CHolz& holz) { pWahl->AddObjekt(&holz, &holz, FALSE, FALSE); });
}

void CArbeitsBlatt::StartHolzWahlOhneArten(UINT nId, const std::vector<int>& ausgeschlosseneArten, WORD wAnzahl,
                                           WORD wOptionen, WORD wAuswahlFlags)
{
    if (CanLeave() == 2)
        return;
    PostKillTool(0, FALSE);
    CArbeitsBereich* pBereich = GetAktiverBereich();
    if (!pBereich)
        return;
    BaueBereichAuf(*pBereich);
    auto* pWahl = new CWZGraphObjAuswahl<CHolz>(nId, this, pBereich, this, wAuswahlFlags, wAnzahl, nullptr, nullptr,
                                                0, wOptionen);
    const CRefPointer<CWZBase> halter(pWahl);
    FuerJedesHolz(pBereich,
                  [&](CHolz& holz)
                  {
                      if (std::find(ausgeschlosseneArten.begin(), ausgeschlosseneArten.end(), holz.GetArt()) ==
                          ausgeschlosseneArten.end())
                          pWahl->AddObjekt(&holz, &holz, FALSE, FALSE);
                  });
    if (pWahl->Start())
        pWahl->SetStatusText(nId);
}
