/*
 * Turns a picked ground line into hatched planes, paints and picks them, and stores them.
 * BaueGelaende takes over the values, clears the old faces and makes new ones projected along the
 * area's view: one face per line segment for a band, a single face for a section. Paint and
 * GetAbstand work only on these ready faces and never on the points, so a change of points or
 * values shows only after BaueGelaende has run again. Points and faces are both stored, so loading
 * needs no rebuild.
 */
#include "model/cad/CadGelaende.h"

#include "core/VersionWord.h"
#include "core/iter/FeldSchleifen.h"
#include "geometry/Ebene.h"
#include "geometry/NumberFunctions.h"
#include "geometry/ZeichenBereich.h"
#include "graphics/objects/ZeichneMitStift.h"

#include <vector>

IMPLEMENT_SERIAL(CGOCadGelaende, CGOCadObj, VERSIONABLE_SCHEMA | 1)

namespace
{
constexpr WORD kCadGelaendeVersion = 1;
// Every second band face is hatched at this parameter.
constexpr double kBandWinkel = kPi / 4.0;

// The array holds references to the new points until the plane's edges have taken them over; the
// vector beside it only supplies the plain pointer list that the constructor expects.
CGOCadPlane* NeueFlaeche(const std::vector<CPunkt>& ecken, WORD wStift, WORD wLayer, const CZeichenBereich* pBereich)
{
    CRefObjectArray<CObjPunkt> punkte;
    std::vector<CObjPunkt*> zeiger;
    for (const CPunkt& ecke : ecken)
    {
        auto* pPunkt = new CObjPunkt(ecke);
        punkte.Add(pPunkt);
        zeiger.push_back(pPunkt);
    }
    return new CGOCadPlane(static_cast<int>(zeiger.size()), zeiger.data(), wStift, wLayer, pBereich,
                           CGOCadObj::kStatusFlaeche, 0);
}
} // namespace

CGOCadGelaende::CGOCadGelaende(const CZeichenBereich* pBereich)
    : CGOCadObj(kMeter, kStift, kLayer, pBereich, kStatusFlaeche, 0), m_nForm(kKeine)
{
}

void CGOCadGelaende::BaueGelaende(const CZeichenBereich* pBereich, const CRefObjectArray<CObjPunkt>* pPunkte,
                                  int nForm, int nSchraffur, double dBreite, double dUnterkante)
{
    if (pBereich)
        pBereich->GibBereichsID(*this);
    // Without new points the earlier ones stay, so a caller can change just the hatch, width or
    // lower edge.
    if (pPunkte)
        m_Punkte.Copy(*pPunkte);
    m_nForm = nForm;
    m_nSchraffur = nSchraffur;
    m_dBreite = dBreite;
    m_dUnterkante = dUnterkante;
    // Cleared before the form is looked at: with kKeine, or too few points, the terrain ends up
    // without faces.
    m_Flaechen.RemoveAll();

    CPunkt blick, x, y;
    GetCadAchsen(pBereich, blick, x, y);
    const CEbene ebene(blick, 0.0);
    // Brings corners into one plane across the view direction, so that points picked at different
    // depths still bound a flat face. Heights are changed before the projection, not after it.
    const auto projiziert = [&](const CPunkt& p)
    {
        CPunkt fuss;
        ebene.Durchstosspunkt(p, fuss, nullptr);
        return fuss;
    };
    const auto aufHoehe = [](CPunkt p, double dZ)
    {
        p.z = dZ;
        return p;
    };
    std::vector<CPunkt> punkte;
    VomErsten(m_Punkte, [&](CObjPunkt& p) { punkte.push_back(p); });
    if (m_nForm == kBand)
    {
        // Each pair of neighbours gives one face: three points make two, a single point none.
        for (std::size_t l = 1; l < punkte.size(); ++l)
        {
            const CPunkt& p = punkte[l - 1];
            const CPunkt& q = punkte[l];
            CGOCadPlane* pFlaeche =
                NeueFlaeche({projiziert(p), projiziert(q), projiziert(aufHoehe(q, q.z - m_dBreite)),
                             projiziert(aufHoehe(p, p.z - m_dBreite))},
                            GetStift(), GetLayer(), pBereich);
            // The face for l = 1 gets parameter 0.0, the one for l = 2 kBandWinkel, then 0.0
            // again, so neighbours stand apart.
            pFlaeche->SetSchraffurParameter(m_nSchraffur, l % 2 == 0 ? kBandWinkel : 0.0);
            m_Flaechen.Add(pFlaeche);
        }
    }
    else if (m_nForm == kSchnitt && !punkte.empty())
    {
        std::vector<CPunkt> ecken;
        for (const CPunkt& p : punkte)
            ecken.push_back(projiziert(p));
        // The outline runs along the line and returns below it, last point first: A, B, C are
        // followed by C and A at the lower edge, five corners in all. Swapping these two would
        // make the outline cross itself.
        ecken.push_back(projiziert(aufHoehe(punkte.back(), m_dUnterkante)));
        ecken.push_back(projiziert(aufHoehe(punkte.front(), m_dUnterkante)));
        CGOCadPlane* pFlaeche = NeueFlaeche(ecken, kStift, kLayer, pBereich);
        pFlaeche->SetSchraffurParameter(m_nSchraffur, 0.0);
        m_Flaechen.Add(pFlaeche);
    }
    SetModified(TRUE);
}

