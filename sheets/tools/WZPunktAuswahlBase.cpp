#include "sheets/tools/WZPunktAuswahlBase.h"

#include "core/SwallowExceptions.h"
#include "drawings/area/ArbeitsBereich.h"
#include "geometry/Kante2D.h"
#include "geometry/ObjKante.h"
#include "geometry/ObjPunkt.h"
#include "geometry/Rect2D.h"
#include "geometry/circles/Kreis2D.h"
#include "geometry/circles/ZeichnungsSchnittpunkte.h"
#include "geometry/grids/PunktGitter.h"
#include "graphics/objects/GOKante.h"
#include "graphics/objects/GOKreis.h"
#include "graphics/objects/GOPunkt.h"
#include "platform/ui/WindowDC.h"
#include "sheets/ArbeitsBlatt.h"
#include "sheets/tools/Magnet.h"
#include "sprache/common/ids/ViewIds.h"

#include <limits>
#include <optional>

namespace
{
constexpr WORD kPunktArt = 15;
constexpr int kGitterPixel = 15;
constexpr int kVerbindungsStift = 59;
// The update that follows the last point of a pick at once.
constexpr LPARAM kHinweisPunktFertig = 0x1000000A;

const CKante* KanteVon(const CGraphObj* pObjekt)
{
    if (auto* pKante = dynamic_cast<const CGOKante*>(pObjekt))
        return pKante->GetKante();
    return dynamic_cast<const CObjKante*>(pObjekt);
}

const CKreis* KreisVon(const CGraphObj* pObjekt)
{
    auto* pKreis = dynamic_cast<const CGOKreis*>(pObjekt);
    return pKreis ? &pKreis->GetKreis() : nullptr;
}
} // namespace

CWZPunktAuswahlBase::CWZPunktAuswahlBase(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                                         CWZCallback* pCallback, WORD wOptionen, WORD wAuswahlFlags, WORD wAnzahl,
                                         int nRueckmeldung, const WORD* pPrompts, const WORD* pCursor, int nAnzahl)
    : CWZGOAuswahlBase(nToolId, pBlatt, pBereich, pCallback, wAuswahlFlags, wAnzahl, wOptionen),
      m_nRueckmeldung(nRueckmeldung)
{
    const WORD wPrompt = IDS_AUSWAHL_PUNKT;
    const WORD wCursor = IDC_AUSWAHL_PUNKT;
    if (nAnzahl > 0)
        SetPrompts(pPrompts, pCursor, nAnzahl);
    else
        SetPrompts(&wPrompt, &wCursor, 1);
}

CWZPunktAuswahlBase::~CWZPunktAuswahlBase() = default;

CGOPunkt* CWZPunktAuswahlBase::NeuerPunkt(const CPunkt& p)
{
    return new CGOPunkt(0, 1, new CObjPunkt(p), kPunktArt);
}

CObjPunkt* CWZPunktAuswahlBase::PunktVon(const CGraphObj* pObjekt)
{
    auto* pPunkt = dynamic_cast<const CGOPunkt*>(pObjekt);
    return pPunkt ? pPunkt->GetPunkt() : nullptr;
}

CPunkt CWZPunktAuswahlBase::BlattZuModell(const CPunkt2D& s) const
{
    return m_pBereich->RueckProjektion(m_pBereich->BlattZuWelt(s), 0.0);
}

bool CWZPunktAuswahlBase::BlattPunkt(const CGraphObj* pObjekt, CPunkt2D& s) const
{
    const CPunkt* pPunkt = PunktVon(pObjekt);
    if (!pPunkt)
        return false;
    m_pBereich->ModellZuBlatt(s, pPunkt);
    return true;
}

CPunkt2D CWZPunktAuswahlBase::NaechsterPunkt(const std::vector<CPunkt2D>& punkte, const CPunkt2D& p)
{
    CPunkt2D bester;
    double dBester = std::numeric_limits<double>::max();
    for (const CPunkt2D& q : punkte)
        if (const double d = q.Abstand(p); d < dBester)
        {
            bester = q;
            dBester = d;
        }
    return bester;
}

