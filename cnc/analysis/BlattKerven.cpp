// The notches of bearing members that are lapped with each other where they carry the piece (two
// purlins joined under a rafter, on the K1 and P10 families): the machine seat comes from the lap,
// not from the members' edges, which the lap has cut. The seat lies straight below the lap's joint
// corner (the highest of the four where the two members' sides meet) on the piece's underside; each
// lapped member gives one notch, its angle that of the member's direction towards its lap end
// against the piece's direction in plan, so that two purlins corner-lapped under a hip rafter give
// two heart notches at one seat.
//
// A joint corner outside the piece's width gives no notch: one member's body, copied, has the
// corner cut off by a block of 1, 2 and 3 m from its three faces there, and that copy stands for
// its body in the intersection with the piece.
#include "cnc/analysis/KervenHilfen.h"
#include "cnc/records/MaschinenKerve.h"
#include "cnc/transfer/MaschinenUebergabe.h"
#include "geometry/ObjPunkt.h"
#include "geometry/Parameter.h"
#include "geometry/solids/KoerperAusdehnung.h"
#include "model/machining/BaseBearbeitung.h"
#include "model/members/Holz.h"
#include "sprache/common/ids/CncIds.h"
#include "values/text/LanguageStrings.h"

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace
{
// How far the corner block reaches into the member from each of the three faces at the corner.
constexpr double kEckblock[3] = {1.0, 2.0, 3.0};

void EntferneHolz(CRefObjectArray<CHolz>& hoelzer, const CHolz* pHolz)
{
    const int i = hoelzer.Find(pHolz);
    if (i >= hoelzer.m_nBase)
        hoelzer.RemoveAt(i);
}

// Whether exactly three faces of the member's body meet at the corner. Then a copy of the body
// with the corner cut off joins its body pieces and the list, unless the cut fails.
bool SchneideEckeAbKopie(CHolz& holz, const CPunkt& ecke,
                         std::vector<std::pair<CPtr<CHolz>, CRefPointer<CHolzMultiPlane>>>& kopien)
{
    const CHolzMultiPlane* pKoerper = holz.GetKoerper();
    if (!pKoerper)
        return false;
    CRefObjectArray<CFlaeche> flaechen(1);
    if (pKoerper->GetFlaechenAnPunkt(ecke, flaechen).GetSize() != 3)
        return false;
    const CRefPointer<CMultiPlane> pKlon(pKoerper->Clone());
    auto* pKopie = KindCast<CHolzMultiPlane>(pKlon.operator CMultiPlane*());
    if (!pKopie)
        return true;
    pKopie->UebernehmeKopien(pKoerper);
    if (pKopie->SchneideEckeAb(ecke, flaechen.GetAt(1), flaechen.GetAt(2), flaechen.GetAt(3), kEckblock[0],
                               kEckblock[1], kEckblock[2]))
    {
        holz.AddKoerperZuListe(pKopie);
        kopien.emplace_back(&holz, pKopie);
    }
    return true;
}
} // namespace

bool CMaschinenUebergabe::BezugsEbenen(CKante& bezug, CEbene& unterseite, CEbene& seite) const
{
    if (!m_pAktuellesHolz || !m_pAktuellesHolz->GetBezugskante(bezug))
        return false;
    CPunkt y;
    CPunkt z;
    m_pAktuellesHolz->GetRichtungY(y);
    m_pAktuellesHolz->GetRichtungZ(z);
    const CPunkt anfang = *bezug.GetAnfangsPunkt();
    unterseite = kerven::EbeneDurch(-z, anfang);
    seite = kerven::EbeneDurch(y, anfang);
    return true;
}

bool CMaschinenUebergabe::VerbindungsEcke(const CBaseBearbeitung& blatt, CPunkt& ecke) const
{
    CPunkt z;
    m_pAktuellesHolz->GetRichtungZ(z);
    const CRefPointer<CObjPunkt> pEcke = blatt.GetBezugsPunkt(z);
    if (!pEcke)
        return false;
    ecke = *pEcke;
    return true;
}

bool CMaschinenUebergabe::LiegtImStueck(const CEbene& seite, const CPunkt& p) const
{
    if (!m_pAktuellerKoerper)
        return false;
    double dMin = 0.0;
    double dMax = 0.0;
    GetKoerperAbstandsbereich(*m_pAktuellerKoerper, seite, dMin, dMax);
    const double d = seite.Abstand(p);
    return dMin <= d && d <= dMax;
}

void CMaschinenUebergabe::KervenAusBearbeitungen(CRefObjectArray<CHolz>& traeger)
{
    if ((m_nFamilie != kFamilieK1 && m_nFamilie != kFamilieP10) || !m_pAktuellesHolz)
        return;
    for (int i = traeger.m_nBase; i <= traeger.GetUpperBound();)
    {
        // Held, for the pair may leave the list on the way.
        const CRefPointer<CHolz> pHolz(traeger.GetAt(i));
        CBaseBearbeitung* pBlatt = nullptr;
        CHolz* pPartner = pHolz ? pHolz->GetVerbindungsPartner(*m_pAktuellesHolz, pBlatt) : nullptr;
        // A pair turned into notches leaves the list shorter: the walk starts again. A pair cut at
        // its corner leaves it too, and the member that moved up is passed over.
        if (pPartner && KervenAusVerbindung(pHolz, pPartner, pBlatt, traeger, m_Verschneidungshoelzer))
            i = traeger.m_nBase;
        else
            ++i;
    }
}

