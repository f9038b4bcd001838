#include "geometry/ObjKante.h"

#include "core/SwallowExceptions.h"
#include "core/store/HashSet.h"
#include "geometry/Rect2D.h"
#include "geometry/ZeichenBereich.h"
#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"

#include <cstdint>
#include <limits>
#include <utility>

IMPLEMENT_SERIAL(CObjKante, CDataBaseObject, VERSIONABLE_SCHEMA | 1)

CObjKante::CObjKante(const CObjKante& andere) : CDataBaseObject(), CKante(andere)
{
    StartRef()->SetKantenEnde(TRUE);
    EndRef()->SetKantenEnde(TRUE);
}

CPunkt* CObjKante::GetAnfangsPunktGerichtet() const
{
    const bool bStrecke = (GetArtWort() & 3) == 3;
    return bStrecke ? EndObjekt() : StartObjekt();
}

CObjPunkt* CObjKante::GetAnfangsPunkt(const CRefObject* pKurve) const
{
    return IsRueckwaerts(pKurve) ? CKante::GetEndPunkt() : CKante::GetAnfangsPunkt();
}

CObjPunkt* CObjKante::GetEndPunkt(const CRefObject* pKurve) const
{
    return IsRueckwaerts(pKurve) ? CKante::GetAnfangsPunkt() : CKante::GetEndPunkt();
}

CPunkt& CObjKante::GetRichtung(CPunkt& out, const CRefObject* pKurve) const
{
    out = GetRichtung();
    if (IsRueckwaerts(pKurve))
        out = -out;
    return out;
}

double CObjKante::GetWinkelXY(const CRefObject* pKurve) const
{
    CPunkt r;
    return IsValid() ? GetRichtung(r, pKurve).GetWinkelXY() : 0.0;
}

double CObjKante::GetNeigungswinkel(const CRefObject* pKurve) const
{
    CPunkt r;
    return IsValid() ? GetRichtung(r, pKurve).GetNeigungswinkel() : 0.0;
}

BOOL CObjKante::SetAnfang(const CPunkt& p)
{
    return HatKurve() ? FALSE : CKante::SetAnfang(p);
}

BOOL CObjKante::SetEnde(const CPunkt& p)
{
    return HatKurve() ? FALSE : CKante::SetEnde(p);
}

BOOL CObjKante::Verschiebe(const CPunkt& v)
{
    return HatKurve() ? FALSE : CKante::Verschiebe(v);
}

void CObjKante::Umdrehen()
{
    if (!IsValid())
        return;
    CKante::Umdrehen();
    // A turned line or ray has a new direction object; it joins the point set of its start.
    if (!IsStrecke())
        if (auto* pPunktSet = dynamic_cast<CHashMemberSet*>(GetAnfangsPunkt()->m_pSet))
            SetEndPunkt(static_cast<CObjPunkt*>(pPunktSet->AddUnique(GetZweitesObjekt())));
    const int nArtWort = GetArtWort();
    const int nLose = nArtWort & (LoseVorwaerts | LoseRueckwaerts);
    const int nGetauscht =
        ((nLose & LoseVorwaerts) ? LoseRueckwaerts : 0) | ((nLose & LoseRueckwaerts) ? LoseVorwaerts : 0);
    SetArtWort((nArtWort & ~(LoseVorwaerts | LoseRueckwaerts)) | nGetauscht);
    CRefObject* pVorwaerts = m_kurveVorwaerts;
    m_kurveVorwaerts = static_cast<CRefObject*>(m_kurveRueckwaerts);
    m_kurveRueckwaerts = pVorwaerts;
    CGefuegeBeobachter::MeldeKante(this);
}

BOOL CObjKante::KannVereinigen(CObjKante*)
{
    return TRUE;
}

void CObjKante::UebernimmAttribute(CRefObjectArray<CObjKante>&) {}

void CObjKante::GibAttributeWeiter(CObjKante*) {}

BOOL CObjKante::IsEntfernbar()
{
    return TRUE;
}

CObjKante* CObjKante::CreateKopie() const
{
    return KopieVon(*this);
}

BOOL CObjKante::IsEqual(const CRefObject* pAndere) const
{
    try
    {
        const auto* pKante = KindCast<const CObjKante>(pAndere);
        if (pKante == nullptr || pKante->GetRuntimeClass() != GetRuntimeClass())
            return FALSE;
        // Edge equality compares point sets, so turning the other edge round first would not
        // change it; only the free link on the side the other runs along matters. The cheap
        // point comparison comes first: most candidates in a bucket differ.
        if (!CKante::operator==(*pKante))
            return FALSE;
        const bool bGleichlaufend = GetRichtung().Skalarprodukt(pKante->GetRichtung()) > 0.0;
        return bGleichlaufend ? !m_kurveVorwaerts : !m_kurveRueckwaerts;
    }
    catch (...)
    {
        // Edges that cannot be compared are not equal: a hash set then keeps both.
        DropCaughtException();
        return FALSE;
    }
}

