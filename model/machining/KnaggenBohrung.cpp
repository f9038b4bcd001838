/*
 * Derives a drilling from the geometry of a cleat's body and attaches it to a target member.
 * BohreKnagge runs the constructor once for the rafter and once for the cleat, both times
 * measuring on the cleat, so that the two drillings share their reference point and diameter.
 * Whether a member is attached afterwards is the sign that the constructor got through.
 */
#include "model/machining/KnaggenBohrung.h"

#include "core/VersionWord.h"
#include "geometry/Ebene.h"
#include "model/machining/BearbeitetesHolz.h"
#include "model/positions/Knagge.h"

#include <algorithm>

IMPLEMENT_SERIAL(CKnaggenBohrung, CBohrung, VERSIONABLE_SCHEMA | 1)

namespace
{
// The smallest signed distance of the points from the plane: the first point's, replaced by any
// smaller one from the last point down to the second.
double NaechsterPunktZuEbene(const CEbene& ebene, const CRefObjectArray<CObjPunkt>& punkte)
{
    // The list must hold at least one point; the constructor checks this before calling. Its first
    // point lies on the plane, so the result is zero or negative: distances 0, -40 and 120 give
    // -40.
    double dAbstand = ebene.Abstand(*punkte.GetAt(1));
    for (int i = punkte.GetUpperBound(); i > 1; --i)
        dAbstand = std::min(dAbstand, ebene.Abstand(*punkte.GetAt(i)));
    return dAbstand;
}
} // namespace

CKnaggenBohrung::CKnaggenBohrung(CBearbeitetesHolz& ziel, const CBearbeitetesHolz& knagge)
{
    SetzeGesetzt(m_Art, 1);
    SetUserBearbeitung(0);
    SetzeGesetzt(m_Richtung, 0);
    SetzeGesetzt(m_Anfang, 0.0);
    SetzeGesetzt(m_Seitenabstand, 0.0);
    const auto* pMuster = dynamic_cast<const CKnagge*>(knagge.GetMuster());
    const CHolzMultiPlane* pKoerper = knagge.GetKoerper();
    CRefObjectArray<CObjPunkt> punkte{1};
    // Leaving before AddHolz keeps the drilling without a member, which BohreKnagge reads as not
    // made.
    if (!pMuster || !pKoerper || pKoerper->GetPunkte(punkte) == 0)
        return;
    CPunkt x;
    CPunkt y;
    knagge.GetRichtungX(x);
    knagge.GetRichtungY(y);
    const CPunkt p0 = *punkte.GetAt(1);
    const double a = NaechsterPunktZuEbene(CEbene(p0, x), punkte);
    const double b = NaechsterPunktZuEbene(CEbene(p0, y), punkte);
    // The offsets a and b shift the origin from the first point to the lowest one: with a = -40
    // and a drill position of 100, the hole lies 60 from the first point and 100 from the lowest.
    m_pReferenzpunkt = new CObjPunkt(p0 + (a + pMuster->m_BohrPosition.m_Value) * x +
                                     (pMuster->GetBreiteMass() / 2 + b) * y);
    SetzeGesetzt(m_Durchmesser, pMuster->m_BohrDurchmesser.m_Value);
    SetzeGesetzt(m_Abstand, pMuster->m_Hoehe.m_Value - b - pMuster->m_BohrZugabe.m_Value);
    SetzeGesetzt(m_Anzahl, 2);
    AddHolz(&ziel);
    AddToDataBase(FALSE);
}

int CKnaggenBohrung::BohreKnagge(CBearbeitetesHolz& sparren, CBearbeitetesHolz& knagge)
{
    const auto* pMuster = dynamic_cast<const CKnagge*>(knagge.GetMuster());
    if (!pMuster || !pMuster->MitBohrung())
        return 0;
    int nGemacht = 0;
    for (CBearbeitetesHolz* pZiel : {&sparren, &knagge})
    {
        // The store holds the drilling once it is attached.
        const CRefPointer<CKnaggenBohrung> pBohrung(new CKnaggenBohrung(*pZiel, knagge));
        if (pBohrung->GetErstesHolz())
            ++nGemacht;
    }
    return nGemacht;
}

void CKnaggenBohrung::Serialize(CArchive& ar)
{
    CBohrung::Serialize(ar);
    SerializeVersion(ar, 1, 1);
}