// ---- what lies under the cursor

void CWZPunktAuswahlBase::SyncFangModus()
{
    if (!m_pBereich || m_nFangModus == m_pBereich->GetFangModus())
        return;
    for (CGraphObj* pObjekt : {static_cast<CGraphObj*>(m_pHover), static_cast<CGraphObj*>(m_pUnterCursor)})
        if (pObjekt)
            pObjekt->ClearStatusBit(kHervorgehoben);
    if (m_pErstesObjekt)
        m_pErstesObjekt->ClearStatusBit(kMarkiert);
    m_pErstesObjekt = nullptr;
    if (HatHintergrund())
        ZeigeHintergrund(nullptr);
    m_nFangModus = m_pBereich->GetFangModus();
    m_pUnterCursor = nullptr;
    m_pHover = nullptr;
}

CGraphObj* CWZPunktAuswahlBase::GetNearest(const CPunkt2D& p)
{
    SyncFangModus();
    return GetMagnet() ? GetNearestMitMagnet(p) : GetNearestOhneMagnet(p);
}

CGraphObj* CWZPunktAuswahlBase::FangPunktAus(const CPunkt2D& s)
{
    std::optional<CClientDC> fenster;
    UnhighlightObj(m_pHover, m_pBlatt->GetSafeHwnd() ? &fenster.emplace(m_pBlatt) : nullptr);
    m_pHover = nullptr;
    m_pFangPunkt = NeuerPunkt(BlattZuModell(s));
    return m_pFangPunkt;
}

CGraphObj* CWZPunktAuswahlBase::GetNearestMitMagnet(const CPunkt2D& p)
{
    CMagnet& magnet = *GetMagnet();
    CPunkt2D s;
    CKante2D kante;
    CKreis2D kreis;
    // The snapped edge or circle as a new object of the model, held while it is offered.
    const auto objekt = [&](int nErgebnis) -> CGraphObj*
    {
        if (nErgebnis == CMagnet::kKante)
            return new CGOKante(0, 1, BlattZuModell(kante.a), BlattZuModell(kante.b),
                                CGraphObjDaten::GO_SICHTBAR);
        if (nErgebnis != CMagnet::kKreis)
            return nullptr;
        CKreis modell;
        const CPunkt mitte = BlattZuModell(kreis.GetMittelpunkt());
        const double dRadius = m_pBereich->BlattZuWeltLaenge(kreis.GetRadius());
        if (kreis.IsVollkreis())
            modell.SetzeKreis(mitte, dRadius);
        else
            modell.SetzeBogen(mitte, kreis.GetStartwinkel(), kreis.GetBogenwinkel(), dRadius);
        return new CGOKreis(0, 0, 1, modell);
    };
    const bool bOhneErstes = !m_pErstesObjekt;
    switch (m_nFangModus)
    {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    {
        const int n = magnet.Fange(m_nFangModus, p, s, kante, kreis);
        return n >= CMagnet::kFrei && n <= CMagnet::kLot ? FangPunktAus(s) : nullptr;
    }
    case kSchnittpunkt:
        return objekt(magnet.Fange(kSchnittpunkt, p, s, kante, kreis));
    case kLotpunkt:
    case kTangentenpunkt:
    {
        if (bOhneErstes && m_Kandidaten.GetSize() == 0)
        {
            const int n = magnet.Fange(m_nFangModus == kLotpunkt ? 9 : 12, p, s, kante, kreis);
            if (n == CMagnet::kFrei || n == CMagnet::kPunkt)
                return FangPunktAus(s);
            return m_nFangModus == kTangentenpunkt ? objekt(n) : nullptr;
        }
        // The first candidate there is (cyclically the only one) is the first object.
        if (bOhneErstes)
            m_pErstesObjekt = m_Kandidaten.GetAt(1);
        return objekt(magnet.Fange(m_nFangModus == kLotpunkt ? kSchnittpunkt : 12, p, s, kante, kreis));
    }
    default:
        return nullptr;
    }
}

