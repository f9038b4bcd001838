#include "model/rooflayers/SchalungsKantenBearbeitung.h"

#include "core/ReadObjectOf.h"
#include "core/VersionWord.h"
#include "core/store/DataBase.h"
#include "core/store/SetIter.h"
#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"
#include "geometry/areas/FlaecheAusdehnung.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/groundplan/Wand.h"
#include "model/rooflayers/SchalungsFlaeche.h"

#include <cmath>
#include <set>
#include <vector>

IMPLEMENT_SERIAL(CBaseFlaechenBearbeitung, CDataBaseObject, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CFlaechenBearbeitungKante, CBaseFlaechenBearbeitung, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CFlBearbeitungKante_Schalung, CFlaechenBearbeitungKante, VERSIONABLE_SCHEMA | 3)

namespace
{
void SchreibeObjekt(CArchive& ar, const CObject* pObjekt)
{
    ar << pObjekt;
}

// Every stored boarding edge record, in the store's order, held while the caller works on them.
std::vector<CRefPointer<CFlBearbeitungKante_Schalung>> GespeicherteDatensaetze()
{
    std::vector<CRefPointer<CFlBearbeitungKante_Schalung>> saetze;
    CHashSetIter iter(GetDataBase());
    while (CRefObject* pObjekt = iter.GetNext())
        if (auto* pSatz = KindCast<CFlBearbeitungKante_Schalung>(pObjekt))
            saetze.emplace_back(pSatz);
    return saetze;
}

bool IstAnwendbar(int nArt)
{
    return nArt == CFlBearbeitungKante_Schalung::kTraegerFlaeche ||
           nArt == CFlBearbeitungKante_Schalung::kWand;
}
} // namespace

// ---- CBaseFlaechenBearbeitung

CBaseFlaechenBearbeitung::CBaseFlaechenBearbeitung(const CPunkt& richtung, const CPunkt& bezug)
    : m_pRichtung(new CObjPunkt(richtung)), m_pBezug(new CObjPunkt(bezug)), m_nCode{3, 3, 1}
{
}

void CBaseFlaechenBearbeitung::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        SerializeWithVersion(ar, 1);
        SchreibeObjekt(ar, m_pRichtung);
        SchreibeObjekt(ar, m_pBezug);
        SchreibeObjekt(ar, m_pFlaeche);
        ar << m_nCode[0] << m_nCode[1] << m_nCode[2];
        return;
    }
    ReadVersionThen(ar, 1);
    m_pRichtung = ReadObjectOf<CObjPunkt>(ar);
    m_pBezug = ReadObjectOf<CObjPunkt>(ar);
    m_pFlaeche = ReadObjectOf<CFlaeche>(ar);
    ar >> m_nCode[0] >> m_nCode[1] >> m_nCode[2];
}

// ---- CFlaechenBearbeitungKante

CFlaechenBearbeitungKante::CFlaechenBearbeitungKante(const CPunkt& richtung, const CPunkt& anfang,
                                                     const CPunkt& ende, double dVersatz)
    : CBaseFlaechenBearbeitung(richtung, anfang), m_dVersatz(dVersatz), m_pAnfang(new CObjPunkt(anfang)),
      m_pEnde(new CObjPunkt(ende))
{
}

void CFlaechenBearbeitungKante::Serialize(CArchive& ar)
{
    CBaseFlaechenBearbeitung::Serialize(ar);
    SerializeVersion(ar, 1, 1);
    if (ar.IsStoring())
    {
        ar << m_dVersatz;
        SchreibeObjekt(ar, m_pAnfang);
        SchreibeObjekt(ar, m_pEnde);
        return;
    }
    ar >> m_dVersatz;
    m_pAnfang = ReadObjectOf<CObjPunkt>(ar);
    m_pEnde = ReadObjectOf<CObjPunkt>(ar);
}

// ---- CFlBearbeitungKante_Schalung