int CGOCadGelaende::Paint(const CZeichenBereich* pBereich, CDC* pDC, BOOL bStift) const
{
    ZeichneMitStift(*this, pDC, bStift, "CGOCadGelaende::Paint",
                    [&] { VomErsten(m_Flaechen, [&](CGOCadPlane& flaeche) { flaeche.Paint(pBereich, pDC, FALSE); }); });
    return TRUE;
}

BOOL CGOCadGelaende::GetAbstand(const CZeichenBereich* pBereich, const CPunkt2D* pPunkt, double* pAbstand)
{
    for (int i = m_Flaechen.m_nBase; i <= m_Flaechen.GetUpperBound(); ++i)
    {
        const CGOCadPlane* pFlaeche = m_Flaechen.GetAt(i);
        CGOFlaeche* pZiel = pFlaeche ? pFlaeche->GetGOFlaeche() : nullptr;
        // A plane without area has no face and cannot be picked here.
        if (!pZiel)
            continue;
        if (pZiel->GetAbstand(pBereich, pPunkt, pAbstand))
            return TRUE;
    }
    return FALSE;
}

void CGOCadGelaende::Serialize(CArchive& ar)
{
    // The two base parts are called directly, past CGOCadObj::Serialize, with the version between
    // them; this order is the stored format.
    CDataBaseObject::Serialize(ar);
    SerializeVersion(ar, kCadGelaendeVersion, kCadGelaendeVersion);
    CGraphObj::Serialize(ar);
    if (ar.IsStoring())
    {
        ar << static_cast<LONG>(m_nSchraffur) << m_dBreite << m_dUnterkante;
        m_Punkte.Serialize(ar);
        m_Flaechen.Serialize(ar);
        ar << static_cast<LONG>(m_nForm);
        return;
    }
    // Read into locals first, so that an exception in the middle of these fields leaves the old
    // ones in place.
    LONG nSchraffur = 0, nForm = 0;
    double dBreite = 0.0, dUnterkante = 0.0;
    CRefObjectArray<CObjPunkt> punkte;
    CRefObjectArray<CGOCadPlane> flaechen;
    ar >> nSchraffur >> dBreite >> dUnterkante;
    punkte.Serialize(ar);
    flaechen.Serialize(ar);
    ar >> nForm;
    m_nSchraffur = nSchraffur;
    m_dBreite = dBreite;
    m_dUnterkante = dUnterkante;
    m_Punkte.Copy(punkte);
    m_Flaechen.Copy(flaechen);
    m_nForm = nForm;
}
