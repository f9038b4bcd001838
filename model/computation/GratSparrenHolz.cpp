// What the hip rafter pattern does with its member once the member core built the body: the height
// restored and the body cut back to it, the foot cut by the rafters of the side whose eaves alone
// meet it, and the two queries on the finished member, its support faces and its axis edge. They
// live with the divisions because the foot reads the rafters' pattern of its roof side.
#include "model/roofmembers/GratSparren.h"

#include "core/ProgramExceptions.h"
#include "core/SwallowExceptions.h"
#include "geometry/Ebene.h"
#include "geometry/Parameter.h"
#include "geometry/areas/FlaechenAbstaende.h"
#include "geometry/cuts/MehrEbenenSchnitt.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKante.h"
#include "model/computation/AuflageFlaechen.h"
#include "model/computation/Teilung.h"
#include "model/machining/BaseBearbeitung.h"
#include "model/machining/KoerperTeilen.h"
#include "model/members/Holz.h"
#include "model/positions/KantenPosition.h"
#include "model/roofmembers/GratAchse.h"
#include "model/roofmembers/GratBegrenzung.h"
#include "model/services/GesamtBerechnungsDienste.h"

#include <algorithm>
#include <cfloat>
#include <vector>

namespace
{
// Upward faces steeper than this are no support.
constexpr double kAuflageNormaleZ = 0.001;
// The foot is lengthened by this much (metres) before the rafters' head cuts it, so that their
// cut always finds wood to take.
constexpr double kFussVerlaengerung = 1.0;
// The eaves-end cases in which only one roof side's eaves meet the foot: side A's, side B's.
constexpr int kTraufFallSeiteA = 3;
constexpr int kTraufFallSeiteB = 4;

// The smallest z · p over the body's corners, DBL_MAX without one.
double TiefsteHoehe(const CMultiPlane& koerper, const CPunkt& z)
{
    CArray<CPunkt*> ecken;
    SammleKantenEndpunkte(ecken, koerper);
    double dMin = DBL_MAX;
    for (INT_PTR i = 0; i < ecken.GetSize(); ++i)
        dMin = std::min(dMin, z.Skalarprodukt(*ecken[i]));
    LoeschePunktZeiger(ecken);
    return dMin;
}

} // namespace

CRefPointer<CTraegerFlaeche> LotrechtAuf(const CFlaeche& flaeche, const CTraegerFlaeche& ebene)
{
    const CRefPointer<CTraegerFlaeche> pKopie(new CTraegerFlaeche);
    CEbene ziel;
    ebene.GetEbene(ziel);
    CFlaeche* pBild = nullptr;
    if (!pKopie->KopiereGeometrie(&flaeche, 0) || !ziel.ProjiziereFlaeche(*pKopie, pBild, CPunkt(0, 0, 1)))
        return nullptr;
    return CRefPointer<CTraegerFlaeche>(static_cast<CTraegerFlaeche*>(pBild));
}

void CGratSparren::KoerperNachbearbeiten(CBasePosition& position, CHolz& holz)
{
    holz.LeereKoerperListe();
    if (CHolzMultiPlane* pKoerper = holz.GetKoerper())
        holz.AddKoerperZuListe(pKoerper);
    // Only a height kept for this body comes back, and only then is the body cut back to it: a
    // round log's body is built without, and an old height would undo the user's or flatten it.
    if (m_GespeicherteHoehe > 0.0)
    {
        SetStaerke(m_GespeicherteHoehe);
        SchneideAufHoehe(holz);
        m_GespeicherteHoehe = 0.0;
    }
    if (auto* pKante = dynamic_cast<CKantenPosition*>(&position);
        pKante && (m_TraufFall == kTraufFallSeiteA || m_TraufFall == kTraufFallSeiteB))
        SchneideFussNachSparren(*pKante, holz);
}

void CGratSparren::SchneideAufHoehe(CHolz& holz)
{
    if (m_QuerschnittBeibehalten.m_Value != 0 || !holz.GetKoerper())
        return;
    bool bGeschnitten = false;
    SwallowExceptions(
        [&]
        {
            const CRefPointer<CHolzMultiPlane> pVorher(holz.GetKoerper());
            CPunkt z;
            holz.GetRichtungZ(z);
            const double m = TiefsteHoehe(*pVorher, z);
            if (m == DBL_MAX)
            {
                bGeschnitten = true;
                return;
            }
            // Everything above the kept height over the lowest corner goes: the member keeps its
            // full section below the roof planes, its upper edges on them.
            const CEbene oben((m + m_GespeicherteHoehe) * z, z);
            CRefObjectArray<CFlaeche> flaechen = FlaechenAufEbenen({oben}, CHolzFlaeche::kOben);
            bGeschnitten = MehrEbenenSchnittHolz(flaechen, &holz, TRUE, 1, 0.025) != FALSE;
            holz.AddKoerperZuListe(pVorher);
        },
        "Exception in CGratSparren::SchneideAufHoehe");
    // The member keeps the body the failure met, too deep by the planes' drop: the user hears of it.
    if (!bGeschnitten)
        CGesamtBerechnungsDienste::Get().VermerkeFehler("CGratSparren::SchneideAufHoehe");
}

