/*
 * Derives a face's side kind from its normal and carries that kind through new faces, copies and
 * archives. The geometry stays with CFlaeche, whose Kopiere and Serialize run first, and the kind
 * is added on top. A failed base copy therefore leaves the kind unchanged.
 */
#include "geometry/solids/KoerperFlaechen.h"

#include <cmath>

TAM_IMPLEMENT_KOERPER(CHolzFlaeche, CTFlaeche<CHolzKante>, VERSIONABLE_SCHEMA | 2)

namespace
{
constexpr double kKleinsteKomponente = 0.01;
}

int CHolzFlaeche::ArtZurNormalen(const CPunkt& n, const CPunkt& x, const CPunkt& y, const CPunkt& z)
{
    // The axes are tried in the order X, Y, Z, and the first product of at least 0.01 in size
    // decides, not the largest: products 0.1, 0 and 0.995 give kEndKopf, not kOben.
    const double dX = n.Skalarprodukt(x);
    if (std::fabs(dX) >= kKleinsteKomponente)
        return dX > 0.0 ? kEndKopf : kAnfangsKopf;
    const double dY = n.Skalarprodukt(y);
    if (std::fabs(dY) >= kKleinsteKomponente)
        return dY > 0.0 ? kPlusY : kMinusY;
    return n.Skalarprodukt(z) > 0.0 ? kOben : kUnten;
}

CFlaeche* CHolzFlaeche::CreateFlaeche(CGeoSet* pSet)
{
    auto* pNeu = new CHolzFlaeche(pSet ? pSet : GetGeoSet());
    pNeu->m_nArt = m_nArt;
    return pNeu;
}

int CHolzFlaeche::Kopiere(const CFlaeche& quelle)
{
    const int nErgebnis = CFlaeche::Kopiere(quelle);
    if (nErgebnis)
        if (const auto* pHolzFlaeche = dynamic_cast<const CHolzFlaeche*>(&quelle))
            m_nArt = pHolzFlaeche->m_nArt;
    return nErgebnis;
}

BOOL CHolzFlaeche::Vereinfache()
{
    VereinigeKanten();
    return TRUE;
}

void CHolzFlaeche::Serialize(CArchive& ar)
{
    CFlaeche::Serialize(ar);
    WORD wVersion = 2;
    if (ar.IsStoring())
    {
        ar << wVersion << static_cast<LONG>(m_nArt);
        return;
    }
    ar >> wVersion;
    if (wVersion < 1 || wVersion > 2)
        AfxThrowArchiveException(CArchiveException::badSchema);
    LONG nArt = kUnbestimmt;
    if (wVersion >= 2)
        ar >> nArt;
    if (nArt < 0 || nArt > kMaxArt)
        AfxThrowArchiveException(CArchiveException::badSchema);
    m_nArt = static_cast<int>(nArt);
}
