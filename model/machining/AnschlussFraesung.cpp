/*
 * Joins a post to the members that cross its end: each partner loses a seat over the post's width,
 * and the post is cut off at the seat of its first partner. ErzeugeFuer replaces the post's former
 * mortisings by one new machining that holds the post first and the partners after it.
 * ModifyKoerper works on one member at a time and tells post from partner by that first entry.
 * Both branches take their planes from GetFraesFlaechen, which builds on BerechneFraesKreuzung, so
 * the post's end and its first partner's seat share one plane. The geometry is worked out anew on
 * each application.
 */
#include "model/machining/AnschlussFraesung.h"

#include "core/RefObjectArray.h"
#include "core/SwallowExceptions.h"
#include "core/VersionWord.h"
#include "geometry/GeradenFunktionen.h"
#include "geometry/NumberFunctions.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "geometry/solids/KoerperAusdehnung.h"
#include "model/machining/BearbeitetesHolz.h"
#include "model/machining/BlattKreuzung.h"
#include "model/machining/PartnerSuche.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/positions/HolzMuster.h"
#include "model/services/LoeschDienste.h"
#include "model/settings/HolzmakroEinstellungen.h"
#include "model/settings/SettingFunctions.h"
#include "sprache/common/ids/MemberIds.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "values/text/LanguageStrings.h"

#include <cmath>
#include <utility>

IMPLEMENT_SERIAL(CAnschlussFraesung, CAnschlussKamm, VERSIONABLE_SCHEMA | 1)

namespace
{
constexpr WORD kAnschlussFraesungVersion = 1;
// How far the partner's body must overlap the post's.
constexpr double kUeberschneidung = 0.001;
// The mortiser type whose measure is the notch depth square to the partner's side; the other
// measures horizontally.
constexpr int kEinschnitttiefe = 1;
// The mortiser setting of the settings' defaults, for a program without settings.
constexpr double kStandardMass = 0.05;

constexpr LPCTSTR kErzeugenFehler = "Fehler in CAnschlussKamm::CAnschlussKamm(CHolz &HartHolz , int "
                                    "_UserBearbeitung/*false*/)";

// How far the seat lies above the partner's side at the post's lower corner, for the partner's
// slope: the mortiser setting of the timber-frame exterior walls.
double SitzHoehe(double dNeigung)
{
    // These values hold without settings: type 0, the horizontal measure, with 0.05. At a slope of
    // 30° this gives 0.05 · tan 30° ≈ 0.029; the notch depth of type 1 would give 0.05 / cos 30° ≈
    // 0.058.
    int nArt = 0, nTyp = 0;
    double dMass = kStandardMass;
    if (const auto* pEinstellungen = GetEinstellungen<CHolzmakroEinstellungen>())
        pEinstellungen->GetFraesungHRB(nArt, nTyp, dMass, true, false);
    // m / sin α · tan α for the notch depth, written so that a level partner takes m.
    return nTyp == kEinschnitttiefe ? dMass / std::cos(dNeigung) : dMass * std::tan(dNeigung);
}
} // namespace

CAnschlussFraesung::CAnschlussFraesung(CBearbeitetesHolz& pfosten, int nUser)
{
    SetUserBearbeitung(nUser);
    AddToDataBase(FALSE);
    // The post has to be attached before any partner, since GetErstesHolz is read as the post
    // everywhere else.
    AddHolz(pfosten);
}

int CAnschlussFraesung::ErzeugeFuer(CBearbeitetesHolz& pfosten, int nUser)
{
    int nPartner = 0;
    SwallowExceptions(
        [&]
        {
            // Collected first and deleted afterwards, so that deleting cannot disturb the sequence
            // while it is being walked.
            CBearbeitungsFolge alte;
            for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : pfosten.GetBearbeitungen().GetFolge())
                if (KindCast<CAnschlussFraesung>(static_cast<CBaseBearbeitung*>(pBearbeitung)) != nullptr)
                    alte.push_back(pBearbeitung);
            for (const CRefPointer<CBaseBearbeitung>& pAlt : alte)
                CLoeschDienste::Get().LoescheBearbeitung(pAlt);
            std::vector<CBearbeitetesHolz*> partner;
            SucheFraesHoelzer(pfosten, partner);
            // The old mortisings are gone by now, so a post that has lost its partners ends up
            // with none and the answer is 0.
            if (partner.empty())
                return;
            // The project store holds the machining; the member lists hold it from here on.
            auto* pFraesung = new CAnschlussFraesung(pfosten, nUser);
            nPartner = ErzeugeJePartner(
                partner, [&](CBearbeitetesHolz& holz) { pFraesung->AddHolz(holz); }, kErzeugenFehler);
        },
        kErzeugenFehler);
    return nPartner;
}

