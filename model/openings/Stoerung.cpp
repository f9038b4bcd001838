/*
 * Keeps an obstruction's measures, stores them and turns them into the outline of a hole.
 * BildeLochKontur does the geometry: it builds the rectangle in the own plane's frame, turns it,
 * carries it into world coordinates and drops it onto the target. GetLochKontur wraps it and frees
 * the raw points, and BildeLochPunkte builds on that. Both stored forms share SerializeWerte, so a
 * change there alters both formats.
 */
#include "model/openings/Stoerung.h"

#include "core/VersionWord.h"
#include "geometry/AffineAbbildung.h"
#include "geometry/Parameter.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerRahmen.h"
#include "values/ValueArchive.h"

#include <cmath>

IMPLEMENT_SERIAL(CStoerung, CDialogTarget, VERSIONABLE_SCHEMA | 2)

namespace
{
constexpr WORD kVersion = 2;
// Version 3 was written by a program that read it as version 2.
constexpr WORD kHoechsteVersion = 3;

// The corners of an outline, deleted with it.
struct KonturPunkte
{
    // CArray does not delete what its pointers refer to, so the destructor does; it also runs when
    // filling the array throws.
    CArray<CPunkt*, CPunkt*> punkte;
    ~KonturPunkte()
    {
        for (INT_PTR i = 0; i < punkte.GetSize(); ++i)
            delete punkte[i];
    }
};

// Whether the plane stands vertical: the cosine of its pitch below the tolerance.
bool IstSenkrecht(const CTraegerFlaeche& flaeche)
{
    // At a pitch of 90 degrees the cosine is 0. A plumb line then runs parallel to the plane or
    // lies in it, so callers skip the plumb projection.
    return std::fabs(std::cos(flaeche.GetNeigung())) < GeoEps();
}
} // namespace

CStoerung::CStoerung() : m_Winkel(0.0)
{
    for (Double* pWert : {&m_X, &m_Y, &m_Z, &m_Breite, &m_Hoehe})
        *pWert = Double();
}

CStoerung::CStoerung(const CStoerung& andere) : CDialogTarget()
{
    *this = andere;
}

CStoerung& CStoerung::operator=(const CStoerung& andere)
{
    if (this == &andere)
        return *this;
    m_pTraegerFlaeche = andere.m_pTraegerFlaeche;
    m_nHoehenModus = andere.m_nHoehenModus;
    m_X = andere.m_X;
    m_Y = andere.m_Y;
    m_Z = andere.m_Z;
    m_Breite = andere.m_Breite;
    m_Hoehe = andere.m_Hoehe;
    m_Winkel.SetRadians(andere.m_Winkel.m_Value);
    // The state is copied after the value, so the source's state stands at the end whatever
    // SetRadians does to it.
    m_Winkel.m_Status = andere.m_Winkel.m_Status;
    return *this;
}

void CStoerung::Serialize(CArchive& ar)
{
    CDialogTarget::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, kVersion, kHoechsteVersion, 1);
    // A version 1 record holds no angle; the object then keeps the one it had, 0 when newly
    // constructed.
    if (wVersion >= 2)
        SerializeItems(ar, m_Winkel);
    SerializeWerte(ar);
}

void CStoerung::SerializeEingebettet(CArchive& ar)
{
    SerializeWerte(ar);
}

void CStoerung::SerializeWerte(CArchive& ar)
{
    SerializeItems(ar, m_X, m_Y, m_Z, m_Breite, m_Hoehe, m_pTraegerFlaeche, m_nHoehenModus);
}

void CStoerung::GetMasse(CPunkt& punkt, double& dBreite, double& dHoehe, int& nHoehenModus) const
{
    punkt = GetBezugspunkt();
    dBreite = m_Breite.m_Value;
    dHoehe = m_Hoehe.m_Value;
    nHoehenModus = static_cast<int>(m_nHoehenModus);
}

void CStoerung::SetMasse(const CPunkt& punkt, double dBreite, double dHoehe, int nHoehenModus,
                         CTraegerFlaeche* pTraegerFlaeche)
{
    m_nHoehenModus = nHoehenModus;
    m_pTraegerFlaeche = pTraegerFlaeche;
    m_X.m_Value = punkt.x;
    m_Y.m_Value = punkt.y;
    m_Z.m_Value = punkt.z;
    m_Breite = Double(dBreite);
    m_Hoehe = Double(dHoehe);
}

