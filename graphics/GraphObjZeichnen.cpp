// The drawing side of CGraphObj: the pen an object is drawn with, the program-wide current pen,
// bounding rectangles, coordinate kinds, the pick tolerance and OpenGL data. Installed into the
// object model when the library loads, so that every program that draws has it.
#include "core/GraphObjArray.h"
#include "core/SwallowExceptions.h"
#include "geometry/Rect2D.h"
#include "geometry/ZeichenBereich.h"
#include "graphics/OGLDaten.h"
#include "graphics/objects/GOText.h"
#include "graphics/objects/ZeichneMitStift.h"
#include "graphics/pens/PenTable.h"
#include "graphics/pens/Stift.h"
#include "platform/gdi/DC.h"

#include <memory>
#include <optional>

namespace
{
constexpr WORD kStiftVorUndAuswahl = 60;
constexpr WORD kStiftVorauswahl = 58;
constexpr WORD kStiftAuswahl = 59;
constexpr WORD kStiftSperre = 61;
constexpr int kHervorhebungsBreite = 2;
constexpr COLORREF kWeiss = 0xFFFFFF;
// Rectangles this large come from objects far off the drawing (lost points, stray text).
constexpr double kMaxAusdehnung = 250.0;
constexpr double kLeer = 0.00001;
constexpr double kPickPixel = 20.0;

// The one pen that SelectStift makes current for the whole program, with its record and the text
// colour it replaced. Plans draw thousands of objects with a few pens, so a pen taken out of its
// context stays made: the next object of the same record and colour takes it again, on a screen
// or picture, where its width is the record's, without making a pen; in a run of objects
// (CStiftFolge) it even stays selected between them.
struct SAktuellerStift
{
    StiftDaten daten;
    std::unique_ptr<CStift> pStift;
    // Between SelectStift and ResetStift of an object.
    bool bGewaehlt = false;
    CDC* pFolgeDC = nullptr;
    int nFolgen = 0;
    COLORREF farbe = 0;
    bool bGedruckt = false;
    COLORREF vorherigeTextFarbe = 0;
};
SAktuellerStift s_Aktuell;

// What an object's pen record is made of: a record of the pen table and what the object's own
// colour, its highlight and its class's line style replace in it. Read without copying the
// record, so that a paint asks of each object only whether the current pen is still its own.
struct SStiftHerkunft
{
    explicit SStiftHerkunft(const CGraphObj& objekt);
    void Fuelle(StiftDaten& daten) const;
    // Whether Fuelle gives a record equal to daten.
    bool Ergibt(const StiftDaten& daten) const;
    DWORD Farbe() const { return farbe.value_or(pTabelle->Farbe); }

    const StiftDaten* pTabelle = nullptr;
    std::optional<DWORD> farbe;
    std::optional<int> breite;
    std::optional<int> stil;
    const char* pszBezeichnung = nullptr;
};

SStiftHerkunft::SStiftHerkunft(const CGraphObj& objekt)
{
    const CStiftTabelle& tabelle = CStiftTabelle::Get();
    const WORD wStift = objekt.GetStift();
    pTabelle = &tabelle.GetStiftDaten(wStift);
    if (wStift == CGraphObjDaten::kEigeneFarbe)
        farbe = objekt.GetGraphObjDaten()->m_Farbe;

    // Highlights change the record drawn with only: drawing never writes into the pen table.
    const DWORD dwStatus = objekt.GetKettenStatus();
    const auto hervorheben = [&](WORD wTabellenStift)
    {
        pTabelle = &tabelle.GetStiftDaten(wTabellenStift);
        farbe.reset();
        breite = kHervorhebungsBreite;
    };
    if ((dwStatus & CGraphObjDaten::GO_VORAUSGEWAEHLT) && (dwStatus & CGraphObjDaten::GO_AUSGEWAEHLT))
        hervorheben(kStiftVorUndAuswahl);
    else if (dwStatus & CGraphObjDaten::GO_VORAUSGEWAEHLT)
        hervorheben(kStiftVorauswahl);
    else if (dwStatus & CGraphObjDaten::GO_AUSGEWAEHLT)
        hervorheben(kStiftAuswahl);
    else if (dwStatus & CGraphObjDaten::GO_ABWAHL)
    {
        farbe = kWeiss;
        pszBezeichnung = "Abwahl";
        breite = kHervorhebungsBreite;
    }
    else if (dwStatus & CGraphObjDaten::GO_GESPERRT)
    {
        pTabelle = &tabelle.GetStiftDaten(kStiftSperre);
        farbe.reset();
    }
    else if (dwStatus & CGraphObjDaten::GO_WEISS)
        farbe = kWeiss;
    stil = objekt.GetEigenerLinienStil();
}

void SStiftHerkunft::Fuelle(StiftDaten& daten) const
{
    daten = *pTabelle;
    daten.Farbe = farbe.value_or(daten.Farbe);
    daten.Stiftbreite = breite.value_or(daten.Stiftbreite);
    daten.Style = stil.value_or(daten.Style);
    if (pszBezeichnung)
        daten.Bezeichnung = pszBezeichnung;
}

bool SStiftHerkunft::Ergibt(const StiftDaten& daten) const
{
    const StiftDaten& t = *pTabelle;
    return daten.Style == stil.value_or(t.Style) && daten.Stiftbreite == breite.value_or(t.Stiftbreite) &&
           daten.Farbe == Farbe() && daten.Druckstiftbreite == t.Druckstiftbreite &&
           daten.Transparenz == t.Transparenz && daten.Faktor == t.Faktor &&
           (pszBezeichnung ? daten.Bezeichnung.str() == pszBezeichnung
                           : daten.Bezeichnung.str() == t.Bezeichnung.str()) &&
           daten.Texturpfad.str() == t.Texturpfad.str();
}

bool operator==(const SStiftHerkunft& a, const SStiftHerkunft& b)
{
    return a.pTabelle == b.pTabelle && a.farbe == b.farbe && a.breite == b.breite && a.stil == b.stil &&
           a.pszBezeichnung == b.pszBezeichnung;
}

BOOL IstLeer(const CRect2D& rect)
{
    return rect.GetBreite() < kLeer && rect.GetHoehe() < kLeer;
}

class CGrafikZeichner : public CGraphObjZeichner
{
public:
    CGrafikZeichner() { Install(this); }

