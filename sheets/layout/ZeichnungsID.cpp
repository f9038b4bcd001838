/*
 * Copies the state of one work area into a placed drawing and moves that copy through an archive.
 * The capturing constructor reads the area, its sheet and the chosen storeys, and derives the
 * visible cut and the scale from them. The default constructor leaves the members at their initial
 * values for Serialize to fill. Serialize runs through one sequence of members for both
 * directions, so storing and loading have to be changed together. The helpers in the unnamed
 * namespaces classify the area, cut rectangles and fix the width of flags and numbers.
 */
#include "sheets/layout/ZeichnungsID.h"

#include "core/ReadObjectOf.h"
#include "core/SwallowExceptions.h"
#include "core/VersionWord.h"
#include "drawings/area/ZusatzBereiche.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "drawings/drawing/ZeichnungsUmgebung.h"
#include "graphics/objects/GOBitmap.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "sheets/ArbeitsBlatt.h"
#include "sheets/layout/Teilblatt.h"

IMPLEMENT_SERIAL(CZeichnungs_ID, CDataBaseObject, CZeichnungs_ID::kVersion)

namespace
{
// The layer whose bit 1 tells a 3D drawing that its area shows it in 3D.
constexpr int kLayer3D = 22;
// Intersections thinner than this count as empty.
constexpr double kLeer = 0.00001;

// The first cast that succeeds decides, so a class derived from another one tested here would have
// to be tested before it. An area that matches none counts as a plain work area. The result is
// archived through m_BereichsArt, so the enum's numbers have to stay as they are.
int BereichsArtVon(const CArbeitsBereich& bereich)
{
    if (dynamic_cast<const CBereichIcon*>(&bereich))
        return CZeichnungs_ID::kIcon;
    if (dynamic_cast<const CBereichLegende*>(&bereich))
        return CZeichnungs_ID::kLegende;
    if (dynamic_cast<const CZKopfBereich*>(&bereich))
        return CZeichnungs_ID::kZKopf;
    if (dynamic_cast<const CBereichZeichnungsbeschriftung*>(&bereich))
        return CZeichnungs_ID::kBeschriftung;
    return CZeichnungs_ID::kArbeitsBereich;
}

// The part of the area that its sheet's window shows; zero when nothing of it is visible.
CRect2D SichtbarerTeil(const CRect2D& sicht, const CRect2D& blatt)
{
    // The larger of the minima and the smaller of the maxima bound the overlap: a window from 0 to
    // 10 and an area from 4 to 15 give 4 to 10.
    const CPunkt2D unten(std::max(sicht.GetMin().x, blatt.GetMin().x),
                         std::max(sicht.GetMin().y, blatt.GetMin().y));
    const CPunkt2D oben(std::min(sicht.GetMax().x, blatt.GetMax().x),
                        std::min(sicht.GetMax().y, blatt.GetMax().y));
    if (oben.x - unten.x <= kLeer && oben.y - unten.y <= kLeer)
        return CRect2D(0.0, 0.0, 0.0, 0.0);
    return CRect2D(unten.x, unten.y, oben.x, oben.y);
}

// An area shows a rendered picture when its drawing's first object is a picture.
bool ZeigtRenderBild(const CArbeitsBereich& bereich)
{
    const CArbeitsZeichnung* pZeichnung = bereich.GetZeichnung();
    if (!pZeichnung || pZeichnung->GetGOListe().GetSize() == 0)
        return false;
    // The list counts from its own base, so its first object stands at m_nBase and not necessarily
    // at 0. The size test above makes sure that there is one.
    const CGraphObjArray& liste = pZeichnung->GetGOListe();
    return dynamic_cast<const CGOBitmap*>(liste.GetAt(liste.m_nBase)) != nullptr;
}
} // namespace

CZeichnungs_ID::CZeichnungs_ID()
{
    AddToDataBase(FALSE);
}