void CAnschlussFraesung::SucheFraesHoelzer(CBearbeitetesHolz& pfosten,
                                           std::vector<CBearbeitetesHolz*>& hoelzer)
{
    // Dropped: the search ends; the partners found so far stay.
    SwallowExceptions(
        [&]
        {
            CPunkt xPfosten, yPfosten, zPfosten;
            pfosten.GetRichtungen(xPfosten, yPfosten, zPfosten);
            FuerHoelzerMitPosition(
                [&](CBearbeitetesHolz& holz)
                {
                    if (&holz == &pfosten)
                        return;
                    CPunkt x;
                    holz.GetRichtungX(x);
                    const CHolzMuster* pMuster = holz.GetMuster();
                    const bool bSparren = pMuster && pMuster->GetRuntimeClass() == RUNTIME_CLASS(CSparren);
                    const bool bSchraegeSchwelle = GetHolzArt(holz) == IDS_KIND_SILL && !IsZero(x.z);
                    // The triple product vanishes when the partner's axis has no part square to
                    // the post's X and Y. For a post with X (0, 0, 1) and Y (1, 0, 0), the axis
                    // (0.8, 0, 0.6) gives 0 and passes, while (0, 0.8, 0.6) gives −0.8 and is left
                    // out. A partner parallel to the post passes here too; the crossing turns it
                    // down later.
                    if ((bSparren || bSchraegeSchwelle) &&
                        IsZero(xPfosten.Kreuzprodukt(x).Skalarprodukt(yPfosten)) &&
                        KoerperUeberschneidenSich(holz.GetKoerper(), pfosten.GetKoerper(), kUeberschneidung))
                        NimmAuf(hoelzer, holz);
                });
        },
        "Fehler in CAnschlussKamm::SucheAnschlussHolz");
}

BOOL CAnschlussFraesung::BerechneFraesKreuzung(const CBearbeitetesHolz& pfosten,
                                               const CBearbeitetesHolz& partner, CEbene& e0, CPunkt& c1,
                                               CPunkt& c2, CPunkt& vA, CPunkt& vB)
{
    CPunkt dA, dB;
    pfosten.GetRichtungX(dA);
    partner.GetRichtungX(dB);
    const std::vector<CPunkt> punkteA = blatt_kreuzung::KoerperPunkte(pfosten);
    const std::vector<CPunkt> punkteB = blatt_kreuzung::KoerperPunkte(partner);
    if (punkteA.empty() || punkteB.empty())
        return FALSE;
    const CPunkt& bezug = punkteA.front();
    e0 = CEbene(bezug, dA, dB);
    // Parallel axes span no plane, so there is no crossing to compute.
    if (!e0.IsValid())
        return FALSE;
    const CPunkt& n = e0.GetNormale();
    CPunkt a1, a2, b1, b2;
    blatt_kreuzung::Fussabdruck(punkteA, dA, e0, bezug, a1, a2);
    blatt_kreuzung::Fussabdruck(punkteB, dB, e0, bezug, b1, b2);
    // The side lines are paired crosswise, first with second, so c1 and c2 share no line and are
    // opposite corners of the parallelogram.
    if (!blatt_kreuzung::Geradenschnitt(a1, dA, b2, dB, n, c1) ||
        !blatt_kreuzung::Geradenschnitt(a2, dA, b1, dB, n, c2))
        return FALSE;
    if (CEbene(c1, dA).Abstand(c2) > 0.0)
        CPunkt::Swap(c1, c2);
    // t and u: the parallelogram's other two corners, on the post's line and the partner's line
    // through c1.
    CPunkt t, u;
    if (!CEbene(c1, n, dA).Durchstosspunkt(c2, t, &dB) || !CEbene(c1, n, dB).Durchstosspunkt(c2, u, &dA))
        return FALSE;
    // Signed side lengths, seen from c1. The cases below pick the corner from which both are
    // positive. With dA = (0, 0, 1), dB = (1, 0, 0), c1 = (0, 0, 0) and c2 = (−0.2, 0, 0.1), r is
    // 0.1 and p is −0.2: c1 becomes u = (−0.2, 0, 0), c2 becomes t = (0, 0, 0.1), and p becomes
    // 0.2.
    double r = (t - c1).Skalarprodukt(dA);
    double p = (u - c1).Skalarprodukt(dB);
    if (r > 0.0 && p <= 0.0)
    {
        c1 = u;
        c2 = t;
        p = -p;
    }
    else if (r <= 0.0 && p > 0.0)
    {
        c1 = t;
        c2 = u;
        r = -r;
    }
    else if (r <= 0.0 && p <= 0.0)
    {
        CPunkt::Swap(c1, c2);
        r = -r;
        p = -p;
    }
    vA = r * dA;
    vB = p * dB;
    return TRUE;
}

