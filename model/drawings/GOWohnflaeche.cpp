// The living-area label's stored form, text, lines and painting; its computation is
// GOWohnflaecheBerechnung.cpp.
#include "model/drawings/GOWohnflaeche.h"

#include "core/GraphObjArray.h"
#include "core/VersionWord.h"
#include "core/iter/SimpleIter.h"
#include "geometry/ZeichenBereich.h"
#include "graphics/objects/BlattZeichnen.h"
#include "graphics/objects/GOPunkt.h"
#include "graphics/objects/GOText.h"
#include "graphics/objects/ZeichneMitStift.h"
#include "model/drawings/BereichsID.h"
#include "platform/gdi/DC.h"

#include <limits>

// VERSIONABLE_SCHEMA lets Serialize see objects stored under an older schema instead of MFC
// rejecting them; the layout is then chosen by the version word read there.
IMPLEMENT_SERIAL(CGOWohnflaeche, CDataBaseObject, VERSIONABLE_SCHEMA | 2)

namespace
{
constexpr WORD kVersion = 2;
constexpr WORD kVersionOhneFlaechen = 1;
// The label text: font size choice and anchor code of the text, the markers of the snap points.
constexpr int kSchriftGroesse = 1;
constexpr DWORD kTextAnker = 146;
constexpr WORD kPunktArt = 15;
// The lines' pens: blue for the 1 m line, dark red for the 2 m line.
constexpr COLORREF kEinMeterFarbe = 0xFF0000;
// A COLORREF holds red in its lowest byte and blue in its third, so 0x0000C0 is red 192 and
// 0xFF0000 is full blue.
constexpr COLORREF kZweiMeterFarbe = 0x0000C0;
constexpr int kLinienBreite = 2;
} // namespace

// The label shares the caller's point objects instead of copying them: Berechne later writes the
// height of the 2 m line into their z, and SucheOderSpeichere recognises an outline by these very
// objects.
CGOWohnflaeche::CGOWohnflaeche(const CBereichsID& bereich, WORD wStift, WORD wLayer,
                               const CRefObjectArray<CObjPunkt>& umriss, BOOL bEinMeterLinie,
                               BOOL bZweiMeterLinie, int nKoordinatenArt)
    : m_bEinMeterLinie(bEinMeterLinie), m_bZweiMeterLinie(bZweiMeterLinie)
{
    // The loop runs over the caller's own index range because its base may differ from the 1 that
    // m_Umriss starts at.
    for (int i = umriss.m_nBase; i <= umriss.GetUpperBound(); ++i)
        m_Umriss.Add(umriss.GetAt(i));
    SetBereichsID(bereich);
    CGraphObjDaten* pDaten = GetGraphObjDaten();
    pDaten->m_Tag = kTag;
    pDaten->m_KoordinatenArt = nKoordinatenArt;
    SetStift(wStift);
    SetLayer(wLayer);
    SetStatus(0);
}

void CGOWohnflaeche::Serialize(CArchive& ar)
{
    CDataBaseObject::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, kVersion, kVersionOhneFlaechen);
    CGraphObj::Serialize(ar);
    // For version 1 the faces and switches keep what the object already had: empty and off after
    // the default constructor.
    if (wVersion >= kVersion)
    {
        m_EinMeter.Serialize(ar);
        m_ZweiMeter.Serialize(ar);
        if (ar.IsStoring())
            ar << static_cast<DWORD>(m_bEinMeterLinie) << static_cast<DWORD>(m_bZweiMeterLinie);
        else
        {
            // The switches are stored as 32-bit words, and any nonzero word reads back as switched
            // on.
            DWORD dwEin = 0, dwZwei = 0;
            ar >> dwEin >> dwZwei;
            m_bEinMeterLinie = dwEin != 0;
            m_bZweiMeterLinie = dwZwei != 0;
        }
    }
    m_Umriss.Serialize(ar);
    // The recompute flag is stored too, so a label saved before it was computed still computes at
    // its first use after loading.
    if (ar.IsStoring())
        ar << m_strName << m_nNeuBerechnen << m_dWohnflaeche;
    else
        ar >> m_strName >> m_nNeuBerechnen >> m_dWohnflaeche;
    m_Bezugspunkt.Serialize(ar);
    m_TextPosition.Serialize(ar);
}