void CGratSparren::SchneideFussNachSparren(CKantenPosition& position, CHolz& holz)
{
    CTraegerKante* pKante = position.GetTraegerKante();
    CHolzMultiPlane* pKoerper = holz.GetKoerper();
    if (!pKante || !pKoerper)
        return;
    // Sides and foot as the eaves-end case was found: on the hip line run upwards from its foot.
    const CAufsteigendeGratKante aufsteigend(*pKante, *pKante);
    CTraegerKante& grat = *aufsteigend;
    CFlaeche* pA = nullptr;
    CFlaeche* pB = nullptr;
    GetAnschlussFlaechen(pA, pB, grat);
    const auto* pX = dynamic_cast<const CTraegerFlaeche*>(m_TraufFall == kTraufFallSeiteA ? pA : pB);
    const CTeilung* pTeilung = pX ? pX->GetTeilung() : nullptr;
    const CHolzMuster* pSparren = pTeilung ? pTeilung->GetMuster() : nullptr;
    if (!pSparren || !pX->GetNormale())
        return;
    const CKopfMuster* pSparrenKopf = pSparren->GetKopfMusterAnfang();
    if (!pSparrenKopf)
        ThrowNullPointer();
    const CKopfMuster K(*pSparrenKopf);

    // The foot is lengthened on a copy, so that a cut that fails leaves the member as it was.
    const CPunkt& D = position.GetRahmen()[0];
    const CRefPointer<CHolzMultiPlane> pLang(new CHolzMultiPlane);
    pLang->UebernehmeKopien(pKoerper);
    pLang->VerschiebeFlaechen(CHolzFlaeche::kAnfangsKopf, -kFussVerlaengerung, D, FALSE);

    CPunkt F(*grat.GetAnfangsPunkt());
    if (m_EndpunkteAusKante.m_Value == 0)
    {
        F = CPunkt(m_FussX.m_Value, m_FussY.m_Value, F.z);
        pX->ProjiziereLotrecht(F);
    }
    // The eaves line through the foot, along which the rafters' head runs.
    const CPunkt t = pX->GetRichtungsvektor();
    const CPunkt* pN = pX->GetNormale();
    const CPunkt N(pN->x, pN->y, pN->z);
    // The rafters' head runs along the eaves: their cuts are taken at an eaves edge through the foot.
    const CTraegerKante traufe(F, F + t, CTraegerKante::kTraufe);
    std::vector<CEbene> ebenen;
    for (int i = 0; i < K.GetAnzahl(); ++i)
    {
        const CPunkt n = K.GetSchnittNormale(i, &traufe, pX, &position);
        CEbene E(F, n);
        CPunkt aufpunkt;
        E.GetAufpunkt(aufpunkt);
        // The cut takes what lies in front of its planes: they face away from the member.
        if (E.Abstand(aufpunkt + D) > GeoEps())
            E.Umdrehen();
        ebenen.push_back(E);
        CPunkt weiter = t.Kreuzprodukt(n);
        if (weiter.Betrag() > GeoEps())
            weiter.Normiere();
        int nArt = 0;
        double dWinkel = 0.0;
        double dVersatz = 0.0;
        K.GetElement(i).Klassifiziere(nArt, dWinkel, dVersatz, pX);
        F = F + dVersatz * weiter;
    }
    CRefObjectArray<CFlaeche> flaechen = FlaechenAufEbenen(ebenen, CHolzFlaeche::kAnfangsKopf);
    BOOL bUmkehren = FALSE;
    if (flaechen.GetSize() >= 2)
    {
        CPunkt achse = flaechen.GetAt(1)->GetNormale()->Kreuzprodukt(*flaechen.GetAt(2)->GetNormale());
        achse.Normiere();
        bUmkehren = achse == t;
    }
    CMehrEbenenSchnitt schnitt(flaechen, bUmkehren);
    CRefObjectArray<CHolzMultiPlane> teile(1);
    if (SchneideMehrEbenen(*pLang, schnitt, D, teile) && teile.GetSize() == 1)
        holz.SetKoerper(teile.GetAt(1));
}

void CGratSparren::GetAuflageFlaechen(CTraegerArray& flaechen, CHolz* pHolz, CTraegerFlaeche* pFlaeche,
                                      int nArt) const
{
    (void)nArt;
    // The ridge slits are switched on only while their body is asked for: the member's body is
    // the one without them.
    const CHolzMultiPlane* pKoerper = pHolz ? pHolz->GetKoerper() : nullptr;
    if (!pKoerper || !pFlaeche)
        return;
    for (int i = 1; i <= pKoerper->GetAnzahlFlaechen(); ++i)
    {
        const CFlaeche* pSeite = pKoerper->GetFlaeche(i);
        const CPunkt* pNormale = pSeite ? pSeite->GetNormale() : nullptr;
        if (!pNormale || pNormale->z <= kAuflageNormaleZ)
            continue;
        if (CRefPointer<CTraegerFlaeche> pAuflage = LotrechtAuf(*pSeite, *pFlaeche);
            pAuflage && pAuflage->GetInhalt() > kAuflageMindestInhalt)
            flaechen.Add(pAuflage);
    }
}

CObjKante* CGratSparren::GetAchsKante(CHolz* pHolz, CKantenPosition* pPosition) const
{
    if (!pHolz || !pPosition || pHolz->GetBezeichnungsId() != static_cast<UINT>(IDS_KIND_HIP_RAFTER))
        return nullptr;
    const CTraegerKante* pKante = pPosition->GetTraegerKante();
    return pKante ? ErzeugeGratAchse(*pKante) : nullptr;
}