BOOL CAnschlussFraesung::GetFraesFlaechen(const CBearbeitetesHolz& partner,
                                          CRefObjectArray<CFlaeche>& flaechen, CEbene& a) const
{
    const CBearbeitetesHolz* pPfosten = GetErstesHolz();
    CEbene e0;
    CPunkt c1, c2, vA, vB;
    if (!pPfosten || !BerechneFraesKreuzung(*pPfosten, partner, e0, c1, c2, vA, vB))
        return FALSE;
    CPunkt xPfosten, yPfosten, zPfosten, xPartner;
    pPfosten->GetRichtungen(xPfosten, yPfosten, zPfosten);
    partner.GetRichtungX(xPartner);
    // The post's two sides, and the partner's side through c1, which the post runs against.
    CEbene e3(c2, yPfosten), e4(c1, yPfosten);
    // Containing the normal of E0, this plane stands square to E0 and meets it in the partner's
    // side line through c1.
    const CEbene seite(c1, xPartner, e0.GetNormale());
    CPunkt s;
    if (!SchnittpunktDreiEbenen(s, e3, e0, seite))
        return FALSE;
    // E4, E0 and the partner's side meet in c1 itself.
    CPunkt q = s.z < c1.z ? s : c1;
    // The absolute value makes the seat independent of which way the partner's axis runs. With s.z
    // = 2.9, c1.z = 3.0, a slope of 30° and the default measure, q ends at about 2.929.
    q.z += SitzHoehe(std::fabs(vB.GetNeigungswinkel()));
    // Both planes still have the post's Y as normal, which the signed distance relies on. After
    // the swap e4 lies ahead of e3, and turning e4 afterwards makes the two sides face each other.
    if (e3.AbstandEbene(e4) < 0.0)
        std::swap(e3, e4);
    a = CEbene(q, xPfosten);
    // The partner needs the plane turned, while the caller cuts the post with the unturned one;
    // hence the copy.
    CEbene zumPfosten(a);
    zumPfosten.Umdrehen();
    e4.Umdrehen();
    flaechen = FlaechenAufEbenen({e3, zumPfosten, e4}, kKammFlaeche);
    return TRUE;
}

BOOL CAnschlussFraesung::GetFraesText(CString& text) const
{
    text = LoadLanguageString(IDS_BEARB_ANSCHLUSSFRAESUNG);
    return TRUE;
}

BOOL CAnschlussFraesung::ModifyKoerper(CBearbeitetesHolz* pHolz)
{
    BOOL bGeschnitten = FALSE;
    SwallowExceptions(
        [&]
        {
            CBearbeitetesHolz* pPfosten = GetErstesHolz();
            if (!pHolz || !pPfosten || !EnthaeltHolz(pHolz))
                return;
            if (pHolz != pPfosten)
            {
                // Caught here with a message of its own; a partner whose cut fails answers FALSE.
                SwallowExceptions(
                    [&]
                    {
                        CRefObjectArray<CFlaeche> flaechen(1);
                        CEbene a;
                        if (GetFraesFlaechen(*pHolz, flaechen, a))
                            bGeschnitten = MehrEbenenSchnittHolz(flaechen, pHolz, FALSE, TRUE, 10.0);
                    },
                    "Exception in CAnschlussKamm::ModifyKoerper()");
                return;
            }
            // Only the second entry, the first partner attached, decides where the post ends;
            // further partners do not move the cut.
            CBearbeitetesHolz* pPartner = GetZweitesHolz();
            CHolzMultiPlane* pKoerper = pPfosten->GetKoerper();
            CRefObjectArray<CFlaeche> flaechen(1);
            CEbene a;
            if (!pPartner || !pKoerper || !GetFraesFlaechen(*pPartner, flaechen, a))
                return;
            // Cut on a copy: a cut that fails, or a plane below the post's foot that would leave
            // nothing, leaves the post as it was.
            const CRefPointer<CHolzMultiPlane> pVerlaengert(new CHolzMultiPlane);
            pVerlaengert->UebernehmeKopien(pKoerper);
            CPunkt x;
            pPfosten->GetRichtungX(x);
            // Lengthening lets the plane meet a post that stops short of it: an end at 2.8 moves
            // to 3.8, and a plane at 2.93 can then cut it.
            pVerlaengert->VerschiebeFlaechen(CHolzFlaeche::kEndKopf, kKopfVorlauf, x, FALSE);
            // The new end face carries the end's kind again, because the shift above picks its
            // faces by that kind on the next application.
            const CRefPointer<CHolzFlaeche> pEnde(new CHolzFlaeche);
            pEnde->SetFlaechenArt(CHolzFlaeche::kEndKopf);
            const CRefObjectArray<CHolzMultiPlane> stuecke = SchneideKoerperMitEbene(pVerlaengert, &a, pEnde);
            if (stuecke.GetSize() > 0)
                pPfosten->SetKoerper(stuecke.GetAt(1));
        },
        "Fehler in  BOOL CAnschlussKamm::ModifyKoerper(CHolz& Holz)");
    return bGeschnitten;
}

void CAnschlussFraesung::Serialize(CArchive& ar)
{
    // The base part holds the members, from which the seats are recomputed, so only the version
    // follows it.
    CAnschlussKamm::Serialize(ar);
    SerializeVersion(ar, kAnschlussFraesungVersion, kAnschlussFraesungVersion);
}