// Name "Bad" and area 7.5 give "Bad", a line feed and "7.500m" followed by the byte B2, the
// superscript two of the Western code page.
CString CGOWohnflaeche::GetText() const
{
    CString text;
    text.Format("%s\n%.3fm\xB2", static_cast<LPCTSTR>(m_strName), m_dWohnflaeche);
    return text;
}

CGeschoss* CGOWohnflaeche::GetGeschoss() const
{
    const CBereichsID* pBereich = GetBereichsID();
    return pBereich ? static_cast<CGeschoss*>(pBereich->m_pGeschoss) : nullptr;
}

// Only formats the stored area, so a caller that needs the current value must run Berechne first,
// as Paint does.
WORD CGOWohnflaeche::SammleTexte(const CZeichenBereich* pBereich, CGraphObjArray* pArray)
{
    auto* pText =
        new CGOText(pBereich, 0, this, GetText(), m_TextPosition, 0.0, kSchriftGroesse, kTextAnker, 0);
    if (const CBereichsID* pID = GetBereichsID())
        pText->SetBereichsID(*pID);
    pText->ClearStatusBit(CGraphObjDaten::GO_SICHTBAR);
    pArray->Add(pText);
    return 1;
}

// Builds the text anew for each query; the 1 m and 2 m lines play no part in picking.
BOOL CGOWohnflaeche::GetAbstand(const CZeichenBereich* pBereich, const CPunkt2D* pPunkt, double* pAbstand)
{
    *pAbstand = std::numeric_limits<double>::max();
    CGraphObjArray texte;
    SammleTexte(pBereich, &texte);
    BOOL bGetroffen = FALSE;
    for (int i = 0; i < texte.GetSize(); ++i)
        bGetroffen |= texte.GetAt(i)->GetAbstand(pBereich, pPunkt, pAbstand);
    return bGetroffen;
}

// Computing comes first because Berechne empties and refills both face arrays. For the same reason
// f must not set off another computation: the faces being walked could be released under it.
template <class F> void CGOWohnflaeche::FuerGezeigteKanten(F f)
{
    Berechne();
    for (const bool bZweiMeter : {false, true})
    {
        const CTraegerArray* pFlaechen = bZweiMeter ? &m_ZweiMeter : &m_EinMeter;
        if (!(bZweiMeter ? m_bZweiMeterLinie : m_bEinMeterLinie))
            continue;
        for (int i = pFlaechen->m_nBase; i <= pFlaechen->GetUpperBound(); ++i)
        {
            const CTraegerFlaeche* pFlaeche = pFlaechen->GetAt(i);
            for (int k = pFlaeche->GetAnzahlKurven() - 1; k >= 0; --k)
            {
                const CKurve* pKurve = pFlaeche->GetKurve(k);
                // Edges are numbered from 1 and curves from 0, so a curve of four edges is visited
                // as 4, 3, 2, 1.
                for (int e = pKurve->GetAnzahlKanten(); e >= 1; --e)
                    f(*pKurve, *pKurve->GetKante(e, TRUE), bZweiMeter);
            }
        }
    }
}

WORD CGOWohnflaeche::SammleKanten(const CZeichenBereich*, CGraphObjArray* pArray)
{
    WORD nAnzahl = 0;
    FuerGezeigteKanten(
        [&](const CKurve&, const CObjKante& e, bool)
        {
            // The array gets a copy owned by the label, so the edges of the cached faces stay out
            // of the caller's hands.
            auto* pKopie = new CObjKante(e);
            pKopie->SetOwner(this);
            pArray->Add(pKopie);
            ++nAnzahl;
        });
    return nAnzahl;
}

WORD CGOWohnflaeche::SammlePunkte(const CZeichenBereich*, CGraphObjArray* pArray)
{
    WORD nAnzahl = 0;
    FuerGezeigteKanten(
        [&](const CKurve& kurve, const CObjKante& e, bool)
        {
            // The point where the edge starts as its curve runs.
            const bool bGegen = e.GetKurveRueckwaerts() == &kurve && e.GetKurveVorwaerts() != &kurve;
            // An edge from A to B that this curve uses only backwards starts at B. Taking the
            // start in running direction gives each corner of a closed curve once; always taking A
            // could give one corner twice and miss another.
            const CPunkt& start = bGegen ? static_cast<const CPunkt&>(*e.GetEndPunkt())
                                         : static_cast<const CPunkt&>(*e.GetAnfangsPunkt());
            auto* pPunkt = new CGOPunkt(*this, new CObjPunkt(start), kPunktArt);
            pPunkt->SetOwner(this);
            pArray->Add(pPunkt);
            ++nAnzahl;
        });
    return nAnzahl;
}