CFlBearbeitungKante_Schalung::CFlBearbeitungKante_Schalung(CTraegerFlaeche* pTraeger, const CPunkt& richtung,
                                                           const CPunkt& anfang, const CPunkt& ende,
                                                           double dVersatz, int nArt)
    : CFlaechenBearbeitungKante(richtung, anfang, ende, dVersatz), m_pTraeger(pTraeger), m_nArt(nArt)
{
}

bool CFlBearbeitungKante_Schalung::GehoertZu(const CTraegerFlaeche& traeger) const
{
    if (m_nArt == kWandNurLoeschen || m_nArt == kWand)
        return m_pWand && m_pWand == traeger.GetWand();
    return m_nArt == kTraegerFlaeche && m_pTraeger == &traeger;
}

BOOL CFlBearbeitungKante_Schalung::PasstZuKante(const CTraegerFlaeche* pTraeger, const CKante& kante) const
{
    const CObjPunkt* pA = GetKantenAnfang();
    const CObjPunkt* pB = GetKantenEnde();
    const CPunkt* pP = kante.GetAnfangsPunkt();
    const CPunkt* pQ = kante.GetEndPunkt();
    if (!pTraeger || !pA || !pB || !pP || !pQ)
        return FALSE;
    const auto wandPasst = [&]
    {
        const CWand* pWand = pTraeger->GetWand();
        return pWand && m_pWand && pWand->m_nNummer == m_pWand->m_nNummer;
    };
    if (m_nArt == kWandNurLoeschen)
        return wandPasst() && kante.EnthaeltPunkt(*pA, 0) && kante.EnthaeltPunkt(*pB, 0);
    if (m_nArt == kTraegerFlaeche ? m_pTraeger != pTraeger : m_nArt != kWand || !wandPasst())
        return FALSE;

    const CPunkt ab = *pB - *pA;
    const double dLaenge = ab.Betrag();
    const CPunkt pq = *pQ - *pP;
    const double dKante = pq.Betrag();
    if (IsZero(dLaenge) || IsZero(dKante) ||
        std::fabs(ab.Skalarprodukt(pq)) / (dLaenge * dKante) <= kMinParallel)
        return FALSE;
    const CPunkt mitte = 0.5 * (*pP + *pQ);
    const double dAnteil = (mitte - *pA).Skalarprodukt(ab) / (dLaenge * dLaenge);
    const CPunkt fuss = *pA + dAnteil * ab;
    // Strictly inside: a foot or a distance within the tolerance of a bound lies on it.
    const double dWeg = dAnteil * dLaenge;
    return dWeg > kMitteVon * dLaenge + GeoEps() && dWeg < kMitteBis * dLaenge - GeoEps() &&
           mitte.Abstand(fuss) < kMaxAbstand - GeoEps();
}

void CFlBearbeitungKante_Schalung::Serialize(CArchive& ar)
{
    CFlaechenBearbeitungKante::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, 3, 1);
    if (ar.IsStoring())
    {
        SchreibeObjekt(ar, m_pWand);
        ar << static_cast<LONG>(m_nArt);
        SchreibeObjekt(ar, m_pTraeger);
        return;
    }
    if (wVersion >= 3)
        m_pWand = ReadObjectOf<CWand>(ar);
    if (wVersion >= 2)
    {
        LONG nArt = 0;
        ar >> nArt;
        m_nArt = static_cast<int>(nArt);
    }
    m_pTraeger = ReadObjectOf<CTraegerFlaeche>(ar);
}

// ---- the functions of the boarding sheet and the face builders

CFlBearbeitungKante_Schalung*
ErzeugeSchalungsKantenBearbeitung(CTraegerFlaeche* pTraeger, const CKante& kante, double dVersatz, int nArt)
{
    const CPunkt* pAnfang = kante.GetAnfangsPunkt();
    const CPunkt* pEnde = kante.GetEndPunkt();
    if (!pTraeger || !pAnfang || !pEnde)
        return nullptr;
    const CPunkt* pNormale = pTraeger->GetNormale();
    const CRefPointer<CFlBearbeitungKante_Schalung> pSatz(new CFlBearbeitungKante_Schalung(
        pTraeger, pNormale ? *pNormale : CPunkt(0.0, 0.0, 1.0), *pAnfang, *pEnde, dVersatz, nArt));
    pSatz->AddToDataBase(FALSE);
    return pSatz;
}

