// The living-area label's computation: the room's prism between the 1 m and the 2 m level cut
// with the solid below the roof's inner surface (GOWohnflaeche.h).
#include "model/drawings/GOWohnflaeche.h"

#include "core/ProgramExceptions.h"
#include "geometry/Parameter.h"
#include "geometry/bodybooleans/KoerperOperation.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/drawings/BereichsID.h"
#include "model/floors/BodenSchichten.h"
#include "model/floors/Zimmer.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/Wandhoehe.h"
#include "model/layers/FlaechenBeschreibung.h"
#include "model/rooflayers/SchichtDach.h"
#include "model/rooflayers/ZimmerHoehenKarte.h"
#include "model/settings/GlobalSettings.h"
#include "model/settings/SettingFunctions.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace
{
// The height of the 2 m line above the finished floor, and of the 1 m line below the 2 m line.
constexpr double kZweiMeter = 2.0;
constexpr double kEinMeter = 1.0;
// A face counts as horizontal above this share of its normal in z.
constexpr double kWaagerecht = 0.999;
constexpr double kWaagerechtErgebnis = 0.9999;
constexpr double kDeckflaeche = 0.9;
// The room nearest the outline, first close by, then anywhere on the plan.
constexpr double kZimmerNah = 0.5;
constexpr double kZimmerFern = 100.0;
// The roof surface is closed down to this height, far below any storey.
constexpr double kBoden = -100.0;

double FertigerFussboden(CGeschoss& geschoss)
{
    const CWandhoehe* pHoehe = geschoss.GetWandhoehe();
    if (!pHoehe)
        ThrowNullPointer();
    double dHoehe = pHoehe->GetUntereHoehe();
    if (const CBodenschichten* pBoden = geschoss.GetBodenschichten(); pBoden && pBoden->GetSize() > 0)
        dHoehe += pBoden->GetGesamtStaerke();
    return dHoehe;
}

double PlanHoehe(const CFlaeche& flaeche)
{
    CPunkt aufpunkt;
    return flaeche.GetEbene() ? flaeche.GetEbene()->GetAufpunkt(aufpunkt).z : 0.0;
}

// Whether an edge pierces the face inside it.
bool Durchstoesst(const CFlaeche& flaeche, const CKurve& kurve)
{
    for (int k = 1; k <= kurve.GetAnzahlKanten(); ++k)
    {
        CPunkt q;
        if (flaeche.DurchstossPunkt(q, *kurve.GetKante(k, TRUE), 0) > 0)
            return true;
    }
    return false;
}

// Whether the roof surface crosses the prism's top face: an edge of the top face pierces a face of
// the surface, or an edge of the surface pierces the top face. Either alone misses a case: a room
// whose walls stand on the eaves has its top face's edges run parallel to the faces they meet
// beyond their hips, and only the hips pierce its top.
bool ReichtInsZimmer(const CMultiPlane& flaeche, const CMultiPlane& prisma)
{
    try
    {
        const CFlaeche* pDecke = nullptr;
        for (int i = 1; i <= prisma.GetAnzahlFlaechen() && !pDecke; ++i)
            if (prisma.GetFlaeche(i)->GetNormale()->z > kDeckflaeche)
                pDecke = prisma.GetFlaeche(i);
        const CKurve* pRand = pDecke ? pDecke->GetAussenKurve() : nullptr;
        if (!pRand)
            return false;
        for (int i = 1; i <= flaeche.GetAnzahlFlaechen(); ++i)
        {
            const CFlaeche& dach = *flaeche.GetFlaeche(i);
            const CKurve* pDachRand = dach.GetAussenKurve();
            if (Durchstoesst(dach, *pRand) || (pDachRand && Durchstoesst(*pDecke, *pDachRand)))
                return true;
        }
    }
    catch (CException* e)
    {
        // An undecidable piercing counts as none: the room is then measured without the roof.
        e->Delete();
    }
    return false;
}

// Every edge of a face's outer curve that bounds no second face gets a wall down to kBoden, so
// that the open roof surface becomes the solid below it.
void SchliesseNachUnten(CTraegerMultiPlane& flaeche)
{
    std::vector<std::pair<CPunkt, CPunkt>> raender;
    for (int i = 1; i <= flaeche.GetAnzahlFlaechen(); ++i)
    {
        const CKurve* pKurve = flaeche.GetFlaeche(i)->GetAussenKurve();
        for (int k = 1; pKurve && k <= pKurve->GetAnzahlKanten(); ++k)
        {
            const CObjKante* e = pKurve->GetKante(k, TRUE);
            if (e->GetKurveVorwaerts() && e->GetKurveRueckwaerts())
                continue;
            const bool bLaengs = e->GetKurveVorwaerts() == pKurve;
            const CPunkt a = *e->GetAnfangsPunkt(), b = *e->GetEndPunkt();
            raender.emplace_back(bLaengs ? a : b, bLaengs ? b : a);
        }
    }
    for (const auto& [start, ende] : raender)
    {
        CRefObjectArray<CObjPunkt> punkte;
        punkte.Add(new CObjPunkt(ende));
        punkte.Add(new CObjPunkt(start));
        punkte.Add(new CObjPunkt(start.x, start.y, kBoden, FALSE));
        punkte.Add(new CObjPunkt(ende.x, ende.y, kBoden, FALSE));
        flaeche.AddFlaeche(punkte, TRUE);
    }
}

void SammleWaagerechte(const CKoerperArray& koerper, CTraegerArray& out)
{
    for (int k = koerper.m_nBase; k <= koerper.GetUpperBound(); ++k)
    {
        const CMultiPlane* pKoerper = koerper.GetAt(k);
        for (int i = 1; pKoerper && i <= pKoerper->GetAnzahlFlaechen(); ++i)
        {
            const CFlaeche* pFlaeche = pKoerper->GetFlaeche(i);
            if (std::fabs(pFlaeche->GetNormale()->z) <= kWaagerechtErgebnis)
                continue;
            CRefPointer<CTraegerFlaeche> pKopie(new CTraegerFlaeche);
            if (pKopie->Kopiere(*pFlaeche))
                out.Add(pKopie);
        }
    }
}
} // namespace