CZeichnungs_ID::CZeichnungs_ID(CArbeitsBereich* pBereich)
{
    // Null when the area lies on some other kind of sheet. The reference flag is then FALSE, the
    // zoom stays 0 and the values read from the sheet keep their initial state.
    auto* pBlatt = dynamic_cast<CArbeitsBlatt*>(pBereich->GetBereichsBlatt());
    // The picture the rendering export left; a failure leaves the placed drawing without one.
    SwallowExceptions(
        [&]
        {
            if (!ZeigtRenderBild(*pBereich))
                return;
            CRefPointer<CGOBitmap> pBild(new CGOBitmap(1));
            pBild->LadeBild(CZeichnungsUmgebung::Get().GetPfad(CArbeitsZeichnung::kRenderBildPfad) +
                            CArbeitsZeichnung::kRenderBild);
            // Assigned only after LadeBild has returned: if loading throws, m_pBild stays null and
            // m_bBild stays FALSE, so the two agree.
            m_pBild = pBild;
            m_bBild = TRUE;
        });
    if (pBereich->GetGekoppelt())
        *m_pKopplungsID = pBereich->GetGekoppelt()->GetBereichsID();
    m_BereichsArt = Int(BereichsArtVon(*pBereich));
    m_bBezug = pBlatt && pBlatt->GetAktiverBereich() == pBereich;
    m_bGekoppelt = pBereich->GetKopplung() != 0;
    *m_pBereichsID = pBereich->GetBereichsID();
    m_Transformation.Zuweisen(pBereich->GetDrehung());
    m_nAnsicht = pBereich->GetAnsicht();
    m_pLayer->Kopiere(pBereich->GetLayer());

    m_BlattRechteck = pBereich->GetBlattRechteck();
    if (pBlatt)
    {
        CPunkt2D untenLinks, obenRechts;
        pBlatt->GetSichtbarerBereich(untenLinks, obenRechts);
        m_SichtRechteck = CRect2D(untenLinks.x, untenLinks.y, obenRechts.x, obenRechts.y);
        m_SeitenRechteck = CRect2D(0.0, 0.0, pBlatt->GetBlattBreite(), pBlatt->GetBlattHoehe());
        m_Bezugspunkt = pBlatt->GetMitte();
        m_dZoom = pBlatt->GetZoom();
    }
    m_Ausschnitt = SichtbarerTeil(m_SichtRechteck, m_BlattRechteck);
    // Four zeros are the mark for nothing visible. They are kept as they are, because BlattZuWelt
    // could turn them into an ordinary world rectangle.
    if (m_Ausschnitt.GetMax().x != 0.0 || m_Ausschnitt.GetMax().y != 0.0 || m_Ausschnitt.GetMin().x != 0.0 ||
        m_Ausschnitt.GetMin().y != 0.0)
        m_Ausschnitt = CRect2D(pBereich->BlattZuWelt(m_Ausschnitt.GetMin()),
                               pBereich->BlattZuWelt(m_Ausschnitt.GetMax()));
    // Takes the sheet's zoom out of the scale: an area scale of 50 at zoom 2 is kept as 25. With
    // zoom 0, as without a sheet, the area's scale is taken unchanged, which also avoids a
    // division by zero.
    m_Massstab = Double(m_dZoom != 0.0 ? pBereich->GetMassstab() / m_dZoom : pBereich->GetMassstab());

    m_dwFlags = pBereich->GetFlags();
    m_Raender = pBereich->GetRaender();

    if (CArbeitsZeichnung* pZeichnung = pBereich->GetZeichnung())
    {
        // The area goes on using its own drawing, while the placed drawing holds the clone.
        m_pZeichnung = pZeichnung->Clone();
        m_nBezugsAnsichtsArt = pZeichnung->GetBezugsAnsichtsArt();
        m_b3D = pZeichnung->Is3DZeichnung() && pBereich->IsLayerFlag(kLayer3D, 1);
    }
    // These two stay neutral at capture. What the area was coupled to is recorded in m_bGekoppelt
    // and m_pKopplungsID instead.
    m_bKopplung = FALSE;
    m_nKopplung = -1;

    const CZeichnungsUmgebung& umgebung = CZeichnungsUmgebung::Get();
    if (const CBauvorhaben* pProjekt = umgebung.GetBlattProjekt())
    {
        CRefObjectArray<CGeschoss> geschosse;
        pProjekt->GetGeschosse(geschosse, FALSE);
        // The array runs from m_nBase up to and including its upper bound. Null entries and
        // storeys that are not chosen are left out; without a project the list stays empty.
        for (int i = geschosse.m_nBase; i <= geschosse.GetUpperBound(); ++i)
            if (CGeschoss* pGeschoss = geschosse.GetAt(i); pGeschoss && umgebung.IsGewaehlt(*pGeschoss))
                m_Geschosse.AddTail(pGeschoss);
    }
    // Called only when the members are filled, so that this call does not enter a half-captured
    // object.
    AddToDataBase(FALSE);
}

CZeichnungs_ID::~CZeichnungs_ID() = default;

// Null entries in the stored list are skipped, so the array can end up shorter than the list.
void CZeichnungs_ID::GetGeschosse(CRefObjectArray<CGeschoss>& geschosse) const
{
    geschosse.RemoveAll();
    for (POSITION pos = m_Geschosse.GetHeadPosition(); pos;)
        if (CGeschoss* pGeschoss = *m_Geschosse.GetNext(pos))
            geschosse.Add(pGeschoss);
}

