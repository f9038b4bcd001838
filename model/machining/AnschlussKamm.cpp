/*
 * Finds the members that a hard member ends against, makes one connection cogging for each and
 * applies it to the bodies. ErzeugeFuer runs the search on a temporary cogging, then constructs
 * the stored ones and queues their partners. When a partner's body is computed, ModifyKoerper
 * fetches three pocket faces through GetAnschlussFlaechen and cuts with them; the first member
 * gets no pocket. KammKopfEntFernen deletes the joints again. Failures are swallowed step by step,
 * so callers see a smaller count, a shorter list or FALSE.
 */
#include "model/machining/AnschlussKamm.h"

#include "core/SwallowExceptions.h"
#include "core/VersionWord.h"
#include "geometry/Parameter.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "model/machining/BearbeitetesHolz.h"
#include "model/machining/PartnerSuche.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/services/GesamtBerechnungsDienste.h"
#include "model/services/LoeschDienste.h"
#include "sprache/common/ids/MemberIds.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>

IMPLEMENT_SERIAL(CAnschlussKamm, CKamm, VERSIONABLE_SCHEMA | 1)

namespace
{
constexpr WORD kAnschlussKammVersion = 1;

// Gives -1, 0 or 1, so that two signs can be added to compare the sides of two points. Only an
// exact 0.0 counts as on the plane; there is no tolerance.
int Vorzeichen(double d)
{
    return d > 0.0 ? 1 : (d < 0.0 ? -1 : 0);
}
} // namespace

// The base gets FALSE because the object is still a CKamm while the base constructor runs;
// entering the store waits until it is a CAnschlussKamm.
CAnschlussKamm::CAnschlussKamm(CBearbeitetesHolz& hartHolz, CBearbeitetesHolz& weichHolz, int nUser,
                               BOOL bSpeichern)
    : CKamm(hartHolz, weichHolz, nUser, FALSE)
{
    if (bSpeichern)
        AddToDataBase(FALSE);
}

int CAnschlussKamm::ErzeugeJePartner(const std::vector<CBearbeitetesHolz*>& partner,
                                     const std::function<void(CBearbeitetesHolz&)>& mache, LPCTSTR pszWo)
{
    // Lives outside the guarded block so that the count survives a throw. With three partners and
    // a failure at the second, the result is 1 and the third is not tried.
    int nErzeugt = 0;
    // What was attached before a failure stays.
    SwallowExceptions(
        [&]
        {
            for (CBearbeitetesHolz* pPartner : partner)
            {
                mache(*pPartner);
                // A partner for which AlsHolz gives null is not queued, but its joint still
                // counts.
                if (CHolz* pHolz = pPartner->AlsHolz())
                    CGesamtBerechnungsDienste::Get().HolzZuBearbeiten(*pHolz);
                ++nErzeugt;
            }
        },
        pszWo);
    return nErzeugt;
}

int CAnschlussKamm::ErzeugeFuer(CBearbeitetesHolz& hartHolz, int nUser)
{
    std::vector<CBearbeitetesHolz*> partner;
    // Serves the search alone and is not stored. The list is complete before the first joint is
    // made, so making joints cannot disturb the search.
    CAnschlussKamm suche;
    suche.SucheAnschlussHolz(hartHolz, partner);
    // The project store holds each joint; the member lists hold it from here on.
    return ErzeugeJePartner(
        partner, [&](CBearbeitetesHolz& weich) { new CAnschlussKamm(hartHolz, weich, nUser); },
        "Fehler in CAnschlussKamm::CAnschlussKamm(CHolz &HartHolz , int _UserBearbeitung/*false*/)");
}

void CAnschlussKamm::SucheAnschlussHolz(CBearbeitetesHolz& hartHolz, std::vector<CBearbeitetesHolz*>& hoelzer)
{
    // Dropped: the search ends; the partners found so far stay.
    SwallowExceptions(
        [&]
        {
            const double dTiefe = Kammtiefe();
            const bool bVerbindungsholz = GetHolzArt(hartHolz) == IDS_KIND_CONNECTING;
            // Opposite signs add up to 0: distances of -0.05 and 0.07 give -1 + 1. A member that
            // only touches the plane, with 0 and 0.07, gives 1 and does not straddle it.
            const auto ueberspannt = [](const CEbene& ebene, const CPunkt& a, const CPunkt& b)
            { return Vorzeichen(ebene.Abstand(a)) + Vorzeichen(ebene.Abstand(b)) == 0; };
            CPunkt x;
            hartHolz.GetRichtungX(x);
            FuerHoelzerAmKopf(
                hartHolz,
                [&](CBearbeitetesHolz& holz, const CPunkt& bMin, const CPunkt& bMax)
                {
                    // A member reaching deeper into the box crosses the hard member.
                    if (!bVerbindungsholz &&
                        KastenUeberschneidetHolz(bMin, bMax, hartHolz, holz, -2.0 * dTiefe))
                        return;
                    CPunkt mMin, mMax;
                    holz.HuellKoerper(mMin, mMax);
                    // One straddled plane is enough, so partners at the start and at the end are
                    // both taken.
                    if (!ueberspannt(CEbene(bMin, x), mMin, mMax) && !ueberspannt(CEbene(bMax, x), mMin, mMax))
                        return;
                    NimmAuf(hoelzer, holz);
                });
        },
        "Fehler in CAnschlussKamm::SucheAnschlussHolz");
}

