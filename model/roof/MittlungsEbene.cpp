/*
 * Keeps a roof plane's identity tied to an owner object and tracks its horizontal offset within a
 * profile. BestimmeZustand classifies the plane against the one below and sets the starting
 * offset; it reads the predecessor's own state, so it has to run from the bottom of a profile
 * upwards. VerschiebeEbene then uses that state to decide whether a move changes the offset and
 * with which sign.
 */
#include "model/roof/MittlungsEbene.h"

#include "core/SerialLog.h"
#include "core/SwallowExceptions.h"
#include "core/VersionWord.h"
#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"

#include <cmath>
#include <memory>

IMPLEMENT_SERIAL(CMittlungsEbene, CKennungsObject, 1)

namespace
{
constexpr WORD kMittlungsEbeneVersion = 3;
}

CMittlungsEbene::CMittlungsEbene(const CPunkt& normale, double d, CKennungsObject* pBesitzer, int nMarke)
    : CEbene(normale, d), m_pBesitzer(pBesitzer), m_nMarke(nMarke)
{
}

// The distance is the normal times the point: normal (0, 0, 1) through (2, 3, 5) gives d = 5.
CMittlungsEbene::CMittlungsEbene(const CPunkt& normale, const CPunkt& punkt, CKennungsObject* pBesitzer,
                                 int nMarke)
    : CMittlungsEbene(normale, normale.Skalarprodukt(punkt), pBesitzer, nMarke)
{
}

int CMittlungsEbene::GetNummer() const
{
    const CKennungsObject* pBesitzer = m_pBesitzer;
    // The fallback names the base class, since an unqualified call would dispatch back to this
    // override and recurse endlessly.
    return pBesitzer ? pBesitzer->GetNummer() : CKennungsObject::GetNummer();
}

int CMittlungsEbene::GetKennungsTyp() const
{
    const CKennungsObject* pBesitzer = m_pBesitzer;
    return pBesitzer ? pBesitzer->GetKennungsTyp() : CKennungsObject::GetKennungsTyp();
}

void CMittlungsEbene::GetBezeichnung(CString& text) const
{
    if (const CKennungsObject* pBesitzer = m_pBesitzer)
        pBesitzer->GetBezeichnung(text);
    else
        CKennungsObject::GetBezeichnung(text);
}

void CMittlungsEbene::GetKurzBezeichnung(CString& text) const
{
    if (const CKennungsObject* pBesitzer = m_pBesitzer)
        pBesitzer->GetKurzBezeichnung(text);
    else
        CKennungsObject::GetKurzBezeichnung(text);
}

int CMittlungsEbene::SchnittMitKante(const CKante& kante, CPunkt& punkt, BOOL bBegrenzt) const
{
    punkt = CPunkt(0.0, 0.0, 0.0);
    try
    {
        CMathSet* pMenge = nullptr;
        Schneide(pMenge, kante, bBegrenzt);
        // Schneide hands its result out as a raw pointer; this owner frees it on each return
        // below.
        const std::unique_ptr<CMathSet> menge(pMenge);
        if (!menge || menge->IsEmpty())
            return 0;
        if (menge->GetDimension() != CMathSet::DimensionPunkt)
            return -1;
        punkt = *dynamic_cast<const CPunkt*>(menge.get());
        punkt.SetPosition(TRUE);
        return 1;
    }
    catch (...)
    {
        // A cut the kernel cannot make counts as no crossing; the failure is dropped in the one
        // place that frees it and shows it under /CATCH.
        DropCaughtException("CMittlungsEbene::SchnittMitKante");
        punkt = CPunkt(0.0, 0.0, 0.0);
        return 0;
    }
}