    BOOL SelectStift(const CGraphObj& objekt, CDC* pDC, BOOL bStift) override
    {
        // A pick marks its only candidate by painting it without a device: no pen to select then.
        if (!bStift || !pDC)
            return FALSE;
        if (s_Aktuell.bGewaehlt)
            return TRUE;
        const SStiftHerkunft herkunft(objekt);
        const bool bGedruckt = pDC->IsPrinting() != FALSE;
        const CAktivesZeichenBlatt* pBlatt = CAktivesZeichenBlatt::Get();
        const COLORREF textFarbe = (bGedruckt && pBlatt && pBlatt->DrucktNurSchwarz()) ? 0 : herkunft.Farbe();
        if (s_Aktuell.pStift && !bGedruckt && !s_Aktuell.bGedruckt && textFarbe == s_Aktuell.farbe &&
            herkunft.Ergibt(s_Aktuell.daten))
        {
            if (!s_Aktuell.pStift->IsCurrentIn(pDC))
            {
                s_Aktuell.pStift->Abwaehlen();
                s_Aktuell.pStift->Waehlen(pDC);
            }
        }
        else
        {
            s_Aktuell.pStift.reset();
            herkunft.Fuelle(s_Aktuell.daten);
            s_Aktuell.pStift = std::make_unique<CStift>(pDC, &s_Aktuell.daten);
            s_Aktuell.pStift->SetColor(textFarbe);
            s_Aktuell.farbe = textFarbe;
            s_Aktuell.bGedruckt = bGedruckt;
        }
        s_Aktuell.bGewaehlt = true;
        s_Aktuell.vorherigeTextFarbe = pDC->SetTextColor(textFarbe);
        return TRUE;
    }

    void ResetStift(CDC* pDC) override
    {
        if (!s_Aktuell.bGewaehlt)
            return;
        pDC->SetTextColor(s_Aktuell.vorherigeTextFarbe);
        s_Aktuell.bGewaehlt = false;
        if (s_Aktuell.nFolgen == 0 || pDC != s_Aktuell.pFolgeDC)
            s_Aktuell.pStift->Abwaehlen();
    }

    void BeginStiftFolge(CDC* pDC) override
    {
        if (s_Aktuell.nFolgen++ == 0)
            s_Aktuell.pFolgeDC = pDC;
    }

    void EndStiftFolge(CDC*) override
    {
        if (--s_Aktuell.nFolgen > 0)
            return;
        s_Aktuell.pFolgeDC = nullptr;
        if (s_Aktuell.pStift && !s_Aktuell.bGewaehlt)
            s_Aktuell.pStift->Abwaehlen();
    }

    BOOL GetRect(const CGraphObjArray& teile, const CZeichenBereich* pBereich, CRect2D* pRect) override
    {
        pRect->SetLeer();
        for (int i = 0; i < teile.GetSize(); ++i)
            teile.GetAt(i)->ErweitereRect(pBereich, pRect);
        return TRUE;
    }

    BOOL IstImBereich(const CGraphObj& objekt, const CZeichenBereich* pBereich) override
    {
        return pBereich && pBereich->IstFuer(objekt);
    }