void CGOWohnflaeche::BerechneUnterDach(double dStaerke, CZimmer* pZimmer, CMultiPlane* pPrisma,
                                       CTraegerArray& out)
{
    CRefPointer<CTraegerMap> pKarte = pZimmer ? GetHoehenKarte(*pZimmer, -dStaerke) : nullptr;
    CRefPointer<CSchichtDach> pDach(new CSchichtDach(FALSE, pKarte, nullptr));
    if (!pKarte)
    {
        const CLevelData ebene(-dStaerke);
        pDach->SetStandardEbene(&ebene);
    }
    const CRefPointer<CTraegerMultiPlane> pFlaeche = pDach->CreateTraegerMultiPlane();

    CKoerperArray prisma;
    prisma.Add(pPrisma);
    CKoerperArray ergebnis;
    CKoerperArray schnitt;
    if (pFlaeche && pFlaeche->GetAnzahlFlaechen() > 0 && ReichtInsZimmer(*pFlaeche, *pPrisma))
    {
        SchliesseNachUnten(*pFlaeche);
        schnitt.Add(pFlaeche);
        // Dormer bodies would join the cutting set here; the dormers give none yet.
        CKoerperOperation(&schnitt, nullptr, &prisma, nullptr).GetSchnittmenge(ergebnis);
    }
    else
        ergebnis.Add(pPrisma);
    SammleWaagerechte(ergebnis.GetSize() > 0 ? ergebnis : schnitt, out);
}