int CMittlungsEbene::VerschiebeEbene(const CPunkt& t)
{
    if (GetZustand() != CEbene::Ebene)
        return 0;
    const CPunkt& n = GetNormale();
    const double s = n.Skalarprodukt(t);
    if (m_nProfilZustand != GeneigtErste && m_nProfilZustand != UeberSenkrechtAnders)
    {
        // The cosine between the normal and its plan projection.
        const double c = std::hypot(n.x, n.y);
        // s is the shift along the normal, so the horizontal shift is s / c: at 45 degrees s =
        // 0.707 and c = 0.707 give 1. A level plane has no horizontal share, and c would divide by
        // zero.
        double h = c <= GeoEps() ? 0.0 : std::fabs(s) / c;
        if (s < 0.0)
            h = -h;
        // A vertical first plane counts its offset against the normal: a move of 0.5 along the
        // normal lowers it by 0.5.
        if (m_nProfilZustand == SenkrechtErste)
            h = -h;
        m_dVersatz += h;
    }
    CEbene::Verschiebe(t);
    return 1;
}

int CMittlungsEbene::BestimmeZustand(const CMittlungsEbene* pVorgaenger, double dWert)
{
    if (pVorgaenger == nullptr)
    {
        const bool bSenkrecht = std::fabs(GetNormale().z) < GeoEps2();
        m_nProfilZustand = bSenkrecht ? SenkrechtErste : GeneigtErste;
        m_dVersatz = bSenkrecht ? dWert : 0.0;
        return 1;
    }
    if (pVorgaenger == this)
    {
        m_nProfilZustand = GeneigtErste;
        m_dVersatz = 0.0;
        return 1;
    }
    const double dWinkel = GetHorizontalWinkel();
    // Halving the difference survives the wrap at 2 pi and still separates opposite directions: 0
    // and 2 pi give sin(pi) = 0, the same, while 0 and pi give sin(pi / 2) = 1, different.
    const bool bGleich = std::fabs(std::sin((dWinkel - pVorgaenger->GetHorizontalWinkel()) / 2.0)) < GeoEps();
    if (pVorgaenger->m_nProfilZustand == SenkrechtErste)
    {
        m_nProfilZustand = bGleich ? UeberSenkrechtGleich : UeberSenkrechtAnders;
        m_dVersatz = bGleich ? pVorgaenger->m_dVersatz : 0.0;
        return 1;
    }
    if (!bGleich)
        return 0;
    m_nProfilZustand = ParallelStufe;
    m_dVersatz = 0.0;
    // The horizontal distance between the two planes along the fall line at the given height.
    const CKante fallLinie(CPunkt(0.0, 0.0, dWert), dWinkel + kPi / 2.0, 0.0);
    CPunkt aufEigener, aufVorgaenger;
    SchnittMitKante(fallLinie, aufEigener, FALSE);
    pVorgaenger->SchnittMitKante(fallLinie, aufVorgaenger, FALSE);
    const double g = aufEigener.Abstand(aufVorgaenger);
    // The distance g has no sign, so the side of this plane on which the predecessor's point lies
    // supplies it; within GeoEps the offset stays 0.
    if (g > GeoEps())
        m_dVersatz = Abstand(aufVorgaenger) < 0.0 ? g : -g;
    return 1;
}

void CMittlungsEbene::Serialize(CArchive& ar)
{
    const CSerialTrace trace(this, "CMittlungsEbene", ar);
    CKennungsObject::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, kMittlungsEbeneVersion, 1);
    trace.Version(wVersion);
    CEbene::Serialize(ar);
    if (ar.IsStoring())
    {
        ar << static_cast<LONG>(m_nProfilZustand) << static_cast<LONG>(m_nMarke) << m_dVersatz << m_pBesitzer;
        return;
    }
    LONG nZustand = 0, nMarke = 0;
    // Reads must follow the order of the writes above. Fields an older version lacks keep the 0
    // set here, and the values reach the members only after the state has passed its check.
    if (wVersion >= 3)
        ar >> nZustand >> nMarke;
    double dVersatz = 0.0;
    if (wVersion >= 2)
        ar >> dVersatz;
    // Only the states this class knows; a damaged record must not make up a state.
    if (nZustand < Unbestimmt || nZustand > ParallelStufe)
        AfxThrowArchiveException(CArchiveException::badIndex);
    m_nProfilZustand = static_cast<int>(nZustand);
    m_nMarke = static_cast<int>(nMarke);
    m_dVersatz = dVersatz;
    ar >> m_pBesitzer;
}