namespace
{
// A flag takes the width of a LONG in the archive. On loading, any value other than 0 becomes 1,
// so a stored 2 comes back as TRUE.
void SerializeBool(CArchive& ar, BOOL& b)
{
    if (ar.IsStoring())
        ar << static_cast<LONG>(b);
    else
    {
        LONG l = 0;
        ar >> l;
        b = l != 0;
    }
}

void SerializeInt(CArchive& ar, int& n)
{
    if (ar.IsStoring())
        ar << static_cast<LONG>(n);
    else
    {
        LONG l = 0;
        ar >> l;
        n = static_cast<int>(l);
    }
}
} // namespace

void CZeichnungs_ID::Serialize(CArchive& ar)
{
    CDataBaseObject::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, kVersion, 1);
    // Newer members stand in front of older ones, so the version tests run downwards. A version 5
    // archive skips this block and starts with m_nBezugsAnsichtsArt; m_bGekoppelt then keeps the
    // TRUE it has in an object made for loading. Further members need a higher kVersion and a
    // guarded block of their own, or older archives would be read out of step.
    if (wVersion >= 6)
    {
        SerializeBool(ar, m_bGekoppelt);
        m_BereichsArt.Serialize(ar);
        m_Massstab.Serialize(ar);
    }
    if (wVersion >= 5)
        SerializeInt(ar, m_nBezugsAnsichtsArt);
    if (wVersion >= 4)
    {
        m_pKopplungsID->Serialize(ar);
        SerializeBool(ar, m_bKopplung);
        SerializeInt(ar, m_nKopplung);
    }
    if (wVersion >= 3)
        m_SeitenRechteck.Serialize(ar);
    if (wVersion >= 2)
        m_pBereichsID->Serialize(ar);

    // Holds a place in the format: a zero is written, and what is read is dropped. Leaving it out
    // would shift everything behind it.
    int nLeer = 0;
    SerializeInt(ar, nLeer);
    m_Transformation.Serialize(ar);
    SerializeInt(ar, m_nAnsicht);
    if (ar.IsStoring())
        ar << static_cast<const CObject*>(static_cast<CLayer*>(m_pLayer));
    else
    {
        // The default layer is let go first, so m_pLayer is null if the reading throws.
        m_pLayer = nullptr;
        m_pLayer = ReadObjectOf<CLayer>(ar);
    }
    m_Ausschnitt.Serialize(ar);
    m_BlattRechteck.Serialize(ar);
    m_SichtRechteck.Serialize(ar);
    m_Bezugspunkt.Serialize(ar);
    if (ar.IsStoring())
        ar << m_dZoom;
    else
        ar >> m_dZoom;
    for (CArbeitsBereich::Rand& rand : m_Raender)
    {
        // The edge keeps a bool but SerializeBool needs a BOOL to refer to, hence the local copy
        // and the way back after the call.
        BOOL bVonGegenueber = rand.bVonGegenueber;
        if (ar.IsStoring())
            ar << rand.dWert;
        else
            ar >> rand.dWert;
        SerializeBool(ar, bVonGegenueber);
        rand.bVonGegenueber = bVonGegenueber != FALSE;
    }
    if (ar.IsStoring())
        ar << m_dwFlags;
    else
        ar >> m_dwFlags;

    if (ar.IsStoring())
    {
        ar << static_cast<LONG>(m_Geschosse.GetCount());
        for (POSITION pos = m_Geschosse.GetHeadPosition(); pos;)
            ar << static_cast<const CObject*>(static_cast<CGeschoss*>(*m_Geschosse.GetNext(pos)));
    }
    else
    {
        m_Geschosse.RemoveAll();
        LONG nAnzahl = 0;
        ar >> nAnzahl;
        // The storing branch writes no negative count. Without this test the loop would simply not
        // run, and the members that follow would be read from the wrong place.
        if (nAnzahl < 0)
            AfxThrowArchiveException(CArchiveException::badIndex);
        for (LONG i = 0; i < nAnzahl; ++i)
            m_Geschosse.AddTail(ReadObjectOf<CGeschoss>(ar));
    }
    SerializeBool(ar, m_b3D);
    m_Zahlen1.Serialize(ar);
    m_Zahlen2.Serialize(ar);
    m_Punkte1.Serialize(ar);
    m_Punkte2.Serialize(ar);
    if (ar.IsStoring())
    {
        // The archive writes an object it already holds as a reference, so this pointer back to
        // the section does not store the section a second time.
        ar << static_cast<const CObject*>(static_cast<CTeilblatt*>(m_pTeilblatt));
        ar << static_cast<const CObject*>(static_cast<CArbeitsZeichnung*>(m_pZeichnung));
    }
    else
    {
        m_pTeilblatt = ReadObjectOf<CTeilblatt>(ar);
        m_pZeichnung = ReadObjectOf<CArbeitsZeichnung>(ar);
    }
    SerializeBool(ar, m_bBezug);
}