CGraphObj* CWZPunktAuswahlBase::GetNearestOhneMagnet(const CPunkt2D& p)
{
    if (!m_pBereich)
        return nullptr;
    CBereichsID& id = m_pBereich->GetBereichsID();
    if (!m_pGitter || !m_pGitterID || !(*m_pGitterID == id))
    {
        m_pGitterID = new CBereichsID(id);
        m_pGitter = std::make_unique<CPunktGitter>(
            m_pBereich->BlattZuWeltLaenge(m_pBlatt->GetLaenge(nullptr, kGitterPixel, FALSE)));
        for (int i = m_Kandidaten.GetSize() - 1; i >= 0; --i)
            if (auto* pPunkt = dynamic_cast<CGOPunkt*>(m_Kandidaten.GetAt(i)))
                m_pGitter->Add(pPunkt);
        m_pGitter->Rebuild(m_pBereich, FALSE);
    }
    CGraphObj* pTreffer = dynamic_cast<CGOPunkt*>(m_pGitter->FindNaechste(m_pBereich->BlattZuWelt(p), 0, 0));
    if (m_pHover && m_pHover != pTreffer)
    {
        std::optional<CClientDC> fenster;
        UnhighlightObj(m_pHover, m_pBlatt->GetSafeHwnd() ? &fenster.emplace(m_pBlatt) : nullptr);
        m_pHover = nullptr;
    }
    m_pFangPunkt = nullptr;
    if (pTreffer || !(m_wAuswahlFlags & kFreierPunkt))
        return pTreffer;
    m_pFangPunkt = NeuerPunkt(BlattZuModell(p));
    return m_pFangPunkt;
}

int CWZPunktAuswahlBase::GetInRect(const CPunkt2D& start, const CPunkt2D& ende, CGraphObjArray& gefunden)
{
    m_pFangPunkt = nullptr;
    const CRect2D rechteck(start, ende);
    int nAnzahl = 0;
    for (int i = m_Kandidaten.GetSize() - 1; i >= 0; --i)
    {
        CGraphObj* pObjekt = m_Kandidaten.GetAt(i);
        if (dynamic_cast<CGOPunkt*>(pObjekt) && pObjekt->IstImRechteck(m_pBereich, &rechteck, 0))
        {
            gefunden.Add(pObjekt);
            ++nAnzahl;
        }
    }
    return nAnzahl;
}

// ---- constructions