bool CMaschinenUebergabe::KervenAusVerbindung(CHolz* pHolz, CHolz* pPartner, CBaseBearbeitung* pBlatt,
                                              CRefObjectArray<CHolz>& traeger,
                                              CRefObjectArray<CHolz>& verschneiden)
{
    CKante bezug;
    CEbene unterseite;
    CEbene seite;
    CPunkt ecke;
    if (!pHolz || !pPartner || !pBlatt || !BezugsEbenen(bezug, unterseite, seite) ||
        !VerbindungsEcke(*pBlatt, ecke))
        return false;
    const CRefPointer<CHolz> pHalten(pHolz);
    const CRefPointer<CHolz> pPartnerHalten(pPartner);
    if (LiegtImStueck(seite, ecke))
    {
        // The first record stays when the second cannot be made.
        if (!KerveAusBearbeitung(pHolz, pBlatt) || !KerveAusBearbeitung(pPartner, pBlatt))
            return false;
        for (CRefObjectArray<CHolz>* pListe : {&traeger, &verschneiden})
        {
            EntferneHolz(*pListe, pHolz);
            EntferneHolz(*pListe, pPartner);
        }
        return true;
    }
    // The one whose body is cut stays for the intersection, the other leaves it.
    CHolz* pGeschnitten = nullptr;
    if (SchneideEckeAbKopie(*pHolz, ecke, m_Eckkopien))
        pGeschnitten = pHolz;
    else if (SchneideEckeAbKopie(*pPartner, ecke, m_Eckkopien))
        pGeschnitten = pPartner;
    if (pGeschnitten)
    {
        EntferneHolz(traeger, pHolz);
        EntferneHolz(traeger, pPartner);
        EntferneHolz(verschneiden, pGeschnitten == pHolz ? pPartner : pHolz);
    }
    return false;
}

bool CMaschinenUebergabe::KerveAusBearbeitung(CHolz* pHolz, CBaseBearbeitung* pBlatt)
{
    CMaschinenSaetze* pListe = GetMaschinenListe();
    if (!pHolz || !pBlatt || !pListe || !m_pAktuellesHolz)
        return false;
    CPunkt x;
    m_pAktuellesHolz->GetRichtungX(x);
    const double dNeigung = x.GetNeigungswinkel();
    const double az = x.GetWinkelXY();
    const CPunkt grundriss(std::cos(az), std::sin(az), 0.0);
    const CRefPointer<CObjPunkt> pRichtung = pBlatt->GetVerbindungsPunkt(*pHolz);
    CKante bezug;
    CEbene unterseite;
    CEbene seite;
    CPunkt ecke;
    if (!pRichtung || !BezugsEbenen(bezug, unterseite, seite) || !VerbindungsEcke(*pBlatt, ecke))
        return false;
    // The seat straight below the corner; none when the piece's underside stands upright.
    CPunkt sitz;
    const CPunkt oben(0.0, 0.0, 1.0);
    if (!unterseite.Durchstosspunkt(ecke, sitz, &oben))
    {
        SchreibeFehler(LoadLanguageString(IDS_KERVE_UNBESTIMMT), TRUE);
        return false;
    }
    const CPunkt n = kerven::AlsRichtung(*pRichtung);
    const double w = kerven::BegrenzterAcos(grundriss.Skalarprodukt(-n));
    auto pKerve = std::make_unique<CMaschinenKerve>(w > std::numbers::pi / 2.0 ? 6 : 8);
    pKerve->m_dTiefe = (ecke - sitz).Betrag();
    pKerve->m_Position = InHolzSystem(sitz);
    pKerve->m_dWinkel2 = dNeigung;
    pKerve->m_dWinkel1 = w;
    pKerve->m_nLage =
        RichtungImHolzSystem(n).y < GeoEps() ? CMaschinenBearbeitung::kAnfang : CMaschinenBearbeitung::kEnde;
    pKerve->m_nSeite = CMaschinenBearbeitung::kEnde;
    pKerve->m_nFlaeche = CMaschinenBearbeitung::kUnten;
    if (m_bPfettenbreiteBeiKerven || m_nFamilie == kFamilieP10)
        pKerve->m_dAuflagebreite = pHolz->GetBreite();
    pListe->push_back(std::move(pKerve));
    return true;
}

void CMaschinenUebergabe::VerwerfeEckkopien()
{
    for (const auto& [pHolz, pKopie] : m_Eckkopien)
        if (pHolz)
            pHolz->EntferneKoerperAusListe(pKopie);
    m_Eckkopien.clear();
}