int CGOWohnflaeche::Paint(const CZeichenBereich* pBereich, CDC* pDC, BOOL bStift) const
{
    if (!pBereich)
        return 0;
    // Painting is const to callers, yet it may have to refresh the cached faces, area and flag.
    auto* pDies = const_cast<CGOWohnflaeche*>(this);
    return ZeichneMitStift(*this, pDC, bStift,
                           "int CGOWohnflaeche::Paint(const CZeichenBereich*, CDC*, BOOL) const",
                           [&]
                           {
                               // Must precede SammleTexte, or the label would show the area from
                               // before the recompute.
                               pDies->Berechne();
                               CGraphObjArray texte;
                               pDies->SammleTexte(pBereich, &texte);
                               for (int i = 0; i < texte.GetSize(); ++i)
                                   texte.GetAt(i)->Paint(pBereich, pDC, FALSE);
                               // Without a device context only the texts are handled; the pens
                               // below need one.
                               if (!pDC)
                                   return;
                               CPen einMeter(PS_SOLID, kLinienBreite, kEinMeterFarbe);
                               CPen zweiMeter(PS_SOLID, kLinienBreite, kZweiMeterFarbe);
                               // This first selection mainly fetches the previous pen; the
                               // callback picks the right one for each edge.
                               CPen* pVorher = pDC->SelectObject(&einMeter);
                               pDies->FuerGezeigteKanten(
                                   [&](const CKurve&, const CObjKante& e, bool bZweiMeter)
                                   {
                                       pDC->SelectObject(bZweiMeter ? &zweiMeter : &einMeter);
                                       CPunkt2D a, b;
                                       GetBlattPunkt(&a, pBereich, *e.GetAnfangsPunkt(), 0.0, 0.0, nullptr);
                                       GetBlattPunkt(&b, pBereich, *e.GetEndPunkt(), 0.0, 0.0, nullptr);
                                       ZeichneLinieBlatt(*pBereich, pDC, a, b);
                                   });
                               // Both pens are destroyed when the lambda ends, and GDI must not
                               // delete a pen that is still selected, so the old one goes back
                               // first.
                               pDC->SelectObject(pVorher);
                           });
}

// Walks the labels in the store and stops at the first twin, which itself stays unchanged.
BOOL CGOWohnflaeche::SucheOderSpeichere(const CRefPointer<CGOWohnflaeche>& pNeu, BOOL bAdd, BOOL bRemove)
{
    const CBereichsID* pID = pNeu->GetBereichsID();
    CTypIter<CGOWohnflaeche> labels;
    for (CGOWohnflaeche* p = labels.GetNext(); p; p = labels.GetNext())
    {
        // The new label may already be in the store and must not count as its own twin.
        if (p == pNeu)
            continue;
        const CBereichsID* pAnderes = p->GetBereichsID();
        // Identifiers are compared by content when both exist; otherwise the pointers are equal
        // only if both are null.
        const bool bGleicherBereich = (pID && pAnderes) ? *pID == *pAnderes : pID == pAnderes;
        if (!bGleicherBereich || p->GetGraphObjDaten()->m_Tag != pNeu->GetGraphObjDaten()->m_Tag ||
            p->m_Umriss.GetSize() != pNeu->m_Umriss.GetSize())
            continue;
        bool bGleicherUmriss = true;
        // Compares point objects by identity and in order: equal coordinates in other objects, or
        // the same points begun at another corner, do not match. The index is shifted between the
        // bases, so with bases 1 and 0 index 1 meets index 0.
        for (int i = p->m_Umriss.m_nBase; bGleicherUmriss && i <= p->m_Umriss.GetUpperBound(); ++i)
            bGleicherUmriss = p->m_Umriss.GetAt(i) ==
                              pNeu->m_Umriss.GetAt(i - p->m_Umriss.m_nBase + pNeu->m_Umriss.m_nBase);
        if (!bGleicherUmriss)
            continue;
        if (bRemove)
            pNeu->RemoveFromDataBase();
        return TRUE;
    }
    // Reached only when no stored label matched.
    if (bAdd)
        pNeu->AddToDataBase(FALSE);
    return FALSE;
}