bool CWZPunktAuswahlBase::Konstruiere(CGraphObj* pObjekt, CPunkt& ergebnis) const
{
    const CGraphObj* pErstes = m_pErstesObjekt;
    const CPunkt2D w = m_pBereich->BlattZuWelt(m_AktuellerPunkt);
    if (m_nFangModus == kSchnittpunkt)
    {
        CPunkt2DFeld feld;
        const CKante* pKanteF = KanteVon(pErstes);
        const CKante* pKanteO = KanteVon(pObjekt);
        const CKreis* pKreisF = KreisVon(pErstes);
        const CKreis* pKreisO = KreisVon(pObjekt);
        // Lines unbounded, circles whole.
        if (pKanteF && pKanteO)
            SchnittpunkteKanteLinie(*m_pBereich, *pKanteO, *pKanteF, feld, FALSE, FALSE);
        else if (pKanteF && pKreisO)
            SchnittpunkteKanteKreis(*m_pBereich, *pKanteF, *pKreisO, feld, FALSE, FALSE);
        else if (pKreisF && pKanteO)
            SchnittpunkteKanteKreis(*m_pBereich, *pKanteO, *pKreisF, feld, FALSE, FALSE);
        else if (pKreisF && pKreisO)
            SchnittpunkteKreisKreis(*m_pBereich, *pKreisO, *pKreisF, feld, FALSE, FALSE);
        if (feld.GetSize() == 0)
            return false;
        std::vector<CPunkt2D> punkte;
        for (int i = 0; i < feld.GetSize(); ++i)
            punkte.push_back(*feld.GetAt(i));
        ergebnis = m_pBereich->RueckProjektion(NaechsterPunkt(punkte, w), 0.0);
        return true;
    }
    if (m_nFangModus == kLotpunkt)
    {
        // The foot on the edge's infinite line, in model space.
        const CPunkt* pPunkt = PunktVon(pErstes);
        const CKante* pKante = KanteVon(pObjekt);
        if (!pPunkt || !pKante || !pKante->GetAnfangsPunkt() || !pKante->GetZweitesObjekt())
            return false;
        const CPunkt& a = *pKante->GetAnfangsPunkt();
        const CPunkt& b = *pKante->GetZweitesObjekt();
        const double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
        const double uu = ux * ux + uy * uy + uz * uz;
        if (uu <= 0.0)
            return false;
        const double t = ((pPunkt->x - a.x) * ux + (pPunkt->y - a.y) * uy + (pPunkt->z - a.z) * uz) / uu;
        ergebnis = CPunkt(a.x + t * ux, a.y + t * uy, a.z + t * uz);
        return true;
    }
    return false;
}

void CWZPunktAuswahlBase::SetHover(CGraphObj* pObjekt)
{
    if (m_nFangModus != kSchnittpunkt && m_nFangModus != kLotpunkt && m_nFangModus != kTangentenpunkt)
    {
        CWZGOAuswahlBase::SetHover(pObjekt);
        return;
    }
    if (m_pUnterCursor)
    {
        m_pUnterCursor->ClearStatusBit(kHervorgehoben);
        UpdateXOR(nullptr);
    }
    m_pUnterCursor = pObjekt;
    if (pObjekt)
        pObjekt->SetStatusBit(kHervorgehoben);
    // Only a constructed point is offered: without one nothing is, so a click cannot take a point
    // constructed for an object the cursor has left.
    CPunkt konstruiert;
    if (pObjekt && m_pErstesObjekt && Konstruiere(pObjekt, konstruiert))
    {
        m_pHover = NeuerPunkt(konstruiert);
        m_pHover->SetStatusBit(kHervorgehoben);
    }
    else
        m_pHover = nullptr;
    UpdateXOR(nullptr);
}

// ---- clicks

int CWZPunktAuswahlBase::SelectCurrent(CDC* pDC, int nExtra)
{
    if (m_nFangModus == kSchnittpunkt || m_nFangModus == kLotpunkt || m_nFangModus == kTangentenpunkt)
    {
        if (!m_pUnterCursor)
            return kBehandelt;
        ZeigeHintergrund(pDC);
        GibBitmapFrei();
        if (!m_pErstesObjekt)
        {
            m_pErstesObjekt = m_pUnterCursor;
            m_pErstesObjekt->SetStatusBit(kMarkiert);
            const bool bNimmtKandidat = (m_nFangModus == kLotpunkt && PunktVon(m_pErstesObjekt)) ||
                                        (m_nFangModus == kTangentenpunkt && KreisVon(m_pErstesObjekt));
            if (bNimmtKandidat && m_Kandidaten.GetSize() == 0)
                AddGraphObj(m_pErstesObjekt, TRUE);
            if (m_nFangModus == kSchnittpunkt)
                UpdateXOR(pDC);
            return kBehandelt;
        }
        if (!dynamic_cast<CGOPunkt*>(static_cast<CGraphObj*>(m_pHover)))
            return kBehandelt;
        AddGraphObj(m_pHover, FALSE);
        m_pErstesObjekt->ClearStatusBit(kMarkiert);
        m_pErstesObjekt = nullptr;
        m_pUnterCursor->ClearStatusBit(kHervorgehoben);
        m_pUnterCursor = nullptr;
        return CWZGOAuswahlBase::SelectCurrent(pDC, nExtra);
    }
    if (m_pFangPunkt)
    {
        AddGraphObj(m_pFangPunkt, FALSE);
        m_pFangPunkt = nullptr;
    }
    const int nAntwort = CWZGOAuswahlBase::SelectCurrent(pDC, nExtra);
    GibBitmapFrei();
    if (nAntwort == kFertig)
        m_pBlatt->OnUpdate(nullptr, kHinweisPunktFertig, nullptr);
    return nAntwort;
}