BOOL CAnschlussKamm::GetAnschlussFlaechen(CBearbeitetesHolz* pWeichHolz, CRefObjectArray<CFlaeche>& flaechen,
                                          CPunkt& richtung, CPunkt& p1)
{
    BOOL bTasche = FALSE;
    SwallowExceptions(
        [&]
        {
            CBearbeitetesHolz* pHart = GetErstesHolz();
            // The faces describe the partner's pocket, so the hard member is refused, and this
            // happens before the caller's list is emptied.
            if (!pWeichHolz || !pHart || pWeichHolz == pHart)
                return;
            flaechen.RemoveAll();
            std::vector<CEbene> ebenen;
            if (!HartHolz_hat_kopfanschluss(*pHart, *pWeichHolz, ebenen))
                return;
            flaechen = FlaechenAufEbenen(ebenen, kKammFlaeche);
            // A pocket has two sides and a bottom, the bottom being face 2 of this one-based
            // array. With any other number the list goes back empty and the result is FALSE.
            if (flaechen.GetSize() != 3)
            {
                flaechen.RemoveAll();
                return;
            }
            bTasche = Schnittlinie(*flaechen.GetAt(2), *flaechen.GetAt(1), richtung, p1);
        },
        "Fehler in  BOOL CKamm::GetFlaechen(CHolz& WeichHolz)");
    return bTasche;
}

BOOL CAnschlussKamm::GetText(CString& text, const CBearbeitetesHolz* pHolz) const
{
    text = LoadLanguageString(IstErstesHolz(pHolz) ? IDS_BEARB_EINGELASSEN_ERSTES
                                                   : IDS_BEARB_EINGELASSEN_ZWEITES);
    return TRUE;
}

// The first member gets FALSE on each path; for the other one the result is that of the cut.
BOOL CAnschlussKamm::ModifyKoerper(CBearbeitetesHolz* pHolz)
{
    BOOL bGeschnitten = FALSE;
    SwallowExceptions(
        [&]
        {
            if (!pHolz)
                return;
            if (IstErstesHolz(pHolz))
            {
                std::vector<CEbene> ebenen;
                if (CBearbeitetesHolz* pWeich = GetZweitesHolz())
                    HartHolz_hat_kopfanschluss(*pWeich, *pHolz, ebenen);
                else
                {
                    // Held: the deletion may free the machining before its cut returns.
                    const CRefPointer<CBaseBearbeitung> pHalten(this);
                    CLoeschDienste::Get().LoescheBearbeitung(this);
                }
                return;
            }
            CRefObjectArray<CFlaeche> flaechen(1);
            CPunkt richtung, p1;
            // The inner guard gives a failed cut its own message. The assignment is then not
            // reached, so the result stays FALSE.
            SwallowExceptions(
                [&]
                {
                    if (GetAnschlussFlaechen(pHolz, flaechen, richtung, p1))
                        bGeschnitten = MehrEbenenSchnittHolz(flaechen, pHolz, FALSE, TRUE, 10.0);
                },
                "Exception in CAnschlussKamm::ModifyKoerper()");
        },
        "Fehler in  BOOL CAnschlussKamm::ModifyKoerper(CHolz& WeichHolz)");
    return bGeschnitten;
}

void CAnschlussKamm::Serialize(CArchive& ar)
{
    CKamm::Serialize(ar);
    SerializeVersion(ar, kAnschlussKammVersion, kAnschlussKammVersion);
}

void KammKopfEntFernen(CBearbeitetesHolz& holz)
{
    // Collected first and deleted afterwards, because a deletion may change the list being walked.
    // The counted pointers keep each cogging alive until its turn.
    CBearbeitungsFolge kaemme;
    // Dropped: the walk ends; the connection coggings collected so far still go.
    SwallowExceptions(
        [&]
        {
            // A cogging in which the member is only the partner stays, since it belongs to the
            // other member's head. One that is listed twice is collected once and so not deleted
            // twice.
            for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : holz.GetBearbeitungen().GetFolge())
                if (KindCast<CAnschlussKamm>(static_cast<CBaseBearbeitung*>(pBearbeitung)) != nullptr &&
                    pBearbeitung->GetErstesHolz() == &holz &&
                    std::find(kaemme.begin(), kaemme.end(), pBearbeitung) == kaemme.end())
                    kaemme.push_back(pBearbeitung);
        },
        "Fehler in CAnschlussKamm::KammKopfEntFernen");
    for (auto it = kaemme.rbegin(); it != kaemme.rend(); ++it)
        // Dropped: a cogging that cannot be deleted stays; the renewal of the heads still removes the rest.
        SwallowExceptions([&] { CLoeschDienste::Get().LoescheBearbeitung(*it); },
                          "Fehler beim KammKopfEntFernen!! ");
}