void CGOWohnflaeche::Berechne()
{
    SetStatusBit(CGraphObjDaten::GO_SICHTBAR);
    if (!m_nNeuBerechnen)
        return;
    if (!GetBereichsID())
        ThrowNullPointer();
    CGeschoss* pGeschoss = GetGeschoss();
    if (!pGeschoss)
        return;
    const double dLinie = FertigerFussboden(*pGeschoss) + kZweiMeter;
    for (int i = m_Umriss.m_nBase; i <= m_Umriss.GetUpperBound(); ++i)
        m_Umriss.GetAt(i)->z = dLinie;

    std::vector<CPunkt> polygon;
    if (m_Umriss.GetSize() == 2)
    {
        const CPunkt& a = *m_Umriss.GetAt(m_Umriss.m_nBase);
        const CPunkt& b = *m_Umriss.GetAt(m_Umriss.m_nBase + 1);
        const double dx = b.x - a.x, dy = b.y - a.y;
        if (dx <= 0.0 || dy <= 0.0 || CParameter::IsNull(dx) || CParameter::IsNull(dy))
            return;
        polygon = {CPunkt(b.x, b.y, dLinie), CPunkt(a.x, b.y, dLinie), CPunkt(a.x, a.y, dLinie),
                   CPunkt(b.x, a.y, dLinie)};
    }
    else
        for (int i = m_Umriss.m_nBase; i <= m_Umriss.GetUpperBound(); ++i)
            polygon.push_back(*m_Umriss.GetAt(i));

    CFlaeche grundflaeche;
    if (polygon.size() < 3 ||
        !grundflaeche.SetPunkteArray(polygon.data(), static_cast<int>(polygon.size()), true, true, 0))
        return;
    if (grundflaeche.GetNormale()->z < 0.0)
    {
        std::reverse(polygon.begin(), polygon.end());
        grundflaeche.Umdrehen();
    }
    CRefPointer<CTraegerMultiPlane> pPrisma(new CTraegerMultiPlane);
    if (!pPrisma->ExtrudiereWennGegenlaeufig(polygon.data(), static_cast<int>(polygon.size()),
                                             CPunkt(0.0, 0.0, -kEinMeter), 0))
        return;
    CZimmer* pZimmer = FindeZimmerFuerBoden(polygon, kZimmerNah);
    if (!pZimmer)
        pZimmer = FindeZimmerFuerBoden(polygon, kZimmerFern);
    const CGlobalSettings* pSettings = GetGlobalSettings();
    CTraegerArray flaechen;
    BerechneUnterDach(pSettings ? pSettings->m_Arch_Dachaufbau_1 : 0.0, pZimmer, pPrisma, flaechen);

    m_EinMeter.RemoveAll();
    m_ZweiMeter.RemoveAll();
    double dZwei = 0.0, dEin = 0.0;
    for (int i = flaechen.m_nBase; i <= flaechen.GetUpperBound(); ++i)
    {
        CTraegerFlaeche* pFlaeche = flaechen.GetAt(i);
        const double nz = pFlaeche->GetNormale()->z;
        const double dHoehe = PlanHoehe(*pFlaeche);
        if (nz > kWaagerecht && CParameter::IsGleich(dHoehe, dLinie))
        {
            dZwei += pFlaeche->BerechneInhalt();
            m_ZweiMeter.Add(pFlaeche);
        }
        else if (nz < -kWaagerecht && CParameter::IsGleich(dHoehe + kEinMeter, dLinie))
        {
            dEin += pFlaeche->BerechneInhalt();
            pFlaeche->Umdrehen();
            m_EinMeter.Add(pFlaeche);
        }
    }
    m_nNeuBerechnen = 0;
    m_dWohnflaeche = (dZwei + dEin) * 0.5;
    CPunkt schwerpunkt;
    grundflaeche.GetSchwerpunkt(schwerpunkt);
    static_cast<CPunkt&>(m_Bezugspunkt) = schwerpunkt;
}

double CGOWohnflaeche::GetWohnflaeche()
{
    Berechne();
    return m_dWohnflaeche;
}

double CGOWohnflaeche::GetFlaechenSumme(int nArt)
{
    Berechne();
    double dSumme = 0.0;
    if (nArt == kBeide || nArt == kZweiMeter)
        dSumme += m_ZweiMeter.GetInhalt();
    if (nArt == kBeide || nArt == kEinMeter)
        dSumme += m_EinMeter.GetInhalt();
    return dSumme;
}

CPunkt CGOWohnflaeche::GetBezugspunkt()
{
    Berechne();
    return m_Bezugspunkt;
}

void CGOWohnflaeche::SchreibeFlaechen(CStringArray& zeilen, int nArt)
{
    SetNeuBerechnen();
    Berechne();
    for (const auto& [nKind, pFlaechen] :
         {std::pair{kZweiMeter, &m_ZweiMeter}, std::pair{kEinMeter, &m_EinMeter}})
    {
        if (nArt != kBeide && nArt != nKind)
            continue;
        for (int i = pFlaechen->m_nBase; i <= pFlaechen->GetUpperBound(); ++i)
            SchreibeFlaechenBeschreibung(zeilen, *pFlaechen->GetAt(i));
    }
}