CTraegerFlaeche* CStoerung::GetTraegerFlaeche() const
{
    return m_pTraegerFlaeche;
}

void CStoerung::SetTraegerFlaeche(CTraegerFlaeche* pTraegerFlaeche)
{
    m_pTraegerFlaeche = pTraegerFlaeche;
}

void CStoerung::BildeLochKontur(CArray<CPunkt*, CPunkt*>& punkte, const CTraegerFlaeche* pZiel) const
{
    // The own plane gives the pitch and the frame of the rectangle; the target only decides where
    // the finished corners are dropped.
    const CTraegerFlaeche* pEigene = m_pTraegerFlaeche;
    if (!pZiel)
        pZiel = pEigene;
    const CPunkt p = GetBezugspunkt();
    const double w = m_Breite.m_Value;
    double h = m_Hoehe.m_Value;
    const double s = pEigene ? pEigene->GetNeigung() : 0.0;
    // With a height mode other than 0 the height is the plan extent: stretched onto the slope.
    if (m_nHoehenModus != 0 && pEigene)
        h = std::fabs(h / std::cos(s));
    // D climbs the slope. For a pitch of 60 degrees and a plan height of 1, h has become 1 / 0.5 =
    // 2 and D is (0, 1, 1.73), so its plan extent is 1 again.
    const CPunkt d(0.0, h * std::cos(s), h * std::sin(s));
    const INT_PTR nErste = punkte.GetSize();
    for (const CPunkt& ecke : {p, p + CPunkt(w, 0.0, 0.0), p + CPunkt(w, 0.0, 0.0) + d, p + d})
        punkte.Add(new CPunkt(ecke));

    // Turning about the vertical leaves each corner's height as it was, so on a sloped plane a
    // turned corner leaves the surface; the plumb drop below puts it onto the target.
    CAffineAbbildung drehung;
    drehung.Drehe(p, CPunkt(0.0, 0.0, 1.0), m_Winkel.m_Value);
    for (INT_PTR i = nErste; i < punkte.GetSize(); ++i)
        punkte[i]->Abbilden(drehung);
    if (!pZiel)
        return;

    const bool bSenkrecht = IstSenkrecht(*pZiel);
    // Backwards, so that a removal does not shift entries still to be checked. From here on the
    // loops cover the whole array, not just the new corners, which is why it has to come in empty.
    for (INT_PTR i = punkte.GetSize() - 1; i >= 0; --i)
        if (!punkte[i])
            punkte.RemoveAt(i);
    for (INT_PTR i = 0; i < punkte.GetSize(); ++i)
    {
        // A null third argument stands for the world frame.
        TransformiereZwischenObjektenBezug(*punkte[i], pEigene, nullptr);
        if (!bSenkrecht)
            pZiel->ProjiziereLotrecht(*punkte[i]);
    }
}

void CStoerung::BildeLochPunkte(CRefObjectArray<CObjPunkt>& punkte, const CTraegerFlaeche* pZiel) const
{
    for (const CPunkt& p : GetLochKontur(pZiel))
        punkte.Add(new CObjPunkt(p));
}

std::vector<CPunkt> CStoerung::GetLochKontur(const CTraegerFlaeche* pZiel) const
{
    KonturPunkte kontur;
    BildeLochKontur(kontur.punkte, pZiel);
    std::vector<CPunkt> punkte;
    // The corners are copied out as values before kontur goes out of scope and deletes the points.
    for (INT_PTR i = 0; i < kontur.punkte.GetSize(); ++i)
        punkte.push_back(*kontur.punkte[i]);
    return punkte;
}

BOOL CStoerung::ProjiziereBezugspunkt(CPunkt& punkt, const CTraegerFlaeche* pZiel) const
{
    punkt = GetBezugspunkt();
    TransformiereZwischenObjektenBezug(punkt, m_pTraegerFlaeche, nullptr);
    if (!pZiel || IstSenkrecht(*pZiel))
        return FALSE;
    return pZiel->ProjiziereLotrecht(punkt);
}