// ---- feedback

void CWZPunktAuswahlBase::DrawSelection(CDC* pDC)
{
    std::optional<CClientDC> fenster;
    if (!pDC && m_pBlatt->GetSafeHwnd())
        pDC = &fenster.emplace(m_pBlatt);
    if (!pDC)
        return;
    for (int i = 0; i < m_Ausgewaehlt.GetSize(); ++i)
        m_Ausgewaehlt.GetAt(i)->Paint(m_pBereich, pDC, TRUE);
    if (m_nRueckmeldung != kPolygon && m_nRueckmeldung != kPolygon2)
        return;
    for (int i = 1; i < m_Ausgewaehlt.GetSize(); ++i)
    {
        const CPunkt* a = PunktVon(m_Ausgewaehlt.GetAt(i - 1));
        const CPunkt* b = PunktVon(m_Ausgewaehlt.GetAt(i));
        if (a && b)
            m_pBereich->ZeichneLinie(*a, *b, pDC, kVerbindungsStift, FALSE, static_cast<COLORREF>(-1));
    }
}

void CWZPunktAuswahlBase::ZeichneGummiband(CDC* pDC)
{
    CPunkt2D h;
    CPunkt2D l;
    if (!m_pHover || m_Ausgewaehlt.GetSize() == 0 || !BlattPunkt(m_pHover, h) ||
        !BlattPunkt(m_Ausgewaehlt.GetAt(m_Ausgewaehlt.GetSize() - 1), l))
        return;
    switch (m_nRueckmeldung)
    {
    case kLinie:
    case kPolygon:
    case kPolygon2:
        XorLinie(l, h, pDC);
        break;
    case kRechteck:
        XorRechteck(l, h, FALSE, pDC);
        break;
    case kKreis:
        XorKreis(l, h, pDC);
        break;
    default:
        break;
    }
}

void CWZPunktAuswahlBase::UpdateXOR(CDC* pDC)
{
    std::optional<CClientDC> fenster;
    if (!pDC && m_pBlatt->GetSafeHwnd())
        pDC = &fenster.emplace(m_pBlatt);
    if (!pDC)
        return;
    SwallowExceptions(
        [&]
        {
            const auto hervorgehoben = [](const CGraphObj* p) { return p && p->GetGesamtStatus(kHervorgehoben); };
            if (!HatHintergrund())
                SichereHintergrund(*pDC);
            if (hervorgehoben(m_pHover) || hervorgehoben(m_pUnterCursor))
            {
                if (m_nFangModus == kSchnittpunkt || m_nFangModus == kLotpunkt || m_nFangModus == kTangentenpunkt)
                    for (CGraphObj* pObjekt : {static_cast<CGraphObj*>(m_pErstesObjekt),
                                               static_cast<CGraphObj*>(m_pUnterCursor)})
                        if (pObjekt)
                            pObjekt->Paint(m_pBereich, pDC, TRUE);
                if (PunktVon(m_pHover))
                    m_pHover->Paint(m_pBereich, pDC, TRUE);
                ZeichneGummiband(pDC);
            }
            else
            {
                ZeigeHintergrund(pDC);
                DrawSelection(pDC);
            }
        },
        "Fehler in\n>> CWZPunktAuswahlBase::UpdateXOR <<");
}