WORD CObjKante::HashKey() const
{
    // A length is never negative: only one beyond 64 bits (a line's or a ray's) or not a number
    // gives 0.
    const double dWert = GetLaenge() * 100.0;
    if (!(dWert < 9.2e18))
        return 0;
    return static_cast<WORD>(static_cast<LONGLONG>(dWert) & 0xFFFF);
}

void CObjKante::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        SerializeWithVersion(ar, 1);
        CKante::Serialize(ar);
        ar << static_cast<const CObject*>(m_kurveVorwaerts)
           << static_cast<const CObject*>(m_kurveRueckwaerts);
        return;
    }
    // Every read inside this one names the edge's read again as it ends: its registrations all name
    // the same object and place.
    const CBaseRefObject* const pBeingRead = ObjectBeingRead();
    const std::uint32_t nHolder = LoadPlaceOf(pBeingRead);
    WORD nArtWort = 0;
    const WORD nVersion = ReadWithVersion(ar, nArtWort);
    ReadNachArtWort(ar, nArtWort, pBeingRead, nHolder);
    if (nVersion != 1)
        AfxThrowArchiveException(CArchiveException::badSchema);
    m_kurveVorwaerts.SetDuringRead(static_cast<CRefObject*>(ar.ReadObject(RUNTIME_CLASS(CRefObject))),
                                   pBeingRead, nHolder);
    m_kurveRueckwaerts.SetDuringRead(static_cast<CRefObject*>(ar.ReadObject(RUNTIME_CLASS(CRefObject))),
                                     pBeingRead, nHolder);
    CGefuegeBeobachter::MeldeKante(this);
}

namespace
{
// The end points projected into the area; false for an edge without them.
BOOL ProjizierteEnden(const CObjKante& kante, const CZeichenBereich* pBereich, CPunkt2D& a, CPunkt2D& b)
{
    const CObjPunkt* pAnfang = kante.GetAnfangsPunkt();
    const CObjPunkt* pEnde = kante.GetEndPunkt();
    if (!pBereich || !pAnfang || !pEnde)
        return FALSE;
    pBereich->Projiziere(a, pAnfang);
    pBereich->Projiziere(b, pEnde);
    return TRUE;
}
} // namespace

int CObjKante::Paint(const CZeichenBereich* pBereich, CDC* pDC, BOOL bStift) const
{
    const CObjPunkt* pAnfang = GetAnfangsPunkt();
    const CObjPunkt* pEnde = GetEndPunkt();
    if (!pBereich || !pAnfang || !pEnde)
        return 0;
    const BOOL bGewaehlt = SelectStift(pDC, bStift);
    const_cast<CZeichenBereich*>(pBereich)->ZeichneLinie(*pAnfang, *pEnde, pDC, CZeichenBereich::kKeinStift, FALSE,
                                                         CZeichenBereich::kStiftfarbe);
    if (bGewaehlt)
        ResetStift(pDC);
    return 1;
}

void CObjKante::LadeZumZeichnenVor() const
{
    CDataBaseObject::LadeZumZeichnenVor();
    // The coordinates, which may straddle two lines of the cache.
    for (const CPunkt* p :
         {static_cast<const CPunkt*>(GetAnfangsPunkt()), static_cast<const CPunkt*>(GetEndPunkt())})
        if (p)
        {
            __builtin_prefetch(&p->x);
            __builtin_prefetch(&p->z);
        }
}

BOOL CObjKante::GetRect(const CZeichenBereich* pBereich, CRect2D* pRect)
{
    CPunkt2D a, b;
    if (!ProjizierteEnden(*this, pBereich, a, b))
        return FALSE;
    pRect->Set(a, b);
    return TRUE;
}

BOOL CObjKante::IstImRechteck(const CZeichenBereich* pBereich, const CRect2D* pRect, int nModus)
{
    return pBereich && LiegtImRechteck(*pBereich, *pRect, nModus != 0);
}

BOOL CObjKante::GetAbstand(const CZeichenBereich* pBereich, const CPunkt2D* pPunkt, double* pAbstand)
{
    *pAbstand = std::numeric_limits<double>::max();
    double dAbstand = 0.0;
    if (!pBereich || !pPunkt || !IsGetroffen(*pBereich, *pPunkt, dAbstand))
        return FALSE;
    *pAbstand = dAbstand;
    return TRUE;
}