    COGLDaten* GetOGLDaten(CGraphObj& objekt) override
    {
        CRefPointer<COGLDaten>& pDaten = OGLDatenVon(objekt);
        if (!pDaten)
            objekt.SetOGLDaten(nullptr);
        return pDaten;
    }

    static CRefPointer<COGLDaten>& OGLDaten(const CGraphObj& objekt)
    {
        return OGLDatenVon(const_cast<CGraphObj&>(objekt));
    }
};
CGrafikZeichner s_Zeichner;
} // namespace

bool ZeichnenMitGleichemStift(const CGraphObj& a, const CGraphObj& b)
{
    return SStiftHerkunft(a) == SStiftHerkunft(b);
}

void CGraphObj::GetStiftDaten(StiftDaten& daten) const
{
    SStiftHerkunft(*this).Fuelle(daten);
}

BOOL CGraphObj::ErweitereRect(const CZeichenBereich* pBereich, CRect2D* pRect)
{
    if (GetKettenStatus() & CGraphObjDaten::GO_OHNE_RECHTECK)
        return 0;
    // A text's rectangle is relative to its reference point: the union takes only that point.
    CRect2D eigenes;
    const CGOText* pText = dynamic_cast<const CGOText*>(this);
    if (pText ? !pText->GetAnkerRect(pBereich, &eigenes)
              : (!GetRect(pBereich, &eigenes) || eigenes.GetMaxAusdehnung() >= kMaxAusdehnung))
        return 0;
    // A rectangle that holds only a text's anchor counts as empty.
    CRect2D ergebnis = eigenes;
    if (!IstLeer(*pRect))
        ergebnis.Vereinige(*pRect, eigenes);
    if (ergebnis.GetMaxAusdehnung() < kMaxAusdehnung)
        *pRect = ergebnis;
    return 1;
}

void CGraphObj::GetBereichsPunkt(CPunkt2D* pOut, const CZeichenBereich* pBereich, double x, double y,
                                 CDC*) const
{
    switch (GetGraphObjDaten()->m_KoordinatenArt)
    {
    case 0:
    {
        const CPunkt modell(x, y, 0.0);
        pBereich->Projiziere(*pOut, &modell);
        break;
    }
    case 1:
        pOut->Set(x, y);
        break;
    case 2:
        *pOut = pBereich->BlattZuWelt(CPunkt2D(x, y));
        break;
    case 3:
        *pOut = pBereich->BlattZuWelt(pBereich->GeraetZuBlatt(static_cast<int>(x), static_cast<int>(y)));
        break;
    default:
        pOut->Set(0.0, 0.0);
    }
}

void CGraphObj::GetBlattPunkt(CPunkt2D* pOut, const CZeichenBereich* pBereich, const CPunkt& p, double x,
                              double y, CDC*) const
{
    switch (GetGraphObjDaten()->m_KoordinatenArt)
    {
    case 0:
        pBereich->ModellZuBlatt(*pOut, &p);
        break;
    case 1:
        *pOut = pBereich->WeltZuBlatt(CPunkt2D(x, y));
        break;
    case 2:
        pOut->Set(x, y);
        break;
    case 3:
        *pOut = pBereich->GeraetZuBlatt(static_cast<int>(x), static_cast<int>(y));
        break;
    default:
        pOut->Set(0.0, 0.0);
    }
}

COGLDaten* CGraphObj::GetOGLDatenOhneAnlegen() const
{
    // Asking makes nothing, not even the place the OpenGL data would hang from.
    return m_pDarstellung ? static_cast<COGLDaten*>(m_pDarstellung->pOGLDaten) : nullptr;
}

void CGraphObj::SetOGLDaten(const COGLDaten* pQuelle)
{
    CRefPointer<COGLDaten>& pDaten = CGrafikZeichner::OGLDaten(*this);
    if (!pDaten)
        pDaten = pQuelle ? new COGLDaten(*pQuelle) : new COGLDaten;
    else if (pQuelle)
        *pDaten = *pQuelle;
}

CStift* CGraphObj::GetAktStift()
{
    return s_Aktuell.bGewaehlt ? s_Aktuell.pStift.get() : nullptr;
}

COLORREF CGraphObj::GetAktStiftFarbe(CDC* pDC)
{
    CGdiObject* pVorher = pDC->SelectStockObject(NULL_PEN);
    LOGPEN stift{};
    if (pVorher)
    {
        static_cast<CPen*>(pVorher)->GetLogPen(&stift);
        pDC->SelectObject(pVorher);
    }
    return stift.lopnColor;
}

BOOL CGraphObj::IstImPickAbstand(const CZeichenBereich* pBereich, double dAbstand)
{
    BOOL bImAbstand = FALSE;
    SwallowExceptions([&] { bImAbstand = pBereich->GetPixelLaenge(nullptr, dAbstand) < kPickPixel; });
    return bImAbstand;
}