void LoescheSchalungsKantenBearbeitungen(const CTraegerFlaeche* pTraeger)
{
    for (const CRefPointer<CFlBearbeitungKante_Schalung>& pSatz : GespeicherteDatensaetze())
    {
        const int nArt = pSatz->GetArt();
        const bool bArt = nArt == CFlBearbeitungKante_Schalung::kWandNurLoeschen || IstAnwendbar(nArt);
        if (bArt && (!pTraeger || pSatz->GehoertZu(*pTraeger)))
            pSatz->RemoveFromDataBase();
    }
}

void WendeSchalungsKantenBearbeitungenAn(const CTraegerFlaeche* pTraeger, CFlaeche* pFlaeche)
{
    auto* pSchalung = KindCast<CSchalungs_Flaeche>(pFlaeche);
    if (!pSchalung)
        return;
    std::set<const CFlBearbeitungKante_Schalung*> angewandt;
    for (int k = 1; k <= pSchalung->GetAnzahlKurven(); ++k)
        for (int j = 1; pSchalung->GetKurve(k) && j <= pSchalung->GetKurve(k)->GetAnzahlKanten(); ++j)
        {
            CObjKante* pKante = pSchalung->GetKurve(k)->GetKante(j, TRUE);
            CRefPointer<CFlBearbeitungKante_Schalung> pErster;
            // After each move the walk starts again, so that a record of the moved edge follows.
            for (bool bWeiter = true; bWeiter && pKante;)
            {
                bWeiter = false;
                for (const CRefPointer<CFlBearbeitungKante_Schalung>& pSatz : GespeicherteDatensaetze())
                {
                    if (!IstAnwendbar(pSatz->GetArt()) || angewandt.count(pSatz) ||
                        !pSatz->PasstZuKante(pTraeger, *pKante))
                        continue;
                    CObjKante* pNeu = nullptr;
                    if (!pSchalung->VerschiebeKante(pKante, pSatz->GetVersatz(), &pNeu))
                        continue;
                    angewandt.insert(pSatz);
                    // A move too small to make leaves the edge; one that swallows it ends its walk.
                    if (pNeu || !IsZero(pSatz->GetVersatz()))
                        pKante = pNeu;
                    if (!pKante)
                        --j;
                    if (pErster)
                    {
                        pErster->SetVersatz(pErster->GetVersatz() + pSatz->GetVersatz());
                        pSatz->RemoveFromDataBase();
                    }
                    else
                        pErster = pSatz;
                    bWeiter = true;
                    break;
                }
            }
        }
}

double RasteSchalungsKantenVersatz(const CTraegerFlaeche& traeger, const CFlaeche& flaeche,
                                   const CKante& kante, double dRaster, double dVersatz)
{
    const CPunkt* pAnfang = kante.GetAnfangsPunkt();
    const CPunkt* pEnde = kante.GetEndPunkt();
    if (IsZero(dRaster) || !pAnfang || !pEnde)
        return dVersatz;
    const CPunkt v = traeger.GetSteigungsvektor();
    const double g = v.Skalarprodukt(*pAnfang);
    if (!IsZero(g - v.Skalarprodukt(*pEnde)))
        return dVersatz;
    double dMin = 0.0, dMax = 0.0, dTraegerMin = 0.0, dTraegerMax = 0.0;
    GetFlaechenAusdehnung(flaeche, v, dMin, dMax);
    GetFlaechenAusdehnung(traeger, v, dTraegerMin, dTraegerMax);
    if (IsZero(g - dTraegerMax))
        return dVersatz;
    double m = std::fmod(g - dVersatz - dMin, dRaster);
    if (m < 0.0)
        m += dRaster;
    // A rest within the tolerance of either end of the raster is a whole multiple.
    if (IsZero(m) || IsZero(dRaster - m))
        return dVersatz;
    return dVersatz - (dRaster - m);
}
